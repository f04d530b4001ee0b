// The KV610-GHT settings window on an emulated relay over the shipped model database: the fourteen
// functions with their stages in two groups from the model's table and numbered texts, the tables'
// masks against the database, and a plain page bound to the shown group and stage.

#include "PatternAppointFixture.h"
#include "PatternSettingsWindow.h"

#include "Buttons.h"
#include "ComCtrls.h"
#include "ExtCtrls.h"
#include "ScrollBox.h"
#include "Exception.h"
#include "KV610/KV610Forms/Units/uGroupSettingsBtn.h"
#include "KV610/KV610Forms/Units/uKV610_DB_KV610Forms.h"
#include "KV610/KV610Forms/Units/uLstPage.h"
#include "KV610/KV610Forms/Units/ufrmSettingsChanel.h"
#include "MessageBoxService.h"
#include "StdCtrls.h"
#include "StdCtrlsExt.h"
#include "SQLite.h"
#include "TFDConnection.h"
#include "TKVComboBox.h"
#include "TKVSpinEdit.h"
#include "TMBClient.h"
#include "TStrings.h"
#include "TestWait.h"
#include "uDBAutoFill.h"
#include "uDM.h"
#include "uKV610GHT_DevInfo.h"
#include "uKV610GHT_Info.h"
#include "uKV610GHT_ModBusMap.h"
#include "uKV610GHT_Settings.h"
#include "uKV610LNb_DFSettingsPage.h"
#include "uKV610LNb_SettingsPages.h"
#include "uKV610LNb_frmDevSettings.h"
#include "uKV610Pattern_Model.h"

#include <QDir>
#include <memory>

namespace {

using namespace KV610Pattern;

// Drives the real settings window over the emulated relay. A test calls StartWindow first, then
// Show to bring up a function's page for a group and stage, and then inspects that page's editors;
// both calls wait until the relay's answers are in, so the values read afterwards are settled.
class KV610GHTSettings : public TPatternRelayFixture<TKV610GHT_ModBusMap, TKV610GHT_DevInfo, TKV610GHT_Info>
{
protected:
    void TearDown() override
    {
        // The window was initialised with fInfo, so it goes before the base fixture's teardown.
        fSettings.reset();
        TPatternRelayFixture::TearDown();
    }
    // RemoveSql runs on the copy of the shipped model database first.
    void StartWindow(const QString& RemoveSql = {})
    {
        // Recording starts before the window exists, so messages shown while it is being built are
        // caught too.
        fBoxes = std::make_unique<TScopedRecordingMessageBoxes>();
        ASSERT_NO_FATAL_FAILURE(CopyPatternDatabases(fProg.path(), QStringLiteral("KV610_GHT.db")));
        const QString model = PatternModelCopy(fProg.path(), QStringLiteral("KV610_GHT.db"));
        if (!RemoveSql.isEmpty()) {
            // The change has to be made before the relay starts from this database. The inner
            // block closes the statement and the connection first, so the file is not still held
            // open for writing at that point. One Step is enough for a statement that returns no
            // rows, such as the DELETE used below.
            TSQLiteConnection db;
            db.Open(model, TSQLiteConnection::TOpenMode::ReadWrite);
            TSQLiteStatement st(db, RemoveSql);
            st.Step();
        }
        ASSERT_NO_FATAL_FAILURE(StartEmulatedRelay(ModelGHT(), 561));
        fSettings = std::make_unique<TfrmSettings>(ModelGHT());
        fSettings->resize(900, 600);
        fSettings->Init(fInfo);
        fSettings->KVActive();
        ASSERT_TRUE(Idle());
    }
    // Looks a function up by its name in the model's table, so the tests do not depend on its
    // position in the list.
    static int Index(const char* Func) { return SettingsFuncIndex(ModelGHT(), Func); }
    // F is an index from Index, while Group and Stage count from 1, as in the register names:
    // group 2 and stage 1 show UST_GRP02_..1_. ExpandRegMask and the DM_ module names count both
    // from 0.
    void Show(int F, int Group, int Stage)
    {
        ShowSettingsStage(fSettings.get(), F, Group, Stage);
        ASSERT_TRUE(Idle());
    }
    QStringList Tabs(int F) const { return SettingsTabs(fSettings.get(), F); }

    std::unique_ptr<TfrmSettings> fSettings;
};

// The table of functions: mask counts, and every register of both groups and every stage in the
// shipped map.
TEST_F(KV610GHTSettings, TheFunctionTableAndEveryRegisterItNamesIsInTheModelDatabase)
{
    ASSERT_NO_FATAL_FAILURE(StartWindow());
    const std::vector<std::pair<const char*, int>> expected{
        {"DZ_MTZ", 28}, {"TO", 3}, {"ZN", 4}, {"DgZ", 4}, {"LZC", 3}, {"UROV", 29}, {"ACR_CAPV", 3},
        {"ACRC", 7},    {"CAPVC", 8}, {"KPM", 2}, {"APV", 30}, {"OMP", 2}, {"DF", 19}, {"Basic", 5}};
    const auto& funcs = ModelGHT().SettingsFuncs;
    // Fatal on purpose, because the loop below uses the same index for both lists.
    ASSERT_EQ(funcs.size(), expected.size());
    TFDConnection* db = fInfo->GetDevDBCon();
    for (size_t i = 0; i < funcs.size(); ++i) {
        SCOPED_TRACE(funcs[i].Name);
        EXPECT_EQ(QLatin1String(funcs[i].Name), QLatin1String(expected[i].first));
        EXPECT_EQ(funcs[i].Masks.size(), expected[i].second);
        // Every mask is expanded for both groups and for each stage of its function, so a stage
        // count set too high in the model fails here as well as a misspelt mask.
        for (int g = 1; g <= 2; ++g)
            for (int s = 1; s <= funcs[i].Stages; ++s)
                for (const QString& mask : funcs[i].Masks) {
                    QString name = TfrmSettingsChanel::ExpandRegMask(mask, g - 1, s - 1);
                    // A mask may end in a bit number, as FL[3] does. The address map lists whole
                    // registers, so the name is cut at the bracket before it is looked up; a name
                    // without one is kept whole.
                    name = name.left(name.indexOf(u'[') < 0 ? name.size() : name.indexOf(u'['));
                    // Exactly one row is required, so a register listed twice fails just as a
                    // missing one does.
                    EXPECT_EQ(db->ExecSQLScalar(QStringLiteral("SELECT count(*) FROM AddressMap WHERE Name = ?"), {name})
                                  .toInt(),
                              1)
                        << name.toStdString();
                }
    }
    struct TAddr
    {
        const char* Name;
        int Address;
        const char* Type;
    };
    // The count above proves that the names exist but not where they point, so samples from both
    // groups are held to fixed addresses and types. A name without a row would read as address 0,
    // which none of the samples expects.
    for (const TAddr& a : {TAddr{"UST_GRP01_ToAI_DZMTZ1_Mode", 0x1000, "lstDZMTZMode"},
                           TAddr{"UST_GRP01_ToAI_DZMTZ1_IsrbMTZ", 0x1002, "tnI"},
                           TAddr{"UST_GRP01_ToAI_DZMTZ2_Kg", 0x1030, "tnN"},
                           TAddr{"UST_GRP02_ToAI_TO2_Isrb", 0x2112, "tnI"},
                           TAddr{"UST_GRP01_ToAI_UROV2_PuskZ_DFs", 0x1183, "bfsDFs"},
                           TAddr{"UST_GRP01_ACRCAPV1_ACHRDI", 0x1190, "lstsOffDIs"},
                           TAddr{"UST_GRP01_ToAI_ACRC1_F", 0x11B3, "tnF"},
                           TAddr{"UST_GRP02_ToAI_APV_Iblok", 0x2207, "tnI"},
                           TAddr{"UST_GRP01_ToAI_OMP_Xo", 0x1210, "tnZ"},
                           TAddr{"UST_GRP02_ToAI_Common_SPCh", 0x2324, "tnN"}}) {
        const QString name = QString::fromLatin1(a.Name);
        EXPECT_EQ(db->ExecSQLScalar(QStringLiteral("SELECT Address FROM AddressMap WHERE Name = ?"), {name}).toInt(),
                  a.Address)
            << a.Name;
        EXPECT_EQ(db->ExecSQLScalar(QStringLiteral("SELECT TypeName FROM AddressMap WHERE Name = ?"), {name}).toString(),
                  QLatin1String(a.Type))
            << a.Name;
    }
}

TEST_F(KV610GHTSettings, TheWindowListsTheFourteenFunctionsWithTheirStagesInTwoGroups)
{
    ASSERT_NO_FATAL_FAILURE(StartWindow());
    EXPECT_EQ(fSettings->GroupBtn->GroupCount(), 2);
    EXPECT_EQ(fSettings->GroupBtn->Button(0)->Caption(), QStringLiteral("1"));
    EXPECT_EQ(fSettings->GroupBtn->Button(1)->Caption(), QStringLiteral("2"));
    QStringList list;
    for (int i = 0; i < fSettings->frmLstPage->lst->Items()->Count(); ++i)
        list << fSettings->frmLstPage->lst->Items()->Get(i);
    EXPECT_EQ(list, QStringList({"ДЗ/МТЗ", "ТО", "ЗН", "ДгЗ", "ЛЗШ", "УРОВ", "АЧР/ЧАПВ", "АЧРС", "ЧАПВС", "КПМ", "АПВ",
                                 "ОМП", "Д.Ф.", "Общие уставки"}));
    QStringList dz;
    for (int s = 1; s <= 8; ++s) dz << QStringLiteral("ДЗ/МТЗ %1").arg(s);
    EXPECT_EQ(Tabs(Index("DZ_MTZ")), dz);
    EXPECT_EQ(Tabs(Index("TO")), QStringList({"ТО 1", "ТО 2"}));
    // A function with a single stage still has one tab.
    for (const char* one : {"LZC", "KPM", "APV", "OMP", "Basic"}) EXPECT_EQ(Tabs(Index(one)).size(), 1) << one;

    // Module DM_1_0 of ТО: group 2, stage 1.
    Tdm* dm = fSettings->Chanel(Index("TO"))->findChild<Tdm*>(QStringLiteral("DM_1_0"));
    ASSERT_NE(dm, nullptr);
    EXPECT_EQ(dm->DBAutoFill->RegNameList()->ToStringList(),
              QStringList({"UST_GRP02_ToAI_TO1_Mode", "UST_GRP02_ToAI_TO1_Ton", "UST_GRP02_ToAI_TO1_Isrb"}));

    // This window never gets Init, so it has no device object. Building its pages must be refused
    // with a clear message; reaching the next statement is a failure in itself.
    TfrmSettings bare(ModelGHT());
    try {
        bare.CreatelstPages();
        ADD_FAILURE() << "built without a device object";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Info not assigned"));
    }
}

// ТО stage 1: one column 7 from the top and 7 apart, each editor 25 px from the right edge; "Сохранить"
// follows the edit. The first distance/overcurrent stage's MTZ current differs by group.
TEST_F(KV610GHTSettings, APlainPageBindsTheShownGroupsRegisters)
{
    ASSERT_NO_FATAL_FAILURE(StartWindow());
    const int dz = Index("DZ_MTZ");
    // The stage stays the same and the group changes, so the second pass shows that the page is
    // bound anew: both the register name and the value read from the relay have to follow the
    // group.
    for (const auto& [group, shown] : {std::pair{1, 5.0}, std::pair{2, 10.0}}) {
        ASSERT_NO_FATAL_FAILURE(Show(dz, group, 1));
        auto* dzPage = static_cast<TSettingsColumnPage*>(fSettings->Page(dz));
        // Editors are kept in mask order, so index 2 is IsrbMTZ, after Mode and IsrbDZ. value()
        // gives null for a list that is too short, and the assertion below catches that along with
        // an editor of another kind.
        auto* imtz = qobject_cast<TKVSpinEdit*>(dzPage->Editors().value(2));
        ASSERT_NE(imtz, nullptr);
        EXPECT_EQ(imtz->RegName(), QStringLiteral("UST_GRP0%1_ToAI_DZMTZ1_IsrbMTZ").arg(group));
        EXPECT_DOUBLE_EQ(imtz->Value(), shown) << group;
    }
    // Last: an edit left unsaved would ask before another function is shown.
    const int to = Index("TO");
    ASSERT_NO_FATAL_FAILURE(Show(to, 1, 1));
    auto* page = static_cast<TSettingsColumnPage*>(fSettings->Page(to));
    ASSERT_EQ(page->Editors().size(), 3);
    for (int i = 0; i < 3; ++i) {
        TControl* c = page->Editors()[i];
        EXPECT_EQ(c->Width(), 100) << i;
        EXPECT_EQ(c->Left() + c->Width(), page->pnlSettings->Width() - 25) << i;
        // Each top is worked out from the editor above it and that editor's real height, so the
        // check holds for editors of different heights.
        if (i > 0) EXPECT_EQ(c->Top(), page->Editors()[i - 1]->Top() + page->Editors()[i - 1]->Height() + 7) << i;
    }
    EXPECT_EQ(page->Editors()[0]->Top(), 7 + 7);
    EXPECT_FALSE(page->btnSave->Enabled());
    auto* ton = qobject_cast<TKVSpinEdit*>(page->Editors()[1]);
    ASSERT_NE(ton, nullptr);
    // The change handler is called directly, so the check does not depend on whether setting the
    // text from code signals a change. Nothing is saved: the test ends with the edit pending.
    ton->SetText(QStringLiteral("1.50"));
    page->OnChange(ton);
    EXPECT_TRUE(page->btnSave->Enabled());

}

// The distance/overcurrent page shows the editors of the stage's mode and, from mode 2, of its FL[3]
// characteristic bit, in mask order 5 pixels apart below the mode selector.
TEST_F(KV610GHTSettings, TheDistanceOvercurrentPageShowsTheEditorsOfItsModeAndCharacteristic)
{
    ASSERT_NO_FATAL_FAILURE(StartWindow());
    const int dz = Index("DZ_MTZ");
    ASSERT_NO_FATAL_FAILURE(Show(dz, 1, 1));
    auto* page = qobject_cast<::KV610GHT::TfrmDZ_MTZSettingsPage*>(fSettings->Page(dz));
    ASSERT_NE(page, nullptr);
    const QString prefix = QStringLiteral("UST_GRP01_ToAI_DZMTZ1_");
    // Describes the layout as it appears: takes the visible editors, sorts them from top to
    // bottom, checks the gap of 5 between neighbours and returns the short names. Several editors
    // share the FL register, so the bit number is added to tell them apart; an editor without a
    // bit number, or with a negative one, keeps the plain name.
    const auto shown = [&] {
        QList<TControl*> v;
        for (TControl* c : page->Editors())
            if (c->Visible()) v << c;
        std::sort(v.begin(), v.end(), [](TControl* a, TControl* b) { return a->Top() < b->Top(); });
        QStringList out;
        for (int i = 0; i < v.size(); ++i) {
            if (i > 0) EXPECT_EQ(v[i]->Top(), v[i - 1]->Top() + v[i - 1]->Height() + 5) << i;
            QString name = v[i]->property("RegName").toString().remove(prefix);
            if (const QVariant bit = v[i]->property("BitNumber"); bit.isValid() && bit.toInt() >= 0)
                name += QStringLiteral("[%1]").arg(bit.toInt());
            out << name;
        }
        return out;
    };
    // All 28 editors in mask order. The expected lists below are cut from this one, so comparing
    // them checks the order on the page as well as the choice of editors.
    const QStringList all{"Mode",  "IsrbDZ", "IsrbMTZ", "Fmc",   "Fsz",   "T_SrDZ", "T_SrMTZ", "Zy",     "Ry",    "XyH",
                          "XyK",   "FL[3]",  "FL[0]",   "T_VvAU", "T_SrAU", "T_SrOU", "FL[5]",  "FL[6]",  "Usrb",  "FL[1]",
                          "FL[2]", "FL[4]",  "FL[9]",   "FL[10]", "Kg",    "FL[7]",  "FL[8]",   "FL[11]"};
    const auto allBut = [&](QStringList Hidden) {
        QStringList out;
        for (const QString& n : all)
            if (!Hidden.contains(n)) out << n;
        return out;
    };
    // The emulated stage is in mode 1 ("МТЗ").
    EXPECT_EQ(shown(), allBut({"IsrbDZ", "T_SrDZ", "Zy", "Ry", "XyH", "XyK", "FL[3]", "FL[5]"}));
    TKVComboBox* mode = nullptr;
    TKVComboBox* fl3 = nullptr;
    for (TControl* c : page->Editors())
        if (auto* cb = qobject_cast<TKVComboBox*>(c)) {
            if (cb->RegName() == prefix + QStringLiteral("Mode")) mode = cb;
            // Comparing the register name alone would match every FL editor, so the bit number is
            // needed to find the characteristic selector.
            if (cb->RegName() == prefix + QStringLiteral("FL") && cb->BitNumber() == 3) fl3 = cb;
        }
    ASSERT_TRUE(mode && fl3);
    struct TCase
    {
        TKVComboBox* Sender;
        int Item;
        QStringList Shown;
    };
    // The cases build on each other and must stay in this order. With FL[3] at 0, mode 2 hides Ry,
    // XyH and XyK; setting FL[3] to 1 brings those back and hides Fmc, Fsz and FL[4]. A mode of
    // -1, nothing selected, leaves the layout as it was, and choosing mode 2 again still follows
    // the bit's value of 1. The last case shows that mode 3 lays the page out as mode 2 does.
    const TCase cases[] = {
        {mode, 0, {"Mode"}},
        {mode, 2, allBut({"Ry", "XyH", "XyK"})},
        {fl3, 1, allBut({"Fmc", "Fsz", "FL[4]"})},
        {mode, -1, allBut({"Fmc", "Fsz", "FL[4]"})},
        {mode, 2, allBut({"Fmc", "Fsz", "FL[4]"})},
        {fl3, 0, allBut({"Ry", "XyH", "XyK"})},
        {mode, 1, allBut({"IsrbDZ", "T_SrDZ", "Zy", "Ry", "XyH", "XyK", "FL[3]", "FL[5]"})},
        {mode, 3, allBut({"Ry", "XyH", "XyK"})},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE((c.Sender->RegName() + u' ' + QString::number(c.Item)).toStdString());
        // The item is set first because the handler reads the new state from the control; it is
        // then called directly with that control as the sender.
        c.Sender->SetItemIndex(c.Item);
        page->OnChange(c.Sender);
        EXPECT_EQ(shown(), c.Shown);
    }
    // A third item of the bit shown: the error text through the change handler's guard, nothing moved.
    const QStringList before = shown();
    // The number of boxes so far is kept, so that only those raised by the bad item are looked at.
    const std::size_t boxes = fBoxes->Requests().size();
    fl3->Items()->Add(QStringLiteral("x"));
    fl3->SetItemIndex(2);
    // This calls the handler stored in the control, not the page's OnChange as in the loop above,
    // because the guard that turns the exception into a message box is in that path. The mode is
    // still 3 here, so the bit's value is really consulted.
    fl3->OnChange()(fl3);
    ASSERT_GT(fBoxes->Requests().size(), boxes);
    for (std::size_t i = boxes; i < fBoxes->Requests().size(); ++i)
        EXPECT_TRUE(fBoxes->Requests()[i].Text.startsWith(DB_KV610Forms->getLangValue(1294)))
            << fBoxes->Requests()[i].Text.toStdString();
    EXPECT_EQ(shown(), before);
    // Right after a rebind only the mode selector, until the relay's answer lays the stage out again.
    page->SetDM(page->DM());
    EXPECT_EQ(shown(), QStringList{"Mode"});
    page->KVUpdate();
    ASSERT_TRUE(Idle());
    EXPECT_EQ(shown(), allBut({"IsrbDZ", "T_SrDZ", "Zy", "Ry", "XyH", "XyK", "FL[3]", "FL[5]"}));
}

// The reclosing page: its masks by position in three boxes, the protections 4 pixels apart, the others 7;
// the scroll panel as wide as its two columns and 15.
TEST_F(KV610GHTSettings, TheReclosingPageSpreadsItsMasksOverThreeBoxes)
{
    ASSERT_NO_FATAL_FAILURE(StartWindow());
    const int apv = Index("APV");
    ASSERT_NO_FATAL_FAILURE(Show(apv, 2, 1));
    auto* page = static_cast<TSettingsBoxPage*>(fSettings->Page(apv));
    const QStringList masks = ::KV610GHT::APVRegs();
    ASSERT_EQ(masks.size(), 30);
    // Turns mask positions into the register names of group 2, stage 1, which ExpandRegMask counts
    // as 1 and 0.
    const auto expected = [&](std::initializer_list<int> Positions) {
        QStringList out;
        for (int p : Positions) out << TfrmSettingsChanel::ExpandRegMask(masks[p], 1, 0);
        return out;
    };
    struct TCase
    {
        TGroupBox* Box;
        QStringList Names;
        int Gap;
    };
    // The positions split the thirty masks without overlap: 12 in the main box, 8 in the DF box
    // and 10 in the protection box. A mask added or moved in APVRegs shifts the positions after
    // it, so these lists have to change with it.
    const TCase cases[] = {
        {page->grpSettingsMain, expected({0, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29}), 7},
        {page->grpSettingsDF, expected({11, 12, 13, 14, 15, 16, 17, 18}), 7},
        {page->grpSettingsProtect, expected({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}), 4},
    };
    int total = 0;
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Box->objectName().toStdString());
        QList<TControl*> editors;
        // An editor may sit in the box directly or on a panel inside it, so any depth counts. The
        // page's own order is kept, which makes the comparison of names a check of the order too.
        for (TControl* e : page->Editors())
            if (e->parent() == c.Box || c.Box->isAncestorOf(e)) editors << e;
        QStringList names;
        for (int i = 0; i < editors.size(); ++i) {
            QString n = editors[i]->property("RegName").toString();
            if (const QVariant bit = editors[i]->property("BitNumber"); bit.isValid() && bit.toInt() >= 0)
                n += QStringLiteral("[%1]").arg(bit.toInt());
            names << n;
            if (i > 0) EXPECT_EQ(editors[i]->Top(), editors[i - 1]->Top() + editors[i - 1]->Height() + c.Gap) << i;
        }
        EXPECT_EQ(names, c.Names);
        total += int(editors.size());
    }
    // The sum has to reach the page's full number of editors, so one placed outside the three
    // boxes is noticed although no single box would show it.
    EXPECT_EQ(total, int(page->Editors().size()));
    EXPECT_EQ(page->pnlSB->Width(), page->pnlSettingsMain->Width() + page->pnlSettingsProtWork->Width() + 15);
}

// The DF page of the settings window on the shipped database: the logic and timer of the shown stage and
// the sixteen bits of its one inversion register; without the first four signal registers the page cannot
// be built and says so.
TEST_F(KV610GHTSettings, TheDFPageBindsTheStagesLogicTimerAndInversionBits)
{
    ASSERT_NO_FATAL_FAILURE(StartWindow());
    const int df = Index("DF");
    ASSERT_NO_FATAL_FAILURE(Show(df, 1, 1));
    auto* page = qobject_cast<TfrmDFSettingsPage*>(fSettings->Page(df));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->cbbLogic->RegName(), QStringLiteral("UST_GRP01_DF1_MODE"));
    EXPECT_EQ(page->edtTWork->RegName(), QStringLiteral("UST_GRP01_DF1_TSRB"));
    // The page's control list also holds other kinds of control, so only the combo boxes are
    // taken. They must be bits 0 to 15 of one InvVS register, in rising order and with nothing
    // else among them.
    QStringList inversion;
    for (TControl* c : page->LocationCntrlList())
        if (auto* cb = qobject_cast<TKVComboBox*>(c)) inversion << QStringLiteral("%1[%2]").arg(cb->RegName()).arg(cb->BitNumber());
    QStringList bits;
    for (int b = 0; b <= 15; ++b) bits << QStringLiteral("UST_GRP01_DF1_InvVS[%1]").arg(b);
    EXPECT_EQ(inversion, bits);
    EXPECT_EQ(Tabs(df).first(), QStringLiteral("Д.Ф. 1"));
}

TEST_F(KV610GHTSettings, WithoutTheFirstSignalRegistersTheDFPageIsNotBuilt)
{
    // The four rows are deleted from the test's copy of the database before the relay starts, so
    // the page meets an address map without them. They belong to group 1, stage 1, the stage shown
    // below.
    ASSERT_NO_FATAL_FAILURE(StartWindow(QStringLiteral(
        "DELETE FROM AddressMap WHERE Name IN ('UST_GRP01_DF1_VS01', 'UST_GRP01_DF1_VS02', 'UST_GRP01_DF1_VS03', "
        "'UST_GRP01_DF1_VS04')")));
    const int df = Index("DF");
    // The failure may reach the test as an exception out of Show or as a recorded message box. The
    // exception's text is preferred; failing that, the first box with a text is used. If neither
    // appears, the message stays empty and the check at the end fails.
    QString message;
    try {
        Show(df, 1, 1);
    } catch (const Exception& e) {
        message = e.Message();
    }
    for (const auto& r : fBoxes->Requests())
        if (message.isEmpty()) message = r.Text;
    EXPECT_TRUE(message.startsWith(QStringLiteral("Error SignalDI control create"))) << message.toStdString();
}

} // namespace
