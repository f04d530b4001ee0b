/*
 * Assembles the measurement page: Init creates and configures the windows the model asks for, and
 * the first activation puts them behind buttons in the model's order. Refreshes go through the
 * button container, started by activation, by a page refresh or by its timer, which is held back
 * while another device's window is in front or requests are pending. The page also computes
 * derived telemetry rows and reads and sets the device clock. Windows the model leaves out stay
 * null, so later steps test for them.
 */
#include "uKV610LNb_frmMeasurement.h"

#include "KV610/KV610Forms/Measurement/ufrmTeleMesurment.h"
#include "KV610/KV610Forms/Units/uKV610_DB_KV610Forms.h"
#include "KV610/KV610Forms/Units/uKV610_RootInfo.h"
#include "DateUtils.h"
#include "Exception.h"
#include "ExceptionGuard.h"
#include "Format.h"
#include "TDataSet.h"
#include "TField.h"
#include "TFDMemTable.h"
#include "TFDQuery.h"
#include "uAppErrorForm.h"
#include "uCmplxValue.h"
#include "StdCtrls.h"
#include "TMBClient.h"
#include "TMBConnection.h"
#include "TMBReg.h"
#include "TMBRegs.h"
#include "uFormDateTime.h"
#include "uKV610LNb_frmChart.h"
#include "uKV610LNb_frmDIStatus.h"
#include "uKV610LNb_frmKLStatus.h"
#include "uKV610LNb_frmTU.h"
#include "uKV610LNb_frmVDStatus.h"
#include "uKV610GYD_frmCntrl_BV_di.h"
#include "uKV610Pattern_Model.h"
#include "uKV610VS6_frmProtectStatus.h"
#include "Measurement/uKV610VS6_frmBrakingChart.h"
#include "uKVDevInfo.h"
#include "uKVImages.h"
#include "uKVLib.h"
#include "uKVLibRoutines.h"
#include "uLanguage.h"
#include "uMBLetters.h"
#include "uMDIWorkArea.h"

#include <QHash>
#include <QImage>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTimer>

#include <algorithm>

namespace {

// The order matters: the read joins the registers' bytes in this sequence, and the write starts at
// the address of the first one.
const QStringList& ClockRegNames()
{
    static const QStringList names{QStringLiteral("Meas_DateTime_YearMonth"), QStringLiteral("Meas_DateTime_DayHour"),
                                   QStringLiteral("Meas_DateTime_MinSec")};
    return names;
}

constexpr std::uint8_t cClockWriteFunction = 0x47;

} // namespace

namespace KV610Pattern {

// The model may be null; the page then works with the defaults of TKV610MeasPage.
TfrmMeasurement::TfrmMeasurement(QObject* AOwner, const TKV610PatternModel* Model)
    : TKV610_frmMeasurment(AOwner), fModel(Model)
{
    SetName(QStringLiteral("frmMeasurement"));
    SetAlign(alClient);
}

TfrmMeasurement::~TfrmMeasurement()
{
    // Stopped first, so that no tick reaches the page while it is being taken down.
    if (frmMDIWithBtn) frmMDIWithBtn->tmrAutoUpdate->stop();
}

void TfrmMeasurement::Init(TKV610_RootInfo* Info)
{
    TKV610_frmMeasurment::Init(Info);
    // Makes a repeated call harmless: the windows are built once, at the first call with a device
    // object.
    if (frmMDIWithBtn || !Info) return;
    frmMDIWithBtn = new TfrmMDIWithBtn(this);
    frmMDIWithBtn->SetName(QStringLiteral("frmMDIWithBtn"));
    frmMDIWithBtn->SetParent(this);
    frmMDIWithBtn->SetAlign(alClient);
    connect(frmMDIWithBtn->tmrAutoUpdate, &QTimer::timeout, this, [this] { Guarded([this] { OnAutoUpdate(); }); });

    frmTeleMesurment = new TfrmTeleMesurment(this);
    frmTeleMesurment->InitKV610(Info);
    // A copy, with default settings when there is no model, so the steps below need no null test
    // for it.
    const TKV610MeasPage meas = fModel ? fModel->Meas : TKV610MeasPage{};
    if (meas.DerivedRow)
        frmTeleMesurment->OnCalcValue = TNotifyEvent([this](QObject*) { OnTeleMeasCalcValue(); });
    if (fModel && !fModel->Meas.ProtectRows.empty()) {
        frmProtectStatus = new TKV610VS6_frmProtectStatus(fModel->Meas.ProtectRows, this);
        frmProtectStatus->Init(Info);
    }
    if (fModel && fModel->Meas.BrakingChart) {
        // A model with the chart but no variant of its own gets the VS6 one.
        frmBrakingChart = new KV610VS6::TfrmBrakingChart(
            this, fModel->Meas.BrakingChartVariant ? fModel->Meas.BrakingChartVariant() : KV610VS6::BrakingChartVS6());
        frmBrakingChart->Init(Info);
    }
    frmDIStatus = new TKV610LNb_DIStatus(this);
    // The options go in before Init, which reads FixedGroups to decide whether to size the window
    // from the type code.
    frmDIStatus->FixedGroups = meas.DIGroups;
    frmDIStatus->ListsShown = meas.ListsShown;
    frmDIStatus->StatesAfterGlobal = meas.DIStatesAfterGlobal;
    frmDIStatus->AsksAssignments = meas.AsksAssignments;
    frmDIStatus->Init(Info);
    frmKLStatus = new TKV610LNb_frmKLStatus(this);
    frmKLStatus->FixedGroups = meas.KLGroups;
    frmKLStatus->ListsShown = meas.ListsShown;
    frmKLStatus->btnType->SetVisible(meas.KLTypeButton);
    frmKLStatus->Init(Info);
    frmVDStatus = new TKV610LNb_frmVDStatus(this);
    frmVDStatus->ListsShown = meas.ListsShown;
    if (!meas.VDColourReg.isEmpty()) frmVDStatus->SetColourReg(meas.VDColourReg);
    // Two groups share the LEDs, rounded up so that an odd count still fits: 15 and 16 both give 8
    // a group.
    if (meas.VDCount > 0) frmVDStatus->VDInGroup = (meas.VDCount + 1) / 2;
    for (TfrmMeasIOStatus* w : {static_cast<TfrmMeasIOStatus*>(frmDIStatus), static_cast<TfrmMeasIOStatus*>(frmKLStatus),
                                static_cast<TfrmMeasIOStatus*>(frmVDStatus)})
        w->ReadsWhilePending = meas.ReadsWhilePending;
    frmVDStatus->Init(Info);
    frmDateTime = new TFormDateTime(this);
    frmDateTime->SetName(QStringLiteral("frmDateTime"));
    frmDateTime->btnSave->SetOnClick(TNotifyEvent([this](QObject*) { Guarded([this] { OnDateTimeWrite(); }); }));
    frmDateTime->Init(Info->GetClient(), Info->GetMBTypeInfo(), Info->GetDevDBCon(), ClockRegNames(),
                      [this](TFormDateTime* Sender) { OnDateTimeRead(Sender); });
    // Ends here for a model without remote control; the breaker inputs and the chart, created
    // further down, are then left out too.
    if (!meas.RemoteAndChart) return;
    frmTU = meas.TUWindow ? meas.TUWindow(this) : new TKV610LNb_frmTU(this);
    // Without the breaker its registers are not bound: hidden before the window takes its registers.
    if (!meas.TUBreaker) frmTU->HideBreaker();
    frmTU->InitKV610(Info);
    // A model's own remote-control class takes its captions by class under the device's name.
    if (meas.TUWindow && TKV610_RootInfo::DB_KV610_Connected() && DB_KV610Forms->Lang)
        DB_KV610Forms->Lang->LangLoadFormClassCaptions(Info->DevIdentName(), frmTU);
    // A negative relay count, as from a type code without the digit, is passed as zero.
    if (meas.TURelaysByDevice) frmTU->SetDeviceRelays(std::max(Info->KLCount(), 0));
    if (meas.BreakerInputs) {
        frmCntrl_BV_DI = new KV610GYD::TfrmCntrl_BV_DI(this);
        frmCntrl_BV_DI->Init(Info);
    }
    if (!meas.Chart) return;
    // Only the leaves are set here; the tree is built at the first activation, when InitChannels
    // gets the device object.
    frmChart = new TfrmChart(this);
    frmChart->SetChannels(meas.ChartChannels, meas.ChartVoltagesOnly);
}

// With a button list the model decides both order and selection: a window it does not name gets no
// button, and a name without a window is skipped. Without a list the existing windows come in the
// fixed order below.
QList<TForm*> TfrmMeasurement::ButtonOrder() const
{
    const QList<TForm*> all{frmTeleMesurment, frmBrakingChart, frmProtectStatus, frmDIStatus, frmKLStatus,
                            frmVDStatus,      frmDateTime,     frmTU,            frmChart,
                            frmCntrl_BV_DI};
    QList<TForm*> forms;
    if (fModel && !fModel->Meas.Buttons.isEmpty()) {
        for (const QString& name : fModel->Meas.Buttons)
            for (TForm* f : all)
                if (f && f->Name() == name) forms << f;
        return forms;
    }
    for (TForm* f : all)
        if (f) forms << f;
    return forms;
}

void TfrmMeasurement::FirstActive()
{
    TKV610_frmMeasurment::FirstActive();
    if (!frmMDIWithBtn) return;
    if (frmTU) frmTU->FirstActive();
    // Follows SetChannels from Init, as the leaves must be set before the first binding.
    if (frmChart) frmChart->InitChannels(fDevInfo);
    if (frmCntrl_BV_DI) frmCntrl_BV_DI->Init(fDevInfo);
    // Windows that were not created share the null key. That does no harm, because ButtonOrder()
    // gives only existing windows and the null entry is not looked up.
    const QHash<QObject*, QString> glyphs{{frmTeleMesurment.data(), QStringLiteral("ImgMesTeleMes")},
                                          {frmBrakingChart.data(), QStringLiteral("ImgBrakingChart")},
                                          {frmProtectStatus.data(), QStringLiteral("ImgMesProtStatus")},
                                          {frmDIStatus.data(), QStringLiteral("ImgMesDI")},
                                          {frmKLStatus.data(), QStringLiteral("ImgMesKL")},
                                          {frmVDStatus.data(), QStringLiteral("ImgMesVD")},
                                          {frmDateTime.data(), QStringLiteral("ImgMesDateTime")},
                                          {frmTU.data(), QStringLiteral("ImgMesTU")},
                                          {frmChart.data(), QStringLiteral("ImgMesChartO")},
                                          {frmCntrl_BV_DI.data(), QStringLiteral("ImgMesChecked")}};
    QImage glyph;
    for (TForm* form : ButtonOrder()) {
        TKVImages::GetResource(&glyph, glyphs.value(form));
        frmMDIWithBtn->AddFormWithBtn(form, form->Caption(), glyph, form->Hint());
    }
}

void TfrmMeasurement::KVActive()
{
    TKV610_frmMeasurment::KVActive();
    // Without a model the chart is read on activation.
    const bool chartOnActivate = !fModel || fModel->Meas.BrakingChartOnActivate;
    if (frmBrakingChart && chartOnActivate) frmBrakingChart->KVUpdate();
    if (!frmMDIWithBtn) return;
    // The container's refresh would include the braking chart, so it is used only when the chart
    // may be read now or does not exist.
    if (chartOnActivate || !frmBrakingChart) {
        frmMDIWithBtn->KVUpdate();
    } else {
        // The shown windows but the chart, in button order: the chart waits for the page's refresh.
        for (TForm* f : ButtonOrder())
            if (f != frmBrakingChart && frmMDIWithBtn->frmMDIWorkArea->FormShown(f))
                if (auto* m = qobject_cast<IMDIMeasurment*>(f)) m->KVUpdate();
    }
    frmMDIWithBtn->ShowAutoUpdateState();
}

void TfrmMeasurement::KVDeActive()
{
    TKV610_frmMeasurment::KVDeActive();
    // A page left inactive must not go on polling; KVActive brings the auto-update state back.
    if (frmMDIWithBtn) frmMDIWithBtn->tmrAutoUpdate->stop();
}

void TfrmMeasurement::KVUpdate()
{
    // Asked for before the windows refresh, so this request goes out ahead of theirs.
    if (fDevInfo && (!fModel || fModel->Meas.ReadsRatios)) fDevInfo->GetKTInfo();
    if (frmMDIWithBtn) frmMDIWithBtn->KVUpdate();
}

// Fills one derived row of the telemetry table. The model's DerivedRow gets the row's Id and a
// reader for register values, and answers with a number, with NoValue, shown as "-", or with
// nothing, which leaves the row as it was. Both value columns get the same text.
void TfrmMeasurement::OnTeleMeasCalcValue()
{
    if (!frmTeleMesurment || !fModel || !fModel->Meas.DerivedRow) return;
    TFDMemTable* row = frmTeleMesurment->tblValue;
    try {
        // For X "3U0" it needs MEAS_3U0 and MEAS_3U0_Angle. It gives false if either register is
        // missing, empty or without a real value, so the model must not use Modul and Angle then.
        const auto read = [this](const QString& X, double& Modul, double& Angle) {
            TMBRegs* regs = frmTeleMesurment->DBLetter ? frmTeleMesurment->DBLetter->Regs() : nullptr;
            TMBReg* m = regs ? regs->GetItemByName(QStringLiteral("MEAS_") + X) : nullptr;
            TMBReg* a = regs ? regs->GetItemByName(QStringLiteral("MEAS_") + X + QStringLiteral("_Angle")) : nullptr;
            if (!m || !a || m->DataAr().isEmpty() || a->DataAr().isEmpty()) return false;
            Modul = m->DataToValue().R;
            Angle = a->DataToValue().R;
            return Modul != TRegValue::NoReal && Angle != TRegValue::NoReal;
        };
        const std::optional<double> value =
            fModel->Meas.DerivedRow(row->FieldByName(QStringLiteral("Id"))->AsInteger(), read);
        if (!value) return;
        // The row's format of the table the page was given (the query stands on the row).
        const QString text = *value == TCmplxValue::NoValue
                                 ? QStringLiteral("-")
                                 : Format(frmTeleMesurment->tbl->FieldByName(QStringLiteral("UnitPrimFormat"))->AsString(),
                                          {*value});
        row->Edit();
        row->FieldByName(QStringLiteral("ValueSec"))->SetAsString(text);
        row->FieldByName(QStringLiteral("ValuePrim"))->SetAsString(text);
        row->Post();
    } catch (const Exception& e) {
        // An error after Edit() leaves the row open; posting returns the table to browsing before
        // the error is reported.
        if (row->State() != dsBrowse) row->Post();
        TfrmAppError::AddError(QStringLiteral("При расчете значений произошла ошибка: ") + e.Message());
    }
}

// Skips the tick unless the active MDI window belongs to this device. Address and name must both
// match, since two devices on different lines can share an address.
void TfrmMeasurement::OnAutoUpdate()
{
    if (!fDevInfo || !frmMDIWithBtn) return;
    QMdiArea* area = KVLib ? KVLib->MDIArea() : nullptr;
    QMdiSubWindow* sub = area ? area->activeSubWindow() : nullptr;
    auto* front = sub ? qobject_cast<IDevFormInfo*>(sub->widget()) : nullptr;
    if (!front || front->DevAdres() != fDevInfo->GetAdres() || front->DevName() != fDevInfo->DeviceName()) return;
    TMBClient* client = fDevInfo->GetClient();
    // Waits until earlier requests are answered; on a slow line ticks would otherwise queue reads
    // faster than they finish.
    if (client && client->CountPendingTransactions() > 0) return;
    frmMDIWithBtn->KVAutoUpdate();
}

// Joins two bytes from each of the three clock registers into the six that ByteArToDateTime
// decodes. If a register is missing or short it returns early, and DevDate keeps its former value.
void TfrmMeasurement::OnDateTimeRead(TFormDateTime* Sender)
{
    if (!Sender) return;
    TBytes bytes;
    for (const QString& name : ClockRegNames()) {
        const TMBReg* reg = Sender->DBLetter->Regs()->GetItemByName(name);
        if (!reg || reg->DataAr().size() < 2) return;
        bytes.append(reg->DataAr().left(2));
    }
    Sender->DevDate = DateTimeToQDateTime(TKVLibRoutines::ByteArToDateTime(bytes));
}

// Builds the request body after the function code: the address high byte first, three fixed bytes,
// then six plain binary date bytes. Address 0x1234 with 2024-03-05 14:07:09 gives 12 34 00 03 06
// 18 03 05 0E 07 09. The year is sent as an offset from 2000 in one byte, so 2000 to 2255 can be
// told apart.
QByteArray TfrmMeasurement::DateTimeRequest(std::uint16_t Address, const QDateTime& Value)
{
    const QDate d = Value.date();
    const QTime t = Value.time();
    QByteArray data;
    for (int v : {Address >> 8, Address & 0xFF, 0x00, 0x03, 0x06, (d.year() - 2000) & 0xFF, d.month(), d.day(), t.hour(),
                  t.minute(), t.second()})
        data.append(char(v));
    return data;
}

// Sends the time entered in the window to the device. The address comes from the first clock
// register, so without that register nothing is written.
void TfrmMeasurement::OnDateTimeWrite()
{
    if (!frmDateTime || !fDevInfo) return;
    const QDateTime value = frmDateTime->ReadDate();
    TMBClient* client = fDevInfo->GetClient();
    const TMBReg* first = frmDateTime->DBLetter->Regs()->GetItemByName(ClockRegNames().first());
    // The clock's function goes over a serial line only; elsewhere the window just reads again.
    if (first && client && client->Connection() && client->Connection()->ConnectionType() == mbRtu)
        client->InitCustomTransaction(cClockWriteFunction, DateTimeRequest(std::uint16_t(first->Adress()), value),
                                      nullptr);
    // Runs whether or not a write was sent, and after it, so the window ends up with what the
    // device reports and not with what was typed.
    frmDateTime->KVUpdate();
}

} // namespace KV610Pattern
