#include "KV61RT/DevHolder.h"

#include "Exception.h"
#include "FileDialogs.h"
#include "KV61RT/ChannelVars.h"
#include "KV61RT/Dev.h"
#include "KV61RT/Dev/DB.h"
#include "KV61RT/Dev/DB/Global.h"
#include "KV61RT/Dev/Info.h"
#include "KV61RT/Dev/Info/Basic.h"
#include "KV61RT/Dev/Map.h"
#include "TStreamUtils.h"
#include "KV61RT/InfoCreate.h"
#include "KV61RT/Lib/Cnst.h"
#include "KV61RT/Lib/Procs.h"
#include "KV61RT/Lib/RegInfo/DevModBus.h"
#include "KV61RT/Lib/RegInfo/RegWithData.h"
#include "KV61RT/Lib/VclProcs.h"
#include "KV61RT/MainForm.h"
#include "KV61RT/uKV61RT_Password.h"
#include "TFDConnection.h"
#include "uBasicLib.h"
#include "uComModuleSettings.h"
#include "uDevModBusProxyExt.h"
#include "uKVLib.h"
#include "uKVPaths.h"
#include "uModBusDict.h"
#include "uModBusQueue.h"
#include "uProgSettings.h"

#include <QBuffer>
#include <QIODevice>

namespace KV61RT {

namespace DevHolder_impl {

constexpr quint8 cReadFunc = 0x43;
constexpr quint8 cWriteFunc = 0x65;
constexpr quint8 cConfirmFunc = 0x68;
constexpr quint8 cIdentFunc = 0x11;
constexpr int cItemSize = 128;
constexpr int cRetryCount = 5;
constexpr int cDelay = 5;

// The holder's handler of the proxy's failed transfers, told apart from a window's by its type. A failed
// identification read is the holder's to report; other failures go to the handler a user assigned (the
// dialog and the proxy report them otherwise).
struct TFatalRelay
{
    std::weak_ptr<TDevHolder*> Holder;
    std::function<quint8()> LastFunction;

    void operator()(TObject*, const QString&) const
    {
        const std::shared_ptr<TDevHolder*> h = Holder.lock();
        if (!h || !*h) return;
        TDevHolder* holder = *h;
        if (LastFunction && LastFunction() == cIdentFunc)
            holder->OnReadIdentFatalException(nullptr);
        else if (holder->fFatalExceptionHandler.Assigned())
            holder->fFatalExceptionHandler(nullptr);
    }
};

} // namespace DevHolder_impl

TDevHolder::TDevHolder() : fSelf(std::make_shared<TDevHolder*>(this)) {}

TDevHolder::~TDevHolder()
{
    // The named requests run over the map's proxy: they go first.
    fModBusDict.reset();
    *fSelf = nullptr;
    // The holder's failure handler leaves with it; one a window installed since stays.
    TModBusQueue* queue = DevExt() ? DevExt()->ModBusQueue() : nullptr;
    if (!queue) return;
    if (const auto* relay = queue->OnFatalException.target<DevHolder_impl::TFatalRelay>();
        relay && relay->Holder.lock() == fSelf)
        queue->OnFatalException = {};
}

TKV61RT_Dev_Map* TDevHolder::Map() const
{
    return fMap.data();
}

TDevModBusProxyExt* TDevHolder::DevExt() const
{
    return fMap ? fMap->DevExt() : nullptr;
}

void TDevHolder::Init(TKV61RT_Dev* Dev, bool WithPassword)
{
    if (!Dev || !Dev->Map()) throw Exception(QStringLiteral("TDevHolder.Init: Device is not Assigned"));
    fDev = Dev;
    fMap = Dev->Map();
    if (const int size = fMap->GetStorageIntValue(QStringLiteral("Modbus\\BufferSize")); size > 0)
        SetMaxBufSize(size);
    // A window open on the same device keeps its own disconnect handling.
    if (fMap->ModBus() && !fMap->ModBus()->OnDisconnectEvent) {
        const TNotifyEvent event = fOnDisconnectEvent;
        fMap->ModBus()->OnDisconnectEvent = [event](QObject* Sender) {
            if (event.Assigned()) event(Sender);
        };
    }
    // The proxy is the map's: a window on the same device shares it, so it is made only when missing and
    // follows the map's client if the device was put on its line after the proxy was made.
    fMap->DevExtReady();
    InstallFatalHandler();
    fModBusDict = std::make_unique<TModBusDict>(fMap->DevExt());
    if (!fMap->Emul())
        fModBusDict->LoadFromString(fMap->GetStorageStrValue(QStringLiteral("Flash\\CommandList")));
    // The oscillogram reads of the proxy are cut by the channel layout a user set.
    if (fChVars) fMap->DevExt()->SetAICoefAndBlockSize(fChVars->GetAICoefSize(), fChVars->GetAIBlockSize());
    fComModuleCaption = fMap->GetStorageStrValue(QStringLiteral("IEC60870\\ComModuleCaption"));
    if (WithPassword) InitPassword();
}

void TDevHolder::InstallFatalHandler()
{
    TModBusQueue* queue = DevExt() ? DevExt()->ModBusQueue() : nullptr;
    // A window open on the same device handles its proxy's failures itself.
    if (!queue || queue->OnFatalException) return;
    queue->OnFatalException =
        DevHolder_impl::TFatalRelay{fSelf, [queue] { return queue->LastTransaction().Info.Function; }};
}

void TDevHolder::OnReadIdentFatalException(QObject*)
{
    ShowCustomMessageDlg(QStringLiteral("MainProg\\DeviceWorkError"), {}, dlgError);
}

void TDevHolder::InitPassword()
{
    TKV61RT_Password* pswd = fDev->Info() ? fDev->Info()->pswd() : nullptr;
    if (!pswd || pswd->GetAccess()) return;
    // A window open on this device owns its password object: it stays bound to that window.
    if (auto* descriptor = dynamic_cast<TKV61RT_InfoCreate*>(fDev->BaseOwner()))
        if (auto* window = qobject_cast<TKV61RT_MainForm*>(descriptor->Child());
            window && window->DevObj() == fDev)
            return;
    TRegWithData* reg = fMap->RegDataByCustomPath(QStringLiteral("EEPROM_User\\PSW"));
    if (!reg) return;
    bool ok = false;
    const int value = reg->SafeValue().toInt(&ok);
    if (ok) pswd->Init(QString::asprintf("%.5d", value), nullptr);
}

bool TDevHolder::CheckWriteAccess()
{
    TKV61RT_Password* pswd = fDev && fDev->Info() ? fDev->Info()->pswd() : nullptr;
    if (!pswd) return false;
    if (pswd->GetAccess()) return true;
    bool granted = false;
    try {
        pswd->CheckAccessWithProc([&granted](bool Value) { granted = Value; });
    } catch (const Exception&) {
        // No password of the relay is known: nothing is written.
        granted = false;
    }
    return granted;
}

TFDConnection* TDevHolder::GetDBConnection() const
{
    return fMap && fMap->DBDev() ? fMap->DBDev()->Connection() : nullptr;
}

int TDevHolder::ShowSaveChangeForm(const QString& Text, QObject* Owner)
{
    return int(TBasicLib::ShowSaveChangeForm(Text, Owner)) & 0x7F;
}

void TDevHolder::GetComModuleDlgParams(TComModuleDlgParams& Params)
{
    Params.DevCon = GetDBConnection();
    Params.EthRegProc = [this](TEtherFloatEditParamsArray& Dst) { FillEthMeasRegArray(Dst); };
    const TMemDataFunc func = GetMemDataFunc();
    Params.MemDataFunc = [func](QIODevice* Stream, int Start, int Size, int Option,
                                const TNotifyEvent& Done) { return func(Stream, Start, Size, Option, Done); };
    Params.LangStrFunc = [](const QString& Key) { return KVLib ? KVLib->LangStrFunc(Key) : QString(); };
    Params.SaveChangeFunc = [](const QString& Text, QObject* Owner) {
        return ShowSaveChangeForm(Text, Owner);
    };
    Params.LangName = ProgLanguage.Ident;
    Params.DevName = fDev->Info() && fDev->Info()->Basic() ? fDev->Info()->Basic()->DeviceName() : QString();
    Params.DevIdent = fDev->BaseOwner() ? fDev->BaseOwner()->DevIdentName() : QString();
    Params.DBFileFolder.clear();
    Params.HiddenEthKeys = fMap->GetStorageStrValue(QStringLiteral("IEC60870\\EthHiddenKeys"));
    Params.StorageName = QStringLiteral("tblStorage");
    Params.InitWithZero = false;
    Params.IsEmul = fMap->Emul();
}

void TDevHolder::EditComModuleSettings()
{
    TComModuleDlgParams params;
    GetComModuleDlgParams(params);
    ShowComModuleSettings(params);
}

TMemDataFunc TDevHolder::GetMemDataFunc()
{
    if (fMap && fMap->Emul())
        return [this](QIODevice* S, int A, int N, int F, const TNotifyEvent& E) {
            return HandleMemDataFuncEmulOption(S, A, N, F, E);
        };
    return [this](QIODevice* S, int A, int N, int F, const TNotifyEvent& E) {
        return HandleMemDataFuncDev(S, A, N, F, E);
    };
}

int TDevHolder::HandleMemDataFuncDev(QIODevice* Stream, int Address, int Size, int Flags,
                                     const TNotifyEvent& OnComplete)
{
    using namespace DevHolder_impl;
    TDevModBusProxyExt* proxy = DevExt();
    if (!Stream || !proxy || Size <= 0 || Address < 0) return 0;
    const bool read = Flags & mdfRead;
    if (!read && !CheckWriteAccess()) return 0;
    proxy->ClearModBusQueue();
    const bool eth = Flags & mdfEthTransfer;
    const int needed = eth ? Size : Address + Size;
    TIntEvent ethProgress;
    if (eth) SetEthProgressEvent(ethProgress);
    if (read || !eth) AcceptCancelObj(proxy->GetCancelObj());

    QByteArray bytes = TStreamUtils::PeekStreamBytes(Stream);
    if (bytes.size() < needed) {
        bytes.append(QByteArray(needed - bytes.size(), '\0'));
        TStreamUtils::ReplaceStreamBytes(Stream, bytes);
    }
    auto image = std::make_shared<TBytes>(bytes);
    TModBusProgressEvent progress;
    if (eth)
        progress = ethProgress;
    else if ((Flags & mdfProgress) && needed > 3 * MaxBufSize())
        progress = fClusterProgressEvent;

    // A read hands the bytes back to the stream before the caller hears of it.
    QPointer<QIODevice> stream(Stream);
    TModBusCompleteEvent done = [stream, image, read, OnComplete](TObject*) {
        if (read && stream) TStreamUtils::ReplaceStreamBytes(stream, *image);
        if (OnComplete.Assigned()) OnComplete(stream.data());
    };
    const int dataOffset = eth ? 0 : Address;
    const quint32 start = eth ? quint32(Address) : 0;
    const bool ownComplete = read || (Flags & mdfOwnComplete);
    proxy->AddQueueModBusInfo(read ? cReadFunc : cWriteFunc, 0, Size, cItemSize, image, 0, dataOffset,
                              cRetryCount, cDelay, start, {}, progress,
                              ownComplete ? done : TModBusCompleteEvent());
    if (!ownComplete)
        proxy->AddQueueModBusInfo(cConfirmFunc, 0, 2, 2, std::make_shared<TBytes>(2, '\0'), 0, 0, 1, cDelay,
                                  0, {}, {}, done);
    proxy->RunModBusQueue();
    return needed;
}

int TDevHolder::HandleMemDataFuncEmulOption(QIODevice* Stream, int Address, int Size, int Flags,
                                            const TNotifyEvent& OnComplete)
{
    if (Flags & mdfEthParams) return HandleEthDataFuncEmul(Stream, Address, Size, Flags, OnComplete);
    return HandleMemDataFuncEmul(Stream, Address, Size, Flags, OnComplete);
}

int TDevHolder::HandleMemDataFuncEmul(QIODevice* Stream, int, int, int Flags, const TNotifyEvent& OnComplete)
{
    return HandleMemDataFuncEmulEx(Stream, QStringLiteral("ComModule\\Params"), Flags, OnComplete);
}

int TDevHolder::HandleEthDataFuncEmul(QIODevice* Stream, int, int, int Flags, const TNotifyEvent& OnComplete)
{
    return HandleMemDataFuncEmulEx(Stream, QStringLiteral("ComModule\\EthParams"), Flags, OnComplete);
}

int TDevHolder::HandleMemDataFuncEmulEx(QIODevice* Stream, const QString& Key, int Flags,
                                        const TNotifyEvent& OnComplete)
{
    using namespace DevHolder_impl;
    TKV61RT_Dev_DB* db = fMap ? fMap->DBDev() : nullptr;
    if (!Stream || !db) return 0;
    int count = 0;
    if (Flags & mdfRead) {
        QByteArray stored = db->GetBinDataValue(Key);
        const qint64 size = TStreamUtils::PeekStreamBytes(Stream).size();
        // A parameter set stored shorter than the dialog's buffer is no image of the module: zeros instead.
        if (!Key.endsWith(QLatin1String("EthParams")) && stored.size() < size)
            stored = QByteArray(size, '\0');
        TStreamUtils::ReplaceStreamBytes(Stream, stored);
        Stream->seek(0);
        count = int(stored.size());
    } else {
        if (!CheckWriteAccess()) return 0;
        const QByteArray bytes = TStreamUtils::PeekStreamBytes(Stream);
        if (!db->SetBinDataValue(Key, bytes)) return 0;
        count = int(bytes.size());
    }
    if (OnComplete.Assigned()) OnComplete(Stream);
    return count;
}

void TDevHolder::FillEthMeasRegArray(TEtherFloatEditParamsArray& Dst)
{
    Dst.clear();
    TKV61RT_Dev_DB* db = fMap ? fMap->DBDev() : nullptr;
    if (!db || !db->Connection() || !db->Connection()->Connected()) return;
    const bool hasView =
        db->Connection()
            ->ExecSQLScalar(
                QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'view' AND name = ?1"),
                {QStringLiteral("MeasEthView")})
            .toInt() > 0;
    if (!hasView) return;
    const QString captionColumn = QStringLiteral("RegCap_") + ProgLanguage.Ident;
    db->ExecSQLAndEnumRec(QStringLiteral("SELECT * FROM MeasEthView ORDER BY ID"), {},
                          [&](const TDBRow& Row) {
                              const QVariant use = Row.Value(QStringLiteral("UseInCOM"));
                              if (use.isValid() && !use.isNull() && use.toInt() == 0) return;
                              TEtherFloatEditParams p;
                              p.MinVal = 0;
                              p.MaxVal = Row.Value(QStringLiteral("MaxValue")).toDouble();
                              p.IncVal = 0;
                              p.PrecVal = 0;
                              p.RegName = Row.Str(QStringLiteral("RegName"));
                              p.CapStr = Row.Str(captionColumn);
                              p.Ptr = std::intptr_t(Dst.size() + 1);
                              Dst.push_back(p);
                          });
}

void TDevHolder::SaveComModuleDump(QObject* Owner, QIODevice* Stream, bool Eth)
{
    if (!Stream) {
        ShowErrorDialog(QStringLiteral("OnReadComModuleData"), QStringLiteral("DataStream does not exist"));
        return;
    }
    const QString ext = Eth ? QStringLiteral(".ethd") : QStringLiteral(".comd");
    TSaveDialog dialog(Owner);
    dialog.SetTitle(QStringLiteral("Select file to save ComModule Data to ..."));
    dialog.SetDefaultExt(ext.mid(1));
    dialog.SetFilter(QStringLiteral("ComModule data|*") + ext);
    // The program's folder is not the user's to write: the dump starts in the data folder.
    dialog.SetInitialDir(TKVPaths::DataDir());
    dialog.SetFileName(QStringLiteral("ComModuleData") + ext);
    if (!dialog.Execute()) return;
    const QByteArray bytes = TStreamUtils::PeekStreamBytes(Stream);
    if (!WriteWholeFile(dialog.FileName(), bytes)) {
        ShowErrorDialog(QStringLiteral("OnReadComModuleData"), QStringLiteral("Failed to write ") + dialog.FileName());
        return;
    }
    ShowInfoDialog(QStringLiteral("OnReadComModuleData"),
                   QStringLiteral("DataStream saved to file %1 with size %2 bytes")
                       .arg(dialog.FileName())
                       .arg(bytes.size()));
}

} // namespace KV61RT
