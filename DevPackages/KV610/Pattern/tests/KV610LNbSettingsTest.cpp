// The KV610-LNb settings window on an emulated relay over the shipped model database: its functions,
// groups and stages, the pages' layouts by mode, the OZ page's drawing and the group copy.

#include "PatternAppointFixture.h"

#include "Buttons.h"
#include "ComCtrls.h"
#include "Exception.h"
#include "ExtCtrls.h"
#include "KV610/KV610Forms/Units/uGroupSettingsBtn.h"
#include "KV610/KV610Forms/Units/uKV610_DB_KV610Forms.h"
#include "KV610/KV610Forms/Units/uLstPage.h"
#include "KV610/KV610Forms/Units/ufrmSettingsChanel.h"
#include "MessageBoxService.h"
#include "ModbusErrors.h"
#include "QBPanel.h"
#include "ScrollBox.h"
#include "StdCtrls.h"
#include "StdCtrlsExt.h"
#include "TFDConnection.h"
#include "TKVComboBox.h"
#include "TKVSpinEdit.h"
#include "ModalDriver.h"
#include "uJumpAllow.h"
#include "TMBClient.h"
#include "TMBRegs.h"
#include "TStrings.h"
#include "TestWait.h"
#include "uDBAutoFill.h"
#include "uDM.h"
#include "uKV610LNb_DFSettingsPage.h"
#include "uKV610LNb_DevInfo.h"
#include "uKV610LNb_Info.h"
#include "uKV610LNb_ModBusMap.h"
#include "uKV610LNb_OZDiagram.h"
#include "uKV610LNb_OZSettingsPage.h"
#include "uKV610LNb_SettingsPages.h"
#include "uKV610LNb_frmDevSettings.h"
#include "uKV610Pattern_Model.h"
#include "uMBLetters.h"

#include <QDir>
#include <QSet>
#include <QTabBar>
#include <memory>

namespace {

using namespace KV610Pattern;

// The values are the row numbers of the function list, from 0 to 10, and are passed as such to
// SetSelectIndex, Chanel and Page. Their order must follow the list: a changed order would make
// the tests open another function's page.
enum TFunc
{
    fOZ,
    fZNZ,
    fOBR,
    fZN,
    fDF,
    fAPV,
    fAChR,
    fUROV,
    fKC,
    fBasic,
    fOMP
};

// Runs the whole settings window against an emulated relay. A test calls StartWindow itself, then
// Show to bring up one function's page for a group and stage, and uses Combo and Shown to look at
// the editors by register mask rather than by position.
class KV610LNbSettings : public TPatternRelayFixture<TKV610LNb_ModBusMap, TKV610LNb_DevInfo, TKV610LNb_Info>
{
protected:
    void TearDown() override
    {
        // The window works on the device object of the base fixture, so it has to be destroyed
        // before the base class takes that object down.
        fSettings.reset();
        TPatternRelayFixture::TearDown();
    }
    void StartWindow()
    {
        // Installed before the window exists, so that a message raised while it starts is recorded
        // too.
        fBoxes = std::make_unique<TScopedRecordingMessageBoxes>();
        ASSERT_NO_FATAL_FAILURE(CopyPatternDatabases(fProg.path(), QStringLiteral("KV610_LNb.db")));
        ASSERT_NO_FATAL_FAILURE(StartEmulatedRelay(ModelLNb(), 501));
        fSettings = std::make_unique<TfrmSettings>(ModelLNb());
        fSettings->resize(900, 600);
        fSettings->Init(fInfo);
        fSettings->KVActive();
        ASSERT_TRUE(Idle());
    }
    // Function F shown for group (1-based) and stage (1-based), read.
    void Show(TFunc F, int Group, int Stage)
    {
        fSettings->frmLstPage->SetSelectIndex(F);
        fSettings->GroupBtn->Button(Group - 1)->Click();
        TfrmSettingsChanel* c = fSettings->Chanel(F);
        // The tab selects the stage, whereas SetPageIndex selects the group. Both count from zero,
        // while Show takes numbers from one.
        c->pgc->SetActivePageIndex(Stage - 1);
        c->SetPageIndex(Group - 1);
        // Reads the stage explicitly; without the wait that follows, a test could compare editors
        // whose values have not yet arrived.
        fSettings->Page(F)->KVUpdate();
        ASSERT_TRUE(Idle());
    }
    // Returns null if the editor found is not a combo box, so callers check the result before
    // using it.
    TKVComboBox* Combo(TFunc F, const QString& Mask)
    {
        TControl* c = nullptr;
        fSettings->Page(F)->CntrlByRegMask(Mask, c);
        return qobject_cast<TKVComboBox*>(c);
    }
    // The mask endings (after Prefix) of the editors shown, top to bottom.
    QStringList Shown(TFunc F, const QString& Prefix)
    {
        QList<TControl*> shown;
        // The cast is unchecked: F must be a function whose page derives from TSettingsColumnPage.
        for (TControl* c : static_cast<TSettingsColumnPage*>(fSettings->Page(F))->Editors())
            if (c->Visible()) shown << c;
        std::sort(shown.begin(), shown.end(), [](TControl* a, TControl* b) { return a->Top() < b->Top(); });
        QStringList out;
        // Uses fShownGroup and fShownStage, which count from zero and are not set by Show. The
        // test sets them to match: 15 and 7 for Show(F, 16, 8), giving UST_GRP16_ToAI_ZNZ8_ for
        // the ZNZ prefix. If they differ, the prefix is not found and the full register names come
        // back.
        const QString prefix = TfrmSettingsChanel::ExpandRegMask(Prefix, fShownGroup, fShownStage);
        for (TControl* c : shown) {
            QString name = c->property("RegName").toString().remove(prefix);
            const QVariant bit = c->property("BitNumber");
            // An editor of a single bit gets its number in brackets, such as FL[2], which keeps
            // the editors of one flag register apart. A negative number means the editor holds a
            // whole register.
            if (bit.isValid() && bit.toInt() >= 0) name += QStringLiteral("[%1]").arg(bit.toInt());
            out << name;
        }
        return out;
    }
    std::unique_ptr<TfrmSettings> fSettings;
    int fShownGroup = 0;
    int fShownStage = 0;
};

// Checks the skeleton the other tests rely on: the order of the functions, their stage tabs and
// one data module per function, group and stage.
TEST_F(KV610LNbSettings, TheWindowListsTheFunctionsWithTheirStagesAndModulesForSixteenGroups)
{
    ASSERT_NO_FATAL_FAILURE(StartWindow());
    EXPECT_EQ(fSettings->GroupBtn->GroupCount(), 16);
    EXPECT_EQ(fSettings->GroupBtn->Button(15)->Caption(), QStringLiteral("16"));
    QStringList list;
    for (int i = 0; i < fSettings->frmLstPage->lst->Items()->Count(); ++i)
        list << fSettings->frmLstPage->lst->Items()->Get(i);
    EXPECT_EQ(list, (QStringList{"ОЗ", "ЗНЗ", "ОБР", "ЗН", "ДФ", "АПВ", "АЧР-ЧАПВ", "УРОВ", "КС", "Общие", "ОМП"}));
    const auto tabs = [&](TFunc F) {
        QStringList t;
        TPageControl* pgc = fSettings->Chanel(F)->pgc;
        for (int i = 0; i < pgc->PageCount(); ++i)
            t << pgc->Pages(i)->Caption();
        return t;
    };
    EXPECT_EQ(tabs(fOZ).first(), QStringLiteral("ОЗ 1"));
    EXPECT_EQ(tabs(fOZ).last(), QStringLiteral("ОЗ 8"));
    EXPECT_EQ(tabs(fDF).size(), 8);
    EXPECT_EQ(tabs(fDF).first(), QStringLiteral("ДФ 1"));
    EXPECT_EQ(tabs(fDF).last(), QStringLiteral("ДФ 8"));
    EXPECT_EQ(tabs(fKC), QStringList{QStringLiteral("КС 1")});
    EXPECT_EQ(tabs(fBasic), QStringList{QStringLiteral("Общие")});
    EXPECT_EQ(tabs(fOMP), QStringList{QStringLiteral("ОМП")});
    int modules = 0;
    for (int f = fOZ; f <= fOMP; ++f)
        for (const auto& group : fSettings->Chanel(f)->DictionaryList)
            modules += int(group.size());
    // 592 is 37 modules for each of the 16 groups. A stage added to or taken from any function
    // changes this figure by 16.
    EXPECT_EQ(modules, 592);
    // DMOf counts from zero and the object name repeats its arguments, but the register names
    // count from one: DMOf(15, 7) holds the registers of group 16, stage 8.
    Tdm* dm = fSettings->Chanel(fZNZ)->DMOf(15, 7);
    ASSERT_NE(dm, nullptr);
    EXPECT_EQ(dm->objectName(), QStringLiteral("DM_15_7"));
    const QStringList names = dm->DBAutoFill->RegNameList()->ToStringList();
    EXPECT_EQ(names.first(), QStringLiteral("UST_GRP16_ToAI_ZNZ8_Mode"));
    EXPECT_EQ(names[9], QStringLiteral("UST_GRP16_ToAI_ZNZ8_FL[1]"));

    // This window never gets Init, so it has no device object. Building its pages must fail with a
    // clear message rather than go on without one.
    TfrmSettings bare(ModelLNb());
    try {
        bare.CreatelstPages();
        ADD_FAILURE() << "built without a device object";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("OZ info not assigned"));
    }
}

// A single column: editors 100 wide from top 14, 7 apart, right-aligned 25 from the panel's edge.
TEST_F(KV610LNbSettings, ASingleColumnPageStacksItsEditorsRightAligned)
{
    ASSERT_NO_FATAL_FAILURE(StartWindow());
    ASSERT_NO_FATAL_FAILURE(Show(fBasic, 1, 1));
    auto* page = static_cast<TSettingsColumnPage*>(fSettings->Page(fBasic));
    ASSERT_EQ(page->Editors().size(), 10);
    int top = 14;
    for (TControl* c : page->Editors()) {
        EXPECT_EQ(c->Width(), 100);
        EXPECT_EQ(c->Top(), top);
        EXPECT_EQ(c->Left(), page->pnlSettings->Width() - 100 - 25);
        // The next position follows from the real height of this editor, so the rule also holds
        // for editors of unequal height.
        top = c->Top() + c->Height() + 7;
    }
    auto* zn = qobject_cast<TKVSpinEdit*>(page->Editors()[4]);
    ASSERT_NE(zn, nullptr);
    // A value from the relay, which shows that the page was filled and not merely laid out.
    EXPECT_DOUBLE_EQ(zn->Value(), 8.0);
}

// ZNZ shows exactly the editors its mode and shape need, under the mode editor; a shape it cannot lay out
// is refused with the family text and leaves the page as it was; an unknown mode changes nothing.
TEST_F(KV610LNbSettings, TheZNZPageShowsTheEditorsOfItsModeAndShape)
{
    ASSERT_NO_FATAL_FAILURE(StartWindow());
    // The zero-based counterpart of the group and stage given to Show below; Shown needs them to
    // strip the prefix.
    fShownGroup = 15;
    fShownStage = 7;
    ASSERT_NO_FATAL_FAILURE(Show(fZNZ, 16, 8));
    const QString prefix = QStringLiteral("UST_GRP!_ToAI_ZNZ%_");
    TKVComboBox* mode = Combo(fZNZ, prefix + "Mode");
    TKVComboBox* shape = Combo(fZNZ, prefix + "CH");
    ASSERT_TRUE(mode && shape);
    EXPECT_EQ(mode->RegName(), QStringLiteral("UST_GRP16_ToAI_ZNZ8_Mode"));
    // The relay's mode 3 with the ellipse arrived and laid the page out.
    EXPECT_EQ(Shown(fZNZ, prefix), (QStringList{"Mode", "CH", "Zsrb", "K", "Isrb", "Fms", "T_Sr", "FL[0]",
                                                "T_VAU", "T_SrAU", "T_SrOU", "FL[2]", "BlocBNN", "BlocU"}));
    auto* page = static_cast<TSettingsModePage*>(fSettings->Page(fZNZ));
    struct TCase
    {
        int M, C;
        QStringList Shown;
    };
    // Mode 0 leaves only its own editor. In mode 3 the shape decides which editors describe the
    // zone: Zsrb for shape 0, Xy, Rpr and Fpr for shape 2. The other modes do not show the shape
    // editor.
    const TCase cases[] = {
        {0, 0, {"Mode"}},
        {1,
         0,
         {"Mode", "Isrb", "FL[1]", "Fms", "Fw", "T_Sr", "FL[0]", "T_VAU", "T_SrAU", "T_SrOU", "FL[2]",
          "FL[3]", "3Uo", "BlocBNN", "BlocU"}},
        {2, 0, {"Mode", "T_Sr", "FL[0]", "T_VAU", "T_SrAU", "T_SrOU", "3Uo", "BlocBNN"}},
        {3,
         0,
         {"Mode", "CH", "Zsrb", "Isrb", "FL[1]", "Fms", "Fw", "T_Sr", "FL[0]", "T_VAU", "T_SrAU", "T_SrOU",
          "FL[2]", "BlocBNN", "BlocU"}},
        {3,
         2,
         {"Mode", "CH", "Xy", "Rpr", "Fpr", "Isrb", "Fms", "Fw", "T_Sr", "FL[0]", "T_VAU", "T_SrAU", "T_SrOU",
          "FL[2]", "BlocBNN", "BlocU"}},
        {4,
         0,
         {"Mode", "IsrbL", "FL[1]", "Fms", "Fw", "T_Sr", "FL[0]", "T_VAU", "T_SrAU", "T_SrOU", "FL[3]", "3Uo",
          "BlocBNN", "BlocU"}},
    };
    for (const TCase& c : cases) {
        // The shape is set first because the single OnChange call lays the page out from both
        // values.
        shape->SetItemIndex(c.C);
        mode->SetItemIndex(c.M);
        page->OnChange(mode);
        EXPECT_EQ(Shown(fZNZ, prefix), c.Shown) << c.M << ' ' << c.C;
    }
    // Each shown editor 5 below the one before.
    QList<TControl*> shown;
    for (TControl* c : page->Editors())
        if (c->Visible()) shown << c;
    for (int i = 1; i < shown.size(); ++i)
        EXPECT_EQ(shown[i]->Top(), shown[i - 1]->Top() + shown[i - 1]->Height() + 5);

    // Back to a combination that can be laid out, so that there is a known state to compare with
    // after each refused change.
    mode->SetItemIndex(3);
    shape->SetItemIndex(0);
    page->OnChange(mode);
    const QStringList before = Shown(fZNZ, prefix);
    // The list ends at index 2, so an entry is added to make 3 selectable at all. The page has no
    // layout for it and has to throw before it moves or hides an editor.
    shape->Items()->Add(QStringLiteral("x"));
    shape->SetItemIndex(3);
    try {
        page->OnChange(shape);
        ADD_FAILURE() << "shape 3 laid out";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Недопустимое значение режима"));
    }
    EXPECT_EQ(Shown(fZNZ, prefix), before);
    // An unknown mode is handled differently from an unknown shape: OnChange returns without an
    // exception and the editors stay where they were.
    mode->Items()->Add(QStringLiteral("y"));
    mode->SetItemIndex(5);
    page->OnChange(mode);
    EXPECT_EQ(Shown(fZNZ, prefix), before);
}

TEST_F(KV610LNbSettings, TheAPVAndUROVPagesFillTheirThreeBoxes)
{
    ASSERT_NO_FATAL_FAILURE(StartWindow());
    struct TCase
    {
        TFunc F;
        int Main, DF, Protect;
    };
    // The expected numbers of editors per box: 7 + 8 + 18 = 33 for APV and 4 + 8 + 18 = 30 for
    // UROV.
    for (const TCase& c : {TCase{fAPV, 7, 8, 18}, TCase{fUROV, 4, 8, 18}}) {
        ASSERT_NO_FATAL_FAILURE(Show(c.F, 1, 1));
        auto* page = static_cast<TSettingsBoxPage*>(fSettings->Page(c.F));
        // findChildren searches all levels and finds every control in the box, including those
        // that are not editors. The box counts are therefore lower bounds, while the sum over
        // Editors is exact.
        const auto count = [](TWinControl* Box) { return int(Box->findChildren<TControl*>().size()); };
        EXPECT_EQ(page->Editors().size(), c.Main + c.DF + c.Protect) << c.F;
        EXPECT_GE(count(page->grpSettingsMain), c.Main) << c.F;
        EXPECT_GE(count(page->grpSettingsDF), c.DF) << c.F;
        EXPECT_GE(count(page->grpSettingsProtect), c.Protect) << c.F;
        EXPECT_EQ(page->pnlSB->Width(),
                  page->pnlSettingsMain->Width() + page->pnlSettingsProtWork->Width() + 15);
    }
}

// The OZ page draws the stage being edited: the relay's directional circle cut to its sector, an edit of
// the reach drawn at once, mode 0 only the plane.
TEST_F(KV610LNbSettings, TheOZPageDrawsTheCharacteristicOfTheValuesBeingEdited)
{
    ASSERT_NO_FATAL_FAILURE(StartWindow());
    fShownGroup = 0;
    fShownStage = 0;
    ASSERT_NO_FATAL_FAILURE(Show(fOZ, 1, 1));
    auto* page = qobject_cast<TfrmOZSettingsPage*>(fSettings->Page(fOZ));
    ASSERT_NE(page, nullptr);
    TfrmOZDiagram* d = page->frmOZDiagram;
    ASSERT_NE(d, nullptr);
    const QString prefix = QStringLiteral("UST_GRP!_ToAI_OZ%_");
    const QStringList shown = Shown(fOZ, prefix);
    for (const char* e : {"Mode", "CH", "Zsrb", "FL[1]", "Fms", "Fw"})
        EXPECT_TRUE(shown.contains(e)) << e;
    // These two registers do not belong to a stage. Shown could not strip the stage prefix from
    // them, so they would appear under their full names.
    for (const char* e : {"UST_ToAI_GYST", "UST_GRP01_ToAI_Common_Zn"})
        EXPECT_FALSE(shown.contains(e)) << e;
    ASSERT_TRUE(d->Drowing);
    EXPECT_EQ(d->FunctionName, fnCircute);
    const TOZCurves curves = d->CurrentCurves();
    // One radius per degree. The sector covers 0 to 90 inclusive, which gives 91 positive values,
    // and the curve is zero at the other 269 angles.
    for (int e = 0; e < 360; ++e)
        EXPECT_EQ(curves.P[e] > 0, e <= 90) << e;
    EXPECT_DOUBLE_EQ(curves.P[45], 10.0);

    TControl* c = nullptr;
    ASSERT_TRUE(page->CntrlByRegMask(prefix + "Zsrb", c));
    auto* zsrb = qobject_cast<TKVSpinEdit*>(c);
    ASSERT_NE(zsrb, nullptr);
    zsrb->SetValue(6.5);
    page->OnChange(zsrb);
    // Nothing has been saved at this point, so the new reach can only come from the editor.
    EXPECT_DOUBLE_EQ(d->CurrentCurves().P[45], 6.5);

    // Detached from the page and its alignment, so that the bounds set here are not changed by the
    // parent's layout.
    d->SetParent(nullptr);
    d->SetAlign(alNone);
    d->SetBounds(0, 0, 400, 300);
    d->FrameResize();
    // The drawing stays square with the shorter side as its size and is centred along the longer
    // one: for 400 by 300 the side is 300 and the left edge is (400 - 300) / 2 = 50.
    EXPECT_EQ(d->pnlDiagram->BoundsRect(), QRect(50, 0, 300, 300));

    TKVComboBox* mode = Combo(fOZ, prefix + "Mode");
    ASSERT_NE(mode, nullptr);
    mode->SetItemIndex(0);
    page->OnChange(mode);
    EXPECT_EQ(Shown(fOZ, prefix), QStringList{"Mode"});
    EXPECT_FALSE(d->Drowing);
}

// The group copy writes other groups only from a source group read completely and normally.
TEST_F(KV610LNbSettings, AGroupCopyWritesNothingWhenTheSourceGroupWasNotRead)
{
    ASSERT_NO_FATAL_FAILURE(StartWindow());
    // The failed read is provoked on purpose, so the error reports go to an empty handler.
    SetModbusErrorHook([](const QString&) {});
    const QString source = QStringLiteral("UST_GRP01_ToAI_OMP1_L");
    const QString target = QStringLiteral("UST_GRP02_ToAI_OMP1_L");
    // Differs from the 0001 that the target register holds, so a copy that took place can be told
    // from one that did not.
    SetEmul(source, "0064");
    // Each emulated write is a statement of its own: no waiting for the disk in between.
    fInfo->GetDevDBCon()->ExecSQL(QStringLiteral("PRAGMA synchronous = OFF"));
    auto* omp = fSettings->Chanel(fOMP);
    // The unreadable case has to come first: once a copy has succeeded, the target holds 0064 and
    // a refused copy could no longer be recognised.
    for (bool readable : {false, true}) {
        // Renaming the register's row makes it unreadable. It is not the register compared below:
        // one failed register anywhere in the source group must stop the whole copy.
        if (!readable)
            fInfo->GetDevDBCon()->ExecSQL(
                QStringLiteral("UPDATE RegData SET RegName = 'gone' WHERE RegName = ?"),
                {QStringLiteral("UST_GRP01_ToAI_OMP5_ZUD")});
        else
            fInfo->GetDevDBCon()->ExecSQL(
                QStringLiteral("UPDATE RegData SET RegName = ? WHERE RegName = 'gone'"),
                {QStringLiteral("UST_GRP01_ToAI_OMP5_ZUD")});
        // The copy has two steps: OnBeforCopy reads the source group, and OnGroupDataCopy writes
        // it to the target. The first must be finished before the second starts, hence the wait
        // between them.
        fSettings->frmLstPage->OnBeforCopy(omp, 1);
        ASSERT_TRUE(Idle());
        fSettings->frmLstPage->OnGroupDataCopy(omp, 1, 2);
        ASSERT_TRUE(Idle());
        EXPECT_EQ(Emul(target), readable ? "0064" : "0001") << readable;
    }
    ASSERT_FALSE(fBoxes->Requests().empty());
    EXPECT_EQ(fBoxes->Requests().front().Text,
              QStringLiteral("Уставки группы не прочитаны, копирование отменено"));
}

} // namespace

namespace {

// The OZ and OBR pages lay their editors out by the same kind of table; the OZ drawing stays as it was
// when the shape cannot be laid out.
TEST_F(KV610LNbSettings, TheOZAndOBRPagesShowTheEditorsOfTheirModes)
{
    ASSERT_NO_FATAL_FAILURE(StartWindow());
    ASSERT_NO_FATAL_FAILURE(Show(fOZ, 1, 1));
    const QString oz = QStringLiteral("UST_GRP!_ToAI_OZ%_");
    auto* page = qobject_cast<TfrmOZSettingsPage*>(fSettings->Page(fOZ));
    ASSERT_NE(page, nullptr);
    TKVComboBox* mode = Combo(fOZ, oz + "Mode");
    TKVComboBox* shape = Combo(fOZ, oz + "CH");
    ASSERT_TRUE(mode && shape);
    struct TCase
    {
        int M, C;
        QStringList Shown;
    };
    // Shape 1 is described by Zsrb and K, shape 2 by Xy, Rpr and Fpr. Mode 1 shows no shape
    // editor, whatever index the shape has.
    const TCase cases[] = {
        {1,
         0,
         {"Mode", "FL[5]", "Isrb", "FL[1]", "Fms", "Fw", "Tmtz", "FL[0]", "T_VAU", "T_SrAU", "T_SrOU",
          "FL[2]", "FL[6]", "BlocBNN", "BlocU"}},
        {2, 1, {"Mode",   "CH",    "Zsrb",    "K",     "FL[4]", "Zsz",   "FL[5]",
                "Isrb",   "Fms",   "T_Sr",    "Tmtz",  "FL[0]", "T_VAU", "T_SrAU",
                "T_SrOU", "FL[2]", "BlocBNN", "BlocU", "FL[3]", "BlocSw"}},
        {4, 2, {"Mode",   "CH",    "Xy",      "Rpr",   "Fpr",   "FL[4]", "Zsz",   "FL[5]",
                "Isrb",   "Fms",   "Fw",      "T_Sr",  "Tmtz",  "FL[0]", "T_VAU", "T_SrAU",
                "T_SrOU", "FL[2]", "BlocBNN", "BlocU", "FL[3]", "BlocSw"}},
    };
    for (const TCase& c : cases) {
        shape->SetItemIndex(c.C);
        mode->SetItemIndex(c.M);
        page->OnChange(mode);
        EXPECT_EQ(Shown(fOZ, oz), c.Shown) << c.M << ' ' << c.C;
    }
    // The last case left shape 2 selected, and the drawing has followed it to the polygon.
    EXPECT_EQ(page->frmOZDiagram->FunctionName, fnPoligon);
    const QStringList before = Shown(fOZ, oz);
    shape->Items()->Add(QStringLiteral("x"));
    shape->SetItemIndex(3);
    page->frmOZDiagram->FunctionName = fnPoligonx2; // a mark the refused change must leave
    try {
        page->OnChange(shape);
        ADD_FAILURE() << "shape 3 laid out";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Недопустимое значение режима"));
    }
    EXPECT_EQ(Shown(fOZ, oz), before);
    EXPECT_EQ(page->frmOZDiagram->FunctionName, fnPoligonx2);
    // The relay's values again, so that leaving the function has nothing to ask.
    page->KVUpdate();
    ASSERT_TRUE(Idle());
    ASSERT_FALSE(page->IsChange());

    ASSERT_NO_FATAL_FAILURE(Show(fOBR, 1, 1));
    const QString obr = QStringLiteral("UST_GRP!_ToAI_OBR%_");
    TKVComboBox* obrMode = Combo(fOBR, obr + "Mode");
    ASSERT_NE(obrMode, nullptr);
    auto* obrPage = static_cast<TSettingsModePage*>(fSettings->Page(fOBR));
    // Indexed by mode. Modes 1 and 2 differ only in the setting they compare with, I2 or I2I1.
    const QStringList obrCases[] = {{"Mode"},
                                    {"Mode", "I2", "T_Sr", "FL[0]", "T_VAU", "T_SrAU", "T_SrOU"},
                                    {"Mode", "I2I1", "T_Sr", "FL[0]", "T_VAU", "T_SrAU", "T_SrOU"}};
    for (int m = 0; m < 3; ++m) {
        obrMode->SetItemIndex(m);
        obrPage->OnChange(obrMode);
        EXPECT_EQ(Shown(fOBR, obr), obrCases[m]) << m;
    }
    obrMode->Items()->Add(QStringLiteral("x"));
    obrMode->SetItemIndex(3);
    // Unlike the ZNZ page, which ignores an unknown mode, this page throws on one. The layout of
    // mode 2, the last valid one, has to remain.
    EXPECT_THROW(obrPage->OnChange(obrMode), Exception);
    EXPECT_EQ(Shown(fOBR, obr), obrCases[2]);
}

// Without the caption list in the language database the functions stay in the list, uncaptioned.
TEST_F(KV610LNbSettings, AMissingCaptionListLeavesTheFunctionsUncaptioned)
{
    ASSERT_NO_FATAL_FAILURE(StartWindow());
    // Deleted after the first window was built, so only the window created next meets the missing
    // text.
    DB_KV610Forms->DBCon->ExecSQL(QStringLiteral("DELETE FROM Language WHERE FormName = 'TfrmSettings'"));
    TfrmSettings other(ModelLNb());
    other.Init(fInfo);
    ASSERT_EQ(other.frmLstPage->Count(), 11);
    // The missing text comes back as the single word Error, which becomes the first caption. The
    // remaining functions get empty captions but keep their rows and pages.
    EXPECT_EQ(other.frmLstPage->lst->Items()->Get(0), QStringLiteral("Error"));
    EXPECT_EQ(other.frmLstPage->lst->Items()->Get(1), QString());
    EXPECT_EQ(other.Chanel(fOMP)->pgc->Pages(0)->Caption(), QString());
}

} // namespace

namespace {

// Saving a stage writes its flag register once, composed from all its bit editors, with the edited values.
TEST_F(KV610LNbSettings, SavingAStageComposesItsFlagRegisterFromTheBitEditors)
{
    ASSERT_NO_FATAL_FAILURE(StartWindow());
    // In mode 1 the page shows the editors of both FL[1] and FL[2]. The mode must be in the device
    // before Show reads the stage.
    SetEmul(QStringLiteral("UST_GRP02_ToAI_ZNZ1_Mode"), "0001");
    fSettings->KVAccess(true);
    fShownGroup = 1;
    fShownStage = 0;
    ASSERT_NO_FATAL_FAILURE(Show(fZNZ, 2, 1));
    const QString prefix = QStringLiteral("UST_GRP!_ToAI_ZNZ%_");
    TKVComboBox* direction = Combo(fZNZ, prefix + "FL[1]");
    TKVComboBox* acceleration = Combo(fZNZ, prefix + "FL[2]");
    ASSERT_TRUE(direction && acceleration);
    ASSERT_TRUE(direction->Visible() && acceleration->Visible());
    direction->SetItemIndex(1);
    acceleration->SetItemIndex(1);
    auto* page = static_cast<TSettingsModePage*>(fSettings->Page(fZNZ));
    // One notification for two edits is enough: the save takes the flag register from the present
    // state of all its bit editors, not only from the one reported.
    page->OnChange(direction);
    EXPECT_TRUE(page->btnSave->Enabled());
    page->btnSave->Click();
    ASSERT_TRUE(Idle());
    // Bits 1 and 2 give 2 + 4 = 6, and the low bits stand in the first byte, hence 0600. The same
    // stage of group 1 must stay untouched.
    EXPECT_EQ(Emul(QStringLiteral("UST_GRP02_ToAI_ZNZ1_FL")), "0600");
    EXPECT_EQ(Emul(QStringLiteral("UST_GRP01_ToAI_ZNZ1_FL")), "0000");
    // The button is disabled some time after the write itself, so the test waits for it instead of
    // checking once.
    EXPECT_TRUE(SpinUntil([&] { return !page->btnSave->Enabled(); }));
}

// In the window, group button 2 and the third DF tab bind the DF page to that stage's registers.
TEST_F(KV610LNbSettings, TheDFPageFollowsTheGroupButtonAndTheStageTab)
{
    ASSERT_NO_FATAL_FAILURE(StartWindow());
    ASSERT_NO_FATAL_FAILURE(Show(fDF, 2, 3));
    auto* page = qobject_cast<TfrmDFSettingsPage*>(fSettings->Page(fDF));
    ASSERT_NE(page, nullptr);
    // The page has to sit on the tab that is active now, which ties it to the chosen stage.
    EXPECT_EQ(page->Parent(), fSettings->Chanel(fDF)->pgc->ActivePage());
    EXPECT_EQ(page->cbbLogic->RegName(), QStringLiteral("UST_GRP02_DF3_MODE"));
    EXPECT_EQ(page->edtTWork->RegName(), QStringLiteral("UST_GRP02_DF3_TSRB"));
    const QList<TControl*>& inv = page->LocationCntrlList();
    ASSERT_EQ(inv.size(), 16);
    EXPECT_EQ(inv[0]->property("RegName").toString(), QStringLiteral("UST_GRP02_DF3_not01_06"));
    EXPECT_EQ(inv[15]->property("RegName").toString(), QStringLiteral("UST_GRP02_DF3_not09_16"));
    // The last register covers inputs 9 to 16, so input 16 is bit 16 - 9 = 7.
    EXPECT_EQ(inv[15]->property("BitNumber").toInt(), 7);
}

} // namespace

namespace {

// The copies: a stage to every stage of every group writes all modules of the function but the source;
// a group to every group writes groups 2 to 16 of every function and never group 1.
TEST_F(KV610LNbSettings, CopiesToEveryStageOrGroupWriteEveryTargetButTheSource)
{
    ASSERT_NO_FATAL_FAILURE(StartWindow());
    fInfo->GetDevDBCon()->ExecSQL(QStringLiteral("PRAGMA synchronous = OFF"));
    QSet<int> written; // module start addresses of ZNZ, or group numbers
    QList<int> addresses;
    // Collects the start address of each write. The address alone tells which group and function
    // was written, so the device contents need not be compared.
    fInfo->Client->OnWrite = [&](TMBClient*, TServerReply, std::uint8_t, std::uint32_t Start, const TBytes&,
                                 TLetterOwner) { addresses << int(Start); };
    ASSERT_NO_FATAL_FAILURE(Show(fZNZ, 1, 1));
    TfrmSettingsChanel* znz = fSettings->Chanel(fZNZ);
    ASSERT_EQ(znz->GroupCount(), 16);
    ASSERT_EQ(znz->StageCount(1), 8);
    // One past the last number means all: 17 for 16 groups and 9 for 8 stages. The source is given
    // as a module, counted from zero.
    znz->CopyChanelToChanel(znz->DMOf(0, 0), 17, 9);
    ASSERT_TRUE(Idle());
    for (int a : std::as_const(addresses)) {
        // Groups start at 20000 and lie 1000 apart; ZNZ takes the offsets 200 to 359, 20 per
        // stage. A write at 21225 has offset 225, and taking off 25 % 20 = 5 leads to 21220, the
        // start of group 2, stage 2. Several writes to one module thus count once.
        const int inGroup = (a - 20000) % 1000;
        if (inGroup >= 200 && inGroup < 360) written << (a - (inGroup - 200) % 20);
    }
    QSet<int> expected;
    for (int g = 1; g <= 16; ++g)
        for (int s = 1; s <= 8; ++s)
            if (g != 1 || s != 1) expected << 20000 + 1000 * (g - 1) + 200 + 20 * (s - 1);
    EXPECT_EQ(written, expected);

    addresses.clear();
    auto* omp = fSettings->Chanel(fOMP);
    fSettings->frmLstPage->OnBeforCopy(omp, 1);
    ASSERT_TRUE(Idle());
    fSettings->frmLstPage->OnGroupDataCopy(omp, 1, 17);
    ASSERT_TRUE(Idle());
    // Every function's band of every group from 2 on, none of group 1.
    QSet<QPair<int, int>> bands;
    for (int a : std::as_const(addresses)) {
        // Address 22415 gives group 2415 / 1000 + 1 = 3 and offset 415, which falls into the band
        // starting at 400.
        const int g = (a - 20000) / 1000 + 1;
        const int inGroup = (a - 20000) % 1000;
        bands << qMakePair(g, inGroup < 200 ? 0 : inGroup < 400 ? 200 : inGroup < 420 ? 400 : inGroup < 500 ? 420
                                : inGroup < 700 ? 500 : inGroup < 730 ? 700 : inGroup < 740 ? 730 : inGroup < 760 ? 740
                                : inGroup < 780 ? 760 : inGroup < 790 ? 780 : 790);
    }
    for (const auto& b : std::as_const(bands)) EXPECT_NE(b.first, 1) << b.second;
    for (int g = 2; g <= 16; ++g)
        for (int band : {0, 200, 400, 420, 700, 730, 740, 760, 780, 790})
            EXPECT_TRUE(bands.contains(qMakePair(g, band))) << g << ' ' << band;
}

} // namespace

namespace {

// An edit is dropped without a question when another group is chosen; another stage asks first, and
// "Отмена" keeps the stage with its edit.
TEST_F(KV610LNbSettings, AnotherGroupDropsAnEditAnotherStageAsksFirst)
{
    ASSERT_NO_FATAL_FAILURE(StartWindow());
    ASSERT_NO_FATAL_FAILURE(Show(fOZ, 1, 1));
    const QString zsrb = QStringLiteral("UST_GRP!_ToAI_OZ%_Zsrb");
    // Looks the editor up again at each use instead of keeping a pointer across the change of
    // group.
    auto editor = [&] {
        TControl* c = nullptr;
        fSettings->Page(fOZ)->CntrlByRegMask(zsrb, c);
        return qobject_cast<TKVSpinEdit*>(c);
    };
    ASSERT_NE(editor(), nullptr);
    EXPECT_EQ(editor()->Text(), QStringLiteral("10.00"));
    editor()->SetValue(12.5);
    qobject_cast<TfrmOZSettingsPage*>(fSettings->Page(fOZ))->OnChange(editor());
    ASSERT_TRUE(fSettings->Page(fOZ)->IsChange());
    int asked = 0;
    // Armed before the group changes although no question is expected there. The count stays 0,
    // and the same watch is still waiting when the tab is changed further down.
    WhenModal<TfrmJumpAllow>([&](TfrmJumpAllow* w) {
        ++asked;
        w->SetModalResult(mrCancel);
    });
    fSettings->GroupBtn->Button(1)->Click();
    ASSERT_TRUE(Idle());
    EXPECT_EQ(asked, 0);
    // Group 2 holds 1 in this register, shown with two decimals as 0.01. Seeing it proves that the
    // edit has given way to the new group's value.
    ASSERT_TRUE(SpinUntil([&] { return editor() && editor()->Text() == QStringLiteral("0.01"); }))
        << (editor() ? editor()->Text().toStdString() : std::string("none"));
    // 03e8 is 1000, that is 10.00. Had the dropped edit of 12.5 been saved, the register would
    // hold 04e2.
    EXPECT_EQ(Emul(QStringLiteral("UST_GRP01_ToAI_OZ1_Zsrb")), "03e8");

    editor()->SetValue(12.5);
    qobject_cast<TfrmOZSettingsPage*>(fSettings->Page(fOZ))->OnChange(editor());
    TfrmSettingsChanel* oz = fSettings->Chanel(fOZ);
    oz->pgc->TabBar()->setCurrentIndex(1); // as a click on the tab
    EXPECT_EQ(asked, 1);
    // The tab bar had already been switched, so after the cancelled question the page control must
    // return to the first stage.
    EXPECT_EQ(oz->pgc->ActivePageIndex(), 0);
    EXPECT_DOUBLE_EQ(editor()->Value(), 12.5);
}

} // namespace
