// End to end on the emulated test device: the test package's window gets a settings page whose tree
// grows from a level text kept in the model's storage, loses the node the model hides, shows the page
// of a clicked node (a group: its first leaf's), and a progress window runs over three settings lines.
#include "../../../../shared/devwin/tests/FormsOnKVLib.h"
#include "ComCtrls.h"
#include "ExtCtrls.h"
#include "JvPageList.h"
#include "KV61/KV61Forms/Units/uCtrlUtils.h"
#include "KV61/KV61Forms/Units/uKV61Common_Info.h"
#include "KV61/KV61Forms/Units/uKV61_DevInfo.h"
#include "KV61/KV61Forms/Units/uKV61_Lib.h"
#include "KV61/KV61Forms/Units/uTreeViewCreator.h"
#include "KV61/KV61Forms/uKV61_frmProgress.h"
#include "KV61/KV61Forms/Units/uJVUtils.h"
#include "ModbusTestSlave.h"
#include "StdCtrls.h"
#include "TStrings.h"
#include "TestImages.h"
#include "uKVDevInfo.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLibrary>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <memory>

using namespace KV61;

namespace KV61SettingsTreeEndToEndTest_impl {

// The level text the test keeps in the model's storage: two levels, a range line and page lines; the
// model hides "~ZMN".
const QString cLevels = QStringLiteral("Options\n\tIndex=1-2\n\tMask=Level%d\n"
                                       "Level1\n\t~General\n\tProtections\n\t~Service\n"
                                       "Level2\n\t~MTZ %d=1-2\n\t~ZMN\n");

// Registers the test package as library 61 and lays out a private program folder with its own
// model and forms databases. This happens in SetUp, before the test calls Start, so the program
// starts with the rows and files already there.
class KV61SettingsTreeEndToEnd : public FormsOnKVLib
{
protected:
    void SetUp() override
    {
        FormsOnKVLib::SetUp();
        Exec("INSERT INTO LibNames (LibID, Vendor, VendorID, DirID, Name, Ident, LibName, DBName) VALUES "
             "(61, 'NVL', 1, 62, 'KV61-Test', 'KV61-TEST', 'KV61/libkvgKV61Test.so', 'KV61Test.db')");
        Exec("INSERT INTO LibInfo (LibID, Active, Alias) VALUES (61, 1, 'KV61Test')");
        ASSERT_TRUE(QDir(fProg.path()).mkpath("DevMap/KV61"));
        const QString model = fProg.filePath(QStringLiteral("DevMap/KV61/KV61Test.db"));
        ASSERT_TRUE(QFile::copy(QStringLiteral(VORNA_KV61TEST_DB), model));
        // QFile::copy carries over the permissions of the source, so a read-only original would
        // give a read-only copy; the test writes its level text into this model.
        QFile::setPermissions(model, QFile::ReadOwner | QFile::WriteOwner);
        ASSERT_TRUE(QFile::copy(QStringLiteral(KV61_FORMS_DB), fProg.filePath("KV610Forms.db")));
        QFile::setPermissions(fProg.filePath("KV610Forms.db"), QFile::ReadOwner | QFile::WriteOwner);
    }
    void TearDown() override
    {
        KV61::DestroyKV61_Lib();
        SetDeviceID(0);
        FormsOnKVLib::TearDown();
    }
};

// Writes the tree as one line with a dot per level, so ".~MTZ 1" is a child of the last entry
// without a dot. One comparison thus checks texts, order and nesting.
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

// Goes through the package as the program does: load it, take the emulated device it registered,
// create the info and the window, then build, prune and click the tree. Everything made by the
// package must be gone before it is unloaded at the end.
TEST_F(KV61SettingsTreeEndToEnd, TheTestWindowGrowsPrunesAndShowsItsSettingsTreeAndRunsAProgressWindow)
{
    Start();
    SetDeviceID(61);
    QLibrary package(QStringLiteral(VORNA_BUILD_DIR "/bin/TestPlugins/KV61/libkvgKV61Test.so"));
    ASSERT_TRUE(package.load()) << package.errorString().toStdString();
    // Loading the package adds its emulated device to the list, so the last entry is taken right
    // after the load.
    auto* emulInfo = dynamic_cast<TKV61Common_DevInfo*>(EmulInfoList()->Last());
    ASSERT_TRUE(emulInfo && emulInfo->Emul());
    std::unique_ptr<QObject> device(emulInfo->CreateDevInfo(0));
    auto* info = qobject_cast<TKV61Common_Info*>(device.get());
    ASSERT_NE(info, nullptr);
    std::unique_ptr<QWidget> window(emulInfo->CreateDevForm(nullptr, device.get()));
    ASSERT_NE(window, nullptr);
    auto* identity = window->findChild<QLabel*>();
    // The label is filled while events are processed; waiting for its text means the window has
    // read its device before the page is added.
    ASSERT_TRUE(identity && ProcessEventsUntil([&] { return !identity->text().isEmpty(); }, 5000));

    // The row the model's settings page reads its tree from.
    SaveStrToStorage(info, "SettingsTree", "Levels", cLevels);
    // The text is read back from storage rather than used directly, so the tree is built from what
    // the model really holds.
    TStringList levels;
    LoadStringsFromStorage(info, "SettingsTree", "Levels", &levels, QChar());

    window->resize(560, 300);
    auto* page = new TPanel(window.get());
    page->SetParent(qobject_cast<TWinControl*>(window.get()));
    page->SetBounds(0, 80, 560, 220);
    auto* tree = new TJvPageListTreeView(page);
    tree->SetParent(page);
    tree->SetBounds(0, 0, 220, 220);
    auto* pages = new TJvPageList(page);
    pages->SetParent(page);
    pages->SetBounds(220, 0, 340, 220);
    tree->SetPageList(pages);
    TJvPageListProxy proxy(pages, "Set");

    // The range line "~MTZ %d=1-2" grows into two nodes, and the second level hangs under
    // Protections. Five pages belong to six nodes, because the group Protections gets none.
    AddTreeNodesFromList(tree->Items(), &levels, &proxy, nullptr);
    EXPECT_EQ(NodeTexts(tree->Items()), "General,Protections,.~MTZ 1,.~MTZ 2,.~ZMN,Service");
    ASSERT_EQ(pages->PageCount(), 5);
    DelTreeNodesFromList(tree->Items(), &levels, &proxy,
                         [](const QString& line, std::uint32_t position) {
                             // An empty string removes the node and the unchanged line keeps it.
                             // Its page goes too: five pages before, four after.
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
    // Makes the node current instead of sending a mouse event, lets the page list react, and
    // returns the name of the page shown, or an empty string if there is none.
    const auto click = [&](TTreeNode* node) {
        tree->TreeWidget()->setCurrentItem(node->WidgetItem());
        QApplication::processEvents();
        return pages->ActivePage() ? pages->ActivePage()->Name() : QString();
    };
    // Service is chosen first so that the group click that follows has to change the page;
    // Protections has none of its own and leads to MTZ 1.
    EXPECT_EQ(click(tree->Items()->TopItem(2)), "jvpg_Set_Service");
    EXPECT_EQ(click(tree->Items()->TopItem(1)), "jvpg_Set_MTZ_1");
    const QImage treeGrab = window->grab().toImage();
    EXPECT_TRUE(ImageNotBlank(treeGrab));
    EXPECT_TRUE(treeGrab.save(ArtefactPath("kv61-tree-builder.png")));

    // The three settings lines, one item each.
    const QStringList lines = {"MTZ 1 = 1.50", "MTZ 2 = 0.80", "ZMN = off"};
    QStringList applied;
    QImage progressGrab;
    // Stays -1 if no progress window was the active modal widget at the second item, so the check
    // below fails instead of passing by chance.
    int position = -1;
    RunProgress(lines.size(), "Settings", "Cancel", true, nullptr, [&](int i) {
        // The callback is first called with 0, before any item; without this return lines[-1]
        // would be read. Items then run from 1 to 3.
        if (i == 0) return;
        applied << lines[i - 1];
        auto* progress = qobject_cast<TKV61_frmProgress*>(QApplication::activeModalWidget());
        if (i == 2 && progress) {
            // The bar counts finished items: while the second one is being worked on it stands at
            // 1.
            position = progress->pb->Position();
            progressGrab = progress->grab().toImage();
        }
    });
    EXPECT_EQ(applied, lines);
    EXPECT_EQ(position, 1);
    EXPECT_TRUE(ImageNotBlank(progressGrab));
    EXPECT_TRUE(progressGrab.save(ArtefactPath("kv61-progress.png")));

    // The window goes before the device it was made for. Deletions still queued are then carried
    // out while the package is loaded, because the destructors of its classes live in it.
    window.reset();
    device.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(package.unload());
}
