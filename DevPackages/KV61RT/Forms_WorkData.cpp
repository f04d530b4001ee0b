// The window's work data page.

#include "KV61RT/MainForm.h"

#include "Controls.h"
#include "KV61RT/Dev/Map.h"
#include "KV61RT/Forms/Pages/WorkData.h"

namespace KV61RT {

void TKV61RT_MainForm::CreateWorkDataFrame(TWinControl* Parent)
{
    if (fWorkData || !Parent) return;
    auto* page = new TfrmKV61RT_WorkData(this);
    page->setObjectName(QStringLiteral("frmWorkData"));
    page->SetParent(Parent);
    page->SetAlign(alClient);
    // Its writes reach the relay outside the edit session: the operation gate and the device password
    // come first, as for every other write of the window.
    QPointer<TKV61RT_MainForm> self(this);
    page->SetAccessCheck([self](const std::function<void(bool)>& Proc) {
        if (self)
            self->CheckOperationWithProc(Proc, true);
        else
            Proc(false);
    });
    fWorkData = page;
    page->Init(fMap, false);
}

TfrmKV61RT_WorkData* TKV61RT_MainForm::WorkDataPage() const
{
    return fWorkData.data();
}

} // namespace KV61RT
