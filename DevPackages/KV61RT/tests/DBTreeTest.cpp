/*
 * Drives the database tree dialog over a temporary copy of a database and checks the tree text it
 * produces. Open must run first, since it creates the connection and the dialog that the other
 * helpers use. The tests then either press the dialog's button and read the memo, or call
 * ParseDBTreeToStrings directly to check its output and error messages.
 */
#include "KV61RT/Lib/DB.h"
#include "KV61RT/Lib/DB/Tree.h"

#include "Exception.h"
#include "StdCtrls.h"
#include "StdCtrlsExt.h"
#include "TFDConnection.h"
#include "TStrings.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The dialog over a copy of a database (the copy can be written by the connection).
class DBTreeDialog : public ::testing::Test
{
protected:
    void Open(const QString& Source)
    {
        const QString path = Dir.filePath("tree.db");
        ASSERT_TRUE(QFile::copy(Source, path));
        // QFile::copy carries the source's permissions over, so a copy of a read-only file has to
        // be made writable before the connection opens it.
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        Con = std::make_unique<TFDConnection>();
        KV61RT::TKV61RT_Lib_DB::InitConnection(Con.get(), path);
        ASSERT_TRUE(Con->Connected());
        Dlg = std::make_unique<KV61RT::TKV61RT_Lib_DBTree>();
        Dlg->Init(Con.get());
    }
    // Selects the drop-down item and presses "Parse Tree".
    QStringList Parse(const QString& Item)
    {
        Dlg->meTree->Lines()->Clear();
        Dlg->cmbClusterNames->SetItemIndex(Dlg->cmbClusterNames->Items()->IndexOf(Item));
        Dlg->btnParseTree->Click();
        QStringList r;
        for (int i = 0; i < Dlg->meTree->Lines()->Count(); ++i)
            r << Dlg->meTree->Lines()->Strings(i);
        return r;
    }
    // Returns an empty string when F raises nothing; exceptions of other types pass through.
    static QString ErrorOf(const std::function<void()>& F)
    {
        try {
            F();
        } catch (const Exception& e) {
            return e.Message();
        }
        return {};
    }

    // Members are destroyed in reverse order: the dialog goes before the connection it uses, and
    // the directory with the database file goes last.
    QTemporaryDir Dir;
    std::unique_ptr<TFDConnection> Con;
    std::unique_ptr<KV61RT::TKV61RT_Lib_DBTree> Dlg;
};

TEST_F(DBTreeDialog, ListsClustersAndNestsStructureMembers)
{
    Open(KV61RT_TEST_DB);
    EXPECT_EQ(Dlg->cmbClusterNames->Items()->Strings(0), "MapSetingsB_UST | tpUST");
    EXPECT_EQ(Dlg->cmbClusterNames->ItemIndex(), 0);
    // The number of tabs is the nesting depth: GRP lies in Ix, which lies in ToAI, while StDataAI
    // is back at depth 2 as a sibling of Ix.
    EXPECT_EQ(Parse("MapSetingsB_UST | tpUST"),
              QStringList({"MapSetingsB_UST", "\tToAI", "\t\tIx", "\t\t\tGRP", "\t\tStDataAI"}));
    EXPECT_EQ(Parse("MapSetingsB_UserInfo | tpUserInfo"), QStringList({"MapSetingsB_UserInfo", "\tDev"}));
    EXPECT_EQ(Parse("MapSetingsB_UstCRC16 | tpUstCRC16"), QStringList({"MapSetingsB_UstCRC16"}));

    // An item that names no type leaves the memo as it is.
    Dlg->meTree->Lines()->Clear();
    Dlg->meTree->Lines()->Add("kept");
    Dlg->cmbClusterNames->Items()->Add("NoType");
    Dlg->cmbClusterNames->SetItemIndex(Dlg->cmbClusterNames->Items()->Count() - 1);
    Dlg->btnParseTree->Click();
    EXPECT_EQ(Dlg->meTree->Lines()->Count(), 1);
}

TEST_F(DBTreeDialog, ClosedConnectionAndSelfContainingTypes)
{
    Open(QDir(VORNA_TEST_DB_DIR).filePath("DBTreeCycle.db"));
    TStringList out;
    EXPECT_EQ(ErrorOf([&] { Dlg->ParseDBTreeToStrings(&out, "Loop", "A"); }), "Structure A contains itself");
    // A type used on two branches is listed on both.
    Dlg->ParseDBTreeToStrings(&out, "Twice", "T");
    // The exact match also shows that nothing of the failed "Loop" call remains in the list.
    EXPECT_EQ(out.Text(), "Twice\r\n\tLeft\r\n\tRight\r\n");

    // The dialog was set up while the connection was open, so the state is checked at the call and
    // not just in Init.
    Con->Close();
    EXPECT_EQ(ErrorOf([&] { Dlg->ParseDBTreeToStrings(&out, "Twice", "T"); }), "No connection to KV61RT DB");
}

} // namespace
