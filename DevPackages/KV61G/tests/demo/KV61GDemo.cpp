/*
 * Provides what the KV61G test model adds to the platform window: short tree tables, node captions
 * and a countable event log page. The descriptor ties the parts together by naming the map class
 * and creating the window. The platform asks for a tree table by configuration key, and the page
 * captions and grid names in the window tests follow from the entries given here.
 */
#include "KV61GDemo.h"

#include "KV61RT/Lib/Procs.h"
#include "StdCtrls.h"

namespace KV61GDemo {

void TKV61G_TestForm::InitTreeInfoRecArrayFull(KV61G::TTreeInfoRecArray& Recs, const QString& ConfigKey,
                                               const QString&)
{
    // An unknown key therefore leaves an empty table, not the entries of an earlier call.
    Recs.clear();
    if (ConfigKey == u"Settings") {
        KV61RT::AddTreeInfoConfigCustomChild(Recs, QStringLiteral("MTZ|MT3"), 2);
    } else if (ConfigKey == u"Config") {
        KV61RT::AddTreeInfoConfigCustomChild(Recs, QStringLiteral("KT|Коэф. тр."), 0);
    } else if (ConfigKey == u"SetGroup") {
        KV61RT::AddTreeInfoConfigCustomChild(Recs, QStringLiteral("$SetGroup|Управление"), 0);
    } else if (ConfigKey == u"Meas") {
        KV61RT::AddTreeInfoConfigCustomChild(Recs, QStringLiteral("PhV_phs?|U фазное|0|A,B,C"), 0);
    } else if (ConfigKey == u"UserInfo") {
        KV61RT::AddTreeInfoConfigCustomChild(Recs, QStringLiteral("STATION|Назв. станции|0"), 0);
        KV61RT::AddTreeInfoConfigCustomChild(Recs, QStringLiteral("LINK|Назв. присоед.|0"), 0);
    } else if (ConfigKey == u"DevInfo") {
        KV61RT::InitTreeInfoSysRootArray(Recs);
    }
}

bool TKV61G_TestForm::GetConfigStrings(KV61G::TConfigStringRec& Rec, const QString& ConfigKey)
{
    // As a model does: the platform's strings, then the node caption of the key.
    if (!TKV61G_MainForm::GetConfigStrings(Rec, ConfigKey)) return false;
    // The first caption that is not empty wins; when none is found, the platform's own caption
    // stays.
    for (const QString& caption : {KV61RT::GetNodeCaption(ConfigKey), KV61RT::GetInfoCaption(ConfigKey),
                                   KV61RT::GetMeasCaption(ConfigKey)})
        if (!caption.isEmpty()) {
            Rec.NodeCaption = caption;
            break;
        }
    return true;
}

void TKV61G_TestForm::CreateEventLogFrame(TWinControl* Parent, const TNotifyEvent&)
{
    ++LogFactoryCalls;
    auto* label = new TLabel(this);
    label->setObjectName(QStringLiteral("lblEvents"));
    label->SetParent(Parent);
    label->SetCaption(QStringLiteral("events"));
}

TKV61G_Test_InfoCreate::TKV61G_Test_InfoCreate()
{
    // The class is passed as a meta-object, which can create instances only through a constructor
    // marked Q_INVOKABLE, as the map's is.
    SetMapClass(&TKV61G_Test_Map::staticMetaObject);
}

KV61G::TKV61G_MainForm* TKV61G_Test_InfoCreate::CreateKV61GMainForm(QObject* AOwner)
{
    return new TKV61G_TestForm(AOwner);
}

} // namespace KV61GDemo
