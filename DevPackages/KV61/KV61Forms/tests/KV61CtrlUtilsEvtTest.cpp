// Events bound to the register-writing controls of a page, control canvases and program images with
// the family's control utilities.
#include "KV61/KV61Forms/Units/uCtrlUtils.h"

#include "Canvas.h"
#include "Controls.h"
#include "ExtCtrls.h"
#include "Forms.h"
#include "Graphic.h"
#include "QBPanel.h"
#include "StdCtrls.h"
#include "TKVEdit.h"
#include "TypInfo.h"
#include "uKVDevInfo.h"

#include <gtest/gtest.h>

using namespace KV61;

namespace {

// A page owner with the handlers the page's controls get.
class TEventHost : public TForm
{
    Q_OBJECT
public:
    using TForm::TForm;
    int Changes = 0;
    Q_INVOKABLE void EditChange(QObject*) { ++Changes; }
    Q_INVOKABLE void SaveKeyDownEvent(QObject*, TKeyCode&, TShiftState) {}
};

// A device window: the key-down host search ends there.
class TDeviceWindow : public TPanel, public IDevFormInfo
{
    Q_OBJECT
    Q_INTERFACES(IDevFormInfo)
public:
    using TPanel::TPanel;
    std::uint8_t DevAdres() override { return 1; }
    QString DevName() override { return QStringLiteral("KV61-Test"); }
    void DoOnClose() override {}
};

TMethod MethodOf(QObject* c, const char* name)
{
    return GetMethodProp(c, GetPropInfo(c, QString::fromLatin1(name)));
}

} // namespace

TEST(KV61CtrlUtilsEvt, ChangeEventsOfRegisterControlsRunOnThePageOwner)
{
    TEventHost owner(nullptr), other(nullptr);
    auto* page = new TPanel(&owner);
    page->SetParent(&owner);
    auto* box = new TPanel(&owner);
    box->SetParent(page);
    auto* deep = new TKVEdit(&owner);
    deep->SetParent(box);
    auto* plain = new TEdit(&owner);
    plain->SetParent(page);

    AssignEventToChildren(page, "OnChange", TNotifyEvent(&other, &TEventHost::EditChange));
    EXPECT_EQ(MethodOf(deep, "OnChange").Data, &owner); // bound to the page's owner, not to other
    EXPECT_FALSE(plain->OnChange().Assigned());          // writes no register
    TNotifyEvent(MethodOf(deep, "OnChange"))(deep);
    EXPECT_EQ(owner.Changes, 1);
    EXPECT_EQ(other.Changes, 0);

    AssignEventToChildren(page, "OnChange", {});
    EXPECT_FALSE(MethodOf(deep, "OnChange").Assigned());
    AssignEventToChildren(nullptr, "OnChange", TNotifyEvent(&other, &TEventHost::EditChange));
}

TEST(KV61CtrlUtilsEvt, KeyDownsGoToTheNearestHost)
{
    TEventHost host(nullptr);
    auto* page = new TPanel(&host);
    page->SetParent(&host);
    auto* direct = new TKVEdit(&host);
    direct->SetParent(page);
    auto* box = new TPanel(&host);
    box->SetParent(page);
    auto* deep = new TKVEdit(&host);
    deep->SetParent(box);

    SetDefKeyDownEventsToChildren(page);
    EXPECT_EQ(MethodOf(direct, "OnKeyDown").Data, &host);
    EXPECT_FALSE(MethodOf(deep, "OnKeyDown").Assigned()); // direct children only
    EXPECT_EQ(MethodOf(direct, "OnKeyDown").Code->MethodName(), "SaveKeyDownEvent");

    TPanel orphan(nullptr);
    auto* lone = new TKVEdit(&orphan);
    lone->SetParent(&orphan);
    SetDefKeyDownEventsToChildren(&orphan); // no host: nothing bound
    EXPECT_FALSE(MethodOf(lone, "OnKeyDown").Assigned());
}

TEST(KV61CtrlUtilsEvt, NoKeyDownHostBeyondADeviceWindow)
{
    TEventHost host(nullptr);
    auto* window = new TDeviceWindow(&host);
    window->SetParent(&host);
    auto* page = new TPanel(&host);
    page->SetParent(window);
    auto* edit = new TKVEdit(&host);
    edit->SetParent(page);

    SetDefKeyDownEventsToChildren(page);
    EXPECT_FALSE(MethodOf(edit, "OnKeyDown").Assigned()); // the host above the device window is not used

    page->SetParent(&host); // the same page straight on the host finds it
    SetDefKeyDownEventsToChildren(page);
    EXPECT_EQ(MethodOf(edit, "OnKeyDown").Data, &host);
}

TEST(KV61CtrlUtilsEvt, CanvasesAndProgramImages)
{
    TQBPanel panel(nullptr);
    TLabel label(nullptr);
    EXPECT_EQ(GetControlCanvas(&panel), panel.Canvas());
    EXPECT_NE(GetControlCanvas(&panel), nullptr);
    EXPECT_EQ(GetControlCanvas(&label), nullptr);

    TGraphic img;
    EXPECT_TRUE(AssignBitmapFromResource(&img, "ImgLock"));
    EXPECT_FALSE(AssignBitmapFromResource(&img, "Nope"));
    EXPECT_TRUE(img.Empty());
    EXPECT_FALSE(AssignBitmapFromResource(nullptr, "ImgLock"));
}

#include "KV61CtrlUtilsEvtTest.moc"
