// The log pages a model's factories give the window.

#include "KV61G/MainForm.h"

#include "Controls.h"
#include "KV61RT/Forms/Pages/Log.h"

namespace KV61G {

void TKV61G_MainForm::PlaceLogPage(QObject*& Field, KV61RT::TKV61RT_LogPage* Page, TWinControl* Parent,
                                   const TNotifyEvent& OnChange, bool ApplyData)
{
    if (!Page) return;
    Field = Page;
    Page->SetParent(Parent);
    Page->SetAlign(alClient);
    Page->Init(fDev, QStringLiteral("MapLogs"), TNotifyEvent(this, &TKV61G_MainForm::ClusterProgressEvent),
               ApplyData ? TNotifyEvent(this, &TKV61G_MainForm::ApplyDataEvent) : TNotifyEvent());
    Page->SetOnChangeRecListItem(OnChange);
    AssignRequestCallBack(Page);
}

} // namespace KV61G
