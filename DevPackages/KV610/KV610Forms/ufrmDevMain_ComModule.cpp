// The relay's communication hardware: an older communication board served by the board commands, or a
// newer communication module with a settings dialog of its own. The window finds out which one it is
// talking to over its own request proxy, offers the matching menu and lends the module's dialog its
// memory access: the relay's memory through the maker's functions, or the images stored for emulation.

#include "KV610/KV610Forms/ufrmDevMain.h"

#include "Exception.h"
#include "ExceptionGuard.h"
#include "ModbusClient.h"
#include "KV610/KV610Forms/Units/KV610_GlobalVars.h"
#include "KV610/KV610Forms/Units/uKV610_RootInfo.h"
#include "KV610/KV610Forms/Units/ufrmDevInfo.h"
#include "KeyState.h"
#include "Menus.h"
#include "TDialogUtils.h"
#include "TFDConnection.h"
#include "TMBConnection.h"
#include "TMBRTUConnection.h"
#include "TStreamUtils.h"
#include "SQLite.h"
#include "TFDQuery.h"
#include "uAdvProcs.h"
#include "uBasicLib.h"
#include "uComModuleSettings.h"
#include "uDevModBusProxyExt.h"
#include "uKVFormEnv.h"
#include "uKVLib.h"
#include "uKVLibRoutines.h"
#include "uLangIdent.h"
#include "uModBusQueue.h"
#include "uProgSettings.h"

#include <QBuffer>
#include <QIODevice>
#include <QPointer>
#include <QTimer>
#include <algorithm>

namespace {

constexpr quint8 cModuleRead = 0x43;
constexpr quint8 cModuleWrite = 0x65;
constexpr quint8 cModuleConfirm = 0x68;
constexpr int cModuleItemSize = 128;
constexpr int cModuleRetries = 5;
constexpr int cModuleDelay = 5;
// A module read's reply carries, after the function code, the three address bytes and the count.
constexpr int cModuleReplyHead = 4;

// Option bits of the memory function.
constexpr int cOptRead = 1;
constexpr int cOptEthImage = 4;
constexpr int cOptEthTransfer = 8;

const QString cBinDataTable = QStringLiteral("BinData");
const QString cBinDataFields = QStringLiteral("Section;Key;Value");

// The board submenus a module relay has no use for; made by the board commands' package, so looked up by name.
TMenuItem* FindSubItem(TMenuItem* Parent, const QString& Name)
{
    if (!Parent) return nullptr;
    for (int i = 0; i < Parent->Count(); ++i)
        if (Parent->Items(i)->Name() == Name) return Parent->Items(i);
    return nullptr;
}

QString ServiceText(const QString& Element)
{
    return KVLib ? KVLib->LangStrFunc(Element, QStringLiteral("Caption")) : QString();
}

// The raw module read "43 00 00 <address> <count>" (a 24-bit address).
TBytes ModuleReadRequest(quint8 Address, quint8 Count)
{
    return TBytes::fromRawData("\x43\x00\x00", 3) + char(Address) + char(Count);
}

// One raw module read through the proxy's queue. Unlike the proxy's own raw request it leaves what else
// waits on the line alone: the probe runs while the window's pages read.
void RunModuleRead(TDevModBusProxyExt* Proxy, const TBytes& Request, TModbusDataProc OnData, int DataSize,
                   TFailRequestProc OnFail)
{
    TModBusQueue* queue = Proxy->ModBusQueue();
    queue->Clear();
    TRequestRunner* runner = queue->AddRequestRunner(Request, std::move(OnData), DataSize, true);
    if (!runner) throw Exception(QStringLiteral("Failed to add Custom Modbus Function"));
    runner->Info().FailRstProc = std::move(OnFail);
    Proxy->RunModBusQueue();
}

} // namespace

// --- the device proxy ---

void TfrmDevMain::CreateModBusProxyExt()
{
    if (fDevExt || !fInfo || fInfo->IsEmul() || !fInfo->Client) return;
    const bool log = fInfo->GetStorageIntValue(QStringLiteral("LogDevExtCon\\Enable")) != 0;
    if (log) {
        SetLogFile(QStringLiteral("DevExtCon.log"), true, true);
        SetLogDisabled(false);
    }
    fDevExt = std::make_unique<TDevModBusProxyExt>(
        quint8(fInfo->GetStorageIntValue(QStringLiteral("OscilPage\\PointCoef"))),
        [](bool Running) { SetRequestState(Running); });
    if (log) WriteLogMessage(QStringLiteral("DevExt is created"));
    // The proxy's own client on the device's line, at the device's slave address. Bound here rather than
    // by the proxy, which would drop whatever the device's own client has waiting on the line.
    TMBConnection* connection = fInfo->Client->Connection();
    fDevExtClient = std::make_unique<TModbusClient>();
    fDevExtClient->SetConnection(connection ? connection->RTU() : nullptr);
    fDevExtClient->SetServerAddress(fInfo->GetAdres());
    fDevExt->SetMBClient(fDevExtClient.get());
    if (log) WriteLogMessage(QStringLiteral("DevExt is connected"));
    const QPointer<TfrmDevMain> self(this);
    // The queue is inside its own handling when it reports: the box comes after it.
    fDevExt->ModBusQueue()->OnFatalException = [self](TObject*, const QString&) {
        QTimer::singleShot(0, self, [self] {
            if (self) Guarded([self] { self->OnReadIdentFatalException(self); });
        });
    };
    if (log) SetLogDisabled(true);
}

void TfrmDevMain::FreeModBusProxyExt()
{
    // Its queue goes with it; the line's other traffic stays.
    fDevExt.reset();
    fDevExtClient.reset();
}

void TfrmDevMain::OnReadIdentFatalException(QObject*)
{
    TDialogUtils::ShowCustomInfoDlgWithParams(QStringLiteral("MainProg\\DeviceWorkError"), {},
                                              [](const QString& Key) { return KVGlobal::FormLangStr(Key); },
                                              dlgError);
}

// --- the probe ---

void TfrmDevMain::ExecDevInfoProcs()
{
    fInfo->GetPoVersion();
    if (!fInfo->Appointment) fInfo->CreateAppointment();
}

void TfrmDevMain::Show_Old_Or_New_ComModule_Menus()
{
    if (!fInfo) return;
    if (fInfo->IsEmul()) {
        // An emulated relay stands for both: the board its type code names, detected now for the code the
        // window opens with (a code assigned later closes the window, and the next opening detects it),
        // and the module's stored images.
        DetectComInDev();
        AddComModuleMenuItem();
        return;
    }
    if (!fDevExt) return;
    ExecDevInfoProcs();
    fInfo->CreateChekComInDev();
    fProbing = true;
    StartProbeWhenIdle(0);
}

// Starting a proxy run drops whatever waits on the line: the probe waits until the device's own reads
// (versions, assignment tables) have gone through, for a few seconds at most.
void TfrmDevMain::StartProbeWhenIdle(int Waited)
{
    constexpr int cStep = 20;
    constexpr int cMaxWait = 5000;
    if (!fDevExt || !fInfo) {
        fProbing = false;
        return;
    }
    if (fInfo->Client->CountPendingTransactions() > 0 && Waited < cMaxWait) {
        const QPointer<TfrmDevMain> self(this);
        QTimer::singleShot(cStep, this, [self, Waited] {
            if (self) Guarded([&] { self->StartProbeWhenIdle(Waited + cStep); });
        });
        return;
    }
    ProbeModuleName();
}

// Five bytes from module address 40: the module's name. A relay that does not answer has no module.
void TfrmDevMain::ProbeModuleName()
{
    const QPointer<TfrmDevMain> self(this);
    const int dataSize = cModuleReplyHead + 5;
    RunModuleRead(
        fDevExt.get(), ModuleReadRequest(0x28, 5),
        [self, dataSize](const TBytes& Data, int) {
            const TBytes name = Data.mid(cModuleReplyHead, 5);
            const bool whole = Data.size() >= dataSize;
            QTimer::singleShot(0, self, [self, name, whole] {
                if (!self) return;
                Guarded([&] {
                    if (!whole) {
                        self->fProbing = false;
                        self->HideComDevMenuItems();
                        return;
                    }
                    if (self->frmInfo) self->frmInfo->SetCom_Mod_Name(QString::fromLatin1(name).trimmed());
                    self->ProbeModuleKind();
                });
            });
        },
        dataSize,
        [self](const TTransactionInfo&) {
            QTimer::singleShot(0, self, [self] {
                if (!self) return;
                self->fProbing = false;
                Guarded([self] { self->HideComDevMenuItems(); });
            });
        });
}

// Eight bytes from module address 8: all zero on a relay with the old board.
void TfrmDevMain::ProbeModuleKind()
{
    if (!fDevExt) {
        fProbing = false;
        return;
    }
    const QPointer<TfrmDevMain> self(this);
    const int dataSize = cModuleReplyHead + 8;
    RunModuleRead(
        fDevExt.get(), ModuleReadRequest(0x08, 8),
        [self, dataSize](const TBytes& Data, int) {
            const TBytes kind = Data.mid(cModuleReplyHead, 8);
            const bool whole = Data.size() >= dataSize;
            QTimer::singleShot(0, self, [self, kind, whole] {
                if (!self) return;
                self->fProbing = false;
                if (!whole) return;
                Guarded([&] {
                    // The old board's detection belongs to the board commands.
                    if (std::all_of(kind.cbegin(), kind.cend(), [](char c) { return c == 0; })) {
                        self->DetectComInDev();
                        return;
                    }
                    self->HideComDevMenuItems();
                    self->AddComModuleMenuItem();
                });
            });
        },
        dataSize,
        [self](const TTransactionInfo&) {
            // Nothing is decided without the module's kind.
            QTimer::singleShot(0, self, [self] {
                if (self) self->fProbing = false;
            });
        });
}

void TfrmDevMain::HideComDevMenuItems()
{
    if (!mmS2 || !mmS2->Visible()) return;
    const bool emul = fInfo && fInfo->IsEmul();
    TMenuItem* board = FindSubItem(mmKV610, QStringLiteral("mmEthernetSettings"));
    mmS2->SetVisible(emul);
    if (board) board->SetVisible(emul);
    const bool boardVisible = board ? board->Visible() : emul;
    if (TMenuItem* iec = FindSubItem(mmKV610, QStringLiteral("mmIEC618501"))) iec->SetVisible(boardVisible);
    mnuExportUstToPC->SetVisible(boardVisible);
    mnuImportUstFromPC->SetVisible(boardVisible);
}

void TfrmDevMain::AddComModuleMenuItem()
{
    if (mnuComModule || !fInfo || fInfo->GetStorageIntValue(QStringLiteral("IEC60870\\EnableComModule")) == 0) return;
    mnuComModule = AddItem(mm->Items(), QStringLiteral("mnuComModule"), ServiceText(QStringLiteral("mnuComModule")));
    mnuComModuleSettings = AddItem(mnuComModule, QStringLiteral("mnuComModuleSettings"),
                                   ServiceText(QStringLiteral("mnuComModuleSettings")),
                                   &TfrmDevMain::EditComModuleSettings);
}

// --- no-answer handling during board detection ---

void TfrmDevMain::PrepareCreateChekComInDev()
{
    if (!fInfo || !fInfo->Client || fNoneAnswerSwapped) return;
    FOldNoneAnswer = fInfo->Client->OnNoneAnswer;
    FNoneAnswerCount = 0;
    fNoneAnswerSwapped = true;
    const QPointer<TfrmDevMain> self(this);
    fInfo->Client->OnNoneAnswer = [self](TMBClient* Sender, TServerReply Reply, std::uint8_t Command,
                                         std::uint32_t Start) {
        if (self) self->ComInDevNoneAnswer(Sender, Reply, Command, Start);
    };
}

void TfrmDevMain::RestoreInitialNoneAnswer()
{
    if (!fNoneAnswerSwapped) return;
    fNoneAnswerSwapped = false;
    if (fInfo && fInfo->Client) fInfo->Client->OnNoneAnswer = FOldNoneAnswer;
    FOldNoneAnswer = {};
}

void TfrmDevMain::ComInDevNoneAnswer(TMBClient*, TServerReply, std::uint8_t Command, std::uint32_t)
{
    if (Command != cModuleRead) return;
    if (++FNoneAnswerCount == 1) HideComDevMenuItems();
    if (FNoneAnswerCount > 2) RestoreInitialNoneAnswer();
}

// --- the module's settings dialog ---

void TfrmDevMain::EditComModuleSettings()
{
    if (!fInfo) return;
    // Ctrl is read at the click: the password prompt may come between.
    const bool ctrl = KeyState::HeldModifiers().testFlag(Qt::ControlModifier);
    const QPointer<TfrmDevMain> self(this);
    ExecWithPassword([self, ctrl] {
        if (!self) return;
        self->Ctrl_Down = ctrl;
        ShowComModuleSettings(self->GetComModuleDlgParams());
    });
}

TComModuleDlgParams TfrmDevMain::GetComModuleDlgParams()
{
    TComModuleDlgParams p;
    p.DevCon = GetDBConnection();
    const QPointer<TfrmDevMain> self(this);
    p.EthRegProc = [self](TEtherFloatEditParamsArray& Dst) {
        Dst.clear();
        if (self) self->FillEthMeasRegArray(Dst);
    };
    p.MemDataFunc = GetMemDataFunc();
    p.LangStrFunc = [](const QString& Key) { return KVGlobal::FormLangStr(Key); };
    p.SaveChangeFunc = [](const QString& Text, QObject* Owner) {
        return int(TBasicLib::ShowSaveChangeForm(Text, Owner)) & 0x7F;
    };
    p.LangName = ProgLanguage.Ident;
    p.DevName = fInfo ? fInfo->DeviceName() : QString();
    p.DevIdent = fInfo ? fInfo->DevIdentName() : QString();
    p.DBFileFolder.clear();
    p.HiddenEthKeys = fInfo ? fInfo->GetMapStorageStrValue(QStringLiteral("IEC60870\\EthHiddenKeys")) : QString();
    p.StorageName = QStringLiteral("Storage");
    p.InitWithZero = Ctrl_Down;
    p.IsEmul = fInfo && fInfo->IsEmul();
    return p;
}

TFDConnection* TfrmDevMain::GetDBConnection() const
{
    return fInfo ? fInfo->GetDevDBCon() : nullptr;
}

void TfrmDevMain::FillEthMeasRegArray(TEtherFloatEditParamsArray& Dst)
{
    Dst.clear();
    TFDConnection* con = GetDBConnection();
    const QString view = QStringLiteral("MeasEthView");
    if (!con || !con->Connected() || !TypeItemExists(con, QStringLiteral("view"), view)) return;
    const QString lang = ProgLanguage.Ident;
    const bool regCaptions = fInfo->GetStorageIntValue(QStringLiteral("Meas\\UseEthRegCaptions")) != 0;
    const QString capColumn = (regCaptions ? QStringLiteral("RegCap_") : QStringLiteral("Caption_")) + lang;
    // The column name is made from the language: only a checked one goes into the statement.
    const bool hasCaption = LangIdent::IsWellFormed(lang) && ColumnExists(con, view, capColumn);
    const QString sql = hasCaption ? QStringLiteral("SELECT MaxValue, RegName, %1 AS Cap FROM MeasEthView ORDER BY ID")
                                         .arg(QuoteIdentifier(capColumn))
                                   : QStringLiteral("SELECT MaxValue, RegName, '' AS Cap FROM MeasEthView ORDER BY ID");
    ExecSQLAndEnumRec(this, con, sql, {}, [&Dst](TFDCustomQuery* Q) {
        TEtherFloatEditParams p;
        p.MinVal = 0;
        p.IncVal = 0;
        p.PrecVal = 0;
        p.MaxVal = Q->FieldByName(QStringLiteral("MaxValue"))->AsFloat();
        p.RegName = Q->FieldByName(QStringLiteral("RegName"))->AsString();
        p.CapStr = Q->FieldByName(QStringLiteral("Cap"))->AsString();
        p.Ptr = std::intptr_t(Dst.size() + 1);
        Dst.push_back(p);
    });
}

// --- module memory ---

THandleMemDataOptionFunc TfrmDevMain::GetMemDataFunc()
{
    const QPointer<TfrmDevMain> self(this);
    const bool emul = fInfo && fInfo->IsEmul();
    return [self, emul](QIODevice* Stream, int Start, int Size, int Option, const TNotifyEvent& Done) {
        if (!self) return 0;
        return emul ? self->HandleMemDataFuncEmulOption(Stream, Start, Size, Option, Done)
                    : self->HandleMemDataFuncDev(Stream, Start, Size, Option, Done);
    };
}

int TfrmDevMain::HandleMemDataFuncDev(QIODevice* Stream, int Start, int Size, int Option,
                                      const TNotifyEvent& OnCompleteEvent)
{
    if (!fDevExt || !Stream || Size <= 0 || Start < 0) return 0;
    const bool read = Option & cOptRead;
    const bool eth = Option & cOptEthTransfer;
    const int total = eth ? Size : Start + Size;
    // A write sends what the caller's stream holds: a short stream would send bytes that are not there.
    if (!read && TStreamUtils::PeekStreamBytes(Stream).size() < total) return 0;

    fDevExt->ClearModBusQueue();
    TModBusQueue* queue = fDevExt->ModBusQueue();
    TIntEvent ethProgress;
    if (eth) SetEthProgressEvent(ethProgress);
    if (read || !eth) {
        AcceptCancelObj(nullptr);
        queue->CheckMemFunc = {};
        queue->OnCancelRunning = {};
    }
    QByteArray bytes = eth && read ? QByteArray() : TStreamUtils::PeekStreamBytes(Stream);
    if (read && bytes.size() < total) bytes.append(QByteArray(total - bytes.size(), '\0'));
    if (read) TStreamUtils::ReplaceStreamBytes(Stream, bytes);
    auto image = std::make_shared<TBytes>(bytes);

    // A read hands the bytes back to the stream before the caller hears of it.
    const QPointer<QIODevice> stream(Stream);
    const TModBusCompleteEvent done = [stream, image, read, OnCompleteEvent](TObject*) {
        if (read && stream) TStreamUtils::ReplaceStreamBytes(stream, *image);
        if (OnCompleteEvent.Assigned()) OnCompleteEvent(stream.data());
    };
    fDevExt->AddQueueModBusInfo(read ? cModuleRead : cModuleWrite, 0, Size, cModuleItemSize, image, 0,
                                eth ? 0 : Start, cModuleRetries, cModuleDelay, eth ? quint32(Start) : 0, {},
                                eth ? TModBusProgressEvent(ethProgress) : TModBusProgressEvent(),
                                read ? done : TModBusCompleteEvent());
    // A write is complete once the module has confirmed it.
    if (!read)
        fDevExt->AddQueueModBusInfo(cModuleConfirm, 0, 2, 2, std::make_shared<TBytes>(2, '\0'), 0, 0, 1,
                                    cModuleDelay, 0, {}, {}, done);
    fDevExt->RunModBusQueue();
    return total;
}

int TfrmDevMain::HandleMemDataFuncEmulOption(QIODevice* Stream, int Start, int Size, int Option,
                                             const TNotifyEvent& OnCompleteEvent)
{
    if (Option & cOptEthImage) return HandleEthDataFuncEmul(Stream, Start, Size, Option, OnCompleteEvent);
    return HandleMemDataFuncEmul(Stream, Start, Size, Option, OnCompleteEvent);
}

int TfrmDevMain::HandleMemDataFuncEmul(QIODevice* Stream, int Start, int Size, int Option,
                                       const TNotifyEvent& OnCompleteEvent)
{
    return HandleMemDataFuncEmulEx(GetDBConnection(), Stream, Start, Size, Option & cOptRead,
                                   QStringLiteral("ComModule|Params"), OnCompleteEvent);
}

int TfrmDevMain::HandleEthDataFuncEmul(QIODevice* Stream, int, int, int Option, const TNotifyEvent& OnCompleteEvent)
{
    // The Ethernet image is read whole.
    return HandleMemDataFuncEmulEx(GetDBConnection(), Stream, 0, -1, Option & cOptRead,
                                   QStringLiteral("ComModule|EthParams"), OnCompleteEvent);
}

int TfrmDevMain::HandleMemDataFuncEmulEx(TFDConnection* Connection, QIODevice* Stream, int Start, int Size,
                                         bool Read, const QString& Key, const TNotifyEvent& OnCompleteEvent)
{
    if (!Connection || !Stream) return 0;
    int count = 0;
    if (Read) {
        QBuffer image;
        image.open(QIODevice::ReadWrite);
        count = ReadWriteDataToStreamDef(Connection, &image, true, cBinDataTable, cBinDataFields, Key);
        QByteArray bytes = image.data();
        if (Size >= 0 && Start >= 0 && bytes.size() > qsizetype(Start) + Size) bytes.truncate(Start + Size);
        TStreamUtils::ReplaceStreamBytes(Stream, bytes);
        Stream->seek(0);
    } else {
        Stream->seek(0);
        count = ReadWriteDataToStreamDef(Connection, Stream, false, cBinDataTable, cBinDataFields, Key);
    }
    if (OnCompleteEvent.Assigned()) OnCompleteEvent(Stream);
    return count;
}
