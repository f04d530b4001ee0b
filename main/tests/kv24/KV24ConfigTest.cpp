// The KV24-SQZ window's configuration tab: opened from the emulated-device list on the KL2 page, with the
// window's page selection by password keys, the register list of a page and the export captions of the
// assignment buttons; and over a line to the relay simulator, where a mode change, the assignment
// dialog's save and the load-log start reach the relay and are read back.

#include "KV24Fixture.h"

#include "JvPageList.h"
#include "KV61/KV61Forms/Units/uKV61_Password.h"
#include "KV61/KV61Forms/ufrm61_DBTreePage.h"
#include "KV61/KV61Forms/Units/uStrDict.h"
#include "KeyState.h"
#include "SQLite.h"
#include "TKVComboBox.h"
#include "TMBReg.h"
#include "TMBRegs.h"
#include "StdCtrlsExt.h"
#include "TStrings.h"
#include "uBaseTextViewer.h"
#include "uMBLetters.h"

#include <QRegularExpression>

using namespace kv24;

namespace {

class KV24Config : public KV24Windows
{
protected:
    void SetUp() override
    {
        KV24Windows::SetUp();
        TSQLiteConnection db;
        db.Open(fProg.filePath(QStringLiteral("KV610Forms.db")), TSQLiteConnection::TOpenMode::ReadWrite);
        db.ExecScript(QStringLiteral("DELETE FROM Storage WHERE Section = 'Main';"));
    }
    void TearDown() override
    {
        KeyState::SetModifierSource({});
        KV24Windows::TearDown();
    }
    static Tfrm61_DBTreePage* ConfigPage(QWidget* Window)
    {
        return Window->findChild<Tfrm61_DBTreePage*>(QStringLiteral("frmConfig"));
    }
    // The configuration tab on the page of that name.
    static Tfrm61_DBTreePage* ShowPage(TfrmKV61_DevMain* Window, const char* PageName)
    {
        TfrmMain61_Pgc* pgc = Window->MainPgc();
        Tfrm61_DBTreePage* page = ConfigPage(Window);
        if (!page) return nullptr;
        if (pgc->pgc->ActivePage() != pgc->tsConfig) {
            // The tab's first read (and its password question) before another page is chosen.
            pgc->pgc->SetActivePage(pgc->tsConfig);
            WaitFor(3000, [&] { return page->WasActive(); });
            Settle(800);
        }
        page->ActivatePageByName(QString::fromLatin1(PageName), true);
        Settle(300);
        return page;
    }
    static TKVComboBox* Combo(QWidget* Page, const char* Name)
    {
        return Page->findChild<TKVComboBox*>(QString::fromLatin1(Name));
    }
    // The caption of the viewer Command opens; its text goes to Text when given.
    QString ViewerCaption(const std::function<void()>& Command, QString* Text = nullptr)
    {
        QString caption;
        WhenModal<TBaseTextViewer>([&caption, Text](TBaseTextViewer* f) {
            caption = f->Caption();
            if (Text) *Text = f->meTextViewer->Lines()->Text();
            f->Close();
        });
        Command();
        WaitFor(3000, [&] { return !caption.isEmpty(); });
        return caption;
    }
};

TEST_F(KV24Config, TheEmulatedWindowShowsTheConfigurationOfKL2)
{
    Main()->resize(1400, 1000);
    QPointer<TfrmKV61_DevMain> window = OpenEmulatedWindow();
    ASSERT_TRUE(window);
    // The guarded tab asks its password when first shown.
    AnswerPassword("0005");
    Tfrm61_DBTreePage* page = ShowPage(window, "jvpg_Cfg_KL2");
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(WaitFor(5000, [&] { return Combo(page, "cmb_KL2_Work_On_Off")->Text() == "по сигналу"; }));
    EXPECT_EQ(Combo(page, "cmb_KL2_Mode")->Text(), "потенциальный");
    EXPECT_EQ(page->ActiveName, "pnlDiag_KL2_Work0_Mode0");
    EXPECT_EQ(page->pgTreeView->Selected()->Text(), "Реле KL2");

    // Key 1 (configuration) selects this page; the settings page is not on this window yet.
    int keys = -1;
    QMetaObject::invokeMethod(window, "GetFramesByPassword", Q_RETURN_ARG(int, keys), Q_ARG(int, 1));
    EXPECT_EQ(keys, 1);

    // The register list of the KL2 page, then of the KL5 page, which edits no register.
    EXPECT_EQ(ViewerCaption([&] { Item(window, "mmShowRegListOfPage")->Click(); }), "Page: tsConfig ; Count: 4");
    ShowPage(window, "jvpg_Cfg_KL5");
    EXPECT_EQ(ViewerCaption([&] { Item(window, "mmShowRegListOfPage")->Click(); }), "Page: tsConfig ; Count: 0");

    // The export captions of the current page with Ctrl held: the KL2 assignment button's registers
    // for both work items.
    ShowPage(window, "jvpg_Cfg_KL2");
    KeyState::SetModifierSource([] { return Qt::KeyboardModifiers(Qt::ControlModifier); });
    EXPECT_EQ(ViewerCaption([&] { Item(window, "mnuPrepare_Export_Captions")->Click(); }), "CapRegDic Items");
    KeyState::SetModifierSource({});
    QStringList captions;
    QMetaObject::invokeMethod(window, "CapRegDicKeys", Q_RETURN_ARG(QStringList, captions));
    for (const char* key : {"KL2_Signal_Function@0", "KL2_Signal_Function@1", "KL2_Signal_Function@6",
                            "KL2_Signal_Function@14", "KL2_TU", "KL2_Work_On_Off", "KL2_Mode"})
        EXPECT_TRUE(captions.contains(QString::fromLatin1(key))) << key << " " << captions.join(u' ').toStdString();
    EXPECT_FALSE(captions.contains("KL2_Signal_Function@2"));
    EXPECT_FALSE(captions.contains("KL1_Mode"));
    // Without Ctrl every configuration page's captions, then the settings pages' under the settings tab's
    // caption (that tab never shown).
    QString text;
    EXPECT_EQ(ViewerCaption([&] { Item(window, "mnuPrepare_Export_Captions")->Click(); }, &text), "CapRegDic Items");
    QMetaObject::invokeMethod(window, "CapRegDicKeys", Q_RETURN_ARG(QStringList, captions));
    EXPECT_TRUE(captions.contains("KL1_Mode"));
    EXPECT_TRUE(captions.contains("VD3_Signal_Function@8"));
    const QStringList lines = text.split(QRegularExpression(QStringLiteral("[\r\n]+")), Qt::SkipEmptyParts);
    const auto captionOf = [&](const QString& Key) {
        for (const QString& line : lines)
            if (line.startsWith(Key + u'=')) return line.mid(Key.size() + 1);
        return QString();
    };
    EXPECT_TRUE(captionOf("KL1_Mode").startsWith(window->MainPgc()->tsConfig->Caption() + u'|'))
        << captionOf("KL1_Mode").toStdString();
    EXPECT_EQ(captionOf("MTZ1_T_Work"), window->MainPgc()->tsSetting->Caption() + QStringLiteral("|МТЗ||МТЗ 1"));

    ShowPage(window, "jvpg_Cfg_KL2");
    Settle(500);
    KeepGrab(Main(), QStringLiteral("kv24-sqz-config-emul.png"));
    CloseFrame(window.data());
}

// A configuration file is loaded only under the configuration password: the settings one is refused and
// nothing is loaded; "0005" loads it.
TEST_F(KV24Config, AConfigurationFileAsksTheConfigurationPassword)
{
    QPointer<TfrmKV61_DevMain> window = OpenEmulatedWindow();
    ASSERT_TRUE(window);
    const QString file = DataFile("relay.con");
    AnswerDialogs(file);
    AnswerBoxes({IDOK});
    Click(window, "mmSaveConfigToPC");
    ASSERT_TRUE(WaitFor(5000, [&] { return QFile::exists(file); })) << BoxTexts().toStdString();
    ASSERT_TRUE(Accepted(window));

    for (const auto& [password, loads] : {std::pair{"0007", false}, std::pair{"0005", true}}) {
        int asked = 0;
        AnswerPassword(QString::fromLatin1(password), &asked);
        AnswerBoxes({IDOK, IDYES, IDOK});
        Click(window, "mmLoadConfigFromPC");
        EXPECT_TRUE(WaitFor(5000, [&] { return asked == 1; })) << password;
        EXPECT_EQ(WaitFor(loads ? 8000 : 2500, [&] { return Accepted(window); }), loads) << password << BoxTexts().toStdString();
        Settle(500);
    }
    CloseFrame(window.data());
}

TEST_F(KV24Config, OverALineTheModeTheAssignmentsAndTheLoadLogStartReachTheRelay)
{
    Main()->resize(1400, 1000);
    StartKV24();
    if (HasFatalFailure()) return;
    QPointer<TfrmKV61_DevMain> window = OpenFound();
    ASSERT_TRUE(window) << fSlave.RelaySimLog().join('\n').toStdString();
    AnswerPassword("0005");
    Tfrm61_DBTreePage* page = ShowPage(window, "jvpg_Cfg_KL2");
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(WaitFor(10000, [&] { return Combo(page, "cmb_KL2_Mode")->Text() == "потенциальный"; }));
    TKV61_Password* password = window->Info() ? window->Info()->GetKVPassword() : nullptr;
    ASSERT_TRUE(WaitFor(10000, [&] {
        window->Info()->KVPasswordKey = 2;
        TKV61_Password* p = window->Info()->GetKVPassword();
        return p && p->Access();
    })) << BoxTexts().toStdString();
    (void)password;

    // KL2 to impulse mode, saved.
    qsizetype from = RequestCount();
    TKVComboBox* mode = Combo(page, "cmb_KL2_Mode");
    mode->SetItemIndex(1);
    mode->OnChange()(mode);
    ASSERT_TRUE(page->btnSave->Enabled());
    ASSERT_TRUE(WaitFor(5000, [&] { return !page->IsBusy(); }));
    page->btnSave->Click();
    EXPECT_TRUE(WaitFor(5000, [&] { return Writes(from).contains("01 10 00 80 00 01 02 00 01 78 50"); }))
        << Writes(from).join('\n').toStdString();
    EXPECT_TRUE(WaitFor(5000, [&] {
        return fSlave.RelaySimRequests().mid(from).join('\n').contains("01 03 00 80 00 01");
    })) << fSlave.RelaySimRequests().mid(from).join('\n').toStdString();
    EXPECT_EQ(page->ActiveName, "pnlDiag_KL2_Work0_Mode1");

    // The assignment dialog: bit 9 of KL2's functions.
    from = RequestCount();
    bool saved = false;
    WhenModal<QWidget>([&saved](QWidget* d) {
        if (d->objectName() != "frmKLAssigns") return;
        QList<TKVComboBox*> boxes = d->findChildren<TKVComboBox*>();
        // The relay's value first: its bit 8 is set.
        for (TKVComboBox* b : boxes)
            if (b->RegName() == "KL2_Signal_Function" && b->BitNumber() == 8)
                WaitFor(5000, [&] { return b->ItemIndex() == 1; });
        for (TKVComboBox* b : boxes)
            if (b->RegName() == "KL2_Signal_Function" && b->BitNumber() == 9) {
                b->SetItemIndex(1);
                b->OnChange()(b);
            }
        auto* save = d->findChild<TButton*>(QStringLiteral("btnSave"));
        if (save && save->Enabled()) {
            save->Click();
            saved = true;
        }
        WaitFor(3000, [&] { return save && !save->Enabled(); });
        d->findChild<TButton*>(QStringLiteral("btnClose"))->Click();
    });
    page->findChild<TButton*>(QStringLiteral("btn_KL2_Settings"))->Click();
    Settle(500);
    EXPECT_TRUE(saved);
    EXPECT_TRUE(WaitFor(5000, [&] { return Writes(from).contains("01 10 00 72 00 01 02 03 00 AC 72"); }))
        << Writes(from).join('\n').toStdString();

    // The load-log start as read.
    page = ShowPage(window, "jvpg_LoadLog");
    ASSERT_TRUE(WaitFor(5000, [&] { return !page->IsBusy(); }));
    from = RequestCount();
    qsizetype boxes = Boxes().size();
    page->findChild<TButton*>(QStringLiteral("btnStartLoadLog"))->Click();
    EXPECT_TRUE(WaitFor(5000, [&] {
        return Writes(from).contains("01 10 00 A1 00 03 06 18 03 05 0A 14 1E 59 D9");
    })) << Writes(from).join('\n').toStdString();
    EXPECT_TRUE(WaitFor(5000, [&] { return qsizetype(Boxes().size()) > boxes; })) << BoxTexts().toStdString();
    EXPECT_EQ(Boxes().back().Text, "Время старта журнала нагрузок записано.");

    ShowPage(window, "jvpg_Cfg_KL2");
    Settle(500);
    KeepGrab(Main(), QStringLiteral("kv24-sqz-config-pty.png"));
    CloseFrame(window.data());
}

} // namespace
