/*
 * Builds a page of child windows from a stored description, lets them share one status queue and
 * transfers the device clock. Init parses the description and creates the enabled children;
 * FirstActive later initialises them, gives them buttons and registers them with the queue. The
 * queue is global to the model's pages, so a page coming to the front checks that its own children
 * are still registered before it resumes the automatic updates, and pauses them when it leaves.
 * Children that were not enabled stay null, and the code tests for that throughout. The E58 page
 * changes the child classes, the queue and the creation order.
 */
#include "uKV61_E5P_frmMeasurement.h"

#include "uKV61_E5P_MeasIOForm.h"
#include "uKV61_E5P_ProtectStatus.h"
#include "uKV61_E5P_TeleMeasurement.h"
#include "uKV61_E5P_frmTU.h"

#include "ExceptionGuard.h"
#include "KV61/KV61Forms/Units/uCtrlUtils.h"
#include "KV61/KV61_E58/uKV61_E58_MeasIOForm.h"
#include "KV61/KV61Forms/Units/uKV61Common_Info.h"
#include "KV61/KV61Forms/Units/uKV61_ModBusMap.h"
#include "QueryList.h"
#include "StdCtrls.h"
#include "TMBClient.h"
#include "TMBReg.h"
#include "TMBRegs.h"
#include "DateUtils.h"
#include "uFormDateTime.h"
#include "uKVImages.h"
#include "uKVLib.h"
#include "uKVLibRoutines.h"
#include "uMBLetters.h"
#include "uMDIWorkArea.h"

#include <QDate>
#include <QTime>

// Both start as constant null and are filled by QueueUnit below; code that uses a queue tests it
// for null first.
TKV61_E5P_StatusQueue* E5P_Queue = nullptr;
TKV61_E5P_StatusQueue* E58_Queue = nullptr;

namespace {

// The queues live as long as the plug-in that holds this code.
struct TQueueUnit
{
    TQueueUnit()
    {
        E5P_Queue = new TKV61_E5P_StatusQueue();
        E58_Queue = new TKV61_E5P_StatusQueue();
    }
    ~TQueueUnit()
    {
        delete E5P_Queue;
        // Set to null after the delete so that later callers find no queue instead of a dangling
        // pointer.
        E5P_Queue = nullptr;
        delete E58_Queue;
        E58_Queue = nullptr;
    }
} QueueUnit;

const QStringList& ClockRegs()
{
    // The order matters: OnDateTimeRead joins the register bytes in this order, and the first name
    // is the base register for writing to a real device.
    static const QStringList names{QStringLiteral("Year_Month"), QStringLiteral("Day_Hour"), QStringLiteral("Min_Sec")};
    return names;
}

} // namespace

TKV61_E5P_frmMeasurement::TKV61_E5P_frmMeasurement(QObject* AOwner)
    : TKV61_frmMeasurment(AOwner), QTabList(std::make_unique<TQueryList>())
{
    SetName(QStringLiteral("frmMeasurement"));
}

TKV61_E5P_frmMeasurement::~TKV61_E5P_frmMeasurement()
{
    // The base stores the children's places as the page goes, but this page's own part of the save is
    // out of its reach by then: the telemeasurement font is stored here, once the window has shown it.
    Guarded([this] {
        // fFirstDone is set at the very end of FirstActive, so a page that was never shown, or
        // whose activation raised, stores nothing here.
        if (fFirstDone && frmTeleMeasurement) frmTeleMeasurement->SaveControls();
    });
}

TKV61_E5X_MeasClasses TKV61_E5P_frmMeasurement::Classes() const
{
    return {[](QObject* O) { return new TKV61_E5P_ProtectStatus(O); },
            [](QObject* O) { return new TKV61_E5P_frmTU(O); },
            [](QObject* O) { return new TKV61_E5P_TeleMeasurement(O); },
            [](const QString& Key, QObject* O) -> TKV61_E5P_MeasIOForm* {
                if (Key == u"DI") return new TKV61_E5P_DI_MeasIOForm(O);
                if (Key == u"KL") return new TKV61_E5P_KL_MeasIOForm(O);
                // CreateChild passes only "DI", "KL" or "VD", so this last case stands for "VD".
                return new TKV61_E5P_VD_MeasIOForm(O);
            }};
}

QStringList TKV61_E5P_frmMeasurement::CreationOrder() const
{
    return {"TM", "PS", "TI", "DI", "KL", "VD", "DT", "TU"};
}

void TKV61_E5P_frmMeasurement::Init(TKV61Common_Info* Info)
{
    TKV61_frmMeasurment::Init(Info);
    // Must come before the loop, because CreateChild asks the loaded list whether a key is
    // enabled.
    LoadVisibleTabs();
    for (const QString& key : CreationOrder())
        CreateChild(key);
}

void TKV61_E5P_frmMeasurement::LoadVisibleTabs()
{
    // The three list pointers set below lead into QTabList, so they have to be fetched again after
    // each clear and import.
    QTabList->Clear();
    // The text is looked up under the parent's name as section and this page's own name as key.
    const QString section = Parent() ? Parent()->Name() : QString();
    const QString text = KV61::LoadStrFromStorage(DevInfo(), section, Name(), QChar());
    if (!text.isEmpty()) QTabList->ImportFromStrWithTabs(text, false);
    VisibleTabs = QTabList->GetItemList(QStringLiteral("VisibleTabs"));
    Layouts = QTabList->GetItemList(QStringLiteral("Layouts"));
    AsgnList = QTabList->GetItemList(QStringLiteral("Assignments"));
}

bool TKV61_E5P_frmMeasurement::IsTabVisible(const QString& Key) const
{
    // A description without "VisibleTabs" makes every key invisible, and the page then has no
    // children.
    return VisibleTabs && VisibleTabs->IsKeyEnabled(Key);
}

void TKV61_E5P_frmMeasurement::CreateChild(const QString& Key)
{
    // A disabled key leaves its pointer null; ButtonOrder later drops it from the buttons and the
    // queue.
    if (!IsTabVisible(Key)) return;
    const TKV61_E5X_MeasClasses classes = Classes();
    if (Key == u"TM") {
        frmTeleMeasurement = classes.NewTeleMeasurement(this);
        frmTeleMeasurement->SetName(QStringLiteral("frmTeleMeasurement"));
    } else if (Key == u"PS") {
        frmProtectStatus = classes.NewProtectStatus(this);
        frmProtectStatus->SetName(QStringLiteral("frmProtectStatus"));
    } else if (Key == u"TI") {
        frm_TechInfo = new TKV61_E5P_TechInfo(this);
        frm_TechInfo->SetName(QStringLiteral("frmTechInfo"));
    } else if (Key == u"DT") {
        CreateDateTime();
    } else if (Key == u"TU") {
        frmTU = classes.NewTU(this);
        frmTU->SetName(QStringLiteral("frmTU"));
    } else if (Key == u"DI" || Key == u"KL" || Key == u"VD") {
        TKV61_E5P_MeasIOForm* form = classes.NewMeasIO(Key, this);
        // The key completes the name: "DI" gives "frmDI".
        form->SetName(QStringLiteral("frm") + Key);
        (Key == u"DI" ? frmDI : Key == u"KL" ? frmKL : frmVD) = form;
    }
}

void TKV61_E5P_frmMeasurement::CreateDateTime()
{
    TKV61Common_Info* info = DevInfo();
    // Without device information there is no clock window, even when its tab is enabled.
    if (!info) return;
    frmDateTime = new TUpdDateTimeFrame(this);
    frmDateTime->btnSave->SetOnClick(TNotifyEvent([this](QObject*) { OnDateTimeWrite(); }));
    // The queue is deleted at plug-in unload, possibly before a callback's last call, so the
    // lambdas hold a guarded pointer; with no queue the update is answered with false.
    QPointer<TStatusQueue> queue = Queue();
    frmDateTime->OnUpdateStatus = [queue](QObject* Sender, TUpdateStatusKind Kind) {
        return queue && queue->UpdateStatus(Sender, Kind);
    };
    TKV61_ModBusMap* map = info->ModBusMap();
    // Unlike the other children, the clock is initialised as it is created, not in FirstActive.
    frmDateTime->Init(info->Client, map ? map->ti : nullptr, map ? map->DBCon : nullptr, ClockRegs(),
                      [this](TFormDateTime* Frame) { OnDateTimeRead(Frame); });
    // A read dropped from the client's queue would otherwise leave the turn marked as in progress
    // and hold up the other status windows.
    frmDateTime->WatchClientQueue(info->Client, [queue] {
        if (queue) queue->ResetInProgress();
    });
}

void TKV61_E5P_frmMeasurement::FirstActive()
{
    TKV61_frmMeasurment::FirstActive();
    TKV61Common_Info* info = DevInfo();
    if (!info) return;
    if (frmTeleMeasurement) frmTeleMeasurement->Init(info);
    // The tiles and their back assignment follow the page's own description; a window without one
    // raises, which ends this first activation with its text.
    for (TKV61_E5P_MeasIOForm* form : {frmDI.data(), frmKL.data(), frmVD.data()})
        if (form) InitMeasIO(form, info);
    if (frmProtectStatus) frmProtectStatus->Init(info);
    if (frmTU) {
        frmTU->InitForm(info);
        frmTU->ApplyDesignedHeight();
    }
    if (frm_TechInfo) frm_TechInfo->Init(info, QStringLiteral("frmTechInfo"));
    AddFormsToMDI();
    AddStatusObjects();
    LoadChildFormPos();
    // Reached only if no step above raised. From here on KVActive may register the children again
    // and the destructor stores the font.
    fFirstDone = true;
}

void TKV61_E5P_frmMeasurement::InitMeasIO(TKV61_E5P_MeasIOForm* Form, TKV61Common_Info* Info)
{
    // Layouts and AsgnList come from LoadVisibleTabs and stay owned by QTabList; either may be
    // null.
    Form->Init(Info, nullptr, Layouts, AsgnList);
    // Its reads take turns with the other status windows, and a dropped read hands the turn on.
    QPointer<TStatusQueue> queue = Queue();
    Form->OnUpdateStatus = [queue](QObject* Sender, TUpdateStatusKind Kind) {
        return queue && queue->UpdateStatus(Sender, Kind);
    };
    Form->WatchClientQueue(Info->Client, [queue] {
        if (queue) queue->ResetInProgress();
    });
}

QList<TForm*> TKV61_E5P_frmMeasurement::ButtonOrder() const
{
    // This order also decides how the children enter the status queue. Null children are left out,
    // so callers can use each entry without a test.
    QList<TForm*> forms;
    for (TForm* f : std::initializer_list<TForm*>{frmTeleMeasurement, frmTU, frm_TechInfo, frmProtectStatus, frmDateTime,
                                                  frmDI, frmKL, frmVD})
        if (f) forms << f;
    return forms;
}

void TKV61_E5P_frmMeasurement::AddFormsToMDI()
{
    if (!MDIWithBtn()) return;
    // Children that do not exist share the null key, which does no harm because ButtonOrder yields
    // only existing forms to look up.
    const QHash<QObject*, const char*> glyphs{{frmTeleMeasurement.data(), "ImgMesTeleMes"},
                                              {frmTU.data(), "ImgMesTU"},
                                              {frm_TechInfo.data(), "ImgTechInfo"},
                                              {frmProtectStatus.data(), "ImgMesProtStatus"},
                                              {frmDI.data(), "ImgMesDI"},
                                              {frmKL.data(), "ImgMesKL"},
                                              {frmVD.data(), "ImgMesVD"},
                                              {frmDateTime.data(), "ImgMesDateTime"}};
    QImage glyph;
    for (TForm* form : ButtonOrder()) {
        TKVImages::GetResource(&glyph, QString::fromLatin1(glyphs.value(form)));
        MDIWithBtn()->AddFormWithBtn(form, form->Caption(), glyph, form->Hint());
    }
}

void TKV61_E5P_frmMeasurement::AddStatusObjects()
{
    TStatusQueue* queue = Queue();
    if (!queue) return;
    // The queue may still hold the children of another page of the same model, so registration
    // replaces the whole set instead of adding to it.
    queue->ClearStatusObjects();
    // The queue keeps only the windows with a status interface.
    for (TForm* form : ButtonOrder())
        queue->AddStatusObject(form);
    queue->CountStatusObjects();
}

// Tells whether KVActive can leave the queue as it is. With pages A and B of one model open, B's
// first activation replaces A's children; when A returns to the front none of its forms is found,
// the result is false and A registers again.
bool TKV61_E5P_frmMeasurement::QueueHoldsMine() const
{
    TStatusQueue* queue = Queue();
    // With no queue there is nothing to register, so the answer is true.
    if (!queue) return true;
    bool any = false;
    for (TForm* form : ButtonOrder()) {
        if (!qobject_cast<IUpdateStatus*>(form)) continue;
        any = true;
        // One match is enough, because AddStatusObjects registers a page's children together.
        if (queue->IsStatusObject(form)) return true;
    }
    // A page without status children also answers true, so it does not empty the queue of another
    // page.
    return !any;
}

void TKV61_E5P_frmMeasurement::KVActive()
{
    // Another window of the model may have registered its own children since this one was in front.
    if (fFirstDone && !QueueHoldsMine()) AddStatusObjects();
    // Resumed only after the registration above, so the automatic updates start with this page's
    // children.
    if (TStatusQueue* queue = Queue()) queue->PauseAutoUpdate(false);
    TKV61_frmMeasurment::KVActive();
}

void TKV61_E5P_frmMeasurement::KVDeActive()
{
    TKV61_frmMeasurment::KVDeActive();
    if (TStatusQueue* queue = Queue()) queue->PauseAutoUpdate(true);
}

void TKV61_E5P_frmMeasurement::UpdateNextUpdatableObject()
{
    // While another tab is shown the turn is not passed on, so hidden windows cause no traffic
    // from here.
    if (!IsTabActive()) return;
    if (TStatusQueue* queue = Queue()) queue->UpdateNextUpdatableObject();
}

void TKV61_E5P_frmMeasurement::SaveChildFormPos()
{
    TKV61_frmMeasurment::SaveChildFormPos();
    if (frmTeleMeasurement) frmTeleMeasurement->SaveControls();
}

void TKV61_E5P_frmMeasurement::OnDateTimeRead(TFormDateTime* Frame)
{
    if (!Frame) return;
    // Three registers of two bytes each make six bytes, joined in the order of ClockRegs. One
    // missing register ends the read before DevDate is touched.
    TBytes bytes;
    for (const QString& name : ClockRegs()) {
        TMBReg* reg = Frame->DBLetter->Regs()->GetItemByName(name);
        // A reply too short for the clock leaves the shown time as it is.
        if (!reg || reg->DataAr().size() < 2) return;
        // Only the first two bytes are taken, so a longer reply cannot shift the fields that
        // follow.
        bytes.append(reg->DataAr().left(2));
    }
    Frame->DevDate = DateTimeToQDateTime(TKVLibRoutines::ByteArToDateTime(bytes));
}

TBytes TKV61_E5P_frmMeasurement::ClockBytes(const QDateTime& Value)
{
    const QDate d = Value.date();
    const QTime t = Value.time();
    TBytes bytes;
    // The year 2024 becomes 24, and 600 ms become 600 >> 8 = 2. The mask keeps the year within one
    // byte, and the closing 0 fills the fourth register.
    for (int v : {(d.year() - 2000) & 0xFF, d.month(), d.day(), t.hour(), t.minute(), t.second(), t.msec() >> 8, 0})
        bytes.append(char(v));
    return bytes;
}

void TKV61_E5P_frmMeasurement::OnDateTimeWrite()
{
    if (!frmDateTime) return;
    const TBytes bytes = ClockBytes(frmDateTime->ReadDate());
    TMBLetter* letter = frmDateTime->DBLetter;
    TMBReg* first = letter->Regs()->GetItemByName(ClockRegs().first());
    // Without the first clock register nothing is written, in emulation or on a real device.
    if (!first) return;
    // In emulation register i takes bytes 2i and 2i + 1, so the three registers use the first six
    // bytes and the milliseconds are left out. A register that is not found is skipped. The other
    // branch sends all eight bytes as offsets 0 to 3 from the first register.
    if (DevInfo() && DevInfo()->IsEmul()) {
        // The emulated relay keeps the registers the clock shows.
        for (int i = 0; i < ClockRegs().size(); ++i)
            if (TMBReg* reg = letter->Regs()->GetItemByName(ClockRegs()[i])) letter->WriteReg(reg, 0, bytes.mid(2 * i, 2));
    } else {
        // One register a request, at four consecutive addresses from the first.
        for (int i = 0; i < 4; ++i)
            letter->WriteReg(first, std::uint32_t(i), bytes.mid(2 * i, 2));
    }
    // Asks the clock window to update once the writes have been issued.
    frmDateTime->KVUpdate();
}

// ---------------------------------------------------------------------------------------------------

TKV61_E5X_MeasClasses TKV61_E58_frmMeasurement::Classes() const
{
    // The same four factories as on the base page, each giving the E58 class; CreateChild uses
    // them unchanged, so these classes must derive from the E5P types it stores.
    return {[](QObject* O) { return new TKV61_E58_ProtectStatus(O); },
            [](QObject* O) { return new TKV61_E58_frmTU(O); },
            [](QObject* O) { return new TKV61_E58_TeleMeasurement(O); },
            [](const QString& Key, QObject* O) -> TKV61_E5P_MeasIOForm* {
                if (Key == u"DI") return new TKV61_E58_DI_MeasIOForm(O);
                if (Key == u"KL") return new TKV61_E58_KL_MeasIOForm(O);
                return new TKV61_E58_VD_MeasIOForm(O);
            }};
}

QStringList TKV61_E58_frmMeasurement::CreationOrder() const
{
    // Differs from the base order in that "DI" is created before "TI". The buttons are not
    // affected, since they follow ButtonOrder.
    return {"TM", "PS", "DI", "TI", "KL", "VD", "DT", "TU"};
}
