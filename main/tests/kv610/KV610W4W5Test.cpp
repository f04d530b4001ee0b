// The KV610-W4 and KV610-W5 packages in the program: opened from the emulated-device list with their
// information page and configuration window, and W4 found by the scan over the relay simulator, its general
// and BNN1 settings read from and written to the relay.

#include "KV610PackagesFixture.h"

#include "ComCtrls.h"
#include "Grids.h"
#include "StdCtrls.h"
#include "StdCtrlsExt.h"
#include "uJumpAllow.h"
#include "TKVRegLable.h"
#include "TKVComboBox.h"
#include "TKVSpinEdit.h"
#include "KV610/KV610Forms/Units/uKV610_RootInfo.h"
#include "KV610/KV610Forms/Units/ufrmDevConfig.h"
#include "KV610/KV610Forms/Units/ufrmDevInfo.h"
#include "KV610/KV610Forms/ufrmDevMain.h"
#include "uFrmPage.h"
#include "uFrmPageControl.h"
#include "uScan.h"

using namespace scantest;

namespace {

// The KV610-W4 and -W5 packages in the program.
class KV610W4W5 : public KV610PackagesFixture
{
};

using TRows = QList<QPair<QString, QString>>;

// Reads columns 0 and 1 of each row into a pair, so a test can ask for a name and its value
// together with contains(). Cells takes the column first and the row second. An empty grid gives
// an empty list, which lets a caller poll until the rows arrive.
TRows SpecRows(const TStringGrid* Grid)
{
    TRows rows;
    for (int r = 0; r < Grid->RowCount(); ++r) rows.append({Grid->Cells(0, r), Grid->Cells(1, r)});
    return rows;
}

} // namespace

// Takes both models through the same path: the emulated window, its status line, the information
// tab, then the configuration window. Each step waits for its data before the next one uses it,
// and the window is closed at the end of a pass so the next model starts with its own.
TEST_F(KV610W4W5, BothModelsOpenFromTheEmulatedListWithInformationAndGeneralSettings)
{
    for (const char* model : {"KV610-W4", "KV610-W5"}) {
        // Adds the model name to a failure message, since the same checks run once for each model.
        SCOPED_TRACE(model);
        const QString name = QString::fromLatin1(model);
        QPointer<QWidget> window = OpenEmulated(name);
        ASSERT_TRUE(window);
        // metaObject() names the real class behind the QWidget pointer. The expected name is
        // wrapped in QByteArray so that the text is compared and not two char addresses.
        EXPECT_EQ(window->metaObject()->className(),
                  QByteArray(name == u"KV610-W4" ? "TfrmKV610W4" : "TfrmKV610W5"));
        EXPECT_TRUE(window->windowTitle().contains(name + QStringLiteral(" - (Эмуляция)")))
            << window->windowTitle().toStdString();
        // The version appears some time after the window opens, so it is polled for up to five
        // seconds. The specification below is then read once, without a wait of its own.
        ASSERT_TRUE(WaitFor(5000, [&] { return StatusTexts(window).contains(QStringLiteral("Версия ПО CPU: 1.01")); }))
            << StatusTexts(window).toStdString();
        EXPECT_TRUE(StatusTexts(window).contains(QStringLiteral("Спецификация: 11331100")));

        auto* pgc = window->findChild<TfrmMainPgc*>();
        ASSERT_NE(pgc, nullptr);
        ShowTab(pgc, pgc->tsInfo);
        auto* devInfo = window->findChild<TfrmDevInfo*>();
        ASSERT_NE(devInfo, nullptr);
        // The grid is filled after the tab is shown, so the KL row is waited for first and the DI
        // row is checked afterwards.
        ASSERT_TRUE(WaitFor(5000, [&] { return SpecRows(devInfo->lstSpec).contains({"Платы KL", "3 платы"}); }))
            << SpecRows(devInfo->lstSpec).size();
        EXPECT_TRUE(SpecRows(devInfo->lstSpec).contains({"Платы DI", "3 платы"}));

        TPnlFrame* basic = OpenConfigPage(window, "tsBasic", "frmConfigBasic");
        ASSERT_NE(basic, nullptr);
        // The editor may not exist on the first polls, so the pointer is tested before its text is
        // read. On a timeout the page's editors are printed to show what was there instead.
        ASSERT_TRUE(WaitFor(5000, [&] {
            TKVSpinEdit* ktt = Editor(basic, QStringLiteral("UST_ToAI_KT_KTT"));
            return ktt && ktt->Text() == QStringLiteral("120");
        })) << Editors(basic).toStdString();
        auto* config = window->findChild<TfrmDevConfig*>();
        ASSERT_NE(config, nullptr);
        // Only the basic sheet has been opened by now. findChild searches the whole tree below the
        // configuration window, hidden widgets included, so these frames must exist before their
        // own sheets are shown.
        for (const char* frame : {"frmGroupSetting", "frmConfigKvit", "frmConfigDuty", "frmBNN1", "frmBNN2",
                                  "frmConfigNTZVOV", "frmConfigVV"})
            EXPECT_NE(config->findChild<TPnlFrame*>(QString::fromLatin1(frame)), nullptr) << frame;

        window->resize(760, 480);
        KeepGrab(window, name == u"KV610-W4" ? QStringLiteral("kv610-w4-emul.png") : QStringLiteral("kv610-w5-emul.png"));
        if (name == u"KV610-W4") {
            // The breaker-control tab with its scheme, read from the emulated relay.
            ASSERT_NE(OpenConfigPage(window, "tsConfigVV", "frmConfigVV"), nullptr);
            window->resize(1500, 640);
            // The condition is never true, so this is a plain half-second pause. It lets the
            // resized page settle before the picture is taken.
            WaitFor(500, [] { return false; });
            KeepGrab(window, QStringLiteral("kv610-w4-breaker.png"));
        }
        // The next model's window opens on the tab this one closed on: the information tab asks no password.
        ShowTab(pgc, pgc->tsInfo);
        CloseWindow(window);
    }
}

// Follows one relay at address 5 from the scan to its saved settings. The simulator's request log
// shows what went over the line, while the editors and IsChange() show what the program made of
// the replies.
TEST_F(KV610W4W5, TheScanFindsTheW4RelayAndItsGeneralAndBNN1SettingsAreWrittenOverTheLine)
{
    ASSERT_NO_FATAL_FAILURE(StartRelay(QStringLiteral("KV610_W4.db"), 5));
    // The range 1 to 6 includes the relay's address 5 and other addresses where no relay was
    // started, so the scan has to pass over those and still report exactly one device.
    ScanRange(fSlave.MasterPath(), 1, 6);
    // A Modbus RTU read: address 05, function 03, start register 0000, count 0008, then the two
    // CRC bytes. The log keeps frames as spaced hex text, so a whole request can be compared as
    // one string.
    EXPECT_TRUE(fSlave.RelaySimRequests().contains(QStringLiteral("05 03 00 00 00 08 45 88")))
        << fSlave.RelaySimLog().join('\n').toStdString();
    ASSERT_EQ(MainScan->FoundDevices().size(), 1);
    auto* dev = qobject_cast<IDevGlobalInfo*>(MainScan->FoundDevices()[0].data());
    ASSERT_NE(dev, nullptr);
    EXPECT_EQ(dev->GetAdres(), 5);
    EXPECT_EQ(dev->DeviceName(), QStringLiteral("KV610-W4"));
    // The feeder name can arrive after the device is listed, so it is waited for. The substation
    // name is then compared directly.
    EXPECT_TRUE(WaitFor(5000, [dev] { return dev->Fider() == QStringLiteral("Фидер 7"); }))
        << dev->Fider().toStdString();
    EXPECT_EQ(dev->SubStation(), QStringLiteral("ПС Западная"));

    // Finding a device must not open a window by itself. With none open here, the window obtained
    // below comes from OpenFound.
    ASSERT_EQ(Windows().size(), 0);
    QPointer<QWidget> window;
    // A fatal assertion inside a helper only leaves that helper. This wrapper stops the test as
    // well, so window is not used after a failed opening.
    ASSERT_NO_FATAL_FAILURE(OpenFound(window));
    ASSERT_EQ(window->metaObject()->className(), QByteArray("TfrmKV610W4"));
    // The title joins the address 5, the model, the specification 11331100, the feeder and the
    // substation. It is polled because these parts are read from the relay.
    EXPECT_TRUE(WaitFor(5000, [&] {
        return window->windowTitle().contains(QStringLiteral("5. KV610-W4_11331100_Фидер 7_ПС Западная"));
    })) << window->windowTitle().toStdString();

    TPnlFrame* basic = OpenConfigPage(window, "tsBasic", "frmConfigBasic");
    ASSERT_NE(basic, nullptr);
    TKVSpinEdit* ktt = nullptr;
    // ktt is assigned inside the wait and used again below to change the value, so it must be the
    // editor that was seen holding 120.
    ASSERT_TRUE(WaitFor(5000, [&] {
        ktt = Editor(basic, QStringLiteral("UST_ToAI_KT_KTT"));
        return ktt && ktt->Text() == QStringLiteral("120");
    })) << Editors(basic).toStdString();
    // Reads six registers from 002A, that is 002A to 002F. Both registers written by the save
    // below lie in this block.
    EXPECT_TRUE(fSlave.RelaySimRequests().contains(QStringLiteral("05 03 00 2A 00 06 E5 84")));

    // The log only grows, so its length serves as a bookmark: requests from this index on were
    // caused by the save. It has to be taken before the click.
    qsizetype before = fSlave.RelaySimRequests().size();
    ktt->SetText(QStringLiteral("150"));
    basic->btnSave->Click();
    // The save writes 0 to 002F first, then 0096 to 002A, which is the 150 typed above (9 * 16 +
    // 6). The block is then read back, and the frame with function 67 follows.
    const QStringList general{"05 10 00 2F 00 01 02 00 00 93 0F", "05 10 00 2A 00 01 02 00 96 13 34",
                              "05 03 00 2A 00 06 E5 84", "05 67 02 FE FF 00 14 3E"};
    ASSERT_TRUE(WaitFor(5000, [&] { return SentInOrder(before, general); }))
        << fSlave.RelaySimLog().mid(before).join('\n').toStdString();
    // The field must still show 150 after the page has been read back, so the new value is the one
    // the relay returned.
    EXPECT_TRUE(WaitFor(5000, [&] { return ktt->Text() == QStringLiteral("150"); }));

    TPnlFrame* bnn1 = OpenConfigPage(window, "tsBNN1", "frmBNN1");
    ASSERT_NE(bnn1, nullptr);
    TKVComboBox* di = nullptr;
    // Waits for two things at once: the combo box bound to this register name, and the request
    // that reads the page's ten registers from 0210. Having the box alone would not show that its
    // value was asked for.
    ASSERT_TRUE(WaitFor(5000, [&] {
        for (TKVComboBox* box : bnn1->findChildren<TKVComboBox*>())
            if (box->RegName() == QLatin1String("UST_ToAI_BNN1_DI")) di = box;
        return di && fSlave.RelaySimRequests().contains(QStringLiteral("05 03 02 10 00 0A C4 34"));
    }));
    WaitFor(300, [] { return false; }); // the reply reaches the editors
    before = fSlave.RelaySimRequests().size();
    // Index 15 is sent as the register value 000F in the second write below, so the list position
    // is the number stored for this item.
    di->SetItemIndex(15);
    bnn1->btnSave->Click();
    // Register 0211 is written before 0210, the one that was changed. Here the frame with function
    // 67 comes before the read-back, the reverse of the order expected for the general page, so
    // the two lists can't be shared.
    const QStringList bnn{"05 10 02 11 00 01 02 05 00 B7 41", "05 10 02 10 00 01 02 00 0F F5 C4",
                          "05 67 02 FE FF 00 14 3E", "05 03 02 10 00 0A C4 34"};
    ASSERT_TRUE(WaitFor(5000, [&] { return SentInOrder(before, bnn); }))
        << fSlave.RelaySimLog().mid(before).join('\n').toStdString();

    // The saved values are the relay's: leaving the page asks nothing.
    EXPECT_FALSE(bnn1->IsChange());
    EXPECT_FALSE(basic->IsChange());
    int questions = 0;
    // Counts the prompt if it appears and cancels it, so an unexpected dialog turns into a failed
    // count and does not hold up the test. It is set before the sheet changes.
    WhenModal<TfrmJumpAllow>([&questions](TfrmJumpAllow* f) { ++questions; f->btnCancel->Click(); }, 300);
    ShowConfigSheet(window->findChild<TfrmDevConfig*>(), "tsBasic");
    EXPECT_EQ(questions, 0);
    window->resize(760, 480);
    KeepGrab(window, QStringLiteral("kv610-w4-pty.png"));
    CloseWindow(window);
}

#include "Buttons.h"
#include "KV610/KV610Forms/Units/uGroupSettingsBtn.h"
#include "KV610/KV610Forms/Units/uLstPage.h"
#include "KV610/KV610Forms/Units/ufrmDevSettings.h"
#include "KV610/KV610Forms/Units/ufrmSettingsChanel.h"
#include "KV610/KV610Forms/Units/ufrmSettingsPage.h"
#include "uKVPassword.h"

namespace {

// Adds a reader for one protection setting, so the tests below can follow the same value through
// both setting groups.
class KV610W4W5SettingsTab : public KV610W4W5
{
protected:
    // Builds the register name from the group number: group 2 gives UST_GRP02_ToAI_MTZ1_Imtz. The
    // zero before the number is fixed, so the argument must be a single digit. Without such an
    // editor the result is an empty string, which matches no expected value and keeps a wait
    // polling.
    static QString Imtz(TfrmSettingsPage* Page, int Group)
    {
        TKVSpinEdit* e = Editor(Page, QStringLiteral("UST_GRP0%1_ToAI_MTZ1_Imtz").arg(Group));
        return e ? e->Text() : QString();
    }
};

} // namespace

// Checks the function list and the first function's page on emulated relays. The first entry and
// the first group must be selected without a click, since the later value check reads group 1 on
// page 0.
TEST_F(KV610W4W5SettingsTab, TheEmulatedRelaysShowTheirFunctionsAndTheFirstOvercurrentStage)
{
    for (const char* model : {"KV610-W4", "KV610-W5"}) {
        SCOPED_TRACE(model);
        QPointer<QWidget> window = OpenEmulated(QString::fromLatin1(model));
        ASSERT_TRUE(window);
        window->resize(900, 600);
        TfrmDevSettings* settings = OpenSettings(window);
        ASSERT_NE(settings, nullptr);
        const bool w4 = QLatin1String(model) == QLatin1String("KV610-W4");
        // W4 has three functions more than W5, 21 against 18. The same difference of three returns
        // in the input functions and the user names further down.
        EXPECT_EQ(settings->frmLstPage->lst->Items()->Count(), w4 ? 21 : 18);
        EXPECT_EQ(settings->frmLstPage->SelectIndex(), 0);
        EXPECT_EQ(settings->frmLstPage->lst->Items()->Get(0), QStringLiteral("МТЗ"));
        EXPECT_EQ(settings->GroupBtn->ItemIndex(), 0);
        TfrmSettingsPage* page = Page(settings, 0);
        ASSERT_NE(page, nullptr);
        // The page exists before its values do, so the text is polled. 5.00 is compared as text,
        // both decimals included.
        ASSERT_TRUE(WaitFor(5000, [&] { return Imtz(page, 1) == QStringLiteral("5.00"); })) << Imtz(page, 1).toStdString();
        if (w4) KeepGrab(window, QStringLiteral("kv610-w4-settings-emul.png"));
        CloseWindow(window);
    }
}

// Changes a value in group 2 and then goes back to group 1, which shows that each group reads and
// writes its own registers through the same page object.
TEST_F(KV610W4W5SettingsTab, TheSecondGroupsOvercurrentStageIsWrittenOverTheLine)
{
    ASSERT_NO_FATAL_FAILURE(StartRelay(QStringLiteral("KV610_W4.db"), 5));
    QPointer<QWidget> window;
    ASSERT_NO_FATAL_FAILURE(OpenWindow(window, 5));
    window->resize(900, 600);
    TfrmDevSettings* settings = OpenSettings(window);
    ASSERT_NE(settings, nullptr);
    TfrmSettingsPage* page = Page(settings, 0);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(WaitFor(5000, [&] { return Imtz(page, 1) == QStringLiteral("5.00"); })) << Imtz(page, 1).toStdString();
    // Reads twelve registers from 1000 for group 1. Group 2's request below has the same length
    // but starts at 1400, so the groups lie 0400 registers apart for this page.
    EXPECT_TRUE(fSlave.RelaySimRequests().contains(QStringLiteral("05 03 10 00 00 0C 40 8B")));

    // Buttons count from zero, so Button(1) selects group 2. The page pointer stays the same, but
    // the editor must be looked up again under the GRP02 name.
    settings->GroupBtn->Button(1)->Click();
    ASSERT_TRUE(WaitFor(5000, [&] { return Imtz(page, 2) == QStringLiteral("4.00"); })) << Imtz(page, 2).toStdString();
    EXPECT_TRUE(fSlave.RelaySimRequests().contains(QStringLiteral("05 03 14 00 00 0C 41 BB")));
    const qsizetype before = fSlave.RelaySimRequests().size();
    Editor(page, QStringLiteral("UST_GRP02_ToAI_MTZ1_Imtz"))->SetText(QStringLiteral("6.00"));
    page->btnSave->Click();
    // The current is sent in hundredths: 6.00 becomes 600, which is 0258 in register 1401.
    // Register 1400 is written before it, then the block is read back and the frame with function
    // 67 closes the exchange.
    const QStringList expected{"05 10 14 00 00 01 02 01 00 C1 01", "05 10 14 01 00 01 02 02 58 C1 DA",
                               "05 03 14 00 00 0C 41 BB", "05 67 02 FE FF 00 14 3E"};
    ASSERT_TRUE(WaitFor(5000, [&] { return SentInOrder(before, expected); }))
        << fSlave.RelaySimLog().mid(before).join('\n').toStdString();
    EXPECT_TRUE(WaitFor(5000, [&] { return Imtz(page, 2) == QStringLiteral("6.00"); }));
    KeepGrab(window, QStringLiteral("kv610-w4-settings-pty.png"));

    // Group 1 must still show 5.00 after 6.00 was saved in group 2. This catches a write or a
    // display that mixes the groups up.
    settings->GroupBtn->Button(0)->Click();
    EXPECT_TRUE(WaitFor(5000, [&] { return Imtz(page, 1) == QStringLiteral("5.00"); })) << Imtz(page, 1).toStdString();

    // The breaker-failure start dialog of group 2: bit 13 of the protections register ticked and saved.
    constexpr int urov = 14;
    settings->frmLstPage->SetSelectIndex(urov);
    settings->GroupBtn->Button(1)->Click();
    auto* urovPage = qobject_cast<TfrmSettingsPage*>(Page(settings, urov));
    ASSERT_NE(urovPage, nullptr);
    auto* start = urovPage->findChild<TButton*>(QStringLiteral("btnStart"));
    // The button may not have been created yet when the page is returned, so it is looked up again
    // on each poll, and start holds the result for the click.
    ASSERT_TRUE(WaitFor(3000, [&] { return (start = urovPage->findChild<TButton*>(QStringLiteral("btnStart"))); }));
    bool saved = false;
    qsizetype opened = 0;
    // The handler is registered before the click because start->Click() opens the dialog, and the
    // checks right after it use what the handler stored. Problems inside are reported through
    // saved, so the handler still reaches the line that closes the dialog.
    WhenModal<TForm>([&](TForm* dialog) {
        // Stays 0 if the handler never runs. The relay has already answered requests by now, so a
        // value above 0 proves that the dialog opened.
        opened = fSlave.RelaySimRequests().size();
        TKVComboBox* bit13 = nullptr;
        // One register has a box for each bit, so the name alone is not enough and the bit number
        // must match too.
        for (TKVComboBox* b : dialog->findChildren<TKVComboBox*>())
            if (b->RegName() == QLatin1String("UST_GRP02_ToAI_UROV_PuskZ_PRs_Bs") && b->BitNumber() == 13) bit13 = b;
        auto* save = dialog->findChild<TButton*>(QStringLiteral("btnSave"));
        // Waits until the three registers 15B3 to 15B5 have been asked for. Changing the box
        // earlier would let the reply overwrite the choice.
        if (bit13 && save && WaitFor(3000, [&] { return fSlave.RelaySimRequests().contains(QStringLiteral("05 03 15 B3 00 03 F1 A4")); })) {
            WaitFor(300, [] { return false; });
            const qsizetype before = fSlave.RelaySimRequests().size();
            bit13->SetItemIndex(1);
            // The change handler is called directly with the box as its sender, so the dialog
            // handles the new choice before save is clicked.
            bit13->OnChange()(bit13);
            save->Click();
            // Bit 13 is 2000 hex. The two registers carry a 32-bit value with its low byte first,
            // so it appears as 00 20 00 00. The second write covers 15B5, which completes the
            // three registers that are read back.
            const QStringList expected{"05 10 15 B3 00 02 04 00 20 00 00 5E A4", "05 10 15 B5 00 01 02 00 00 CA 34",
                                       "05 03 15 B3 00 03 F1 A4", "05 67 02 FE FF 00 14 3E"};
            saved = WaitFor(5000, [&] { return SentInOrder(before, expected); });
        }
        // Reached whether or not the steps above succeeded, so the dialog is closed and the click
        // below can return.
        dialog->SetModalResult(mrOk);
    });
    start->Click();
    EXPECT_GT(opened, 0);
    EXPECT_TRUE(saved) << fSlave.RelaySimLog().mid(opened).join('\n').toStdString();
    CloseWindow(window);
}

#include "KV610/KV610Forms/Units/ufrmFunctionLst.h"
#include "KV610/KV610Forms/Units/ufrmFunctionPage.h"
#include "uFrmPage.h"
#include "KV610/KV610Forms/Units/uLstFrame.h"
#include "KV610/KV610Forms/Units/uChanelFrame.h"

// Works on relay KL2 in two stages: first its mode is changed and saved, then one bit is set in
// the dialog that the new mode offers. The second stage depends on the first, because its button
// belongs to the pane shown for the new mode.
TEST_F(KV610W4W5, TheRelayTabListsThirtyRelaysAndALogicOutputBitIsWrittenOverTheLine)
{
    ASSERT_NO_FATAL_FAILURE(StartRelay(QStringLiteral("KV610_W4.db"), 5));
    QPointer<QWidget> window;
    ASSERT_NO_FATAL_FAILURE(OpenWindow(window, 5));
    window->resize(900, 600);
    ASSERT_NE(OpenConfigPage(window, "tsBasic", "frmConfigBasic"), nullptr);
    auto* configWindow = window->findChild<TfrmDevConfig*>();
    TlstFrame* list = nullptr;
    ASSERT_TRUE(WaitFor(3000, [&] { return (list = configWindow->findChild<TlstFrame*>(QStringLiteral("frmKL"))); }));
    ShowConfigSheet(configWindow, "tsKL");
    ASSERT_TRUE(WaitFor(3000, [&] { return list->findChild<TChnlFrame*>(QStringLiteral("frmKLMode")) != nullptr; }));
    ASSERT_EQ(list->Count(), 30);
    EXPECT_EQ(list->lst->Items()->Strings(29), QStringLiteral("KL30"));
    // Index 1 is KL2, as the list counts from zero. The caption, register names and addresses
    // checked below all follow from this selection.
    list->SetSelectIndex(1);
    auto* mode = list->findChild<TChnlFrame*>(QStringLiteral("frmKLMode"));
    auto* config = mode->findChild<TfrmPage*>(QStringLiteral("frmKLConfig"));
    ASSERT_NE(config, nullptr);
    auto* impulse = config->findChild<QWidget*>(QStringLiteral("frmKLImpuls"));
    // isHidden() tells whether this pane itself was hidden, so the check follows the choice of
    // mode and not the state of the parent windows.
    ASSERT_TRUE(WaitFor(5000, [&] { return impulse && !impulse->isHidden(); }));
    auto* btnDI = impulse->findChild<TButton*>(QStringLiteral("btnDI"));
    ASSERT_NE(btnDI, nullptr);
    EXPECT_EQ(mode->lblNameCopy->Caption(), QStringLiteral("Копировать в реле KL2"));
    // The copy list leaves out the relay being edited: 30 relays less KL2 is 29, and the entry for
    // all of them makes 30. That entry is therefore last, at index 29.
    ASSERT_EQ(mode->cbbCopy->Items()->Count(), 30);
    EXPECT_EQ(mode->cbbCopy->Items()->Strings(29), QStringLiteral("все"));
    EXPECT_FALSE(mode->cbbCopy->Items()->ToStringList().contains(QStringLiteral("KL2")));

    // "Потенциальный": the mode's flags once, the mode, the relay's five registers, the apply command.
    auto* modeBox = mode->findChild<TKVComboBox*>(QStringLiteral("cbbMode"));
    ASSERT_NE(modeBox, nullptr);
    WaitFor(300, [] { return false; });
    qsizetype before = fSlave.RelaySimRequests().size();
    modeBox->SetItemIndex(1);
    modeBox->OnChange()(modeBox);
    ASSERT_TRUE(mode->btnSave->Enabled());
    mode->btnSave->Click();
    // Walks the log once and moves to the next prefix on each match, so other requests may come in
    // between but the order must hold. Prefixes let the CRC be left out, as in the read of five
    // registers from 3100. One request can satisfy at most one prefix.
    const auto startsInOrder = [&](qsizetype From, const QStringList& Prefixes) {
        qsizetype next = 0;
        for (const QString& r : fSlave.RelaySimRequests().mid(From))
            if (next < Prefixes.size() && r.startsWith(Prefixes[next])) ++next;
        return next == Prefixes.size();
    };
    EXPECT_TRUE(WaitFor(5000, [&] {
        return startsInOrder(before, {"05 10 31 04 00 01 02 00 00", "05 10 31 00 00 01 02 00 01", "05 03 31 00 00 05",
                                      "05 67 02 FE FF 00 14 3E"});
    })) << fSlave.RelaySimLog().mid(before).join('\n').toStdString();
    int logicWrites = 0;
    // The order check would also pass if the flags were written twice, so the writes to 3104 are
    // counted separately.
    for (const QString& r : fSlave.RelaySimRequests().mid(before))
        if (r.startsWith(QStringLiteral("05 10 31 04"))) ++logicWrites;
    EXPECT_EQ(logicWrites, 1);
    auto* potential = config->findChild<QWidget*>(QStringLiteral("frmKLPotential"));
    ASSERT_TRUE(WaitFor(5000, [&] { return potential && !potential->isHidden(); }));
    // Each mode pane has a button of this name. The pointer taken from the impulse pane must be
    // replaced, or the click would go to the pane that is no longer shown.
    btnDI = potential->findChild<TButton*>(QStringLiteral("btnDI"));
    ASSERT_NE(btnDI, nullptr);

    bool saved = false;
    QString title;
    qsizetype opened = 0;
    WhenModal<TForm>([&](TForm* dialog) {
        title = dialog->Caption();
        opened = fSlave.RelaySimRequests().size();
        auto* items = dialog->findChild<TfrmFunctionLst*>();
        // Index 4 needs at least five entries. With fewer, the block is skipped, saved stays false
        // and the check after the click fails.
        if (items && items->Count() > 4) {
            items->SetSelectIndex(4);
            TKVComboBox* bit12 = nullptr;
            const bool read = WaitFor(3000, [&] {
                // More than one page may hold a box for this bit. isVisibleTo(dialog) leaves out
                // boxes on hidden pages, so the one on the selected page is taken.
                for (TKVComboBox* b : dialog->findChildren<TKVComboBox*>())
                    if (b->RegName() == QLatin1String("UST_KL02_LogUse_blocking_Bs") && b->BitNumber() == 12 && b->isVisibleTo(dialog))
                        bit12 = b;
                // Searches only from opened on, so a read made before the dialog appeared doesn't
                // count.
                return bit12 && fSlave.RelaySimRequests().mid(opened).contains(QStringLiteral("05 03 31 07 00 02 7A B2"));
            });
            auto* page = items->findChild<TfrmFunctionPage*>();
            if (read && page) {
                WaitFor(300, [] { return false; });
                const qsizetype before = fSlave.RelaySimRequests().size();
                bit12->SetItemIndex(1);
                bit12->OnChange()(bit12);
                page->btnSave->Click();
                // Bit 12 is 1000 hex, sent low byte first as 00 10 00 00 into registers 3107 and
                // 3108. The same pair is then read back.
                const QStringList expected{"05 10 31 07 00 02 04 00 10 00 00 FF 2D", "05 03 31 07 00 02 7A B2",
                                           "05 67 02 FE FF 00 14 3E"};
                saved = WaitFor(5000, [&] { return SentInOrder(before, expected); });
            }
        }
        dialog->SetModalResult(mrOk);
    });
    btnDI->Click();
    EXPECT_EQ(title, QStringLiteral("Назначение лог. выходов KL2"));
    EXPECT_TRUE(saved) << fSlave.RelaySimLog().mid(opened).join('\n').toStdString();
    KeepGrab(window, QStringLiteral("kv610-w4-relays-pty.png"));
    CloseWindow(window);
}

#include "ExtCtrls.h"
#include "TKVRegImage.h"
#include "KV610/KV610Forms/Units/uKV610_frmMeasurment.h"
#include "uFormDateTime.h"
#include "uMDIWorkArea.h"

#include <QMdiSubWindow>
#include <algorithm>

// The measurement tab of the emulated relays: five windows (no remote control, no chart), the inputs,
// relays and LEDs in their fixed groups with DI02 and DI05 on, the clock.
TEST_F(KV610W4W5, TheEmulatedMeasurementTabShowsFiveWindowsTheStatesAndTheClock)
{
    // Returns the group captions from left to right. findChildren follows the object tree and not
    // the layout, so the boxes are sorted by their x position in the top-level window. This is
    // what makes last() below mean the rightmost group.
    const auto groups = [](const QWidget* Window) {
        QList<TGroupBox*> boxes = Window->findChildren<TGroupBox*>();
        std::sort(boxes.begin(), boxes.end(), [](TGroupBox* a, TGroupBox* b) {
            return a->mapTo(a->window(), QPoint()).x() < b->mapTo(b->window(), QPoint()).x();
        });
        QStringList captions;
        for (const TGroupBox* g : boxes) captions << g->Caption();
        return captions;
    };
    // Gives the state of the first lamp bound to the register name. A missing lamp counts as off,
    // so a wait for a lit one keeps polling until it is created.
    const auto on = [](const QWidget* Window, const char* RegName) {
        for (TKVRegImage* lamp : Window->findChildren<TKVRegImage*>())
            if (lamp->RegName() == QLatin1String(RegName)) return lamp->IOEnable();
        return false;
    };
    for (const char* model : {"KV610-W4", "KV610-W5"}) {
        SCOPED_TRACE(model);
        QPointer<QWidget> window = OpenEmulated(QString::fromLatin1(model));
        ASSERT_TRUE(window);
        auto* pgc = window->findChild<TfrmMainPgc*>();
        ASSERT_NE(pgc, nullptr);
        ShowTab(pgc, pgc->tsMeasurements);
        auto* page = window->findChild<TKV610_frmMeasurment*>();
        ASSERT_NE(page, nullptr);
        auto* mdi = page->findChild<TfrmMDIWithBtn*>();
        ASSERT_NE(mdi, nullptr);
        EXPECT_EQ(mdi->ButtonCount(), 5);
        EXPECT_EQ(page->findChild<QWidget*>(QStringLiteral("frmTU")), nullptr);
        EXPECT_EQ(page->findChild<QWidget*>(QStringLiteral("frmChart")), nullptr);
        auto* di = page->findChild<TForm*>(QStringLiteral("frmDIStatus"));
        auto* kl = page->findChild<TForm*>(QStringLiteral("frmKLStatus"));
        auto* vd = page->findChild<TForm*>(QStringLiteral("frmVDStatus"));
        auto* clock = page->findChild<TFormDateTime*>(QStringLiteral("frmDateTime"));
        ASSERT_TRUE(di && kl && vd && clock);
        // The list in a range-for needs one element type, so the clock is cast to TForm like the
        // other three. The windows are shown before their groups are counted, and the counts are
        // then waited for.
        for (TForm* w : {di, kl, vd, static_cast<TForm*>(clock)}) w->show();
        ASSERT_TRUE(WaitFor(5000, [&] {
            return groups(di).size() == 3 && groups(kl).size() == 3 && groups(vd).size() == 2;
        })) << groups(di).size() << " " << groups(kl).size() << " " << groups(vd).size();
        EXPECT_EQ(groups(di).last(), QStringLiteral("DI23 - DI33"));
        EXPECT_EQ(groups(kl).last(), QStringLiteral("KL21 - KL30"));
        // Asks the page for an update once the windows are shown, and the lamp states are then
        // polled for.
        page->KVUpdate();
        ASSERT_TRUE(WaitFor(5000, [&] { return on(di, "MEAS_DI02") && on(di, "MEAS_DI05") && on(kl, "MEAS_KL03"); }));
        EXPECT_FALSE(on(di, "MEAS_DI01"));
        ASSERT_TRUE(WaitFor(5000, [&] { return clock->lblDate->Caption() == QStringLiteral("05.03.2024"); }))
            << clock->lblDate->Caption().toStdString();
        EXPECT_EQ(clock->lblTime->Caption(), QStringLiteral("10:20:30"));
        if (QLatin1String(model) == QLatin1String("KV610-W4")) {
            window->resize(1400, 900);
            // Places the two windows side by side for the picture: the first at 0, the next at the
            // width of the one before. A form without a sub-window is skipped and takes no space.
            int x = 0;
            for (TForm* w : {di, kl})
                if (QMdiSubWindow* sub = mdi->frmMDIWorkArea->SubWindowOf(w)) {
                    sub->move(x, 0);
                    x += sub->width();
                }
            KeepGrab(window, QStringLiteral("kv610-w4-measurement-emul.png"));
        }
        ShowTab(pgc, pgc->tsInfo);
        CloseWindow(window);
    }
}

// Over a line: the input window reads its 33 registers; the clock is written as one request of function
// 0x47 and read again.
TEST_F(KV610W4W5, OverTheLineTheInputWindowReadsAndTheClockIsWrittenAsOneRequest)
{
    ASSERT_NO_FATAL_FAILURE(StartRelay(QStringLiteral("KV610_W4.db"), 5));
    QPointer<QWidget> window;
    ASSERT_NO_FATAL_FAILURE(OpenWindow(window, 5));
    window->resize(1400, 900);
    auto* pgc = window->findChild<TfrmMainPgc*>();
    ASSERT_NE(pgc, nullptr);
    qsizetype before = fSlave.RelaySimRequests().size();
    ShowTab(pgc, pgc->tsMeasurements);
    auto* page = window->findChild<TKV610_frmMeasurment*>();
    ASSERT_NE(page, nullptr);
    auto* di = page->findChild<TForm*>(QStringLiteral("frmDIStatus"));
    auto* clock = page->findChild<TFormDateTime*>(QStringLiteral("frmDateTime"));
    ASSERT_TRUE(di && clock);
    di->show();
    page->KVUpdate();
    // The count 0021 is 33 registers from 0100, one for each of the inputs DI01 to DI33.
    EXPECT_TRUE(WaitFor(5000, [&] { return SentInOrder(before, {"05 03 01 00 00 21 85 AA"}); }))
        << fSlave.RelaySimLog().mid(before).join('\n').toStdString();
    clock->show();
    ASSERT_TRUE(WaitFor(5000, [&] { return clock->lblDate->Caption() == QStringLiteral("05.03.2024"); }))
        << qPrintable(clock->lblDate->Caption());
    EXPECT_EQ(clock->lblTime->Caption(), QStringLiteral("10:20:30"));
    // The second source is chosen and its handler called before the fields are filled, so the
    // switch can't replace the date and time entered here.
    clock->rg->SetItemIndex(1);
    clock->SourceChanged();
    clock->FillFields(QDateTime(QDate(2024, 3, 5), QTime(10, 20, 30)));
    WaitFor(300, [] { return false; });
    before = fSlave.RelaySimRequests().size();
    clock->btnSave->Click();
    // The six data bytes are the year within the century, month, day, hour, minute and second: 18
    // 03 05 0A 14 1E is 24, 3, 5, 10, 20, 30. They fill three registers from 0151, which must then
    // be read back. Other requests may come in between.
    EXPECT_TRUE(WaitFor(5000, [&] {
        qsizetype next = 0;
        const QStringList prefixes{"05 47 01 51 00 03 06 18 03 05 0A 14 1E 63 69", "05 03 01 51 00 03"};
        for (const QString& r : fSlave.RelaySimRequests().mid(before))
            if (next < prefixes.size() && r.startsWith(prefixes[next])) ++next;
        return next == prefixes.size();
    })) << fSlave.RelaySimLog().mid(before).join('\n').toStdString();
    KeepGrab(window, QStringLiteral("kv610-w4-measurement-pty.png"));
    CloseWindow(window);
}

#include "TKVEdit.h"

namespace {

// A register-bound editor of Name on Page holding Text (trailing blanks aside).
bool ShowsName(QWidget* Page, const QString& Text)
{
    // Looks through the editors on all pages below Page, hidden ones included, and stops at the
    // first match. The text must be equal after trimming, so part of a name does not count.
    for (TKVEdit* e : Page->findChildren<TKVEdit*>())
        if (e->Text().trimmed() == Text) return true;
    return false;
}

} // namespace

// The emulated relays' input, LED and user-name tabs, filled from their databases; W5 lists no DO, DT and
// DN functions or names.
TEST_F(KV610W4W5, TheEmulatedRelaysShowTheirInputsLedsAndUserNames)
{
    for (const char* model : {"KV610-W4", "KV610-W5"}) {
        SCOPED_TRACE(model);
        const bool w4 = QLatin1String(model) == u"KV610-W4";
        QPointer<QWidget> window = OpenEmulated(QString::fromLatin1(model));
        ASSERT_TRUE(window);
        window->resize(1100, 640);
        // The template argument sets the class of the returned frame. List pages need TlstFrame or
        // TfrmFunctionLst here, while the plain pages above use the default.
        auto* inputs = OpenConfigPage<TlstFrame>(window, "tsDI", "frmDI");
        ASSERT_NE(inputs, nullptr);
        TChnlFrame* mode = nullptr;
        // The channel frame may be missing just after the page opens, so its getter is polled and
        // the result kept in mode.
        ASSERT_TRUE(WaitFor(3000, [&] { return (mode = inputs->ChnlFrame()) != nullptr; }));
        ASSERT_EQ(inputs->Count(), 33);
        EXPECT_EQ(inputs->lst->Items()->Strings(32), QStringLiteral("DI33"));
        auto* tdemf = mode->findChild<TKVSpinEdit*>(QStringLiteral("edtTDemf"));
        auto* functions = mode->findChild<TfrmFunctionLst*>(QStringLiteral("frmDIFunctionLst"));
        ASSERT_TRUE(tdemf && functions);
        EXPECT_TRUE(WaitFor(3000, [&] { return tdemf->Text() == QStringLiteral("10"); })) << tdemf->Text().toStdString();
        EXPECT_EQ(functions->Count(), w4 ? 19 : 16);
        EXPECT_EQ(functions->lst->Items()->Strings(0), QStringLiteral("МТЗ"));
        if (w4) KeepGrab(window, QStringLiteral("kv610-w4-config-emul.png"));

        auto* leds = OpenConfigPage<TlstFrame>(window, "tsVD", "frmVD");
        ASSERT_NE(leds, nullptr);
        ASSERT_TRUE(WaitFor(3000, [&] { return leds->ChnlFrame() != nullptr; }));
        ASSERT_EQ(leds->Count(), 16);
        EXPECT_EQ(leds->lst->Items()->Strings(15), QStringLiteral("VD16"));

        auto* names = OpenConfigPage<TfrmFunctionLst>(window, "tsCustomName", "frmCustomNameLst");
        ASSERT_NE(names, nullptr);
        const int count = w4 ? 23 : 20;
        // The list is filled after the page appears, so the full count is waited for before an
        // entry is selected by its index.
        ASSERT_TRUE(WaitFor(3000, [&] { return names->Count() == count; })) << names->Count();
        names->SetSelectIndex(1);
        EXPECT_EQ(names->lst->Items()->Strings(1), QStringLiteral("DI"));
        EXPECT_TRUE(WaitFor(3000, [&] { return ShowsName(names, QStringLiteral("Газовая защита")); }));
        KeepGrab(window, w4 ? QStringLiteral("kv610-w4-names-emul.png") : QStringLiteral("kv610-w5-names-emul.png"));
        // The next model's window opens on the tab this one closed on: the information tab asks no password.
        auto* pgc = window->findChild<TfrmMainPgc*>();
        ShowTab(pgc, pgc->tsInfo);
        CloseWindow(window);
    }
}

// Over the line: DI5's debounce time written, confirmed and read back; VD5's first start bit written with
// the two other registers of its function item whole, bit 31 of the operation register kept.
TEST_F(KV610W4W5, InputAndLedSettingsAreWrittenOverTheLine)
{
    ASSERT_NO_FATAL_FAILURE(StartRelay(QStringLiteral("KV610_W4.db"), 5));
    QPointer<QWidget> window;
    ASSERT_NO_FATAL_FAILURE(OpenWindow(window, 5));
    window->resize(1100, 640);
    auto* inputs = OpenConfigPage<TlstFrame>(window, "tsDI", "frmDI");
    ASSERT_NE(inputs, nullptr);
    TChnlFrame* mode = nullptr;
    ASSERT_TRUE(WaitFor(3000, [&] { return (mode = inputs->ChnlFrame()) != nullptr; }));
    auto* tdemf = mode->findChild<TKVSpinEdit*>(QStringLiteral("edtTDemf"));
    ASSERT_NE(tdemf, nullptr);
    // Taken before the selection changes, because selecting an input is what sends the read that
    // is looked for next.
    qsizetype before = fSlave.RelaySimRequests().size();
    inputs->SetSelectIndex(4);
    // Another input could show 10 as well, so the text alone would not prove that DI5 was read.
    // The request for register 2100 has to be in the log too.
    ASSERT_TRUE(WaitFor(5000, [&] {
        return SentInOrder(before, {"05 03 21 00 00 01 8F B2"}) && tdemf->Text() == QStringLiteral("10");
    })) << fSlave.RelaySimLog().mid(before).join('\n').toStdString();
    EXPECT_EQ(mode->lblChnlName->Caption(), QStringLiteral("DI5"));
    WaitFor(300, [] { return false; });
    before = fSlave.RelaySimRequests().size();
    tdemf->SetText(QStringLiteral("20"));
    // Has the frame compare its fields after the text was set from code. The save button must be
    // enabled before it is clicked.
    mode->ChekChange();
    ASSERT_TRUE(mode->btnSave->Enabled());
    mode->btnSave->Click();
    // The typed 20 goes out as 0014 to register 2100. The same register is read back before the
    // frame with function 67.
    ASSERT_TRUE(WaitFor(5000, [&] {
        return SentInOrder(before, {"05 10 21 00 00 01 02 00 14 A5 9D", "05 03 21 00 00 01 8F B2",
                                    "05 67 02 FE FF 00 14 3E"});
    })) << fSlave.RelaySimLog().mid(before).join('\n').toStdString();
    EXPECT_TRUE(WaitFor(3000, [&] { return tdemf->Text() == QStringLiteral("20"); }));
    KeepGrab(window, QStringLiteral("kv610-w4-config-pty.png"));

    auto* leds = OpenConfigPage<TlstFrame>(window, "tsVD", "frmVD");
    ASSERT_NE(leds, nullptr);
    ASSERT_TRUE(WaitFor(3000, [&] { return leds->ChnlFrame() != nullptr; }));
    leds->SetSelectIndex(4);
    auto* button = leds->findChild<TButton*>(QStringLiteral("btnVDFunction"));
    ASSERT_NE(button, nullptr);
    WaitFor(500, [] { return false; });
    QString title;
    bool saved = false;
    qsizetype opened = 0;
    WhenModal<TForm>([&](TForm* dialog) {
        title = dialog->Caption();
        opened = fSlave.RelaySimRequests().size();
        auto* items = dialog->findChild<TfrmFunctionLst*>();
        TKVComboBox* bit0 = nullptr;
        // Without the list the wait is skipped and read is false. Otherwise it needs both the
        // visible box for bit 0 and a read that began after the dialog opened.
        const bool read = items && WaitFor(3000, [&] {
            for (TKVComboBox* b : dialog->findChildren<TKVComboBox*>())
                if (b->RegName() == QLatin1String("UST_VDs_VD05_ON_Pusk_PRs_Bs") && b->BitNumber() == 0 &&
                    b->isVisibleTo(dialog))
                    bit0 = b;
            for (const QString& r : fSlave.RelaySimRequests().mid(opened))
                if (bit0 && r.startsWith(QStringLiteral("05 03 50 8"))) return true;
            return false;
        });
        auto* page = items ? items->findChild<TfrmFunctionPage*>() : nullptr;
        if (read && page) {
            WaitFor(300, [] { return false; });
            // Taken after the pause, so the reads made while the dialog was opening are not
            // counted with the save.
            const qsizetype from = fSlave.RelaySimRequests().size();
            bit0->SetItemIndex(1);
            bit0->OnChange()(bit0);
            page->btnSave->Click();
            // Values go low byte first: bit 0 gives 01 00 00 00 in 5086 and 5087, and bit 31 gives
            // 00 00 00 80 in 5089 and 508A. Register 508B gets 0. The last two writes are expected
            // although only bit 0 was changed, because the item is saved as a whole.
            saved = WaitFor(5000, [&] {
                return SentInOrder(from, {"05 10 50 86 00 02 04 01 00 00 00 93 2A",
                                          "05 10 50 89 00 02 04 00 00 00 80 D3 36", "05 10 50 8B 00 01 02 00 00 DA 2E",
                                          "05 67 02 FE FF 00 14 3E"});
            });
        }
        dialog->SetModalResult(mrOk);
    });
    button->Click();
    EXPECT_EQ(title, QStringLiteral("Назначение на VD5"));
    EXPECT_TRUE(saved) << fSlave.RelaySimLog().mid(opened).join('\n').toStdString();
    CloseWindow(window);
}
