// The settings files and the spreadsheet export of models over their product database, in emulation: the
// settings saved to a file load back unchanged, and the exported workbook shows the values the window shows.

#include "ProductModelsAccess.h"
#include "ProductModelsFixture.h"

#include "ExternalTools.h"
#include "FileDialogs.h"
#include "KV61RT/MainForm.h"
#include "Menus.h"
#include "ModalDriver.h"
#include "SQLite.h"
#include "StdCtrls.h"
#include "uKVPassword.h"
#include "uKVPaths.h"

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QTemporaryDir>

namespace ProductModelsFiles_impl {

// The settings image of the emulated relay: the data-folder copy of the model database once the program
// wrote to it, else the installed file.
QByteArray EmulatedSettings(const QString& Database)
{
    TSQLiteConnection db;
    db.Open(TKVPaths::ProgramFilePath(QStringLiteral("DevMap/KV61RT/") + Database),
            TSQLiteConnection::TOpenMode::ReadOnly);
    TSQLiteStatement st(db, QStringLiteral("SELECT EmulData FROM tblAdresMap WHERE Name = 'MapSetingsB_UST'"));
    return st.Step() ? st.Column(0).toByteArray() : QByteArray();
}

// Clicks a menu command of the window with the file dialog answered by File.
void RunWithFile(QWidget* Window, const char* Command, const QString& File)
{
    auto old = TFileDialog::SetRunner([File](TFileDialog& D) {
        D.SetFileName(File);
        return true;
    });
    auto* item = Window->findChild<TMenuItem*>(QString::fromLatin1(Command));
    EXPECT_NE(item, nullptr) << Command;
    if (item) item->Click();
    scantest::Settle(100);
    TFileDialog::SetRunner(old);
}

} // namespace ProductModelsFiles_impl

using scantest::ProductModelsEmulation;

TEST_F(ProductModelsEmulation, KV61GSettingsFileLoadsBackUnchanged)
{
    using namespace ProductModelsFiles_impl;
    QPointer<QWidget> window = OpenEmulated(QStringLiteral("KV61G-JR6"));
    ASSERT_FALSE(window.isNull());
    // Once the window has settled (its start offers the password and takes the access back).
    scantest::Settle(200);
    ASSERT_TRUE(scantest::GrantDeviceAccess(window));
    const auto BoxTexts = [this] {
        QStringList texts;
        for (const TMessageBoxRequest& box : Boxes())
            texts << box.Caption + u'/' + box.Text;
        return texts.join(u'\n');
    };
    const QByteArray shipped = EmulatedSettings(QStringLiteral("71EBA52C.db"));
    ASSERT_EQ(shipped.size(), 771);
    QTemporaryDir out;
    ASSERT_TRUE(out.isValid());

    const QString file = out.filePath(QStringLiteral("jr6.set"));
    RunWithFile(window, "mnuSaveToFile", file);
    QFile saved(file);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QByteArray text = saved.readAll();
    ASSERT_TRUE(text.contains("ToAI_Ix_GRP1_MTZ1_Ust=$0500"));
    // A file with another first stage goes to the emulated relay; the saved file brings the image back.
    const QString changed = out.filePath(QStringLiteral("changed.set"));
    QFile other(changed);
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.write(QByteArray(text).replace("ToAI_Ix_GRP1_MTZ1_Ust=$0500", "ToAI_Ix_GRP1_MTZ1_Ust=$0600"));
    other.close();
    RunWithFile(window, "mnuLoadFromFile", changed);
    const QByteArray loaded = EmulatedSettings(QStringLiteral("71EBA52C.db"));
    EXPECT_NE(loaded, shipped) << qPrintable(BoxTexts());
    EXPECT_EQ(loaded.size(), shipped.size());
    RunWithFile(window, "mnuLoadFromFile", file);
    EXPECT_EQ(EmulatedSettings(QStringLiteral("71EBA52C.db")).toHex(), shipped.toHex());
    for (const TMessageBoxRequest& box : Boxes())
        EXPECT_FALSE(box.Text.contains(QStringLiteral("ошиб"), Qt::CaseInsensitive)) << qPrintable(box.Text);

    CloseWindow(window);
}

// The KV61RT window's workbook, read by a reader that shares nothing with the program: a row for every
// settings register, the first group's first overcurrent stage as the grid shows it.
TEST_F(ProductModelsEmulation, KV61RTWorkbookShowsTheSettingsValues)
{
    QPointer<QWidget> window = OpenEmulated(QStringLiteral("KV61RT-JR6-N4"));
    auto* w = qobject_cast<KV61RT::TKV61RT_MainForm*>(window);
    ASSERT_NE(w, nullptr);
    scantest::Settle(200);
    QTemporaryDir out;
    ASSERT_TRUE(out.isValid());
    const QString book = out.filePath(QStringLiteral("jr6-n4.xlsx"));
    ASSERT_TRUE(w->ExportMainClusterToExcel(book));
    const QByteArray read = TestTools::RunPython(
        QStringLiteral("import openpyxl,sys\n"
                       "ws=openpyxl.load_workbook(sys.argv[1]).worksheets[0]\n"
                       "rows=[[('' if c is None else str(c)) for c in r] for r in ws.iter_rows(values_only=True)]\n"
                       "ust=[r for r in rows if len(r)>7 and r[7].startswith('MapSetingsB_UST\\\\')]\n"
                       "hit=[r[5] for r in ust if r[7].endswith('ToAI_Ix_GRP1_MTZ1_Ust')]\n"
                       "print(len(ust)>300, '|'.join(hit))\n"),
        {book});
    EXPECT_EQ(QString::fromUtf8(read).trimmed(), QStringLiteral("True 5.00")) << read.toStdString();
    for (const TMessageBoxRequest& box : Boxes())
        ADD_FAILURE() << qPrintable(box.Text);
    CloseWindow(window);
}

// In emulation the KV61G window knows the emulated relay's password (the platform's user area, "00000"): a
// settings load asks for it and goes on to its file. The workbook export lists the settings of the pages the
// window built from the model's tree tables, both groups, with the values the grids show.
TEST_F(ProductModelsEmulation, KV61GTakesTheEmulatedPasswordAndExportsItsTreePages)
{
    QPointer<QWidget> window = OpenEmulated(QStringLiteral("KV61G-JR6"));
    ASSERT_FALSE(window.isNull());
    scantest::Settle(200);
    // Activated, the window takes the password of the emulated relay.
    QApplication::setActiveWindow(window->window());
    QEvent activation(QEvent::ActivationChange);
    QCoreApplication::sendEvent(window, &activation);
    QString offered;
    WhenModal<TfrmPassword>([&offered](TfrmPassword* F) {
        offered = F->Password();
        F->edtPassword->SetText(QStringLiteral("00000"));
        F->btnOk->Click();
    });
    bool fileAsked = false;
    auto old = TFileDialog::SetRunner([&fileAsked](TFileDialog&) {
        fileAsked = true;
        return false;
    });
    auto* load = window->findChild<TMenuItem*>(QStringLiteral("mnuLoadFromFile"));
    ASSERT_NE(load, nullptr);
    load->Click();
    scantest::Settle(100);
    TFileDialog::SetRunner(old);
    EXPECT_EQ(offered, QStringLiteral("00000"));
    EXPECT_TRUE(fileAsked);
    for (const TMessageBoxRequest& box : Boxes())
        ADD_FAILURE() << qPrintable(box.Caption + u'/' + box.Text);

    QTemporaryDir out;
    ASSERT_TRUE(out.isValid());
    const QString book = out.filePath(QStringLiteral("jr6.xlsx"));
    ProductModelsFiles_impl::RunWithFile(window, "mnuExportToExcel", book);
    ASSERT_TRUE(QFileInfo::exists(book));
    const QByteArray read = TestTools::RunPython(
        QStringLiteral("import openpyxl,sys\n"
                       "ws=openpyxl.load_workbook(sys.argv[1]).worksheets[0]\n"
                       "rows=[[('' if c is None else str(c)) for c in r] for r in ws.iter_rows(values_only=True)]\n"
                       "grp=lambda n:[r for r in rows if any(c.startswith('ToAI_Ix_GRP%d_' % n) for c in r)]\n"
                       "hit=[r for r in rows if 'ToAI_Ix_GRP1_MTZ1_Ust' in r]\n"
                       "print(len(grp(1)), len(grp(2)), len(hit), '5.00' in (hit[0] if hit else []))\n"),
        {book});
    const QStringList counts = QString::fromUtf8(read).trimmed().split(u' ');
    ASSERT_EQ(counts.size(), 4) << read.toStdString();
    EXPECT_GT(counts[0].toInt(), 100) << read.toStdString();
    EXPECT_EQ(counts[1], counts[0]) << read.toStdString();
    EXPECT_EQ(counts[2], QStringLiteral("1")) << read.toStdString();
    EXPECT_EQ(counts[3], QStringLiteral("True")) << read.toStdString();
    for (const TMessageBoxRequest& box : Boxes())
        EXPECT_FALSE(box.Text.contains(QStringLiteral("rror"))) << qPrintable(box.Text);
    CloseWindow(window);
}
