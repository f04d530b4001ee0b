#pragma once

// What a device window would give a KV61RT device object for the communication module's settings
// dialog, without opening a window: the request proxy, the named requests, the module memory function
// (on the relay or in the emulation data) and the dialog's parameters. The device window keeps one for
// its module dumps too.

#include "Events.h"
#include "uBaseTypes.h"
#include "uEtherTypes.h"

#include <QPointer>
#include <QString>
#include <functional>
#include <memory>

class QIODevice;
class TFDConnection;
class TModBusDict;
class TDevModBusProxyExt;
struct TComModuleDlgParams;

namespace KV61RT {

class TKV61RT_Dev;
class TKV61RT_Dev_Map;
struct TChannelVars;

// Bits of the memory function's Flags.
enum TMemDataFlag : int
{
    mdfRead = 1,         // a read; otherwise a write
    mdfEthParams = 4,    // the Ethernet parameter set (emulation only)
    mdfEthTransfer = 8,  // the address travels with the request, the data start the buffer
    mdfOwnComplete = 16, // a write completes by itself, not after the confirmation command
    mdfProgress = 32,    // show progress for a buffer above three Modbus buffers
};

using TMemDataFunc =
    std::function<int(QIODevice* Stream, int Address, int Size, int Flags, const TNotifyEvent& OnComplete)>;

class TDevHolder
{
public:
    TDevHolder();
    ~TDevHolder();
    TDevHolder(const TDevHolder&) = delete;
    TDevHolder& operator=(const TDevHolder&) = delete;

    // InitPassword: the device password from the map (a device window has done so for its own).
    void Init(TKV61RT_Dev* Dev, bool WithPassword = true);
    // The settings dialog of the module, modal.
    void EditComModuleSettings();
    void GetComModuleDlgParams(TComModuleDlgParams& Params);
    TMemDataFunc GetMemDataFunc();

    // The bytes the buffer must hold (0 when nothing was started).
    int HandleMemDataFuncDev(QIODevice* Stream, int Address, int Size, int Flags,
                             const TNotifyEvent& OnComplete);
    int HandleMemDataFuncEmulOption(QIODevice* Stream, int Address, int Size, int Flags,
                                    const TNotifyEvent& OnComplete);
    int HandleMemDataFuncEmul(QIODevice* Stream, int Address, int Size, int Flags,
                              const TNotifyEvent& OnComplete);
    int HandleEthDataFuncEmul(QIODevice* Stream, int Address, int Size, int Flags,
                              const TNotifyEvent& OnComplete);
    int HandleMemDataFuncEmulEx(QIODevice* Stream, const QString& Key, int Flags,
                                const TNotifyEvent& OnComplete);

    void FillEthMeasRegArray(TEtherFloatEditParamsArray& Dst);
    // A failed identification read: "MainProg\DeviceWorkError".
    void OnReadIdentFatalException(QObject* Sender = nullptr);
    static int ShowSaveChangeForm(const QString& Text, QObject* Owner);
    TFDConnection* GetDBConnection() const;

    TKV61RT_Dev* Dev() const { return fDev; }
    TKV61RT_Dev_Map* Map() const;
    TModBusDict* ModBusDict() const { return fModBusDict.get(); }
    TDevModBusProxyExt* DevExt() const;
    QString ComModuleCaption() const { return fComModuleCaption; }

    // Not assigned by the holder; a user may set them (fChVars before Init).
    TIntEvent fClusterProgressEvent;
    TNotifyEvent fOnDisconnectEvent;
    TNotifyEvent fFatalExceptionHandler;
    TChannelVars* fChVars = nullptr;

private:
    // A write to the module needs the device password; false when it is refused.
    bool CheckWriteAccess();
    void InitPassword();
    // Failed transfers of the proxy come to the holder unless a window on the device handles them.
    void InstallFatalHandler();

    // What the proxy's failure handler reaches the holder through; cleared when the holder goes.
    std::shared_ptr<TDevHolder*> fSelf;

    TKV61RT_Dev* fDev = nullptr;
    QPointer<TKV61RT_Dev_Map> fMap;
    std::unique_ptr<TModBusDict> fModBusDict;
    QString fComModuleCaption;
};

} // namespace KV61RT
