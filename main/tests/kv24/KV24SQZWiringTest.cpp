// The KV24-SQZ window's wiring tab from the emulated-device list and over a line: the drawing of the
// relay's variant, the assignment lists beside the terminals (bold when the function is on, italic when
// off), the double clicks that open the configuration pages, and an assignment changed in the
// configuration dialog read back on the next update.

#include "KV24Fixture.h"

#include "JvPageList.h"
#include "KV61/KV61Forms/ufrm61_DBTreePage.h"
#include "QBPanel.h"
#include "RichEdit.h"
#include "TKVComboBox.h"
#include "TestImages.h"

#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>

using namespace kv24;

namespace kv24_sqz_wiring_test {

// Compares what the wiring tab draws with the relay's assignments, once on emulated data and once
// over a simulated line. Controls are looked up by object name in the device window, and the
// formatted text of the lists is flattened to strings so that content and style are checked
// together. Both tests open a window and show the wiring tab through the same helper, then go to
// the configuration tab, which needs its password. The line test also changes an assignment there
// and returns to the wiring tab, where the list must follow the relay.
class KV24SQZWiringTab : public KV24Windows
{
protected:
    static QWidget* Page(QWidget* Window) { return Window->findChild<QWidget*>(QStringLiteral("frmKV24_SQZ_Wiring")); }
    static TRichEdit* List(QWidget* Window, const char* Name)
    {
        return Window->findChild<TRichEdit*>(QString::fromLatin1(Name));
    }
    // The list's text runs as "text:b" (bold), "text:i" (italic) or "text" (plain).
    static QStringList Runs(TRichEdit* List)
    {
        // A fragment is a stretch of text with one character format, so a separator belongs to the
        // run whose style it shares. A null list gives no runs, which lets callers poll before the
        // control exists.
        QStringList runs;
        if (!List) return runs;
        for (QTextBlock b = List->Editor()->document()->begin(); b.isValid(); b = b.next())
            for (auto it = b.begin(); !it.atEnd(); ++it) {
                const QTextCharFormat format = it.fragment().charFormat();
                runs << it.fragment().text() +
                            (format.fontWeight() == QFont::Bold ? ":b" : format.fontItalic() ? ":i" : "");
            }
        return runs;
    }
    static Tfrm61_DBTreePage* ConfigPage(QWidget* Window)
    {
        return Window->findChild<Tfrm61_DBTreePage*>(QStringLiteral("frmConfig"));
    }
    static QString ConfigPageShown(QWidget* Window)
    {
        Tfrm61_DBTreePage* page = ConfigPage(Window);
        // Empty when the configuration page does not exist or has no active page, so a comparison
        // with a page name fails instead of dereferencing null.
        return page && page->pgPageList->ActivePage() ? page->pgPageList->ActivePage()->objectName() : QString();
    }
    void ShowWiring(TfrmKV61_DevMain* Window)
    {
        TfrmMain61_Pgc* pgc = Window->MainPgc();
        ASSERT_TRUE(pgc->tsWiring->TabVisible());
        ChooseTab(pgc, pgc->tsWiring);
        Settle(300);
    }
    void Keep(TfrmKV61_DevMain* Window, const char* File)
    {
        // Maximized and settled first, so that both the blank check and the kept picture see the
        // final layout.
        if (auto* sub = qobject_cast<QMdiSubWindow*>(Window->parentWidget())) sub->showMaximized();
        Settle(400);
        auto* pb = Window->findChild<TQBPanel*>(QStringLiteral("pb"));
        ASSERT_NE(pb, nullptr);
        EXPECT_TRUE(ImageNotBlank(pb->grab().toImage()));
        KeepGrab(Main(), QString::fromLatin1(File));
    }
};

TEST_F(KV24SQZWiringTab, TheEmulatedWindowDrawsItsVariantAndOpensTheAssignmentPages)
{
    Main()->resize(1400, 1000);
    QPointer<TfrmKV61_DevMain> window = OpenEmulatedWindow();
    ASSERT_TRUE(window);
    ShowWiring(window);
    QWidget* page = Page(window);
    ASSERT_NE(page, nullptr);
    // The emulated relay: type code "111", deshunting drawn; KL2 on OC1's trip (switched on).
    ASSERT_TRUE(WaitFor(5000, [&] { return List(window, "lstpnlKL20") && List(window, "lstpnlKL20")->Visible(); }))
        << BoxTexts().toStdString();
    EXPECT_EQ(Runs(List(window, "lstpnlKL20")), QStringList{"МТЗ1:b"});
    EXPECT_TRUE(window->findChild<TQBPanel*>(QStringLiteral("pnlDeshant"))->isVisible());
    EXPECT_TRUE(WaitFor(3000, [&] { return List(window, "lstpnlDeshant10")->Visible(); }));
    Keep(window, "kv24-sqz-wiring-emul.png");

    // Double clicks: the page they open on the configuration tab, or none.
    TfrmMain61_Pgc* pgc = window->MainPgc();
    // The page jvpg_Cfg_KL5 is reached from lstpnlDeshant20 here, while lstpnlKL50 and pnlKL5 must
    // leave the wiring tab in place.
    const struct
    {
        const char* Control;
        const char* Opens; // nullptr: nothing happens
    } clicks[] = {{"lstpnlKL30", "jvpg_Cfg_KL3"}, {"lstpnlDeshant20", "jvpg_Cfg_KL5"}, {"lstpnlDI20", "jvpg_Cfg_DI"},
                  {"pnlDI4", "jvpg_Cfg_DI"},      {"lstpnlKL50", nullptr},            {"pnlKL5", nullptr}};
    for (const auto& c : clicks) {
        // Each pass starts from the wiring tab; otherwise the page opened by the previous row
        // would decide the result of this one.
        ShowWiring(window);
        // Armed before the double click, because a modal dialog opened by the handler would hold
        // up the lines after it.
        WhenModal<TfrmPassword>([](TfrmPassword* d) {
            d->edtPassword->SetText(QStringLiteral("0005"));
            d->btnOk->Click();
        });
        auto* control = window->findChild<TControl*>(QString::fromLatin1(c.Control));
        ASSERT_NE(control, nullptr) << c.Control;
        // The handler is called directly, without mouse events; a control with none assigned
        // counts as opening nothing.
        if (control->OnDblClick().Assigned()) control->OnDblClick()(control);
        Settle(500);
        if (!c.Opens) {
            EXPECT_EQ(pgc->pgc->ActivePage(), pgc->tsWiring) << c.Control;
            continue;
        }
        EXPECT_EQ(pgc->pgc->ActivePage(), pgc->tsConfig) << c.Control;
        EXPECT_EQ(ConfigPageShown(window), c.Opens) << c.Control;
    }
    CloseFrame(window.data());
}

// The relay of variant "322" with KL2 on OC1's trip (on) and HS1's (off); then HS1 taken off KL2 in the
// configuration dialog, and the wiring tab's next update shows OC1 alone.
TEST_F(KV24SQZWiringTab, OverTheLineTheListsFollowTheRelaysAssignments)
{
    Main()->resize(1400, 1000);
    // Register 114 starts as 0x0300, bits 8 and 9 set: the two functions expected in the KL2 list.
    StartKV24(QJsonObject{{"registers", QJsonObject{{"8", "33 32 32 20 20 20 20 20"}, {"114", "03 00"},
                                                    {"217", "00 00"}}}});
    if (HasFatalFailure()) return;
    QPointer<TfrmKV61_DevMain> window = OpenFound();
    ASSERT_TRUE(window) << fSlave.RelaySimLog().join('\n').toStdString();
    ShowWiring(window);
    // The comma after the first name is part of its bold run, hence "МТЗ1,:b"; with one function
    // left the run has no comma.
    ASSERT_TRUE(WaitFor(8000, [&] { return Runs(List(window, "lstpnlKL20")) == QStringList({"МТЗ1,:b", "ТО1:i"}); }))
        << Runs(List(window, "lstpnlKL20")).join('|').toStdString();
    EXPECT_FALSE(window->findChild<TQBPanel*>(QStringLiteral("pnlDeshant"))->isVisible());
    EXPECT_TRUE(window->findChild<TQBPanel*>(QStringLiteral("pnlDI"))->isVisible());
    Keep(window, "kv24-sqz-wiring-pty.png");

    // The KL2 assignment dialog: HS1's trip (bit 9) off, saved.
    AnswerPassword(QStringLiteral("0005"));
    TfrmMain61_Pgc* pgc = window->MainPgc();
    Tfrm61_DBTreePage* config = ConfigPage(window);
    ASSERT_NE(config, nullptr);
    pgc->pgc->SetActivePage(pgc->tsConfig);
    WaitFor(3000, [&] { return config->WasActive(); });
    Settle(800);
    config->ActivatePageByName(QStringLiteral("jvpg_Cfg_KL2"), true);
    Settle(500);
    ASSERT_TRUE(WaitFor(10000, [&] {
        // Set before every lookup, so that access is checked under key 2 whatever key was selected
        // before.
        window->Info()->KVPasswordKey = 2;
        TKV61_Password* p = window->Info()->GetKVPassword();
        return p && p->Access();
    })) << BoxTexts().toStdString();
    qsizetype from = RequestCount();
    bool saved = false;
    WhenModal<QWidget>([&saved](QWidget* d) {
        // Another modal widget is left alone; saved then stays false and the test reports it.
        if (d->objectName() != "frmKLAssigns") return;
        for (TKVComboBox* b : d->findChildren<TKVComboBox*>())
            if (b->RegName() == "KL2_Signal_Function" && b->BitNumber() == 9) {
                // Index 1 shows that the set bit has reached the editor. Choosing 0 earlier might
                // be no change at all, or be replaced by the value still to come.
                WaitFor(5000, [&] { return b->ItemIndex() == 1; });
                b->SetItemIndex(0);
                b->OnChange()(b);
            }
        auto* save = d->findChild<TButton*>(QStringLiteral("btnSave"));
        if (save && save->Enabled()) {
            save->Click();
            saved = true;
        }
        // Save going disabled again is taken as the end of saving; only then is the dialog closed,
        // which lets the click that opened it return.
        WaitFor(3000, [&] { return save && !save->Enabled(); });
        d->findChild<TButton*>(QStringLiteral("btnClose"))->Click();
    });
    config->findChild<TButton*>(QStringLiteral("btn_KL2_Settings"))->Click();
    Settle(500);
    EXPECT_TRUE(saved);
    // Function 16 writes one register at 0x0072, which is 114: clearing bit 9 turns 0x0300 into
    // 0x0100, so bit 8 must survive the save.
    EXPECT_TRUE(WaitFor(5000, [&] { return Writes(from).contains("01 10 00 72 00 01 02 01 00 AD 12"); }))
        << Writes(from).join('\n').toStdString();

    // A new mark, so that reads made before the return to the wiring tab do not count.
    from = RequestCount();
    ShowWiring(window);
    EXPECT_TRUE(WaitFor(8000, [&] { return Runs(List(window, "lstpnlKL20")) == QStringList({"МТЗ1:b"}); }))
        << Runs(List(window, "lstpnlKL20")).join('|').toStdString();
    // A function 3 read starting at 0x0071, or 113, just below the KL2 register, must follow the
    // mark: the tab has to ask the relay again, not just redraw what the dialog saved.
    EXPECT_FALSE(fSlave.RelaySimRequests().mid(from).filter("01 03 00 71").isEmpty())
        << fSlave.RelaySimRequests().mid(from).join('\n').toStdString();
    CloseFrame(window.data());
}

} // namespace kv24_sqz_wiring_test
