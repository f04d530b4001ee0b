/*
 * Builds the settings page tree, with one page of timer editors and one showing the installation
 * place, and ties it to the settings password. The constructor makes the pages, editors and nodes
 * without a device. Init then binds them to the device object, joins the password's pages and
 * loads the stored page scripts. The target function texts are looked up on request and come back
 * empty when there is no device object.
 */
#include "uKV24_SOLK_frmSettings.h"

#include "KV61/KV61Forms/Units/uCtrlUtils.h"
#include "KV61/KV61Forms/Units/uKV61Common_Info.h"
#include "TKVEdit.h"
#include "TKVSpinEdit.h"
#include "TStrings.h"
#include "TMBReg.h"
#include "TreeView.h"
#include "uKV24_Common.h"
#include "uKV24_SOLK_Pages.h"

namespace {

// The order here is the order of the rows on the page.
const char* const cTimers[] = {"UST_AVR_T_Ready", "UST_VNR_T_Ready", "UST_AVR1_T_Work",
                               "UST_AVR2_T_Work", "UST_VNR1_T_Work", "UST_VNR2_T_Work"};

} // namespace

TKV24_SOLK_frmSettings::TKV24_SOLK_frmSettings(QObject* AOwner)
    : Tfrm61_DBTreePage(AOwner), sthPages(nullptr), fPages(std::make_unique<TStringList>())
{
    // Only a view of the list that fPages owns. It is set in the body because fPages is declared
    // after sthPages and so does not exist yet when sthPages is initialised.
    sthPages = fPages.get();
    SetWidth(908);
    SetHeight(496);
    TJvStandardPage* times = KV24::AddTreePage(this, QStringLiteral("jvpg_Time_Sets"), 0);
    int row = 0;
    for (const char* reg : cTimers) {
        // "UST_" is cut off for the editor's name: "UST_AVR_T_Ready" becomes "seAVR_T_Ready".
        const QString name = QString::fromLatin1(reg);
        KV24::AddEditor<TKVSpinEdit>(this, times, QStringLiteral("se") + name.mid(4), name, row++);
    }
    TJvStandardPage* place = KV24::AddTreePage(this, QStringLiteral("jvpg_Inst_Place"), 1);
    edStation = KV24::AddEditor<TKVEdit>(this, place, QStringLiteral("edStation"), QStringLiteral("INFO_Station"), 0);
    edFider = KV24::AddEditor<TKVEdit>(this, place, QStringLiteral("edFider"), QStringLiteral("INFO_Fider"), 1);
    // Shown here, named elsewhere: a register editor enables itself when its value comes, these stay
    // disabled.
    for (TKVEdit* edit : {edStation, edFider}) {
        edit->SetEnabled(false);
        // Runs with each register value that arrives, so the field is disabled again after every
        // refresh and not just once at the start.
        edit->OnRegValue = [edit](QObject*, const TMBReg&, bool&) { edit->SetEnabled(false); };
    }

    TTreeNodes* nodes = pgTreeView->Items();
    // The indexes 0 and 1 must match the tags given to the two pages above.
    TJvPageListTreeView::SetPageIndexOf(nodes->AddChild(nullptr, QStringLiteral("Time_Sets")), 0);
    TJvPageListTreeView::SetPageIndexOf(nodes->AddChild(nullptr, QStringLiteral("Inst_Place")), 1);
}

int TKV24_SOLK_frmSettings::GetKVPasswordKey()
{
    return KV24::cSettingsPasswordKey;
}

void TKV24_SOLK_frmSettings::Init(TKV61Common_Info* Info)
{
    Tfrm61_DBTreePage::Init(Info);
    KV24::JoinPagePassword(this, Info);
    if (!Info) return;
    // The section is the owner's object name, a dot and this page's name, or the page's name alone
    // without an owner. Renaming either one loses the stored scripts.
    const QString section = (Owner() ? Owner()->objectName() + u'.' : QString()) + Name();
    const QString scripts = KV61::LoadStrFromStorage(Info, section, QStringLiteral("sthPages.Strings"), QChar());
    // An empty result leaves the present scripts as they are.
    if (!scripts.isEmpty()) sthPages->SetText(scripts);
}

QString TKV24_SOLK_frmSettings::GetTargetFuncStr(const QString& Target, KV61::TTargetFuncMode Mode, int Channel,
                                                 int Index) const
{
    TKV61Common_Info* info = Info();
    return info ? info->Get_Target_Functions(Target, Mode, Channel, Index).join(u',') : QString();
}

QString TKV24_SOLK_frmSettings::GetTargetFuncModeName(KV61::TTargetFuncMode Mode)
{
    // Stops the build when a mode is added after tfmName without a name in the table, or the
    // reverse.
    static_assert(std::size(TargetFuncModeNames) == KV61::tfmName + 1);
    const int index = int(Mode);
    // The mode may be a cast number, so both ends are checked: -1 or tfmName + 1 gives an empty
    // string.
    return index >= 0 && index < int(std::size(TargetFuncModeNames))
               ? QString::fromLatin1(TargetFuncModeNames[index])
               : QString();
}
