/*
 * Shows measured currents and voltages as a channel tree beside a round chart, taking turns on the
 * relay through a status queue. KVUpdate joins the queue and starts a register read; when the read
 * completes, OnReadAllRegs reports usBefore, refreshes the tree and reports usAfter. A posted
 * message or showing the page starts the next round. TfrmChart supplies the register names and
 * channels in Init, which has to run before there is anything to read.
 */
#include "uKV61RK5_frmChart.h"

#include "AdvTreeView.h"
#include "Buttons.h"
#include "ExceptionGuard.h"
#include "Format.h"
#include "Messages.h"
#include "TMBClient.h"
#include "TStrings.h"
#include "Measurement/uKV61_RK5_StatusQueue.h"
#include "uDBAutoFill.h"
#include "uDM.h"
#include "uKV61RK5_Info.h"
#include "uKV61RK5_ModBusMap.h"
#include "uKV61RK5_frmRoundChart.h"
#include "uLanguage.h"
#include "uMBLetters.h"
#include "uStatusQueue.h"

#include <QEvent>

namespace uKV61RK5_frmChart_impl {

TLang* ModelLang()
{
    return KV61RK5_ModBusMap ? KV61RK5_ModBusMap->Lang : nullptr;
}

QString ModelText(const QString& Form, const QString& Element, const QString& Name, const QString& Default)
{
    TLang* lang = ModelLang();
    const QString text = lang ? lang->LangReadStr(Form, Element, Name) : QString();
    // An empty text and "Error" both count as not translated, as does a missing language, which
    // leaves text empty.
    return text.isEmpty() || text == QStringLiteral("Error") ? Default : text;
}

constexpr TColor Rgb(int R, int G, int B)
{
    // Red takes the low byte and blue the third: Rgb(255, 128, 0) gives 255 + 128 * 256 = 33023,
    // or 0x0080FF.
    return TColor(R | G << 8 | B << 16);
}

} // namespace uKV61RK5_frmChart_impl

using namespace uKV61RK5_frmChart_impl;

TKV61RK5_frmChart::TKV61RK5_frmChart(QObject* AOwner, TStatusQueue* Queue)
    : KV61::TKV61_frmChart(AOwner, new TfrmRoundChartRK5(nullptr)), fQueue(Queue)
{
    SetName(QStringLiteral("frmChart"));
    DM->DBLetter->OnReadAllRegs = [this](TMBLetter*) { OnReadAllRegs(); };
    SetTreeStartPropertes();
    if (TLang* lang = ModelLang()) lang->LangLoadFormClassCaptions(this);
}

TfrmRoundChartRK5* TKV61RK5_frmChart::frmRoundChartRK5() const
{
    // The cast is unchecked. It holds because the constructor hands the base a TfrmRoundChartRK5;
    // another chart type there would make it undefined behaviour.
    return static_cast<TfrmRoundChartRK5*>(frmRoundChart);
}

TStatusQueue* TKV61RK5_frmChart::Queue() const
{
    // The result can still be null when neither queue exists, so callers test it.
    return fQueue ? fQueue.data() : RK5_Queue;
}

void TKV61RK5_frmChart::SetTreeStartPropertes()
{
    const QStringList parts = ModelText(QStringLiteral("TKV61RK5_frmChart"), QStringLiteral("GrpTreeProps"),
                                        QStringLiteral("ItemCapt"), QStringLiteral("Канал|Значение"))
                                  .split(u'|');
    for (int i = 0; i < 2; ++i)
        if (TAdvTreeViewColumn* column = tree->Column(i)) {
            // value(i) yields an empty string when a translation lacks the "|", where indexing
            // would run out of range.
            column->SetText(parts.value(i));
            column->setObjectName(i == 0 ? QStringLiteral("ChanelName") : QStringLiteral("ChanelValue"));
        }
}

QString TKV61RK5_frmChart::ErrorText(const QString& Code, const QString& Default, const QString& Item)
{
    const QString text = TfrmRoundChartRK5::ExceptText(Code, Default);
    // Item is used only when the text has a placeholder; otherwise it is dropped.
    return text.contains(u'%') ? Format(text, {Item}) : text;
}

bool TKV61RK5_frmChart::UpdateStatus(TUpdateStatusKind Kind)
{
    TStatusQueue* q = Queue();
    // No queue gives false, the same answer as a refusal by the queue.
    return q && q->UpdateStatus(this, Kind);
}

void TKV61RK5_frmChart::KVUpdate()
{
    TStatusQueue* q = Queue();
    // The order matters: the queue is joined last, so a page without a client never takes a place
    // for a read it cannot start.
    if (!q || !DM->DBLetter->Client() || !q->AppendStatusObject(this)) return;
    DM->DBLetter->ReadAllRegs();
}

void TKV61RK5_frmChart::OnReadAllRegs()
{
    // On a refusal the values are not shown, and usAfter is not reported either.
    if (!UpdateStatus(TUpdateStatusKind::usBefore)) return;
    // A failure while showing the values still hands the turn on.
    Guarded([this] { TreeNodeInfo(); });
    UpdateStatus(TUpdateStatusKind::usAfter);
}

void TKV61RK5_frmChart::PostUpdateStatusMessage()
{
    // Posting defers the update to the event loop, so KVUpdate does not run nested inside the
    // caller.
    PostMessage(this, WM_UPDATE_STATUS);
}

bool TKV61RK5_frmChart::event(QEvent* e)
{
    if (int(e->type()) == WM_UPDATE_STATUS) {
        // The guard keeps a failed update from throwing through Qt's event dispatch.
        Guarded([this] { KVUpdate(); });
        return true;
    }
    return KV61::TKV61_frmChart::event(e);
}

void TKV61RK5_frmChart::showEvent(QShowEvent* event)
{
    KV61::TKV61_frmChart::showEvent(event);
    Guarded([this] {
        // The read is skipped only when EnableAutoUpdate(-1) is true and EnableKVUpdate() is
        // false.
        if (!EnableAutoUpdate(-1) || EnableKVUpdate()) KVUpdate();
    });
}

TfrmChart::TfrmChart(QObject* AOwner, TStatusQueue* Queue) : TKV61RK5_frmChart(AOwner, Queue)
{
    SetHint(QStringLiteral("Vector diagram"));
    SetCaption(QStringLiteral("frmChart"));
    // While the base constructor ran, the object was not yet a TfrmChart, so the captions are
    // loaded again under its final class.
    if (TLang* lang = ModelLang()) lang->LangLoadFormClassCaptions(this);
}

void TfrmChart::SetInfo(TKV61RK5_Info* Value)
{
    fDevInfo = Value;
    if (Value && ModelLang()) ModelLang()->LangLoadFormClassCaptions(this);
}

void TfrmChart::Init(TMBClient* MBClient, TMBTypeInfo* MBTypeInfo, TFDConnection* DBCon)
{
    // Old channels are cleared before the new ones are added further down.
    ClearAllChanelInfo();
    KV61::TKV61_frmChart::Init(MBClient, MBTypeInfo, DBCon);
    frmRoundChart->btnResetU->SetVisible(false);
    TStringList* names = DM->DBAutoFill->RegNameList();
    // The names must be listed before FillRegs. Meas_I2, the three line voltages, Meas_3U0 and
    // Meas_U2 are listed too, though no channel below uses them.
    for (const char* name : {"Meas_Ia", "Meas_Ib", "Meas_Ic", "Meas_3I0_meas", "Meas_3I0_calc", "Meas_I2",
                             "Meas_Uab", "Meas_Ubc", "Meas_Uca", "Meas_3U0", "Meas_U2", "Meas_Ua", "Meas_Ub",
                             "Meas_Uc", "Meas_IaUbc", "Meas_IbUca", "Meas_IcUab", "Meas_I0mU0", "Meas_I0cU0"})
        names->Add(QString::fromLatin1(name));
    DM->DBAutoFill->FillRegs();
    using KV61::ctI;
    using KV61::ctU;
    // Parents come first, because the children refer to them by the names "I" and "U".
    AddParentChanel(QStringLiteral("I"), ctI);
    AddParentChanel(QStringLiteral("U"), ctU);
    const QString i0m = ModelText(QStringLiteral("Sys_msg"), QStringLiteral("sysmsg"), QStringLiteral("mfrmChart3Iom"),
                                  QStringLiteral("3I0 изм."));
    const QString i0c = ModelText(QStringLiteral("Sys_msg"), QStringLiteral("sysmsg"), QStringLiteral("mfrmChart3Ioc"),
                                  QStringLiteral("3I0 расч."));
    const TColor yellow = Rgb(204, 204, 0), green = Rgb(0, 128, 64), red = Rgb(255, 0, 0), orange = Rgb(255, 128, 0);
    AddChildeChanel(QStringLiteral("Ia"), QStringLiteral("I"), QStringLiteral("Meas_Ia"), QStringLiteral("Meas_IaUbc"), yellow, ctI);
    AddChildeChanel(QStringLiteral("Ib"), QStringLiteral("I"), QStringLiteral("Meas_Ib"), QStringLiteral("Meas_IbUca"), green, ctI);
    AddChildeChanel(QStringLiteral("Ic"), QStringLiteral("I"), QStringLiteral("Meas_Ic"), QStringLiteral("Meas_IcUab"), red, ctI);
    AddChildeChanel(i0m, QStringLiteral("I"), QStringLiteral("Meas_3I0_meas"), QStringLiteral("Meas_I0mU0"), orange, ctI);
    AddChildeChanel(i0c, QStringLiteral("I"), QStringLiteral("Meas_3I0_calc"), QStringLiteral("Meas_I0cU0"), orange, ctI);
    // The phase voltages reuse the second registers of the phase currents, crossed over:
    // Meas_IaUbc serves Ia and Ub, Meas_IbUca serves Ib and Uc, Meas_IcUab serves Ic and Ua.
    // Changing one of these registers therefore affects two channels.
    AddChildeChanel(QStringLiteral("Ua"), QStringLiteral("U"), QStringLiteral("Meas_Ua"), QStringLiteral("Meas_IcUab"), yellow, ctU);
    AddChildeChanel(QStringLiteral("Ub"), QStringLiteral("U"), QStringLiteral("Meas_Ub"), QStringLiteral("Meas_IaUbc"), green, ctU);
    AddChildeChanel(QStringLiteral("Uc"), QStringLiteral("U"), QStringLiteral("Meas_Uc"), QStringLiteral("Meas_IbUca"), red, ctU);
    // The model's quantities are what the user sees first: the groups stand open.
    ExpandAll();
}
