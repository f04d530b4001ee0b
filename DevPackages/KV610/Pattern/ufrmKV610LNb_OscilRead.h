#pragma once

// The LNb oscillogram tab: the recorded oscillograms listed from file 512, and the selected one read
// from its data file and written as a COMTRADE pair (configuration from the model's template, data in
// ASCII, both in code page 866). A model record with its own analog channels (GHT) makes the same page
// decode its samples item by item, scale its channels by its table and leave a missing template empty.

#include "DynArrays.h"
#include "KV610/KV610Forms/Osc/ufrmKV610_OscilRead.h"

#include <QDateTime>
#include <QList>
#include <QStringList>

#include <utility>
#include <vector>

class TLabel;
class TOscilRead;
class TSaveDialog;
class Tdm;
struct TKV610PatternModel;

class TfrmKV610LNb_OscilRead : public TfrmKV610_OscilRead
{
    Q_OBJECT
    // For the program's tests, which reach the page through its family class.
    Q_PROPERTY(QString SavedConfig MEMBER SavedConfig)
public:
    explicit TfrmKV610LNb_OscilRead(QObject* AOwner = nullptr, const TKV610PatternModel* Model = nullptr);
    void Init(TKV610_RootInfo* Info) override;
    void KVUpdate() override;
    void btnSaveClick();

    // The 25 registers read before a save: the ratios, then the channels' calibration.
    static QStringList AditionRegName();
    // What a save reads: LNb's registers, or the model's ratios and calibration; then the user names.
    QStringList SaveRegNames() const;

    TLabel* lblCounCaption;
    TLabel* lblCount;
    TSaveDialog* dlgSave;
    TOscilRead* OscilRead = nullptr; // owned
    Tdm* dmList = nullptr;           // owned: the count and the oscillograph's state
    Tdm* dmSave = nullptr;           // owned: the registers a save needs
    QString SavedConfig;             // the last configuration file written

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
    // Whether the model's table rules the page rather than LNb's layout.
    bool ByTable() const;
    // The word of the list record's item Name, at Fallback when the structure has no such item.
    int InfoWord(const TBytes& Info, const char* Name, int Fallback) const;

    std::vector<std::pair<QString, QString>> UserNames() const;
    QStringList ConfigOfTable() const;
    void WriteFiles(const QStringList& Config);

    const TKV610PatternModel* fModel = nullptr;

    int fOscilID = -1;
    int fNeedRecords = 0;
    QStringList fList;
    QList<TBytes> fInfos; // the list records in grid order
    QDateTime fDT;
    bool fExceptAnswer = false;
    bool fReadingData = false;
    QString fFileName;
};
