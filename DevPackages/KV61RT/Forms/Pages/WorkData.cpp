/*
 * Reads and writes two values of the relay, the start time of the load log and the switch
 * resource, as byte ranges of a cluster. Bytes travel by custom Modbus functions or, in emulation,
 * through the device database. Each transfer is a container in fPending, found again by the key
 * sent along with its transaction; Finish removes it and runs its event. A finished read updates
 * the cluster's image and then the controls, and a finished write starts a read of the same value.
 * A write takes its range from fDic, which a read fills, so the read has to come first.
 */
#include "KV61RT/Forms/Pages/WorkData.h"

#include "DateTimePicker.h"
#include "DateUtils.h"
#include "Exception.h"
#include "ExceptionGuard.h"
#include "ExtCtrls.h"
#include "KV61RT/Dev/DB.h"
#include "KV61RT/Dev/DB/Global.h"
#include "KV61RT/Dev/Map.h"
#include "KV61RT/Lib/Cnst.h"
#include "KV61RT/Lib/Common.h"
#include "KV61RT/Lib/RegInfo/Cluster.h"
#include "KV61RT/Lib/RegInfo/DevModBus.h"
#include "KV61RT/Lib/RegInfo/RegInfoDesc.h"
#include "KV61RT/Lib/RegInfo/RegTypes.h"
#include "KV61RT/Lib/RegInfo/RegWithData.h"
#include "KV61RT/Lib/RegInfo/Structur.h"
#include "KV61RT/Lib/VclProcs.h"
#include "KeyState.h"
#include "ModbusClient.h"
#include "ModbusConnection.h"
#include "ModbusTransaction.h"
#include "StdCtrls.h"
#include "TDialogUtils.h"
#include "TObject.h"
#include "uProgSettings.h"
#include "uSimpleTypes.h"

#include <QDate>
#include <QTime>

namespace KV61RT {

namespace WorkData_impl {

// Both paths have the form cluster, backslash, path inside the cluster, and are split at the first
// backslash.
const QString cTimePath = QStringLiteral("MapSetingsB_UserInfo\\WorcData_TimePLL");
const QString cSwitchResPath = QStringLiteral("MapSetingsB_UserInfo\\WorcData_Rswi");
// The function code also tells the completion handler whether a reply carries data or just
// confirms a write.
constexpr quint8 cReadFunction = 0x44;
constexpr quint8 cWriteFunction = 0x66;

// Carried with a transaction: which container it completes.
class TWorkDataTag : public TObject
{
public:
    // A key is carried instead of a pointer to the container, so a reply that arrives after its
    // container has gone is looked up in vain and ignored.
    explicit TWorkDataTag(quint32 AKey) : Key(AKey) {}
    quint32 Key;
};

// Three address bytes, high byte first, then one count byte: address 0x012345 and count 6 give 01
// 23 45 06. Higher bits are cut off, so an address must fit 24 bits and a count 255. The
// completion handler builds the same four bytes to check the echo.
QByteArray AddressAndCount(quint32 Address, int Count)
{
    QByteArray bytes;
    bytes.append(char((Address >> 16) & 0xFF));
    bytes.append(char((Address >> 8) & 0xFF));
    bytes.append(char(Address & 0xFF));
    bytes.append(char(Count & 0xFF));
    return bytes;
}

// The relay's 6-byte time: year - 2000, month, day, hour, minute, second. Invalid when any field is.
QDateTime BytesToDateTime(const QByteArray& Bytes)
{
    if (Bytes.size() < 6) return {};
    // The cast to quint8 comes first because char may be signed: a byte of 200 would otherwise
    // read as -56.
    const auto b = [&Bytes](int i) { return int(quint8(Bytes[i])); };
    const QDate date(2000 + b(0), b(1), b(2));
    const QTime time(b(3), b(4), b(5));
    // The bytes 24, 3, 15, 10, 30, 0 give 15.03.2024 10:30:00. Six zero bytes fail here, as there
    // is no month 0, and the caller then reports the data as absent.
    if (!date.isValid() || !time.isValid()) return {};
    return QDateTime(date, time);
}

// The inverse of BytesToDateTime. The year must lie in 2000 to 2255 to fit its byte, which
// WriteControlsData checks beforehand; milliseconds are lost.
QByteArray DateTimeToBytes(const QDateTime& Value)
{
    QByteArray bytes;
    const QDate d = Value.date();
    const QTime t = Value.time();
    for (int v : {d.year() - 2000, d.month(), d.day(), t.hour(), t.minute(), t.second()})
        bytes.append(char(v));
    return bytes;
}

QString DateTimeText(const QDateTime& Value)
{
    return Value.toString(QStringLiteral("dd.MM.yyyy hh:mm:ss"));
}

// Replaces the first "%g" of Text by Value in the shortest form (no printf on a stored text).
QString FillNumber(QString Text, double Value)
{
    // Each call uses up one placeholder, so nested calls fill them from left to right. A text
    // without a placeholder comes back unchanged.
    const qsizetype at = Text.indexOf(QStringLiteral("%g"));
    if (at >= 0) Text.replace(at, 2, QString::number(Value, 'g', 10));
    return Text;
}

// The bytes of a path: a structure, a register, or a repeated element (the path followed by the
// element numbers, as the start time's six bytes are kept).
bool FindRange(TCluster* Cluster, const QString& Path, int& Offset, int& Size)
{
    if (Cluster->TryGetOffsetAndSize(Path, Offset, Size)) return true;
    TStructur* structur = Cluster->Structur();
    if (!structur || Path.isEmpty()) return false;
    qint64 first = -1, end = 0;
    // Element numbers may start at 0 or at 1; the second start is tried only if the first finds
    // nothing. The inner loop stops at the first missing number.
    for (int start : {0, 1}) {
        TRegInfo* info = nullptr;
        for (int i = start; structur->TryGetRegByName(Path + QString::number(i), info); ++i) {
            if (first < 0 || info->fOffset < first) first = info->fOffset;
            // The range runs from the lowest offset to the highest end: six one-byte elements at
            // offsets 10 to 15 give Offset 10 and Size 16 - 10 = 6.
            end = qMax<qint64>(end, qint64(info->fOffset) + info->fCount);
        }
        if (first >= 0) break;
    }
    if (first < 0) return false;
    Offset = int(first);
    Size = int(end - first);
    return Size > 0;
}

TButton* MakeButton(QObject* Owner, TWinControl* Parent, const char* Name, const QString& Caption, int Left,
                    int Top, int Width)
{
    auto* b = new TButton(Owner);
    b->setObjectName(QString::fromLatin1(Name));
    b->SetParent(Parent);
    b->SetCaption(Caption);
    b->SetBounds(Left, Top, Width, 25);
    return b;
}

} // namespace WorkData_impl

TfrmKV61RT_WorkData::TfrmKV61RT_WorkData(QObject* AOwner) : TfrmKV61RT_Page(AOwner)
{
    setObjectName(QStringLiteral("frmKV61RT_WorkData"));
    // The current-time button and the fallback in UpdateControlsData both take the time from this
    // function.
    fNow = [] { return QDateTime::currentDateTime(); };
    CreateControls();
}

TfrmKV61RT_WorkData::~TfrmKV61RT_WorkData()
{
    // Replies still on the line find no container: the client goes first.
    if (fClient) fClient->OnCustomTransactionComplete = nullptr;
    // The waiting containers are dropped without running their events, which would work on
    // controls of a page being destroyed.
    fPending.clear();
}

// Creates the controls with built-in captions. The object names matter: for the group gbxLogLoad
// and what lies in it, LoadCtlCaptions uses them as keys to stored captions.
void TfrmKV61RT_WorkData::CreateControls()
{
    using namespace WorkData_impl;
    SetBounds(0, 0, 460, 240);
    gbxLogLoad = new TGroupBox(this);
    gbxLogLoad->setObjectName(QStringLiteral("gbxLogLoad"));
    gbxLogLoad->SetParent(this);
    gbxLogLoad->SetCaption(QStringLiteral("Журнал нагрузок"));
    gbxLogLoad->SetBounds(8, 8, 440, 120);
    auto label = [this](TWinControl* Parent, const char* Name, const QString& Caption, int Left, int Top) {
        auto* l = new TLabel(this);
        l->setObjectName(QString::fromLatin1(Name));
        l->SetParent(Parent);
        l->SetCaption(Caption);
        l->SetLeft(Left);
        l->SetTop(Top);
        return l;
    };
    label(gbxLogLoad, "lblLogLoadDate", QStringLiteral("Дата"), 12, 24);
    dtpLogLoadDate = new TDateTimePicker(this);
    dtpLogLoadDate->setObjectName(QStringLiteral("dtpLogLoadDate"));
    dtpLogLoadDate->SetParent(gbxLogLoad);
    dtpLogLoadDate->SetKind(dtkDate);
    dtpLogLoadDate->SetBounds(60, 20, 170, 23);
    label(gbxLogLoad, "lblLogLoadTime", QStringLiteral("Время"), 240, 24);
    dtpLogLoadTime = new TDateTimePicker(this);
    dtpLogLoadTime->setObjectName(QStringLiteral("dtpLogLoadTime"));
    dtpLogLoadTime->SetParent(gbxLogLoad);
    dtpLogLoadTime->SetKind(dtkTime);
    dtpLogLoadTime->SetBounds(290, 20, 100, 23);
    btnSetLogLoadDateTime = MakeButton(this, gbxLogLoad, "btnSetLogLoadDateTime",
                                       QStringLiteral("Задать время старта"), 12, 52, 170);
    btnGetCurrentDT = MakeButton(this, gbxLogLoad, "btnGetCurrentDT", QStringLiteral("Взять тек. дату/время"),
                                 190, 52, 170);
    label(gbxLogLoad, "lblLoadStatus", QStringLiteral("Статус:"), 12, 88);
    txtLoadStatus = label(gbxLogLoad, "txtLoadStatus", QString(), 70, 88);

    gbxSwitchRes = new TGroupBox(this);
    gbxSwitchRes->setObjectName(QStringLiteral("gbxSwitchResource"));
    gbxSwitchRes->SetParent(this);
    gbxSwitchRes->SetCaption(QStringLiteral("Ресурс выключателя"));
    gbxSwitchRes->SetBounds(8, 136, 440, 90);
    lbeSwitchRes = new TLabeledEdit(this);
    lbeSwitchRes->setObjectName(QStringLiteral("lbeSwitchRes"));
    lbeSwitchRes->SetParent(gbxSwitchRes);
    lbeSwitchRes->SetBounds(12, 44, 120, 23);
    lbeSwitchRes->EditLabel()->SetCaption(QStringLiteral("Значение"));
    // Being read-only makes WriteControlsData ask for the new value in a dialog instead of taking
    // the text shown here.
    lbeSwitchRes->SetReadOnly(true);
    btnSetSwitchRes =
        MakeButton(this, gbxSwitchRes, "btnSetSwitchRes", QStringLiteral("Задать"), 150, 42, 90);
    // Stays hidden until Init is told to show it.
    gbxSwitchRes->SetVisible(false);

    btnSetLogLoadDateTime->SetOnClick(TNotifyEvent([this](QObject*) { btnSetLogLoadDateTimeClick(); }));
    btnGetCurrentDT->SetOnClick(TNotifyEvent([this](QObject*) { btnGetCurrentDTClick(); }));
    btnSetSwitchRes->SetOnClick(TNotifyEvent([this](QObject*) { btnSetSwitchResClick(); }));
}

void TfrmKV61RT_WorkData::Init(TKV61RT_Dev_Map* Map, bool ShowSwitchRes)
{
    fMap = Map;
    gbxSwitchRes->SetVisible(ShowSwitchRes);
    // The page's own client on the window's line, at the device's address.
    TModbusClient* line = Map && Map->ModBus() ? Map->ModBus()->MBClient() : nullptr;
    // The client is created even without a line; it then has no connection, and CheckConnection
    // refuses transfers outside emulation.
    fClient = new TModbusClient(this);
    if (line) {
        fClient->SetConnection(line->Connection());
        fClient->SetServerAddress(line->ServerAddress());
    }
    fClient->OnCustomTransactionComplete = [this](TModbusClient* Client, TModbusTransaction& T, quint8 Fn) {
        Guarded([&] { MBClientCustomTransactionComplete(Client, T, Fn); });
    };
    // Called directly and not through ReadLogLoadDateTime, so opening the page brings up no
    // connection error. It also records the start time's range, which a later write needs.
    RefreshFrame();
    LoadCtlCaptions();
}

void TfrmKV61RT_WorkData::LoadCtlCaptions()
{
    TKV61RT_Dev_DB_Global* global = fMap ? fMap->DBGlobal() : nullptr;
    if (!global) return;
    QList<QObject*> controls{gbxLogLoad};
    controls += gbxLogLoad->findChildren<QObject*>();
    for (QObject* c : std::as_const(controls)) {
        QString caption;
        // A control without a name, or without a stored caption for the current language, keeps
        // its built-in one.
        if (c->objectName().isEmpty() ||
            !global->FindCtlCaption(QStringLiteral("LogLoad"), c->objectName(), ProgLanguage.Ident,
                                    &caption) ||
            caption.isEmpty())
            continue;
        // Qt would add a dynamic property to an object that does not declare Caption, hence the
        // check before setting it.
        if (c->metaObject()->indexOfProperty("Caption") >= 0) c->setProperty("Caption", caption);
    }
}

bool TfrmKV61RT_WorkData::CheckConnection(bool ShowError) const
{
    // Emulation works on the database and needs no line.
    if (fMap && fMap->Emul()) return true;
    if (fClient && fClient->Connection() && fClient->Connection()->Active()) return true;
    if (ShowError) ShowConnectionErrorDlgDef();
    return false;
}

void TfrmKV61RT_WorkData::RefreshFrame()
{
    // The order counts: the first control is the key in fDic, the first two receive date and time,
    // and the third shows the status.
    ReadCustomClusterData(WorkData_impl::cTimePath, {dtpLogLoadDate, dtpLogLoadTime, txtLoadStatus});
}

void TfrmKV61RT_WorkData::ReadLogLoadDateTime()
{
    if (CheckConnection(true)) RefreshFrame();
}

void TfrmKV61RT_WorkData::WriteLogLoadDateTime()
{
    // The first control is the same one as in RefreshFrame, so the range recorded there is found.
    if (CheckConnection(true)) WriteControlsData({dtpLogLoadDate, dtpLogLoadTime});
}

void TfrmKV61RT_WorkData::ReadSwitchResource()
{
    if (CheckConnection(true)) ReadCustomClusterData(WorkData_impl::cSwitchResPath, {lbeSwitchRes});
}

void TfrmKV61RT_WorkData::WriteSwitchResource()
{
    if (CheckConnection(true)) WriteControlsData({lbeSwitchRes});
}

void TfrmKV61RT_WorkData::btnSetLogLoadDateTimeClick()
{
    // With Ctrl held the button reads the value from the relay instead of writing it.
    if (KeyState::HeldModifiers() & Qt::ControlModifier)
        ReadLogLoadDateTime();
    else
        WriteLogLoadDateTime();
}

void TfrmKV61RT_WorkData::btnSetSwitchResClick()
{
    if (KeyState::HeldModifiers() & Qt::ControlModifier)
        ReadSwitchResource();
    else
        WriteSwitchResource();
}

void TfrmKV61RT_WorkData::btnGetCurrentDTClick()
{
    // The clock is read once for both pickers, so date and time belong to the same moment even
    // around midnight. Nothing is sent yet.
    const TDateTime now = QDateTimeToDateTime(fNow());
    dtpLogLoadDate->SetDateTime(now);
    dtpLogLoadTime->SetDateTime(now);
}

// --- reading ---

bool TfrmKV61RT_WorkData::ReadCustomClusterData(const QString& Path, const QList<QObject*>& Controls)
{
    if (!fMap || Controls.isEmpty()) return false;
    // "MapSetingsB_UserInfo\WorcData_Rswi" splits into the cluster "MapSetingsB_UserInfo" and the
    // path "WorcData_Rswi". Without a backslash, left(-1) returns the whole string as the cluster
    // name and the path is empty.
    const qsizetype slash = Path.indexOf(u'\\');
    const QString clusterName = Path.left(slash);
    const QString rest = slash < 0 ? QString() : Path.mid(slash + 1);
    TCluster* cluster = nullptr;
    if (!fMap->TryGetCluster(clusterName, cluster) || !cluster) return false;
    TWorkDataRange range;
    if (!WorkData_impl::FindRange(cluster, rest, range.Offset, range.Size)) {
        // The area's structure may not be loaded yet.
        fMap->FindOrAddStructure(cluster, fMap->DBDev(), true);
        if (!WorkData_impl::FindRange(cluster, rest, range.Offset, range.Size))
            throw Exception(QStringLiteral("ReadCustomClusterData: Failed to read structure ") + Path);
    }
    range.Cluster = cluster;
    range.Reg = cluster->GetRegWithData(rest);
    // For a path that names a single register, the register's own offset and count replace the
    // range found above, and its type decides later whether the value is shown as text.
    if (range.Reg && range.Reg->RegInfo() && range.Reg->RegInfo()->fRegType) {
        range.Kind = range.Reg->RegInfo()->fRegType->TypeIdent();
        range.Offset = int(range.Reg->RegInfo()->fOffset);
        range.Size = int(range.Reg->RegInfo()->fCount);
    }
    // Recorded before the transfer starts, so a later write finds its range even if this read gets
    // no reply.
    fDic.insert(Controls.first(), range);
    std::unique_ptr<TEventContainer> container = MakeContainer(range, Controls);
    container->Event = [this](TEventContainer& C) { UpdateControlTextWithDataRec(C); };
    TEventContainer* raw = container.get();
    // The key is copied and the container stored before the read starts. In emulation Finish runs
    // inside ReadCustomData and frees the container, so raw must not be used after that call.
    const quint32 key = raw->TransactionId;
    fPending.emplace(key, std::move(container));
    ReadCustomData(raw);
    // True means the read was begun, not that data arrived.
    return true;
}

std::unique_ptr<TEventContainer> TfrmKV61RT_WorkData::MakeContainer(const TWorkDataRange& Range,
                                                                    const QList<QObject*>& Controls)
{
    // The counter is shared by all instances of the page, and the first key is 1.
    static quint32 nextKey = 0;
    auto container = std::make_unique<TEventContainer>();
    container->Range = Range;
    // Guarded pointers let the event see a control destroyed in the meantime as null.
    for (QObject* c : Controls)
        container->Controls << QPointer<QObject>(c);
    container->TransactionId = ++nextKey;
    return container;
}

QByteArray TfrmKV61RT_WorkData::EmulBytes(TCluster* Cluster) const
{
    TBytes bytes;
    // If the database yields nothing the array stays empty, and the range checks of the callers
    // then reject it.
    if (Cluster && fMap && fMap->DBDev()) fMap->DBDev()->ReadClusterBytesDef(Cluster->objectName(), bytes);
    return bytes;
}

void TfrmKV61RT_WorkData::ReadCustomData(TEventContainer* Container)
{
    const TWorkDataRange& r = Container->Range;
    if (!r.Cluster) return Finish(Container);
    if (fMap->Emul()) {
        const QByteArray image = EmulBytes(r.Cluster);
        // The sum is taken in 64 bits so that it cannot overflow. Only a range lying wholly inside
        // the stored image is marked as done.
        if (qint64(r.Offset) + r.Size <= image.size()) {
            Container->Data = image.mid(r.Offset, r.Size);
            Container->Status = cStatusDone;
        }
        return Finish(Container);
    }
    // The offset inside the cluster is added to the cluster's address: address 0x1000, offset 16
    // and size 6 give 00 10 10 06.
    const QByteArray request = WorkData_impl::AddressAndCount(r.Cluster->Adres + quint32(r.Offset), r.Size);
    // If the transaction cannot be started no completion will follow, so the container is removed
    // here without running its event, and the controls keep their contents.
    if (!fClient->InitCustomTransaction(
            WorkData_impl::cReadFunction, request,
            std::make_shared<WorkData_impl::TWorkDataTag>(Container->TransactionId)))
        fPending.erase(Container->TransactionId);
}

void TfrmKV61RT_WorkData::Finish(TEventContainer* Container)
{
    auto it = fPending.find(Container->TransactionId);
    // A container that is no longer listed has been completed or dropped already.
    if (it == fPending.end()) return;
    // Freed after its completion, whatever the completion does.
    std::unique_ptr<TEventContainer> owned = std::move(it->second);
    // Removed before the event runs, because the event of a write starts a read that adds a new
    // entry to fPending.
    fPending.erase(it);
    if (owned->Event) owned->Event(*owned);
}

void TfrmKV61RT_WorkData::MBClientCustomTransactionComplete(TModbusClient*, TModbusTransaction& T,
                                                            quint8 Command)
{
    auto* tag = dynamic_cast<WorkData_impl::TWorkDataTag*>(T.Info().UserData.get());
    // A transaction without this tag was not started by this page's transfers.
    if (!tag) return;
    auto it = fPending.find(tag->Key);
    if (it == fPending.end()) return;
    TEventContainer* c = it->second.get();
    const TWorkDataRange& r = c->Range;
    const QByteArray& reply = T.ReplyBuffer();
    const QByteArray echo = r.Cluster
                                ? WorkData_impl::AddressAndCount(r.Cluster->Adres + quint32(r.Offset), r.Size)
                                : QByteArray();
    // The reply must echo the request's address and count and carry exactly the bytes asked for.
    bool good = T.Reply() == srNormalReply && !echo.isEmpty() && reply.size() >= 8 && reply.mid(2, 4) == echo;
    if (good && Command == WorkData_impl::cReadFunction) {
        // A reply to a read holds two leading bytes, the four echoed ones, the data and two
        // trailing bytes, so reading 6 bytes must give 6 + 6 + 2 = 14.
        good = reply.size() == 6 + r.Size + 2;
        if (good) c->Data = reply.mid(6, r.Size);
    } else if (good) {
        // A confirmation of a write has the same frame without data, hence 8 bytes.
        good = reply.size() == 8;
    }
    c->Status = good ? cStatusDone : int(T.Reply());
    Finish(c);
}

void TfrmKV61RT_WorkData::UpdateControlTextWithDataRec(TEventContainer& C)
{
    // An unsuccessful read changes neither the image nor the controls.
    if (C.Status != cStatusDone || !C.Range.Cluster || !C.Range.Cluster->Data()) return;
    TBytes& image = C.Range.Cluster->Data()->Bytes();
    if (C.Data.size() != C.Range.Size || qint64(C.Range.Offset) + C.Range.Size > image.size()) return;
    // The image is brought up to date before the register is asked for its text below.
    std::copy(C.Data.cbegin(), C.Data.cend(), image.begin() + C.Range.Offset);
    // The comparison relies on the order of the type constants: a kind from tiNum through tiStr is
    // shown as text, and anything else goes on to be read as a date and time.
    if (C.Range.Reg && C.Range.Kind >= tiNum && C.Range.Kind <= tiStr) {
        if (QObject* control = C.Controls.value(0).data())
            control->setProperty("Text", C.Range.Reg->ValueAsString());
        // A result message is due only for the start time; a resource write just reads back.
        fEnableDialog = false;
        return;
    }
    UpdateControlsData(C.Controls, C.Data);
}

void TfrmKV61RT_WorkData::UpdateControlsData(const QList<QPointer<QObject>>& Controls,
                                             const QByteArray& Bytes)
{
    const QDateTime value = WorkData_impl::BytesToDateTime(Bytes);
    // Without a valid time from the relay the pickers offer the current one, while the status
    // label says that the data is absent.
    const QDateTime shown = value.isValid() ? value : fNow();
    for (int i = 0; i < 2 && i < Controls.size(); ++i)
        if (auto* picker = qobject_cast<TDateTimePicker*>(Controls[i].data()))
            picker->SetDateTime(QDateTimeToDateTime(shown));
    auto* status = Controls.size() > 2 ? qobject_cast<TLabel*>(Controls[2].data()) : nullptr;
    // Callers that pass no status label get the pickers filled and nothing more.
    if (!status) return;
    status->SetCaption(GetLangStrValue(QStringLiteral("LogLoad"), value.isValid()
                                                                      ? QStringLiteral("DataReady")
                                                                      : QStringLiteral("DataAbsent")));
    // WriteControlsData sets the flag, and it is cleared as it is read, so one write gives one
    // message and an ordinary refresh gives none.
    if (!std::exchange(fEnableDialog, false)) return;
    if (value.isValid())
        ShowCustomMessageDlg(QStringLiteral("LogLoad\\LogStartOK"), {}, dlgInfo,
                             WorkData_impl::DateTimeText(value));
    else
        ShowCustomMessageDlg(QStringLiteral("LogLoad\\LogStartFailed"), {}, dlgInfo);
}

// --- writing ---

void TfrmKV61RT_WorkData::WriteControlsData(const QList<QObject*>& Controls)
{
    // Takes the input from the controls and checks it, asks for access, then changes the image,
    // sends the bytes and has them read back. Without a range recorded by an earlier read there is
    // nothing to write to.
    if (Controls.isEmpty() || !fDic.contains(Controls.first())) return;
    const TWorkDataRange range = fDic.value(Controls.first());
    int code = rcOk;
    QString entered;
    QByteArray bytes;
    QVariant value;
    double minValue = 0, maxValue = 0;
    // A single control means a number in an edit; otherwise the first two controls must be the
    // date and time pickers.
    if (Controls.size() == 1) {
        QObject* control = Controls.first();
        entered = control->property("Text").toString();
        // An empty edit counts as having no source, so the value has to be shown once before it
        // can be changed.
        if (entered.isEmpty() || range.Kind != tiNum || !range.Reg)
            code = rcNoSource;
        else if (control->property("ReadOnly").toBool() &&
                 !TDialogUtils::ShowStrQueryDialog(CommonLangValue(QStringLiteral("Ввод данных")),
                                                   CommonLangValue(QStringLiteral("Значение")), entered))
            code = rcCancelled;
        if (code == rcOk) {
            bool ok = false;
            // A decimal comma is accepted too: "12,5" is read as 12.5. The text in entered stays
            // as typed for use in a message.
            const double number = QString(entered).replace(u',', u'.').trimmed().toDouble(&ok);
            // The limits come from the register's type, and both ends are allowed. They are kept
            // outside this block because ShowResult puts them into the message.
            range.Reg->RegInfo()->fRegType->GetMinMaxValues(minValue, maxValue);
            if (!ok)
                code = rcNotANumber;
            else if (number < minValue || number > maxValue)
                code = rcOutOfRange;
            else
                value = number;
        }
    } else {
        const QDate date =
            DateTimeToQDateTime(qobject_cast<TDateTimePicker*>(Controls[0])->DateTime()).date();
        const QTime time =
            DateTimeToQDateTime(qobject_cast<TDateTimePicker*>(Controls[1])->DateTime()).time();
        // The date comes from one picker and the time from the other; rebuilding the time from its
        // parts drops the milliseconds.
        const QDateTime when(date, QTime(time.hour(), time.minute(), time.second()));
        entered = WorkData_impl::DateTimeText(when);
        // The year is sent as one byte counted from 2000, so 2255 is the last one that fits.
        if (!when.isValid() || date.year() < 2000 || date.year() > 2255) {
            code = rcNotANumber;
        } else {
            const QStringList parts = ResolveCaptionMsgKey(QStringLiteral("LogLoad\\LogStartQuery"), entered);
            const int answer = parts.size() == 2 ? ShowYesNoCancelDialog(parts[0], parts[1]) : -1;
            // Only the answer 1 goes on to write. The other two codes differ in ShowResult:
            // rcCancelled is normally silent, while rcDateCancelled shows the message of
            // rcNoSource. A query text that does not resolve to two parts counts as -1.
            code = answer == 1 ? rcOk : answer == 0 ? rcCancelled : rcDateCancelled;
            bytes = WorkData_impl::DateTimeToBytes(when);
        }
    }
    if (code != rcOk) return ShowResult(code, entered, minValue, maxValue);

    // A write to the relay needs the device password; a refusal writes nothing.
    QPointer<TfrmKV61RT_WorkData> self(this);
    // Everything is captured by value because the access check may call this later, when the local
    // variables have gone; self tells whether the page still exists.
    auto write = [self, range, bytes, value, Controls](bool Granted) {
        if (!self || !Granted || !range.Cluster || !range.Cluster->Data()) return;
        TBytes& image = range.Cluster->Data()->Bytes();
        if (qint64(range.Offset) + range.Size > image.size()) return;
        // The start time arrives as ready bytes, six for a range of six. A number leaves bytes
        // empty and is encoded by its register instead.
        if (bytes.size() == range.Size) {
            std::copy(bytes.cbegin(), bytes.cend(), image.begin() + range.Offset);
        } else if (range.Reg) {
            range.Reg->SetNewValue(value);
            range.Reg->WriteNewValue();
        } else {
            return self->ShowResult(rcNoSource, {}, 0, 0);
        }
        // Set just before the transfer, so that the read following it reports the outcome for the
        // start time.
        self->fEnableDialog = true;
        std::unique_ptr<TEventContainer> c = self->MakeContainer(range, Controls);
        // Taken from the image after the change, so a number is sent in the form its register
        // stored. This constructor copies the bytes, and later changes of the image do not reach
        // the waiting write.
        c->Data = QByteArray(reinterpret_cast<const char*>(image.constData()) + range.Offset, range.Size);
        QList<QObject*> controls = Controls;
        // When the write completes the value is read back, which shows the result.
        c->Event = [self, controls](TEventContainer& C) {
            if (!self || C.Status != cStatusDone) return;
            // The path is put together again from the cluster's name and the part after the
            // backslash, with the number of controls telling the two values apart.
            const QString path = C.Range.Cluster->objectName() + u'\\' +
                                 (controls.size() == 1 ? WorkData_impl::cSwitchResPath.section(u'\\', 1)
                                                       : WorkData_impl::cTimePath.section(u'\\', 1));
            // The write received only the two pickers for the start time; the status label is
            // added here because UpdateControlsData needs it to show the result.
            if (controls.size() == 1)
                self->ReadCustomClusterData(path, controls);
            else
                self->ReadCustomClusterData(
                    path, {self->dtpLogLoadDate, self->dtpLogLoadTime, self->txtLoadStatus});
        };
        TEventContainer* raw = c.get();
        self->fPending.emplace(raw->TransactionId, std::move(c));
        self->WriteCustomData(raw);
    };
    // If no access check has been installed the write is treated as refused.
    if (fAccessCheck)
        fAccessCheck(write);
    else
        write(false);
}

void TfrmKV61RT_WorkData::WriteCustomData(TEventContainer* Container)
{
    const TWorkDataRange& r = Container->Range;
    if (fMap->Emul()) {
        // The database takes a cluster as a whole, so its bytes are read, the range is replaced in
        // them and all of them are written back.
        QByteArray image = EmulBytes(r.Cluster);
        if (qint64(r.Offset) + r.Size <= image.size() && fMap->DBDev()) {
            image.replace(r.Offset, r.Size, Container->Data);
            // A negative result means the database did not take the bytes, and the container is
            // then not marked as done.
            if (fMap->DBDev()->WriteClusterBytesDef(r.Cluster->objectName(), image) >= 0)
                Container->Status = cStatusDone;
        }
        return Finish(Container);
    }
    // Same header as for a read, followed by the data, so the reply can be checked against the
    // same four bytes.
    const QByteArray request =
        WorkData_impl::AddressAndCount(r.Cluster->Adres + quint32(r.Offset), r.Size) + Container->Data;
    // As with a read, a transaction that does not start leaves no container behind, and nothing is
    // read back.
    if (!fClient->InitCustomTransaction(
            WorkData_impl::cWriteFunction, request,
            std::make_shared<WorkData_impl::TWorkDataTag>(Container->TransactionId)))
        fPending.erase(Container->TransactionId);
}

QString TfrmKV61RT_WorkData::GetCaptionMessageStr(int Code) const
{
    if (Code == rcDateCancelled) Code = rcNoSource;
    if (TKV61RT_Dev_DB_Global* global = fMap ? fMap->DBGlobal() : nullptr) {
        // A text stored under the code has precedence over the built-in one: code 3 is looked up
        // as "WorkDataError\3".
        const QString key = QStringLiteral("WorkDataError\\") + QString::number(Code);
        if (global->StorageKeyExists(key)) return global->GetStorageStrValue(key);
    }
    // Zero and codes beyond the table give an empty string, for which ShowResult opens no dialog.
    return Code > 0 && Code < int(erCaptionMessages.size()) ? erCaptionMessages[size_t(Code)] : QString();
}

void TfrmKV61RT_WorkData::ShowResult(int Code, const QString& Value, double Min, double Max)
{
    // A cancelled entry is reported only if the stored setting is not zero; without the database
    // it is silent.
    if (Code == rcCancelled) {
        TKV61RT_Dev_DB_Global* global = fMap ? fMap->DBGlobal() : nullptr;
        if (!global || global->GetStorageIntValue(QStringLiteral("WorkDataError\\ShowMsgAfterCancel")) == 0)
            return;
    }
    const QString message = GetCaptionMessageStr(Code);
    // A message has the form "caption|text": "Input|Bad value %s" gives the caption "Input".
    // Without a bar the whole message is the text and the caption stays empty.
    const qsizetype bar = message.indexOf(u'|');
    // The parts are translated before the values are put in, so that the texts stay whole words.
    const QString caption = bar < 0 ? QString() : CommonLangValue(message.left(bar));
    QString text = CommonLangValue(bar < 0 ? message : message.mid(bar + 1));
    if (Code == rcNotANumber) {
        text.replace(QStringLiteral("%s"), Value);
    } else if (Code == rcOutOfRange) {
        bool ok = false;
        const double v = QString(Value).replace(u',', u'.').toDouble(&ok);
        // The innermost call runs first, so the placeholders take the value, the minimum and the
        // maximum in that order: "%g not in %g..%g" with "12,5", 0 and 10 gives "12.5 not in
        // 0..10".
        text = WorkData_impl::FillNumber(
            WorkData_impl::FillNumber(WorkData_impl::FillNumber(text, ok ? v : 0), Min), Max);
    }
    if (text.isEmpty()) return;
    ShowErrorDialog(caption, text);
}

} // namespace KV61RT
