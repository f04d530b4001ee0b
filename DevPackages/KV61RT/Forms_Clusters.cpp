// The window's main clusters: reading them at the start, the settings CRC layout and its checks, the
// cluster behind each page and the firmware date.

#include "KV61RT/MainForm.h"

#include "KV61RT/Dev/DB.h"
#include "KV61RT/Dev/Map.h"
#include "KV61RT/Lib/Num.h"
#include "KV61RT/Lib/RegInfo/Cluster.h"
#include "KV61RT/Lib/RegInfo/RegInfoDesc.h"
#include "KV61RT/Lib/RegInfo/Structur.h"
#include "KV61RT/Lib/VclProcs.h"
#include "Exception.h"
#include "ExceptionGuard.h"
#include "KV61RT/GlobalVars.h"
#include "KV61RT/Lib/Cnst.h"
#include "KV61RT/Lib/RegInfo/Exceptions.h"
#include "KV61RT/NamedReply.h"
#include "Messages.h"
#include "uDevModBusProxyExt.h"
#include "uModBusDict.h"
#include "uModBusQueue.h"
#include "ufrmSelectItem.h"
#include "uTextViewer.h"

#include <QFileInfo>
#include <QTimer>
#include <algorithm>

#include <QDate>
#include <QDateTime>
#include <QTime>

namespace KV61RT {

const TMainClusterEntry MainClusterTable[5] = {
    {"MapSetingsB_UST", mcfCRCFollows | mcfSource | mcfMainSource},
    {"MapSetingsB_UstCRC16", mcfCRCFollows},
    {"MapSetingsB_UserInfo", mcfSource | mcfNamesEnd},
    {"GlobalState", mcfSource | mcfStatusSource | mcfNoFullWrite},
    {"MapStatic_EROtherData", mcfSource | mcfNoFullWrite},
};

int MainClusterFlags(const QString& ClusterName)
{
    for (const TMainClusterEntry& e : MainClusterTable)
        if (ClusterName == QLatin1String(e.Name)) return e.Flags;
    return 0;
}

namespace Forms_Clusters_impl {

const QString cUST = QStringLiteral("MapSetingsB_UST");
const QString cUstCRC = QStringLiteral("MapSetingsB_UstCRC16");
const QString cCRCReg = QStringLiteral("ToAI_CRC16_Byte1");

// Runs one step of the start; a failure goes to OnFail as text instead of into the event loop.
void RunStartStep(const std::function<void()>& Step, const std::function<void(const QString&)>& OnFail)
{
    try {
        Step();
    } catch (const Exception& e) {
        OnFail(e.Message());
    } catch (const std::exception& e) {
        OnFail(QString::fromLocal8Bit(e.what()));
    }
}

} // namespace Forms_Clusters_impl

TCluster* TKV61RT_MainForm::Cluster(const QString& Name) const
{
    return fMap ? fMap->FindCluster(Name) : nullptr;
}

// --- the start in emulation ---

void TKV61RT_MainForm::LoadMainClusterData()
{
    if (!IsEmul()) {
        // A relay: the static areas from the model database, then its edit status decides the read.
        fStartRunning = true;
        InitModBusDict();
        LoadClusterAndStructures({QStringLiteral("GlobalState"), QStringLiteral("MapStatic_EROtherData"),
                                  QStringLiteral("MapSInfo_ERInfo"), QStringLiteral("EEPROM_Trade")},
                                 0);
        CheckEditStatus_And_LoadClusterData(false);
        return;
    }
    ClusterProgressEvent(-fCompareFlags);
    // Each of these reports its key when its data arrives; the others are read silently.
    LoadEmulCluster(QStringLiteral("MapSetingsB_UST"), 2, false, true);
    LoadEmulCluster(QStringLiteral("MapSetingsB_UstCRC16"), 8, false, true);
    LoadEmulCluster(QStringLiteral("MapSInfo_ERInfo"), 1, false, true);
    LoadEmulCluster(QStringLiteral("MapStatic_EROtherData"), 32, true, false);
    LoadEmulCluster(QStringLiteral("GlobalState"), 16, true, false);
    LoadEmulCluster(QStringLiteral("MapSetingsB_UserInfo"), 64, false, true);
    // The silent ones count all the same: the bookkeeping sums every key.
    for (const auto& [name, key] : {std::pair{"MapStatic_EROtherData", 32}, std::pair{"GlobalState", 16}})
        if (Cluster(QString::fromLatin1(name))) fLoadedFlags |= key;
    ClusterProgressEvent(fLoadedFlags);
    CheckCRC_And_CreateFramesEvent();
}

void TKV61RT_MainForm::LoadEmulCluster(const QString& Name, int Key, bool AddBaseInfo, bool Report)
{
    TClusterCustomProc proc;
    if (Report)
        proc = [this](TCluster* C, int) {
            C->AddAfterGetDataEvent({this, &TKV61RT_MainForm::ClusterLoaded});
        };
    TCluster* c = fMap->LoadClusterFromDevDB(Name, Key, proc, AddBaseInfo);
    if (c) fClusterKeys.insert(Name, Key);
}

void TKV61RT_MainForm::ClusterLoaded(TCluster* C)
{
    if (!C) return;
    fLoadedFlags |= fClusterKeys.value(C->objectName(), MainClusterKey(C->objectName()));
    ClusterProgressEvent(fLoadedFlags);
}

int TKV61RT_MainForm::MainClusterKey(const QString& Name)
{
    static const QHash<QString, int> keys = {
        {QStringLiteral("MapSInfo_ERInfo"), 1},        {QStringLiteral("MapSetingsB_UST"), 2},
        {QStringLiteral("MapSetingsB_UstCRC16"), 8},   {QStringLiteral("GlobalState"), 16},
        {QStringLiteral("MapStatic_EROtherData"), 32}, {QStringLiteral("MapSetingsB_UserInfo"), 64}};
    return keys.value(Name);
}

void TKV61RT_MainForm::ClearAfterGetDataList()
{
    for (const char* name : {"MapSInfo_ERInfo", "MapSetingsB_UST", "MapRamAIRx_vrIOAI_RX",
                             "MapSetingsB_UstCRC16", "MapSetingsB_UserInfo"})
        if (TCluster* c = Cluster(QString::fromLatin1(name)))
            c->RemoveAfterGetDataEvent({this, &TKV61RT_MainForm::ClusterLoaded});
}

void TKV61RT_MainForm::CheckCRC_And_CreateFramesEvent()
{
    // In emulation the stored words follow the data: both are recomputed and written.
    if (IsEmul()) {
        Update_Mem_CRC_Values(-1, nullptr, true);
        ResetProgress();
        CreateFrames();
        return;
    }
    if (CheckMemCRCValues()) {
        ResetProgress();
        CreateFrames();
        return;
    }
    // Only No closes: Yes reads the settings again and the window stays for that read.
    if (ShowYesNoDlgWithKey(QStringLiteral("MainProg\\ReadCRCErrorCaption\\ReadSettingsAgain")))
        CheckEditStatus_And_LoadClusterData(true);
    else
        PostClose();
}

// --- the start with a relay ---

void TKV61RT_MainForm::InitModBusDict()
{
    // Transfers that fail for good end here: the start, an identity check or ordinary work.
    QPointer<TKV61RT_MainForm> self(this);
    fMap->DevExt()->ModBusQueue()->OnFatalException = [self](TObject*, const QString& Message) {
        if (!self) return;
        if (self->fStartRunning && !self->fIsLoaded && !self->fReadIdentMode)
            self->FailStart(Message.isEmpty() ? QStringLiteral("Failed to read the device") : Message);
        else
            self->OnReadIdentFatalException();
    };
    fModBusDict = std::make_unique<TModBusDict>(fMap->DevExt());
    fModBusDict->LoadFromString(fMap->GetStorageStrValue(QStringLiteral("Flash\\CommandList")));
    EnterSessionSensitiveWrite();
}

void TKV61RT_MainForm::LoadClusterAndStructures(const QStringList& Names, int Key)
{
    for (const QString& name : Names) {
        TCluster* c = fMap->LoadClusterInfo(name, fMap->DBDev(), Key,
                                            [](TCluster* C, int) { C->CustomKey = 1; }, false);
        if (c) CreateStructureOfCluster(name);
    }
}

void TKV61RT_MainForm::CreateStructureOfCluster(const QString& Name)
{
    if (TCluster* c = Cluster(Name)) fMap->FindOrAddStructure(c, fMap->DBDev(), true);
}

void TKV61RT_MainForm::CheckEditStatus_And_LoadClusterData(bool Repeat)
{
    if (IsEmul()) {
        LoadClusterDataWithQuery(Repeat ? 8 : 7);
        return;
    }
    const QString name = QStringLiteral("ShowEditStatus");
    if (!fModBusDict || !fModBusDict->Contains(name))
        throw TKV61RT_Exception(this, QStringLiteral("Failed to get request for checking edit status."));
    const quint8 func = quint8(fModBusDict->Command(name).Request.isEmpty() ? 0 : fModBusDict->Command(name).Request.at(0));
    QPointer<TKV61RT_MainForm> self(this);
    fModBusDict->ExecRequestWithProc(
        name,
        [self, func](const TBytes& Data, int) {
            // Byte 5 of the whole reply is the relay's edit status; a shorter reply reads as 0.
            if (self) PostMessage(self, WM_CheckLoad, TNamedReply(func, Data).Byte(5));
        },
        false);
}

bool TKV61RT_MainForm::HandleCheckLoad(QEvent* e)
{
    const TMessage* m = MessageOf(e);
    if (!m) return false;
    const int status = int(m->WParam);
    // Once the window is up, the message only answers a page write waiting for a usable status.
    if (fIsLoaded && HandlePageWriteStatus(status & 0xFF)) return true;
    Forms_Clusters_impl::RunStartStep([this, status] { LoadClusterDataWithQuery(status); },
               [this](const QString& Text) { FailStart(Text); });
    return true;
}

void TKV61RT_MainForm::LoadClusterDataWithQuery(int EditStatus)
{
    SetEditStatus(EditStatus);
    const bool crcProblem = fMap->GetStorageIntValue(QStringLiteral("Flash\\Make_CRC_Error")) != 0 ||
                            EditStatus == 8 || EditStatus == 9 || EditStatus == 10;
    if (crcProblem) {
        const QStringList items = GetLangStrValue(QStringLiteral("MainProg"), QStringLiteral("Bad_CRC_Dlg_Caps")).split(u'|');
        // The file item is offered only when a stored settings file is there.
        TKV61RT_Dev_DB* db = fMap->DBDev();
        SettingsFileName = db ? db->GetStorageStrValue(QStringLiteral("MainForm\\SettingsFileName")) : QString();
        const bool haveFile = !SettingsFileName.isEmpty() && QFileInfo::exists(SettingsFileName);
        const int index = SelectItemFromList(
            GetLangStrValue(QStringLiteral("MainProg"), QStringLiteral("ReadCRCErrorCaption")), items, 0, false,
            [haveFile](int Index) { return Index < 3 || haveFile; });
        switch (index) {
        case latRepeat:
            CheckEditStatus_And_LoadClusterData(true);
            return;
        case latLoadDefault:
            TempFileName.clear();
            LoadClusterDataWithTempFileName();
            return;
        case latLoadFile:
            if (haveFile) {
                TempFileName = SettingsFileName;
                LoadClusterDataWithTempFileName();
                return;
            }
            break;
        default:
            break;
        }
        PostClose();
        return;
    }
    if (fMap->GetStorageIntValue(QStringLiteral("Flash\\Make_Dont_Edit")) != 0 || EditStatus == 4) {
        if (!ShowYesNoQuestionDialog(GetLangStrValue(QStringLiteral("MainProg"), QStringLiteral("ReadDisabledCaption")),
                                     GetLangStrValue(QStringLiteral("MainProg"), QStringLiteral("ReadSettingsDisabled")))) {
            PostClose();
            return;
        }
    }
    fNeedFullWrite = true;
    LoadClusterDataByDevProxy();
}

void TKV61RT_MainForm::LoadClusterDataByDevProxy()
{
    LoadSaveClusterDataByDevProxy({QStringLiteral("MapSetingsB_UserInfo"), QStringLiteral("MapSetingsB_UST"),
                                   QStringLiteral("MapSetingsB_UstCRC16"), QStringLiteral("MapSInfo_ERInfo")},
                                  false, [this] { CheckCRC_And_CreateFramesEvent(); });
}

void TKV61RT_MainForm::LoadClusterDataWithTempFileName()
{
    if (IsEmul()) {
        LoadMainClusterDataAndFrames();
        return;
    }
    LoadSaveClusterDataByDevProxy({QStringLiteral("MapSetingsB_UserInfo"), QStringLiteral("MapSInfo_ERInfo"),
                                   QStringLiteral("EEPROM_Trade")},
                                  false, [this] { LoadMainClusterDataAndFrames(); });
}

void TKV61RT_MainForm::LoadMainClusterDataAndFrames()
{
    // Definitions only: the data comes from the file or the defaults, never from the relay here.
    for (const char* name : {"MapSetingsB_UST", "MapSetingsB_UstCRC16"}) {
        TCluster* c = Cluster(QString::fromLatin1(name));
        if (!c) c = fMap->LoadClusterAndStructure(QString::fromLatin1(name), fMap->DBDev());
        if (c && (!c->Data() || c->Data()->GetCount() == 0))
            c->CreateData(fMap->DBDev()->GetClusterSize(QString::fromLatin1(name)));
    }
    LoadBeforeCreate = true;
    const bool loaded = TempFileName.isEmpty() ? (LoadDefaults(), true) : (LoadSettingsFromNamedFile(TempFileName, false), true);
    Q_UNUSED(loaded);
    LoadBeforeCreate = false;
    fNeedFullWrite = true;
    ResetProgress();
    CreateFrames();
    fNeedFullWrite = true;
}

void TKV61RT_MainForm::LoadSaveClusterDataByDevProxy(const QStringList& Names, bool Write,
                                                     const std::function<void()>& OnComplete)
{
    TDevModBusProxyExt* proxy = fMap->DevExt();
    if (!proxy) throw TKV61RT_Exception(this, QStringLiteral("LoadSaveClusterDataByDevProxy: no proxy"));
    proxy->ClearModBusQueue();
    QPointer<TKV61RT_MainForm> self(this);
    for (qsizetype i = 0; i < Names.size(); ++i) {
        const QString& name = Names[i];
        TCluster* c = Cluster(name);
        if (!c) c = fMap->LoadClusterAndStructure(name, fMap->DBDev());
        int size = c && c->Data() ? c->Data()->GetCount() : 0;
        if (c && (MainClusterFlags(name) & mcfNamesEnd)) {
            int offset = 0, part = 0;
            if (c->TryGetOffsetAndSize(QStringLiteral("Names"), offset, part)) size = offset + part;
        }
        if (!c || size <= 0) throw TKV61RT_Exception(this, QStringLiteral("LoadSaveClusterDataByDevProxy: Invalid TotalSize"));
        auto image = std::make_shared<TBytes>(Write ? c->Data()->Bytes().left(size) : TBytes(size, '\0'));
        QPointer<TCluster> guard = c;
        const bool last = i == Names.size() - 1;
        TModBusProgressEvent progress;
        if (size > 3 * MaxBufSize())
            progress = [self](int Value) {
                if (self) self->ClusterProgressEvent(Value);
            };
        TModBusCompleteEvent complete = [self, guard, image, Write, last, OnComplete](TObject*) {
            if (!self) return;
            if (!Write && guard && guard->Data()) {
                // In place: the control manager keeps pointers into the cluster buffers.
                TBytes& bytes = guard->Data()->Bytes();
                const qsizetype n = qMin(bytes.size(), image->size());
                std::copy(image->cbegin(), image->cbegin() + n, bytes.begin());
                guard->DoOnAfterGetData();
            }
            if (last && OnComplete)
                Forms_Clusters_impl::RunStartStep(OnComplete, [self](const QString& Text) {
                    if (self) self->FailStart(Text);
                });
        };
        if (!proxy->AddQueueModBusInfo(Write ? 0x66 : 0x44, 0, size, MaxBufSize(), image, 0, 0, 8, 5, c->Adres, {},
                                       std::move(progress), std::move(complete)))
            throw TKV61RT_Exception(this, QStringLiteral("LoadSaveClusterDataByDevProxy: failed to queue ") + name);
    }
    proxy->RunModBusQueue();
}

void TKV61RT_MainForm::LoadSaveClusterDataByDevEmul(const QStringList& Names, bool Write,
                                                    const std::function<void()>& OnComplete)
{
    for (const QString& name : Names) {
        TCluster* c = Cluster(name);
        if (!c) c = fMap->LoadClusterAndStructure(name, fMap->DBDev());
        if (!c) continue;
        if (Write)
            fMap->SaveClusterDataToDevDB_Emul(c);
        else
            fMap->LoadClusterDataFromDevDB_Emul(c);
    }
    if (OnComplete) OnComplete();
}

void TKV61RT_MainForm::LoadSaveCustomDataByDevProxy(int Address, int Size, bool Write, std::shared_ptr<TBytes> Dest,
                                                    const std::function<void(TObject*)>& Event)
{
    TDevModBusProxyExt* proxy = fMap->DevExt();
    if (!proxy || Size <= 0 || !Dest) return;
    if (Dest->size() < Size) Dest->resize(Size);
    proxy->ClearModBusQueue();
    proxy->AddQueueModBusInfo(Write ? 0x66 : 0x44, 0, Size, MaxBufSize(), Dest, 0, 0, 8, 5, quint32(Address), {}, {},
                              Event);
    proxy->RunModBusQueue();
}

void TKV61RT_MainForm::PostClose()
{
    // Closed from the event loop, after the step that asked for it has returned.
    QPointer<TKV61RT_MainForm> self(this);
    QTimer::singleShot(0, this, GuardedSlot([self] {
        if (self) self->Close();
    }));
}

void TKV61RT_MainForm::FailStart(const QString& Text)
{
    // A start step that cannot go on leaves no half-built window behind.
    fStartFailed = true;
    fStartRunning = false;
    ShowErrorDialog(Caption(), Text);
    PostClose();
}

// --- CRC layout ---

TCluster* TKV61RT_MainForm::Get_CRC_Cluster(int Type) const
{
    using namespace Forms_Clusters_impl;
    if (Type == 0) return Cluster(cUST);
    if (Type == 1) return Cluster(cUstCRC);
    return nullptr;
}

int TKV61RT_MainForm::Get_CRC_Offset() const
{
    TCluster* c = Cluster(Forms_Clusters_impl::cUST);
    TRegInfo* info = nullptr;
    if (!c || !c->Structur() || !c->Structur()->TryGetRegByName(Forms_Clusters_impl::cCRCReg, info) || !info)
        return -1;
    return int(info->fOffset);
}

bool TKV61RT_MainForm::WholeImageCRC() const
{
    return fMap && Cluster(Forms_Clusters_impl::cUstCRC) && Get_CRC_Offset() < 0 &&
           fMap->GetStorageIntValue(QStringLiteral("Flash\\CRC_WholeImage")) != 0;
}

TBytes TKV61RT_MainForm::CRCWordBytes(int Crc) const
{
    TBytes word;
    if (WholeImageCRC()) {
        word.append(char((Crc >> 8) & 0xFF));
        word.append(char(Crc & 0xFF));
    } else {
        PutCRC16(quint16(Crc), word);
    }
    return word;
}

bool TKV61RT_MainForm::ReadCRCWord(const TBytes& Holder, int At, quint16& Word) const
{
    Word = 0;
    if (!WholeImageCRC()) return GetCRC16(Holder, At, Word);
    if (At < 0 || Holder.size() < At + 2) return false;
    Word = quint16((quint8(Holder[At]) << 8) | quint8(Holder[At + 1]));
    return true;
}

void TKV61RT_MainForm::WriteCRCWord(TBytes& Holder, int At, int Crc) const
{
    const TBytes word = CRCWordBytes(Crc);
    if (At < 0 || Holder.size() < At + word.size()) return;
    std::copy(word.cbegin(), word.cend(), Holder.begin() + At);
}

bool TKV61RT_MainForm::Get_CRC_Range(int Type, int& Offset, int& Size) const
{
    Offset = 0;
    Size = 0;
    TCluster* c = Cluster(Forms_Clusters_impl::cUST);
    if (c && c->Data() && Type == 1 && WholeImageCRC()) {
        Size = c->Data()->GetCount();
        return Size > 0;
    }
    const int crc = Get_CRC_Offset();
    if (!c || !c->Data() || crc < 0) return false;
    const int total = c->Data()->GetCount();
    if (crc + 2 > total) return false;
    if (Type == 0) {
        Size = crc;
    } else if (Type == 1) {
        Offset = crc + 2;
        Size = total - Offset;
    } else {
        return false;
    }
    return Size > 0;
}

int TKV61RT_MainForm::Detect_CRC_Type(int Offset, int Size) const
{
    for (int type = 0; type < 2; ++type) {
        int o = 0, s = 0;
        if (!Get_CRC_Range(type, o, s)) continue;
        if (Size > 0 && Offset >= o && qint64(Offset) + Size <= qint64(o) + s) return type;
    }
    return -1;
}

int TKV61RT_MainForm::Calc_CRC_Value(int Type, int* Stored) const
{
    int offset = 0, size = 0;
    if (Stored) *Stored = 0;
    if (!Get_CRC_Range(Type, offset, size)) return -1;
    const TBytes& image = Cluster(Forms_Clusters_impl::cUST)->Data()->Bytes();
    const quint16 crc = TLib_Num::CRC16_Of_Data(ConstMemBlock(image).subspan(size_t(offset)), size);
    if (Stored) {
        TCluster* holder = Get_CRC_Cluster(Type);
        const int at = Type == 0 ? Get_CRC_Offset() : 0;
        quint16 word = 0;
        if (holder && holder->Data() && ReadCRCWord(holder->Data()->Bytes(), at, word)) *Stored = word;
    }
    return crc;
}

int TKV61RT_MainForm::Update_Mem_CRC_Values(int Index, int* Stored, bool Write)
{
    int result = -1;
    for (int type = 0; type < 2; ++type) {
        if (Index >= 0 && type != Index) continue;
        int stored = 0;
        const int crc = Calc_CRC_Value(type, &stored);
        TCluster* holder = Get_CRC_Cluster(type);
        if (crc < 0 || !holder || !holder->Data()) continue;
        const int at = type == 0 ? Get_CRC_Offset() : 0;
        // A word of 0 means "never computed": it is taken as equal and filled in.
        if (Write || stored == 0) {
            WriteCRCWord(holder->Data()->Bytes(), at, crc);
            if (stored == 0) stored = crc;
        }
        if (type == Index) {
            result = crc;
            if (Stored) *Stored = stored;
        }
    }
    return result;
}

bool TKV61RT_MainForm::CheckMemCRCValues()
{
    for (int type = 0; type < 2; ++type) {
        int stored = 0;
        const int crc = Update_Mem_CRC_Values(type, &stored, false);
        // A model whose settings area has no CRC register (or nothing behind it) has no such CRC to
        // compare; counting it as a mismatch would refuse every read of that relay.
        if (crc < 0) continue;
        if (crc != stored) return false;
    }
    return true;
}

int TKV61RT_MainForm::Get_CRC_Address(int Type) const
{
    TCluster* holder = Get_CRC_Cluster(Type);
    TKV61RT_Dev_DB* db = fMap ? fMap->DBDev() : nullptr;
    if (!holder || !db || (Type == 0 && Get_CRC_Offset() < 0)) return -1;
    const int base = db->GetClusterAddress(holder->objectName());
    return Type == 0 ? base + Get_CRC_Offset() : base;
}

QString TKV61RT_MainForm::Mem_CRC_ValuesText()
{
    QString text;
    for (int type = 0; type < 2; ++type) {
        const int crc = Update_Mem_CRC_Values(type, nullptr, true);
        text += QStringLiteral("CRC%1 = $%2\r\n")
                    .arg(type + 1)
                    .arg(quint16(crc), 4, 16, QLatin1Char('0'))
                    .toUpper();
    }
    return text;
}

void TKV61RT_MainForm::Show_Mem_CRC_Values()
{
    ViewListAsText(nullptr, Mem_CRC_ValuesText(), QStringLiteral("Mem_CRC_Values"));
}

// --- pages and their clusters ---

QString TKV61RT_MainForm::GetClusterNameByTabControl(const TKV61RT_MainForm* Form, const QObject* Page)
{
    if (!Form || !Page) return {};
    auto is = [Form, Page](const char* name) {
        return Page == Form->fWellKnown.value(QString::fromLatin1(name)).data();
    };
    if (is("tsMeas")) return QStringLiteral("MapRamAIRx_vrIOAI_RX");
    if (is("tsConfig") || is("tsSettings")) return QStringLiteral("MapSetingsB_UST");
    if (is("tsUserInfo")) return QStringLiteral("MapSetingsB_UserInfo");
    if (is("tsDevInfo")) return QStringLiteral("MapSInfo_ERInfo");
    if (is("tsAlarms") || is("tsOscil")) return QStringLiteral("MapLogs");
    return {};
}

TPageType TKV61RT_MainForm::GetPageType(const QObject* Page) const
{
    if (!Page) return TPageType::pgNone;
    auto is = [this, Page](const char* name) {
        return Page == fWellKnown.value(QString::fromLatin1(name)).data();
    };
    if (is("tsMeasCtl")) return TPageType::pgMeasCtl;
    if (is("tsMeas") || is("tsMonitoring")) return TPageType::pgMeasChild;
    if (is("tsConfig") || is("tsSettings")) return TPageType::pgConfig;
    if (is("tsLogs")) return TPageType::pgLog;
    if (is("tsOscil")) return TPageType::pgOscil;
    if (is("tsInfo")) return TPageType::pgInfo;
    return TPageType::pgNone;
}

// --- firmware date ---

QString TKV61RT_MainForm::FirmwareDateText()
{
    TKV61RT_Dev_DB* db = fMap ? fMap->DBDev() : nullptr;
    QString name = QStringLiteral("MapLogs_eDateTime");
    if (db && db->GetClusterSize(name) <= 0) name = QStringLiteral("MapLogs_eDateTime1");
    if (!db || db->GetClusterSize(name) <= 0)
        throw Exception(QStringLiteral("Failed to get FirmwareDateTimeRoot"));
    TCluster* c = fMap->LoadClusterFromDevDB(name);
    const TBytes b = c && c->Data() ? c->Data()->Bytes() : TBytes();
    if (b.size() < 8) return {};
    const QDate date{2000 + quint8(b[0]), quint8(b[1]), quint8(b[2])};
    const QTime time{quint8(b[3]), quint8(b[4]), quint8(b[5])};
    if (!date.isValid() || !time.isValid()) return QStringLiteral("Firmware date: ?");
    return QStringLiteral("Firmware date: ") +
           QDateTime(date, time).toString(QStringLiteral("dd.MM.yyyy hh:mm:ss"));
}

void TKV61RT_MainForm::ShowFirmwareDate()
{
    try {
        const QString text = FirmwareDateText();
        if (!text.isEmpty()) ShowInfoDialog(QStringLiteral("ShowFirmwareDate"), text);
    } catch (const Exception& e) {
        ShowErrorDialog(QStringLiteral("ShowFirmwareDate"), e.Message());
    }
}

} // namespace KV61RT
