#include "KV61RT/DateTimeEditor.h"

#include "KV61RT/Forms/DateTimeEdit.h"

#include <memory>

namespace KV61RT {

TKV61RT_DateTimeEditor::TKV61RT_DateTimeEditor(QObject* AOwner) : TForm(AOwner)
{
    SetName(QStringLiteral("KV61RT_DateTimeEditor"));
    SetCaption(QStringLiteral("Date/Time Editor"));
    SetPosition(poScreenCenter);
    SetClientWidth(387);
    SetClientHeight(425);
    DateTimeEdit = new TKV61RT_DateTimeEdit(this);
    DateTimeEdit->SetName(QStringLiteral("DateTimeEdit"));
    DateTimeEdit->SetParent(this);
    DateTimeEdit->SetAlign(alClient);
}

void TKV61RT_DateTimeEditor::Init(TKV61RT_Dev_Map* Map, const TKV61RTNotifyEvent& OnComplete)
{
    DateTimeEdit->Init(
        Map, [this](QObject* Sender, int Height) { ResizeProc(Sender, Height); }, OnComplete);
}

void TKV61RT_DateTimeEditor::ResizeProc(QObject*, int Height)
{
    SetClientHeight(Height);
}

void ShowDateTimeEditor(TKV61RT_Dev_Map* Map, const TKV61RTNotifyEvent& OnComplete)
{
    // Owned here rather than by the application: freeing it when the modal run ends stops the refresh.
    std::unique_ptr<TKV61RT_DateTimeEditor> dlg(new TKV61RT_DateTimeEditor(nullptr));
    dlg->Init(Map, OnComplete);
    dlg->ShowModal();
}

} // namespace KV61RT
