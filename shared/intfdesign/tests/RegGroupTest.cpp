#include "Exception.h"
#include "PictureTestSupport.h"
#include "TestHelpers.h"
#include "TestControls.h"
#include "TVclUtils.h"
#include "uRegCommon.h"
#include "uRegGroup.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <gtest/gtest.h>

namespace RegGroupTest_impl {

// A child that takes tokens and counts them.
class TTokenChild : public TWinControl, public ITokenAcceptable, public IHashControl
{
    Q_OBJECT
    Q_INTERFACES(ITokenAcceptable IHashControl)
public:
    using TWinControl::TWinControl;
    void AcceptTokens(const QString& Tokens) override { Received << Tokens; }
    QString GetTokens() override { return Received.value(Received.size() - 1); }
    int GetHashID() override { return 7; }
    QStringList Received;
};

void Mouse(QWidget* w, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held)
{
    QMouseEvent e(type, at, w->mapToGlobal(at), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}

} // namespace RegGroupTest_impl

TEST(RegGroup, CaptionFollowsTheListOrTheToken)
{
    TPictureTestList list;
    TRegGroup group;
    group.SetApplyDataType(adCaption);
    group.SetCaptionMask("Stage %d");
    group.SetTitle("Stages");
    group.NotifyServerOrClient(&list, 1);
    EXPECT_EQ(group.Caption(), "Stages") << "no item chosen leaves the caption";
    list.SetCurIndex(2);
    EXPECT_EQ(group.Caption(), "Stage 3");
    EXPECT_TRUE(group.ApplyTokenEnabled());

    struct
    {
        const char* token;
        bool accepted;
        const char* caption;
    } const cases[] = {{"STAGE=0", true, "Stage 1"}, {" STAGE = 1 ", true, "Stage 2"}, {"STAGE", false, "Stage 2"},
                       {"STAGE=x", false, "Stage 2"}, {"=1", false, "Stage 2"}};
    for (const auto& k : cases) {
        EXPECT_EQ(group.ApplyTokenNameAndValue(k.token), k.accepted) << k.token;
        EXPECT_EQ(group.Caption(), k.caption) << k.token;
    }
    group.SetCaptionMask("No number");
    group.AcceptIndex(4);
    EXPECT_EQ(group.Caption(), "Stage 2") << "a mask without % leaves the caption";

    // Masks come from page text: a mismatch is the platform's format error, not undefined behaviour.
    group.SetCaptionMask("Stage %s");
    EXPECT_EQ(ErrorText([&] { group.AcceptIndex(1); }),
              "Format 'Stage %s' invalid or incompatible with argument");

    TRegGroup other;
    other.SetApplyDataType(adEnabled);
    TPictureTestServer notAList;
    other.NotifyServerOrClient(&notAList, 1);
    EXPECT_EQ(other.GetDataIndex(), -1);
    EXPECT_TRUE(other.Enabled()) << "-1 is not 0";
}

TEST(RegGroup, TitleTokensAndEnabledChildren)
{
    using RegGroupTest_impl::TTokenChild;
    TRegGroup group;
    group.SetTitle("Protection");
    group.SetApplyDataType(adCaption);
    group.SetCaptionMask("Stage %d");
    group.AcceptIndex(0);
    group.SetTitleVisible(false);
    EXPECT_EQ(group.Caption(), "");
    group.SetTitleVisible(true);
    EXPECT_EQ(group.Caption(), "Protection") << "the last title, not the masked caption";

    auto* child = new TTokenChild(&group);
    child->SetParent(&group);
    auto* plain = new TWinControl(&group);
    plain->SetParent(&group);
    group.AcceptTokens("STG=1");
    group.AcceptTokens("STG=1");
    EXPECT_EQ(child->Received, QStringList{"STG=1"});
    EXPECT_EQ(group.GetTokens(), "STG=1");

    group.SetEnabled(false);
    EXPECT_FALSE(group.Enabled());
    EXPECT_FALSE(child->Enabled());
    EXPECT_TRUE(plain->Enabled()) << "a plain child keeps its own state";
    group.SetEnabled(true);
    EXPECT_TRUE(child->Enabled());
}

TEST(RegGroup, DefaultLayoutAndResizing)
{
    TRegGroup group;
    EXPECT_EQ(group.SpaceInfo().FStartPoint, QPoint(10, 18));
    group.SetBounds(0, 0, 20, 20);
    group.SetCaption("A rather long group caption");
    group.ResizeGroupDef();
    const QSize h = TVclUtils::GetTextSize("H", group.Font());
    EXPECT_EQ(group.SpaceInfo().FStartPoint, QPoint(h.width(), h.height()));
    EXPECT_EQ(group.SpaceInfo().FSpacing, QPoint(h.width(), h.height() / 2));
    EXPECT_GE(group.Width(), TVclUtils::GetTextSize(group.Caption(), group.Font()).width());

    struct
    {
        TAlign align;
        bool resizable;
    } const cases[] = {{alNone, true}, {alCustom, true}, {alClient, false}, {alTop, false}};
    for (const auto& k : cases) {
        group.SetAlign(k.align);
        EXPECT_EQ(group.CanResize(), k.resizable) << int(k.align);
    }
}

TEST(RegGroup, SplittersAndScrollBox)
{
    THorSplit hor;
    TVerSplit ver;
    EXPECT_EQ(hor.Align(), alLeft);
    EXPECT_EQ(hor.Width(), 4);
    EXPECT_EQ(ver.Align(), alBottom);
    EXPECT_EQ(ver.Height(), 4);
    TRegScroll scroll;
    EXPECT_NE(scroll.GetHashID(), 0);
    EXPECT_NE(qobject_cast<INeedAllClientArea*>(&scroll), nullptr);

    // One drag of a splitter over several moves is one change of the page.
    TTestDeviceWindow window(0x00340003);
    SetDesignOwner(&window);
    QList<QObject*> changes;
    SetDefCtlChangeEvent(TNotifyEvent([&](QObject* sender) { changes << sender; }));
    TWinControl page;
    page.SetBounds(0, 0, 300, 200);
    auto* left = new TWinControl(&page);
    left->SetParent(&page);
    left->SetAlign(alLeft);
    left->SetWidth(100);
    auto* split = new THorSplit(&page);
    split->SetParent(&page);
    split->SetLeft(150);
    using RegGroupTest_impl::Mouse;
    Mouse(split, QEvent::MouseButtonPress, {1, 5}, Qt::LeftButton, Qt::LeftButton);
    for (int x : {5, 9, 15})
        Mouse(split, QEvent::MouseMove, {x, 5}, Qt::NoButton, Qt::LeftButton);
    Mouse(split, QEvent::MouseButtonRelease, {15, 5}, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(changes, QList<QObject*>{split});
    EXPECT_GT(left->Width(), 100);
    SetDefCtlChangeEvent(TNotifyEvent());
    SetDesignOwner(nullptr);
    RemoveWorkInfo(-1);
}

#include "RegGroupTest.moc"
