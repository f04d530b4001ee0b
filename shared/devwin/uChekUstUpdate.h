#pragma once

#include "Classes.h"
#include "DynArrays.h"
#include "Events.h"
#include "ModbusTypes.h"
#include "TLetterOwnerInfo.h"
#include "uUstChangeCounter.h"

#include <QPointer>
#include <QString>
#include <cstdint>

class QTimer;
class Tdm;
class TFDConnection;
class TMBClient;
class TMBLetter;
class TMBTypeInfo;

// Polls the relay's settings-change counter (byte 0 of one register) while the device window shows a
// settings page and reports a change this program did not cause. Off after construction.
class TChekUstUpdate : public TComponent
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TChekUstUpdate(QObject* AOwner = nullptr);
    ~TChekUstUpdate() override;

    Tdm* DM; // owned
    QString RegName;
    // Called with the watcher as Sender when a change is seen.
    TNotifyEvent OnUstChange;
    // While true, SetEnabel changes nothing (long operations keep the watcher as they set it).
    bool BlockEnableChange = false;

    // Watches RegName of MBClient's relay every Interval ms; every write reply of MBClient restarts
    // the baseline.
    void Init(const QString& ARegName, const TNotifyEvent& OnUstChangeEvent, TMBClient* MBClient,
              TMBTypeInfo* MBTypeInfo, TFDConnection* DBCon, int Interval);
    // The write listener of the client.
    void OnWrite(TMBClient* Sender, TServerReply ServerReply, std::uint8_t Func, std::uint32_t StartReg,
                 const TBytes& Values, TLetterOwner LetterOwner);

    bool Enabel() const;
    void SetEnabel(bool Value);
    int Interval() const;
    void SetInterval(int Value);
    const TUstChangeCounter& Counter() const { return fCounter; }

private:
    void OnTimer();
    void OnReadAllRegs(TMBLetter* Letter);

    QTimer* fTimer; // owned
    TUstChangeCounter fCounter;
    QPointer<TMBClient> fClient;
};
