// End to end over a line: the family's test package opened from a scan of the relay simulator saves the
// relay's settings to a ".ust" file, exports them to a workbook, and a workbook edited outside the program
// comes back as the settings lines the window shows.
#include "ScanFixture.h"
#include "TestImages.h"

#include "ComCtrls.h"
#include "ExternalTools.h"
#include "FileDialogs.h"
#include "KV61/KV61Forms/ExcelExport.h"
#include "KV61/KV61Forms/Units/uKV61_Lib.h"
#include "KV61/KV61Forms/ufrmKV61_Common.h"
#include "Menus.h"
#include "ModalDriver.h"
#include "PtyModbusSlave.h"
#include "StdCtrls.h"
#include "StdCtrlsExt.h"
#include "TMBRTUConnection.h"
#include "uBaseTextViewer.h"
#include "uKVPaths.h"
#include "uMBErrorForm.h"
#include "uScan.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <gtest/gtest.h>

using namespace scantest;

namespace KV61SettingsExcelEndToEndTest_impl {

// Changes one cell of the first sheet and saves the workbook in place. Row and column count from
// 1. The value comes from the command line as a string, so 750 is stored as text and the import
// has to turn it into a number.
const char* const cSetCell =
    "import sys, openpyxl\n"
    "wb = openpyxl.load_workbook(sys.argv[1])\n"
    "wb.worksheets[0].cell(row=int(sys.argv[2]), column=int(sys.argv[3])).value = sys.argv[4]\n"
    "wb.save(sys.argv[1])\n";

class KV61SettingsExcelEndToEnd : public TProgramFixture
{
protected:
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
        // An empty Answer acts as a cancelled dialog, so no file is chosen until the test names
        // one. The lambda holds this fixture's pointer, so TearDown has to put the previous runner
        // back before the fixture goes away.
        fPreviousRunner = TFileDialog::SetRunner([this](TFileDialog& D) {
            if (Answer.isEmpty()) return false;
            D.SetFileName(Answer);
            return true;
        });
    }
    // The connection is closed before the slave stops, and the KV61 library object is destroyed
    // after the base's TearDown.
    void TearDown() override
    {
        TFileDialog::SetRunner(fPreviousRunner);
        delete frmMBError();
        if (KVLib && KVLib->RTUConnection()) KVLib->RTUConnection()->Close();
        fSlave.Stop();
        TProgramFixture::TearDown();
        KV61::DestroyKV61_Lib();
    }
    // Null means no window, several windows or one of another type. A window whose version text
    // does not appear in time is still returned.
    TfrmKV61_DevMain* OpenedWindow()
    {
        if (Windows().size() != 1) return nullptr;
        QPointer<TfrmKV61_DevMain> window = qobject_cast<TfrmKV61_DevMain*>(Windows()[0]);
        if (!window) return nullptr;
        WaitFor(5000,
                [&] { return window && window->sb->Panel(2)->Text().endsWith(QStringLiteral("1.05")); });
        return window;
    }
    // A failed ASSERT leaves only this function, so the test body carries on after a missing menu
    // item and fails at its next check instead.
    static void Click(TfrmKV61_DevMain* Window, const QString& Item)
    {
        TMenuItem* item = Window->MainMenu() ? Window->MainMenu()->FindItem(Item) : nullptr;
        ASSERT_NE(item, nullptr) << Item.toStdString();
        item->Click();
    }

    TPtyModbusSlave fSlave;
    // The path given to every file dialog until it is changed; the export and the import share one
    // value.
    QString Answer;
    TFileDialog::TRunner fPreviousRunner;
};

} // namespace KV61SettingsExcelEndToEndTest_impl

using namespace KV61SettingsExcelEndToEndTest_impl;

TEST_F(KV61SettingsExcelEndToEnd, SettingsGoToAFileAndAWorkbookAndAnEditedWorkbookComesBack)
{
    if (!TPtyModbusSlave::RelaySimUnavailable().isEmpty())
        FAIL() << TPtyModbusSlave::RelaySimUnavailable().toStdString();
    // A missing module fails the test here instead of later, when the workbook is edited.
    if (const QString missing = TestTools::MissingPythonModules({"openpyxl"}); !missing.isEmpty())
        FAIL() << missing.toStdString();
    const QString model = fData.filePath(QStringLiteral("relay.db"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(VORNA_KV61TEST_DB), model));
    QFile::setPermissions(model, QFile::ReadOwner | QFile::WriteOwner);
    TPtyModbusSlave::TOptions options = TPtyModbusSlave::RelaySimOptions({model}, {}, fData.path(), {});
    // Address 3 lies inside the scanned range 1 to 5 but not at its start, so the scan has to get
    // past two silent addresses first.
    options.SlaveAddress = 3;
    ASSERT_TRUE(fSlave.Start(options)) << fSlave.Error().toStdString();
    ScanRange(fSlave.MasterPath(), 1, 5);
    ASSERT_EQ(MainScan->FoundDevices().size(), 1) << fSlave.RelaySimLog().join('\n').toStdString();
    MainScan->CreateDevForm(0);
    QPointer<TfrmKV61_DevMain> window = OpenedWindow();
    ASSERT_TRUE(window);

    // The settings file holds the simulator's bytes of every settings register.
    const QString ust = QDir(TKVPaths::DataDir()).filePath(QStringLiteral("relay.ust"));
    Answer = ust;
    Click(window, QStringLiteral("mnuSaveUstToFile"));
    QFile file(ust);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << fSlave.RelaySimLog().join('\n').toStdString();
    // Drops the byte order mark, which would otherwise stick to the first line and break the
    // comparison.
    const QStringList lines =
        QString::fromUtf8(file.readAll()).remove(QChar(0xFEFF)).split("\r\n", Qt::SkipEmptyParts);
    // Values are written low byte first: SET_I1=$F401 is hex 01F4, which is 500.
    EXPECT_EQ(lines, (QStringList{"KV61-TEST|v1.05", "SET_I1=$F401", "SET_T1=$8002", "SET_MODE=$0300",
                                  "SET_FLAGS=$3612", "SET_MTZ1_I=$6400", "SET_MTZ2_I=$C800"}));

    // The workbook, with the export form shown and kept as a picture beside the window.
    const QString workbook = QDir(TKVPaths::DataDir()).filePath(QStringLiteral("relay.xlsx"));
    Answer = workbook;
    window->Info()->SetMapStorageIntValue(QStringLiteral("MainForm\\ShowExportDlg"), 1);
    if (window->parentWidget()) window->parentWidget()->resize(700, 460);
    QImage grab;
    // Has to be set before the menu click, because a modal form holds that click until it closes.
    // The handler presses OK itself, so the export goes on and Click returns.
    WhenModal<KV61::TfrmExcelExport>([this, &grab](KV61::TfrmExcelExport* f) {
        f->resize(760, 420);
        QCoreApplication::processEvents();
        const QImage main = Main()->grab().toImage();
        const QImage form = f->grab().toImage();
        // Wide enough for both pictures side by side and as tall as the taller one; the white fill
        // covers the area below the shorter.
        grab = QImage(main.width() + form.width(), qMax(main.height(), form.height()), QImage::Format_RGB32);
        grab.fill(Qt::white);
        QPainter painter(&grab);
        painter.drawImage(0, 0, main);
        painter.drawImage(main.width(), 0, form);
        painter.end();
        f->OKBtn->Click();
    });
    Click(window, QStringLiteral("mnuExportAsXLS"));
    ASSERT_TRUE(QFile::exists(workbook));
    // The picture is filled only inside the handler, so a null one means the export form never
    // appeared.
    ASSERT_FALSE(grab.isNull());
    EXPECT_TRUE(ImageNotBlank(grab));
    QDir().mkpath(ArtefactDir());
    EXPECT_TRUE(grab.save(ArtefactDir() + QStringLiteral("/kv61-excel.png")));

    // SET_I1 (sheet row 6, value column 8) edited outside the program, then imported.
    TestTools::RunPython(cSetCell, {workbook, "6", "8", "750"}, 30000);
    // The export form is switched off again; from here on the test sets a handler for the text
    // viewer only.
    window->Info()->SetMapStorageIntValue(QStringLiteral("MainForm\\ShowExportDlg"), 0);
    QString viewed;
    WhenModal<TBaseTextViewer>([&viewed](TBaseTextViewer* v) {
        // The text is copied before the viewer closes, and a non-empty copy is also the sign that
        // the viewer was shown.
        viewed = v->meTextViewer->Text();
        v->Close();
    });
    // Answer still holds the workbook's path, so the import dialog picks the edited file.
    Click(window, QStringLiteral("mnuImportFromXLS"));
    EXPECT_TRUE(WaitFor(5000, [&] { return !viewed.isEmpty(); }));
    // 750 is hex 02EE, which gives $EE02 with the low byte first.
    EXPECT_TRUE(viewed.contains("SET_I1=$EE02")) << viewed.toStdString();
    // Exactly one message box is expected. The failure text checks for an empty list first, since
    // back() needs at least one element.
    EXPECT_TRUE(Boxes().size() == 1) << (Boxes().empty() ? std::string() : Boxes().back().Text.toStdString());
    window->close();
    // Lets the window be destroyed before TearDown closes the connection.
    WaitFor(3000, [&] { return window.isNull(); });
}
