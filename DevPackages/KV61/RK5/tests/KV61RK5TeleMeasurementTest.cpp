// The KV61-RK5 tele-measurement list over the model database's channel table: values in primary and
// secondary units, the computed impedance channels, the firmware and type-code rules, broken rows that
// must not stop the device's polling, the raw values, the visibility dialog and the reads on a line.
#include "RK5StagePageFixture.h"

#include "Exception.h"
#include "ExceptionGuard.h"
#include "ListView.h"
#include "Menus.h"
#include "MessageBoxService.h"
#include "Messages.h"
#include "PtyModbusSlave.h"
#include "StdCtrls.h"
#include "StdCtrlsExt.h"
#include "SysUtils.h"
#include "TDataSet.h"
#include "TFDMemTable.h"
#include "TField.h"
#include "TMBConnection.h"
#include "TMBRTUConnection.h"
#include "TStrings.h"
#include "TreeView.h"
#include "uKV61_RK5_TeleMeasurement.h"
#include "Measurement/uKV61_RK5_StatusQueue.h"
#include "uMDIWorkArea.h"
#include "uStatusQueue.h"

#include <QComboBox>
#include <QDir>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QRegularExpression>
#include <QTimer>

namespace {

// Returns the value and unit cells of the first row with this caption. When no row matches, the
// single text "no row ..." comes back instead, so a comparison fails with the missing caption in
// its message rather than on an index.
QStringList Row(TListView* lv, const QString& Caption)
{
    for (int i = 0; i < lv->Items()->Count(); ++i) {
        TListItem* item = lv->Items()->Item(i);
        if (item->Caption() == Caption) return {item->SubItems()->Get(0), item->SubItems()->Get(1)};
    }
    return {QStringLiteral("no row ") + Caption};
}

QStringList Captions(TListView* lv)
{
    QStringList c;
    for (int i = 0; i < lv->Items()->Count(); ++i)
        c << lv->Items()->Item(i)->Caption();
    return c;
}

QStringList Lines(TStrings* S)
{
    QStringList l;
    for (int i = 0; i < S->Count(); ++i)
        l << S->Strings(i);
    return l;
}

} // namespace

// Gives each test an emulated device, the package queue and counted window reads. Automatic update
// starts off, so a window reads when the test shows or updates it, and the tests that want queue
// turns switch it on themselves.
class KV61RK5TeleMeasurement : public RK5StagePageFixture
{
protected:
    void SetUp() override
    {
        RK5StagePageFixture::SetUp();
        // The expected texts are written with a point, so the global separator is replaced for the
        // test and put back in TearDown.
        fSeparator = FormatSettings.DecimalSeparator;
        FormatSettings.DecimalSeparator = u'.';
        StartInfo(QStringLiteral("En"));
        CreateRK5_Queue();
        EnableAutoUpdate(0);
        // Exceptions that reach the application's handler are collected here and fail the test in
        // TearDown. A test that expects such errors has to install its own handler for that time.
        fPrevHandler = SetApplicationExceptionHandler([this](const Exception& e) { fErrors << e.Message(); });
    }
    void TearDown() override
    {
        // The windows were added to RK5_Queue as status objects, so they are destroyed while the
        // queue and the device still exist.
        fWindows.clear();
        DestroyRK5_Queue();
        EnableAutoUpdate(0);
        FormatSettings.DecimalSeparator = fSeparator;
        SetApplicationExceptionHandler(fPrevHandler);
        // Checked only after the windows and the queue are gone, so errors reported during their
        // destruction count too.
        EXPECT_TRUE(fErrors.isEmpty()) << fErrors.join('\n').toStdString();
        RK5StagePageFixture::TearDown();
    }
    // The identity registers (type code, firmware) as the device window reads them first.
    void ReadIdentity()
    {
        fInfo->GetAdditionalReg();
        ASSERT_TRUE(SpinUntil([&] { return fInfo->Client->CountPendingTransactions() == 0; }, 3000));
        ASSERT_TRUE(SpinUntil([&] { return !fInfo->Spec().isEmpty() && fInfo->Spec() != "<Error>"; }, 3000));
    }
    // Reads the identity first, then builds the window, joins it to the queue and puts a counter
    // in front of its read handler. The returned pointer is owned by fWindows and is valid until
    // that list is cleared.
    TKV61_RK5_TeleMeasurement* Window()
    {
        ReadIdentity();
        auto w = std::make_unique<TKV61_RK5_TeleMeasurement>();
        TKV61_RK5_TeleMeasurement* p = w.get();
        p->Init(fInfo.get());
        RK5_Queue->AddStatusObject(p);
        // The window's own handler is kept and called from the wrapper. Without that call the
        // reads would be counted but their values would never reach the list.
        auto handler = p->DBLetter->OnReadAllRegs;
        p->DBLetter->OnReadAllRegs = [this, handler](TMBLetter* S) {
            ++fReads;
            handler(S);
        };
        fWindows.push_back(std::move(w));
        return p;
    }
    // One read of the window: its first show reads it, later ones ask again.
    bool ReadOnce(TKV61_RK5_TeleMeasurement* W)
    {
        const int before = fReads;
        if (!W->isVisible())
            W->show();
        else
            W->KVUpdate();
        return SpinUntil([&] { return fReads > before; }, 3000);
    }
    // Runs on the device's own database connection. The change stays for later windows of the same
    // test until another statement undoes it.
    void Exec(const QString& Sql) { fInfo->GetDevDBCon()->ExecSQL(Sql); }

    // Owns the windows of a test. A hidden or closed one stays here until the list is cleared.
    std::vector<std::unique_ptr<QWidget>> fWindows;
    QChar fSeparator;
    TExceptionHandler fPrevHandler;
    QStringList fErrors; // reported through the application's handler
};

TEST_F(KV61RK5TeleMeasurement, ListsTheModelsChannelsInPrimaryAndSecondaryValues)
{
    auto* w = Window();
    const QStringList query = w->QueryLines();
    EXPECT_TRUE(query.contains("AnalogChannels.Caption_En as RegCaption,"));
    EXPECT_TRUE(query.contains("UnitPrim_En,") || query.contains("AnalogChannels.UnitPrim_En,"));
    EXPECT_EQ(query.last(), "ORDER by AnalogChannels.IndexInTeleMease;");
    EXPECT_EQ(w->lv->Column(0)->Caption(), "Channel");
    EXPECT_EQ(w->lv->Column(2)->Caption(), "Unit");
    EXPECT_EQ(w->cbbFont->currentText(), "10"); // TeleMeasurement\lvFontSize

    // P is computed by the window's owner: after the values of the pass, once.
    int calcs = 0;
    QString iaWhenCalc;
    w->OnCalcValue = TNotifyEvent([&](QObject*) {
        ++calcs;
        // The handler is on P's row; Ia's value is already there.
        TDataSet* values = w->tblValue;
        // Locate moves the cursor of the very table that is being calculated, so the position is
        // saved here and restored before returning. Otherwise the window would carry on from Ia's
        // row instead of P's.
        const int at = values->RecNo();
        EXPECT_EQ(values->FieldByName("Id")->AsInteger(), 9);
        values->Locate("Id", 3);
        iaWhenCalc = values->FieldByName("ValuePrim")->AsString();
        values->SetRecNo(at);
    });
    ASSERT_TRUE(ReadOnce(w));
    EXPECT_EQ(calcs, 1);
    EXPECT_EQ(iaWhenCalc, "300.0");
    EXPECT_EQ(Captions(w->lv), QStringList({"Z1", "φZ1", "Ia", "Ib", "Ic", "3I0 meas.", "Uab", "3U0", "P"}));
    const struct
    {
        // Expected value and unit per channel. Ia holds 1.50 A secondary and its ratio is 200,
        // giving 300.0 A; Uab holds 100.0 V with ratio 100, giving 10000 V or 10.00 kV. P stays
        // "-" because the handler above looks at the rows but stores no value.
        const char* Channel;
        QStringList Primary, Secondary;
    } rows[] = {
        {"Z1", {"2.00", "Ohm"}, {"2.00", "Ohm"}},   {"φZ1", {"90", "°"}, {"90", "°"}},
        {"Ia", {"300.0", "A"}, {"1.50", "A"}},      {"Ib", {"250.0", "A"}, {"1.25", "A"}},
        {"3I0 meas.", {"1.500", "A"}, {"0.150", "A"}}, {"Uab", {"10.00", "kV"}, {"100.0", "V"}},
        {"3U0", {"0.00", "kV"}, {"0.0", "V"}},      {"P", {"-", "kW"}, {"-", "W"}},
    };
    for (const auto& r : rows)
        EXPECT_EQ(Row(w->lv, r.Channel), r.Primary) << r.Channel;
    // F is read along but not listed.
    EXPECT_TRUE(w->ValueRegNamesArray().contains("Meas_F"));
    const int reads = fReads;
    w->rbSecondery->setChecked(true);
    for (const auto& r : rows)
        EXPECT_EQ(Row(w->lv, r.Channel), r.Secondary) << r.Channel;
    // The condition is never true, so this simply runs for 100 ms and gives an unwanted read time
    // to show up in the counter.
    SpinUntil([] { return false; }, 100);
    EXPECT_EQ(fReads, reads); // switching units reads nothing
    QDir().mkpath(VORNA_BUILD_DIR "/artefacts");
    w->rbPrimary->setChecked(true);
    w->resize(417, 380);
    w->grab().save(VORNA_BUILD_DIR "/artefacts/rk5-telemeasurement.png");
    // Closing is what stores the placement checked next.
    w->close();
    EXPECT_FALSE(fInfo->ModBusMap()->GetStorageStrValue("frmTeleMeasurment\\Placement").isEmpty());

    // A relay with the sensitive earth-current input ("5" seventh in its type code) reads 3I0 unscaled.
    SetEmul("INFO_COD", "3231343331313530");
    fInfo->GetAdditionalReg();
    // Waits for the new text itself. The old type code is still present and neither empty nor
    // "<Error>", so the check in ReadIdentity would accept it at once.
    ASSERT_TRUE(SpinUntil([&] { return fInfo->Spec() == "21431150"; }, 3000));
    auto* sensitive = Window();
    ASSERT_TRUE(ReadOnce(sensitive));
    // The same register now gives ten times the earlier figures, 15.000 instead of 1.500 primary
    // and 1.500 instead of 0.150 secondary.
    EXPECT_EQ(Row(sensitive->lv, "3I0 meas."), QStringList({"15.000", "A"}));
    sensitive->rbSecondery->setChecked(true);
    EXPECT_EQ(Row(sensitive->lv, "3I0 meas."), QStringList({"1.500", "A"}));
}

// Each case changes the copy of the model database (or the relay's data) before a fresh window reads.
TEST_F(KV61RK5TeleMeasurement, RatiosScalesAndBrokenRowsShowWhatCanBeShown)
{
    std::vector<QString> errors;
    // Takes the place of the fixture's handler, because one case provokes an error on purpose and
    // TearDown would count it as a failure.
    auto previous = SetApplicationExceptionHandler([&](const Exception& e) { errors.push_back(e.Message()); });
    // The cases depend on their order. In the first, 3U0 is 1.0 V and the phase ratio 100 gives
    // 100 V, shown as 0.10 kV; the second changes only the firmware and reuses the ratio 000A, so
    // 1.0 V times 10 is 0.01 kV. The last one drops a column that the case before it updates, so
    // it has to stay last.
    const struct
    {
        const char* What;
        // Sql runs before the window is built and Undo after its checks. An empty Undo leaves the
        // change in place for the cases that follow.
        QStringList Sql, Undo;
        // Register name and hex data for the relay. These are not undone: the Meas_Ia value 0180
        // set by the missing-ratio case is still what the "Nope" case reads as 1.50.
        QList<QPair<QString, QByteArray>> Emul;
        const char* Channel;
        // Expected value texts without units. "-" stands for a value that can't be shown, and a
        // fault on one side leaves the other intact: with KUnit 0 the primary is "-" while the
        // secondary is still 1.25. With KUnit_S 2, 1.25 / 2 = 0.625 is shown rounded up as 0.63.
        QString Primary, Secondary;
    } cases[] = {
        {"firmware 1.34 has no zero-sequence voltage ratio: 3U0 takes the phase one",
         {},
         {},
         {{"INFO_VERPO", "0122"}, {"Meas_3U0", "0100"}, {"CONFIG_KTN0", "000A"}},
         "3U0",
         "0.10",
         "1.0"},
        {"firmware 1.36 uses the zero-sequence ratio",
         {},
         {},
         {{"INFO_VERPO", "0124"}},
         "3U0",
         "0.01",
         "1.0"},
        {"missing-value marker", {}, {}, {{"Meas_Ia", "FF00"}}, "Ia", "-", "-"},
        {"ratio register missing from the model: the value without ratio",
         {"DELETE FROM AddressMap WHERE Name = 'CONFIG_KTT1'"},
         {"INSERT INTO AddressMap VALUES ('CONFIG_KTT1', 256, -1, 3, 16, 2, 1, 'num', 'NUM_KT', '', '', '')"},
         {{"Meas_Ia", "0180"}},
         "Ia",
         "1.5",
         "1.50"},
        {"integer format", {"UPDATE AnalogChannels SET UnitPrimFormat = '%d' WHERE Id = 4"},
         {"UPDATE AnalogChannels SET UnitPrimFormat = '%.1f' WHERE Id = 4"}, {}, "Ib", "-", "1.25"},
        {"two-argument format", {"UPDATE AnalogChannels SET UnitSecFormat = '%s %s' WHERE Id = 4"},
         {"UPDATE AnalogChannels SET UnitSecFormat = '%.2f' WHERE Id = 4"}, {}, "Ib", "250.0", "-"},
        {"zero divisor", {"UPDATE AnalogChannels SET KUnit = 0 WHERE Id = 4"},
         {"UPDATE AnalogChannels SET KUnit = 1 WHERE Id = 4"}, {}, "Ib", "-", "1.25"},
        {"register the model lacks",
         {"INSERT INTO AnalogChannels (Id, IndexInTeleMease, RegName, Caption_En, UnitPrim_En, UnitPrimFormat, "
          "UnitSec_En, UnitSecFormat) VALUES (11, 11, 'Nope', 'Nope', 'A', '%.1f', 'A', '%.1f')"},
         {"DELETE FROM AnalogChannels WHERE Id = 11"}, {}, "Nope", "-", "-"},
        {"computed channel beyond the register pairs",
         {"INSERT INTO AnalogChannels (Id, IndexInTeleMease, RegName, Caption_En, UnitPrim_En, UnitPrimFormat, "
          "UnitSec_En, UnitSecFormat) VALUES (12, 12, '#Z2', 'Z2', 'Ohm', '%.2f', 'Ohm', '%.2f')"},
         {"DELETE FROM AnalogChannels WHERE Id = 12"}, {}, "Z2", "-", "-"},
        {"secondary divisor", {"UPDATE AnalogChannels SET KUnit_S = 2 WHERE Id = 4"}, {}, {}, "Ib", "250.0", "0.63"},
        {"no secondary divisor column: divisor 1", {"ALTER TABLE AnalogChannels DROP COLUMN KUnit_S"}, {}, {}, "Ib",
         "250.0", "1.25"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        errors.clear();
        for (const QString& sql : c.Sql)
            Exec(sql);
        for (const auto& e : c.Emul)
            SetEmul(e.first, e.second);
        // Built after the changes to the database and registers, so that the identity read and the
        // window's setup already see them.
        auto* w = Window();
        // Leaves the loop instead of the test, so the previous exception handler is still restored
        // at the end.
        if (HasFatalFailure()) break;
        ASSERT_TRUE(ReadOnce(w));
        EXPECT_EQ(Row(w->lv, c.Channel).value(0), c.Primary);
        w->rbSecondery->setChecked(true);
        EXPECT_EQ(Row(w->lv, c.Channel).value(0), c.Secondary);
        // The turn went on whatever the rows held.
        EXPECT_TRUE(RK5_Queue->StatusQueueIsEmpty());
        // Only the register name unknown to the model is reported as an error. The other broken
        // rows, the computed Z2 among them, show "-" silently.
        if (QString(c.Channel) == "Nope") {
            ASSERT_EQ(errors.size(), 1u);
            EXPECT_TRUE(errors[0].endsWith("ValueReg not assigned: Nope")) << errors[0].toStdString();
            // Reported once per window, not at every read; the other channels still show.
            ASSERT_TRUE(ReadOnce(w));
            EXPECT_EQ(errors.size(), 1u);
            // The window still shows secondary values here, hence 1.50 and not the primary figure.
            EXPECT_EQ(Row(w->lv, "Ia").value(0), "1.50");
        } else {
            EXPECT_TRUE(errors.empty()) << errors.front().toStdString();
        }
        w->hide();
        for (const QString& sql : c.Undo)
            Exec(sql);
    }
    SetApplicationExceptionHandler(previous);
}

TEST_F(KV61RK5TeleMeasurement, HiddenMenuShowsRawValuesAndTheDumps)
{
    auto* w = Window();
    TMenuItem* item = w->mniShowRawValues;
    // The click handler is called directly rather than through the menu, so the check mark is set
    // by hand first.
    item->SetChecked(true);
    w->mniShowRawValuesClick();
    auto* raw = static_cast<Tfm_RK5_MeasRawValues*>(w->RawValuesWindow());
    ASSERT_NE(raw, nullptr);
    EXPECT_EQ(raw->Caption(), "MeasRawValues: KV61-RK5");
    ASSERT_TRUE(ReadOnce(w));
    const QStringList lines = Lines(raw->meValues->Lines());
    // A computed channel has no register of its own, so its raw value is N/A, while a measured one
    // is listed in hex after "$".
    EXPECT_TRUE(lines.contains("#Z1_Mod=N/A")) << lines.join('|').toStdString();
    EXPECT_TRUE(lines.filter(QRegularExpression("^Meas_Ia=\\$")).size() == 1) << lines.join('|').toStdString();
    // Another current makes the refreshed text differ; with unchanged registers an update could
    // not be told from a stale list.
    SetEmul("Meas_Ia", "0200");
    ASSERT_TRUE(ReadOnce(w));
    EXPECT_NE(Lines(raw->meValues->Lines()), lines); // refreshed at each read
    // Closing the raw window also takes the check mark off the menu item.
    raw->close();
    EXPECT_FALSE(item->Checked());

    QStringList shown;
    QString caption;
    // Receives the dump as lines and caption, so the test can compare the text that would be
    // shown.
    w->OnShowText = [&](const QStringList& L, const QString& C) {
        shown = L;
        caption = C;
    };
    TScopedRecordingMessageBoxes boxes;
    // The answer is queued before the call that asks, since ShowRawData puts its question at once.
    boxes.Answer({IDYES});
    SetEmul("Meas_Ia", "0180");
    w->ShowRawData();
    // The values dump needs a read of its own and arrives later, so it is awaited. It shows 1.5
    // although the list last read 0200. The info dump further down is there as soon as the call
    // returns.
    ASSERT_TRUE(SpinUntil([&] { return !shown.isEmpty(); }, 3000));
    EXPECT_EQ(boxes.Requests().at(0).Text, "Show Raw Data: Values[Yes], Info [No], or Cancel?");
    EXPECT_EQ(caption, "Raw Data Values");
    // The brackets hold the high and low byte of the register: 1 + 128 / 256 = 1.5.
    EXPECT_TRUE(shown.contains("Meas_Ia=1.5 [1,128]")) << shown.join('|').toStdString();
    shown.clear();
    boxes.Answer({IDNO});
    w->ShowRawData();
    EXPECT_EQ(caption, "Raw Data Infos");
    ASSERT_GE(shown.size(), 4);
    EXPECT_EQ(shown[0], "[Fields]");
    EXPECT_EQ(shown[1], "Id=0");
    const int data = shown.indexOf("[Data]");
    ASSERT_GT(data, 0);
    // The nine listed channels plus F, which is read but hidden.
    EXPECT_EQ(shown.size() - data - 1, 10); // one line per channel row
    EXPECT_TRUE(shown[data + 1].startsWith("0=1|1|#Z1_Mod|")) << shown[data + 1].toStdString();
    shown.clear();
    boxes.Answer({IDCANCEL});
    w->ShowRawData();
    EXPECT_TRUE(shown.isEmpty());
}

// The dialog over the model's channels: steps and what the lists, the tree and the copy then hold.
TEST_F(KV61RK5TeleMeasurement, VisibilityDialogGroupsTheChannelsAndHidesThemAtOnce)
{
    auto* w = Window();
    ASSERT_TRUE(ReadOnce(w));
    const QString program = Model();
    bool ran = false;
    // actViewExecute does not return until the dialog is closed, so the steps are queued first and
    // run inside the dialog's own event loop. The flag ran proves afterwards that they did.
    QTimer::singleShot(0, [&] {
        TfrmRK5_TeleMeaseView* d = w->ViewDialog();
        ASSERT_NE(d, nullptr);
        ran = true;
        EXPECT_EQ(d->Caption(), "Channel visibility");
        TTreeNodes* nodes = d->tv->Items();
        auto top = [&](const QString& Text) -> TTreeNode* {
            for (TTreeNode* n = nodes->GetFirstNode(); n; n = n->GetNextSibling())
                if (n->Text() == Text) return n;
            return nullptr;
        };
        auto child = [](TTreeNode* N, const QString& Text) -> TTreeNode* {
            for (int i = 0; N && i < N->Count(); ++i)
                if (N->Item(i)->Text() == Text) return N->Item(i);
            return nullptr;
        };
        TTreeNode* z = top("Z");
        TTreeNode* i = top("I");
        TTreeNode* u = top("U");
        ASSERT_TRUE(z && i && u && top("P") && top("F"));
        EXPECT_EQ(z->Count(), 2);
        // State 1 marks a shown node, 3 a hidden one and 2 a group with both kinds of leaves.
        EXPECT_EQ(child(z, "φZ1")->StateIndex(), 1);
        for (const char* phase : {"A", "B", "C", "0"})
            ASSERT_NE(child(i, phase), nullptr) << phase;
        ASSERT_TRUE(child(u, "AB") && child(u, "0"));
        EXPECT_EQ(top("F")->StateIndex(), 3);
        EXPECT_EQ(top("P")->StateIndex(), 1);
        EXPECT_EQ(i->StateIndex(), 1);
        // The left list holds the visible channels and the right one the hidden, at first only F.
        EXPECT_EQ(d->lstLeft->Count(), 9);
        EXPECT_EQ(d->lstRight->Count(), 1);

        // Hiding Ia: out of the left list, phase A hidden, I partly, the window's list follows at once.
        const int ia = Lines(d->lstLeft->Items()).indexOf("Ia");
        d->lstLeft->SetSelected(ia, true);
        d->btnRightClick();
        EXPECT_EQ(Lines(d->lstLeft->Items()).indexOf("Ia"), -1);
        EXPECT_EQ(child(i, "A")->StateIndex(), 3);
        EXPECT_EQ(i->StateIndex(), 2);
        EXPECT_FALSE(Captions(w->lv).contains("Ia"));
        // A click on the partly marked group shows all of its leaves.
        d->ClickNodeState(i);
        EXPECT_EQ(child(i, "A")->StateIndex(), 1);
        EXPECT_TRUE(Captions(w->lv).contains("Ia"));
        // The last item selected and removed: the selection moves to the new last item.
        d->lstLeft->SetItemIndex(d->lstLeft->Count() - 1);
        d->lstLeft->SetSelected(d->lstLeft->Count() - 1, true);
        // The text of the last item but one. With nine items the one at index 8 is removed, and
        // the item at index 7 must become both the last and the selected one.
        const QString before = Lines(d->lstLeft->Items()).value(d->lstLeft->Count() - 2);
        d->btnRightClick();
        EXPECT_EQ(d->lstLeft->ItemIndex(), d->lstLeft->Count() - 1);
        EXPECT_EQ(Lines(d->lstLeft->Items()).value(d->lstLeft->ItemIndex()), before);
        d->btnAllRightClick();
        EXPECT_EQ(d->lstLeft->Count(), 0);
        // GetNext walks the whole tree, groups included. Only nodes without children stand for a
        // channel, so the groups are skipped.
        for (TTreeNode* n = nodes->GetFirstNode(); n; n = n->GetNext())
            if (!n->HasChildren()) EXPECT_EQ(n->StateIndex(), 3) << n->Text().toStdString();
        EXPECT_TRUE(Captions(w->lv).isEmpty());
        d->btnAllLeftClick();
        EXPECT_EQ(d->lstRight->Count(), 0);
        // Everything is visible again at this point. Ia is hidden once more so that the checks
        // after the dialog have one known change to find.
        d->lstLeft->SetSelected(Lines(d->lstLeft->Items()).indexOf("Ia"), true);
        d->btnRightClick();
        // Changes the client width by just the difference that brings the panel to 400. The two
        // lists then get 180 each, which leaves 40 between and around them.
        d->SetClientWidth(d->ClientWidth() - d->pnlChanelView->Width() + 400);
        ASSERT_EQ(d->pnlChanelView->Width(), 400);
        d->pnlChanelViewResize();
        EXPECT_EQ(d->pnlLeft->Width(), 180);
        EXPECT_EQ(d->pnlRight->Width(), 180);
        // A leaf whose Id has no record.
        TTreeNode* orphan = nodes->AddChild(nullptr, "orphan");
        orphan->SetData(99);
        // The exception is caught to compare its message and thrown again so that EXPECT_THROW can
        // check its type.
        EXPECT_THROW(
            {
                try {
                    d->UpdateTreeViewChanelsVisible();
                } catch (const Exception& e) {
                    EXPECT_EQ(e.Message(), "TreeView error");
                    throw;
                }
            },
            Exception);
        // The orphan has to go before the dialog is used further, as any update of the tree would
        // meet it again.
        orphan->Delete();
        // Ends the dialog, which lets actViewExecute return to the test.
        d->btnClose->Click();
    });
    w->actViewExecute();
    ASSERT_TRUE(ran);
    EXPECT_FALSE(Captions(w->lv).contains("Ia"));
    // Reads the flag of Ia straight from the database file, past the window and its connection. A
    // missing row gives -1, which matches neither expected value.
    const auto visible = [](const QString& Path) {
        TSQLiteConnection db;
        db.Open(Path, TSQLiteConnection::TOpenMode::ReadOnly);
        TSQLiteStatement st(db, "SELECT Visible FROM AnalogChannels WHERE Id = 3");
        return st.Step() ? st.Column(0).toInt() : -1;
    };
    ASSERT_FALSE(Copy().isEmpty());
    // The choice is saved in the device's copy, while the model database it came from keeps the
    // channel visible.
    EXPECT_EQ(visible(Copy()), 0);
    EXPECT_EQ(visible(program), 1);
}

// The list and the lamp windows of a work area take their turns one at a time in the package's queue.
TEST_F(KV61RK5TeleMeasurement, ReadsOnlyAtItsTurnOfTheQueue)
{
    auto* w = Window();
    ASSERT_TRUE(ReadOnce(w));
    EnableAutoUpdate(1);
    int posted = 0;
    struct TCounter : QObject
    {
        int* N;
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (int(e->type()) == WM_UPDATE_STATUS) ++*N;
            // Counts the turn but lets the event through; returning true would swallow it and no
            // read would follow.
            return false;
        }
    } counter;
    counter.N = &posted;
    w->installEventFilter(&counter);
    RK5_Queue->CountStatusObjects();
    const int before = fReads;
    // With automatic update on a show alone does not read twice; the queue's turns do.
    RK5_Queue->UpdateNextUpdatableObject();
    // The queue is started by hand only once, so three further reads show that each finished turn
    // leads to the next.
    ASSERT_TRUE(SpinUntil([&] { return fReads >= before + 3; }, 3000));
    EXPECT_GE(posted, 3); // each read came from a posted turn, also in emulation
    EnableAutoUpdate(0);
    // Lets turns that are already posted run out while the counter still exists.
    SpinUntil([] { return false; }, 100);
    w->removeEventFilter(&counter);
}

// Over a line: the window on a real device object at address 5 reads its blocks in address order.
TEST_F(KV61RK5TeleMeasurement, OnTheLineReadsTheChannelBlocksInAddressOrder)
{
    const QString why = TPtyModbusSlave::RelaySimUnavailable();
    ASSERT_TRUE(why.isEmpty()) << why.toStdString();
    QTemporaryDir sim;
    const QString db = sim.filePath("relay.db");
    ASSERT_TRUE(QFile::copy(Model(), db));
    // QFile::copy takes over the permissions of the source, so a read-only model would give a copy
    // that the update below could not write.
    QFile::setPermissions(db, QFile::ReadOwner | QFile::WriteOwner);
    // The simulator's relay shows other currents than the emulated one.
    {
        TSQLiteConnection c;
        c.Open(db, TSQLiteConnection::TOpenMode::ReadWrite);
        c.ExecScript("UPDATE RegData SET EmulData = X'0200' WHERE RegName = 'Meas_Ia'");
    }
    TPtyModbusSlave line;
    auto options = TPtyModbusSlave::RelaySimOptions({db}, {}, sim.path());
    options.SlaveAddress = 5;
    ASSERT_TRUE(line.Start(options)) << line.Error().toStdString();
    TMBRTUConnection rtu;
    rtu.SetComSettings(TComSet{line.MasterPath(), br115200, psNone, db8, sb1, 3, 400});
    rtu.Open();
    TMBConnection connection;
    connection.SetRTU(&rtu);
    // Emulation is switched off and the connection and address are set before Window(), because
    // its identity read already goes over the line.
    fInfo->SetEmul(false);
    fInfo->Client->SetConnection(&connection);
    fInfo->SetAdres(5);
    auto* w = Window();
    ASSERT_FALSE(HasFatalFailure()) << line.RelaySimLog().join('\n').toStdString();
    // The number of requests spent on the identity. They are cut off below, so that only the
    // window's own frames are compared.
    const int identity = TPtyModbusSlave::WithoutRetries(line.RelaySimRequests()).size();
    ASSERT_TRUE(ReadOnce(w)) << line.RelaySimLog().join('\n').toStdString();
    const QStringList frames = TPtyModbusSlave::WithoutRetries(line.RelaySimRequests()).mid(identity);
    // Each frame is the address 05, function 03, the start register, the register count and the
    // checksum. The second one reads 4 registers from 0410, that is up to 0413, and the next
    // needed one is 0416, so a new request starts there.
    EXPECT_EQ(frames, QStringList({"05 03 01 00 00 04 44 71", "05 03 04 10 00 04 45 78", "05 03 04 16 00 01 65 7A",
                                   "05 03 04 19 00 01 55 79", "05 03 04 1E 00 03 65 79"}));
    // The simulator's 0200 is 2.0 A secondary, times ratio 200. The emulated 0180 would have shown
    // 300.0, so the value came over the line.
    EXPECT_EQ(Row(w->lv, "Ia"), QStringList({"400.0", "A"}));
    EXPECT_EQ(Row(w->lv, "Z1"), QStringList({"2.00", "Ohm"}));
    w->hide();
    // The device object belongs to the fixture and outlives the local connection. The window goes
    // first, then the client is detached, and only then are the port and the simulator closed.
    fWindows.clear();
    fInfo->Client->SetConnection(nullptr);
    rtu.Close();
    line.Stop();
}
