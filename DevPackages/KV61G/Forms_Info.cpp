// The KV61G window's information pages: user information, the device-information page with the type-code
// decoder, the work-data page and the remote-control frame.

#include "KV61G/MainForm.h"

#include "ComCtrls.h"
#include "ExtCtrls.h"
#include "KV61RT/Dev/DB.h"
#include "KV61RT/Dev/Map.h"
#include "KV61RT/Forms/Pages/WorkData.h"
#include "KV61RT/RemoteControl.h"
#include "StdCtrls.h"
#include "uKVLib.h"
#include "uTwoPanels.h"

#include <QPointer>
#include <functional>

namespace KV61G {

namespace KV61GInfo_impl {

const QString cDividerKey = QStringLiteral("DevInfoPage\\FrameDivider");

TTwoPanelFrame* TwoPanelFrameOf(TWinControl* Page)
{
    // Searches the direct children alone, so a two-panel frame nested deeper in the page is not
    // taken instead. A null page, or one without such a frame, gives null, which both divider
    // methods treat as nothing to do.
    return Page ? Page->findChild<TTwoPanelFrame*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

} // namespace KV61GInfo_impl

void TKV61G_MainForm::CreateUserInfoFrame(TWinControl* Parent)
{
    const QString cluster = QStringLiteral("MapSetingsB_UserInfo");
    // The cluster's styles and features are updated before either branch creates grids from it. A
    // non-zero stored flag then builds the page from database texts; zero takes the built-in keys
    // of CreateUserInfoFrameDef.
    fMap->UpdateStylesAndFeatures(cluster);
    if (fMap->GetStorageIntValue(QStringLiteral("UserInfo\\LoadFrame")) != 0)
        LoadConfigFrameEx(Parent, QStringLiteral("UserInfo"), false, false, cluster, 0);
    else
        CreateUserInfoFrameDef(Parent);
}

void TKV61G_MainForm::CreateUserInfoFrameDef(TWinControl* Parent)
{
    TfrmTreeBig* tree = nullptr;
    QList<TMainTreeInfo> infos;
    FillTreeInfoArray(
        tree, infos, QString(),
        {QStringLiteral("UserInfo"), QStringLiteral("UserNames"), QStringLiteral("UserWorkNames")}, Parent);
    // The tree stays null when the parent is null or already holds a control, so a second call
    // adds nothing to the page.
    if (!tree) return;
    tree->TreeInfo().Init(QStringLiteral("Информация об устройстве"), QStringLiteral("Инф. об устр."),
                          QString(), nullptr, infos);
    tree->LoadTreeInfo();
    tree->SetIsReadOnly(false);
}

void TKV61G_MainForm::CreateInfoFrame(TWinControl* Parent)
{
    if (!Parent) return;
    auto* frame = new TTwoPanelFrame(this, Parent, 70, true, -1, true);
    frame->setObjectName(QStringLiteral("frmDevInfoPanels"));
    const QString caption =
        KVLib ? KVLib->LangStrFunc(QStringLiteral("DevInfoFrame"), QStringLiteral("Caption")) : QString();
    TWinControl* second = frame->GetWinControl(1, caption, true);
    second->setObjectName(QStringLiteral("pnlDevInfo"));
    // The panel is not a tab itself: LoadConfigFrameEx finds the main cluster by climbing from
    // pnlDevInfo to the tab around it, so the panel must already sit inside the page here.
    if (TfrmTreeBig* tree = LoadConfigFrameEx(second, QStringLiteral("DevInfo"), false, true,
                                              QStringLiteral("MapSInfo_ERInfo"), 0))
        tree->HideButtonPanelAndTreeView();
    auto* decoder = new TfrmKV61G_SpecDecode(this);
    decoder->setObjectName(QStringLiteral("frmSpecDecode"));
    decoder->SetParent(frame->GetWinControl(0, QString(), false));
    decoder->SetAlign(alClient);
    decoder->Init(fDev, {});
}

int TKV61G_MainForm::ValidFrameDivider(int Stored)
{
    // The bounds themselves are kept: 5 and 95 pass unchanged, while 4, 96 or a stored 0 gives 70,
    // the same number CreateInfoFrame passes for a new frame.
    return Stored < 5 || Stored > 95 ? 70 : Stored;
}

void TKV61G_MainForm::LoadControlProps()
{
    LoadInfoFrameDivider(pDevInfo);
}

void TKV61G_MainForm::LoadInfoFrameDivider(TWinControl* Page)
{
    TTwoPanelFrame* frame = KV61GInfo_impl::TwoPanelFrameOf(Page);
    if (!frame || !fMap) return;
    frame->SetSharePos(ValidFrameDivider(fMap->GetStorageIntValue(KV61GInfo_impl::cDividerKey)));
}

void TKV61G_MainForm::SaveInfoFrameDivider(TWinControl* Page)
{
    TTwoPanelFrame* frame = KV61GInfo_impl::TwoPanelFrameOf(Page);
    // The position is written as it stands; the range is applied on loading, so a saved 3 comes
    // back as 70.
    if (!frame || !fMap || !fMap->DBDev()) return;
    fMap->DBDev()->SetStorageIntValue(KV61GInfo_impl::cDividerKey, frame->GetSharePos());
}

void TKV61G_MainForm::CreateWorkDataFrame(TWinControl* Parent)
{
    // One page per window: the package's page when it sets one, else the platform's.
    if (frmWorkData || !Parent) return;
    if (KV61GPageFactories().NewWorkDataPage) {
        // A factory's page is taken as returned: no parent, alignment, access check or Init is
        // applied to it here.
        frmWorkData = KV61GPageFactories().NewWorkDataPage(this, Parent);
        return;
    }
    auto* page = new TfrmKV61G_WorkData(this);
    page->setObjectName(QStringLiteral("frmWorkData"));
    page->SetParent(Parent);
    page->SetAlign(alClient);
    // Its writes reach the relay at once, outside any settings load: the line, a running request and the
    // device password are checked first, as for every other write of the window.
    QPointer<TKV61G_MainForm> self(this);
    // The check holds a guarded pointer, not a plain one: once the window is destroyed it reads as
    // null and Proc receives false, so the write is refused.
    page->SetAccessCheck(
        [self](const std::function<void(bool)>& Proc) { Proc(self && !self->OperationDisabled(true)); });
    frmWorkData = page;
    page->Init(fMap, false);
}

void TKV61G_MainForm::CreateRemoteControlFrame(TWinControl* Parent)
{
    if (frmRemoteControl || !Parent) return;
    // The class of the frame matters later: pgcMeasPagerChange reads the oscillograph parameters
    // through a cast to TfrmKV61G_RemoteControl, so a factory's frame of an unrelated class gets
    // no such call.
    if (KV61GPageFactories().NewRemoteControlFrame) {
        frmRemoteControl = KV61GPageFactories().NewRemoteControlFrame(this, Parent);
        return;
    }
    // The platform's oscillograph-start frame, bound to this device's map.
    auto* frame = new TfrmKV61G_RemoteControl(this);
    frame->SetParent(Parent);
    frame->SetAlign(alClient);
    frame->Init(fMap);
    frmRemoteControl = frame;
}

} // namespace KV61G
