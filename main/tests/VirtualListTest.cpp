#include "ScanFixture.h"

#include "uKVDevInfo.h"
#include "uScan.h"
#include "uVirtualList.h"

#include <QAction>
#include <QImage>
#include <QLabel>
#include <QListWidget>

using namespace scantest;

namespace {

class VirtualList : public TProgramFixture
{
protected:
    TfrmVirtualList* ShowList()
    {
        QAction* action = Main()->Action(QStringLiteral("actVirtual"));
        if (!action->isChecked()) action->trigger();
        return Main()->VirtualList();
    }
    void ReopenList()
    {
        QAction* action = Main()->Action(QStringLiteral("actVirtual"));
        if (action->isChecked()) action->trigger();
        action->trigger();
    }
    void Open(TfrmVirtualList* List, int Row)
    {
        List->List()->setCurrentRow(Row);
        List->List()->item(Row)->setSelected(true);
        List->OpenDevForm();
    }
};

// One more active type whose package file is missing.
class VirtualListWithMissingPackage : public VirtualList
{
protected:
    QString ExtraSQL() const override
    {
        return QStringLiteral(
            "INSERT INTO LibNames (LibID, Vendor, VendorID, DirID, Name, Ident, LibName, DBName) "
            "VALUES (3, 'NVL', 1, 7, 'TestDevGone', 'GONE', 'libVornaGone.so', 'TestModel.db');"
            "INSERT INTO LibInfo (LibID, Active) VALUES (3, 1);");
    }
};

bool HasRedPixels(const QImage& Image)
{
    for (int y = 0; y < Image.height(); ++y)
        for (int x = 0; x < Image.width(); ++x) {
            const QColor c = Image.pixelColor(x, y);
            if (c.red() > 200 && c.green() < 60 && c.blue() < 60) return true;
        }
    return false;
}

} // namespace

TEST_F(VirtualList, OpensOneEmulatedWindowPerTypeAndReopeningTheListClosesThem)
{
    TfrmVirtualList* list = ShowList();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->List()->count(), 2);
    EXPECT_EQ(list->List()->item(0)->text(), QStringLiteral("TestDevA"));
    EXPECT_EQ(list->GetCurID(), 0);

    Open(list, 0);
    ASSERT_EQ(Windows().size(), 1);
    EXPECT_EQ(list->GetCurID(), 1);
    // The window shows the identification text the emulation client read from the model database.
    auto* label = Windows()[0]->findChild<QLabel*>(QStringLiteral("lblIdent"));
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(WaitFor(2000, [label] { return !label->text().isEmpty(); }));
    EXPECT_EQ(label->text(), QStringLiteral("KV61-TEST"));

    Open(list, 0);
    EXPECT_EQ(Windows().size(), 1);
    Open(list, 1);
    EXPECT_EQ(Windows().size(), 2);
    EXPECT_TRUE(Boxes().empty());

    ReopenList();
    EXPECT_TRUE(Windows().isEmpty());
    ASSERT_NE(Main()->VirtualList(), nullptr);
    EXPECT_EQ(Main()->VirtualList()->List()->count(), 2);
}

TEST_F(VirtualList, OnlyOneDeviceRefusesWhileARealDeviceWindowIsOpen)
{
    TfrmVirtualList* list = ShowList();
    // A real device at address 5, opened from the scan list.
    QObject* obj = ScanTypeList->CreateDevObject(1, 5);
    ASSERT_NE(obj, nullptr);
    MainScan->AddFoundDevice(obj);
    MainScan->CreateDevForm(0);
    ASSERT_EQ(Windows().size(), 1);
    EXPECT_EQ(ScanTypeList->FindChildInItems(1, 5), Windows()[0]);

    list->SetOnlyOneDev(true);
    Open(list, 1);
    EXPECT_EQ(Windows().size(), 1);
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_TRUE(Boxes()[0].Text.contains(QStringLiteral("TestDevB")));
    EXPECT_TRUE(Boxes()[0].Text.contains(EmulDevCaption(QStringLiteral("TestDevA"), 5)));
    EXPECT_EQ(Boxes()[0].Icon(), MB_ICONINFORMATION);

    // Freeing the real device windows also takes them out of the scan dictionary.
    list->FreeDeviceForms();
    EXPECT_TRUE(Windows().isEmpty());
    EXPECT_EQ(ScanTypeList->FindChildInItems(1, 5), nullptr);
}

TEST_F(VirtualListWithMissingPackage, TypeWithoutPackageIsDrawnBoldRedAndNamesThePackage)
{
    TfrmVirtualList* list = ShowList();
    ASSERT_EQ(list->List()->count(), 3);
    EXPECT_EQ(list->List()->item(2)->text(), QStringLiteral("TestDevGone"));
    EXPECT_FALSE(list->EntryLoaded(2));
    EXPECT_TRUE(list->EntryLoaded(0));

    // Only the missing type's entry has red text.
    list->List()->clearSelection();
    list->List()->setCurrentRow(-1);
    QListWidget* lst = list->List();
    const QImage image = lst->grab().toImage();
    const QPoint origin = lst->viewport()->geometry().topLeft();
    const QRect gone = lst->visualItemRect(lst->item(2)).translated(origin);
    const QRect fine = lst->visualItemRect(lst->item(0)).translated(origin);
    EXPECT_TRUE(HasRedPixels(image.copy(gone)));
    EXPECT_FALSE(HasRedPixels(image.copy(fine)));

    const size_t before = Boxes().size();
    Open(list, 2);
    EXPECT_TRUE(Windows().isEmpty());
    ASSERT_EQ(Boxes().size(), before + 1);
    EXPECT_TRUE(Boxes().back().Text.contains(fProg.filePath(QStringLiteral("DevPackages/libVornaGone.so"))))
        << Boxes().back().Text.toStdString();
}
