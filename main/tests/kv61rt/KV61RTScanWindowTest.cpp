// End to end through the program's scan: the "RT-Demo" relay (the relay simulator on a pty, with the
// maker's edit session) is found by the scan and its window opened from the scan list. The window writes
// its settings inside an edit session, closes with a save and reads the settings back when opened again;
// a settings-tree page is written with its CRC; settings go out to an Excel workbook and come back.

#include "ExternalTools.h"
#include "ScanFixture.h"

#include "ComCtrls.h"
#include "Grids.h"
#include "JvPageList.h"
#include "KV61RT/Dev.h"
#include "KV61RT/Dev/Info.h"
#include "KV61RT/Dev/Map.h"
#include "KV61RT/Forms/Pages/Grids.h"
#include "KV61RT/Forms/Trees/Big.h"
#include "KV61RT/GlobalVars.h"
#include "KV61RT/Lib/Num.h"
#include "KV61RT/Lib/RegInfo/Cluster.h"
#include "KV61RT/MainForm.h"
#include "KV61RT/ufrmMeasStatus.h"
#include "Menus.h"
#include "ModalDriver.h"
#include "PtyModbusSlave.h"
#include "SysUtils.h"
#include "TestImages.h"
#include "TreeView.h"
#include "uBasicLib.h"
#include "uFormPanel.h"
#include "uJumpAllow.h"
#include "KV61RT/uKV61RT_Password.h"
#include "uKVMessages.h"
#include "uKVPassword.h"
#include "uRegCtlManager.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>
#include <QProcess>
#include <QRegularExpression>
#include <QTabBar>
#include <QTimer>

using namespace scantest;
using KV61RT::TKV61RT_MainForm;

namespace {

// Counts the device-window destruction messages the main window receives.
class KV61RTScanDestroyed : public QObject
{
public:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Type(WM_DEVFORM_DESTROYED)) ++Count;
        return false;
    }
    int Count = 0;
};

// Answers the password form with Text whenever it shows; counts the forms answered.
class KV61RTScanPassword
{
public:
    explicit KV61RTScanPassword(const QString& Text)
    {
        fTimer.setInterval(5);
        QObject::connect(&fTimer, &QTimer::timeout, [this, Text] {
            auto* f = qobject_cast<TfrmPassword*>(QApplication::activeModalWidget());
            if (!f) return;
            ++Asked;
            f->edtPassword->SetText(Text);
            f->btnOk->Click();
        });
        fTimer.start();
    }
    int Asked = 0;

private:
    QTimer fTimer;
};

// Runs a Python script with openpyxl; its output lines.
QStringList KV61RTScanPython(const QString& Script, const QStringList& Args)
{
    const QByteArray out = TestTools::RunPython(Script, Args, 30000);
    QStringList lines = QString::fromUtf8(out).split(u'\n', Qt::SkipEmptyParts);
    return lines;
}

class KV61RTScanWindow : public TProgramFixture
{
protected:
    QString ExtraSQL() const override
    {
        return QStringLiteral(
            "INSERT INTO LibNames (LibID, Vendor, VendorID, DirID, Name, Ident, LibName, DBName) VALUES "
            "(50, 'NVL', 1, 7, 'RT-Demo', 'RT-DEMO-MODEL-1', 'libkvgKV61RT_Demo.so', 'KV61RT/RTDemo.db');"
            "INSERT INTO LibInfo (LibID, Active, FormClass) VALUES (50, 1, 'TKV61RT_DEMO_MAINFORM');");
    }
    void SetUp() override
    {
        TProgramFixture::SetUp();
        if (!TPtyModbusSlave::RelaySimUnavailable().isEmpty())
            FAIL() << TPtyModbusSlave::RelaySimUnavailable().toStdString();
        ASSERT_TRUE(QFile::copy(QStringLiteral(VORNA_BUILD_DIR "/bin/IntfData.db"),
                                fProg.filePath(QStringLiteral("IntfData.db"))));
        fSavedFormat = FormatSettings;
        FormatSettings.DecimalSeparator = u'.';
        KV61RT::SetUpdateValuesStatus(true);
    }
    void TearDown() override
    {
        for (QWidget* w : fMain ? Windows() : QList<QWidget*>()) {
            if (auto* f = qobject_cast<TKV61RT_MainForm*>(w)) f->SetSaveChangeQuestion([] { return int(jWithOutSave); });
            delete w;
        }
        KV61RT::SetUpdateValuesStatus(false);
        FormatSettings = fSavedFormat;
        if (KVLib && KVLib->RTUConnection()) KVLib->RTUConnection()->Close();
        fSlave.Stop();
        TProgramFixture::TearDown();
    }

    static QString Hex(const QByteArray& B) { return QString::fromLatin1(B.toHex()); }

    // The model's settings as the relay holds them: every stage at its lowest setting where the model
    // leaves it at 0 (below its range), both CRC words right.
    static QByteArray RelaySettings(QByteArray& CrcWord)
    {
        TSQLiteConnection db;
        db.Open(QStringLiteral(VORNA_TEST_PLUGIN_DIR "/KV61RT/RTDemo.db"), TSQLiteConnection::TOpenMode::ReadOnly);
        TSQLiteStatement st(db, QStringLiteral("SELECT EmulData FROM tblAdresMap WHERE Name = 'MapSetingsB_UST'"));
        QByteArray ust = st.Step() ? st.Column(0).toByteArray() : QByteArray();
        if (ust.size() != 300) return {};
        // Two groups of four stages of 5 bytes from 258; the stage's setting is its bytes 1-2 (0.5 = 00 80).
        for (int stage = 0; stage < 8; ++stage) {
            const int at = 258 + 5 * stage + 1;
            if (ust[at] == 0 && ust[at + 1] == 0) ust[at + 1] = char(0x80);
        }
        const quint16 crc0 = KV61RT::TLib_Num::CRC16(ust.left(256));
        ust[256] = char(crc0 & 0xFF);
        ust[257] = char(crc0 >> 8);
        const quint16 crc1 = KV61RT::TLib_Num::CRC16(ust.mid(258));
        CrcWord = QByteArray(1, char(crc1 & 0xFF)) + QByteArray(1, char(crc1 >> 8));
        return ust;
    }

    // The simulator on slave 1 with the model's databases, its trade area, the password register and the
    // maker's edit session (password 7, settings guarded, both CRCs checked at completion).
    void StartRelay()
    {
        const QString models = QStringLiteral(VORNA_TEST_PLUGIN_DIR "/KV61RT/");
        QByteArray crcWord;
        const QByteArray ust = RelaySettings(crcWord);
        ASSERT_EQ(ust.size(), 300);
        const QByteArray trade =
            QByteArray("61RT-2205-A1") + QByteArray(4, '\xFF') + QByteArray("1234") + QByteArray(12, '\xFF');
        const QJsonObject memory{{"0xE000", "07"},           {"61440", Hex(trade)},    {"0x00F100", "0007"},
                                 {"0x00E010", "0000"},       {"0x00E020", "00"},       {"0x010000", Hex(ust)},
                                 {"0x010200", Hex(crcWord)}};
        const QJsonObject session{{"status", 7},
                                  {"password", 7},
                                  {"requireSession", true},
                                  {"guarded", QJsonArray{QJsonArray{"0x010000", 300}, QJsonArray{"0x010200", 2},
                                                         QJsonArray{"0x011000", 96}}},
                                  {"crc", QJsonObject{{"ust", "0x010000"},
                                                      {"length", 300},
                                                      {"offset", 256},
                                                      {"cluster", "0x010200"}}}};
        const QJsonObject scenario{{"memory", memory},
                                   {"server_id", Hex(QByteArray("RT-DEMO-MODEL-1\xFF"))},
                                   {"kv61rtSession", session}};
        ASSERT_TRUE(fSlave.StartRelaySim(
            {models + QStringLiteral("RTDemo.db"), models + QStringLiteral("KV61RT_Global.db")}, scenario,
            fData.path()))
            << fSlave.Error().toStdString();
    }

    // Scans address 1 and opens the one device found, as a double click on the scan list does; the window
    // once it shows the relay's settings, has read the relay's password and is idle.
    TKV61RT_MainForm* ScanAndOpen(const QString& Number = QStringLiteral("100"))
    {
        if (!MainScan || MainScan->FoundDevices().isEmpty()) {
            ScanAddressOne(fSlave.MasterPath());
            if (!MainScan || MainScan->FoundDevices().size() != 1) {
                ADD_FAILURE() << "the scan did not list the relay\n" << fSlave.RelaySimLog().join("\n").toStdString();
                return nullptr;
            }
        }
        const int before = int(Windows().size());
        MainScan->CreateDevForm(0);
        if (Windows().size() != before + 1) {
            ADD_FAILURE() << "no window opened";
            return nullptr;
        }
        QPointer<TKV61RT_MainForm> w = qobject_cast<TKV61RT_MainForm*>(Windows().last());
        if (!w) {
            ADD_FAILURE() << "the window is no KV61RT window";
            return nullptr;
        }
        const bool ready = WaitFor(15000, [&] {
            auto* number = w ? w->findChild<QWidget*>(QStringLiteral("numIset")) : nullptr;
            return number && number->property("Text").toString() == Number && w->DevPassword() == 7 &&
                   !KV61RT::RequestIsRunning();
        });
        if (!ready) {
            ADD_FAILURE() << "the window did not come up with " << Number.toStdString() << "\n"
                          << Texts().join("\n").toStdString();
            return nullptr;
        }
        return w;
    }

    // The number on the settings tab edited as the engineer does it.
    static void EditNumber(TKV61RT_MainForm* W, double Value)
    {
        auto* iset = W->findChild<TWinControl*>(QStringLiteral("numIset"));
        ASSERT_NE(iset, nullptr);
        // The demo page gives the control no limits of its own: those of its register type.
        iset->setProperty("MinValue", 0.0);
        iset->setProperty("MaxValue", 1000.0);
        iset->setProperty("Value", Value);
        W->CtlManager()->OnControlChangeEvent(iset);
    }

    // Shows the window's top-level page of that name.
    static TWinControl* ShowPage(TKV61RT_MainForm* W, const QString& Name)
    {
        auto* pager = qobject_cast<TPageControl*>(W->pMain());
        if (!pager) return nullptr;
        for (int i = 0; i < pager->PageCount(); ++i)
            if (pager->Pages(i)->Name() == Name) {
                pager->TabBar()->setCurrentIndex(i);
                QCoreApplication::processEvents();
                return pager->Pages(i);
            }
        return nullptr;
    }

    // Count bytes of the relay's memory, read through the window's map.
    static QByteArray RelayBytes(TKV61RT_MainForm* W, int Address, int Count, const char* Cluster)
    {
        auto data = std::make_shared<TBytes>();
        bool done = false;
        W->Map()->ReadMemDataEx(
            data, quint32(Address), Count, {}, [&](TObject*) { done = true; }, 0x44,
            W->Map()->FindCluster(QString::fromLatin1(Cluster)));
        return WaitFor(5000, [&] { return done; }) ? QByteArray(*data) : QByteArray();
    }

    // Both settings CRC words of the relay match its bytes.
    static void ExpectRelayCRCsMatch(TKV61RT_MainForm* W)
    {
        const QByteArray ust = RelayBytes(W, 0x010000, 300, "MapSetingsB_UST");
        const QByteArray word = RelayBytes(W, 0x010200, 2, "MapSetingsB_UstCRC16");
        ASSERT_EQ(ust.size(), 300);
        ASSERT_EQ(word.size(), 2);
        EXPECT_EQ(quint16(quint8(ust[256]) | quint8(ust[257]) << 8), KV61RT::TLib_Num::CRC16(ust.left(256)));
        EXPECT_EQ(quint16(quint8(word[0]) | quint8(word[1]) << 8), KV61RT::TLib_Num::CRC16(ust.mid(258)));
    }

    QStringList Texts() const
    {
        QStringList texts;
        for (const auto& b : Boxes())
            texts << b.Caption + " / " + b.Text;
        return texts;
    }
    QStringList Frames() const { return fSlave.RelaySimRequests(true); }

    TPtyModbusSlave fSlave;
    TFormatSettings fSavedFormat;
};

} // namespace

// Scan, open, write inside the session; change again and close answered "save": the write runs first and
// the window goes after its completion, telling the main window once. Opened again from the scan list, it
// reads the written value back and the start CRC check passes without a question.
TEST_F(KV61RTScanWindow, WriteThenCloseWithSaveAndReadBack)
{
    StartRelay();
    KV61RTScanDestroyed destroyed;
    Main()->installEventFilter(&destroyed);
    TKV61RT_MainForm* w = ScanAndOpen();
    ASSERT_NE(w, nullptr);
    KV61RTScanPassword password(QStringLiteral("00007"));

    EditNumber(w, 600);
    int seen = int(Frames().size());
    w->MenuItem(QStringLiteral("mnuSaveToDevice"))->Click();
    ASSERT_TRUE(WaitFor(10000, [&] { return w->CompletedWrites() == 1 && !KV61RT::RequestIsRunning(); }))
        << Texts().join("\n").toStdString();
    EXPECT_EQ(password.Asked, 1);
    const QStringList session = Frames().mid(seen).filter(QRegularExpression("^66 00 E0"));
    EXPECT_EQ(session, QStringList({"66 00 E0 10 02 00 07", "66 00 E0 20 01 01"}));
    EXPECT_EQ(Boxes().back().Text, QStringLiteral("Уставки записаны в устройство и приняты им"));
    EXPECT_EQ(RelayBytes(w, 0x010000, 2, "MapSetingsB_UST"), QByteArray::fromHex("0258"));
    ExpectRelayCRCsMatch(w);

    // Changed again and closed with "save".
    EditNumber(w, 650);
    int questions = 0;
    WhenModal<TfrmJumpAllow>([&questions](TfrmJumpAllow* d) {
        ++questions;
        d->SetModalResult(mrOk);
    });
    QPointer<TKV61RT_MainForm> window(w);
    seen = int(Frames().size());
    window->close();
    ASSERT_TRUE(WaitFor(10000, [&] { return window.isNull(); })) << Texts().join("\n").toStdString();
    EXPECT_EQ(questions, 1);
    EXPECT_FALSE(Frames().mid(seen).filter(QRegularExpression("^66 00 E0 20 01 01")).isEmpty())
        << "the close waited for the session's completion";
    Settle(200);
    EXPECT_EQ(destroyed.Count, 1);

    const std::size_t boxes = Boxes().size();
    w = ScanAndOpen(QStringLiteral("650"));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(Boxes().size(), boxes) << "no CRC question: " << Texts().join("\n").toStdString();
    EXPECT_TRUE(w->CheckMemCRCValues());
    w->close();
    EXPECT_TRUE(WaitFor(3000, [&] { return Windows().isEmpty(); })) << "nothing unsaved";
    Main()->removeEventFilter(&destroyed);
}

// A page of the settings tree, written with "Save Page to Device...": the relay holds its bytes and its
// group's CRC; the monitor tab shows its status windows.
TEST_F(KV61RTScanWindow, SettingsTreePageWriteAndMonitor)
{
    StartRelay();
    TKV61RT_MainForm* w = ScanAndOpen();
    ASSERT_NE(w, nullptr);
    KV61RTScanPassword password(QStringLiteral("00007"));
    w->SetClientWidth(900);
    w->SetClientHeight(560);
    TWinControl* tab = ShowPage(w, QStringLiteral("tsReserve"));
    ASSERT_NE(tab, nullptr);
    ASSERT_NE(w->CreateSettingsFrameEx(tab), nullptr);
    KV61RT::TfrmPage_Grid* grid = w->GetActiveGridControl();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(w->GetActiveGridParent()->tv->Items()->GetFirstNode()->Text(), QStringLiteral("Группа 1"));
    // The grid takes edits once the device password was entered.
    w->DevObj()->Info()->pswd()->SetAccess(true);
    ASSERT_TRUE(grid->grd()->EditCellText(3, 2, QStringLiteral("42.5")));
    grid->ApplyChange();
    const int seen = int(Frames().size());
    w->MenuItem(QStringLiteral("mnuSavePageToDevice"))->Click();
    ASSERT_TRUE(WaitFor(10000, [&] {
        return !Frames().mid(seen).filter(QRegularExpression("^66 00 E0 20")).isEmpty() &&
               !KV61RT::RequestIsRunning();
    })) << Frames().mid(seen).join("\n").toStdString();
    // The session's start, the page (UST address + its lowest offset 258, 20 bytes), its CRC, the completion.
    QStringList writes;
    for (const QString& f : Frames().mid(seen).filter(QRegularExpression("^66 ")))
        writes << f.left(14).trimmed();
    EXPECT_EQ(writes, QStringList({"66 00 E0 10 02", "66 01 01 02 14", "66 01 02 00 02", "66 00 E0 20 01"}));
    EXPECT_EQ(RelayBytes(w, 0x01010D, 2, "MapSetingsB_UST"), QByteArray::fromHex("2A80"));
    ExpectRelayCRCsMatch(w);

    ASSERT_NE(ShowPage(w, QStringLiteral("tsMonitoring")), nullptr);
    KV61RT::TfrmMeasStatus* monitor = w->Monitor();
    ASSERT_NE(monitor, nullptr);
    for (const char* name : {"Monitor_DI", "Monitor_KL", "Monitor_RC"})
        EXPECT_NE(monitor->findChild<TFormPanel*>(QString::fromLatin1(name)), nullptr) << name;
    ShowPage(w, QStringLiteral("tsReserve"));
    Settle(100);
    const QImage shot = Windows().last()->grab().toImage();
    EXPECT_TRUE(ImageNotBlank(shot));
    QDir().mkpath(ArtefactDir());
    EXPECT_TRUE(shot.save(ArtefactDir() + QStringLiteral("/kv61rt-trees-scan.png")));
}

// The settings out to an Excel workbook, one value changed there with openpyxl, the workbook loaded back
// and written: the relay holds the changed value and its CRCs match.
TEST_F(KV61RTScanWindow, ExcelExportEditImportWrite)
{
    StartRelay();
    TKV61RT_MainForm* w = ScanAndOpen();
    ASSERT_NE(w, nullptr);
    KV61RTScanPassword password(QStringLiteral("00007"));
    const QString book = QDir(fData.path()).filePath(QStringLiteral("settings.xlsx"));
    ASSERT_TRUE(w->ExportMainClusterToExcel(book)) << Texts().join("\n").toStdString();
    // The row whose parameter path is the number's gets 150 in its value column.
    const QStringList set = KV61RTScanPython(
        QStringLiteral("import sys, openpyxl\n"
                       "wb = openpyxl.load_workbook(sys.argv[1])\n"
                       "ws = wb.worksheets[0]\n"
                       "for row in ws.iter_rows():\n"
                       "    if row[7].value == sys.argv[2]:\n"
                       "        row[5].value = '150'\n"
                       "        print(row[0].row)\n"
                       "wb.save(sys.argv[1])\n"),
        {book, QStringLiteral("MapSetingsB_UST\\ToAI_Base_Iset")});
    ASSERT_EQ(set.size(), 1) << "one row of the number";

    ASSERT_TRUE(w->ImportMainClusterFromExcel(book)) << Texts().join("\n").toStdString();
    EXPECT_EQ(w->findChild<QWidget*>(QStringLiteral("numIset"))->property("Text").toString(), QStringLiteral("150"));
    EXPECT_TRUE(w->SettingChanged());
    w->SaveChangesToDevice();
    ASSERT_TRUE(WaitFor(10000, [&] { return w->CompletedWrites() == 1 && !KV61RT::RequestIsRunning(); }))
        << Texts().join("\n").toStdString();
    EXPECT_EQ(RelayBytes(w, 0x010000, 2, "MapSetingsB_UST"), QByteArray::fromHex("0096"));
    ExpectRelayCRCsMatch(w);
    EXPECT_EQ(Boxes().back().Text, QStringLiteral("Уставки записаны в устройство и приняты им"));
}
