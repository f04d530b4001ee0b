// End to end: the KV610 family's test package "KV610-Test" listed by the main window's emulated-device list
// and opened from it, its window showing the emulated relay's identity.

#include "ScanFixture.h"
#include "TestImages.h"

#include "uVirtualList.h"

#include <QDir>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPointer>

using namespace scantest;

namespace {

class KV610Emulation : public TProgramFixture
{
protected:
    // Below the family's folder row 63, as its packages register.
    QString ExtraSQL() const override
    {
        return QStringLiteral(
            "INSERT INTO LibNames (LibID, Vendor, VendorID, DirID, Name, Ident, LibName, DBName) VALUES "
            "(64, 'NVL', 1, 63, 'KV610-Test', 'KV610-TEST-DEV01', 'KV610/libkvgKV610Test.so', "
            "'KV610Test.db');"
            "INSERT INTO LibInfo (LibID, Active, Alias, FormClass) VALUES (64, 1, 'KV610-Test', "
            "'TFRMKV610TEST_MAIN');");
    }
};

} // namespace

TEST_F(KV610Emulation, OpensFromTheEmulatedListAndShowsTheRelaysIdentity)
{
    QAction* action = Main()->Action(QStringLiteral("actVirtual"));
    if (!action->isChecked()) action->trigger();
    TfrmVirtualList* list = Main()->VirtualList();
    ASSERT_NE(list, nullptr);
    const QList<QListWidgetItem*> rows =
        list->List()->findItems(QStringLiteral("KV610-Test"), Qt::MatchExactly);
    ASSERT_EQ(rows.size(), 1);
    list->List()->setCurrentItem(rows[0]);
    rows[0]->setSelected(true);
    list->OpenDevForm();

    ASSERT_EQ(Windows().size(), 1);
    QPointer<QWidget> window = Windows()[0];
    EXPECT_EQ(window->metaObject()->className(), QByteArray("TfrmKV610Test_Main"));
    const QStringList expected = {QStringLiteral("12341100"), QStringLiteral("123456"),
                                  QStringLiteral("1.23"), QStringLiteral("ПС Северная"),
                                  QStringLiteral("Фидер 12")};
    const auto shown = [&window] {
        QStringList texts;
        for (const QLabel* label : window->findChildren<QLabel*>())
            texts << label->text();
        return texts;
    };
    ASSERT_TRUE(WaitFor(5000, [&] {
        const QStringList texts = shown();
        for (const QString& text : expected)
            if (!texts.contains(text)) return false;
        return true;
    })) << shown().join(", ").toStdString();
    EXPECT_TRUE(Boxes().empty());

    QCoreApplication::processEvents();
    QDir().mkpath(ArtefactDir());
    const QImage grab = window->grab().toImage();
    EXPECT_TRUE(ImageNotBlank(grab));
    EXPECT_TRUE(grab.save(ArtefactDir() + QStringLiteral("/kv610-test-emul.png")));

    window->close();
    ASSERT_TRUE(WaitFor(3000, [&] { return window.isNull(); }));
}
