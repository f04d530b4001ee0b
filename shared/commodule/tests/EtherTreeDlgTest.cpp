/*
 * Opens signal tree windows for small made-up frames and checks which window is current, when it
 * is shown and what its ticked signals yield. The current window is shared state behind
 * SetEtherTreeDlg, so tests end by setting it to null or freeing it. Clicks change the tree's
 * states, which the last test turns into signal arrays and a table image.
 */
#include "Classes.h"
#include "ComCtrls.h"
#include "Menus.h"
#include "uEthData.h"
#include "uEtherTreeDlg.h"
#include "uEtherVars.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QMouseEvent>
#include <QPointer>
#include <QTreeWidget>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Frames receive the address of this layout, so a test must declare it before them. DI covers the
// keys 160 to 199 and AV 1000 to 1002.
struct TreeDlgLayout
{
    TEtherLayoutParams layout;
    TreeDlgLayout()
    {
        InitEtherVars();
        layout.RangeRecs.AddRangeRec("DI", 1)->AddRange("160,40");
        layout.RangeRecs.AddRangeRec("AV", 13)->AddRange("1000,3");
        layout.CapFormat = "%s %.2d";
        layout.InfoFormat = "%d";
        layout.ColTitles = QStringList{"Signal|L|120|1|0", "Number|R|60|2|0", "Class|C|50|3|0", "Text|L|220|4|0"};
    }
};

// A frame owning its window, as the signal frames do.
struct TreeDlgFrame
{
    std::unique_ptr<TComponent> frame = std::make_unique<TComponent>();
    // Becomes null by itself when the window is deleted, which lets the tests see who freed it.
    QPointer<TEtherTreeDlg> dlg;
    int closes = 0;

    explicit TreeDlgFrame(TreeDlgLayout& l)
    {
        // The callback keeps the address of this object to count closings, so a frame must not be
        // moved or copied.
        dlg = CreateEtherTreeDlg(frame.get(), &l.layout, nullptr, TNotifyEvent([this](QObject*) { ++closes; }),
                                 nullptr, nullptr);
    }
};

// Sends just the button release to the viewport, at the centre of the node's icon. The position is
// in viewport coordinates, so the tree must be laid out and the node in view.
void ClickNodeIcon(TEtherTree* tree, TAdvTreeViewNode* node)
{
    QWidget* viewport = tree->TreeWidget()->viewport();
    const QPoint pos = tree->IconRect(node).center();
    QMouseEvent release(QEvent::MouseButtonRelease, pos, viewport->mapToGlobal(pos), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &release);
}

} // namespace

TEST(EtherTreeDlg, SwitchingFramesHidesAndShowsTheirWindows)
{
    TreeDlgLayout l;
    TreeDlgFrame a(l), b(l);
    SetEtherTreeDlg(a.dlg, false);
    EXPECT_TRUE(a.dlg->isVisible());

    SetEtherTreeDlg(b.dlg, false);
    EXPECT_FALSE(a.dlg->isVisible());
    // IsClosed marks a window hidden by a switch. With true as second argument only such a window
    // is shown again, which is why the user's own closing below leaves the flag false.
    EXPECT_TRUE(a.dlg->IsClosed());
    EXPECT_TRUE(b.dlg->isVisible());
    EXPECT_EQ(a.closes, 1);

    SetEtherTreeDlg(a.dlg, true);
    EXPECT_TRUE(a.dlg->isVisible());
    EXPECT_FALSE(b.dlg->isVisible());
    EXPECT_EQ(GetEtherTreeDlg(), a.dlg.data());

    // Closed by its title bar: raised once, and not brought back by a switch.
    a.dlg->close();
    EXPECT_EQ(a.closes, 2);
    EXPECT_FALSE(a.dlg->IsClosed());
    SetEtherTreeDlg(b.dlg, true);
    EXPECT_TRUE(b.dlg->isVisible());
    SetEtherTreeDlg(a.dlg, true);
    EXPECT_FALSE(a.dlg->isVisible());
    EXPECT_FALSE(b.dlg->isVisible());

    SetEtherTreeDlg(b.dlg, false);
    EXPECT_TRUE(EtherTreeDlgVisible());
    SetEtherTreeDlg(nullptr, false);
    EXPECT_FALSE(b.dlg->isVisible());
    EXPECT_EQ(GetEtherTreeDlg(), nullptr);
    EXPECT_EQ(GetEtherTreeStatesDic(), nullptr);
}

TEST(EtherTreeDlg, FreedWindowsAreNeverCurrent)
{
    TreeDlgLayout l;
    TreeDlgFrame a(l), b(l);
    SetEtherTreeDlg(a.dlg, false);
    // Destroying the frame deletes its window, and the shared pointer must be cleared with it, or
    // the next switch would try to hide a freed window.
    a.frame.reset();
    EXPECT_TRUE(a.dlg.isNull());
    EXPECT_EQ(GetEtherTreeDlg(), nullptr);
    SetEtherTreeDlg(b.dlg, false);
    EXPECT_TRUE(b.dlg->isVisible());

    FreeEtherTreeDlg();
    EXPECT_TRUE(b.dlg.isNull());
    EXPECT_EQ(GetEtherTreeDlg(), nullptr);
    EXPECT_FALSE(EtherTreeDlgVisible());
}

TEST(EtherTreeDlg, StatusBarShowsTheSelectedNumber)
{
    TreeDlgLayout l;
    TreeDlgFrame a(l);
    SetEtherTreeDlg(a.dlg, false);
    TEtherTree* tree = a.dlg->Tree();
    TAdvTreeViewNode* di = tree->FindParentNode("DI");
    tree->SetFocusedNode(di->Child(1));
    EXPECT_EQ(a.dlg->sbStatus->Panel(0)->Text(), "") << "the status bar is hidden";

    // Showing the bar fills the panel at once from the node selected earlier; DI's second child is
    // 161. A group node has no number and gives N/A.
    a.dlg->mnuShowStatusBar->Click();
    EXPECT_TRUE(a.dlg->mnuShowStatusBar->Checked());
    EXPECT_TRUE(a.dlg->sbStatus->Visible());
    EXPECT_EQ(a.dlg->sbStatus->Panel(0)->Text(), "InfNum: 161");
    tree->SetFocusedNode(di);
    EXPECT_EQ(a.dlg->sbStatus->Panel(0)->Text(), "InfNum: N/A");
    tree->SetFocusedNode(di->Child(1));
    EXPECT_EQ(a.dlg->sbStatus->Panel(0)->Text(), "InfNum: 161");
    SetEtherTreeDlg(nullptr, false);
}

TEST(EtherTreeDlg, TickedSignalsMakeTheTableImage)
{
    TreeDlgLayout l;
    TreeDlgFrame a(l);
    SetEtherTreeDlg(a.dlg, false);
    TEtherTree* tree = a.dlg->Tree();
    // Lets the window finish its layout, so that the icon positions used for the clicks are right.
    QApplication::processEvents();
    ClickNodeIcon(tree, tree->FindParentNode("DI")->Child(1));
    ClickNodeIcon(tree, tree->FindParentNode("AV"));
    const TEtherTree::TStatesDic& states = *GetEtherTreeStatesDic();
    EXPECT_EQ(states.value("DI"), TIntegerDynArray{1});
    // A click on a group ticks all its children. States hold positions counted from 0.
    EXPECT_EQ(states.value("AV"), (TIntegerDynArray{0, 1, 2}));
    EXPECT_EQ(states.size(), 2);

    const QString artefacts = QStringLiteral(VORNA_BUILD_DIR "/artefacts");
    QDir().mkpath(artefacts);
    EXPECT_TRUE(a.dlg->grab().save(artefacts + "/commodule-tree.png"));

    // The ticked signals as the two region lists, written into an image and read back.
    TInfDataArray gen, rnd;
    // FindInfNum counts from 1, hence pos + 1: position 1 of DI asks for number 2 and gets 161.
    for (int pos : states.value("DI"))
        gen.push_back({1, std::uint16_t(l.layout.RangeRecs.FindInfNum("DI", pos + 1)), 0});
    for (int pos : states.value("AV"))
        rnd.push_back({13, std::uint16_t(l.layout.RangeRecs.FindInfNum("AV", pos + 1)), pos == 0 ? 12.5f : 0});
    ASSERT_EQ(gen, (TInfDataArray{{1, 161, 0}}));

    QByteArray image;
    QBuffer buf(&image);
    buf.open(QIODevice::ReadWrite);
    SaveArrayToStream(rnd, buf, 8);
    SaveArrayToStream(gen, buf, 9);
    FinishStream(buf);
    // The finished image has a fixed size, however few signals it holds. Each list is then found
    // again by its region number, 8 or 9.
    ASSERT_EQ(image.size(), 32768);
    TInfDataArray back;
    EXPECT_EQ(LoadArrayFromStream(back, buf, 8), 3);
    EXPECT_EQ(back, rnd);
    EXPECT_EQ(LoadArrayFromStream(back, buf, 9), 1);
    EXPECT_EQ(back, gen);
    SetEtherTreeDlg(nullptr, false);
}
