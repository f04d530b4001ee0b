#include "DesignStandIns.h"

#include "ComCtrls.h"
#include "Exception.h"
#include "ExtCtrls.h"
#include "StdCtrls.h"
#include "TFDConnection.h"
#include "TFDTable.h"
#include "TStrings.h"
#include "TVclUtils.h"
#include "uAdvProcs.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A window that takes lazy pages and form keys, as the device window does.
class KeyOwner : public TForm, public IParentKeyList, public IFormKeyList
{
    Q_OBJECT
    Q_INTERFACES(IParentKeyList IFormKeyList)
public:
    void AcceptParentKey(TWinControl* AParent, int Key) override { lazy.append({AParent, Key}); }
    void AcceptFormKey(TWinControl*, const QString& FormKey) override { formKeys.append(FormKey); }

    QList<QPair<TWinControl*, int>> lazy;
    QStringList formKeys;
};

class PagePanel : public TPanel, public IPageItem
{
    Q_OBJECT
    Q_INTERFACES(IPageItem)
public:
    using TPanel::TPanel;
};

// A private copy of tests/pages.sql's database with the page table open for writing; no frame hooks.
struct PageTable : ::testing::Test
{
    void SetUp() override
    {
        RegisterDesignStandIns();
        TVclUtils::RegisterStandardVCLTypes();
        SetReadCompFunc(nullptr);
        SetWriteCompFunc(nullptr);
        const QString path = dir.filePath("pages.db");
        QFile::copy(VORNA_TEST_DB_DIR "/pages.db", path);
        QFile(path).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        ASSERT_TRUE(InitConnection(&con, path));
        pages = Open("Pages");
    }

    std::unique_ptr<TFDTable> Open(const QString& table)
    {
        auto t = std::make_unique<TFDTable>();
        t->SetConnection(&con);
        t->SetTableName(table);
        t->SetIndexFieldNames("ID");
        t->Open();
        return t;
    }

    QTemporaryDir dir;
    TFDConnection con;
    std::unique_ptr<TFDTable> pages;
};

QStringList TabTags(TControl* pager)
{
    QStringList out;
    auto* pc = qobject_cast<TPageControl*>(pager);
    for (int i = 0; pc && i < pc->PageCount(); ++i) out << QString::number(pc->Pages(i)->Tag());
    return out;
}

} // namespace

TEST_F(PageTable, TabsNestUnderTheirParentsInOrderAndNamesTakeThePrefix)
{
    TForm owner;
    TStringList list;
    LoadPagesFromDS(&owner, &owner, pages.get(), nullptr, &list, "tab");
    auto* top = AsControl(TVclUtils::FindComponentByTag(&owner, 10000));
    auto* inner = AsControl(TVclUtils::FindComponentByTag(&owner, 10001));
    ASSERT_TRUE(top && inner);
    EXPECT_EQ(TabTags(top), QStringList({"1", "2"}));
    EXPECT_EQ(inner->Parent()->Tag(), 1);
    EXPECT_EQ(TabTags(inner), QStringList({"3", "4"})); // page 5's parent is no tab: skipped
    EXPECT_EQ(list.ToStringList(), QStringList({"1", "2", "3", "4"}));
    EXPECT_EQ(list.QObjects(0)->objectName(), "tabMain");
    EXPECT_EQ(list.QObjects(1)->objectName(), "TabSheet1");

    con.ExecSQL("UPDATE Pages SET OrdNum = 3 - OrdNum WHERE Level = 1");
    pages->Refresh();
    LoadPagesFromDS(&owner, &owner, pages.get(), nullptr, nullptr, "");
    EXPECT_EQ(TabTags(AsControl(TVclUtils::FindComponentByTag(&owner, 10000))), QStringList({"2", "1"}));
}

TEST_F(PageTable, FillReportsEveryListedPageAndSkipsDisabledOnes)
{
    TForm owner;
    TStringList list;
    LoadPagesFromDS(&owner, &owner, pages.get(), nullptr, &list, "");
    list.Delete(0);
    list.Delete(0);
    list.AddObject("99", nullptr); // no such row
    QList<int> progress;
    FillPagesFromDS(&owner, &list, pages.get(), false, [&](int v) { progress << v; });
    EXPECT_EQ(progress, QList<int>({-3, 1, 2, 3}));
    auto* page3 = qobject_cast<TWinControl*>(list.QObjects(0));
    auto* page4 = qobject_cast<TWinControl*>(list.QObjects(1));
    ASSERT_EQ(page3->ControlCount(), 1);
    EXPECT_NE(TVclUtils::FindControlByName(page3, "lblStage"), nullptr);
    EXPECT_EQ(page4->ControlCount(), 0);

    auto noFlags = Open("PagesNoFlags");
    TForm other;
    TStringList all;
    LoadPagesFromDS(&other, &other, noFlags.get(), nullptr, &all, "");
    FillPagesFromDS(&other, &all, noFlags.get(), false);
    EXPECT_EQ(all.Count(), 4);
    EXPECT_EQ(TVclUtils::FindControlByClass(&other, &TLabel::staticMetaObject), nullptr);
}

TEST_F(PageTable, AvailableFormsCountEnabledPagesWithAFormKey)
{
    TStringList keys;
    EXPECT_EQ(GetAvailableFormCount(pages.get(), 0, &keys), 3);
    EXPECT_EQ(keys.ToStringList(), QStringList({"frmSettings", "frmInfo", "frmProt"}));
    EXPECT_EQ(GetAvailableFormCount(pages.get(), 5), 2);
    EXPECT_EQ(GetAvailableFormCount(Open("PagesNoFlags").get(), 0), -1);
    EXPECT_EQ(GetAvailableFormCount(nullptr, 0), -2);

    TStringList ids;
    ids.AddStrings(QStringList({"3", "x", "42"}));
    ReplaceIDWithFormKeys(&ids, pages.get());
    EXPECT_EQ(ids.ToStringList(), QStringList({"frmProt", "x", "42"}));
}

TEST_F(PageTable, SavingAnEmptyPageRemovesOrEmptiesItsRow)
{
    TForm owner;
    auto* page = new TPanel(&owner);
    page->SetName("Empty");
    page->SetParent(&owner);
    SaveLoadChildrenByDataSet(pages.get(), page, &owner, 4, "DFM", nullptr, false, nullptr, false, nullptr, false,
                              false);
    EXPECT_EQ(con.ExecSQLScalar("SELECT DFM FROM Pages WHERE ID = 4").toString(), "");
    SaveLoadChildrenByDataSet(pages.get(), page, &owner, 4, "DFM", nullptr, false, nullptr, false, nullptr, true,
                              false);
    EXPECT_EQ(con.ExecSQLScalar("SELECT COUNT(*) FROM Pages WHERE ID = 4").toInt(), 0);

    // A page with controls lands in its row, appended when there is none.
    auto* label = new TLabel(&owner);
    label->SetName("lblSaved");
    label->SetParent(page);
    SaveLoadChildrenByDataSet(pages.get(), page, &owner, 40, "DFM", nullptr, false, nullptr, false, nullptr, true,
                              false);
    EXPECT_TRUE(con.ExecSQLScalar("SELECT DFM FROM Pages WHERE ID = 40").toString().contains("object lblSaved: TLabel"));
}

TEST_F(PageTable, LazyPagesGoToTheOwnerUnlessSomethingIsMissingOrLoadingIsForced)
{
    KeyOwner owner;
    auto* item = new PagePanel(&owner);
    item->SetParent(&owner);
    auto* plain = new TPanel(&owner);
    plain->SetParent(&owner);
    const auto load = [&](TWinControl* parent, QObject* o, bool always) {
        SaveLoadChildrenByDataSet(pages.get(), parent, o, 2, "DFM", nullptr, true, nullptr, false, nullptr, false,
                                  always);
    };
    load(item, &owner, false);
    ASSERT_EQ(owner.lazy.size(), 1);
    EXPECT_EQ(owner.lazy[0], qMakePair(static_cast<TWinControl*>(item), 2));
    EXPECT_EQ(item->ControlCount(), 0);
    EXPECT_TRUE(owner.formKeys.isEmpty());

    load(plain, &owner, false); // the parent is no page item: read at once
    EXPECT_EQ(plain->ControlCount(), 1);
    EXPECT_EQ(owner.formKeys, QStringList({"frmInfo"}));

    TForm keyless; // an owner without the interface: read at once
    auto* other = new PagePanel(&keyless);
    other->SetParent(&keyless);
    load(other, &keyless, false);
    EXPECT_EQ(other->ControlCount(), 1);

    load(item, &owner, true);
    EXPECT_EQ(item->ControlCount(), 1);
    EXPECT_EQ(owner.lazy.size(), 1);

    // A disabled page is not read; with AlwaysLoad its flags are not looked at.
    auto* off = new TPanel(&owner);
    off->SetParent(&owner);
    SaveLoadChildrenByDataSet(pages.get(), off, &owner, 4, "DFM", nullptr, true, nullptr, false, nullptr, false, false);
    EXPECT_EQ(off->ControlCount(), 0);
    SaveLoadChildrenByDataSet(pages.get(), off, &owner, 4, "DFM", nullptr, true, nullptr, false, nullptr, false, true);
    EXPECT_EQ(off->ControlCount(), 1);
}

TEST_F(PageTable, AFailingReadHookNamesThePage)
{
    TForm owner;
    auto* page = new TPanel(&owner);
    page->SetParent(&owner);
    SetReadCompFunc([](QObject*, TWinControl*, TStrings*) { return -2; });
    try {
        SaveLoadChildrenByDataSet(pages.get(), page, &owner, 3, "DFM", nullptr, true, nullptr, false, nullptr, false,
                                  false);
        ADD_FAILURE() << "nothing raised";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "SaveLoadChildrenByDataSet: ReadCompFunc failed with code = 3");
    }
    SetReadCompFunc(nullptr);
}

#include "PageListsTest.moc"
