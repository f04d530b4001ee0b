// The KV24-SQZ window's settings tab, opened from the emulated-device list: the tree of the model's
// stage pages with its translated nodes, the page scripts marking the working stages, the stage values
// of the model's emulation data and the earth-fault current's number type of the relay's variant.

#include "KV24Fixture.h"

#include "FaultyLineSave.h"

#include "JvPageList.h"
#include "KV61/KV61Forms/Units/uKV61Common_Info.h"
#include "KV61/KV61Forms/Units/uKV61_Targets.h"
#include "KV61/KV61Forms/ufrm61_DBTreePage.h"
#include "TStrings.h"
#include "SQLite.h"
#include "TKVComboBox.h"
#include "TKVEdit.h"
#include "TKVSpinEdit.h"
#include "TMBReg.h"
#include "TMBRegs.h"
#include "TreeView.h"
#include "uMBLetters.h"
#include "KV61/KV61Forms/ufrmKV61_Circle.h"
#include "uBaseInputQuery.h"
#include "uJumpAllow.h"

#include <QDirIterator>
#include <QImage>

using namespace kv24;

namespace {

class KV24Settings : public KV24Windows
{
protected:
    void SetUp() override
    {
        KV24Windows::SetUp();
        TSQLiteConnection db;
        db.Open(fProg.filePath(QStringLiteral("KV610Forms.db")), TSQLiteConnection::TOpenMode::ReadWrite);
        db.ExecScript(QStringLiteral("DELETE FROM Storage WHERE Section = 'Main';"));
    }
    static Tfrm61_DBTreePage* ShowSettings(TfrmKV61_DevMain* Window)
    {
        TfrmMain61_Pgc* pgc = Window->MainPgc();
        auto* page = Window->findChild<Tfrm61_DBTreePage*>(QStringLiteral("frmSettings"));
        if (!page) return nullptr;
        ChooseTab(pgc, pgc->tsSetting);
        WaitFor(3000, [&] { return page->WasActive(); });
        Settle(800);
        return page;
    }
    static QStringList Nodes(Tfrm61_DBTreePage* Page)
    {
        QStringList texts;
        TTreeNodes* nodes = Page->pgTreeView->Items();
        for (int i = 0; i < nodes->Count(); ++i)
            texts << nodes->Item(i)->Text();
        return texts;
    }
    template <class T> static T* Child(QWidget* Page, const char* Name)
    {
        return Page->findChild<T*>(QString::fromLatin1(Name));
    }
};

TEST_F(KV24Settings, TheEmulatedWindowShowsTheStagesAndMarksTheWorkingOnes)
{
    Main()->resize(1400, 1000);
    QPointer<TfrmKV61_DevMain> window = OpenEmulatedWindow();
    ASSERT_TRUE(window);
    // Nothing is asked while the window shows its information tab; the settings tab, chosen on the tab
    // bar as the engineer does, asks its password once.
    Settle(1500);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    int asked = 0;
    AnswerPassword("0007", &asked);
    Tfrm61_DBTreePage* page = ShowSettings(window);
    ASSERT_TRUE(WaitFor(3000, [&] { return asked == 1; }));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->GetKVPasswordKey(), 1);
    EXPECT_EQ(page->pgPageList->PageCount(), 12);
    EXPECT_EQ(Nodes(page), QStringList({"Коэффициенты трансформации", "МТЗ", "МТЗ 1", "МТЗ 2", "ТО", "ТО 1", "ТО 2",
                                        "ЗНЗ", "ЗНЗ 1", "ЗНЗ 2", "ВЗ", "АПВ", "АЧР", "Место установки",
                                        "Имена входов и выходов"}));
    // Both tabs are on the window now: configuration first, settings second.
    int keys = -1;
    for (const auto& [selector, count] : {std::pair{513, 3}, std::pair{2, 2}, std::pair{4, 0}}) {
        keys = -1;
        QMetaObject::invokeMethod(window, "GetFramesByPassword", Q_RETURN_ARG(int, keys), Q_ARG(int, selector));
        EXPECT_EQ(keys, count) << selector;
    }

    page->ActivatePageByName(QStringLiteral("jvpg_MTZ1"), true);
    ASSERT_TRUE(WaitFor(5000, [&] { return Child<TKVSpinEdit>(page, "edt_MTZ1_I_Work")->Text() == "5.00"; }))
        << Child<TKVSpinEdit>(page, "edt_MTZ1_I_Work")->Text().toStdString();
    EXPECT_EQ(Child<TKVSpinEdit>(page, "edt_MTZ1_T_Work")->Text(), "1.00");
    // The configuration page answers which relays work for the stage from the window's configuration
    // targets, unvisited: relay 2 (its bit 8).
    TStrings* targets = KV61::LinesOfComponent(page->findChild<QObject*>(QStringLiteral("me_Targets_MTZ1")));
    ASSERT_NE(targets, nullptr);
    page->KVUpdate();
    EXPECT_TRUE(WaitFor(5000, [&] { return targets->Text().contains(QStringLiteral("KL2")); }))
        << targets->Text().toStdString();

    // The scripts: a stage's node is marked working (image 1) by its page's result.
    const auto working = [&](const char* Page) {
        for (int i = 0; i < page->pgPageList->PageCount(); ++i)
            if (page->pgPageList->Pages(i)->Name() == QLatin1String(Page)) {
                TTreeNode* node = page->BestNode(i);
                return node && node->ImageIndex() == 1;
            }
        return false;
    };
    page->ExecuteScriptsForAllPages();
    EXPECT_TRUE(working("jvpg_MTZ1"));
    EXPECT_FALSE(working("jvpg_MTZ2"));
    EXPECT_TRUE(working("jvpg_ZNZ1"));
    Child<TKVComboBox>(page, "cbb_ZNZ1_I0_Start")->SetItemIndex(0);
    Child<TKVComboBox>(page, "cbb_ZNZ1_Direction")->SetItemIndex(0);
    EXPECT_TRUE(page->ExecuteScriptDef(QStringLiteral("jvpg_ZNZ1"), true, true));
    EXPECT_FALSE(working("jvpg_ZNZ1"));

    // The emulated relay's variant 1: the first earth-fault current has the variant's type and a circle.
    TMBReg* reg = page->DBLetter->Regs()->GetItemByName(QStringLiteral("ZNZ1_I_Work"));
    ASSERT_NE(reg, nullptr);
    EXPECT_EQ(reg->RegTypeName(), "F_ZNZ_I1");
    for (const char* circle : {"DiagCircle1", "DiagCircle2"})
        EXPECT_NE(Child<QWidget>(page, circle), nullptr) << circle;

    page->ActivatePageByName(QStringLiteral("jvpg_MTZ1"), true);
    Settle(500);
    KeepGrab(Main(), QStringLiteral("kv24-sqz-settings-emul.png"));
    CloseFrame(window.data());
}

// The emulated relay's variant, typed into "Назначить спецификацию ...": the window closes and, reopened,
// shapes its earth-fault pages for the new variant; the pick-up current set under each variant comes back
// with it. Variant 3 has no earth-fault branch: the earth-fault page shown last gives way to the first page.
TEST_F(KV24Settings, TheAssignedVariantReshapesTheEarthFaultPagesAndKeepsEachVariantsCurrent)
{
    Main()->resize(1400, 1000);
    const auto open = [&]() -> std::pair<QPointer<TfrmKV61_DevMain>, Tfrm61_DBTreePage*> {
        QPointer<TfrmKV61_DevMain> window = OpenEmulatedWindow();
        if (!window) return {};
        AnswerPassword(QStringLiteral("0007"));
        return {window, ShowSettings(window)};
    };
    const auto current = [](Tfrm61_DBTreePage* Page) { return Child<TKVSpinEdit>(Page, "edt_ZNZ1_I_Work"); };
    const auto showEarthFault = [&](Tfrm61_DBTreePage* Page, const char* Text) {
        Page->ActivatePageByName(QStringLiteral("jvpg_ZNZ1"), true);
        return WaitFor(8000, [&] { return current(Page)->Text() == QLatin1String(Text) && !Page->IsBusy(); });
    };
    const auto setCurrent = [&](Tfrm61_DBTreePage* Page, double Value, const char* Text) {
        Settle(300);
        current(Page)->SetValue(Value);
        Settle(500);
        Page->btnSave->Click();
        Page->KVUpdate();
        return WaitFor(8000, [&] { return current(Page)->Text() == QLatin1String(Text) && !Page->IsBusy(); });
    };
    const auto assign = [&](QPointer<TfrmKV61_DevMain> Window, const QString& Spec, bool Unsaved = false) {
        // The page asks before unsaved values go with the window: they are dropped.
        if (Unsaved)
            WhenModal<TfrmJumpAllow>([](TfrmJumpAllow* f) { f->btnNoSave->Click(); }, 500);
        WhenModal<TfmBaseInputQuery>([Spec](TfmBaseInputQuery* f) {
            f->lbeValue->SetText(Spec);
            f->OKBtn->Click();
        });
        AnswerBoxes({IDYES});
        Item(Window, "mnuAssignSpecValue")->Click();
        return WaitFor(5000, [&] { return Window.isNull(); });
    };
    const auto type = [](Tfrm61_DBTreePage* Page) {
        TMBReg* reg = Page->DBLetter->Regs()->GetItemByName(QStringLiteral("ZNZ1_I_Work"));
        return reg ? reg->RegTypeName() : QString();
    };

    // Variant 1 (the model's own): 0.10 A of the emulation data, set to 0.50 A.
    auto [window, page] = open();
    ASSERT_TRUE(window && page);
    EXPECT_EQ(type(page), "F_ZNZ_I1");
    ASSERT_TRUE(showEarthFault(page, "0.10")) << current(page)->Text().toStdString();
    ASSERT_TRUE(setCurrent(page, 0.5, "0.50")) << current(page)->Text().toStdString();

    // The sector follows the angle edit: circle 1 is drawn anew at 45 degrees, circle 2 stays as it was.
    auto* circle1 = Child<TfrmKV61_Circle>(page, "DiagCircle1");
    auto* circle2 = Child<TfrmKV61_Circle>(page, "DiagCircle2");
    ASSERT_TRUE(circle1 && circle2);
    const QImage before1 = circle1->Image(), before2 = circle2->Image();
    TfrmKV61_Circle probe;
    probe.SetBounds(0, 0, circle1->Width(), circle1->Height());
    probe.Init();
    probe.ZNZArea(45, 60);
    Child<TKVSpinEdit>(page, "edt_ZNZ1_Angle")->SetValue(45);
    Settle(300);
    EXPECT_NE(circle1->Image(), before1);
    EXPECT_EQ(circle1->Image(), probe.Image()) << "circle 1 shows the 45 degree sector";
    EXPECT_EQ(circle2->Image(), before2);

    // Variant 2: its own type, never stored, so it starts at the type's minimum; set to 1.200 A.
    ASSERT_TRUE(assign(window, QStringLiteral("211"), true));
    std::tie(window, page) = open();
    ASSERT_TRUE(window && page);
    EXPECT_EQ(type(page), "F_ZNZ_I2");
    ASSERT_TRUE(showEarthFault(page, "0.020")) << current(page)->Text().toStdString();
    EXPECT_NE(Child<QWidget>(page, "DiagCircle1"), nullptr);
    ASSERT_TRUE(setCurrent(page, 1.2, "1.200")) << current(page)->Text().toStdString();

    // Back to variant 1: its 0.50 A again; both variants' values are in the data folder's model copy.
    ASSERT_TRUE(assign(window, QStringLiteral("111")));
    std::tie(window, page) = open();
    ASSERT_TRUE(window && page);
    EXPECT_EQ(type(page), "F_ZNZ_I1");
    EXPECT_TRUE(showEarthFault(page, "0.50")) << current(page)->Text().toStdString();
    QDirIterator copies(fData.path(), {QStringLiteral("KV24_SQZ.db")}, QDir::Files, QDirIterator::Subdirectories);
    ASSERT_TRUE(copies.hasNext());
    {
        TSQLiteConnection db;
        db.Open(copies.next(), TSQLiteConnection::TOpenMode::ReadOnly);
        TSQLiteStatement st(db, QStringLiteral("SELECT \"Key\", Value FROM Storage WHERE Section = "
                                               "'edt_ZNZ1_I_Work' ORDER BY \"Key\""));
        QStringList stored;
        while (st.Step())
            stored << st.Column(0).toString() + u'=' + st.Column(1).toString();
        EXPECT_EQ(stored, QStringList({"Code_1=$0032", "Code_2=$04B0"}));
    }

    // Variant 3, left on the earth-fault page: no earth-fault branch, the first page is shown.
    ASSERT_EQ(page->pgPageList->ActivePage()->Name(), "jvpg_ZNZ1");
    ASSERT_TRUE(assign(window, QStringLiteral("311")));
    std::tie(window, page) = open();
    ASSERT_TRUE(window && page);
    Settle(500);
    EXPECT_EQ(Nodes(page), QStringList({"Коэффициенты трансформации", "МТЗ", "МТЗ 1", "МТЗ 2", "ТО", "ТО 1", "ТО 2",
                                        "ВЗ", "АПВ", "АЧР", "Место установки", "Имена входов и выходов"}));
    EXPECT_EQ(page->pgPageList->ActivePage()->Name(), "jvpg_Coef_TR");
    EXPECT_EQ(Child<QWidget>(page, "DiagCircle1"), nullptr);
    KeepGrab(Main(), QStringLiteral("kv24-sqz-settings-variant3.png"));
    CloseFrame(window.data());
}

// Over a line: the window from the scan reads the stage settings from the simulator and saves a changed
// time setting under the settings password; the relay then answers the new value.
TEST_F(KV24Settings, OverALineTheStageTimeIsReadSavedAndReadBack)
{
    Main()->resize(1400, 1000);
    StartKV24();
    if (HasFatalFailure()) return;
    QPointer<TfrmKV61_DevMain> window = OpenFound();
    ASSERT_TRUE(window) << fSlave.RelaySimLog().join('\n').toStdString();
    const qsizetype opened = RequestCount();
    int asked = 0;
    AnswerPassword(QStringLiteral("0007"), &asked);
    Tfrm61_DBTreePage* page = ShowSettings(window);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(WaitFor(3000, [&] { return asked == 1; }));
    page->ActivatePageByName(QStringLiteral("jvpg_MTZ1"), true);
    auto* time = Child<TKVSpinEdit>(page, "edt_MTZ1_T_Work");
    ASSERT_TRUE(WaitFor(10000, [&] { return time->Text() == "1.00"; })) << time->Text().toStdString();
    EXPECT_EQ(Child<TKVSpinEdit>(page, "edt_MTZ1_I_Work")->Text(), "5.00");
    // The settings came with read requests (function 3) of the register map.
    bool reads = false;
    for (const QString& frame : fSlave.RelaySimRequests().mid(opened))
        reads = reads || frame.mid(3, 2) == u"03";
    EXPECT_TRUE(reads);

    // The edit comes after the page's first read: a value read later would replace it.
    ASSERT_TRUE(WaitFor(10000, [&] { return !page->IsBusy(); }));
    Settle(500);
    const qsizetype before = RequestCount();
    time->SetValue(1.5);
    Settle(800);
    page->btnSave->Click();
    EXPECT_TRUE(WaitFor(8000, [&] { return Writes(before).contains("01 10 00 CD 00 01 02 00 96 36 23"); }))
        << Writes(before).join('\n').toStdString() << BoxTexts().toStdString();
    page->KVUpdate();
    EXPECT_TRUE(WaitFor(5000, [&] { return time->Text() == "1.50"; })) << time->Text().toStdString();

    // A settings file naming the one register, loaded through the menu once access is withdrawn: the
    // settings password is asked again, the question about the registers the file lacks is answered Yes,
    // and the relay gets the same write.
    ASSERT_TRUE(WaitFor(10000, [&] { return !page->IsBusy(); }));
    window->GetActionManager()->FindAction(QStringLiteral("actAccess"))->trigger();
    Settle(500);
    const QString file = DataFile("one.set");
    WriteLines(file, {"KV24-SQ_111", "MTZ1_T_Work=150"});
    asked = 0;
    AnswerPassword(QStringLiteral("0007"), &asked);
    AnswerDialogs(file);
    AnswerBoxes({IDYES, IDOK, IDOK});
    const qsizetype loaded = RequestCount();
    Click(window, "mmLoadUstFromPC");
    EXPECT_TRUE(WaitFor(15000, [&] { return Accepted(window); })) << BoxTexts().toStdString();
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(Writes(loaded).contains("01 10 00 CD 00 01 02 00 96 36 23"))
        << Writes(loaded).join('\n').toStdString() << BoxTexts().toStdString();

    // A new station name goes to the relay as its 16 bytes in the relay's character set, blank-padded,
    // and the window renames itself.
    page->ActivatePageByName(QStringLiteral("jvpg_Inst_Place"), true);
    ASSERT_TRUE(WaitFor(10000, [&] { return !page->IsBusy(); }));
    Settle(500);
    auto* station = Child<TKVEdit>(page, "edtStation");
    ASSERT_NE(station, nullptr);
    const qsizetype renamed = RequestCount();
    station->SetText(QStringLiteral("ПС Южная"));
    Settle(300);
    page->btnSave->Click();
    EXPECT_TRUE(WaitFor(8000, [&] {
        return !Writes(renamed).filter(QStringLiteral("CF D1 20 DE E6 ED E0 FF 20 20 20 20 20 20 20 20")).isEmpty();
    })) << Writes(renamed).join('\n').toStdString();
    EXPECT_TRUE(WaitFor(5000, [&] { return window->Caption() == "1. KV24-SQ_111_Фидер 12_ПС Южная"; }))
        << window->Caption().toStdString();
    page->ActivatePageByName(QStringLiteral("jvpg_MTZ1"), true);
    EXPECT_TRUE(WaitFor(5000, [&] { return time->Text() == "1.50" && !page->IsBusy(); })) << time->Text().toStdString();
    Settle(500);
    KeepGrab(Main(), QStringLiteral("kv24-sqz-settings-pty.png"));
    CloseFrame(window.data());
}

// Every value of the first overcurrent stage changed and saved over a line that spoils one write reply in five
// (lost, with a broken CRC, or later than the wait for it): what the page shows as saved is the relay's, and
// the same seed gives the same outcome.
TEST_F(KV24Settings, AWholePageSavedOverAFaultyLineShowsSavedOnlyWhatTheRelayHolds)
{
    Main()->resize(1400, 1000);
    faultyline::ForEachFaultTwice([&](const QStringList& Options, QStringList& Changed) {
        QFile::remove(fData.filePath(QStringLiteral("relay.db")));
        StartKV24({}, Options);
        if (HasFatalFailure()) return;
        const qsizetype start = RequestCount();
        QPointer<TfrmKV61_DevMain> window = OpenFound();
        ASSERT_TRUE(window) << fSlave.RelaySimLog().join('\n').toStdString();
        // The access is granted by a function-16 write, which the line may spoil too: it is asked again.
        AnswerPassword(QStringLiteral("0007"));
        Tfrm61_DBTreePage* page = ShowSettings(window);
        ASSERT_NE(page, nullptr);
        AnswerPassword(QStringLiteral("0007"));
        page->ActivatePageByName(QStringLiteral("jvpg_MTZ1"), true);
        auto* time = Child<TKVSpinEdit>(page, "edt_MTZ1_T_Work");
        ASSERT_NE(time, nullptr);
        ASSERT_TRUE(WaitFor(10000, [&] { return time->Text() == "1.00" && !page->IsBusy(); }))
            << time->Text().toStdString();
        ASSERT_NO_FATAL_FAILURE(faultyline::SaveAndCheck(
            time->parentWidget(), page->DBLetter, page->btnSave, fSlave, start,
            [&](qsizetype Before) {
                return !Writes(Before).isEmpty() && !page->IsBusy() &&
                       page->DBLetter->Client()->CountPendingTransactions() == 0;
            },
            6, 3, Changed));
        // Values the relay did not confirm are still changes: closing asks, and they are dropped.
        if (!Changed.isEmpty()) WhenModal<TfrmJumpAllow>([](TfrmJumpAllow* f) { f->btnNoSave->Click(); });
        CloseFrame(window.data());
        KVLib->RTUConnection()->Close();
        fSlave.Stop();
    });
}

// Each window keeps its own target lists: closing one window leaves the other's target memos working.
TEST_F(KV24Settings, ClosingOneWindowLeavesTheOthersTargets)
{
    Main()->resize(1400, 1000);
    QPointer<TfrmKV61_DevMain> emulated = OpenEmulatedWindow();
    ASSERT_TRUE(emulated);
    StartKV24();
    if (HasFatalFailure()) return;
    QPointer<TfrmKV61_DevMain> line = OpenFound();
    ASSERT_TRUE(line) << fSlave.RelaySimLog().join('\n').toStdString();
    AnswerPassword(QStringLiteral("0007"));
    Tfrm61_DBTreePage* emulPage = ShowSettings(emulated);
    ASSERT_NE(emulPage, nullptr);
    emulPage->ActivatePageByName(QStringLiteral("jvpg_MTZ1"), true);
    QMetaObject::invokeMethod(emulPage, "FillTargetsEvent", Q_ARG(QObject*, nullptr));
    CloseFrame(emulated.data());
    ASSERT_TRUE(WaitFor(3000, [&] { return emulated.isNull(); }));

    AnswerPassword(QStringLiteral("0007"));
    Tfrm61_DBTreePage* page = ShowSettings(line);
    ASSERT_NE(page, nullptr);
    TKV61Common_Info* info = line->Info();
    ASSERT_NE(info, nullptr);
    // Relay 2 works for the first overcurrent stage.
    info->GetTargetFunctions = [](const QString& Target, KV61::TTargetFuncMode Mode, int Channel, int Index) {
        return Target == u"MTZ" && Mode == KV61::tfmWork && Index == 1 && Channel == 2 ? QStringList{"KL2"}
                                                                                        : QStringList{};
    };
    page->ActivatePageByName(QStringLiteral("jvpg_MTZ1"), true);
    ASSERT_TRUE(QMetaObject::invokeMethod(page, "FillTargetsEvent", Q_ARG(QObject*, nullptr)));
    TStrings* lines = KV61::LinesOfComponent(page->findChild<QObject*>(QStringLiteral("me_Targets_MTZ1")));
    ASSERT_NE(lines, nullptr);
    EXPECT_TRUE(lines->ToStringList().join('|').contains(QStringLiteral("KL2"))) << lines->Text().toStdString();
    info->GetTargetFunctions = {};
    CloseFrame(line.data());
}

} // namespace
