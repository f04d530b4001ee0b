// The KV610-LNb settings tab in the program: opened on the emulated relay with the OZ stage drawn, and over
// the relay simulator, a general setting written, confirmed and read back, the last group's last ZNZ
// stage read by its own addresses.

#include "KV610PackagesFixture.h"

#include "Buttons.h"
#include "ComCtrls.h"
#include "ExtCtrls.h"
#include "KV610/KV610Forms/Units/uGroupSettingsBtn.h"
#include "KV610/KV610Forms/Units/uKV610_RootInfo.h"
#include "KV610/KV610Forms/Units/uLstPage.h"
#include "KV610/KV610Forms/Units/ufrmDevSettings.h"
#include "KV610/KV610Forms/Units/ufrmSettingsChanel.h"
#include "KV610/KV610Forms/Units/ufrmSettingsPage.h"
#include "KV610/KV610Forms/ufrmDevMain.h"
#include "QBPanel.h"
#include "StdCtrls.h"
#include "TKVComboBox.h"
#include "TKVSpinEdit.h"
#include "uFrmPageControl.h"
#include "uKVPassword.h"
#include "uScan.h"
#include "StdCtrls.h"


using namespace scantest;

namespace {

// Selects a function, group and stage on the settings tab by index and checks the editors and
// drawings that result. The emulated tests judge the page alone, while two of those over the line
// also search the simulator's request log, where a mark taken before a click separates its
// requests from earlier ones. A page is ready once its editors show the relay's values, so the
// tests wait for a known value before they change a setting. A save is then expected to send its
// writes, the read of the block and the confirmation, in that order.
class KV610LNbSettingsTab : public KV610PackagesFixture
{
protected:
    // The cast gives null when the page at Index is missing or is not a stage-tabbed page, and
    // callers here use the result at once, so Index must name a function that has stages.
    static TfrmSettingsChanel* Chanel(TfrmDevSettings* Settings, int Index)
    {
        return qobject_cast<TfrmSettingsChanel*>(Settings->frmLstPage->GetPage(Index));
    }
    // The red pixels of the drawing by quadrant (0 upper right, counter-clockwise), seen from its centre.
    static QList<int> RedByQuadrant(const QImage& Image)
    {
        QList<int> q{0, 0, 0, 0};
        // Pixel rows grow downwards, so a row smaller than cy lies in the upper half of the
        // drawing.
        const int cx = Image.width() / 2, cy = Image.height() / 2;
        for (int y = 0; y < Image.height(); ++y)
            for (int x = 0; x < Image.width(); ++x) {
                const QColor c = Image.pixelColor(x, y);
                // A pixel counts as red with red at least 200 and green and blue at most 80, which
                // leaves out white, grey and pale blended edges.
                if (c.red() < 200 || c.green() > 80 || c.blue() > 80) continue;
                // A band of five pixels, offsets -2 to 2, around both axes is skipped. A red line
                // running along an axis would otherwise spill into the neighbouring quadrant and
                // break the check for zero there.
                if (std::abs(x - cx) < 3 || std::abs(y - cy) < 3) continue;
                // With the centre at (100, 100), a pixel at (150, 40) goes to quadrant 0, (40, 40)
                // to 1, (40, 150) to 2 and (150, 150) to 3.
                q[x > cx ? (y < cy ? 0 : 3) : (y < cy ? 1 : 2)]++;
            }
        return q;
    }
    // Editors are matched through their Qt properties, so one call serves list and number editors
    // alike. A negative Bit accepts an editor of whatever bit. isVisibleTo asks whether the editor
    // would show if Page did, so hidden parents inside Page count and the state of the window
    // around it does not.
    static bool ShownEditor(QWidget* Page, const QString& RegName, int Bit = -1)
    {
        for (QWidget* w : Page->findChildren<QWidget*>())
            if (w->property("RegName").toString() == RegName && w->isVisibleTo(Page) &&
                (Bit < 0 || w->property("BitNumber").toInt() == Bit))
                return true;
        return false;
    }
};

} // namespace

TEST_F(KV610LNbSettingsTab, TheEmulatedRelayShowsItsFirstOZStageDrawn)
{
    QPointer<QWidget> window = OpenEmulated(QStringLiteral("KV610-LNb"));
    ASSERT_TRUE(window);
    window->resize(980, 620);
    TfrmDevSettings* settings = OpenSettings(window);
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->frmLstPage->SelectIndex(), 0);
    EXPECT_EQ(settings->GroupBtn->ItemIndex(), 0);
    TfrmSettingsPage* page = Page(settings, 0);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(Chanel(settings, 0)->pgc->ActivePage()->Caption(), QStringLiteral("ОЗ 1"));
    // The editors are bound to the first stage's registers some time after the page appears. Once
    // the first of them is found, the others are checked without another wait.
    ASSERT_TRUE(WaitFor(5000, [&] { return ShownEditor(page, QStringLiteral("UST_GRP01_ToAI_OZ1_Zsrb")); }));
    EXPECT_TRUE(ShownEditor(page, QStringLiteral("UST_GRP01_ToAI_OZ1_Mode")));
    EXPECT_TRUE(ShownEditor(page, QStringLiteral("UST_GRP01_ToAI_OZ1_CH")));
    EXPECT_TRUE(ShownEditor(page, QStringLiteral("UST_GRP01_ToAI_OZ1_FL"), 1));
    // The directional circle cut to 0..90 degrees: red only in the upper right quadrant.
    auto* drawing = page->findChild<TQBPanel*>(QStringLiteral("pnlDiagram"));
    ASSERT_NE(drawing, nullptr);
    QList<int> red;
    // The panel is repainted on each poll because the picture depends on values that may arrive
    // between two polls. The last counts stay in red for the check of the other quadrants below.
    ASSERT_TRUE(WaitFor(5000, [&] {
        drawing->repaint();
        red = RedByQuadrant(drawing->Image());
        return red[0] > 50;
    })) << red[0];
    // One stray pixel is enough to fail here. That is workable because RedByQuadrant has already
    // left out the strips along the axes.
    EXPECT_EQ(red[1] + red[2] + red[3], 0) << red[1] << ' ' << red[2] << ' ' << red[3];
    KeepGrab(window, QStringLiteral("kv610-lnb-settings-emul.png"));
    CloseWindow(window);
}

TEST_F(KV610LNbSettingsTab, AGeneralSettingIsWrittenConfirmedAndReadBackOverTheLine)
{
    ASSERT_NO_FATAL_FAILURE(StartRelay(QStringLiteral("KV610_LNb.db")));
    QPointer<QWidget> window;
    ASSERT_NO_FATAL_FAILURE(OpenWindow(window));
    window->resize(980, 620);
    TfrmDevSettings* settings = OpenSettings(window);
    ASSERT_NE(settings, nullptr);

    // "Общие" of group 1.
    settings->frmLstPage->SetSelectIndex(9);
    TfrmSettingsPage* basic = Page(settings, 9);
    TKVSpinEdit* zn = nullptr;
    // The editor is looked up again on each poll, and the null check covers the time before the
    // page has bound it. The value 8.00 shows that the relay's reply has reached the page, so the
    // new text is typed over a loaded setting.
    ASSERT_TRUE(WaitFor(5000, [&] {
        zn = Editor(basic, QStringLiteral("UST_GRP01_ToAI_Common_Zn"));
        return zn && zn->Text() == QStringLiteral("8.00");
    }));
    // The page is read as one block: address 0x512C is 20780 and the count is 0x0A, so registers
    // 20780 to 20789 arrive together. The setting written below, at 0x5130 or 20784, lies inside
    // it.
    EXPECT_TRUE(fSlave.RelaySimRequests().contains(QStringLiteral("01 03 51 2C 00 0A 14 F8")));
    const qsizetype before = fSlave.RelaySimRequests().size();
    zn->SetText(QStringLiteral("9.00"));
    basic->btnSave->Click();
    // The typed 9.00 travels in hundredths, high byte first: 900 is 0x0384, hence the data bytes
    // 03 84. After the write comes the read of the whole block, then the 0x67 confirmation.
    const QStringList expected{"01 10 51 30 00 01 02 03 84 E3 F6", "01 03 51 2C 00 0A 14 F8",
                               "01 67 02 FE FF 00 15 BA"};
    // Walks the log once and moves on by one expected frame per match, so unrelated polls in
    // between do no harm but a changed order fails. Starting at the mark keeps the block read made
    // when the page opened from passing as the read-back.
    auto inOrder = [&] {
        qsizetype next = 0;
        for (const QString& r : fSlave.RelaySimRequests().mid(before))
            if (next < expected.size() && r == expected[next]) ++next;
        return next == expected.size();
    };
    ASSERT_TRUE(WaitFor(5000, inOrder)) << fSlave.RelaySimLog().mid(before).join('\n').toStdString();
    EXPECT_TRUE(WaitFor(5000, [&] { return zn->Text() == QStringLiteral("9.00"); }))
        << zn->Text().toStdString();

    // ZNZ, group 16, stage 8.
    settings->frmLstPage->SetSelectIndex(1);
    // Buttons and stage tabs count from 0, so 15 is group 16 and 7 is stage 8. The tab handler is
    // then called by the test itself, in the place of a user's click on the tab.
    settings->GroupBtn->Button(15)->Click();
    TfrmSettingsChanel* znz = Chanel(settings, 1);
    znz->pgc->SetActivePageIndex(7);
    znz->pgc->OnChange()(znz->pgc);
    // Address 0x8A0C is 35340 and the count 0x13 is 19, so the stage occupies registers 35340 to
    // 35358. A mistake in the group or stage offset would give another address and this frame
    // would not appear.
    EXPECT_TRUE(WaitFor(5000, [&] {
        return fSlave.RelaySimRequests().contains(QStringLiteral("01 03 8A 0C 00 13 EE 1C"));
    })) << fSlave.RelaySimLog().mid(before).join('\n').toStdString();
    ASSERT_TRUE(WaitFor(
        5000, [&] { return ShownEditor(Page(settings, 1), QStringLiteral("UST_GRP16_ToAI_ZNZ8_K")); }));
    KeepGrab(window, QStringLiteral("kv610-lnb-settings-pty.png"));
    CloseWindow(window);
}

namespace {

// The DF page of the settings window, its editors found by register and bit.
struct TDFPage
{
    TfrmSettingsPage* Page = nullptr;
    // The panel on which the stage's logic is drawn; it is a child of Page, and OpenDF fills both
    // pointers.
    TQBPanel* Scheme = nullptr;
    // The bit must match exactly, so the default -1 finds an editor bound to a whole register,
    // such as the mode. This differs from ShownEditor, where -1 accepts whatever bit there is.
    TKVComboBox* Combo(const QString& RegName, int Bit = -1) const
    {
        for (TKVComboBox* c : Page->findChildren<TKVComboBox*>())
            if (c->RegName() == RegName && c->BitNumber() == Bit) return c;
        return nullptr;
    }
    // The strip left of the drawn element, where its inputs' inversion circles stand.
    QImage Inputs() const
    {
        auto* logic = Page->findChild<TKVComboBox*>(QStringLiteral("cbbLogic"));
        // The repaint comes before the copy so that the strip shows the present choice of the
        // editors. Two strips can then be compared pixel by pixel to see whether a circle appeared
        // or stayed.
        Scheme->repaint();
        return Scheme->Image().copy(logic->x() - 12, 0, 12, Scheme->height());
    }
};

// "ДФ" is the fifth function; its first stage of group 1 bound and shown.
bool OpenDF(TfrmDevSettings* Settings, TDFPage& DF)
{
    // The caption is checked before the index is used: if the function list changes its order, the
    // test stops here and does not go on with another function's page.
    if (Settings->frmLstPage->lst->Items()->Get(4) != QStringLiteral("ДФ")) return false;
    Settings->frmLstPage->SetSelectIndex(4);
    auto* chanel = qobject_cast<TfrmSettingsChanel*>(Settings->frmLstPage->GetPage(4));
    if (!chanel || chanel->pgc->ActivePage()->Caption() != QStringLiteral("ДФ 1")) return false;
    DF.Page = qobject_cast<TfrmSettingsPage*>(chanel->frmPage());
    DF.Scheme = DF.Page ? DF.Page->findChild<TQBPanel*>(QStringLiteral("pnlSb")) : nullptr;
    // A scheme can be found only on an existing page, so the first operand also keeps a null page
    // from being asked for its name.
    return DF.Scheme && DF.Page->objectName() == QStringLiteral("frmDFSettingsPage");
}

} // namespace

TEST_F(KV610LNbSettingsTab, TheEmulatedRelaysFirstDFShowsItsFirstSignalInvertedUnderAnAnd)
{
    QPointer<QWidget> window = OpenEmulated(QStringLiteral("KV610-LNb"));
    ASSERT_TRUE(window);
    window->resize(1100, 700);
    TfrmDevSettings* settings = OpenSettings(window);
    ASSERT_NE(settings, nullptr);
    TDFPage df;
    ASSERT_TRUE(OpenDF(settings, df));
    TKVComboBox* invert1 = nullptr;
    ASSERT_TRUE(WaitFor(5000, [&] {
        invert1 = df.Combo(QStringLiteral("UST_GRP01_DF1_not01_06"), 0);
        return invert1 && invert1->ItemIndex() == 1;
    }));
    // Bit 0 of this register belongs to signal 1 and bit 1 to signal 2, so the inversion must not
    // spread to the neighbouring signal.
    EXPECT_EQ(df.Combo(QStringLiteral("UST_GRP01_DF1_not01_06"), 1)->ItemIndex(), 0);
    EXPECT_EQ(df.Combo(QStringLiteral("UST_GRP01_DF1_MODE"))->Text(), QStringLiteral("И"));
    EXPECT_EQ(df.Combo(QStringLiteral("UST_GRP01_DF1_VS01"))->ItemIndex(), 5);
    EXPECT_TRUE(df.Combo(QStringLiteral("UST_GRP01_DF1_VS16"))->isVisible());
    auto* timer = df.Page->findChild<TKVSpinEdit*>(QStringLiteral("edtTWork"));
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->RegName(), QStringLiteral("UST_GRP01_DF1_TSRB"));
    EXPECT_EQ(timer->Text(), QStringLiteral("0.50"));
    // Filling the editors from the model must not count as a change by the user, so the save
    // button stays off.
    EXPECT_FALSE(df.Page->btnSave->Enabled());
    KeepGrab(window, QStringLiteral("kv610-lnb-df-emul.png"));
    CloseWindow(window);
}

// Over the line: inverting signal 10 writes both inversion registers whole, reads the stage and confirms;
// the circle drawn at once stays after the read-back.
TEST_F(KV610LNbSettingsTab, InvertingADFSignalWritesBothInversionRegistersThenReadsAndConfirms)
{
    ASSERT_NO_FATAL_FAILURE(StartRelay(QStringLiteral("KV610_LNb.db")));
    QPointer<QWidget> window;
    ASSERT_NO_FATAL_FAILURE(OpenWindow(window));
    window->resize(1100, 700);
    TfrmDevSettings* settings = OpenSettings(window);
    ASSERT_NE(settings, nullptr);
    // The mark is taken before the page opens, since opening it is what sends the stage read
    // awaited below.
    const qsizetype start = fSlave.RelaySimRequests().size();
    TDFPage df;
    ASSERT_TRUE(OpenDF(settings, df));
    // Address 0x5014 is 20500 and the count 0x14 is 20, so the stage fills registers 20500 to
    // 20519. The same frame serves again as the read-back after the save.
    const QString read = QStringLiteral("01 03 50 14 00 14 14 C1");
    ASSERT_TRUE(WaitFor(5000, [&] { return fSlave.RelaySimRequests().mid(start).contains(read); }))
        << fSlave.RelaySimLog().mid(start).join('\n').toStdString();
    // This register starts at signal 9 with bit 0, so signal 10 is bit 1.
    TKVComboBox* invert10 = df.Combo(QStringLiteral("UST_GRP01_DF1_not09_16"), 1);
    ASSERT_NE(invert10, nullptr);
    ASSERT_TRUE(WaitFor(5000, [&] {
        TKVComboBox* invert1 = df.Combo(QStringLiteral("UST_GRP01_DF1_not01_06"), 0);
        return invert1->ItemIndex() == 1 && invert10->ItemIndex() == 0;
    }));
    // Taken only after both editors show the relay's values; an earlier picture could differ from
    // the next one merely because a reply came in.
    const QImage direct = df.Inputs();

    invert10->SetItemIndex(1);
    invert10->OnChange()(invert10);
    const QImage inverted = df.Inputs();
    EXPECT_NE(inverted, direct);
    ASSERT_TRUE(df.Page->btnSave->Enabled());
    const qsizetype before = fSlave.RelaySimRequests().size();
    df.Page->btnSave->Click();
    // The two inversion registers are 20516 and 20517, and their bits travel low byte first: 01 00
    // is bit 0 for signal 1, inverted before, and 02 00 is bit 1 for signal 10. The first is sent
    // although the test did not touch it.
    const QStringList expected{"01 10 50 24 00 01 02 01 00 F1 21", "01 10 50 25 00 01 02 02 00 F0 00", read,
                               "01 67 02 FE FF 00 15 BA"};
    auto inOrder = [&] {
        qsizetype next = 0;
        for (const QString& r : fSlave.RelaySimRequests().mid(before))
            if (next < expected.size() && r == expected[next]) ++next;
        return next == expected.size();
    };
    ASSERT_TRUE(WaitFor(5000, inOrder)) << fSlave.RelaySimLog().mid(before).join('\n').toStdString();
    // The log shows that the read was requested, not that its reply has been shown. The pause
    // gives the page time to take the value in, so the next two checks look at what the read-back
    // left.
    Settle(300);
    EXPECT_EQ(invert10->ItemIndex(), 1);
    EXPECT_EQ(df.Inputs(), inverted);
    KeepGrab(window, QStringLiteral("kv610-lnb-df-pty.png"));
    CloseWindow(window);
}

// Every setting of "Общие" of group 1 changed and saved over a line that spoils one write reply in five
// (lost, with a broken CRC, or later than the wait for it): a value the page shows as saved is the relay's, a value the relay did not
// confirm stays marked changed, and the same seed gives the same outcome.
TEST_F(KV610LNbSettingsTab, AWholePageSavedOverAFaultyLineShowsSavedOnlyWhatTheRelayHolds)
{
    // The callback opens the page and hands back what the shared procedure works on. An empty
    // result tells it that the window did not open its settings or that the first read did not
    // arrive in time.
    SaveWholePageOverFaultyLines(QStringLiteral("KV610_LNb.db"), [this](QWidget* Window) -> TSavedPage {
        TfrmDevSettings* settings = OpenSettings(Window);
        if (!settings) return {};
        settings->frmLstPage->SetSelectIndex(9);
        TfrmSettingsPage* basic = Page(settings, 9);
        const bool read = WaitFor(5000, [&] {
            TKVSpinEdit* zn = Editor(basic, QStringLiteral("UST_GRP01_ToAI_Common_Zn"));
            return zn && zn->Text() == QStringLiteral("8.00");
        });
        if (!read) return {};
        // The confirmation is given without the station address in front and the CRC behind it.
        return {basic, basic->DM()->DBLetter, basic->btnSave, QStringLiteral("67 02 FE FF 00")};
    }, 6);
}
