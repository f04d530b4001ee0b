#include "RTDemo.h"

#include "KV61RT/LibInfo.h"
#include "../support/KV61RTTestLogPage.h"
#include "StdCtrls.h"

namespace KV61RTDemo {

KV61RT::TChannelVars& DemoChannelVars()
{
    static KV61RT::TChannelVars vars;
    return vars;
}

void TKV61RT_Demo_MainForm::InitChannelVars()
{
    InitChannelVarsEx(DemoChannelVars());
}

void TKV61RT_Demo_MainForm::InitTreeInfoRecArrayFull(std::vector<KV61RT::TTreeInfoRec>& Arr, const QString&)
{
    KV61RT::TTreeInfoRec rec;
    rec.AMask = QStringLiteral("Base");
    rec.ACaption = QStringLiteral("Основные");
    Arr.assign(1, rec);
}

void TKV61RT_Demo_MainForm::CreateEventLogFrame(TWinControl* Parent, const TNotifyEvent&)
{
    auto* label = new TLabel(this);
    label->setObjectName(QStringLiteral("lblEvents"));
    label->SetParent(Parent);
    label->SetCaption(QStringLiteral("events"));
    new TKV61RTTestLogPage(this, Parent, QStringLiteral("frmEvents"));
}

void TKV61RT_Demo_MainForm::CreateOscilLogFrame(TWinControl* Parent, const TNotifyEvent&)
{
    new TKV61RTTestLogPage(this, Parent, QStringLiteral("frmOscil"));
}

TKV61RT_Demo_InfoCreate::TKV61RT_Demo_InfoCreate()
{
    SetMapClass(&TKV61RT_Demo_Map::staticMetaObject);
}

KV61RT::TKV61RT_MainForm* TKV61RT_Demo_InfoCreate::CreateMainForm(QObject* AOwner)
{
    return new TKV61RT_Demo_MainForm(AOwner);
}

} // namespace KV61RTDemo
