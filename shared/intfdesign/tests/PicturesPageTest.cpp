/*
 * Builds the "Pictures" page in a window and checks that its group, button and pictures follow the
 * stage list. A test sets up the host first, builds the page from the host's settings, then moves
 * the list and looks at captions, rendered pixels and the request codes the host recorded. The
 * host is shared by all pages built within one test, so codes are cleared before a count and the
 * holder between builds.
 */
#include "PageDemoHost.h"
#include "uRegButton.h"
#include "uRegControls.h"
#include "uRegForm.h"
#include "uRegGroup.h"
#include "uRegImage.h"
#include "uRegList.h"
#include "uRegNumber.h"
#include "uRegPanels.h"

#include <QApplication>
#include <QDir>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>

namespace PicturesPageTest_impl {

// The window a page is built into: it hands the page the host's show procedure.
class TPicturesWindow : public TWinControl, public IShowProcExposable
{
    Q_OBJECT
    Q_INTERFACES(IShowProcExposable)
public:
    explicit TPicturesWindow(TShowDesignFormProc proc) : fProc(std::move(proc)) { SetBounds(0, 0, 400, 200); }
    TShowDesignFormProc GetShowProc() override { return fProc; }

private:
    TShowDesignFormProc fProc;
};

class PicturesPage : public ::testing::Test
{
protected:
    void SetUp() override { RegisterControls(); }

    // The page loads from host.Settings, so bytes a test depends on are written before this call.
    TRegForm* Build(TPicturesWindow& window)
    {
        return CreateRegFormFast(&window, "FormKey=Pictures", "", &host.Holder, host.SettingsRec(), {});
    }
    // Gives null when the component isn't a T, which is why tests assert the result before using
    // it.
    template <class T> static T* Find(TRegForm* page, const char* name)
    {
        return qobject_cast<T*>(FindOwnedComponent(page, QString::fromLatin1(name)));
    }
    QImage Grab(QWidget* w)
    {
        QImage image(w->size(), QImage::Format_ARGB32);
        // A new QImage holds undefined pixels; magenta makes any spot the widget leaves unpainted
        // stand out.
        image.fill(Qt::magenta);
        w->render(&image);
        return image;
    }
    // Counts since the test last cleared host.Codes.
    int Requests(int code) const { return int(host.Codes.count(code)); }

    TPageDemoHost host;
};

// Sends the events straight to the widget, so the window needn't be visible. The call returns
// after the click is handled, including any modal form it opens.
void Click(QWidget* w)
{
    const QPointF at(4, 4);
    QMouseEvent press(QEvent::MouseButtonPress, at, w->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, w->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    QApplication::sendEvent(w, &release);
}

} // namespace PicturesPageTest_impl

using PicturesPageTest_impl::PicturesPage;

TEST_F(PicturesPage, ChoosingAStageCaptionsTheGroupAndOpensItsBlock)
{
    using namespace PicturesPageTest_impl;
    int notSaved = -1;
    bool checked = false;
    host.OnShow = [&](const QString& key, const QString& tokens) {
        // Queued before ShowRegForm because that call blocks; the timer then fires inside the
        // modal loop, checks the form and closes it. If no modal form is active, checked stays
        // false and the test fails.
        QTimer::singleShot(0, [&] {
            auto* w = qobject_cast<TRegSmpForm*>(QApplication::activeModalWidget());
            if (!w) return;
            EXPECT_EQ(w->Caption(), "Stage 3");
            if (auto* number = w->findChild<TRegNumber*>("numBlock"))
                EXPECT_EQ(number->DataOffset(), 32 + 2 * 12) << "bound to stage 3";
            checked = true;
            w->Close();
        });
        ShowRegForm(notSaved, key, tokens, &host.Holder, host.SettingsRec(), {}, false, true);
    };
    TPicturesWindow window(host.GetShowProc());
    TRegForm* page = Build(window);
    auto* list = Find<TRegList>(page, "lstStage");
    auto* group = Find<TRegGroup>(page, "grpStage");
    auto* button = Find<TRegButton>(page, "btnStage");
    ASSERT_TRUE(list && group && button);
    EXPECT_EQ(list->GetItemCount(), 3);

    // The index counts from 0 and the captions from 1, so index 2 is "Stage 3". The token carries
    // the index: STG=2 gives the block offset 32 + 2 * 12 = 56.
    list->SetCurIndex(2);
    EXPECT_EQ(group->Caption(), "Stage 3");
    EXPECT_TRUE(button->Enabled());
    EXPECT_EQ(button->Caption(), "Stage 3");
    Click(button->PushButton());
    ASSERT_EQ(host.Shown.size(), 1);
    EXPECT_EQ(host.Shown[0].first, "FormKey=StageBlock");
    EXPECT_EQ(host.Shown[0].second, "STG=2@Caption=Stage 3");
    EXPECT_TRUE(checked) << "the modal block opened";

    list->SetCurIndex(0);
    EXPECT_FALSE(button->Enabled()) << "item 0 disables";
    EXPECT_EQ(group->Caption(), "Stage 1");

    window.show();
    // Saving a pixmap doesn't create folders, so the path is made first.
    QDir().mkpath(QStringLiteral(VORNA_BUILD_DIR "/artefacts"));
    list->SetCurIndex(2);
    EXPECT_TRUE(window.grab().save(QStringLiteral(VORNA_BUILD_DIR "/artefacts/pictures-page.png")));
}

TEST_F(PicturesPage, PicturesFollowTheirBitTheListAndTheScale)
{
    using namespace PicturesPageTest_impl;
    // The two values differ in bit 3 alone, so the change from red to green must come from that
    // bit.
    for (const std::uint8_t byte : {std::uint8_t(0x00), std::uint8_t(0x08)}) {
        host.Settings[8] = byte;
        TPicturesWindow window(host.GetShowProc());
        TRegForm* page = Build(window);
        auto* bit = Find<TRegBitImg>(page, "imgBreaker");
        ASSERT_NE(bit, nullptr);
        EXPECT_EQ(Grab(bit).pixelColor(1, 1), byte ? QColor(Qt::green) : QColor(Qt::red)) << int(byte);
        // Cleared while this round's window still exists, so the next build starts with an empty
        // holder.
        host.Holder.Clear();
    }

    TPicturesWindow window(host.GetShowProc());
    TRegForm* page = Build(window);
    auto* list = Find<TRegList>(page, "lstStage");
    auto* scheme = Find<TRegImage>(page, "imgScheme");
    auto* back = Find<TRegImgPnl>(page, "pnlBack");
    ASSERT_TRUE(list && scheme && back);
    EXPECT_EQ(back->Picture()->Width(), 8) << "the device's own picture";
    EXPECT_EQ(back->GetTargetName(), "Background");

    // Stage 1 (key 0) shows the drawing on the page's colour.
    list->SetCurIndex(0);
    ASSERT_EQ(scheme->ItemIndex(), 0);
    QImage shown = Grab(scheme);
    EXPECT_EQ(shown.pixelColor(30, 10), QColor(Qt::blue)) << "inside the drawing's rectangle";
    EXPECT_EQ(shown.pixelColor(5, 10), ColorToQColor(page->Color())) << "the parent's colour";

    // Each change of stage asks at most once for a drawing and once for an image, all from the picture.
    for (const int item : {1, 2, 0}) {
        host.Codes.clear();
        list->SetCurIndex(item);
        EXPECT_LE(Requests(405), 1) << item;
        EXPECT_LE(Requests(404), 1) << item;
        EXPECT_EQ(scheme->ItemIndex(), item);
    }
    host.Codes.clear();
    scheme->repaint();
    EXPECT_TRUE(host.Codes.isEmpty()) << "a repaint asks nothing";
    scheme->SetUseImage(true);
    EXPECT_EQ(host.Codes, QList<int>{404});
    EXPECT_EQ(Grab(scheme).pixelColor(1, 1), QColor(Qt::yellow)) << "the drawing row's image";
    // Back to drawing mode, so the scale alone accounts for the missing 405 request that follows.
    scheme->SetUseImage(false);

    // Below half size drawings are not asked for: the row's image is shown.
    SetScaleFactor(0.4);
    // Cleared after the scale is set, so the count covers UpdateImage alone.
    host.Codes.clear();
    scheme->UpdateImage();
    EXPECT_EQ(host.Codes, QList<int>{404});
    EXPECT_EQ(scheme->Graphic().size(), QSize(6, 6));
    // The scale factor is global; put back so later tests run at full size.
    SetScaleFactor(1);
}

#include "PicturesPageTest.moc"
