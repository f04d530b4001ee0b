/*
 * Exercises a diagram container on a panel the way a user and a host program would: it loads and
 * saves streams and text files, sends mouse events to blocks, and calls menu commands whose
 * dialogs are answered by callbacks. A typical test builds the container, loads the two-block
 * diagram, turns design mode on, then clicks a block and perhaps one of its markers, because the
 * commands act on that selection. The container keeps the selected element, the selected segment
 * and the click point between calls, so the order of clicks and commands matters.
 */
#include "DiagPageFixture.h"
#include "Dialogs.h"
#include "Exception.h"
#include "ExtCtrls.h"
#include "Forms.h"
#include "Menus.h"
#include "MessageBoxService.h"
#include "QBPanel.h"
#include "uDiagContr.h"
#include "uMoveResize.h"
#include "Spin.h"
#include "StdCtrlsExt.h"
#include "ufmEditSegmentParams.h"
#include "ufmEditSizeValue.h"
#include "ufmSelectItem.h"

#include <QApplication>
#include <QBuffer>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QFile>


using DiagPageFixture::ContainerPage;
using DiagPageFixture::Load;
using DiagPageFixture::Saved;

TEST_F(ContainerPage, WithoutCanvasOnlyHostedControlsAreKept)
{
    // The first flag decides whether there is a diagram at all, the second whether the host
    // control is listed. Without the first, ObjList() is null, so the calls in this test must all
    // cope with a container that has no elements or connections.
    MakeContainer(false, true);
    ASSERT_EQ(container->CntList()->Count(), 1);
    EXPECT_EQ(container->CntList()->Items(0), host);
    EXPECT_EQ(container->ObjList(), nullptr);

    const QByteArray bytes = Saved(*container);
    // The full byte string is compared, so a change in field order, width or encoding shows up
    // here even if saving and loading still agree with each other.
    EXPECT_EQ(bytes.toHex().toUpper(),
              QByteArray("4E5DF398FFFFFFFFFFFFFFFF010000000700000070006E006C0048006F00730074002C010000B4000000"
                         "7C010000DC0000000000000000000000"));

    // The fixture's elements are checked and skipped; the control takes the stored bounds.
    host->SetBounds(0, 0, 10, 10);
    Load(*container, bytes);
    EXPECT_EQ(host->BoundsRect(), QRect(300, 180, 80, 40));
    TScopedRecordingMessageBoxes boxes;
    Load(*container, TwoBlocksDiagram());
    EXPECT_TRUE(boxes.Requests().empty());
    // Painting and mouse handling have no diagram to work on here; these calls pass if they return
    // normally.
    container->Refresh();
    container->PaintEvent(panel);
    container->ParentMouseUp(panel, mbRight, {}, 5, 5);
}

TEST_F(ContainerPage, StreamRoundTripAndRejectedStreams)
{
    MakeContainer(true, false);
    LoadFixture();
    EXPECT_EQ(container->ConList()->Count(), 1);
    // Saving must reproduce the loaded stream byte for byte. The rejection cases below use the
    // same comparison to show that a failed load left the diagram alone.
    EXPECT_EQ(Saved(*container), TwoBlocksDiagram());

    struct Case
    {
        const char* what;
        QByteArray bytes;
        bool message;
    };
    // The test data is copied and its first byte overwritten, so the rest of the stream is intact
    // and the signature is the sole reason for refusal.
    QByteArray wrongSignature = TwoBlocksDiagram();
    wrongSignature[0] = 0;
    // A stream cut at 150 bytes ends inside the diagram part, so some of it can be read before the
    // failure. Four bytes are ignored silently: the old diagram stays and no message appears.
    const Case cases[] = {{"wrong signature", wrongSignature, true},
                          {"cut short", TwoBlocksDiagram().left(150), true},
                          {"four bytes", TwoBlocksDiagram().left(4), false}};
    for (const Case& c : cases) {
        // The recorder is made anew for each case, so the expected count is 0 or 1 and not a
        // running total. The diagram is not reloaded between cases, so each one also relies on the
        // previous refusal having changed nothing.
        TScopedRecordingMessageBoxes boxes;
        Load(*container, c.bytes);
        EXPECT_EQ(Saved(*container), TwoBlocksDiagram()) << c.what;
        ASSERT_EQ(boxes.Requests().size(), c.message ? 1u : 0u) << c.what;
        if (c.message) {
            EXPECT_EQ(boxes.Requests()[0].Text, QStringLiteral("Invalid file format"));
            EXPECT_EQ(boxes.Requests()[0].Icon(), int(MB_ICONERROR));
            EXPECT_EQ(boxes.Requests()[0].Buttons(), int(MB_OK));
        }
    }
}

TEST_F(ContainerPage, HostedControlAndSelectionTravelInTheStream)
{
    MakeContainer(true, true);
    LoadFixture();
    QByteArray bytes = Saved(*container);
    // 252 bytes of diagram, 38 for the hosted control part and 8 for the selection make 298.
    ASSERT_EQ(bytes.size(), 298);
    EXPECT_EQ(bytes.left(252), TwoBlocksDiagram().left(252));
    EXPECT_EQ(bytes.mid(252, 38).toHex().toUpper(),
              QByteArray("010000000700000070006E006C0048006F00730074002C010000B40000007C010000DC000000"));

    container->SetDesignMode(true);
    // The point lies on the first segment, which runs from x 77 to 120 at y 58.
    container->SelectBestSegment({100, 58});
    EXPECT_EQ(container->SelInfo(), DiagEdit::MakeSegmentRef(1, 1));
    // Selecting an element does not drop the selected segment: both are in the saved tail and both
    // come back after loading.
    Click(Obj(1), {30, 30});
    EXPECT_TRUE(Obj(1)->Selected());
    bytes = Saved(*container);
    EXPECT_EQ(bytes.right(8).toHex(), QByteArray("0100010009000000"));

    // Clearing first removes the selection, so what is checked after the load can come from the
    // stream alone.
    container->Clear(false);
    EXPECT_EQ(container->SelObj(), nullptr);
    Load(*container, bytes);
    EXPECT_EQ(container->SelInfo(), DiagEdit::MakeSegmentRef(1, 1));
    ASSERT_NE(container->SelObj(), nullptr);
    // The selection is restored by key, not by pointer, since loading creates new elements. In the
    // fixture the first block has key 7 and the second key 9.
    EXPECT_EQ(container->SelObj()->ObjKey(), 9u);
    EXPECT_TRUE(container->SelObj()->Selected());
}

TEST_F(ContainerPage, ShiftDragMovesOrResizesInDesignMode)
{
    MakeContainer(true, false);
    LoadFixture();
    DiagEdit::TDiagObject* orBlock = Obj(1);
    const QRect start = orBlock->BoundsRect();

    // Without Shift, or outside design mode, a press does nothing.
    container->SetDesignMode(true);
    Send(orBlock, QEvent::MouseButtonPress, {30, 30});
    EXPECT_EQ(container->ResizeMode(), 0);
    Send(orBlock, QEvent::MouseButtonRelease, {30, 30});

    // Shift counts as held from here to the end of the test, including the last part, where design
    // mode alone makes the difference.
    shift = true;
    struct Case
    {
        QPoint press;
        int mode;
    };
    // Mode 2 is a resize and mode 1 a move. The block is 60 x 100, so (45, 85) is exactly 15
    // pixels short of its right and bottom edges and still moves it, while (46, 86) is one pixel
    // closer to the corner and resizes it.
    for (const Case& c : {Case{{46, 86}, 2}, Case{{45, 85}, 1}}) {
        Send(orBlock, QEvent::MouseButtonPress, c.press);
        EXPECT_EQ(container->ResizeMode(), c.mode) << c.press.x();
        Send(orBlock, QEvent::MouseButtonRelease, c.press);
        EXPECT_EQ(container->ResizeMode(), 0);
    }

    // A move: the connection's end follows once the button is released.
    Send(orBlock, QEvent::MouseButtonPress, {30, 30});
    // Positions are relative to the block: from (30, 30) to (70, 50) is a shift of (40, 20).
    Send(orBlock, QEvent::MouseMove, {70, 50});
    EXPECT_EQ(orBlock->BoundsRect().topLeft(), start.topLeft() + QPoint(40, 20));
    // The block has moved under the pointer, so the grabbed point is at (30, 30) again and the
    // release adds no further shift.
    Send(orBlock, QEvent::MouseButtonRelease, {30, 30});
    const QList<QPoint> pts = container->ConList()->Items(0)->Points();
    // The block's left edge went from 160 to 160 + 40 = 200, and the end of the line is attached
    // there.
    EXPECT_EQ(pts.last().x(), 200);

    // A resize dragged far up-left stops at 50 x 50.
    Send(orBlock, QEvent::MouseButtonPress, {50, 90});
    // The press at (50, 90) was in the resize corner. Following the pointer literally would give a
    // negative size, so the lower limit has to hold.
    Send(orBlock, QEvent::MouseMove, {-300, -300});
    EXPECT_EQ(orBlock->BoundsRect().size(), QSize(50, 50));
    Send(orBlock, QEvent::MouseButtonRelease, {0, 0});

    container->SetDesignMode(false);
    const QRect now = orBlock->BoundsRect();
    Send(orBlock, QEvent::MouseButtonPress, {30, 30});
    Send(orBlock, QEvent::MouseMove, {60, 60});
    EXPECT_EQ(orBlock->BoundsRect(), now);
}

TEST_F(ContainerPage, ClicksSelectAndPopTheMenus)
{
    MakeContainer(true, false);
    LoadFixture();
    TPopupMenu* connections = new TPopupMenu(form.get());
    TPopupMenu* objects = new TPopupMenu(form.get());
    QStringList popped;
    connections->SetOnPopup(TNotifyEvent([&](QObject*) { popped << QStringLiteral("connections"); }));
    objects->SetOnPopup(TNotifyEvent([&](QObject*) { popped << QStringLiteral("objects"); }));
    container->AssignContextMenus(connections, objects);
    container->SetDesignMode(true);

    // The click point is recorded as well as the menu shown, because a block created from the menu
    // is placed at that point.
    Click(panel, {200, 120}, Qt::RightButton);
    EXPECT_EQ(popped, QStringList{QStringLiteral("objects")});
    EXPECT_EQ(container->ClickPoint(), QPoint(200, 120));

    DiagEdit::TDiagObject* andBlock = Obj(0);
    DiagEdit::TDiagObject* orBlock = Obj(1);
    Click(orBlock, {30, 30});
    Click(andBlock, {30, 30});
    EXPECT_TRUE(andBlock->Selected());
    EXPECT_FALSE(orBlock->Selected());
    // A second click on the selected block toggles it off, while a click on another block moves
    // the selection there.
    Click(andBlock, {30, 30});
    EXPECT_FALSE(andBlock->Selected());

    // A marker of a selected element: selected with the element kept; its right click is the connection menu.
    Click(orBlock, {30, 30});
    const QPoint out = orBlock->Outputs().at(0).P;
    // The marker position in Outputs() is relative to the block, so it can be used as a click
    // position directly.
    Click(orBlock, out);
    EXPECT_TRUE(orBlock->Selected());
    // Outputs have positive marker numbers from 1; inputs have negative ones, so -2 is the second
    // input.
    EXPECT_EQ(orBlock->SelMarkerIndex(), 1);
    popped.clear();
    Click(orBlock, out, Qt::RightButton);
    Click(orBlock, {30, 80}, Qt::RightButton);
    EXPECT_EQ(popped, (QStringList{QStringLiteral("connections"), QStringLiteral("objects")}));
    // The handlers refer to the local list popped, while the menus belong to the form, which
    // outlives this function. Unsetting them prevents a later popup from writing to a dead object.
    connections->SetOnPopup(TNotifyEvent());
    objects->SetOnPopup(TNotifyEvent());
}

TEST_F(ContainerPage, CreateMenuItemsPlaceDefaultSizedBlocks)
{
    MakeContainer(true, false);
    struct Case
    {
        DiagEdit::TDiagObjectType type;
        QSize size;
    };
    const Case cases[] = {{DiagEdit::doText, {150, 50}},
                          {DiagEdit::doAndLogic, {60, 100}},
                          {DiagEdit::doOrLogic, {60, 100}},
                          {DiagEdit::doRSTrigger, {100, 200}}};
    // This stands in for the right click that normally precedes the create menu; the new block's
    // top left corner goes here.
    container->SetClickPoint({200, 120});
    for (const Case& c : cases) {
        TMenuItem item(form.get());
        // The menu item's tag carries the element type, so one handler serves all the create
        // items.
        item.SetTag(c.type);
        container->CreateDiagObEvent(&item);
        // New elements are appended, so the last index is the one just created.
        DiagEdit::TDiagObject* obj = Obj(container->ObjList()->Count() - 1);
        EXPECT_EQ(obj->DiagObjType(), c.type);
        EXPECT_EQ(obj->BoundsRect(), QRect(QPoint(200, 120), c.size));
    }
    EXPECT_EQ(Obj(3)->TextValues(), QStringLiteral("R|S|T"));
    // A type with no element class yields null and adds nothing to the list, so callers have to
    // check the result.
    EXPECT_EQ(container->CreateObjByDiagType(DiagEdit::doNone, QRect(0, 0, 10, 10)), nullptr);
    EXPECT_EQ(container->ObjList()->Count(), 4);
}

TEST_F(ContainerPage, CommandsAnswerThroughQueriesAndMessages)
{
    MakeContainer(true, false);
    LoadFixture();
    container->SetDesignMode(true);
    QStringList asked;
    QString answer;
    SetInputQueryRunner([&](const QString& caption, const QString& prompt, QString& value) {
        asked << caption + QLatin1Char('|') + prompt + QLatin1Char('|') + value;
        value = answer;
        return true;
    });

    {
        TScopedRecordingMessageBoxes boxes;
        // With no segment selected, all three commands stop at a message. The exact contents of
        // asked checked below also show that they opened no query first.
        container->ShowSegmentIndex();
        container->ShowSegmentRect();
        container->EndConnectionWithSegment();
        ASSERT_EQ(boxes.Requests().size(), 3u);
        for (const auto& r : boxes.Requests())
            EXPECT_EQ(r.Text, QStringLiteral("No any segment selected"));
    }
    container->SelectBestSegment({100, 58});
    container->ShowSegmentIndex();
    container->ShowSegmentRect();
    // Connection and segment numbers shown to the user count from 1, so 1,1 is the first segment
    // of Items(0).
    EXPECT_EQ(asked, (QStringList{QStringLiteral("Segment Index|Con,Idx|1,1"),
                                  QStringLiteral("Segment Rect|Left, Top, Right, Bottom|77,58,120,58")}));

    // Shift by delta moves the block and its end of the line; the text positions stay.
    DiagEdit::TDiagObject* andBlock = Obj(0);
    ContainerPage::Click(andBlock, {30, 30});
    const QRect before = andBlock->BoundsRect();
    const QString positions = andBlock->TextPosValues();
    const QList<QPoint> points = container->ConList()->Items(0)->Points();
    // The second number is not valid. Both have to be parsed before anything moves, or the block
    // would be left shifted by 5 in one direction.
    answer = QStringLiteral("5,x");
    EXPECT_ANY_THROW(container->ShiftByDelta());
    EXPECT_EQ(andBlock->BoundsRect(), before);
    answer = QStringLiteral("5,7");
    container->ShiftByDelta();
    EXPECT_EQ(andBlock->BoundsRect(), before.translated(5, 7));
    EXPECT_EQ(andBlock->TextPosValues(), positions);
    const QList<QPoint> moved = container->ConList()->Items(0)->Points();
    EXPECT_EQ(moved[0], points[0] + QPoint(5, 7));
    // The second point moves along with the first, which keeps the first segment's direction.
    EXPECT_EQ(moved[1], points[1] + QPoint(5, 7));

    answer = QStringLiteral("A");
    container->SetTextValues();
    EXPECT_EQ(andBlock->TextValues(), QStringLiteral("A"));
    EXPECT_EQ(andBlock->TextPosValues(), positions);

    container->DelSelectedObject();
    EXPECT_EQ(container->SelObj(), nullptr);
    EXPECT_EQ(container->ObjList()->Count(), 1);
    // A connection that loses one end may survive with the other, turned around if its source
    // went. So the test looks for leftover references to key 7 instead of expecting a fixed count.
    for (int i = 0; i < container->ConList()->Count(); ++i) {
        EXPECT_NE(container->ConList()->Items(i)->SrcKey(), 7u);
        EXPECT_NE(container->ConList()->Items(i)->DstKey(), 7u);
    }
}

TEST_F(ContainerPage, AddSegmentOnAFreeOutputAddsAConnection)
{
    MakeContainer(true, false);
    LoadFixture();
    container->SetDesignMode(true);
    DiagEdit::SetSegmentParamsRunner([](TForm& form) {
        auto& f = static_cast<DiagEdit::TfmEditSegmentParams&>(form);
        // A first segment has no earlier one to turn from, so the angle field is disabled. It is
        // enabled when an existing connection is extended.
        EXPECT_FALSE(f.lbeAngle->Enabled());
        f.lbeSize->SetValue(30);
        return 1;
    });
    DiagEdit::TDiagObject* orBlock = Obj(1);
    ContainerPage::Click(orBlock, {30, 30});
    ContainerPage::Click(orBlock, orBlock->Outputs().at(0).P);
    TScopedRecordingMessageBoxes boxes;
    container->AddSegmentToConnection();
    EXPECT_TRUE(boxes.Requests().empty());
    ASSERT_EQ(container->ConList()->Count(), 2);
    // The new connection's first segment becomes the selected one, so a following command can
    // extend it.
    EXPECT_EQ(container->SelInfo(), DiagEdit::MakeSegmentRef(2, 1));
    // The marker is used now.
    EXPECT_FALSE(container->AddDiagConnection(30, true));
    ASSERT_EQ(boxes.Requests().size(), 1u);
    EXPECT_EQ(boxes.Requests()[0].Text, QStringLiteral("Marker is not free"));
}

TEST_F(ContainerPage, TextFormNamesEverySectionAndReadsBack)
{
    MakeContainer(true, false);
    LoadFixture();
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("diagram.txt"));
    container->SaveDiagramToText(file);
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(f.readAll());
    // The file is read in binary mode, so the CR LF line ends are checked too. Bounds are left,
    // top, right, bottom: 20,10,80,110 is a block of 60 x 100.
    EXPECT_TRUE(text.startsWith(QStringLiteral("[Element1]\r\nType=doAndLogic\r\nBounds=20,10,80,110\r\n[Element2]")))
        << text.toStdString();
    f.close();

    container->Clear(false);
    container->LoadDiagramFromText(file);
    ASSERT_EQ(container->ObjList()->Count(), 2);
    EXPECT_EQ(Obj(0)->DiagObjType(), DiagEdit::doAndLogic);
    EXPECT_EQ(Obj(1)->BoundsRect(), QRect(160, 10, 60, 100));

    QFile g(file);
    ASSERT_TRUE(g.open(QIODevice::WriteOnly));
    // The section has a type but no bounds, and is skipped without an error. Its unusual name is
    // not the reason: the next test loads an element from a section called E.
    g.write("[X]\r\nType=doOrLogic\r\n");
    g.close();
    container->Clear(false);
    container->LoadDiagramFromText(file);
    EXPECT_EQ(container->ObjList()->Count(), 0);
}

// Bounds in a text diagram or typed by the user are checked as the stream's are: a number past the bound
// would overflow the width (right - left) and everything drawn from it.
TEST_F(ContainerPage, TextBoundsBeyondTheDiagramAreRefused)
{
    MakeContainer(true, false);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("diagram.txt"));
    const auto load = [&](const QByteArray& bounds) {
        QFile f(file);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[E]\r\nType=doAndLogic\r\nBounds=" + bounds + "\r\n");
        f.close();
        container->Clear(false);
        container->LoadDiagramFromText(file);
    };
    // The first two are one past the limit of 1000000 on either side. In the third, right minus
    // left is 4294967295, more than a 32-bit int holds. The last number does not fit one even
    // before any subtraction.
    const QByteArray refused[] = {"0,0,1000001,10", "-1000001,0,10,10", "-2147483648,0,2147483647,10",
                                  "0,0,10,99999999999"};
    for (const QByteArray& bounds : refused) {
        try {
            load(bounds);
            ADD_FAILURE() << "accepted " << bounds.constData();
        } catch (const Exception& e) {
            EXPECT_EQ(e.Kind(), ExceptionKind::Convert) << bounds.constData();
        }
        // The refusal must come before the element is added, or a block with unusable bounds would
        // remain in the list.
        EXPECT_EQ(container->ObjList()->Count(), 0) << bounds.constData();
    }
    // The limit itself is allowed, giving a width and height of 1000000 - (-1000000) = 2000000.
    load("-1000000,-1000000,1000000,1000000");
    ASSERT_EQ(container->ObjList()->Count(), 1);
    EXPECT_EQ(Obj(0)->BoundsRect(), QRect(-1000000, -1000000, 2000000, 2000000));

    // The element's own bounds text: refused whole, the element keeps its place.
    const QRect before = Obj(0)->BoundsRect();
    // The width of 2000000 was accepted above; here the right edge exceeds 1000000. The limit
    // applies to the coordinates, not to the size.
    EXPECT_THROW(Obj(0)->LoadBoundsFromStr(QStringLiteral("0,0,2000000,10")), Exception);
    EXPECT_EQ(Obj(0)->BoundsRect(), before);
}

TEST_F(ContainerPage, DesignModeOffDropsSelectionAndHandlers)
{
    MakeContainer(true, true);
    LoadFixture();
    container->SetDesignMode(true);
    // Design mode puts its own mouse handlers on the hosted control and the panel. They have to go
    // when it ends, so that the control's clicks are no longer taken for editing.
    EXPECT_TRUE(host->OnMouseDown().Assigned());
    ContainerPage::Click(Obj(1), {30, 30});
    container->SetDesignMode(false);
    EXPECT_EQ(container->SelObj(), nullptr);
    EXPECT_FALSE(Obj(1)->Selected());
    EXPECT_FALSE(host->OnMouseDown().Assigned());
    EXPECT_FALSE(panel->OnMouseUp().Assigned());

    // Clear(true) keeps the diagram but stores no control until design mode refills the list.
    container->Clear(true);
    EXPECT_EQ(container->ObjList()->Count(), 2);
    // 298 - 264 = 34 bytes, the record of the one hosted control. The diagram part is unaffected.
    EXPECT_EQ(Saved(*container).size(), 264);
    container->SetDesignMode(true);
    EXPECT_EQ(Saved(*container).size(), 298);
}

TEST_F(ContainerPage, RectParamsParseTheAnswer)
{
    // Spaces around the numbers are tolerated. The answer gives edges, so the width is 110 - 10 =
    // 100 and the height 70 - 20 = 50.
    QString answer = QStringLiteral("10, 20,110 ,70");
    bool ok = true;
    SetInputQueryRunner([&](const QString&, const QString&, QString& value) {
        value = answer;
        return ok;
    });
    QRect r(1, 2, 3, 4);
    EXPECT_TRUE(DiagEdit::SetRectParams(r, QStringLiteral("Bounds")));
    EXPECT_EQ(r, QRect(10, 20, 100, 50));
    // The callback returns ok by reference, so this turns the same query into a cancelled one.
    ok = false;
    EXPECT_FALSE(DiagEdit::SetRectParams(r, QStringLiteral("Bounds")));
    EXPECT_EQ(r, QRect(10, 20, 100, 50));
}

TEST_F(ContainerPage, PanelPaintDrawsTheConnectionsAndSurvivesTheContainer)
{
    MakeContainer(true, false);
    LoadFixture();
    QApplication::processEvents();
    const QImage img = panel->grab().toImage();
    EXPECT_EQ(img.pixelColor(100, 58), QColor(Qt::black));
    // The panel outlives the container, so the container must take its paint handler off the
    // panel. A handler left behind would run on a destroyed object at the next repaint, which is
    // what the following lines provoke.
    container.reset();
    EXPECT_FALSE(panel->OnPaint().Assigned());
    panel->Repaint();
    QApplication::processEvents();
}

TEST_F(ContainerPage, SeveralConnectionsFromARunOfOutputs)
{
    MakeContainer(true, false);
    LoadFixture();
    container->SetDesignMode(true);
    auto* orBlock = qobject_cast<DiagEdit::TDiagText*>(Obj(1));
    orBlock->SetOutCount(4);
    DiagEdit::SetSegmentParamsRunner([](TForm& form) {
        static_cast<DiagEdit::TfmEditSegmentParams&>(form).lbeSize->SetValue(30);
        return 1;
    });
    QStringList captions;
    DiagEdit::SetSizeValueRunner([&](TForm& form) {
        auto& f = static_cast<DiagEdit::TfmEditSizeValue&>(form);
        captions << f.Caption();
        // The range starts at the selected marker 2 and ends at the last of the 4 outputs, so the
        // value chosen is the last marker of the run, not a number of connections.
        EXPECT_EQ(f.lbeSize->MinValue(), 2);
        EXPECT_EQ(f.lbeSize->MaxValue(), 4);
        f.lbeSize->SetValue(4);
        return 1;
    });
    ContainerPage::Click(orBlock, {30, 30});
    ContainerPage::Click(orBlock, orBlock->Outputs().at(1).P);
    ASSERT_EQ(orBlock->SelMarkerIndex(), 2);
    TScopedRecordingMessageBoxes boxes;
    // The reply is supplied before the command runs, since the question is asked inside it. No is
    // the default button, so Yes has to be given explicitly.
    boxes.Answer({IDYES});
    container->AddSegmentToConnection();
    ASSERT_EQ(boxes.Requests().size(), 1u);
    EXPECT_EQ(boxes.Requests()[0].Text, QStringLiteral("Add several connections"));
    EXPECT_EQ(boxes.Requests()[0].Buttons(), int(MB_YESNO));
    EXPECT_EQ(boxes.Requests()[0].DefaultButton(), int(IDNO));
    EXPECT_EQ(captions, QStringList{QStringLiteral("Set Max Index")});
    // Markers 2, 3 and 4 add three connections to the one from the fixture.
    EXPECT_EQ(container->ConList()->Count(), 4);
    for (int m : {2, 3, 4})
        EXPECT_NE(container->ConList()->ConnectIndex(orBlock, m), 0) << m;
    // ConnectIndex gives 0 for a free marker; the run must not reach back to output 1.
    EXPECT_EQ(container->ConList()->ConnectIndex(orBlock, 1), 0);
}

TEST_F(ContainerPage, MarkerAndBlockSettings)
{
    MakeContainer(true, false);
    LoadFixture();
    container->SetDesignMode(true);
    auto* andBlock = qobject_cast<DiagEdit::TDiagText*>(Obj(0));
    ContainerPage::Click(andBlock, {30, 30});
    QStringList captions;
    int answer = 0;
    DiagEdit::SetSizeValueRunner([&](TForm& form) {
        auto& f = static_cast<DiagEdit::TfmEditSizeValue&>(form);
        // Recording the limits with the caption lets the final checks cover the range each command
        // offers, not just its result.
        captions << QStringLiteral("%1 %2..%3").arg(f.Caption()).arg(f.lbeSize->MinValue()).arg(f.lbeSize->MaxValue());
        f.lbeSize->SetValue(answer);
        return 1;
    });
    {
        // A block is selected but none of its markers, so the command reports this and opens no
        // dialog. That is why captions still starts with the input count below.
        TScopedRecordingMessageBoxes boxes;
        container->ChangeMarkerPos();
        ASSERT_EQ(boxes.Requests().size(), 1u);
        EXPECT_EQ(boxes.Requests()[0].Text, QStringLiteral("There is no markers available"));
    }

    answer = 3;
    // Setting the input count also asks for a type; the second choice makes all the new inputs
    // inversions.
    DiagEdit::SetSelectItemRunner([](TForm& form) {
        static_cast<DiagEdit::TfmSelectItem&>(form).RadioGroup1->SetItemIndex(1);
        return 1;
    });
    container->SetInputCount();
    ASSERT_EQ(andBlock->Inputs().size(), 3);
    for (const auto& m : andBlock->Inputs())
        EXPECT_EQ(m.IOType, DiagEdit::itInversion);

    answer = 12;
    container->SetHorizMargin();
    EXPECT_EQ(andBlock->DeltaWidth(), 12);

    // Marker commands act on the selected marker only.
    QPoint pin;
    ASSERT_TRUE(andBlock->GetConPoint(-2, pin, true));
    // GetConPoint returns panel coordinates, whereas a click is relative to the block, hence the
    // subtraction.
    ContainerPage::Click(andBlock, pin - andBlock->Location());
    ASSERT_EQ(andBlock->SelMarkerIndex(), -2);
    answer = 6;
    container->ChangeMarkerSize();
    TMenuItem arrow(form.get());
    arrow.SetTag(DiagEdit::itArrow);
    container->ChangeMarkerType(&arrow);
    // Marker -2 is the second input, which is index 1 in the list. Its neighbours must keep their
    // type.
    EXPECT_EQ(andBlock->Inputs().at(1).IOType, DiagEdit::itArrow);
    EXPECT_EQ(andBlock->Inputs().at(0).IOType, DiagEdit::itInversion);
    EXPECT_EQ(andBlock->Inputs().at(2).IOType, DiagEdit::itInversion);
    ASSERT_TRUE(andBlock->GetConPoint(1, pin, true));
    ContainerPage::Click(andBlock, pin - andBlock->Location());
    ASSERT_EQ(andBlock->SelMarkerIndex(), 1);
    // Answering with the present position gives a value that is certainly acceptable, so any
    // message box is a failure and is reported with its text.
    answer = andBlock->SelMarkerPos();
    TScopedRecordingMessageBoxes boxes;
    container->ChangeMarkerPos();
    for (const auto& r : boxes.Requests())
        ADD_FAILURE() << r.Text.toStdString() << " " << answer;
    // Input count, margin, marker size and the second position command asked for a number. The
    // refused position command and the type change did not.
    ASSERT_EQ(captions.size(), 4);
    EXPECT_EQ(captions[0], QStringLiteral("Input Count 0..30"));
    EXPECT_EQ(captions[1], QStringLiteral("Horiz Margin 4..30"));
    EXPECT_EQ(captions[2], QStringLiteral("Input #2 Size 4..30"));
    EXPECT_TRUE(captions[3].startsWith(QStringLiteral("Output #1 Pos "))) << captions[3].toStdString();
}

TEST_F(ContainerPage, AnAngledSegmentTurnsTheLine)
{
    MakeContainer(true, false);
    LoadFixture();
    container->SetDesignMode(true);
    DiagEdit::TDiagObject* orBlock = Obj(1);
    ContainerPage::Click(orBlock, {30, 30});
    ContainerPage::Click(orBlock, orBlock->Outputs().at(0).P);
    ASSERT_TRUE(container->AddDiagConnection(30, true));
    // Captured by reference, so the same callback serves the right turn and then the left turn.
    int angle = 90;
    DiagEdit::SetSegmentParamsRunner([&](TForm& form) {
        auto& f = static_cast<DiagEdit::TfmEditSegmentParams&>(form);
        EXPECT_TRUE(f.lbeAngle->Enabled());
        f.lbeSize->SetValue(30);
        f.lbeAngle->SetValue(angle);
        return 1;
    });
    container->AddSegmentToConnection();
    angle = -90;
    container->AddSegmentToConnection();
    const QList<QPoint> pts = container->ConList()->Items(1)->Points();
    ASSERT_EQ(pts.size(), 4);
    // The selection moves to each added segment. One segment from creation and two turns make the
    // third segment of connection 2.
    EXPECT_EQ(container->SelInfo(), DiagEdit::MakeSegmentRef(2, 3));
    // Heading right: a right turn goes down the screen, the left turn after it heads right again.
    EXPECT_EQ(pts[2], pts[1] + QPoint(0, 30));
    EXPECT_EQ(pts[3], pts[2] + QPoint(30, 0));
}

TEST_F(ContainerPage, EndWithSegmentProposesTheSegmentAbove)
{
    MakeContainer(true, false);
    LoadFixture();
    container->SetDesignMode(true);
    DiagEdit::TDiagObject* lower = container->CreateObjByDiagType(DiagEdit::doAndLogic, QRect(20, 140, 60, 100));
    // The block was created directly and not through the menu handler, so its events are connected
    // here; the clicks that follow depend on them.
    container->AssignObjEvents(lower);
    ContainerPage::Click(lower, {30, 30});
    QPoint pin;
    ASSERT_TRUE(lower->GetConPoint(1, pin, true));
    ContainerPage::Click(lower, pin - lower->Location());
    // The length is chosen to end near x 100, within the 77 to 120 span of the first segment, so
    // that a line going up from there meets it.
    ASSERT_TRUE(container->AddDiagConnection(100 - pin.x(), true));
    DiagEdit::TDiagConnectList* cons = container->ConList();
    // List indexes count from 0, so 1 is the second connection, which segment references call 2.
    // Angles here are in steps of 45 degrees: -2 is a left turn, which leads up from a line going
    // right.
    cons->AddSegmentToConnection(1, pin.y() - 90, -2); // up, to below the first line
    const std::uint32_t last = DiagEdit::MakeSegmentRef(2, cons->Items(1)->SegmentCount());
    // The segment goes up, so 5 pixels below its end is still on it.
    container->SelectBestSegment(cons->Items(1)->Points().last() + QPoint(0, 5));
    ASSERT_EQ(container->SelInfo(), last);

    QStringList asked;
    // The value is left as proposed and confirmed, so the segment the container suggests is the
    // one joined.
    SetInputQueryRunner([&](const QString& caption, const QString& prompt, QString& value) {
        asked << caption + QLatin1Char('|') + prompt + QLatin1Char('|') + value;
        return true;
    });
    container->EndConnectionWithSegment();
    EXPECT_EQ(asked, QStringList{QStringLiteral("Segment Index|Con,Idx|1,1")});
    const QList<QPoint> pts = cons->Items(1)->Points();
    EXPECT_EQ(pts.last().y(), 58);
    // The end is extended from about y 90 up to the joined line at y 58 with x unchanged, so the
    // segment stays vertical.
    EXPECT_EQ(pts.last().x(), pts[pts.size() - 2].x());
    QApplication::processEvents();
    const QImage img = panel->grab().toImage();
    // The junction dot: the (selected) line's colour on both sides of the vertical line, just below
    // the joined line.
    const QColor lineColour = img.pixelColor(pts.last().x(), 75);
    // The comparison point is away from the blocks and lines. It shows that the sampled colour is
    // not just the background, which would make the next two checks meaningless.
    EXPECT_NE(lineColour, img.pixelColor(300, 100));
    // Two pixels aside and two below the junction is about 2.8 pixels from its centre, inside a
    // dot of radius 4 but off both thin lines.
    EXPECT_EQ(img.pixelColor(pts.last().x() - 2, 60), lineColour);
    EXPECT_EQ(img.pixelColor(pts.last().x() + 2, 60), lineColour);
}
