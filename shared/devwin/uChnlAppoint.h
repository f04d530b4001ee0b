#pragma once

#include "Classes.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

class TFDConnection;
class TMBClient;
class TMBLetter;
class TMBReg;
class TMBTypeInfo;
class TStrings;
class Tdm;

using TChnlAppointProc = std::function<void(std::uint8_t Chanel, const QList<TMBReg*>& Regs)>;
using TProtectAppointProc = std::function<void(const QList<TMBReg*>& Regs)>;

// On-demand reads of the assignment registers of one kind of channel (inputs, output relays, LEDs): one
// register data module per channel, channel n at index n - 1. A channel letter's Tag tells what its
// running read is for: 0 idle, 1 one channel's registers, 2 the same named registers of every channel.
class TChnlAppoint : public TComponent
{
    Q_OBJECT
public:
    explicit TChnlAppoint(QObject* AOwner = nullptr);
    ~TChnlAppoint() override;

    bool IsInited() const { return fIsInited; }
    QList<Tdm*> DMList;

    // One module per channel, named "Chanel_<n>", its names' masks expanded for channel n.
    void Init(TMBClient* MBClient, TMBTypeInfo* MBTypeInfo, TFDConnection* DBCon, int Chanels,
              const QString& ChanelMask, TStrings* RegNameLst);
    // Reads every register of the channel; Proc gets the channel number and its registers.
    void GetChnlAppoint(std::uint8_t ChanelNumber, TChnlAppointProc Proc);
    // Reads the "|"-separated registers of every channel; Proc gets them channel-major once all are in.
    // Every channel must be idle before any read starts.
    void GetProtectAppoint(const QString& RegNameMask, TProtectAppointProc Proc);

private:
    void ReadDone(TMBLetter* Letter);

    TChnlAppointProc fProcChnl;
    TProtectAppointProc fProcProtect;
    int fCount = 0;
    bool fFailed = false;
    QStringList fStrAr;
    bool fIsInited = false;
};
