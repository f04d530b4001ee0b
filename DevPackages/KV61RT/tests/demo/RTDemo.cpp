/*
 * Supplies the demo model's share of the device window. The descriptor names the map class and
 * creates the main form, whose overrides hand over the channel layout, fill the settings and
 * configuration trees by root name, and put simple test pages where the logs go.
 */
#include "RTDemo.h"

#include "KV61RT/Lib/Procs.h"
#include "KV61RT/LibInfo.h"
#include "../support/KV61RTTestLogPage.h"
#include "StdCtrls.h"

namespace KV61RTDemo {

KV61RT::TChannelVars& DemoChannelVars()
{
    // Built on the first call and kept until the program ends, so references to it stay valid from
    // window to window.
    static KV61RT::TChannelVars vars;
    return vars;
}

void TKV61RT_Demo_MainForm::InitChannelVars()
{
    InitChannelVarsEx(DemoChannelVars());
}

void TKV61RT_Demo_MainForm::InitTreeInfoRecArrayFull(std::vector<KV61RT::TTreeInfoRec>& Arr, const QString& Root)
{
    // Cleared first, so a root not handled below yields an empty tree.
    Arr.clear();
    // The settings groups: four overcurrent stages per group, as columns.
    if (Root == u"Settings") {
        KV61RT::TTreeInfoRecArray list;
        KV61RT::AddTreeInfoConfigCustomChild(list, QStringLiteral("MTZ|МТЗ|0"), 4);
        Arr.assign(list.begin(), list.end());
        return;
    }
    // The configuration roots show the basic settings ("ConfigKL" names a directory the model lacks).
    KV61RT::TTreeInfoRec rec;
    rec.ARoot = QStringLiteral("ToAI_Base");
    rec.AMask = QStringLiteral("$Base");
    rec.ACaption = QStringLiteral("Основные");
    if (Root == u"Config" || Root == u"CfgRoot" || Root == u"ConfigKL") Arr.assign(1, rec);
}

void TKV61RT_Demo_MainForm::CreateEventLogFrame(TWinControl* Parent, const TNotifyEvent&)
{
    auto* label = new TLabel(this);
    label->setObjectName(QStringLiteral("lblEvents"));
    label->SetParent(Parent);
    label->SetCaption(QStringLiteral("events"));
    // No pointer is kept: the page gets this form as owner and Parent as its visual parent.
    new TKV61RTTestLogPage(this, Parent, QStringLiteral("frmEvents"));
}

void TKV61RT_Demo_MainForm::CreateOscilLogFrame(TWinControl* Parent, const TNotifyEvent&)
{
    new TKV61RTTestLogPage(this, Parent, QStringLiteral("frmOscil"));
}

TKV61RT_Demo_InfoCreate::TKV61RT_Demo_InfoCreate()
{
    // Passing the meta-object names the class without creating a map here.
    SetMapClass(&TKV61RT_Demo_Map::staticMetaObject);
}

KV61RT::TKV61RT_MainForm* TKV61RT_Demo_InfoCreate::CreateMainForm(QObject* AOwner)
{
    return new TKV61RT_Demo_MainForm(AOwner);
}

} // namespace KV61RTDemo
