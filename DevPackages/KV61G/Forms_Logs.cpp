// The log pages a model's factories give the window.

#include "KV61G/MainForm.h"

#include "Controls.h"
#include "KV61RT/Forms/Pages/Log.h"

#include <memory>

namespace KV61G {

void TKV61G_MainForm::PlaceLogPage(QObject*& Field, KV61RT::TKV61RT_LogPage* Page, TWinControl* Parent,
                                   const TNotifyEvent& OnChange, bool ApplyData)
{
    if (!Page) return;
    // A page whose set-up raises goes with the error: neither the tab nor the field keeps it.
    std::unique_ptr<KV61RT::TKV61RT_LogPage> page(Page);
    page->SetParent(Parent);
    page->SetAlign(alClient);
    page->Init(fDev, QStringLiteral("MapLogs"), TNotifyEvent(this, &TKV61G_MainForm::ClusterProgressEvent),
               ApplyData ? TNotifyEvent(this, &TKV61G_MainForm::ApplyDataEvent) : TNotifyEvent());
    page->SetOnChangeRecListItem(OnChange);
    Field = page.release();
    AssignRequestCallBack(Field);
}

} // namespace KV61G
