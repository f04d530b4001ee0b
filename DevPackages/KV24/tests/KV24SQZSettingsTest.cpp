// The KV24-SQZ settings page on an emulated device over the shipped model database: the default page
// scripts, and what the relay's variant (the first character of its type code) does to the
// earth-fault pages: the pick-up current's number type, the circle diagrams, the tree without ZNZ.

#include "KV24Fixture.h"

#include "JvPageList.h"
#include "KV61/KV61Forms/Units/uKV61_Lib.h"
#include "TKVSpinEdit.h"
#include "TMBReg.h"
#include "TMBRegs.h"
#include "TStrings.h"
#include "TreeView.h"
#include "KV61/KV61Forms/ufrmKV61_Circle.h"
#include "uKV24_SQZ_frmSettings.h"
#include "uMBLetters.h"
#include "Buttons.h"
#include "ModalDriver.h"
#include "TKVComboBox.h"
#include "TKVEdit.h"
#include "uKV24_SQZ_ChartView.h"

#include <QChart>
#include <QDir>
#include <QImage>
#include <gtest/gtest.h>

namespace kv24sqz_settings_test {

// Opens the real settings page over an emulated device. The page works on a raw pointer to the
// fixture's fInfo, which is why the teardown order matters.
class KV24SQZSettings : public KV24Program
{
protected:
    void TearDown() override
    {
        // The page goes first, while the device object it was initialised with still exists. The
        // library that Page created goes last, after the base fixture has cleaned up.
        fPage.reset();
        KV24Program::TearDown();
        KV61::DestroyKV61_Lib();
    }
    // Builds the page for one type code. Sql is appended to the UPDATE statement in the same
    // string, so it must be complete SQL that can follow a semicolon.
    TKV24_SQZ_frmSettings* Page(const QString& Spec, const QString& Sql = QString())
    {
        // The code is padded with blanks to 8 characters and written as a hex blob: "111" becomes
        // X'3131312020202020'. leftJustified does not cut, so a longer Spec would be stored at its
        // full length.
        MakeInfo(QStringLiteral("UPDATE RegData SET EmulData = X'%1' WHERE RegName = 'INFO_COD';")
                     .arg(QString::fromLatin1(Spec.leftJustified(8, u' ').toLatin1().toHex())) +
                 Sql);
        // The library is created before the page is constructed and is taken down again in
        // TearDown.
        KV61::CreateKV61_Lib();
        fPage = std::make_unique<TKV24_SQZ_frmSettings>();
        fPage->Init(fInfo.get());
        fPage->resize(1000, 600);
        fPage->show();
        fPage->KVActive();
        // Waits up to 5 seconds for the activation to finish. The page is returned either way, so
        // a test that depends on it asserts WasActive itself.
        SpinUntil([&] { return fPage->WasActive(); }, 5000);
        return fPage.get();
    }
    std::unique_ptr<TKV24_SQZ_frmSettings> fPage;
};

// The default page scripts, line for line: the leading empty line, the tab after the overcurrent line,
// the two blanks before the cut-off line, the tabbed external-protection lines and the comment lines of
// 46 ("ZNZ") and 45 ("APV", "AChR") characters after the ";".
TEST(KV24SQZSettingsScripts, TheDefaultScriptsKeepTheirLayout)
{
    // With the semicolon the separators are 47 and 46 characters long. The two lengths are kept
    // apart because the comparison below is exact, so a script line one dash shorter already
    // fails.
    const QString dash46 = u';' + QString(46, u'-'), double46 = u';' + QString(46, u'=');
    const QString dash45 = u';' + QString(45, u'-'), double45 = u';' + QString(45, u'=');
    // The "!" takes the place of a stage number, so one section serves all stages of a protection;
    // the stored-script test below shows "jvpg_MTZ!" reaching the second stage.
    QStringList expected{"",
                         "--Pages--",
                         "jvpg_MTZ!",
                         "jvpg_TO!",
                         "jvpg_ZNZ!",
                         "--jvpg_MTZ!--",
                         "Enabled = TCustomCombo(cbb_MTZ!_Work).ItemIndex\t",
                         "--jvpg_TO!--",
                         "  Enabled = TCustomCombo(cbb_TO!_Work).ItemIndex",
                         "--jvpg_ZNZ!--",
                         "I0 = TCustomCombo(cbb_ZNZ!_I0_Start).ItemIndex",
                         "U0 = TCustomCombo(cbb_ZNZ!_U0_Start).ItemIndex",
                         "Di = TCustomCombo(cbb_ZNZ!_Direction).ItemIndex",
                         "P = 0",
                         "P = P | I0",
                         "P = P | U0",
                         "P = P | Di",
                         dash46,
                         "Enabled = TCustomCombo(cbb_ZNZ!_Work).ItemIndex",
                         "Enabled = Enabled > 0",
                         double46,
                         "Enabled = Enabled & P",
                         "--jvpg_VZ--",
                         "\tEnabled = TCustomCombo(cbb_VZ_Work).ItemIndex",
                         "\tP = TCustomCombo(cbb_VZ_DI_Function).ItemIndex",
                         "\tP = P > 0",
                         "\tEnabled = Enabled & P",
                         "--jvpg_APV--",
                         "P = 0"};
    // Nine combos give three lines each, 27 in all. The eight start combos are joined with "|" and
    // the last, the breaker input, with "&". With MTZ1's start at 1 P becomes 1 and stays so until
    // the last step, where a breaker input at 0 turns it back to 0. The "&" must therefore come
    // last.
    for (const char* combo : {"cbb_MTZ1_APV_Start", "cbb_MTZ2_APV_Start", "cbb_TO1_APV_Start", "cbb_TO2_APV_Start",
                              "cbb_ZNZ1_APV_Start", "cbb_ZNZ2_APV_Start", "cbb_VZ_APV_Start", "cbb_ChAPV_Start",
                              "cbb_APV_DI_BKV"})
        expected << QStringLiteral("K = TCustomCombo(%1).ItemIndex").arg(QString::fromLatin1(combo)) << "K = K > 0"
                 << (QLatin1String(combo) == QLatin1String("cbb_APV_DI_BKV") ? "P = P & K" : "P = P | K");
    // The two AChR lines that begin with ";" do nothing when the script runs but are part of the
    // stored text, so they are compared like the others.
    expected << dash45 << "Enabled = TCustomCombo(cbb_APV_Work).ItemIndex" << double45 << "Enabled = Enabled & P"
             << "--jvpg_AChR--" << ";cbb_AChR_DI_Function.Left = 100, Normal"
             << ";cbb_AChR_DI_Function.Visible = 1, Normal" << "P = TCustomCombo(cbb_AChR_DI_Function).ItemIndex"
             << "P = P > 0" << dash45 << "K = TCustomCombo(cbb_AChR_Work).ItemIndex" << "K = K > 0" << double45
             << "Enabled = K & P";
    const QStringList s = TKV24_SQZ_frmSettings::DefaultScripts();
    // Stops here when the sizes differ, since the loop indexes expected by the positions of s.
    // Comparing line by line names the first differing line, counted from 0.
    ASSERT_EQ(s.size(), expected.size());
    for (int i = 0; i < s.size(); ++i)
        EXPECT_EQ(s[i], expected[i]) << "line " << i;
}

// A script list stored in the model's storage for the page replaces the default one: here the second
// overcurrent stage, switched off, is marked working all the same.
TEST_F(KV24SQZSettings, AStoredScriptListReplacesTheDefaultOne)
{
    // Enabled is a constant here and reads no control, so a mark on the second stage can come only
    // from this script and not from its work combo.
    const QString stored = QStringLiteral("--Pages--\njvpg_MTZ!\n--jvpg_MTZ!--\nEnabled = 1");
    // Each newline closes the SQL text, adds char(10) and opens the text again: "a", newline, "b"
    // becomes 'a' || char(10) || 'b'. The script must hold no single quote, which would end the
    // text early.
    TKV24_SQZ_frmSettings* page =
        Page(QStringLiteral("111"), QStringLiteral("INSERT INTO Storage (Section, \"Key\", SubKey, Value) VALUES "
                                                   "('frmSettings', 'sthPages.Strings', '', '%1');")
                                        .arg(QString(stored).replace(QStringLiteral("\n"), QStringLiteral("' || char(10) || '"))));
    ASSERT_TRUE(page->WasActive());
    EXPECT_EQ(page->sthPages->ToStringList(), stored.split(u'\n'));
    // The marks are computed by this call, so the script has to be in place before it and the node
    // is looked at after it.
    page->ExecuteScriptsForAllPages();
    TTreeNode* node = page->NodeByText(QStringLiteral("МТЗ 2"));
    ASSERT_NE(node, nullptr);
    // Image 1 is the mark of a working stage. The script names only "jvpg_MTZ!", so the mark on
    // this node also shows that "!" was expanded to 2.
    EXPECT_EQ(node->ImageIndex(), 1);
}

// The external-protection and reclosing scripts read combos the pages do not have ("cbb_VZ_DI_Function",
// "cbb_APV_DI_BKV"): however their work combos are set, the engine's answer for a missing control leaves
// their nodes unmarked, while a stage whose controls all exist is marked.
TEST_F(KV24SQZSettings, ScriptsNamingAMissingControlLeaveTheirNodeUnmarked)
{
    TKV24_SQZ_frmSettings* page = Page(QStringLiteral("111"));
    ASSERT_TRUE(page->WasActive());
    // A precondition of the test: if one of these combos were added to the page, the unmarked
    // nodes below would no longer be due to a missing control.
    EXPECT_EQ(page->findChild<QObject*>(QStringLiteral("cbb_VZ_DI_Function")), nullptr);
    EXPECT_EQ(page->findChild<QObject*>(QStringLiteral("cbb_APV_DI_BKV")), nullptr);
    // VZ and APV are switched on and MTZ1 starts the reclosing, so the missing control is what
    // remains to keep these nodes unmarked. MTZ2 is the counter-check, with its controls all
    // there.
    for (const char* name : {"cbb_VZ_Work", "cbb_APV_Work", "cbb_MTZ1_APV_Start", "cbb_MTZ2_Work"}) {
        auto* combo = page->findChild<TKVComboBox*>(QString::fromLatin1(name));
        ASSERT_NE(combo, nullptr) << name;
        combo->SetItemIndex(1);
    }
    page->ExecuteScriptsForAllPages();
    // Answers false both for a node with another image and for a text that no node carries. The
    // names are Cyrillic and need fromUtf8, while the control names above are plain ASCII.
    const auto marked = [&](const char* Text) {
        TTreeNode* node = page->NodeByText(QString::fromUtf8(Text));
        return node && node->ImageIndex() == 1;
    };
    EXPECT_FALSE(marked("ВЗ"));
    EXPECT_FALSE(marked("АПВ"));
    EXPECT_TRUE(marked("МТЗ 2"));
}

TEST_F(KV24SQZSettings, TheShippedVariantTypesTheEarthFaultCurrentAndDrawsItsCircles)
{
    TKV24_SQZ_frmSettings* page = Page(QStringLiteral("111"));
    ASSERT_TRUE(page->WasActive());
    // The number comes from the first character of the type code, here the "1" of "111".
    EXPECT_EQ(page->FCode1(), 1);
    EXPECT_EQ(page->ZNZ_Num_Edits().size(), 2);
    TMBReg* reg = page->DBLetter->Regs()->GetItemByName(QStringLiteral("ZNZ1_I_Work"));
    ASSERT_NE(reg, nullptr);
    EXPECT_EQ(reg->RegTypeName(), "F_ZNZ_I1");
    ASSERT_EQ(page->DiagCircles().size(), 2);
    auto* group = page->findChild<TWinControl*>(QStringLiteral("gbxCircle_ZNZ1"));
    ASSERT_NE(group, nullptr);
    TfrmKV61_Circle* circle = page->DiagCircles().first();
    EXPECT_EQ(circle->Name(), "DiagCircle1");
    EXPECT_EQ(QPoint(circle->Left(), circle->Top()), QPoint(15, 30));
    // The circle starts at 15 and is 45 narrower than the group, which leaves 30 free on the
    // right: a client width of 400 gives a width of 355, from 15 to 370.
    EXPECT_EQ(circle->Width(), group->ClientWidth() - 45);

    page->ActivatePageByName(QStringLiteral("jvpg_ZNZ1"), true);
    // The condition never holds, so this simply keeps events running for 300 ms, giving the newly
    // opened page time to be laid out and painted before it is grabbed.
    SpinUntil([] { return false; }, 300);
    const QImage shot = page->grab().toImage();
    QDir().mkpath(VORNA_BUILD_DIR "/artefacts");
    EXPECT_TRUE(shot.save(VORNA_BUILD_DIR "/artefacts/kv24-sqz-settings-page.png"));
}

// The relay's variant, the first character of its type code: the earth-fault current's type, the circles,
// and whether the earth-fault branch is in the tree at all.
struct TVariantCase
{
    // Only the first character differs between the cases. Page pads the rest with blanks.
    const char* Spec;
    const char* Type; // nullptr: the branch is gone
    // Independent of Type: code "011" has a current type and its branch in the tree, yet no
    // circles.
    bool Circles;
    // Limits of the first stage's current edit. They are not read when Type is null, because the
    // test returns before that, so 311 gives 0 and 0.
    double Min, Max;
};

// Named by its type code, so that the test's name and a failure show the variant rather than raw bytes.
void PrintTo(const TVariantCase& c, std::ostream* os)
{
    *os << c.Spec;
}

class KV24SQZVariants : public KV24SQZSettings, public ::testing::WithParamInterface<TVariantCase>
{};

TEST_P(KV24SQZVariants, ShapeTheEarthFaultPages)
{
    const TVariantCase& c = GetParam();
    TKV24_SQZ_frmSettings* page = Page(QString::fromLatin1(c.Spec));
    ASSERT_TRUE(page->WasActive());
    // The list and the child lookup are checked separately: the circles must be missing from the
    // page itself, not just from the list it keeps.
    EXPECT_EQ(page->DiagCircles().isEmpty(), !c.Circles);
    EXPECT_EQ(page->findChild<QWidget*>(QStringLiteral("DiagCircle1")) != nullptr, c.Circles);
    if (!c.Type) {
        EXPECT_EQ(page->NodeByText(QStringLiteral("ЗНЗ")), nullptr);
        EXPECT_NE(page->PageByName(QStringLiteral("jvpg_ZNZ1")), nullptr); // the page stays, unreachable
        return;
    }
    EXPECT_NE(page->NodeByText(QStringLiteral("ЗНЗ")), nullptr);
    // Both stages' registers must change type; the limits further down are checked on the first
    // stage's edit alone.
    for (const char* name : {"ZNZ1_I_Work", "ZNZ2_I_Work"}) {
        TMBReg* reg = page->DBLetter->Regs()->GetItemByName(QString::fromLatin1(name));
        ASSERT_NE(reg, nullptr);
        EXPECT_EQ(reg->RegTypeName(), c.Type) << name;
    }
    auto* edit = page->findChild<TKVSpinEdit*>(QStringLiteral("edt_ZNZ1_I_Work"));
    // The limits go with the type: F_ZNZ_I2 ends at 2.0 and F_ZNZ_I1 at 5.0, both starting at
    // 0.02. The tolerance allows for values that have no exact binary form.
    EXPECT_NEAR(edit->MinValue(), c.Min, 1e-9);
    EXPECT_NEAR(edit->MaxValue(), c.Max, 1e-9);
}

// A first character that is a letter, as in "A11", is expected to act like "0": the F_ZNZ_I1 type
// with the branch kept but no circles. The code "111" has its own test above.
INSTANTIATE_TEST_SUITE_P(Specs, KV24SQZVariants,
                         ::testing::Values(TVariantCase{"211", "F_ZNZ_I2", true, 0.02, 2.0},
                                           TVariantCase{"311", nullptr, false, 0, 0},
                                           TVariantCase{"011", "F_ZNZ_I1", false, 0.02, 5.0},
                                           TVariantCase{"A11", "F_ZNZ_I1", false, 0.02, 5.0}),
                         [](const ::testing::TestParamInfo<TVariantCase>& Info) {
                             // The suffix must be unique and made of letters, digits or
                             // underscores, so each Spec must be too. The first case is listed as
                             // Specs/KV24SQZVariants.ShapeTheEarthFaultPages/Spec211.
                             return std::string("Spec") + Info.param.Spec;
                         });

TEST_F(KV24SQZSettings, TheChartButtonShowsTheStagesCharacteristic)
{
    TKV24_SQZ_frmSettings* page = Page(QStringLiteral("111"));
    page->ActivatePageByName(QStringLiteral("jvpg_MTZ1"), true);
    // The values reach the edits some time after the page is activated. The chart takes its lowest
    // current from this edit, so the test waits for 5.00 before going on.
    SpinUntil([&] { return page->findChild<TKVSpinEdit*>(QStringLiteral("edt_MTZ1_I_Work"))->Text() == "5.00"; },
              3000);
    auto* chart = page->findChild<TKVComboBox*>(QStringLiteral("cbb_MTZ1_Chart"));
    auto* button = page->findChild<TSpeedButton*>(QStringLiteral("sbn_MTZ1_ChartView"));
    ASSERT_TRUE(chart && button);
    // A null sender is accepted and still gives the first stage's button its hint.
    page->Assigh_MTZ_Chart_Hint(nullptr);
    EXPECT_EQ(button->Hint(), "Нормально зависимая");
    // With nothing selected the hint has to become empty and not keep the last characteristic's
    // name.
    chart->SetItemIndex(-1);
    page->Assigh_MTZ_Chart_Hint(chart);
    EXPECT_EQ(button->Hint(), "");
    // Selects the characteristic again, since the dialog takes its caption and title from the
    // combo.
    chart->SetItemIndex(1);

    QString caption, title;
    double current = 0;
    // Set up before the click, because the click returns only once the modal dialog is closed. The
    // values are copied out here, while the dialog is open, and compared afterwards.
    WhenModal<TfrmKV24_SQZ_ChartView>([&](TfrmKV24_SQZ_ChartView* d) {
        caption = d->Caption();
        title = d->Chart()->title();
        current = d->seI->MinValue();
        d->btnClose->Click();
    });
    button->Click();
    EXPECT_EQ(caption, "График для характеристики МТЗ1 - Нормально зависимая");
    EXPECT_EQ(title, "Нормально зависимая");
    EXPECT_DOUBLE_EQ(current, 5);
}

TEST_F(KV24SQZSettings, SchemeButtonsTakeTheActiveStagesSettings)
{
    TKV24_SQZ_frmSettings* page = Page(QStringLiteral("111"));
    // Opens a page and waits until one edit shows its known value from the model database. Without
    // the wait the paint info could be taken from edits not yet filled.
    const auto show = [&](const char* Name, const char* Edit, const char* Text) {
        page->ActivatePageByName(QString::fromLatin1(Name), true);
        SpinUntil([&] { return page->findChild<TKVSpinEdit*>(QString::fromLatin1(Edit))->Text() == Text; }, 3000);
    };
    show("jvpg_MTZ1", "edt_MTZ1_T_Work", "1.00");
    // The argument chooses the scheme, 1 for overcurrent and 3 for earth fault, while the stage
    // number comes from the active page. The right page must be open before the call.
    ASSERT_TRUE(page->PreparePaintInfo(1));
    // A reference, so the checks after the later PreparePaintInfo calls see the new contents
    // without fetching them again.
    const TSchemePaintInfo& i = page->PaintInfo;
    EXPECT_EQ(i.SchemeType, schMTZ);
    EXPECT_EQ(i.ChannelID, 1);
    EXPECT_EQ(i.IWork, "5.00");
    EXPECT_EQ(i.TWork, "1.00");
    EXPECT_EQ(i.ChartKind, "Нормально зависимая");
    EXPECT_EQ(i.EntityName, "МТЗ 1");
    EXPECT_EQ(i.ACaption, "Схема для МТЗ 1");

    show("jvpg_ZNZ1", "edt_ZNZ1_Angle", "90");
    ASSERT_TRUE(page->PreparePaintInfo(3));
    EXPECT_EQ(i.SchemeType, schZNZ);
    // Compared as one tuple, so a failure shows all three settings: no voltage start, but current
    // start and direction on.
    EXPECT_EQ(std::make_tuple(i.U0Start, i.I0Start, i.Direction), std::make_tuple(0, 1, 1));
    EXPECT_EQ(i.Angle, "90");
    EXPECT_EQ(i.AngleWidth, "60");
    EXPECT_EQ(i.EntityName, "ЗНЗ 1");
    EXPECT_EQ(i.ACaption, "Схема для ЗНЗ 1");
    // Tag 0 does nothing; without targets no blocking input is named.
    EXPECT_FALSE(page->PreparePaintInfo(0));
    // The refused call must leave the earlier earth-fault data untouched.
    EXPECT_EQ(i.SchemeType, schZNZ);
    EXPECT_EQ(i.DIBlock, "");
    EXPECT_EQ(page->Translate_DI_Block(QStringLiteral("MTZ"), 1), "");

    // The scheme window shows what was prepared.
    auto* button = page->findChild<TButton*>(QStringLiteral("btnScheme_ZNZ1"));
    ASSERT_NE(button, nullptr);
    QString shown;
    WhenModal<TKV24_SQ_Scheme>([&](TKV24_SQ_Scheme* s) {
        shown = s->Caption();
        s->Close();
    });
    // The first earth-fault page is still active, so the button prepares that stage's scheme. The
    // handler above has to close the window, or this click would not return.
    button->Click();
    EXPECT_EQ(shown, "Схема для ЗНЗ 1");
}

TEST_F(KV24SQZSettings, AStagePageWithoutTreeNodeKeepsTheCaption)
{
    // Variant 3 has no earth-fault branch: its pages stay but no node shows them.
    TKV24_SQZ_frmSettings* page = Page(QStringLiteral("311"));
    EXPECT_EQ(page->NodeByText(QStringLiteral("ЗНЗ")), nullptr);
    // A caption from another stage is put in first, so the last check can tell a kept caption from
    // a newly written one.
    page->PaintInfo.ACaption = QStringLiteral("Схема для МТЗ 1");
    // Set on the page list directly, as no tree node leads to this page.
    page->pgPageList->SetActivePage(page->PageByName(QStringLiteral("jvpg_ZNZ2")));
    ASSERT_TRUE(page->PreparePaintInfo(3));
    // With no node to take the name from, the key stays in angle brackets with its "!" unreplaced.
    // The stage number 2 is still found, because it comes from the page's name.
    EXPECT_EQ(page->PaintInfo.EntityName, "<ZNZ!>");
    EXPECT_EQ(page->PaintInfo.ChannelID, 2);
    EXPECT_EQ(page->PaintInfo.ACaption, "Схема для МТЗ 1");
}

TEST_F(KV24SQZSettings, TheStationIsWrittenInTheRelaysCharacterSet)
{
    TKV24_SQZ_frmSettings* page = Page(QStringLiteral("111"));
    TMBReg* reg = page->DBLetter->Regs()->GetItemByName(QStringLiteral("INFO_Station"));
    ASSERT_NE(reg, nullptr);
    // The register's size fixes the length of the result below: 8 characters of text and 8 blanks.
    ASSERT_EQ(reg->CountInByte(), 16);
    page->edtStation->SetText(QStringLiteral("ПС Южная"));
    // Starts as false, so the true checked below was set by the call.
    bool changed = false;
    const TBytes bytes = page->WriteInfoStrFunc(page->edtStation, *reg, changed);
    EXPECT_TRUE(changed);
    // One byte for each character in Windows-1251, for example CF for "П" and 20 for the blank.
    // The remainder is filled with blanks and not with zeros, so the old text's tail is
    // overwritten.
    const QByteArray expected = QByteArray::fromHex("cfd120dee6ede0ff") + QByteArray(8, ' ');
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(bytes.data()), int(bytes.size())), expected);
}

} // namespace kv24sqz_settings_test
