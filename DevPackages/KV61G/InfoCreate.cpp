#include "KV61G/InfoCreate.h"

#include "KV61G/MainForm.h"

#include <QWidget>

namespace KV61G {

QWidget* TKV61G_InfoCreate::KV61GChild() const
{
    return fKV61GChild.data();
}

TKV61G_MainForm* TKV61G_InfoCreate::CreateKV61GMainForm(QObject*)
{
    return nullptr;
}

QWidget* TKV61G_InfoCreate::CreateDevForm(QObject* AOwner, QObject* DevInfo)
{
    KV61RT::TKV61RT_Dev* dev = FindDevObjByDevInfo(DevInfo);
    if (!dev) return nullptr;
    TKV61G_MainForm* form = InitDevForm(CreateKV61GMainForm(AOwner), dev);
    fKV61GChild = form;
    return form;
}

} // namespace KV61G
