#include "KV61G/InfoCreate.h"

#include "KV61G/MainForm.h"

#include <QWidget>

namespace KV61G {

TKV61G_MainForm* TKV61G_InfoCreate::CreateKV61GMainForm(QObject*)
{
    return nullptr;
}

QWidget* TKV61G_InfoCreate::OpenDevForm(QObject* AOwner, KV61RT::TKV61RT_Dev* Dev)
{
    return InitDevForm(CreateKV61GMainForm(AOwner), Dev);
}

} // namespace KV61G
