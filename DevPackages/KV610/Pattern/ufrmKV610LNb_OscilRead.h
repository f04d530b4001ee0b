#pragma once

// The oscillogram tab of the KV610-pattern models: the recorded oscillograms listed from file 512, and
// the selected one read from its data file and written as a COMTRADE pair (configuration from the
// model's template, data in ASCII, both in code page 866). The model record gives the channels, the
// ratio registers and W4's rules; with a channel table (GHT) the samples are decoded item by item and
// the channels scaled by the table. With the derived-channel generator (GYD) the pair is completed by the
// model's stored rules, and a pair saved before can be loaded and completed again.

#include "DynArrays.h"
#include "KV610/KV610Forms/Osc/ufrmKV610_OscilRead.h"
#include "uKV610LNb_Comtrade.h"

#include <QDateTime>
#include <QList>
#include <QStringList>
#include <memory>
#include <optional>

class TButton;
class TCheckBox;
class TLabel;
class TOpenDialog;
class TOscilRead;
class TSaveDialog;
class Tdm;
struct TKV610PatternModel;
namespace KV610LNbComtrade {
class TDerivedChannels;
}

class TfrmKV610LNb_OscilRead : public TfrmKV610_OscilRead
{
    Q_OBJECT
    // For the program's tests, which reach the page through its family class.
    Q_PROPERTY(QString SavedConfig MEMBER SavedConfig)
public:
    // Model: the model's record, LNb's when none.
    explicit TfrmKV610LNb_OscilRead(QObject* AOwner = nullptr, const TKV610PatternModel* Model = nullptr);
    ~TfrmKV610LNb_OscilRead() override;
    void Init(TKV610_RootInfo* Info) override;
    void KVUpdate() override;
    void btnSaveClick();

    // The 25 registers LNb reads before a save: the ratios, then the channels' calibration.
    static QStringList AditionRegName();
    // The model's: its ratio registers, then the calibration factors and zeros of its channels.
    QStringList ModelAditionRegName() const;
    QStringList Channels() const;
    // What a save reads: the ratios and calibration, then the user names.
    QStringList SaveRegNames() const;

    TLabel* lblCounCaption;
    TLabel* lblCount;
    TSaveDialog* dlgSave;
    TOscilRead* OscilRead = nullptr; // owned
    Tdm* dmList = nullptr;           // owned: the count and the oscillograph's state
    Tdm* dmSave = nullptr;           // owned: the registers a save needs
    QString SavedConfig;             // the last configuration file written

    // The generator's models: whether a save completes the pair by the rules (checked, hidden), and the
    // load of a saved pair (hidden); their handlers.
    TCheckBox* chkAddMoreChannels = nullptr;
    TButton* btnLoad = nullptr;
    TOpenDialog* dlgOpen = nullptr;
    void btnLoadClick();
    void chkAddMoreChannelsClick();
    bool FilesAreLoaded() const { return fFilesAreLoaded; }
    // The rules' register values as the last read gave them: "UST_ToAI_Ncx" its first byte + 1 (the
    // scheme's number), another its value; -1 for a register the page does not read.
    double GetOscilParamValue(const QString& Name) const;
    // The records an oscillogram of Lenght 5 ms units is read in, for this device.
    int RecordsToRead(int Lenght) const;

protected:
    void FirstActive() override;

private:
    void OnInfoDBLetterReadAllRegs();
    void OnDataDBLetterReadAllRegs();
    void OnData(std::uint16_t OscilIndex, const TBytes& Data, bool LastItem);
    void OnException();
    void SaveConfigAndData();
    int RegInt(Tdm* Dm, const QString& Name) const;
    QString Text(int Id) const;

    // W4's sample items from "sOscill".
    void LoadSampleItems();
    // Whether the model's channel table rules the page.
    bool ByTable() const;
    // The word of the list record's item Name, at Fallback when the structure has no such item.
    int InfoWord(const TBytes& Info, const char* Name, int Fallback) const;
    int InfoOffset(const char* Name, int Fallback) const;
    // The configuration of a model with a channel table: empty without its template; none when it cannot
    // be made and the model reports why (the data is then written alone).
    std::optional<QStringList> ConfigOfTable();
    std::vector<std::pair<QString, QString>> UserNames() const;
    void WriteFiles(const std::optional<QStringList>& Config);
    static void WriteLines(const QString& Path, const QStringList& Lines);
    // The configuration's station, feeder, device name and serial number tokens of this device.
    void SetDeviceTexts(KV610LNbComtrade::TConfigInput& In) const;
    QString FileBase() const;

    // The generator's save: the template's configuration (none, the box said why), the pair completed by
    // the rules or written as it is, the simulated run over a loaded pair.
    void SaveClickGenerator();
    std::optional<QStringList> TemplateConfig();
    void FinishGenerator();
    void SimulateDataTransform();
    void OnSimDataRegs();
    void SimulateLines(int From);
    std::unique_ptr<KV610LNbComtrade::TDerivedChannels> fDerived;
    QStringList fLoadedConfig;
    bool fFilesAreLoaded = false;
    bool fAddMoreChannels = false;
    bool fSimulating = false;
    bool fIsTestDev = false;
    int fReadyPoints = 0;
    // The model's two zero-sequence sources (Y5): their scales from the calibration read for a save.
    void LoadZeroSeqScales();
    KV610LNbComtrade::TZeroSeqScales fZeroSeq;

    const TKV610PatternModel& fModel;
    std::vector<KV610LNbComtrade::TSampleItem> fSampleItems;
    int fOscilID = -1;
    int fNeedRecords = 0;
    QStringList fList;
    QList<TBytes> fInfos; // the list records in grid order
    QDateTime fDT;
    bool fExceptAnswer = false;
    bool fReadingData = false;
    QString fFileName;
};
