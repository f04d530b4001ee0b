// The main menu shows its root's items on a menu bar of its form and follows later changes; the action
// manager owns named actions that carry their category and picture index.
#include "ActnList.h"
#include "Exception.h"
#include "Forms.h"
#include "Menus.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <gtest/gtest.h>

namespace {

// The form owns the item, but it shows nowhere until it is added to a menu. Captions are read as
// UTF-8 because the tests use Cyrillic literals; names are plain Latin-1.
TMenuItem* Item(TForm* Form, const char* Name, const char* Caption)
{
    auto* item = new TMenuItem(Form);
    item->setObjectName(QString::fromLatin1(Name));
    item->SetCaption(QString::fromUtf8(Caption));
    return item;
}

// Hidden actions stay on the bar, so they are filtered out here to compare only what a user would
// see, in bar order.
QStringList BarTexts(QMenuBar* Bar)
{
    QStringList texts;
    for (QAction* a : Bar->actions())
        if (a->isVisible()) texts << a->text();
    return texts;
}

} // namespace

TEST(MainMenu, ShowsTheRootsItemsOnTheFormsBarAndFollowsChanges)
{
    TForm form;
    auto* menu = new TMainMenu(&form);
    ASSERT_NE(menu->MenuBar(), nullptr);
    TMenuItem* file = Item(&form, "mnuFile", "Файл");
    TMenuItem* open = Item(&form, "mnuOpen", "Открыть");
    file->Add(open);
    menu->Items()->Add(file);
    // A menu other code put on the bar stays after the root's items.
    QMenu service(QStringLiteral("Service"));
    menu->MenuBar()->addMenu(&service);
    TMenuItem* device = Item(&form, "mniDevice", "Устройство");
    menu->Items()->Add(device);
    // The device item was added last, yet it stands before Service: the root's items keep together
    // in front of a foreign menu.
    EXPECT_EQ(BarTexts(menu->MenuBar()), (QStringList{"Файл", "Устройство", "Service"}));

    // Items added under a menu after it went onto the bar show in its drop-down.
    TMenuItem* save = Item(&form, "mnuSave", "Сохранить");
    device->Add(save);
    ASSERT_NE(device->Action()->menu(), nullptr);
    EXPECT_TRUE(device->Action()->menu()->actions().contains(save->Action()));

    // Hiding keeps the item in the tree, which is why making it visible again later brings it back
    // to its place before Service.
    device->SetVisible(false);
    EXPECT_EQ(BarTexts(menu->MenuBar()), (QStringList{"Файл", "Service"}));
    // Deleting an item directly must take it off the bar, and its child goes with it, as the later
    // search for mnuOpen shows.
    delete file;
    device->SetVisible(true);
    EXPECT_EQ(BarTexts(menu->MenuBar()), (QStringList{"Устройство", "Service"}));

    // The search goes below the top level: mnuSave sits under the device item, not directly under
    // the root.
    EXPECT_EQ(menu->FindItem(QStringLiteral("mnuSave")), save);
    EXPECT_EQ(menu->FindItem(QStringLiteral("mniDevice")), device);
    EXPECT_EQ(menu->FindItem(QStringLiteral("mnuOpen")), nullptr) << "went with its menu's tree";
    EXPECT_EQ(menu->FindItem(QString()), nullptr);
}

TEST(MainMenu, WithoutAWindowedOwnerHasNoBarAndStillHoldsItems)
{
    // A plain component is no window, so there is no place for a bar. The root item exists all the
    // same and can be filled and searched.
    TComponent owner;
    TMainMenu menu(&owner);
    EXPECT_EQ(menu.MenuBar(), nullptr);
    auto* item = new TMenuItem(&owner);
    item->setObjectName(QStringLiteral("mniA"));
    menu.Items()->Add(item);
    EXPECT_EQ(menu.FindItem(QStringLiteral("mniA")), item);
}

TEST(ActionManager, OwnsNamedActionsWithCategoryAndPicture)
{
    TForm form;
    auto* manager = new TActionManager(&form);
    QImage red(24, 24, QImage::Format_ARGB32);
    red.fill(Qt::red);
    // Two pictures make 0 and 1 the valid indexes; the access action uses the last one.
    manager->SetImages({red, red});

    QAction* access = manager->AddAction(QStringLiteral("actAccess"), QStringLiteral("Доступ"),
                                         QStringLiteral("ToolBar"), 1);
    QAction* update = manager->AddAction(QStringLiteral("actKVUpdate"), QStringLiteral("Обновить"),
                                         QStringLiteral("ToolBar"));
    manager->AddAction(QStringLiteral("actOther"), QStringLiteral("Другое"), QStringLiteral("Menu"));
    EXPECT_EQ(access->parent(), manager);
    EXPECT_EQ(access->objectName(), "actAccess");
    EXPECT_EQ(access->text(), "Доступ");
    EXPECT_EQ(access->property("Category").toString(), "ToolBar");
    EXPECT_EQ(access->property("ImageIndex").toInt(), 1);
    EXPECT_FALSE(access->icon().isNull());
    // Leaving out the index stores -1, which stands for no picture and gives an empty icon.
    EXPECT_EQ(update->property("ImageIndex").toInt(), -1);
    EXPECT_TRUE(update->icon().isNull());
    // A name already in use returns the existing action instead of making a second one, so the
    // count does not grow.
    EXPECT_EQ(manager->AddAction(QStringLiteral("actAccess"), QStringLiteral("x")), access);

    // Actions come back in the order they were added, and the one from the Menu category is left
    // out.
    EXPECT_EQ(manager->ActionsOfCategory(QStringLiteral("ToolBar")), (QList<QAction*>{access, update}));
    EXPECT_EQ(manager->FindAction(QStringLiteral("actKVUpdate")), update);
    EXPECT_EQ(manager->FindAction(QStringLiteral("actNone")), nullptr);

    // An index past the pictures shows none; a freed action leaves the list.
    manager->SetImageIndex(access, 5);
    // The index is kept as given even though no picture matches it; only the icon becomes empty.
    EXPECT_EQ(access->property("ImageIndex").toInt(), 5);
    EXPECT_TRUE(access->icon().isNull());
    delete update;
    // Three different actions were added and one was freed, which leaves 2. Valid positions are
    // then 0 and 1, so asking for position 2 throws.
    EXPECT_EQ(manager->ActionCount(), 2);
    EXPECT_THROW(manager->Actions(2), Exception);
}
