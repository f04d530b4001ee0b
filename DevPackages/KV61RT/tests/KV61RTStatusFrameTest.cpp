// The monitor tab's frame offscreen: panels with their tool-bar buttons, the refresh of register-bound
// controls of visible state panels only, activation by a click inside a panel, closing, the automatic
// refresh button and the saved panel places.

#include "Buttons.h"
#include "ExtCtrls.h"
#include "Forms.h"
#include "KV61RT/ufrmMeasStatus.h"
#include "ScrollBox.h"
#include "TStrings.h"
#include "uFormPanel.h"
#include "uRegCtlTypes.h"

#include <QApplication>
#include <QFontMetrics>
#include <QMap>
#include <QMouseEvent>
#include <QSet>
#include <gtest/gtest.h>
#include <memory>

// A register-bound control that only counts its refreshes.
class TStatusProbe : public TPanel, public ISmartLoadable
{
    Q_OBJECT
    Q_INTERFACES(IManagerAware ISmartLoadable)
public:
    // AOwner defaults to null, but the fixture gives the host form as owner and sets the visual
    // parent in a separate step.
    explicit TStatusProbe(QObject* AOwner = nullptr) : TPanel(AOwner) {}
    void SetManager(QObject*) override {}
    void LoadWithParams(const TDataSizeRec&, bool, const TNotifyEvent&) override {}
    void LoadBySource(const TDataSizeRec&, bool) override {}
    void SetTemplateRec(const TTemplateRec&) override {}
    void ClearReadyState() override {}
    void LazyLoad() override {}
    void RefreshOutlook() override { ++Refreshes; }
    void Save() override {}
    // Goes up by one for each RefreshOutlook call; the other interface methods do nothing, so a
    // refresh is the only thing that leaves a trace here.
    int Refreshes = 0;
};

// Fixture with a frame and four panels, keyed DI, KL, SW and MD, that hold two probes each. Panels
// and probes are created with Host as owner; Frame, Panels and Probes keep plain pointers that are
// never deleted here and must not be used once Host is gone.
class KV61RTStatusFrame : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Host = std::make_unique<TForm>();
        Host->SetBounds(0, 0, 800, 600);
        Frame = new KV61RT::TfrmMeasStatus(Host.get(), Host.get());
        for (const char* key : {"DI", "KL", "SW", "MD"}) {
            auto* p = new TFormPanel(Host.get());
            p->SetName(QStringLiteral("pnl") + QLatin1String(key));
            p->SetBounds(30, 40, 200, 100);
            for (int i = 0; i < 2; ++i) {
                auto* probe = new TStatusProbe(Host.get());
                // The probes go into the parent that the panel names for its controls, not into
                // the panel directly, so the frame has to look below that level to find them.
                probe->SetParent(p->GetCtlParent());
                Probes[QLatin1String(key)].push_back(probe);
            }
            // The same text is passed twice, so the tests can use it both for the expected text
            // width and to look the button up. The null image leaves the button without a glyph.
            Frame->AddWinCtlWithBtn(p, QLatin1String(key), QImage(), QStringLiteral("hint"), QLatin1String(key));
            Panels[QLatin1String(key)] = p;
        }
        // The host must be shown before a test starts, because only controls of visible panels are
        // refreshed; the event pass lets the pending show and layout work finish.
        Host->Show();
        QApplication::processEvents();
    }
    int Refreshes(const char* Key)
    {
        // Adds up both probes of the panel, so one refresh pass raises the result by 2.
        int n = 0;
        for (TStatusProbe* p : Probes[QLatin1String(Key)])
            n += p->Refreshes;
        return n;
    }
    static void LeftRelease(QWidget* W)
    {
        // In a release event the button that caused it is Left while the set of buttons still held
        // is empty. sendEvent delivers at once, so the caller can check the effect on the next
        // line.
        QMouseEvent e(QEvent::MouseButtonRelease, QPointF(1, 1), W->mapToGlobal(QPointF(1, 1)), Qt::LeftButton,
                      Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(W, &e);
    }
    std::unique_ptr<TForm> Host;
    KV61RT::TfrmMeasStatus* Frame = nullptr;
    QMap<QString, TFormPanel*> Panels;
    QMap<QString, QList<TStatusProbe*>> Probes;
};

TEST_F(KV61RTStatusFrame, ButtonsPerPanelEachInItsOwnGroup)
{
    const QFontMetrics fm(Frame->pnlToolBar->font());
    const char* keys[] = {"DI", "KL", "SW", "MD"};
    QSet<int> groups;
    for (int i = 0; i < 4; ++i) {
        TSpeedButton* b = Frame->ButtonByKey(keys[i]);
        ASSERT_NE(b, nullptr) << keys[i];
        // Names are numbered from 0 in the order of adding, which is why the fifth button below is
        // btn4.
        EXPECT_EQ(b->Name(), QStringLiteral("btn%1").arg(i));
        EXPECT_EQ(b->Width(), fm.horizontalAdvance(QLatin1String(keys[i])) + 20) << keys[i];
        groups.insert(b->GroupIndex());
    }
    // Four different group indexes mean that pressing one button doesn't release another, so
    // panels can be shown side by side.
    EXPECT_EQ(groups.size(), 4);
    // A glyph widens its button.
    auto* extra = new TFormPanel(Host.get());
    QImage glyph(16, 16, QImage::Format_ARGB32);
    glyph.fill(Qt::red);
    TSpeedButton* b = Frame->AddWinCtlWithBtn(extra, "VD", glyph, "", "VD");
    // The text width plus 16 for the glyph plus the same margin of 20 as for a button without one.
    EXPECT_EQ(b->Width(), fm.horizontalAdvance("VD") + 16 + 20);
    EXPECT_EQ(b->Name(), "btn4");
}

TEST_F(KV61RTStatusFrame, RefreshesOnlyCollectedVisibleStatePanels)
{
    Frame->RefreshChildren();
    EXPECT_EQ(Refreshes("DI") + Refreshes("KL"), 0) << "nothing before the controls are collected";
    Frame->CollectChildren();
    Frame->RefreshChildren();
    EXPECT_EQ(Refreshes("DI"), 2);
    EXPECT_EQ(Refreshes("KL"), 2);
    // SW and MD are as visible as the other two, so it is their key that keeps them out.
    EXPECT_EQ(Refreshes("SW") + Refreshes("MD"), 0) << "no state key: never refreshed";

    // Hiding a panel through its button leaves its block unread and its controls alone.
    TSpeedButton* kl = Frame->ButtonByKey("KL");
    // Click runs the handler, which goes by the down state, so that state has to be set first:
    // button up means panel hidden.
    kl->SetDown(false);
    kl->Click();
    EXPECT_FALSE(Panels["KL"]->Visible());
    EXPECT_FALSE(Frame->EnableKeyFunc("KL"));
    EXPECT_TRUE(Frame->EnableKeyFunc("DI"));
    EXPECT_FALSE(Frame->EnableKeyFunc("VD")) << "a key without a panel is not wanted";
    Frame->RefreshChildren();
    // The second pass takes DI from 2 to 4, while KL stays at the 2 from before it was hidden.
    EXPECT_EQ(Refreshes("DI"), 4);
    EXPECT_EQ(Refreshes("KL"), 2);
}

TEST_F(KV61RTStatusFrame, ClickActivatesUpToSixLevelsAndCloseRaisesTheButton)
{
    // A chain of panels below the panel's own content area.
    TWinControl* parent = Panels["DI"];
    std::vector<TPanel*> chain;
    // chain[0] gets the DI panel as parent and each later one its predecessor, so chain[i] lies i
    // + 1 levels down.
    for (int level = 1; level <= 7; ++level) {
        auto* p = new TPanel(Host.get());
        p->SetParent(level == 1 ? parent : chain.back());
        p->SetBounds(0, 0, 50, 50);
        chain.push_back(p);
    }
    // Starts the panel as inactive, so that a later Active() can only come from the click.
    Panels["DI"]->SetActiveOnly(false);
    // The click that is too deep has to come first: once the panel is active, the check for false
    // could no longer hold.
    LeftRelease(chain[6]); // seven levels below
    EXPECT_FALSE(Panels["DI"]->Active());
    LeftRelease(chain[5]); // six levels below
    EXPECT_TRUE(Panels["DI"]->Active());

    TSpeedButton* sw = Frame->ButtonByKey("SW");
    // Pressed beforehand so that the release caused by closing can be seen.
    sw->SetDown(true);
    Panels["SW"]->CloseButtonClick(nullptr);
    EXPECT_FALSE(sw->Down());
    EXPECT_FALSE(Frame->EnableKeyFunc("SW"));
}

TEST_F(KV61RTStatusFrame, AutoRefreshButtonFollowsTheWindow)
{
    bool autoOn = false;
    QList<bool> asked;
    // The callback has two uses: with a pointer it takes the wanted state, with null it only
    // reports. Both return the current state, from which the button is set.
    Frame->Init(TNotifyEvent(), [&](bool* Value) {
        if (Value) {
            asked.append(*Value);
            autoOn = *Value;
        }
        return autoOn;
    });
    EXPECT_FALSE(Frame->btnAutoUpdate->Down());
    Frame->btnAutoUpdate->SetDown(true);
    Frame->btnAutoUpdate->Click();
    // Exactly one request: setting the button from the answer must not ask again.
    EXPECT_EQ(asked, QList<bool>({true}));
    EXPECT_TRUE(Frame->btnAutoUpdate->Down());
    autoOn = false; // the window switched it off itself
    Frame->RefreshAutoUpdateStatus();
    EXPECT_FALSE(Frame->btnAutoUpdate->Down());
}

TEST_F(KV61RTStatusFrame, SavesAndRestoresPanelPlaces)
{
    TStringList list;
    Frame->SaveChildWinCtlPosToList(&list);
    // The text holds left, top, right and bottom, not the size: 30 + 200 = 230 and 40 + 100 = 140.
    EXPECT_EQ(list.Values("DI"), "30,40,230,140");
    auto* p = Panels["KL"];
    // Moved and shrunk first, so that the bounds checked below can only come from the loaded text.
    p->SetBounds(5, 5, 60, 60);
    EXPECT_TRUE(KV61RT::TfrmMeasStatus::LoadWinCtlSizePos(list.Values("DI"), p));
    EXPECT_EQ(p->BoundsRect(), QRect(30, 40, 200, 100));
    EXPECT_TRUE(KV61RT::TfrmMeasStatus::LoadWinCtlSizePos("3,4,203,104", p));
    // Left 3 and top 4 are both raised to 20, which keeps a panel from being restored too close to
    // the edge.
    EXPECT_EQ(p->Left(), 20);
    EXPECT_EQ(p->Top(), 20);
}

#include "KV61RTStatusFrameTest.moc"
