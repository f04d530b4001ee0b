// The measuring tab (the channel view once the measurement cluster is read) and the monitor tab: small
// status windows of discrete inputs, output relays, LEDs, switches and remote control in the status
// frame, with the vector diagram, refreshed through the state monitor.

#include "KV61RT/MainForm.h"

#include "ExtCtrls.h"
#include "JvPageList.h"
#include "KV61RT/Dev.h"
#include "KV61RT/Dev/DB.h"
#include "KV61RT/Dev/DB/Global.h"
#include "KV61RT/Dev/Map.h"
#include "KV61RT/Forms/TextViewer.h"
#include "KV61RT/Lib/Procs.h"
#include "KV61RT/Lib/RegInfo/Cluster.h"
#include "KV61RT/Lib/VclProcs.h"
#include "KV61RT/MeasChSelect.h"
#include "KV61RT/MeasChView.h"
#include "KV61RT/uKV61RT_Tree_Chart.h"
#include "KV61RT/uStateMonTools.h"
#include "KV61RT/uStateMonitor.h"
#include "KV61RT/udmIntfData.h"
#include "KV61RT/ufrmMeasStatus.h"
#include "KeyState.h"
#include "Menus.h"
#include "ScrollBox.h"
#include "TFDQuery.h"
#include "TStrings.h"
#include "TreeView.h"
#include "uFormPanel.h"
#include "uKVLib.h"
#include "uProgSettings.h"
#include "uRegCommon.h"
#include "uRegCtlManager.h"
#include "uRegCtlTypes.h"
#include "uRegForm.h"

#include <QDebug>
#include <QImage>

namespace KV61RT {

namespace Forms_Monitor_impl {

// The status kinds in their order: key, page alias, ending of the state-monitor record, image.
struct TStatusKind
{
    const char* Key;
    const char* Alias;
    const char* Ending;
    const char* Image;
};
constexpr TStatusKind StatusKinds[] = {
    {"DI", "DI_Mon", "DIs", "ImgMesDI"}, {"KL", "KL_Mon", "KLs", "ImgMesKL"},
    {"VD", "VD_Mon", "xVD", "ImgMesVD"}, {"SW", "SW_Mon", "_VV", "ImgMeasSW"},
    {"RC", "RC_Mon", "", "ImgMeasRC"},
};

QImage ResourceImage(const char* Name)
{
    return QImage(QStringLiteral(":/kvglobal/images/%1.png").arg(QString::fromLatin1(Name)));
}

constexpr int PanelGap = 10;

// Where a panel of Width goes when no place is stored: after the panels of the current row, or at the
// start of a new row below them.
QPoint NextPanelPlace(const QList<QPointer<TControl>>& Panels, int& RowTop, int Width, int MaxWidth)
{
    int right = 0, bottom = RowTop;
    bool any = false;
    for (const QPointer<TControl>& c : Panels) {
        if (!c || c->Top() < RowTop) continue;
        any = true;
        right = std::max(right, c->Left() + c->Width());
        bottom = std::max(bottom, c->Top() + c->Height());
    }
    if (!any) return {PanelGap, RowTop + PanelGap};
    if (right + Width + PanelGap <= MaxWidth) return {right + PanelGap, RowTop + PanelGap};
    RowTop = bottom;
    return {PanelGap, bottom + PanelGap};
}

} // namespace Forms_Monitor_impl

// --- measuring tab ---

TfrmMeasChView* TKV61RT_MainForm::MeasView() const
{
    return fMeasView.data();
}

TfrmMeasStatus* TKV61RT_MainForm::Monitor() const
{
    return fMonitor.data();
}

void TKV61RT_MainForm::LoadMeasuringTab()
{
    if (!fMap || fMap->GetStorageIntValue(QStringLiteral("Meas\\Hide")) == 1) return;
    fLoadedFlags = 0;
    if (!Cluster(QStringLiteral("MapSetingsB_UST"))) return;
    fMap->LoadClusterFromDevDB(
        QStringLiteral("MapRamAIRx_vrIOAI_RX"), 4,
        [this](TCluster* C, int) {
            C->AddAfterGetDataEvent({this, &TKV61RT_MainForm::OnMeasCluster});
        },
        true);
}

void TKV61RT_MainForm::OnMeasCluster(TCluster* C)
{
    if (C) C->RemoveAfterGetDataEvent({this, &TKV61RT_MainForm::OnMeasCluster});
    ResetProgress();
    CreateMeasFrame(fWellKnown.value(QStringLiteral("tsMeas")));
}

void TKV61RT_MainForm::CreateMeasClusterSafe()
{
    if (!fMap || Cluster(QStringLiteral("MapRamAIRx_vrIOAI_RX"))) return;
    fMap->LoadClusterFromDevDB(QStringLiteral("MapRamAIRx_vrIOAI_RX"), 4, {}, true);
}

// --- monitor tab ---

bool TKV61RT_MainForm::AutoUpdateFunc(const bool* Value)
{
    TMenuItem* item = fMenus.value(QStringLiteral("mnuEnableAutoRefresh"));
    if (!item) return false;
    if (Value) {
        item->SetChecked(*Value);
        UpdateRefreshActivity();
    }
    return item->Checked();
}

QStringList TKV61RT_MainForm::LoadMonitorFormCaptions() const
{
    QHash<QString, QString> stored;
    if (fMap && fMap->DBGlobal())
        for (const QString& line : KV61RT::StoredLines(fMap->DBGlobal()->GetStorageStrValue(
                 QStringLiteral("DevInfo\\Monitor.") + ProgLanguage.Ident))) {
            const qsizetype eq = line.indexOf(u'=');
            if (eq > 0) stored.insert(line.left(eq).trimmed(), line.mid(eq + 1).trimmed());
        }
    QStringList captions;
    for (const auto& kind : Forms_Monitor_impl::StatusKinds) {
        const QString key = QString::fromLatin1(kind.Key);
        captions << stored.value(key, key);
    }
    return captions;
}

void TKV61RT_MainForm::FillMonitorTab()
{
    TWinControl* parent = fWellKnown.value(QStringLiteral("tsMonitoring"));
    if (!fMap || fMap->GetStorageIntValue(QStringLiteral("Monitor\\Hide")) == 1 || !parent) return;
    for (QObject* c : parent->children())
        if (qobject_cast<TControl*>(c)) return;
    if (!fStateMon) fStateMon = new TStateMonitor(this);
    fStateMon->Init(fMap, fMap->DevExt());
    QPointer<TKV61RT_MainForm> self(this);
    auto* frame = new TfrmMeasStatus(this, parent);
    frame->setObjectName(QStringLiteral("frmMeasStatus"));
    frame->SetAlign(alClient);
    frame->Init(TNotifyEvent([self](QObject*) {
                    if (self) self->RefreshMonitorEvent();
                }),
                [self](bool* Value) { return self ? self->AutoUpdateFunc(Value) : false; });
    fMonitor = frame;
    FillMonitorEvent();
    CreateMeasDiagChart(frame);
    QPointer<TfrmMeasStatus> guarded(frame);
    fStateMon->SetEnableKeyFunc(
        [guarded](const QString& Key) { return guarded && guarded->EnableKeyFunc(Key); });
    UpdateRefreshActivity();
}

void TKV61RT_MainForm::FillMonitorEvent()
{
    using namespace Forms_Monitor_impl;
    TfrmMeasStatus* frame = fMonitor.data();
    if (!frame || !dmIntfData || !dmIntfData->IntfDevCon()) return;
    fUseStatusDSR = true;
    const QStringList captions = LoadMonitorFormCaptions();

    // The status pages of this device's form data: form key and alias of each.
    TFDQuery forms;
    forms.SetConnection(dmIntfData->IntfDevCon());
    forms.Open(QStringLiteral("SELECT FormAlias, FormKey, COALESCE(Disabled, 0) AS Disabled FROM FormData "
                              "WHERE DevID = :DevID AND TreeID = :TreeID"),
               {dmIntfData->DevID(), dmIntfData->TreeID()});
    QStringList keys, aliases;
    GetAllStatusItems(&forms, keys, aliases, true);

    TStateMonContainer physMap;
    physMap.ParseStateMonStr(fMap->GetStorageStrValue(QStringLiteral("DevInfo\\PhysMap")));
    int maxWidth = fMap->GetStorageIntValue(QStringLiteral("DevInfo\\MonitorMaxWidth"));
    if (maxWidth <= 0) maxWidth = 900;
    QHash<QString, QString> stored;
    if (TKV61RT_Dev_DB* db = fMap->DBDev())
        for (const QString& line :
             StoredLines(db->GetStorageStrValue(QStringLiteral("MainForm\\ChildFormPos")))) {
            const qsizetype eq = line.indexOf(u'=');
            if (eq > 0) stored.insert(line.left(eq), line.mid(eq + 1));
        }
    fRCParent.clear();
    TWinControl* statusParent = frame->GetStatusParent();
    int rowTop = 0;
    // The status windows on the frame so far: the rows are laid out among them.
    QList<QPointer<TControl>> placed;

    for (int i = 0; i < aliases.size(); ++i) {
        int k = -1;
        for (int j = 0; j < int(std::size(StatusKinds)); ++j)
            if (aliases[i] == QLatin1String(StatusKinds[j].Alias)) k = j;
        if (k < 0) continue;
        const TStatusKind& kind = StatusKinds[k];
        const QString key = QString::fromLatin1(kind.Key);
        if (FormKeyValue(keys[i]).isEmpty()) continue;
        TDataSizeRec dsr;
        const bool withEnding = kind.Ending[0] != '\0';
        if (withEnding) {
            const TStateMonParseRec* rec = physMap.FindRecByEnding(QString::fromLatin1(kind.Ending));
            if (!rec || !fCtlManager->TryGetDataSizeRec(rec->ClsName, dsr)) continue;
        }
        auto* panel = new TFormPanel(this);
        panel->setObjectName(QStringLiteral("Monitor_") + key);
        panel->SetParent(statusParent);
        panel->Init(captions.value(k));
        panel->SetWidth(200);
        panel->SetHeight(100);
        TWinControl* inner = panel->GetCtlParent() ? panel->GetCtlParent() : panel;
        TRegForm* page = nullptr;
        try {
            // The remote-control window stays empty here: the remote-control page fills it.
            page = withEnding ? CreateRegFormFast(inner, keys[i], QString(), fCompList.get(), dsr,
                                                  [](const QString& Key) {
                                                      return KVLib ? KVLib->LangStrFunc(Key) : QString();
                                                  })
                              : CreateRegFormPure(nullptr, keys[i], fCompList.get());
        } catch (const std::exception& e) {
            qWarning().noquote() << "Monitor page" << keys[i] << "not built:" << e.what();
            page = nullptr;
        }
        bool hasControls = false;
        if (page)
            for (QObject* c : page->children())
                if (qobject_cast<TControl*>(c)) hasControls = true;
        if (page && !hasControls && withEnding) {
            delete page;
            page = nullptr;
        }
        if (!page) {
            delete panel;
            continue;
        }
        if (!withEnding) {
            delete page;
            page = nullptr;
        }
        if (auto* changed = page ? qobject_cast<IChangedData*>(page) : nullptr)
            changed->SetChangedDataMode(true);
        const QString place = stored.value(key);
        if (place.isEmpty()) {
            const QPoint at = NextPanelPlace(placed, rowTop, panel->Width(), maxWidth);
            panel->SetLeft(at.x());
            panel->SetTop(at.y());
        }
        frame->AddWinCtlWithBtn(panel, captions.value(k), ResourceImage(kind.Image), captions.value(k), key);
        if (key == u"RC") fRCParent = panel;
        placed << panel;
        if (!place.isEmpty() && TfrmMeasStatus::LoadWinCtlSizePos(place, panel)) panel->SetVisible(false);
    }
    frame->CollectChildren();
    frame->RefreshChildren();
    fUseStatusDSR = false;
}

void TKV61RT_MainForm::CreateMeasDiagChart(TfrmMeasStatus* StatusFrame)
{
    if (!StatusFrame || !fMap || fMap->GetStorageIntValue(QStringLiteral("Meas\\NoDiagPanel")) == 1 ||
        fDiagChart)
        return;
    auto* chart = new TKV61RT_Tree_Chart(this);
    chart->setObjectName(QStringLiteral("DiagChart"));
    bool ok = false;
    try {
        ok = chart->Init(fMap);
    } catch (const std::exception& e) {
        qWarning().noquote() << "Vector diagram:" << e.what();
        ok = false;
    }
    if (!ok) {
        delete chart;
        // Switched off for this device for good; the log says how to bring it back.
        if (TKV61RT_Dev_DB* db = fMap->DBDev())
            db->SetStorageIntValue(QStringLiteral("Meas\\NoDiagPanel"), 1);
        qWarning().noquote() << "The vector diagram could not be set up and is switched off for this device "
                                "(storage key Meas\\NoDiagPanel = 1; set it to 0 to try again).";
        return;
    }
    auto* panel = new TFormPanel(this);
    panel->setObjectName(QStringLiteral("Monitor_MD"));
    panel->SetParent(StatusFrame->GetStatusParent());
    CreateMeasClusterSafe();
    PrepareMeasRoot();
    QPointer<TKV61RT_MainForm> self(this);
    chart->LoadChannels(fMap->DevExt(),
                        [self](bool* Value) { return self ? self->AutoUpdateFunc(Value) : false; });
    (void)ok;
    const QString caption =
        CtlCaption(QStringLiteral("DiagChart"), QStringLiteral("Caption"), QStringLiteral("Diagram"));
    const QString hint =
        CtlCaption(QStringLiteral("DiagChart"), QStringLiteral("Hint"), QStringLiteral("Vector diagram"));
    panel->Init(caption);
    TWinControl* inner = panel->GetCtlParent() ? panel->GetCtlParent() : panel;
    chart->SetParent(inner);
    chart->SetAlign(alClient);
    chart->SetVisible(true);
    panel->SetVisible(false);
    QString place;
    if (TKV61RT_Dev_DB* db = fMap->DBDev())
        for (const QString& line :
             KV61RT::StoredLines(db->GetStorageStrValue(QStringLiteral("MainForm\\ChildFormPos"))))
            if (line.startsWith(QStringLiteral("MD="))) place = line.mid(3);
    if (!place.isEmpty()) TfrmMeasStatus::LoadWinCtlSizePos(place, panel);
    panel->SetWidth(std::max(panel->Width(), 600));
    panel->SetHeight(std::max(panel->Height(), 400));
    StatusFrame->AddWinCtlWithBtn(panel, caption, Forms_Monitor_impl::ResourceImage("ImgMesChartO"), hint,
                                  QStringLiteral("MD"));
    panel->SetVisible(false);
    StatusFrame->SetAutoUpdateCaptions(
        CtlCaption(QStringLiteral("AutoUpdate"), QStringLiteral("Caption"), QStringLiteral("Auto")),
        CtlCaption(QStringLiteral("AutoUpdate"), QStringLiteral("Hint"), QStringLiteral("Auto refreshing")));
    fDiagPanel = panel;
    fDiagChart = chart;
}

bool TKV61RT_MainForm::DiagChartVisible() const
{
    auto* chart = qobject_cast<TKV61RT_Tree_Chart*>(fDiagChart.data());
    return fDiagPanel && fDiagPanel->Visible() && chart && chart->ItemCount() > 0 && chart->isVisible();
}

void TKV61RT_MainForm::RefreshMonitorEvent()
{
    if (!fMonitor || !fStateMon) {
        AssignBusyState(false);
        return;
    }
    QPointer<TKV61RT_MainForm> self(this);
    auto finish = [self](TObject*) {
        if (!self) return;
        if (self->fMonitor) self->fMonitor->RefreshChildren();
        if (self->DiagChartVisible())
            if (auto* chart = qobject_cast<TKV61RT_Tree_Chart*>(self->fDiagChart.data()))
                chart->DoLoadValues();
        self->AssignBusyState(false);
    };
    bool started = false;
    if (DiagChartVisible() && fMeasView)
        fMeasView->UpdateMeasValues([self, finish] {
            if (!self || !self->fStateMon || !self->fStateMon->GetRealStates(finish))
                if (self) self->AssignBusyState(false);
        });
    else
        started = fStateMon->GetRealStates(finish);
    // A monitor that refused the read (another one runs) never calls back: the busy state ends here.
    if (!started && !(DiagChartVisible() && fMeasView)) AssignBusyState(false);
}

void TKV61RT_MainForm::SaveMonitorChildrenPos()
{
    if (!fMonitor || !fMap || !fMap->DBDev()) return;
    TStringList lines;
    fMonitor->SaveChildWinCtlPosToList(&lines);
    fMap->DBDev()->SetStorageStrValue(QStringLiteral("MainForm\\ChildFormPos"), lines.Text());
}

void TKV61RT_MainForm::ShowSensorStates()
{
    if (!fMap) return;
    if (!fStateMon) fStateMon = new TStateMonitor(this);
    fStateMon->Init(fMap, fMap->DevExt());
    auto list = std::make_shared<TStringList>();
    QPointer<TKV61RT_MainForm> self(this);
    fStateMon->SaveStatesToList(list.get());
    fStateMon->SaveStatesWithProc([self, list](TObject*) {
        if (self)
            TextViewer::ShowTextViewer(self, list.get(), QString(), QStringLiteral("Show Sensor States"));
    });
}

void TKV61RT_MainForm::ShowStatusFormModal(const QString& FormKey)
{
    if (!fMap || !dmIntfData || !dmIntfData->IntfDevCon()) return;
    if (!fStateMon) fStateMon = new TStateMonitor(this);
    fStateMon->Init(fMap, fMap->DevExt());
    QString key = FormKey;
    for (int guard = 0; guard < 100; ++guard) {
        if (key.isEmpty()) {
            TFDQuery forms;
            forms.SetConnection(dmIntfData->IntfDevCon());
            forms.Open(
                QStringLiteral(
                    "SELECT FormAlias, FormKey FROM FormData WHERE DevID = :DevID AND TreeID = :TreeID"),
                {dmIntfData->DevID(), dmIntfData->TreeID()});
            QString alias;
            key = SelectStatusFormKey(alias, &forms, true);
            if (key.isEmpty()) return;
        }
        fCustomMessage = key;
        fStateMon->GetRealStates({});
        key.clear();
    }
}

void TKV61RT_MainForm::ShowMonitoring()
{
    ShowStatusFormModal(QString());
}

} // namespace KV61RT
