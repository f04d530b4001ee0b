#pragma once

// What the settings-window tests of the KV610-pattern models share: a function's place in the model's
// list, one stage of one group shown as a user picks it, the stage tabs of a function and the editors a
// mode page shows.

#include "Buttons.h"
#include "ComCtrls.h"
#include "KV610/KV610Forms/Units/uGroupSettingsBtn.h"
#include "KV610/KV610Forms/Units/uLstPage.h"
#include "KV610/KV610Forms/Units/ufrmSettingsChanel.h"
#include "KV610/KV610Forms/Units/ufrmSettingsPage.h"
#include "Controls.h"
#include "uKV610LNb_SettingsPages.h"
#include "uKV610LNb_frmDevSettings.h"
#include "uKV610Pattern_Model.h"

#include <QLatin1String>
#include <QStringList>
#include <QVariant>

#include <algorithm>

// The place of function Func in the model's list; -1 when the model has none.
inline int SettingsFuncIndex(const TKV610PatternModel& Model, const char* Func)
{
    const auto& funcs = Model.SettingsFuncs;
    for (int i = 0; i < int(funcs.size()); ++i)
        if (QLatin1String(funcs[i].Name) == QLatin1String(Func)) return i;
    return -1;
}

// Function F's stage Stage of group Group (both from 1) shown and its page asked to read.
inline void ShowSettingsStage(KV610Pattern::TfrmSettings* Settings, int F, int Group, int Stage)
{
    Settings->frmLstPage->SetSelectIndex(F);
    Settings->GroupBtn->Button(Group - 1)->Click();
    TfrmSettingsChanel* c = Settings->Chanel(F);
    c->pgc->SetActivePageIndex(Stage - 1);
    c->SetPageIndex(Group - 1);
    Settings->Page(F)->KVUpdate();
}

// The captions of function F's stage tabs.
inline QStringList SettingsTabs(const KV610Pattern::TfrmSettings* Settings, int F)
{
    QStringList t;
    TPageControl* pgc = Settings->Chanel(F)->pgc;
    for (int i = 0; i < pgc->PageCount(); ++i) t << pgc->Pages(i)->Caption();
    return t;
}

// The register-name endings (after Prefix expanded for Group and Stage, both from 1) of the editors a
// mode page shows, top to bottom; a bit editor's ending carries its bit as "[b]".
inline QStringList ShownSettingsEditors(KV610Pattern::TSettingsModePage* Page, const QString& Prefix, int Group, int Stage)
{
    QList<TControl*> shown;
    for (TControl* c : Page->Editors())
        if (c->Visible()) shown << c;
    std::sort(shown.begin(), shown.end(), [](TControl* a, TControl* b) { return a->Top() < b->Top(); });
    QStringList out;
    const QString prefix = TfrmSettingsChanel::ExpandRegMask(Prefix, Group - 1, Stage - 1);
    for (TControl* c : shown) {
        QString name = c->property("RegName").toString().remove(prefix);
        const QVariant bit = c->property("BitNumber");
        if (bit.isValid() && bit.toInt() >= 0) name += QStringLiteral("[%1]").arg(bit.toInt());
        out << name;
    }
    return out;
}
