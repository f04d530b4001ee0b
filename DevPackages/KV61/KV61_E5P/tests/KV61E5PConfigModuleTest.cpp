// The configuration module on the layout fixture through a device object in emulation: tabs, groups and
// items, buttons and their dialogs, hidden buttons, equation rows, register names, the ZNZ type names and
// the unit's shared instance.

#include "E5PConfigFixture.h"

#include "Exception.h"
#include "TDataSet.h"
#include "TField.h"
#include "udmKV61_E58_Config.h"
#include "udmKV61_E5P_Config.h"

#include <QRegularExpression>

namespace {

// Checks the configuration module against the fixture's stored layout, working straight on the
// module with no window. A test gets a module from MakeModule, sets a key name and calls
// AcceptFilter; the tab found there decides the configuration, and the group and button queries
// that follow answer for that configuration. The module keeps the key name, tab and button ID
// between calls, so the order of calls within a test matters. Query results are flattened to
// string lists by Column and compared whole. The later tests cover the unit's shared instance and
// the E58 counterpart.
class KV61E5PConfigModule : public E5PConfig
{
protected:
    // The device object is attached before the key name, so the module returned is ready for
    // AcceptFilter. The key name is just a starting value, which a test may replace.
    std::unique_ptr<TdmKV61_E5P_Config> MakeModule(int DeviceID = 303)
    {
        TSpecInfo* info = MakeInfo(DeviceID);
        auto module = std::make_unique<TdmKV61_E5P_Config>();
        module->Init(info);
        module->SetKeyName(QStringLiteral("frmConfig"));
        return module;
    }
    // A null data set gives an empty list, so a query without an answer shows up as a list
    // mismatch instead of a crash. The walk leaves the cursor at the end; a caller that then reads
    // fields directly must call First() again.
    static QStringList Column(TDataSet* DataSet, const char* Field)
    {
        QStringList values;
        if (!DataSet) return values;
        for (DataSet->First(); !DataSet->Eof(); DataSet->Next())
            values << DataSet->FieldByName(QString::fromLatin1(Field))->AsString();
        return values;
    }
};

TEST_F(KV61E5PConfigModule, AcceptFilterAnswersTheOneMatchingTab)
{
    auto module = MakeModule();
    const struct
    {
        const char* KeyName;
        const char* Filter;
        // The tab's ID in the high word and its channel in the low word: tab 3 with channel -1
        // gives 3 * 65536 + 65535 = 262143. 0 means that no single tab matched.
        int Result;
        const char* Config;
    } cases[] = {{"frmConfig", "Tab3", 3 * 65536 + 65535, "CFG_A"}, // channel -1: the unsigned low word
                 {"frmConfig", "Tab1", 1 * 65536 + 0, "CFG_B"},
                 {"frmSetting", "Tab1", 6 * 65536 + 2, "CFG_OTHER"},
                 {"", "Tab1", 0, ""}, // two page trees have a Tab1
                 {"frmConfig", "Twice", 0, ""},
                 {"frmConfig", "Nothing", 0, ""}};
    for (const auto& c : cases) {
        // Must come before AcceptFilter, which searches under the current key name: "Tab1" answers
        // 65536 under frmConfig but 393218 under frmSetting.
        module->SetKeyName(QString::fromLatin1(c.KeyName));
        EXPECT_EQ(module->AcceptFilter(QString::fromLatin1(c.Filter)), c.Result)
            << c.KeyName << " " << c.Filter;
        // Also checked where nothing matched: the fourth case runs right after CFG_OTHER was set,
        // so a failed search has to clear the name and not keep the earlier one.
        EXPECT_EQ(module->ConfigName(), QString::fromLatin1(c.Config)) << c.KeyName << " " << c.Filter;
    }
}

TEST_F(KV61E5PConfigModule, GroupRowsOfTheConfigurationByGroupAndButton)
{
    auto module = MakeModule();
    ASSERT_NE(module->AcceptFilter(QStringLiteral("Tab3")), 0);
    // The high word, 9, is the same row count that the next call answers without the flag.
    EXPECT_EQ(module->AcceptFilterEx(0, true), 9 * 65536 + 2);
    EXPECT_EQ(module->AcceptFilterEx(0, false), 9); // item ID 0 is no item
    // Two rows share group 5, which is why 5 stands twice in the walk further down.
    EXPECT_EQ(module->AcceptFilterEx(5, false), 2);
    EXPECT_EQ(Column(module->GroupQuery(), "ID"), QStringList({"1", "2"}));
    EXPECT_EQ(Column(module->GroupQuery(), "BitNumber"), QStringList({"3", "-1"}));

    // A group outside any dialog keeps its own layout; one in button 7's dialog takes the dialog's, but
    // its left edge stays its own.
    module->AcceptFilterEx(2, false);
    EXPECT_EQ(Column(module->GroupQuery(), "FTop"), QStringList({"12"}));
    // The button ID stays in the module and narrows later calls: the same AcceptFilterEx(0, false)
    // that counted 9 rows now counts 2.
    module->SetButtonID(7);
    EXPECT_EQ(module->AcceptFilterEx(0, false), 2);
    TDataSet* ds = module->GroupQuery();
    // Positions on the first of the two rows, whose layout is compared field by field: FLeft 11 is
    // the group's own, the values from 21 on are the dialog's.
    ds->First();
    QStringList layout;
    for (const char* f :
         {"ButtonID", "FLeft", "FTop", "FWidth", "FHeight", "FSpace", "FMargin", "HOrder", "VOrder"})
        layout << ds->FieldByName(QString::fromLatin1(f))->AsString();
    EXPECT_EQ(layout, QStringList({"7", "11", "21", "22", "23", "24", "25", "26", "27"}));

    // Without this reset the walk below would still be limited to the button's rows.
    module->SetButtonID(0);
    module->AcceptFilterEx(0, false);
    QList<int> walked;
    module->EnumRecords(
        [&](TDataSet* D) { walked << D->FieldByName(QStringLiteral("GroupID"))->AsInteger(); });
    EXPECT_EQ(walked, QList<int>({2, 3, 4, 5, 5, 6, 7, 8, 9}));
    walked.clear();
    // The callback's result decides whether the walk goes on: 1 after groups 2 and 3, then 0 once
    // the third row is noted, so group 4 is still in the list. The std::function type is spelled
    // out because a lambda returning int also converts to one returning void.
    module->EnumRecords(std::function<int(TDataSet*)>([&](TDataSet* D) {
        walked << D->FieldByName(QStringLiteral("GroupID"))->AsInteger();
        return walked.size() < 3 ? 1 : 0;
    }));
    EXPECT_EQ(walked, QList<int>({2, 3, 4}));

    // No tab found: no configuration, no rows.
    module->AcceptFilter(QStringLiteral("Twice"));
    EXPECT_EQ(module->AcceptFilterEx(0, true), 0);
}

TEST_F(KV61E5PConfigModule, TabsRegisterNamesDialogsHiddenButtonsAndEquationRows)
{
    auto module = MakeModule();
    EXPECT_EQ(Column(module->GetGroupDataSet(1), "ID"),
              QStringList({"1", "2", "4", "5", "12", "14", "15", "20", "21", "22", "23", "24", "25"}));
    EXPECT_EQ(Column(module->GetGroupDataSet(-1), "ID"), QStringList({"3"}));

    EXPECT_TRUE(module->RegNameExists(QStringLiteral("MTZ1_1_I_Work")));
    // Register names are matched with regard to case.
    EXPECT_FALSE(module->RegNameExists(QStringLiteral("mtz1_1_i_work")));

    TDataSet* dlg = module->InitDlgDataSet(1, QStringLiteral("G5"), -1);
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(dlg->FieldByName(QStringLiteral("ImgName"))->AsString(), "chart");
    // A search without a match answers null, not an empty data set.
    EXPECT_EQ(module->InitDlgDataSet(2, QStringLiteral("G5"), -1), nullptr);

    // FindButtonInHiddenSet looks in the set loaded by the latest InitHiddenDataSet, so the load
    // comes first. Changing the third argument to "2" below is what brings button 10 in.
    ASSERT_NE(module->InitHiddenDataSet("jvpg", "ZNZ", "1", "1"), nullptr);
    EXPECT_TRUE(module->FindButtonInHiddenSet(7));
    EXPECT_FALSE(module->FindButtonInHiddenSet(9));  // not hidden
    EXPECT_FALSE(module->FindButtonInHiddenSet(10)); // another target
    module->InitHiddenDataSet("jvpg", "ZNZ", "2", "1");
    EXPECT_TRUE(module->FindButtonInHiddenSet(10));

    EXPECT_EQ(Column(module->InitExprDataSet("Char", 1), "Name"),
              QStringList({"Tu", "Ia", "Iu", "Ri", "Kp"}));
    EXPECT_EQ(Column(module->InitExprDataSet("Char", 4), "Name"),
              QStringList({"T1", "T2", "T3", "T4", "T5", "T6", "T7", "T8"}));
    // The second argument is a bit mask of row kinds: 2 | 4 = 6 returns the rows of both kinds in
    // one list.
    EXPECT_EQ(Column(module->InitExprDataSet("Common", 2 | 4), "Name"),
              QStringList({"Kq", "Kz", "K2", "T2"}));
    EXPECT_EQ(module->InitExprDataSet("Unknown", 7), nullptr);
    EXPECT_EQ(module->GetExprTitle("Char", 2, "Ru"), "Нормально инверсная");
}

TEST_F(KV61E5PConfigModule, ButtonsAreThoseOfTheConfigurationTheTabShows)
{
    auto module = MakeModule();
    // Selects CFG_A, the configuration in which button 7 is then looked up; Tab1 below switches to
    // CFG_B, where the same ID finds nothing.
    module->AcceptFilter(QStringLiteral("Tab3"));
    TDataSet* buttons = module->InitButtonDataSet(7);
    ASSERT_NE(buttons, nullptr);
    EXPECT_EQ(buttons->FieldByName(QStringLiteral("Ru"))->AsString(), "Кнопка 7");
    EXPECT_EQ(module->InitButtonDataSet(8), nullptr); // stored only under another configuration
    // The query follows the configuration when it changes.
    module->AcceptFilter(QStringLiteral("Tab1"));
    EXPECT_EQ(module->InitButtonDataSet(7), nullptr);
}

TEST_F(KV61E5PConfigModule, TheZnzTypeNameIsPickedByTheTypeCode)
{
    auto module = MakeModule();
    fInfo->SpecCode = QStringLiteral("12021000");
    const QRegularExpression number(QStringLiteral("ZNZ[1,2]_[1,2]_I_Work"));
    const struct
    {
        const char* Codes;
        const char* Picked; // "" : the empty-name error
    } cases[] = {{"0=4\n2=F4_I_ZNZ2_Work", "F4_I_ZNZ2_Work"},
                 {"0=0\n2=F4_I_ZNZ2_Work", ""},
                 {"0=9\n2=F4_I_ZNZ2_Work", ""}, // past the end of the code
                 {"0=4\n1=F4_I_ZNZ1_Work", ""},
                 {"0=x\n2=F4_I_ZNZ2_Work", ""}};
    for (const auto& c : cases) {
        for (const char* key : {"ZNZ_NumberTypes\\Codes", "ZNZ_ListTypes\\Codes"})
            fInfo->SetMapStorageStrValue(QString::fromLatin1(key), QString::fromLatin1(c.Codes));
        // Cleared so that a name picked in an earlier case can't be mistaken for this one's.
        module->ZNZ_Num_Type_Name.clear();
        module->ZNZ_List_Type_Name.clear();
        QObject* sender = nullptr;
        QString error;
        try {
            module->Accept_ZNZ_RegEx_Number(&number, [&](QObject* S) { sender = S; });
        } catch (const Exception& e) {
            error = e.Message();
        }
        // Holds in the failing cases too: the filter is stored before the empty name raises the
        // error. The module keeps the pointer itself, so the expression must outlive its use
        // there.
        EXPECT_EQ(module->ZNZ_RegEx_Num, &number) << c.Codes;
        EXPECT_EQ(module->ZNZ_Num_Type_Name, QString::fromLatin1(c.Picked)) << c.Codes;
        EXPECT_EQ(error, *c.Picked ? QString() : QStringLiteral("ZNZ_TypeName is empty")) << c.Codes;
        // The event fires with the module as sender after a name was picked; when the error is
        // raised, it isn't reached.
        EXPECT_EQ(sender, *c.Picked ? module.get() : nullptr) << c.Codes;
        error.clear();
        try {
            module->Accept_ZNZ_RegEx_List(&number, {});
        } catch (const Exception& e) {
            error = e.Message();
        }
        EXPECT_EQ(module->ZNZ_List_Type_Name, QString::fromLatin1(c.Picked)) << c.Codes;
        EXPECT_EQ(error, *c.Picked ? QString() : QStringLiteral("ZNZ_ListName is empty")) << c.Codes;
    }
    // No filter: nothing picked, no event.
    bool called = false;
    module->ZNZ_Num_Type_Name.clear();
    module->Accept_ZNZ_RegEx_Number(nullptr, [&](QObject*) { called = true; });
    EXPECT_EQ(module->ZNZ_RegEx_Num, nullptr);
    EXPECT_TRUE(module->ZNZ_Num_Type_Name.isEmpty());
    EXPECT_FALSE(called);
}

TEST_F(KV61E5PConfigModule, TheUnitsSharedInstance)
{
    TSpecInfo* info = MakeInfo();
    QObject owner;
    // Nothing to take the device object from.
    EXPECT_EQ(TdmKV61_E5P_ConfigUnit::GetGroupDataSet(1), nullptr);
    // Has no device object of its own. Init(nullptr) fails here while no shared instance exists,
    // and the same call succeeds further down once there is one.
    TdmKV61_E5P_Config orphan;
    try {
        orphan.Init(nullptr);
        ADD_FAILURE() << "no error";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "TdmKV61_E5P_Config.Init: no device object");
    }

    QPointer<TdmKV61_E5P_Config> own = TdmKV61_E5P_ConfigUnit::CreateNewDataModule(&owner, info);
    EXPECT_EQ(own->parent(), &owner);
    EXPECT_EQ(own->Info(), info);

    TdmKV61_E5P_ConfigUnit::CreateDataModule(&owner, info);
    TdmKV61_E5P_Config* shared = TdmKV61_E5P_ConfigUnit::GetDataModule();
    // A second call keeps the existing instance, as the pointer comparison below shows.
    TdmKV61_E5P_ConfigUnit::CreateDataModule(&owner, info);
    EXPECT_EQ(TdmKV61_E5P_ConfigUnit::GetDataModule(QStringLiteral("frmConfig")), shared);
    EXPECT_EQ(shared->KeyName(), "frmConfig");
    EXPECT_NE(TdmKV61_E5P_ConfigUnit::GetGroupDataSet(1), nullptr);
    orphan.Init(nullptr); // takes the shared instance's device object
    EXPECT_EQ(orphan.Info(), info);
    // The E58 unit keeps its own shared instance.
    EXPECT_EQ(TdmKV61_E58_ConfigUnit::GetDataModule(), nullptr);

    // Taken before the release, because a QPointer turns null when its object is destroyed, while
    // the plain pointer would be left dangling.
    QPointer<TdmKV61_E5P_Config> watch = shared;
    TdmKV61_E5P_ConfigUnit::FreeDataModule();
    EXPECT_TRUE(watch.isNull());
    EXPECT_EQ(TdmKV61_E5P_ConfigUnit::GetDataModule(), nullptr);
    EXPECT_EQ(TdmKV61_E5P_ConfigUnit::GetGroupDataSet(1), nullptr);
}

// The E58 module has no ZNZ operations.
template <class T>
concept HasZnzOperations = requires(T& M)
{
    M.Accept_ZNZ_RegEx_Number(nullptr, {});
    M.Accept_ZNZ_RegEx_List(nullptr, {});
};
// Checked at compile time: giving the E58 module both operations, or changing the E5P ones so that
// these calls no longer fit, stops the build.
static_assert(HasZnzOperations<TdmKV61_E5P_Config> && !HasZnzOperations<TdmKV61_E58_Config>);

TEST_F(KV61E5PConfigModule, TheE58ModuleAnswersTheSameOnItsModel)
{
    TSpecInfo* info = MakeInfo(304);
    TdmKV61_E58_Config module;
    module.Init(info);
    module.SetKeyName(QStringLiteral("frmConfig"));
    EXPECT_EQ(module.AcceptFilter(QStringLiteral("Tab3")), 3 * 65536 + 65535);
    EXPECT_EQ(module.AcceptFilterEx(0, true), 9 * 65536 + 2);
    // value(7) is the eighth row; for a shorter list it returns an empty string, so the comparison
    // fails without reading out of range.
    EXPECT_EQ(Column(module.InitExprDataSet("Char", 4), "Formula").value(7), "Tu*ln((Ri^2-Kp^2)/(Ri^2-1))");
    TdmKV61_E58_Config orphan;
    try {
        orphan.Init(nullptr);
        ADD_FAILURE() << "no error";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "TdmKV61_E58_Config.Init: no device object");
    }
}

} // namespace
