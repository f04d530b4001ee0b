#pragma once

// The LNb oscillogram tab: the recorded oscillograms listed from file 512, and the selected one read
// from its data file and written as a COMTRADE pair (configuration from the model's template, data in
// ASCII, both in code page 866).

#include "DynArrays.h"
#include "KV610/KV610Forms/Osc/ufrmKV610_OscilRead.h"

#include <QDateTime>
#include <QList>
#include <QStringList>

class TLabel;
class TOscilRead;
class TSaveDialog;
class Tdm;

class TfrmKV610LNb_OscilRead : public TfrmKV610_OscilRead
{
    Q_OBJECT
    // For the program's tests, which reach the page through its family class.
    Q_PROPERTY(QString SavedConfig MEMBER SavedConfig)
public:
    explicit TfrmKV610LNb_OscilRead(QObject* AOwner = nullptr);
    void Init(TKV610_RootInfo* Info) override;
    void KVUpdate() override;
    void btnSaveClick();

    // The 25 registers read before a save: the ratios, then the channels' calibration.
    static QStringList AditionRegName();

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

    int fOscilID = -1;
    int fNeedRecords = 0;
    QStringList fList;
    QList<TBytes> fInfos; // the list records in grid order
    QDateTime fDT;
    bool fExceptAnswer = false;
    bool fReadingData = false;
    QString fFileName;
};
