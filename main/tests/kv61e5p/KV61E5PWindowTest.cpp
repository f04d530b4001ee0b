// The KV61-E5P and KV61-E58 device windows opened from the program's emulated-device list: name, size,
// status bar, the tabs the model database switches on, the model menu and the configurator shortcut, the
// information page, the tool bar in the main window, and a close that frees the window.

#include "KV61E5PFixture.h"

#include "ActnList.h"
#include "KV61/KV61Forms/uKV61_frmDevInfo.h"
#include "ValEdit.h"

#include <QToolBar>

using namespace kv61e5p;

namespace {

class KV61E5PWindow : public E5PWindows
{
};

} // namespace

TEST_F(KV61E5PWindow, BothModelsOpenFromTheEmulatedListWithTheirIdentityMenuAndInformationPage)
{
    const struct
    {
        const char* Name;
        const char* WindowName;
        const char* ClassName;
        const char* Spec;
        const char* Grab;
        const char* RatedCurrent;
    } models[] = {{"KV61-E5P", "frmKV61_E5P_Emul", "TfrmKV61_E5P", "11000020", "e5p-emul.png", "5 А"},
                  // The decoding names no rated current "3": the family's mark for an unknown character.
                  {"KV61-E58", "frmKV61_E58_Emul", "TfrmKV61_E58", "11000030", "e58-emul.png", "0"}};
    // Room for the window's designed size in the main window's work area.
    Main()->resize(1400, 1000);
    for (const auto& m : models) {
        SCOPED_TRACE(m.Name);
        QPointer<TfrmKV61_DevMain> window = OpenEmulatedWindow(QString::fromLatin1(m.Name));
        ASSERT_TRUE(window);
        EXPECT_EQ(window->Name(), m.WindowName);
        EXPECT_STREQ(window->metaObject()->className(), m.ClassName);
        EXPECT_EQ(window->ClientWidth(), 1016);
        EXPECT_EQ(window->ClientHeight(), 621);
        EXPECT_EQ(window->minimumSize(), QSize(600, 400));
        QList<int> widths;
        for (int i = 0; i < window->sb->Panels()->Count(); ++i)
            widths << window->sb->Panel(i)->Width();
        EXPECT_EQ(widths, (QList<int>{250, 200, 300, 150}));
        EXPECT_EQ(window->sb->Panel(0)->Text(), QStringLiteral("Спецификация: ") + m.Spec);
        EXPECT_EQ(window->sb->Panel(1)->Text(), "Серийный №: 00000042");
        EXPECT_EQ(window->sb->Panel(2)->Text(), "Версия ПО CPU: 3.07");
        EXPECT_EQ(window->DevAdres(), 0);
        EXPECT_EQ(window->DevName(), m.Name);

        // The measurement, configuration, settings and information tabs: the wiring tab stays hidden
        // although the model stores it as shown. The pages sit on their tabs under their own names; the
        // window opens on the first.
        TfrmMain61_Pgc* pgc = window->MainPgc();
        ASSERT_NE(pgc, nullptr);
        QStringList shown;
        for (int i = 0; i < pgc->pgc->PageCount(); ++i)
            if (pgc->pgc->Pages(i)->TabVisible()) shown << pgc->pgc->Pages(i)->Name();
        EXPECT_EQ(shown, (QStringList{"tsMeasurements", "tsConfig", "tsSetting", "tsLog", "tsOscil", "tsInfo"}));
        EXPECT_EQ(pgc->pgc->ActivePage(), pgc->tsMeasurements);
        EXPECT_FALSE(pgc->tsWiring->TabVisible());
        const QList<QPair<TTabSheet*, QString>> pages{{pgc->tsMeasurements, "frmMeasurement"},
                                                      {pgc->tsConfig, "frmConfig"},
                                                      {pgc->tsSetting, "frmSettings"}};
        for (const auto& [tab, page] : pages) {
            ASSERT_EQ(tab->ControlCount(), 1) << tab->Name().toStdString();
            EXPECT_EQ(tab->Controls(0)->objectName(), page);
        }

        // The model menu with the device's name, and the items the family forms database shows.
        TMenuItem* device = Item(window, "mniKV61");
        ASSERT_NE(device, nullptr);
        EXPECT_EQ(device->Caption(), m.Name);
        const QString name = QString::fromLatin1(m.Name);
        EXPECT_EQ(Item(window, "mmSaveUstToPC")->Caption(), "Сохранить настройки " + name + " на ПК");
        EXPECT_EQ(Item(window, "mmLoadUstFromPC")->Caption(), "Загрузить настройки из ПК на " + name);
        EXPECT_EQ(Item(window, "mmLoadDefUstFromPC")->Caption(), "Загрузить настройки по умолчанию");
        for (const char* visible : {"mmSaveUstToPC", "mmLoadUstFromPC", "mmLoadDefUstFromPC", "mmSaveConfigToPC",
                                    "mmSaveAllToPC", "mmLoadAllFromPC", "mmSepConfig", "mmSepAll"})
            EXPECT_TRUE(Item(window, visible)->Visible()) << visible;
        for (const char* hidden : {"mmSaveDefUstToPC", "mmLoadConfigFromPC", "mmDefaultUstToDev", "mmConfigurator"})
            EXPECT_FALSE(Item(window, hidden)->Visible()) << hidden;
        EXPECT_EQ(window->findChild<QObject*>(QStringLiteral("DiagActionsList")), nullptr);

        // Ctrl+Shift+F10 shows the configurator menu, and hides it again.
        TActionManager* actions = window->GetActionManager();
        ASSERT_NE(actions, nullptr);
        QAction* configurator = actions->FindAction(QStringLiteral("actConfiguratorView"));
        ASSERT_NE(configurator, nullptr);
        EXPECT_EQ(configurator->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F10));
        configurator->trigger();
        EXPECT_TRUE(Item(window, "mmConfigurator")->Visible());
        configurator->trigger();
        EXPECT_FALSE(Item(window, "mmConfigurator")->Visible());

        // The information page: version and serial lines, the decoded type code.
        auto* info = window->findChild<TKV61_frmDevInfo*>();
        ASSERT_NE(info, nullptr);
        pgc->pgc->SetActivePage(pgc->tsInfo);
        ASSERT_TRUE(WaitFor(3000, [&] { return info->lstPoVer->Strings()->Count() >= 2 &&
                                               info->lstPoVer->Strings()->ValueFromIndex(0) == "3.07"; }));
        EXPECT_EQ(info->lstPoVer->Strings()->Strings(0), "Версия ПО=3.07");
        EXPECT_EQ(info->lstPoVer->Strings()->Strings(1), "Серийный номер=00000042");
        ASSERT_GE(info->lstSpec->Strings()->Count(), 3);
        EXPECT_EQ(info->lstSpec->Strings()->Strings(0), name + u'=' + m.Spec);
        EXPECT_EQ(info->lstSpec->Strings()->Strings(1), "Исполнение=Фидерное");
        EXPECT_EQ(info->lstSpec->Strings()->Strings(2), QStringLiteral("Номинальный ток=") + m.RatedCurrent);
        // The type-code columns keep their 42:43 share of the list's width.
        const int key = info->lstSpec->ColWidths(0), value = info->lstSpec->ColWidths(1);
        EXPECT_GT(key, 42);
        EXPECT_NEAR(double(key) / value, 42.0 / 43.0, 0.02);
        // A type code set from the page refreshes the status bar.
        window->sb->Panel(0)->SetText(QStringLiteral("-"));
        info->OnSetSpecValue(window->Info());
        EXPECT_EQ(window->sb->Panel(0)->Text(), QStringLiteral("Спецификация: ") + m.Spec);
        // actKVUpdate reads the page again.
        info->lstPoVer->Strings()->Put(0, QStringLiteral("-=-"));
        actions->FindAction(QStringLiteral("actKVUpdate"))->trigger();
        EXPECT_TRUE(WaitFor(3000, [&] { return info->lstPoVer->Strings()->Strings(0) == "Версия ПО=3.07"; }));
        EXPECT_EQ(actions->FindAction(QStringLiteral("actKVUpdate"))->property("ImageIndex").toInt(), 0);
        // The access picture follows the password (1 locked, 2 open); both actions are on the tool bar.
        // Opened in front, the window may have handed its tool bar to the main window already, and the
        // main window has a tool bar of that name of its own.
        QAction* update = actions->FindAction(QStringLiteral("actKVUpdate"));
        QToolBar* bar = nullptr;
        for (QToolBar* b : window->findChildren<QToolBar*>() + Main()->findChildren<QToolBar*>())
            if (!bar && b->actions().contains(update)) bar = b;
        ASSERT_NE(bar, nullptr);
        EXPECT_TRUE(bar->actions().contains(actions->FindAction(QStringLiteral("actKVUpdate"))));
        EXPECT_TRUE(bar->actions().contains(actions->FindAction(QStringLiteral("actAccess"))));

        // Activated, the window hands its tool bar to the main window.
        window->FormActivate();
        EXPECT_TRUE(Main()->isAncestorOf(bar));

        // The window is locked while its client works; the grab shows it free again.
        EXPECT_TRUE(WaitFor(3000, [&] { return window->isEnabled(); }));
        KeepGrab(Main(), QString::fromLatin1(m.Grab));
        CloseFrame(window.data());
        EXPECT_TRUE(Windows().isEmpty());
    }
    EXPECT_TRUE(Boxes().empty()) << Boxes().front().Text.toStdString();
}
