// End to end: the KV61 family's test package "KV61-Test" opened from the emulated-device list of the main
// window, with and without the family's forms database.

#include "ScanFixture.h"
#include "TestImages.h"

#include "ComCtrls.h"
#include "uVirtualList.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QListWidget>
#include <QPointer>

using namespace scantest;

namespace {

// The window's caption and the identity the test model's emulation data gives in its status bar: type
// code, serial and software version.
const QStringList cEmulIdentity{QStringLiteral("KV61-Test - (Эмуляция)"), QStringLiteral("Спецификация: 2104"),
                                QStringLiteral("Серийный №: 01212345"), QStringLiteral("Версия ПО CPU: 1.05")};

class KV61Emulation : public TProgramFixture
{
protected:
    // The package's row under the family folder (DirID 62, "KV61/"), which the fixture's links lead to
    // the test packages' folder: the model is KV61/KV61Test.db there.
    QString ExtraSQL() const override
    {
        return QStringLiteral(
            "INSERT INTO LibNames (LibID, Vendor, VendorID, DirID, Name, Ident, LibName, DBName) VALUES "
            "(61, 'NVL', 1, 62, 'KV61-Test', 'KV61-TEST', 'KV61/libkvgKV61Test.so', 'KV61Test.db');"
            "INSERT INTO LibInfo (LibID, Active, Alias) VALUES (61, 1, 'KV61Test');");
    }
    void InstallFormsDB()
    {
        const QString forms = fProg.filePath(QStringLiteral("KV610Forms.db"));
        ASSERT_TRUE(QFile::copy(QStringLiteral(VORNA_BUILD_DIR "/bin/KV610Forms.db"), forms));
        QFile::setPermissions(forms, QFile::ReadOwner | QFile::WriteOwner);
    }
    // The model's row of the emulated list, selected; -1 when it is not listed once.
    int SelectModel()
    {
        QAction* action = Main()->Action(QStringLiteral("actVirtual"));
        if (!action->isChecked()) action->trigger();
        TfrmVirtualList* list = Main()->VirtualList();
        if (!list) return -1;
        const QList<QListWidgetItem*> rows =
            list->List()->findItems(QStringLiteral("KV61-Test"), Qt::MatchExactly);
        if (rows.size() != 1) return -1;
        list->List()->setCurrentItem(rows[0]);
        rows[0]->setSelected(true);
        return list->List()->row(rows[0]);
    }
};

QString EmulShownTexts(const QWidget* Window)
{
    QStringList texts{Window->windowTitle()};
    if (const auto* bar = Window->findChild<TStatusBar*>())
        for (int i = 0; i < 3; ++i)
            texts << (bar->Panel(i) ? bar->Panel(i)->Text() : QString());
    return texts.join(QLatin1Char('\n'));
}

} // namespace

TEST_F(KV61Emulation, OpensFromTheEmulatedListAndShowsTheModelsIdentity)
{
    InstallFormsDB();
    const int row = SelectModel();
    ASSERT_GE(row, 0);
    EXPECT_TRUE(Main()->VirtualList()->EntryDBConnected(row));
    Main()->VirtualList()->OpenDevForm();
    ASSERT_EQ(Windows().size(), 1);
    QPointer<QWidget> window = Windows()[0];
    // The window reads the identity from the emulation data of the data folder's copy of the model.
    EXPECT_TRUE(WaitFor(5000, [&] { return window && EmulShownTexts(window).contains(cEmulIdentity.last()); }))
        << (window ? EmulShownTexts(window).toStdString() : std::string("window closed"));
    ASSERT_TRUE(window);
    EXPECT_EQ(EmulShownTexts(window).split(QLatin1Char('\n')), cEmulIdentity);
    EXPECT_TRUE(Boxes().empty()) << Boxes().front().Caption.toStdString() << " / "
                                 << Boxes().front().Text.toStdString();

    window->parentWidget()->resize(640, 480);
    QCoreApplication::processEvents();
    QDir().mkpath(ArtefactDir());
    const QImage grab = Main()->grab().toImage();
    EXPECT_TRUE(ImageNotBlank(grab));
    EXPECT_TRUE(grab.save(ArtefactDir() + QStringLiteral("/kv61-test-emul.png")));
    window->close();
    WaitFor(3000, [&] { return window.isNull(); });
}

// Without the family's forms database the package is incomplete: the list says so on opening and makes
// no window.
TEST_F(KV61Emulation, WithoutTheFormsDatabaseOpeningShowsTheDatabaseMessage)
{
    const int row = SelectModel();
    ASSERT_GE(row, 0);
    EXPECT_FALSE(Main()->VirtualList()->EntryDBConnected(row));
    Main()->VirtualList()->OpenDevForm();
    EXPECT_TRUE(Windows().isEmpty());
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].Caption, QStringLiteral("Ошибка"));
    // The message names the model's database of the package row.
    EXPECT_TRUE(Boxes()[0].Text.startsWith(QStringLiteral("Не найдена база данных устройства:")))
        << Boxes()[0].Text.toStdString();
    EXPECT_TRUE(Boxes()[0].Text.endsWith(QStringLiteral("/DevMap/KV61/KV61Test.db")))
        << Boxes()[0].Text.toStdString();
    EXPECT_EQ(Boxes()[0].Icon(), MB_ICONERROR);
}
