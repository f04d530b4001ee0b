// The drawings the device packages make of their protection functions: the block scheme primitives
// (the points where lines leave them, their fills and frames, fitted and turned texts), the scheme
// window (captions, paint procedure, saving as a bitmap, the titled picture) and the polar dial of a
// directional zone.
#include "KV61TestModelFixture.h"

#include "KV61/KV61Forms/Units/uKV61Common_Info.h"
#include "KV61/KV61Forms/tests/testpackage/KV61TestInfo.h"
#include "KV61/KV61Forms/ufrmKV61_Circle.h"
#include "KV61/KV61Forms/ufrmKV61_Scheme.h"

#include "Canvas.h"
#include "ExtCtrls.h"
#include "ExtCtrlsExt.h"
#include "FileDialogs.h"
#include "StdCtrls.h"
#include "uBaseTextViewer.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <functional>

namespace {

constexpr QRgb Grey = 0xCACACA;
constexpr QRgb Black = 0x000000;

// Masks off the alpha byte, which pixel() returns as 0xFF for an opaque picture: 0xFFCACACA
// becomes 0xCACACA and can be compared with Grey and Black.
QRgb Rgb(const QImage& Image, const QPoint& P)
{
    return Image.pixel(P) & 0xFFFFFF;
}

// A scheme window drawing on a white picture.
struct TPictureScheme
{
    // The member order matters: Canvas holds a pointer to Picture and Scheme one to Canvas, so
    // each is built after, and destroyed before, what it points to. The fill is needed because a
    // new QImage has undefined pixels.
    TPictureScheme() : Picture(200, 200, QImage::Format_RGB32), Canvas(&Picture)
    {
        Picture.fill(Qt::white);
        Scheme.SetCanvas(&Canvas);
    }
    QImage Picture;
    TCanvas Canvas;
    TfrmKV61_Scheme Scheme;
};

// Rows of black pixels in column X between the two rows, counted as runs.
int BlackRuns(const QImage& Image, int X, int From, int To)
{
    int runs = 0;
    bool inRun = false;
    for (int y = From; y <= To; ++y) {
        const bool black = Rgb(Image, QPoint(X, y)) == Black;
        // A run counts at its first black pixel, so line thickness does not matter: black, black,
        // white, black gives 2. A single pixel of another shade also splits a run.
        if (black && !inRun) ++runs;
        inRun = black;
    }
    return runs;
}

} // namespace

TEST(KV61SchemePrimitives, OutputPointsFillsAndFrames)
{
    // The edges are x + width and y + height; QRect::right() and bottom() would give 109 and 79.
    const QRect R(10, 20, 100, 60); // right 110, bottom 80
    struct Case
    {
        const char* Name;
        std::function<QPoint(TfrmKV61_Scheme&)> Draw;
        QPoint Output, Inside, Frame;
    };
    // Written by Triger through its second argument when that case runs, and checked after the
    // loop.
    QPoint set;
    // Output is the point the primitive returns, where a line leaves it: the right edge at
    // mid-height, 20 + 60 / 2 = 50, except for InPut, which returns the bottom right corner.
    // Inside is a pixel expected to show the fill, Frame one on the outline. The outline of AI is
    // probed at x = 60, half the width in, because its arrows take up the left part.
    const Case cases[] = {
        {"SAnd", [&](TfrmKV61_Scheme& s) { return s.SAnd(R); }, {110, 50}, {100, 70}, {10, 50}},
        {"Delay", [&](TfrmKV61_Scheme& s) { return s.Delay(R, "T1"); }, {110, 50}, {107, 23}, {10, 50}},
        {"Step", [&](TfrmKV61_Scheme& s) { return s.Step(R, "I>", "5.0"); }, {110, 50}, {107, 23}, {10, 50}},
        {"Deraction", [&](TfrmKV61_Scheme& s) { return s.Deraction(R, "Направл.", "Вперёд", "Назад"); },
         {110, 50}, {108, 78}, {10, 50}},
        {"Triger", [&](TfrmKV61_Scheme& s) { return s.Triger(R, set); }, {110, 50}, {107, 78}, {109, 50}},
        {"InPut", [&](TfrmKV61_Scheme& s) { return s.InPut(R, "DI1", "Пуск"); }, {110, 80}, {13, 53}, {10, 70}},
        {"AI", [&](TfrmKV61_Scheme& s) { return s.AI(R, "3", "Ток", "1.5"); }, {110, 50}, {107, 29}, {60, 50}},
    };
    for (const Case& c : cases) {
        // A new picture per case, so that ink from one primitive cannot satisfy the checks of the
        // next.
        TPictureScheme p;
        EXPECT_EQ(c.Draw(p.Scheme), c.Output) << c.Name;
        EXPECT_EQ(Rgb(p.Picture, c.Inside), Grey) << c.Name;
        EXPECT_EQ(Rgb(p.Picture, c.Frame), Black) << c.Name;
    }
    // The set input lies on the left edge, a quarter of the way down: 20 + 60 / 4 = 35.
    EXPECT_EQ(set, QPoint(10, 35));

    // "&" at a fifth of the width and a thirtieth of the height: its ink starts right of x = 30.
    TPictureScheme gate;
    gate.Scheme.SAnd(R);
    bool inkLeftOfIt = false, ink = false;
    // The scan starts one pixel inside the frame's left and top edges, so the outline is not taken
    // for ink. The fill has a grey level of 202, well above the limit of 100.
    for (int y = 21; y < 40; ++y)
        for (int x = 11; x < 60; ++x) {
            const bool dark = qGray(gate.Picture.pixel(x, y)) < 100;
            ink = ink || dark;
            inkLeftOfIt = inkLeftOfIt || (dark && x < 30);
        }
    // Without this check a gate with no text at all would pass the next one.
    EXPECT_TRUE(ink);
    EXPECT_FALSE(inkLeftOfIt);
}

TEST(KV61SchemePrimitives, ArrowsDotsAndTheCurrentInputsOfEachCode)
{
    // The head points right with its tip at the given point: its base is 18 back (50 - 18 = 32)
    // and reaches 5 to either side for size 10. QPolygon compares points in order, so the tip has
    // to come first.
    EXPECT_EQ(TfrmKV61_Scheme::ArrowHead(QPoint(50, 0), 10), QPolygon({{50, 0}, {32, -5}, {32, 5}}));
    TPictureScheme p;
    // With the tip at x = 50 and the base at x = 32, the head is about 2.8 pixels high on each
    // side of the line at x = 40, so (40, 102) is inside it. At x = 30 only the line is left, and
    // row 104 is clear of it.
    p.Scheme.Arrow(QPoint(0, 100), QPoint(50, 100), 10);
    EXPECT_EQ(Rgb(p.Picture, {10, 100}), Black);  // the line
    EXPECT_EQ(Rgb(p.Picture, {40, 102}), Black);  // inside the head
    EXPECT_NE(Rgb(p.Picture, {30, 104}), Black);  // behind it
    p.Scheme.Dot(QPoint(150, 150), 5);
    EXPECT_EQ(Rgb(p.Picture, {150, 150}), Black);
    p.Scheme.Invers(QPoint(150, 50), 5);
    EXPECT_EQ(Rgb(p.Picture, {150, 50}), 0xFFFFFFu);
    // The outline passes 5 pixels left of the centre, at 150 - 5 = 145.
    EXPECT_EQ(Rgb(p.Picture, {145, 50}), Black);

    // The inputs' arrows run from R's left edge: three of them, or two for codes 1 and 2.
    const QRect R(10, 20, 100, 60);
    for (const auto& [code, arrows] : {std::pair{"3", 3}, std::pair{"1A", 2}, std::pair{"2", 2}, std::pair{"", 3}}) {
        TPictureScheme ai;
        ai.Scheme.AI(R, code, "Ток", "1.5");
        // Column 12 is just right of where the arrows start and well left of the outline at x =
        // 60, so each arrow's line crosses it as one run. The "1A" case shows that a letter after
        // the digit still gives two arrows, and an empty code gives three.
        EXPECT_EQ(BlackRuns(ai.Picture, R.x() + 2, 0, 199), arrows) << code;
    }
}

TEST(KV61SchemePrimitives, FittedAndTurnedTexts)
{
    TPictureScheme p;
    // This is the canvas's own font, so the height that TextHeight chooses can be read back
    // through the pointer.
    TFont* font = p.Canvas.Font();
    font->SetHeight(-17);
    const QRect R(10, 20, 100, 60);
    // An empty text has nothing to fit and leaves the font as it was.
    p.Scheme.TextHeight(R, QString());
    EXPECT_EQ(font->Height(), -17);
    p.Scheme.TextHeight(R, "ABC");
    const int fitted = font->Height();
    EXPECT_GT(fitted, 1);
    EXPECT_LT(p.Canvas.TextWidth("ABC"), R.width());
    EXPECT_LT(p.Canvas.TextHeight("ABC"), R.height());
    // One step larger has to reach the rectangle's width or height, which shows that the fitted
    // height is the largest that stays strictly inside both.
    font->SetHeight(fitted + 1);
    EXPECT_TRUE(p.Canvas.TextWidth("ABC") >= R.width() || p.Canvas.TextHeight("ABC") >= R.height());

    // Drawn while a paint runs: the turned texts leave the painter as they found it.
    QImage picture(300, 200, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    TCanvas canvas(&picture);
    // The canvas now draws through a painter owned by the caller. A rotation left on it would turn
    // whatever is drawn next, so the transform is checked after the calls that turn text.
    canvas.BeginPaint(&painter);
    TfrmKV61_Scheme scheme;
    scheme.SetCanvas(&canvas);
    scheme.Step(QRect(10, 20, 100, 60), "I>", "5.0");
    EXPECT_TRUE(painter.worldTransform().isIdentity());
    scheme.Deraction(QRect(150, 20, 100, 60), "Направл.", "Вперёд", "Назад");
    scheme.AI(QRect(10, 100, 100, 60), "3", "Ток", "1.5");
    EXPECT_TRUE(painter.worldTransform().isIdentity());
    canvas.EndPaint();
    // The painter is ended before the pixels are read. The three figures do not overlap, so the
    // scan below sees ink of the step alone.
    painter.end();
    // Upward text: the value's ink is taller than wide in the step's right half.
    int top = 200, bottom = -1, left = 300, right = -1;
    // Covers the step's right half, x from 60 to 110, less a few pixels at the borders to keep the
    // frame lines out.
    for (int y = 23; y < 77; ++y)
        for (int x = 62; x < 108; ++x)
            if (qGray(picture.pixel(x, y)) < 100) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
                left = std::min(left, x);
                right = std::max(right, x);
            }
    // Must stop the test here: with no ink the start values would give -1 - 200 = -201 for the
    // height and -1 - 300 = -301 for the width, and the comparison below would pass.
    ASSERT_GE(bottom, 0);
    EXPECT_GT(bottom - top, right - left);
}

TEST(KV61CircleDial, DialCentreRadiiAndAngles)
{
    TfrmKV61_Circle frame;
    // The size is set before Init, because the centre and both radii follow from it: a 200 by 200
    // frame gives (100, 100), 65 and 70.
    frame.SetBounds(0, 0, 200, 200);
    EXPECT_FALSE(frame.imgCircle->Visible());
    frame.Init();
    EXPECT_TRUE(frame.imgCircle->Visible());
    EXPECT_EQ(frame.Centre(), QPoint(100, 100));
    EXPECT_EQ(frame.Radius().Inner, 65);
    EXPECT_EQ(frame.Radius().Outer, 70);
    const QPoint c(100, 100);
    // Angles run counterclockwise from the right, while y grows downwards, so 90 degrees is up:
    // 100 - 70 = 30.
    EXPECT_EQ(TfrmKV61_Circle::GetAngPoint(c, 70, 90), QPoint(100, 30));
    EXPECT_EQ(TfrmKV61_Circle::GetAngPoint(c, 70, 0), QPoint(170, 100));
    EXPECT_EQ(TfrmKV61_Circle::GetAngPoint(c, 70, 180), QPoint(30, 100));

    const QImage& dial = frame.Image();
    ASSERT_EQ(dial.size(), QSize(200, 200));
    EXPECT_EQ(Rgb(dial, {100, 5}), Black);   // vertical axis
    EXPECT_EQ(Rgb(dial, {5, 100}), Black);   // horizontal axis
    EXPECT_EQ(Rgb(dial, TfrmKV61_Circle::GetAngPoint(c, 70, 45)), Black); // circle
    // Radius 72 is just outside the circle at 70, so black there comes from a tick and not from
    // the circle.
    EXPECT_EQ(Rgb(dial, TfrmKV61_Circle::GetAngPoint(c, 72, 45)), Black); // a tick
    EXPECT_NE(Rgb(dial, TfrmKV61_Circle::GetAngPoint(c, 72, 50)), Black); // none between ticks
    // The labels: ink beside the axes' ends.
    auto inked = [&](const QRect& Area) {
        for (int y = Area.top(); y <= Area.bottom(); ++y)
            for (int x = Area.left(); x <= Area.right(); ++x)
                if (qGray(dial.pixel(x, y)) < 100) return true;
        return false;
    };
    // The areas start 3 pixels off the axes, at 103, so that the axis lines themselves do not
    // count as ink.
    EXPECT_TRUE(inked(QRect(103, 0, 15, 12)));   // "90"
    EXPECT_TRUE(inked(QRect(103, 180, 20, 15))); // "270"
    EXPECT_TRUE(inked(QRect(0, 103, 20, 12)));   // "180"
    EXPECT_TRUE(inked(QRect(190, 103, 9, 12)));  // "0"
}

TEST(KV61CircleDial, ZoneSectorArrowAndValuesOutOfRange)
{
    TfrmKV61_Circle frame;
    frame.SetBounds(0, 0, 200, 200);
    frame.Init();
    const QPoint c = frame.Centre();
    // Sampled from the empty dial before a zone is drawn, so the test does not depend on what the
    // background colour is.
    const QRgb background = Rgb(frame.Image(), {20, 20});
    // The first value is the middle of the zone and the second its full width: 10 and 40 cover -10
    // to 30 degrees. So 20 and 355 (that is, -5) are inside, across zero, while 40 is outside.
    frame.ZNZArea(10, 40);
    // A copy, not a reference: it keeps this picture for the comparisons below while the frame
    // goes on drawing.
    const QImage zone = frame.Image();
    EXPECT_EQ(Rgb(zone, TfrmKV61_Circle::GetAngPoint(c, 40, 20)), TfrmKV61_Circle::SectorRgb);
    EXPECT_EQ(Rgb(zone, TfrmKV61_Circle::GetAngPoint(c, 40, 355)), TfrmKV61_Circle::SectorRgb);
    EXPECT_EQ(Rgb(zone, TfrmKV61_Circle::GetAngPoint(c, 40, 200)), background);
    EXPECT_EQ(Rgb(zone, TfrmKV61_Circle::GetAngPoint(c, 40, 40)), background);
    // The arrow follows the middle angle in red, goes past the outer circle at 70 and ends before
    // 79.
    for (int r : {20, 60, 74})
        EXPECT_EQ(Rgb(zone, TfrmKV61_Circle::GetAngPoint(c, r, 10)), 0xFF0000u) << r;
    EXPECT_NE(Rgb(zone, TfrmKV61_Circle::GetAngPoint(c, 79, 10)), 0xFF0000u);

    // A width of 360, an angle of 400 and an angle of -1 are each ignored, leaving the previous
    // zone on the dial pixel for pixel.
    frame.ZNZArea(10, 360);
    EXPECT_EQ(frame.Image(), zone);
    frame.ZNZArea(400, 40);
    EXPECT_EQ(frame.Image(), zone);
    frame.ZNZArea(-1, 40);
    EXPECT_EQ(frame.Image(), zone);

    // A new zone starts from the empty dial.
    frame.ZNZArea(180, 20);
    // The new zone covers 170 to 190 degrees, so 20 degrees, coloured before, must show the
    // background again.
    EXPECT_EQ(Rgb(frame.Image(), TfrmKV61_Circle::GetAngPoint(c, 40, 20)), background);
    EXPECT_EQ(Rgb(frame.Image(), TfrmKV61_Circle::GetAngPoint(c, 40, 185)), TfrmKV61_Circle::SectorRgb);
}

namespace {

class TSchemeTest_DevInfo : public TKV61Common_DevInfo
{
public:
    explicit TSchemeTest_DevInfo(bool IsEmul) : TKV61Common_DevInfo(IsEmul)
    {
        // Assigned in the body because a derived class cannot initialise an inherited member in
        // its initialiser list.
        cKV61Common_Info = KV61Common_InfoClass<TKV61Test_Info>();
    }
};

class KV61SchemeWindow : public KV61TestModelFixture
{
protected:
    void SetUp() override
    {
        FormsOnKVLib::SetUp();
        StartOnTheTestModel();
        // A fatal assertion inside a called function returns only from that function, so SetUp has
        // to check for it and stop itself.
        if (HasFatalFailure()) return;
        fInfo = MakeEmulatedInfo<TSchemeTest_DevInfo, TKV61Test_Info>();
        ASSERT_NE(fInfo, nullptr);
    }
    void TearDown() override
    {
        // Put back first, since the installed runner captures this fixture. The objects are then
        // released by hand before the library is destroyed; left to the members' destructors, they
        // would outlive it. GoogleTest runs TearDown after a failed SetUp too, when fInfo may
        // still be empty.
        TFileDialog::SetRunner(fPreviousRunner);
        fInfo.reset();
        fMap.reset();
        KV61::DestroyKV61_Lib();
        SetDeviceID(0);
        FormsOnKVLib::TearDown();
    }
    // Answers the save dialog with Name in the folder it is shown; remembers what it was shown.
    void AnswerSave(const QString& Name)
    {
        // Name is captured by value because the runner is called after this function returns. The
        // dialog's properties are read before the file name is set, and returning true accepts the
        // dialog. A second call without restoring the runner first would save this lambda as the
        // previous one.
        fPreviousRunner = TFileDialog::SetRunner([this, Name](TFileDialog& d) {
            Shown = {d.Title(), d.Filter(), d.DefaultExt(), d.InitialDir()};
            d.SetFileName(Name);
            return true;
        });
    }

    std::unique_ptr<TKV61Test_Info> fInfo;
    TFileDialog::TRunner fPreviousRunner;
    // Title, filter, default extension and initial folder, in that order.
    QStringList Shown;
};

} // namespace

TEST_F(KV61SchemeWindow, CaptionsPaintSavingAndTheTitledPicture)
{
    TfrmKV61_Scheme scheme;
    scheme.Init(fInfo.get());
    EXPECT_EQ(scheme.Caption(), "Блок схема");
    EXPECT_EQ(scheme.ClientWidth(), 710);
    EXPECT_EQ(scheme.ClientHeight(), 386);
    EXPECT_EQ(scheme.btnClose->Caption(), "Закрыть");
    EXPECT_EQ(scheme.btnPrint->Caption(), "Печать");
    EXPECT_EQ(scheme.btnSave->Caption(), "Сохранить");
    QObject* sender = nullptr;
    int paints = 0;
    scheme.SetPaintEvent(TNotifyEvent([&](QObject* Sender) {
        sender = Sender;
        // Only counted as more than zero below, since a window may be repainted any number of
        // times.
        ++paints;
        scheme.SAnd(QRect(20, 100, 60, 80));
    }));
    scheme.show();
    // grab() renders the widget at once, so the paint handler runs without waiting for the event
    // loop. The pixel (40, 140) lies inside the gate drawn at x 20 to 80 and y 100 to 180.
    const QImage shown = scheme.pbMain->grab().toImage();
    EXPECT_GT(paints, 0);
    EXPECT_EQ(sender, scheme.pbMain);
    EXPECT_EQ(Rgb(shown, {40, 140}), Grey);

    QTemporaryDir dir;
    // Given without an extension, so the file found below shows that ".bmp" was added.
    const QString file = dir.filePath("mtz1");
    AnswerSave(file);
    scheme.btnSave->Click();
    EXPECT_EQ(Shown, QStringList({"Сохранить бок схему", "Рисунки|*.bmp", ".bmp", uBaseTextViewer::UserDataFolder()}));
    QFile saved(file + ".bmp");
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    // "BM" is the signature of a Windows bitmap, so the content is checked as well as the name.
    EXPECT_EQ(saved.read(2), QByteArray("BM"));
    saved.close();
    QImage bitmap(file + ".bmp");
    EXPECT_EQ(bitmap.size(), scheme.pbMain->size());
    EXPECT_EQ(Rgb(bitmap, {40, 140}), Grey);
    // The next dialog starts in the folder chosen, kept in the model's storage.
    TFileDialog::SetRunner(fPreviousRunner);
    // The runner was restored just above, so that AnswerSave does not remember its own earlier
    // lambda as the previous one. This name already ends in ".bmp" and must be kept as it is.
    AnswerSave(dir.filePath("again.bmp"));
    scheme.SaveScheme();
    ASSERT_EQ(Shown.size(), 4);
    EXPECT_EQ(Shown[3], QFileInfo(file).absolutePath());
    EXPECT_TRUE(QFile::exists(dir.filePath("again.bmp")));

    QImage* titled = scheme.GetWiringBMap();
    ASSERT_NE(titled, nullptr);
    EXPECT_EQ(titled->size(), scheme.pnlMain->size());
    // A second call returns the same picture, and the test does not delete it.
    EXPECT_EQ(scheme.GetWiringBMap(), titled);
    // The title's ink lies in the top tenth, in the middle.
    const int strip = int(std::nearbyint(titled->height() * 0.1));
    int inkLeft = titled->width(), inkRight = -1;
    for (int y = 0; y < strip; ++y)
        for (int x = 0; x < titled->width(); ++x)
            if (qGray(titled->pixel(x, y)) < 128) {
                inkLeft = std::min(inkLeft, x);
                inkRight = std::max(inkRight, x);
            }
    // Needed before the centring check: with no ink the start values average to (width - 1) / 2,
    // which would pass as centred.
    ASSERT_GE(inkRight, 0);
    EXPECT_NEAR((inkLeft + inkRight) / 2.0, titled->width() / 2.0, titled->width() * 0.05);
}
