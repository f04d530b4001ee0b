// End to end from the program's emulated-device list: the KV61 family's test package "KV61-Test" is
// opened there; its window gets a settings page whose tree grows from a level text kept in the model's
// storage, loses the node the model hides, shows the page of a clicked node (a group: its first leaf's),
// and a progress window runs over three settings lines.
#include "ScanFixture.h"
#include "TestImages.h"

#include "ComCtrls.h"
#include "ExtCtrls.h"
#include "JvPageList.h"
#include "KV61/KV61Forms/Units/uCtrlUtils.h"
#include "KV61/KV61Forms/Units/uJVUtils.h"
#include "KV61/KV61Forms/Units/uKV61Common_Info.h"
#include "KV61/KV61Forms/Units/uKV61_Lib.h"
#include "KV61/KV61Forms/Units/uTreeViewCreator.h"
#include "KV61/KV61Forms/uKV61_frmProgress.h"
#include "StdCtrls.h"
#include "TStrings.h"
#include "uDevInfoTools.h"
#include "uVirtualList.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QListWidget>
#include <QPointer>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace KV61;
using scantest::WaitFor;

namespace KV61SettingsTreeEndToEndTest_impl {

// The level text the test keeps in the model's storage: two levels, a range line and page lines; the
// model hides "~ZMN".
const QString cLevels = QStringLiteral("Options\n\tIndex=1-2\n\tMask=Level%d\n"
                                       "Level1\n\t~General\n\tProtections\n\t~Service\n"
                                       "Level2\n\t~MTZ %d=1-2\n\t~ZMN\n");

class KV61SettingsTreeEndToEnd : public scantest::TProgramFixture
{
protected:
    // The package's row under the family folder, which the fixture's links lead to the test packages'
    // folder; the family's forms database beside the program database.
    QString ExtraSQL() const override
    {
        return QStringLiteral(
            "INSERT INTO LibNames (LibID, Vendor, VendorID, DirID, Name, Ident, LibName, DBName) VALUES "
            "(61, 'NVL', 1, 62, 'KV61-Test', 'KV61-TEST', 'KV61/libkvgKV61Test.so', 'KV61Test.db');"
            "INSERT INTO LibInfo (LibID, Active, Alias) VALUES (61, 1, 'KV61Test');");
    }
    void SetUp() override
    {
        TProgramFixture::SetUp();
        const QString forms = fProg.filePath(QStringLiteral("KV610Forms.db"));
        ASSERT_TRUE(QFile::copy(QStringLiteral(VORNA_BUILD_DIR "/bin/KV610Forms.db"), forms));
        QFile::setPermissions(forms, QFile::ReadOwner | QFile::WriteOwner);
    }
    // This program links the family library, so its instance outlives the package: free it with the
    // program folder it reads.
    void TearDown() override
    {
        TProgramFixture::TearDown();
        KV61::DestroyKV61_Lib();
    }
    // Opens the model from the emulated list; answers its window and device object.
    void OpenFromTheEmulatedList(QPointer<QWidget>& Window, TKV61Common_Info*& Info)
    {
        QAction* action = Main()->Action(QStringLiteral("actVirtual"));
        if (!action->isChecked()) action->trigger();
        TfrmVirtualList* list = Main()->VirtualList();
        ASSERT_NE(list, nullptr);
        const QList<QListWidgetItem*> rows = list->List()->findItems(QStringLiteral("KV61-Test"), Qt::MatchExactly);
        ASSERT_EQ(rows.size(), 1);
        list->List()->setCurrentItem(rows[0]);
        rows[0]->setSelected(true);
        list->OpenDevForm();
        ASSERT_EQ(Windows().size(), 1);
        Window = Windows()[0];
        int id = -1;
        ASSERT_TRUE(EmulTypeList->FindDevInfo(list->EntryInfo(list->List()->row(rows[0])), id));
        // The object the list made for the window (address 0 of the emulation).
        Info = qobject_cast<TKV61Common_Info*>(EmulTypeList->CreateDevObject(id, 0));
        ASSERT_NE(Info, nullptr);
    }
};

QString NodeTexts(TTreeNodes* Nodes)
{
    QStringList texts;
    for (int i = 0; i < Nodes->Count(); ++i)
        texts << QString(Nodes->Item(i)->Level(), u'.') + Nodes->Item(i)->Text();
    return texts.join(u',');
}

QString ArtefactPath(const QString& Name)
{
    const QString dir = QStringLiteral(VORNA_BUILD_DIR "/artefacts");
    QDir().mkpath(dir);
    return dir + u'/' + Name;
}

} // namespace KV61SettingsTreeEndToEndTest_impl

using namespace KV61SettingsTreeEndToEndTest_impl;

TEST_F(KV61SettingsTreeEndToEnd, TheTestWindowGrowsPrunesAndShowsItsSettingsTreeAndRunsAProgressWindow)
{
    QPointer<QWidget> window;
    TKV61Common_Info* info = nullptr;
    OpenFromTheEmulatedList(window, info);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(window);
    auto* identity = window->findChild<TStatusBar*>();
    ASSERT_TRUE(identity && WaitFor(5000, [&] { return identity->Panel(2)->Text().endsWith("1.05"); }));
    EXPECT_TRUE(Boxes().empty());

    // The row the model's settings page reads its tree from.
    SaveStrToStorage(info, "SettingsTree", "Levels", cLevels);
    TStringList levels;
    LoadStringsFromStorage(info, "SettingsTree", "Levels", &levels, QChar());

    window->resize(560, 300);
    if (window->parentWidget()) window->parentWidget()->resize(580, 340);
    auto* page = new TPanel(window.data());
    page->SetParent(qobject_cast<TWinControl*>(window.data()));
    page->SetBounds(0, 80, 560, 220);
    auto* tree = new TJvPageListTreeView(page);
    tree->SetParent(page);
    tree->SetBounds(0, 0, 220, 220);
    auto* pages = new TJvPageList(page);
    pages->SetParent(page);
    pages->SetBounds(220, 0, 340, 220);
    tree->SetPageList(pages);
    TJvPageListProxy proxy(pages, "Set");

    AddTreeNodesFromList(tree->Items(), &levels, &proxy, nullptr);
    EXPECT_EQ(NodeTexts(tree->Items()), "General,Protections,.~MTZ 1,.~MTZ 2,.~ZMN,Service");
    ASSERT_EQ(pages->PageCount(), 5);
    DelTreeNodesFromList(tree->Items(), &levels, &proxy,
                         [](const QString& line, std::uint32_t position) {
                             return HiWord(position) != 0 && line == "~ZMN" ? QString() : line;
                         },
                         0);
    EXPECT_EQ(NodeTexts(tree->Items()), "General,Protections,.~MTZ 1,.~MTZ 2,Service");
    QStringList names;
    for (int i = 0; i < pages->PageCount(); ++i)
        names << pages->Pages(i)->Name();
    // Pages come level by level: the top level's first.
    EXPECT_EQ(names.join(u','), "jvpg_Set_General,jvpg_Set_Service,jvpg_Set_MTZ_1,jvpg_Set_MTZ_2");
    for (int i = 0; i < pages->PageCount(); ++i) {
        auto* caption = new TLabel(pages->Pages(i));
        caption->SetParent(pages->Pages(i));
        caption->SetBounds(8, 8, 300, 20);
        caption->SetCaption(pages->Pages(i)->Caption());
    }

    window->show();
    tree->FullExpand();
    const auto click = [&](TTreeNode* node) {
        tree->TreeWidget()->setCurrentItem(node->WidgetItem());
        QApplication::processEvents();
        return pages->ActivePage() ? pages->ActivePage()->Name() : QString();
    };
    EXPECT_EQ(click(tree->Items()->TopItem(2)), "jvpg_Set_Service");
    EXPECT_EQ(click(tree->Items()->TopItem(1)), "jvpg_Set_MTZ_1");
    const QImage treeGrab = window->grab().toImage();
    EXPECT_TRUE(ImageNotBlank(treeGrab));
    EXPECT_TRUE(treeGrab.save(ArtefactPath("kv61-tree-builder.png")));

    // The three settings lines, one item each.
    const QStringList lines = {"MTZ 1 = 1.50", "MTZ 2 = 0.80", "ZMN = off"};
    QStringList applied;
    QImage progressGrab;
    int position = -1;
    RunProgress(lines.size(), "Settings", "Cancel", true, nullptr, [&](int i) {
        if (i == 0) return;
        applied << lines[i - 1];
        auto* progress = qobject_cast<TKV61_frmProgress*>(QApplication::activeModalWidget());
        if (i == 2 && progress) {
            position = progress->pb->Position();
            progressGrab = progress->grab().toImage();
        }
    });
    EXPECT_EQ(applied, lines);
    EXPECT_EQ(position, 1);
    EXPECT_TRUE(ImageNotBlank(progressGrab));
    EXPECT_TRUE(progressGrab.save(ArtefactPath("kv61-progress.png")));

    window->close();
    WaitFor(3000, [&] { return window.isNull(); });
}
