// End to end: the KV610 family's test package "KV610-Test" listed by the main window's emulated-device list
// and opened from it, its window showing the emulated relay's type code, serial and processor version.

#include "ScanFixture.h"
#include "TestImages.h"

#include "ComCtrls.h"
#include "uVirtualList.h"
#include "ModalDriver.h"
#include "StdCtrls.h"
#include "uFrmPageControl.h"
#include "uKVPassword.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QListWidget>
#include <QPointer>
#include <QComboBox>
#include <QTabBar>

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
    // The family's forms database lies beside the program, as installed: the window's captions and its
    // status bar's templates come from it.
    void SetUp() override
    {
        TProgramFixture::SetUp();
        const QString forms = fProg.filePath(QStringLiteral("KV610Forms.db"));
        ASSERT_TRUE(QFile::copy(QStringLiteral(VORNA_BUILD_DIR "/bin/KV610Forms.db"), forms));
        QFile::setPermissions(forms, QFile::ReadOwner | QFile::WriteOwner);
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
    // The window shows the relay in its caption and status bar; an emulated caption names no station or
    // feeder (the line's caption does, see the family's scan tests).
    const QStringList expected = {QStringLiteral("KV610-Test - (Эмуляция)"), QStringLiteral("Спецификация: 12341100"),
                                  QStringLiteral("Серийный номер: 123456"), QStringLiteral("Версия ПО CPU: 1.23"),
                                  QString()};
    const auto shown = [&window] {
        QStringList texts{window->windowTitle()};
        if (auto* sb = window->findChild<TStatusBar*>(QStringLiteral("sb")))
            for (int i = 0; i < sb->Panels()->Count(); ++i)
                texts << sb->Panel(i)->Text();
        return texts;
    };
    ASSERT_TRUE(WaitFor(5000, [&] { return shown() == expected; })) << shown().join(", ").toStdString();
    EXPECT_TRUE(Boxes().empty());

    QCoreApplication::processEvents();
    QDir().mkpath(ArtefactDir());
    const QImage grab = window->grab().toImage();
    EXPECT_TRUE(ImageNotBlank(grab));
    EXPECT_TRUE(grab.save(ArtefactDir() + QStringLiteral("/kv610-test-emul.png")));

    window->close();
    ASSERT_TRUE(WaitFor(3000, [&] { return window.isNull(); }));
}

// The configuration tab of the emulated "KV610-Test": after the relay's password its relay list shows KL1
// selected with the model's mode.
TEST_F(KV610Emulation, TheConfigurationTabShowsTheFirstRelaysMode)
{
    QAction* action = Main()->Action(QStringLiteral("actVirtual"));
    if (!action->isChecked()) action->trigger();
    TfrmVirtualList* list = Main()->VirtualList();
    ASSERT_NE(list, nullptr);
    const QList<QListWidgetItem*> rows = list->List()->findItems(QStringLiteral("KV610-Test"), Qt::MatchExactly);
    ASSERT_EQ(rows.size(), 1);
    list->List()->setCurrentItem(rows[0]);
    rows[0]->setSelected(true);
    list->OpenDevForm();
    ASSERT_EQ(Windows().size(), 1);
    QPointer<QWidget> window = Windows()[0];
    auto* pgc = window->findChild<TfrmMainPgc*>();
    ASSERT_NE(pgc, nullptr);
    WhenModal<TfrmPassword>([](TfrmPassword* f) {
        f->edtPassword->SetText(QStringLiteral("0007"));
        f->btnOk->Click();
    });
    pgc->pgc->findChild<QTabBar*>()->setCurrentIndex(pgc->tsConfig->TabIndex());
    auto* sheet = window->findChild<TTabSheet*>(QStringLiteral("tsKL"));
    ASSERT_NE(sheet, nullptr);
    sheet->PageControl()->findChild<QTabBar*>()->setCurrentIndex(sheet->TabIndex());
    const auto mode = [&] {
        auto* frame = window->findChild<QWidget*>(QStringLiteral("frmKLFrame"));
        auto* editors = frame ? frame->findChild<QWidget*>(QStringLiteral("pnlMain")) : nullptr;
        auto* combo = editors ? editors->findChild<QComboBox*>() : nullptr;
        return combo ? combo->currentText() : QString();
    };
    ASSERT_TRUE(WaitFor(5000, [&] { return mode() == QStringLiteral("Импульсный"); })) << mode().toStdString();
    EXPECT_TRUE(WaitFor(5000, [&] { return window->isEnabled(); }));
    EXPECT_TRUE(Boxes().empty());

    QDir().mkpath(ArtefactDir());
    const QImage grab = window->grab().toImage();
    EXPECT_TRUE(ImageNotBlank(grab));
    EXPECT_TRUE(grab.save(ArtefactDir() + QStringLiteral("/kv610-config-emul.png")));
    window->close();
    ASSERT_TRUE(WaitFor(3000, [&] { return window.isNull(); }));
}
