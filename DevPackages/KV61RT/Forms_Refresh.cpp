// Automatic refresh of the live pages, the busy state that holds it back, and the window's scale.

#include "KV61RT/MainForm.h"

#include "ExtCtrls.h"
#include "KV61RT/Dev/DB.h"
#include "KV61RT/Dev/DB/Global.h"
#include "KV61RT/Dev/Map.h"
#include "KV61RT/GlobalVars.h"
#include "KV61RT/Lib/Common.h"
#include "KV61RT/Lib/VclProcs.h"
#include "KV61RT/Lib/WindowState.h"
#include "KV61RT/MeasChSelect.h"
#include "KV61RT/MeasChView.h"
#include "Menus.h"
#include "MessageBoxService.h"
#include "uCustomProcs.h"
#include "uKVLib.h"
#include "uProgSettings.h"
#include "uRegCommon.h"

#include <QPointer>
#include <QTimer>
#include <algorithm>
#include <iterator>

namespace KV61RT {

namespace Forms_Refresh_impl {

// The percentages the scale dialog offers.
const int ScaleChoices[] = {90, 95, 100, 105, 110, 115, 120};

} // namespace Forms_Refresh_impl

QString TKV61RT_MainForm::CtlCaption(const QString& Name, const QString& Prop, const QString& Default) const
{
    QString caption;
    if (fMap && fMap->DBGlobal() &&
        fMap->DBGlobal()->FindCtlCaption(Prop, Name, ProgLanguage.Ident, &caption) && !caption.isEmpty())
        return caption;
    return Default;
}

bool TKV61RT_MainForm::TimerRunning() const
{
    return tmrAutoUpdate->isActive();
}

void TKV61RT_MainForm::ReadAutoRefreshPeriod()
{
    TMenuItem* item = fMenus.value(QStringLiteral("mnuEnableAutoRefresh"));
    WindowState::TRefreshSetting stored;
    if (!WindowState::ReadRefreshPeriod(fMap ? fMap->DBGlobal() : nullptr, stored)) {
        EnableAutoUpdate(true, false, false);
        return;
    }
    SetAutoUpdatePeriod(stored.Period);
    item->SetChecked(stored.Enabled);
}

void TKV61RT_MainForm::WriteAutoRefreshPeriod()
{
    WindowState::WriteRefreshPeriod(
        fMap ? fMap->DBGlobal() : nullptr,
        {FAutoUpdatePeriod, fMenus.value(QStringLiteral("mnuEnableAutoRefresh"))->Checked()});
}

void TKV61RT_MainForm::SetAutoUpdatePeriod(int Period)
{
    const bool running = tmrAutoUpdate->isActive();
    tmrAutoUpdate->stop();
    FAutoUpdatePeriod = Period;
    tmrAutoUpdate->setInterval(Period);
    SetRefreshPeriodCaption(Period);
    if (running) tmrAutoUpdate->start();
}

void TKV61RT_MainForm::SetRefreshPeriodCaption(int Period)
{
    const QString mask = CtlCaption(QStringLiteral("mnuAutoRefreshPeriod"), QStringLiteral("Caption"),
                                    CommonLangValue(WindowState::DefaultRefreshPeriodCaption()));
    fMenus.value(QStringLiteral("mnuAutoRefreshPeriod"))
        ->SetCaption(WindowState::RefreshPeriodCaption(mask, Period));
}

void TKV61RT_MainForm::EnableAutoUpdate(bool ShowMenu, bool Enable, bool AskPeriod)
{
    TMenuItem* item = fMenus.value(QStringLiteral("mnuEnableAutoRefresh"));
    item->SetVisible(ShowMenu);
    if (Enable && AskPeriod) {
        int period = 0;
        if (WindowState::AskRefreshPeriod(FAutoUpdatePeriod, period)) {
            SetAutoUpdatePeriod(period);
            return;
        }
    }
    if (!AskPeriod) {
        fIsBusy = false;
        if (Enable && item->Checked())
            tmrAutoUpdate->start();
        else
            tmrAutoUpdate->stop();
        fTimerActive = tmrAutoUpdate->isActive();
    }
}

void TKV61RT_MainForm::UpdateRefreshActivity()
{
    const bool checked = fMenus.value(QStringLiteral("mnuEnableAutoRefresh"))->Checked();
    if (checked != tmrAutoUpdate->isActive()) EnableAutoUpdate(true, checked, false);
}

void TKV61RT_MainForm::PauseAutoUpdate()
{
    if (fPauseTag != 0) return;
    fPauseTag = 1 + (tmrAutoUpdate->isActive() ? 1 : 0);
    tmrAutoUpdate->stop();
}

void TKV61RT_MainForm::ResumeAutoUpdate()
{
    if (fPauseTag == 0) return;
    if (fPauseTag == 2) tmrAutoUpdate->start();
    fPauseTag = 0;
}

void TKV61RT_MainForm::tmrAutoUpdateTimer()
{
    LaunchAutoUpdateProc(false, nullptr);
}

void TKV61RT_MainForm::LaunchAutoUpdateProc(bool Force, TWinControl* Page)
{
    if (!Force && !tmrAutoUpdate->isActive()) return;
    if (!fWellKnown.value(QStringLiteral("tsMeas")) && !fWellKnown.value(QStringLiteral("tsMonitoring")))
        return;
    if (fIsBusy) return;
    // Busy while another request (a settings write among them) runs: a read would clear its queue.
    if (RequestIsRunning()) return;
    if (!fComPortState && !IsEmul()) return;
    TWinControl* target =
        Page ? qobject_cast<TWinControl*>(GetCurrentPage(GetActivePageHolder(Page))) : ActivePage();
    if (!target) target = Page;
    if (GetPageType(target) != TPageType::pgMeasChild) return;
    AutoUpdateProc(target);
}

void TKV61RT_MainForm::AutoUpdateProc(TWinControl* Page)
{
    // The measurement view reads its values and reports back through RestoreBusyState; a page with
    // nothing to read leaves the busy state at once, so the next tick is not held back.
    fIsBusy = true;
    ++fRefreshCount;
    QPointer<TKV61RT_MainForm> self(this);
    const bool meas = Page && Page == fWellKnown.value(QStringLiteral("tsMeas")).data();
    if (TfrmMeasChView* view = meas ? Page->findChild<TfrmMeasChView*>() : nullptr) {
        view->UpdateMeasValues([self] {
            if (self) self->RestoreBusyState(nullptr);
        });
        return;
    }
    if (Page && Page == fWellKnown.value(QStringLiteral("tsMonitoring")).data()) {
        RefreshMonitorEvent();
        return;
    }
    RestoreBusyState(nullptr);
}

void TKV61RT_MainForm::AssignBusyState(bool Busy)
{
    EnableAutoUpdate(true, !Busy && fMenus.value(QStringLiteral("mnuEnableAutoRefresh"))->Checked(), false);
    fIsBusy = Busy;
}

void TKV61RT_MainForm::RestoreBusyState(QObject*)
{
    AssignBusyState(false);
}

// --- scale ---

void TKV61RT_MainForm::ReadScaleFactor()
{
    TMenuItem* item = fMenus.value(QStringLiteral("mnuScaleFactor"));
    if (!fMap || !fMap->DBDev() || !fMap->DBDev()->OpenStorage()) {
        // Unreadable settings: the layout stays as designed and the scale cannot be chosen.
        item->SetVisible(false);
        ::SetScaleFactor(1.0);
        return;
    }
    const bool offered = KVLib && KVLib->EnableScaling() &&
                         fMap->DBDev()->GetStorageIntValue(QStringLiteral("Options\\ScaleEnabled")) != 0;
    item->SetVisible(offered);
    if (!offered) {
        ::SetScaleFactor(1.0);
        return;
    }
    int stored = fMap->DBDev()->GetStorageIntValue(QStringLiteral("Options\\ScaleFactor"));
    if (stored <= 0) stored = 10000;
    SetScaleFactor(stored / 10000.0);
}

void TKV61RT_MainForm::WriteScaleFactor()
{
    TMenuItem* item = fMenus.value(QStringLiteral("mnuScaleFactor"));
    if (!item->Visible() || !fMap || !fMap->DBDev()) return;
    fMap->DBDev()->SetStorageIntValue(QStringLiteral("Options\\ScaleFactor"), qRound(fTotalScale * 10000));
}

void TKV61RT_MainForm::SetScaleFactor(double Value)
{
    if (Value <= 0) return;
    const QString text = CtlCaption(QStringLiteral("mnuScaleFactor"), QStringLiteral("Caption"),
                                    CommonLangValue(QStringLiteral("Масштаб: %d %")));
    fMenus.value(QStringLiteral("mnuScaleFactor"))
        ->SetCaption(text.contains(QLatin1String("%d"))
                         ? QString(text).replace(QLatin1String("%d"), QString::number(qRound(Value * 100)))
                         : text + QString::number(Value) + QStringLiteral(" %"));
    ::SetScaleFactor(Value);
    fScaleFactor = Value / fTotalScale;
    const int factor = qRound(fScaleFactor * 10000);
    if (factor != 10000) {
        fTotalScale = Value;
        pnlMain->ScaleBy(factor, 10000);
    }
}

void TKV61RT_MainForm::ShowScaleFactorDialog()
{
    if (fScaleFactorUsed >= 2) {
        const QStringList parts = ResolveCaptionMsgKey(QStringLiteral("MainProg\\NewScaleMsg"), QString());
        if (parts.size() == 2 && MessageBox(parts[1], parts[0], MB_OKCANCEL | MB_ICONINFORMATION) == IDOK)
            Close();
        return;
    }
    QString value = QString::number(qRound(fTotalScale * 100));
    if (CustomInputQuery(QStringLiteral("MainProg\\InputScaleFactor"), value) != 1) return;
    bool ok = false;
    const int percent = value.trimmed().toInt(&ok);
    if (!ok ||
        std::find(std::begin(Forms_Refresh_impl::ScaleChoices), std::end(Forms_Refresh_impl::ScaleChoices),
                  percent) == std::end(Forms_Refresh_impl::ScaleChoices))
        return;
    if (percent == qRound(fTotalScale * 100)) return;
    SetScaleFactor(percent / 100.0);
    ++fScaleFactorUsed;
}

} // namespace KV61RT
