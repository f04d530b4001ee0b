/*
 * Tests a panel that has its page built by the host the first time it needs one. The panel raises
 * a first-show event with its target and tokens, the host's handler creates the page and hands it
 * back through SetEmbedControl, and from then on tokens, indexes, change counts and restore calls
 * pass through the panel to that page. In design mode the panel asks the designer's hook for a
 * picture and draws a cross over it.
 */
#include "Controls.h"
#include "ExtCtrlsExt.h"
#include "Forms.h"
#include "TestHelpers.h"
#include "uRegCommon.h"
#include "uRegControls.h"
#include "uRegEmbPanel.h"
#include "uRegList.h"
#include "uRegPglist.h"

#include <QBuffer>
#include <QImage>
#include <gtest/gtest.h>

namespace RegEmbPanelTest_impl {

// The page a host builds into a panel: keeps the tokens it is given and counts its changes.
class TBuiltPage : public TWinControl, public ITokenAcceptable, public IChangeCount, public IRestoreProc
{
    Q_OBJECT
    Q_INTERFACES(ITokenAcceptable IChangeCount IRestoreProc)
public:
    using TWinControl::TWinControl;
    void AcceptTokens(const QString& Tokens) override { Received << Tokens; }
    QString GetTokens() override { return Received.isEmpty() ? QString() : Received.last(); }
    int GetChangeCount() override { return 4; }
    void RestoreProc(QObject*, int Option) override { Restored << Option; }

    QStringList Received;
    QList<int> Restored;
};

// Builds a TBuiltPage into the panel as the page builder does, counting the builds.
struct TBuildingHost
{
    int Builds = 0;
    QStringList Keys;

    // The closure captures the host by pointer, so the tests declare the host before the panel,
    // which makes it outlive the panel.
    TObjKeyValueEvent Event()
    {
        return [this](QObject* Sender, const QString& Key, const QString& Tokens) {
            ++Builds;
            Keys << Key;
            auto* panel = qobject_cast<TRegEmbPnl*>(Sender);
            auto* page = new TBuiltPage(panel);
            page->SetParent(panel);
            panel->SetEmbedControl(page);
            if (!Tokens.isEmpty()) page->AcceptTokens(Tokens);
        };
    }
};

TBuiltPage* Built(TRegEmbPnl& panel)
{
    return qobject_cast<TBuiltPage*>(panel.GetEmbedControl());
}

// Design mode and the edit hook are global. The destructor drops the hook first, as its closure
// refers to the test's locals, and then leaves design mode so that later tests start without it.
struct TDesignModeOn
{
    TDesignModeOn() { GetSetModeValue(1, false); }
    ~TDesignModeOn()
    {
        SetDefEditIntfEvent({});
        GetSetModeValue(0, false);
    }
};

} // namespace RegEmbPanelTest_impl

TEST(RegEmbPanel, TokensBuildThePageOnceThenReachIt)
{
    using namespace RegEmbPanelTest_impl;
    TBuildingHost host;
    TRegEmbPnl panel;
    EXPECT_EQ(panel.Align(), alClient);
    EXPECT_TRUE(panel.OneTarget());
    panel.SetFirstShowEvent(host.Event());
    panel.AcceptTokens("Stg=1");
    EXPECT_EQ(host.Builds, 0) << "no target, no page";
    panel.SetTargetStr("FormKey=Stage");
    // This first call with a target builds the page. The page sees "Stg=1" twice: once from the
    // builder, once when the panel forwards the tokens it was given.
    panel.AcceptTokens("Stg=1");
    ASSERT_NE(Built(panel), nullptr);
    EXPECT_FALSE(panel.OneTarget());
    panel.AcceptTokens("Stg=2");
    EXPECT_EQ(host.Builds, 1);
    EXPECT_EQ(host.Keys, QStringList{"FormKey=Stage"});
    EXPECT_EQ(Built(panel)->Received, QStringList({"Stg=1", "Stg=1", "Stg=2"}))
        << "the builder's tokens, the panel's, then the next ones";
    EXPECT_EQ(panel.GetChangeCount(), 4);
    panel.RestoreProc(&panel, -1);
    EXPECT_EQ(Built(panel)->Restored, QList<int>{-1});
}

TEST(RegEmbPanel, IndexesBecomeTokens)
{
    using namespace RegEmbPanelTest_impl;
    TBuildingHost host;
    TRegEmbPnl panel;
    panel.SetFirstShowEvent(host.Event());
    panel.SetTargetStr("FormKey=Stage");
    panel.AcceptTokens("IDX=0|GRP=2");
    // The build has already put tokens on the list; clearing it leaves room for just those made
    // from indexes.
    Built(panel)->Received.clear();
    // An index takes the first token name, so 3 becomes "IDX=3" and GRP is left out. A negative
    // index is dropped silently here, while ApplyDataIndex raises for it.
    panel.AcceptIndexValue(3);
    panel.AcceptIndexValue(-1);
    EXPECT_EQ(Built(panel)->Received, QStringList{"IDX=3"});
    EXPECT_EQ(panel.GetTokens(), "IDX=3");
    EXPECT_EQ(ErrorText([&] { panel.ApplyDataIndex(-1); }),
              "TRegEmbPnl.TokenIndex: Failed to ApplyDataIndex with -1");

    // Without tokens of its own the panel takes the token names of the template holder around it.
    TForm form;
    auto* page = new TRegPage(&form);
    page->SetParent(&form);
    page->SetTemplate("MapSetingsB_UST\\N%");
    page->SetTokenSizeStr("N=4");
    auto* inner = new TRegEmbPnl(&form);
    inner->SetParent(page);
    EXPECT_EQ(inner->TokenStrDef(), "N=4");
    // The name N comes from the page around the panel, and the index replaces the value: 5 gives
    // "N=5".
    EXPECT_EQ(inner->ApplyDataIndex(5), "N=5");
}

TEST(RegEmbPanel, SenderChangeBuildsOnlyWhenAsked)
{
    using namespace RegEmbPanelTest_impl;
    TBuildingHost host;
    TRegList list;
    list.Items()->AddStrings(QStringList{"A", "B"});
    TRegEmbPnl panel;
    panel.SetFirstShowEvent(host.Event());
    panel.SetTargetStr("FormKey=Stage");
    panel.ApplyServerChange();
    EXPECT_EQ(host.Builds, 0) << "adNone";
    panel.SetApplyDataType(adCaption);
    panel.ApplyServerChange();
    ASSERT_EQ(host.Builds, 1);
    EXPECT_TRUE(Built(panel)->Received.isEmpty()) << "no index handed";
}

TEST(RegEmbPanel, DesignPictureAskedOnceAndCrossed)
{
    using namespace RegEmbPanelTest_impl;
    QImage dot(2, 2, QImage::Format_RGB32);
    dot.fill(Qt::blue);
    QByteArray png;
    {
        QBuffer b(&png);
        b.open(QIODevice::WriteOnly);
        dot.save(&b, "PNG");
    }
    int requests = 0;
    {
        TRegEmbPnl outside;
        outside.SetTargetStr("FormKey=Stage");
        EXPECT_FALSE(outside.LoadImage("FormKey=Stage"));
    }
    // The designer answers picture requests through the design-mode hooks.
    TDesignModeOn design;
    // The hook answers code 304 by writing the PNG bytes into the stream carried by the request;
    // other codes go unanswered.
    SetDefEditIntfEvent([&](TObject* Instance, int Code) {
        if (Code != 304) return;
        ++requests;
        if (auto* rec = RequestRecOf<TStringObjRec>(Instance))
            if (auto* s = dynamic_cast<TStreamObject*>(rec->Obj)) s->Stream->write(png);
    });
    TRegEmbPnl panel;
    panel.SetBounds(0, 0, 40, 40);
    panel.SetTargetStr("FormKey=Stage");
    // Setting the same target again must not cause a second request.
    panel.SetTargetStr("FormKey=Stage");
    EXPECT_EQ(requests, 1);
    ASSERT_FALSE(panel.Picture()->Empty());
    // The panel is 40 by 40, so (30,30) lies on one diagonal and (9,30), with 9 + 30 = 39, on the
    // other; both are red. The point (20,5) lies off the cross.
    const QImage shot = panel.grab().toImage();
    EXPECT_EQ(QColor(shot.pixel(30, 30)), QColor(Qt::red));
    EXPECT_EQ(QColor(shot.pixel(9, 30)), QColor(Qt::red));
    EXPECT_NE(QColor(shot.pixel(20, 5)), QColor(Qt::red));
}

#include "RegEmbPanelTest.moc"
