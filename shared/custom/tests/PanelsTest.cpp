/*
 * Checks the image panel by painting it into a bitmap, and the form panels by calling the mouse
 * handlers of their frames directly with chosen coordinates. The form panel tests share a form
 * with two sibling panels, so activation, moving, resizing and closing start from the same known
 * geometry. A drag is played as press, move and release, and MouseAction tells between the steps
 * which action is running.
 */
#include "uFormPanel.h"
#include "uImagePanel.h"
#include "uPanelFrame.h"

#include "Buttons.h"
#include "ExtCtrlsExt.h"
#include "Forms.h"
#include "uRTTIAdvanced.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

// The override counts calls and draws nothing, so a colour found in a grabbed picture was not
// painted by PaintBackground.
class CountingImagePanel : public TImagePanel
{
    Q_OBJECT
public:
    using TImagePanel::TImagePanel;
    int backgrounds = 0;

protected:
    void PaintBackground(QPainter&) override { ++backgrounds; }
};

// Two form panels on a form, each 200 x 150 with its frame set up.
struct FormPanels : ::testing::Test
{
    void SetUp() override
    {
        form.SetClientWidth(640);
        form.SetClientHeight(480);
        // The loop variable is a reference to the array element, so the new pointers land in
        // panels. The form is their owner.
        for (TFormPanel*& p : panels) {
            p = new TFormPanel(&form);
            p->SetParent(&form);
            p->SetBounds(10, 10, 200, 150);
            p->Init("Page");
        }
    }

    TForm form;
    TFormPanel* panels[2] = {};
};

} // namespace

TEST(ImagePanel, WithoutAPictureFillsWithItsColourAndWithAutoSizeTakesThePictureSize)
{
    CountingImagePanel panel;
    panel.SetBounds(0, 0, 50, 40);
    panel.SetColor(clRed);
    const QImage shot = panel.grab().toImage();
    // At least one, because the number of paint passes in a grab is not fixed.
    EXPECT_GE(panel.backgrounds, 1);
    EXPECT_EQ(shot.pixelColor(25, 20), QColor(Qt::red));

    // The picture is smaller than the panel's 50 x 40 in both directions, so taking over its size
    // shows in width and height.
    QImage picture(30, 20, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    TPicture pic;
    pic.SetImage(picture);
    panel.SetPicture(&pic);
    panel.SetAutoSize(true);
    const QImage sized = panel.grab().toImage();
    EXPECT_EQ(panel.Width(), 30);
    EXPECT_EQ(panel.Height(), 20);
    EXPECT_EQ(sized.pixelColor(5, 5), QColor(Qt::blue));
}

TEST_F(FormPanels, ActivatingOneDeactivatesItsSiblingAndRaisesIt)
{
    panels[0]->SetActive(true);
    EXPECT_TRUE(panels[0]->Frame()->Active());
    EXPECT_TRUE(panels[0]->Frame()->shpMark->Visible());
    panels[1]->SetActive(true);
    EXPECT_FALSE(panels[0]->Active());
    EXPECT_FALSE(panels[0]->Frame()->shpMark->Visible());
    EXPECT_TRUE(panels[1]->Active());
    const QObjectList order = form.children();
    // Qt paints later children over earlier ones, and raising a widget moves it to the end of its
    // parent's child list.
    EXPECT_GT(order.indexOf(panels[1]), order.indexOf(panels[0]));
    EXPECT_EQ(panels[1]->GetCtlParent(), panels[1]->Frame()->pnlMain);
    EXPECT_EQ(qobject_cast<ICtlParentAware*>(panels[1])->GetCtlParent(), panels[1]->Frame()->pnlMain);
}

TEST_F(FormPanels, TheCaptionBarMovesOnlyWithTheLeftButtonHeld)
{
    TFormPanel* panel = panels[0];
    TPanelFrame* frame = panel->Frame();
    // The corner zone reaches 5 pixels in from the right and bottom edges; 6 pixels is already
    // outside.
    EXPECT_TRUE(frame->NearBRCorner(frame->Width() - 5, frame->Height() - 5));
    EXPECT_FALSE(frame->NearBRCorner(frame->Width() - 6, frame->Height() - 6));

    frame->pnlTopMouseDown(frame->pnlTop, mbLeft, {}, 5, 5);
    EXPECT_TRUE(panel->Active()); // set by property through the caption bar
    EXPECT_EQ(frame->MouseAction(), maMove);
    EXPECT_TRUE(panel->OnMouseMove().Assigned());
    // The press was given in the caption bar's coordinates, while the panel's own move handler
    // takes panel coordinates, so the start point is converted.
    const QPoint start = frame->pnlTop->mapTo(panel, QPoint(5, 5));

    // The shift state is empty, as when the button was let go unseen: the panel must stay at 10
    // and keep the arrow cursor.
    CallEventHandler(panel, "OnMouseMove", {QVariant::fromValue<QObject*>(panel), QVariant::fromValue(TShiftState()),
                                            start.x() + 30, start.y() + 20});
    EXPECT_EQ(panel->Left(), 10);
    EXPECT_EQ(frame->cursor().shape(), Qt::ArrowCursor);

    // With the left button held the offset counts: 10 + 30 = 40 across and 10 + 20 = 30 down.
    panel->OnMouseMove()(panel, TShiftState(ssLeft), start.x() + 30, start.y() + 20);
    EXPECT_EQ(QPoint(panel->Left(), panel->Top()), QPoint(40, 30));
    EXPECT_EQ(frame->cursor().shape(), Qt::SizeAllCursor);

    // Releasing takes the handlers off the panel again, so later mouse moves do not drag it.
    panel->OnMouseUp()(panel, mbLeft, {}, 0, 0);
    EXPECT_EQ(frame->MouseAction(), maNone);
    EXPECT_FALSE(panel->OnMouseDown().Assigned());
    EXPECT_FALSE(panel->OnMouseMove().Assigned());
}

TEST_F(FormPanels, TheMarkResizesAnActiveFrameOnly)
{
    TFormPanel* panel = panels[0];
    TPanelFrame* frame = panel->Frame();
    // The panel is not active yet, so neither the mark nor the frame may start an action.
    frame->shpMarkMouseDown(frame->shpMark, mbLeft, {}, 1, 1);
    EXPECT_EQ(frame->MouseAction(), maNone);
    frame->FrameMouseDown(frame, mbLeft, {}, 100, 100);
    EXPECT_EQ(frame->MouseAction(), maNone);

    panel->SetActive(true);
    frame->shpMarkMouseDown(frame->shpMark, mbLeft, {}, 1, 1);
    EXPECT_EQ(frame->MouseAction(), maResize);
    // From the press at (1, 1) to (11, 21) is 10 across and 20 down, so 200 x 150 becomes 210 x
    // 170.
    frame->shpMarkMouseMove(frame->shpMark, TShiftState(ssLeft), 11, 21);
    EXPECT_EQ(panel->Width(), 210);
    EXPECT_EQ(panel->Height(), 170);
    EXPECT_EQ(frame->shpMark->Left(), frame->Width() - 6);
    EXPECT_EQ(frame->cursor().shape(), Qt::SizeFDiagCursor);
    frame->shpMarkMouseUp(frame->shpMark, mbLeft, {}, 0, 0);
    EXPECT_EQ(frame->MouseAction(), maNone);
}

TEST_F(FormPanels, TheCloseButtonHidesThePanelAndTellsTheOwner)
{
    QObject* closed = nullptr;
    panels[0]->SetOnClose(TNotifyEvent([&](QObject* s) { closed = s; }));
    panels[0]->Frame()->sbnClose->Click();
    EXPECT_EQ(closed, panels[0]);
    EXPECT_FALSE(panels[0]->Visible());

    // A frame without a form panel around it reports itself as the sender; inside a panel the
    // sender is the panel.
    TPanelFrame bare;
    QObject* told = nullptr;
    bare.SetOnClose(TNotifyEvent([&](QObject* s) { told = s; }));
    bare.sbnClose->Click();
    EXPECT_EQ(told, &bare);
    EXPECT_EQ(bare.sbnClose->Width(), 30);
}

#include "PanelsTest.moc"
