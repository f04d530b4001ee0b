// Over a pseudo-terminal: the relay simulator serves the product database of a KV61RT and of a KV61G model.
// The program's scan finds and names the relay, its window reads both settings groups and lists the event
// log and the oscillograms; one setting written to the relay is read back equal by a window opened anew.

#include "ProductModelsAccess.h"
#include "ProductModelsFixture.h"

#include "ComCtrls.h"
#include "Grids.h"
#include "JvPageList.h"
#include "KV61RT/Dev/Map.h"
#include "KV61RT/Forms/Pages/Grids.h"
#include "KV61RT/Forms/Trees/Big.h"
#include "KV61RT/Forms/Pages/GridsWithTopBtn.h"
#include "KV61RT/Dev.h"
#include "KV61RT/Dev/Info.h"
#include "KV61RT/GlobalVars.h"
#include "KV61RT/Lib/Num.h"
#include "KV61RT/Lib/RegInfo/Cluster.h"
#include "KV61RT/MainForm.h"
#include "KV61RT/uKV61RT_Password.h"
#include "Menus.h"
#include "SQLite.h"
#include "StdCtrls.h"
#include "TreeView.h"
#include "FaultyLineSave.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTableWidget>

namespace ProductModelsLine_impl {

QByteArray EmulData(const QString& Database, const char* Area)
{
    TSQLiteConnection db;
    db.Open(Database, TSQLiteConnection::TOpenMode::ReadOnly);
    TSQLiteStatement st(db, QStringLiteral("SELECT EmulData FROM tblAdresMap WHERE Name = ?1"));
    st.Bind(1, QString::fromLatin1(Area));
    return st.Step() ? st.Column(0).toByteArray() : QByteArray();
}

// The product models' CRC word: CRC-16/MODBUS of the whole settings image, high byte first.
QByteArray ImageCRCWord(const QByteArray& Image)
{
    const quint16 crc = KV61RT::TLib_Num::CRC16(Image);
    QByteArray word;
    word.append(char(crc >> 8));
    word.append(char(crc & 0xFF));
    return word;
}

// Shows a tab as a click on its title does.
TTabSheet* ShowTab(QWidget* Window, const QString& Name)
{
    auto* sheet = Window->findChild<TTabSheet*>(Name);
    if (!sheet || !sheet->PageControl()) return nullptr;
    sheet->PageControl()->TabBar()->setCurrentIndex(sheet->TabIndex());
    QCoreApplication::processEvents();
    return sheet;
}

// Presses the read button of the log page on Tab and waits for Expected rows; the rows listed.
int ReadLog(QWidget* Tab, int Expected)
{
    auto* read = Tab->findChild<TButton*>(QStringLiteral("btnReadRecords"));
    auto* list = Tab->findChild<QTableWidget*>();
    if (!read || !list) return -1;
    read->Click();
    scantest::WaitFor(10000, [&] { return list->rowCount() == Expected && !KV61RT::RequestIsRunning(); });
    return list->rowCount();
}

} // namespace ProductModelsLine_impl

class ProductModelsOverLine : public scantest::TProductModels<scantest::ModelPackagesOverLine>
{
protected:
    static QString Models() { return scantest::ProductDevMap() + QStringLiteral("/KV61RT/"); }

    // The relay with the maker's edit session over the settings (password 7) and the first AI block of
    // the three tagged oscillograms.
    // Without Session the relay takes settings writes outside an edit session, as a KV61G relay does.
    // Extra goes to the simulator as it is (faults and the like).
    void StartProductRelay(const QByteArray& ServerId, const QString& Database, bool Session = true,
                           const QStringList& Extra = {})
    {
        if (!TPtyModbusSlave::RelaySimUnavailable().isEmpty())
            FAIL() << TPtyModbusSlave::RelaySimUnavailable().toStdString();
        const int ust = int(ProductModelsLine_impl::EmulData(Models() + Database, "MapSetingsB_UST").size());
        ASSERT_GT(ust, 0);
        QJsonObject channels;
        for (int tag = 1; tag <= 3; ++tag) {
            const QByteArray block = QByteArray(1, char(tag)) + QByteArray(79, '\0');
            channels.insert(QString::number(tag),
                            QJsonObject{{"blocks", QJsonArray{QString::fromLatin1(block.toHex())}},
                                        {"prehistory", "0xFFFF"}});
        }
        const QJsonObject memory{{"0xE000", "07"}, {"0x00F100", "0007"}};
        const QJsonObject session{{"status", 7},
                                  {"password", 7},
                                  {"requireSession", true},
                                  {"guarded", QJsonArray{QJsonArray{"0x010000", ust}}}};
        QJsonObject scenario{{"memory", memory},
                             {"server_id", QString::fromLatin1(ServerId.toHex())},
                             {"ai", QJsonObject{{"channels", channels}}}};
        if (Session) scenario.insert(QStringLiteral("kv61rtSession"), session);
        ASSERT_TRUE(fSlave.StartRelaySim({Models() + Database, Models() + QStringLiteral("KV61RT_Global.db")},
                                         scenario, fData.path(), Extra))
            << fSlave.Error().toStdString();
    }

    QWidget* ScanAndOpen(const QString& Name)
    {
        Scan();
        if (MainScan->FoundDevices().size() != 1) return nullptr;
        auto* dev = qobject_cast<IDevGlobalInfo*>(MainScan->FoundDevices()[0].data());
        EXPECT_EQ(dev ? dev->DeviceName() : QString(), Name);
        MainScan->CreateDevForm(0);
        return Windows().size() == 1 ? Windows()[0] : nullptr;
    }

    QString Log() const { return fSlave.RelaySimLog().join(u'\n'); }

    // The settings tab shown with the first group's first overcurrent stage as the page in focus, and the
    // device password taken (the grid takes edits then); that page's grid.
    static KV61RT::TfrmPage_Grid* ShowFirstStage(KV61RT::TKV61RT_MainForm* W)
    {
        TTabSheet* tab = ProductModelsLine_impl::ShowTab(W, QStringLiteral("tsSettings"));
        auto* tree = tab ? tab->findChild<KV61RT::TfrmTreeBig*>() : nullptr;
        auto* grid = W->findChild<KV61RT::TfrmPage_Grid*>(QStringLiteral("tsSettings_grd_MTZ1"));
        TTreeNode* node = tree && grid ? tree->tv->Items()->GetFirstNode() : nullptr;
        while (node && tree->GetGridControlByNode(node) != grid)
            node = node->GetNext();
        if (!node || !tree->ActivatePageByNode(node) || W->GetActiveGridControl() != grid) return nullptr;
        W->DevObj()->Info()->pswd()->SetAccess(true);
        return grid;
    }

    // Every value of the grid's value column changed as a user does it: a number one step up (down where up
    // leaves its range), a list at its next item, a box toggled; how many cells are now changed.
    static int ChangeEveryValue(KV61RT::TfrmPage_Grid* Grid)
    {
        TStringGrid* g = Grid->grd();
        int changed = 0;
        for (int row = 1; row < g->RowCount(); ++row) {
            const TGridEditorProp prop = g->CellEditorProp(1, row);
            if (!prop.ComboItems.isEmpty()) {
                const int now = int(prop.ComboItems.indexOf(g->DisplayText(1, row)));
                g->SelectComboItem(1, row, (now + 1) % int(prop.ComboItems.size()));
            } else if (!g->ToggleCheckBox(1, row)) {
                bool number = false;
                const double value = g->DisplayText(1, row).toDouble(&number);
                const qsizetype point = g->DisplayText(1, row).indexOf(u'.');
                const int decimals = point < 0 ? 0 : int(g->DisplayText(1, row).size() - point - 1);
                const double up = value + prop.Increment;
                const double next = up <= prop.MaxValue ? up : value - prop.Increment;
                if (number) g->EditCellText(1, row, QString::number(next, 'f', decimals));
            }
            changed += Grid->IsCellChanged(1, row);
        }
        return changed;
    }

    // Count bytes of the relay's area Cluster from its start, read through the window's map.
    static QByteArray RelayBytes(KV61RT::TKV61RT_MainForm* W, const char* Cluster, int Count)
    {
        KV61RT::TCluster* c = W->Map()->FindCluster(QString::fromLatin1(Cluster));
        if (!c) return {};
        auto data = std::make_shared<TBytes>();
        bool done = false;
        W->Map()->ReadMemDataEx(
            data, c->Adres, Count, {}, [&](TObject*) { done = true; }, 0x44, c);
        return scantest::WaitFor(10000, [&] { return done; }) ? QByteArray(*data) : QByteArray();
    }

    // The window opened again from the scan list, once it shows the grid Name of its settings tab.
    TStringGrid* ReopenAndFindGrid(const QString& Name, QPointer<QWidget>& Window)
    {
        MainScan->CreateDevForm(0);
        Window = Windows().size() == 1 ? Windows()[0] : nullptr;
        TStringGrid* grid = nullptr;
        scantest::WaitFor(15000, [&] {
            QWidget* page = Window ? Window->findChild<QWidget*>(Name) : nullptr;
            grid = page ? page->findChild<TStringGrid*>() : nullptr;
            return grid && !grid->DisplayText(1, 1).isEmpty() && !KV61RT::RequestIsRunning();
        });
        return grid;
    }
};

TEST_F(ProductModelsOverLine, KV61RTModelReadsBothGroupsAndListsItsLogs)
{
    using namespace ProductModelsLine_impl;
    StartProductRelay(QByteArray("KV61RT-JR6-N4\xFF"), QStringLiteral("71EBA52C.db"));
    if (IsSkipped()) return;
    QPointer<QWidget> window = ScanAndOpen(QStringLiteral("KV61RT-JR6-N4"));
    auto* w = qobject_cast<KV61RT::TKV61RT_MainForm*>(window);
    ASSERT_NE(w, nullptr) << qPrintable(Log());
    ASSERT_TRUE(scantest::WaitFor(15000, [&] {
        return window && window->findChild<TTabSheet*>(QStringLiteral("tsSettings")) && w->DevPassword() == 7 &&
               !KV61RT::RequestIsRunning();
    })) << qPrintable(Log());

    // Both groups as the relay holds them.
    const QByteArray stored = EmulData(Models() + QStringLiteral("71EBA52C.db"), "MapSetingsB_UST");
    KV61RT::TCluster* settings = w->Map()->FindCluster(QStringLiteral("MapSetingsB_UST"));
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(QByteArray(settings->Data()->Bytes()), stored);
    TTabSheet* tab = ShowTab(window, QStringLiteral("tsSettings"));
    ASSERT_NE(tab, nullptr);
    auto* tree = tab->findChild<KV61RT::TfrmTreeBig*>();
    ASSERT_NE(tree, nullptr);
    for (const char* name : {"tsSettings_grd_MTZ1", "tsSettings_grd_MTZ2"}) {
        auto* grid = tab->findChild<KV61RT::TfrmPage_Grid*>(QString::fromLatin1(name));
        ASSERT_NE(grid, nullptr) << name;
        EXPECT_EQ(grid->grd()->DisplayText(1, 1), QByteArray(name).endsWith('1') ? u"5.00" : u"6.00") << name;
    }

    // The event log and the oscillogram list from the relay.
    TTabSheet* events = ShowTab(window, QStringLiteral("tsEvents"));
    ASSERT_NE(events, nullptr);
    EXPECT_EQ(ReadLog(events, 22), 22) << qPrintable(Log());
    TTabSheet* oscil = ShowTab(window, QStringLiteral("tsOscil"));
    ASSERT_NE(oscil, nullptr);
    EXPECT_EQ(ReadLog(oscil, 3), 3) << qPrintable(Log());
    for (const TMessageBoxRequest& box : Boxes())
        ADD_FAILURE() << qPrintable(box.Text);
    KeepGrab(window, QStringLiteral("product-kv61rt-jr6-n4-pty.png"));
    CloseWindow(window);
}

TEST_F(ProductModelsOverLine, KV61GModelReadsBothGroupsAndListsItsLogs)
{
    using namespace ProductModelsLine_impl;
    StartProductRelay(QByteArray("KV61G-Y6\xFF"), QStringLiteral("F39EDC62.db"));
    if (IsSkipped()) return;
    QPointer<QWidget> window = ScanAndOpen(QStringLiteral("KV61G-Y6"));
    ASSERT_FALSE(window.isNull()) << qPrintable(Log());
    // Both groups' first undervoltage stage as the relay holds them.
    for (const auto& [name, value] : {std::pair{"pSettings_grd_ZN1", "70.0"}, std::pair{"pSettings_grd_ZN2", "70.0"}}) {
        TStringGrid* grid = nullptr;
        EXPECT_TRUE(scantest::WaitFor(15000, [&, name = name, value = value] {
            QWidget* page = window ? window->findChild<QWidget*>(QString::fromLatin1(name)) : nullptr;
            grid = page ? page->findChild<TStringGrid*>() : nullptr;
            return grid && grid->DisplayText(1, 1) == QString::fromLatin1(value);
        })) << name << " " << (grid ? qPrintable(grid->DisplayText(1, 1)) : "no grid");
    }
    scantest::WaitFor(3000, [] { return !KV61RT::RequestIsRunning(); });
    for (const auto& [tab, rows] : {std::pair{"pEventLog", 22}, std::pair{"pOscil", 3}}) {
        TTabSheet* sheet = ShowTab(window, QString::fromLatin1(tab));
        ASSERT_NE(sheet, nullptr) << tab;
        EXPECT_EQ(ReadLog(sheet, rows), rows) << tab << qPrintable(Log());
    }
    for (const TMessageBoxRequest& box : Boxes())
        ADD_FAILURE() << qPrintable(box.Text);
    KeepGrab(window, QStringLiteral("product-kv61g-y6-pty.png"));
    CloseWindow(window);
}

// The KV61RT window writes the whole settings image inside the relay's edit session; the relay holds the
// new first stage of the first group, and a window opened anew shows it.
TEST_F(ProductModelsOverLine, KV61RTModelWritesOneSettingAndReadsItBack)
{
    using namespace ProductModelsLine_impl;
    StartProductRelay(QByteArray("KV61RT-JR6-N4\xFF"), QStringLiteral("71EBA52C.db"));
    if (IsSkipped()) return;
    QPointer<QWidget> window = ScanAndOpen(QStringLiteral("KV61RT-JR6-N4"));
    auto* w = qobject_cast<KV61RT::TKV61RT_MainForm*>(window);
    ASSERT_NE(w, nullptr) << qPrintable(Log());
    ASSERT_TRUE(scantest::WaitFor(15000, [&] {
        return window && window->findChild<TTabSheet*>(QStringLiteral("tsSettings")) && w->DevPassword() == 7 &&
               !KV61RT::RequestIsRunning();
    })) << qPrintable(Log());
    ASSERT_NE(ShowTab(window, QStringLiteral("tsSettings")), nullptr);
    auto* grid = window->findChild<KV61RT::TfrmPage_Grid*>(QStringLiteral("tsSettings_grd_MTZ1"));
    ASSERT_NE(grid, nullptr);
    // The grid takes edits once the device password was entered.
    w->DevObj()->Info()->pswd()->SetAccess(true);
    ASSERT_TRUE(grid->grd()->EditCellText(1, 1, QStringLiteral("5.50")));
    grid->ApplyChange();
    w->MenuItem(QStringLiteral("mnuSaveToDevice"))->Click();
    ASSERT_TRUE(scantest::WaitFor(15000, [&] { return w->CompletedWrites() == 1 && !KV61RT::RequestIsRunning(); }))
        << qPrintable(Log());
    ASSERT_FALSE(Boxes().empty());
    EXPECT_EQ(Boxes().back().Text, QStringLiteral("Уставки записаны в устройство и приняты им"));
    const QByteArray written = w->Map()->FindCluster(QStringLiteral("MapSetingsB_UST"))->Data()->Bytes();
    EXPECT_NE(written, EmulData(Models() + QStringLiteral("71EBA52C.db"), "MapSetingsB_UST"));
    const std::size_t boxes = Boxes().size();
    CloseWindow(window);

    MainScan->CreateDevForm(0);
    window = Windows().size() == 1 ? Windows()[0] : nullptr;
    w = qobject_cast<KV61RT::TKV61RT_MainForm*>(window);
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(scantest::WaitFor(15000, [&] {
        return window && window->findChild<TTabSheet*>(QStringLiteral("tsSettings")) && !KV61RT::RequestIsRunning();
    })) << qPrintable(Log());
    EXPECT_EQ(QByteArray(w->Map()->FindCluster(QStringLiteral("MapSetingsB_UST"))->Data()->Bytes()), written);
    // The write carried the CRC of the new image, high byte first.
    EXPECT_EQ(QByteArray(w->Map()->FindCluster(QStringLiteral("MapSetingsB_UstCRC16"))->Data()->Bytes()).toHex(),
              ImageCRCWord(written).toHex());
    ASSERT_NE(ShowTab(window, QStringLiteral("tsSettings")), nullptr);
    grid = window->findChild<KV61RT::TfrmPage_Grid*>(QStringLiteral("tsSettings_grd_MTZ1"));
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->grd()->DisplayText(1, 1), u"5.50");
    EXPECT_EQ(Boxes().size(), boxes) << qPrintable(Boxes().back().Text);
    CloseWindow(window);
}

// "Save Page to Device" on a product model: the page in focus (the first group's first overcurrent stage)
// goes to the relay inside its edit session, then the one CRC word of the whole settings image, high byte
// first. A window opened anew reads both, finds them agreeing (no CRC question) and shows the new value.
TEST_F(ProductModelsOverLine, KV61RTModelSavesOnePageAndTheImagesCRC)
{
    using namespace ProductModelsLine_impl;
    StartProductRelay(QByteArray("KV61RT-JR6-N4\xFF"), QStringLiteral("71EBA52C.db"));
    if (IsSkipped()) return;
    QPointer<QWidget> window = ScanAndOpen(QStringLiteral("KV61RT-JR6-N4"));
    auto* w = qobject_cast<KV61RT::TKV61RT_MainForm*>(window);
    ASSERT_NE(w, nullptr) << qPrintable(Log());
    ASSERT_TRUE(scantest::WaitFor(15000, [&] {
        return window && window->findChild<TTabSheet*>(QStringLiteral("tsSettings")) && w->DevPassword() == 7 &&
               !KV61RT::RequestIsRunning();
    })) << qPrintable(Log());
    KV61RT::TfrmPage_Grid* grid = ShowFirstStage(w);
    ASSERT_NE(grid, nullptr);
    ASSERT_TRUE(grid->grd()->EditCellText(1, 1, QStringLiteral("5.50")));
    grid->ApplyChange();
    const int seen = int(fSlave.RelaySimRequests(true).size());
    const std::size_t boxes = Boxes().size();
    w->MenuItem(QStringLiteral("mnuSavePageToDevice"))->Click();
    const auto sent = [&] { return fSlave.RelaySimRequests(true).mid(seen); };
    const auto crcFrame = [&] {
        for (const QString& f : sent())
            if (f.startsWith(u"66 01 04 00 02 ")) return f;
        return QString();
    };
    ASSERT_TRUE(scantest::WaitFor(15000, [&] { return !crcFrame().isEmpty() && !KV61RT::RequestIsRunning(); }))
        << qPrintable(sent().join(u'\n'));
    scantest::WaitFor(3000, [] { return !KV61RT::RequestIsRunning(); });
    // The relay took the page and closed its session; nothing else was said.
    ASSERT_EQ(Boxes().size(), boxes + 1);
    EXPECT_EQ(Boxes().back().Text, QStringLiteral("Уставки записаны в устройство и приняты им"));
    const QByteArray written = w->Map()->FindCluster(QStringLiteral("MapSetingsB_UST"))->Data()->Bytes();
    const QByteArray word = ImageCRCWord(written);
    EXPECT_EQ(crcFrame(), QStringLiteral("66 01 04 00 02 ") + QString::fromLatin1(word.toHex(' ').toUpper()));
    // The page itself went before its CRC, from the stage's first byte (71 bytes into the group).
    const QStringList frames = sent();
    const qsizetype page = frames.indexOf(QRegularExpression(QStringLiteral("66 01 00 47 .*")));
    EXPECT_GE(page, 0) << qPrintable(frames.join(u'\n'));
    EXPECT_LT(page, frames.indexOf(crcFrame()));
    const std::size_t before = Boxes().size();
    CloseWindow(window);

    MainScan->CreateDevForm(0);
    window = Windows().size() == 1 ? Windows()[0] : nullptr;
    w = qobject_cast<KV61RT::TKV61RT_MainForm*>(window);
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(scantest::WaitFor(15000, [&] {
        return window && window->findChild<TTabSheet*>(QStringLiteral("tsSettings")) && !KV61RT::RequestIsRunning();
    })) << qPrintable(Log());
    EXPECT_EQ(QByteArray(w->Map()->FindCluster(QStringLiteral("MapSetingsB_UST"))->Data()->Bytes()), written);
    EXPECT_EQ(QByteArray(w->Map()->FindCluster(QStringLiteral("MapSetingsB_UstCRC16"))->Data()->Bytes()).toHex(),
              word.toHex());
    ASSERT_NE(ShowTab(window, QStringLiteral("tsSettings")), nullptr);
    grid = window->findChild<KV61RT::TfrmPage_Grid*>(QStringLiteral("tsSettings_grd_MTZ1"));
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->grd()->DisplayText(1, 1), u"5.50");
    EXPECT_EQ(Boxes().size(), before) << "no CRC question: " << qPrintable(Boxes().back().Text);
    CloseWindow(window);
}

// The KV61G window writes one settings page with the CRC of the new image and the confirmation; a window
// opened anew reads the new value from the relay.
TEST_F(ProductModelsOverLine, KV61GModelWritesOneSettingAndReadsItBack)
{
    StartProductRelay(QByteArray("KV61G-Y6\xFF"), QStringLiteral("F39EDC62.db"), false);
    if (IsSkipped()) return;
    QPointer<QWidget> window = ScanAndOpen(QStringLiteral("KV61G-Y6"));
    ASSERT_FALSE(window.isNull()) << qPrintable(Log());
    KV61RT::TfrmPage_GridsWithTopBtn* grid = nullptr;
    ASSERT_TRUE(scantest::WaitFor(15000, [&] {
        grid = window ? window->findChild<KV61RT::TfrmPage_GridsWithTopBtn*>(QStringLiteral("pSettings_grd_ZN1"))
                      : nullptr;
        return grid && grid->grd()->DisplayText(1, 1) == u"70.0" && !KV61RT::RequestIsRunning();
    })) << qPrintable(Log());
    ASSERT_TRUE(scantest::GrantDeviceAccess(window));
    ASSERT_TRUE(grid->grd()->EditCellText(1, 1, QStringLiteral("75.5")));
    grid->SaveChange(false, nullptr);
    ASSERT_TRUE(scantest::WaitFor(15000, [&] { return !Boxes().empty() && !KV61RT::RequestIsRunning(); }))
        << qPrintable(Log());
    EXPECT_EQ(Boxes().back().Text, QStringLiteral("Уставки сохранены и применены для устройства")) << qPrintable(Log());
    const std::size_t boxes = Boxes().size();
    CloseWindow(window);

    TStringGrid* again = ReopenAndFindGrid(QStringLiteral("pSettings_grd_ZN1"), window);
    ASSERT_NE(again, nullptr) << qPrintable(Log());
    EXPECT_EQ(again->DisplayText(1, 1), u"75.5");
    EXPECT_EQ(Boxes().size(), boxes) << "no CRC question: " << qPrintable(Boxes().back().Text);
    CloseWindow(window);
}

// Every number of the first group's first overcurrent stage changed and the page saved over a line that
// loses, spoils or delays one memory write reply in five (fixed seed, twice each): when the window says
// the relay took the settings, the relay holds the window's whole settings image and its CRC word; when it
// does not, the settings stay unsaved. The same seed gives the same outcome.
TEST_F(ProductModelsOverLine, KV61RTModelPageSavedOverAFaultyLineShowsSavedOnlyWhatTheRelayHolds)
{
    using namespace ProductModelsLine_impl;
    const QString database = QStringLiteral("71EBA52C.db");
    faultyline::ForEachFaultTwice(
        [&](const QStringList& Options, QStringList& Outcome) {
            QFile::remove(fData.filePath(QStringLiteral("relay.db")));
            StartProductRelay(QByteArray("KV61RT-JR6-N4\xFF"), database, true, Options);
            if (IsSkipped() || HasFatalFailure()) return;
            QPointer<QWidget> window = ScanAndOpen(QStringLiteral("KV61RT-JR6-N4"));
            auto* w = qobject_cast<KV61RT::TKV61RT_MainForm*>(window);
            ASSERT_NE(w, nullptr) << qPrintable(Log());
            ASSERT_TRUE(scantest::WaitFor(15000, [&] {
                return window && window->findChild<TTabSheet*>(QStringLiteral("tsSettings")) &&
                       w->DevPassword() == 7 && !KV61RT::RequestIsRunning();
            })) << qPrintable(Log());
            KV61RT::TfrmPage_Grid* grid = ShowFirstStage(w);
            ASSERT_NE(grid, nullptr);
            QStringList shown;
            for (int row = 1; row < grid->grd()->RowCount(); ++row)
                shown << grid->grd()->DisplayText(0, row) + u'=' + grid->grd()->DisplayText(1, row);
            ASSERT_EQ(ChangeEveryValue(grid), grid->grd()->RowCount() - 1) << qPrintable(shown.join(u'|'));
            grid->ApplyChange();

            const int seen = int(fSlave.RelaySimRequests(true).size());
            const std::size_t boxes = Boxes().size();
            w->MenuItem(QStringLiteral("mnuSavePageToDevice"))->Click();
            // Over: the window said how it went, and the line is idle.
            ASSERT_TRUE(scantest::WaitFor(30000, [&] { return Boxes().size() > boxes && !KV61RT::RequestIsRunning(); }))
                << qPrintable(fSlave.RelaySimLog().mid(seen).join(u'\n'));
            const bool taken = w->CompletedWrites() == 1;
            int questions = 0;
            Outcome << (taken ? QStringLiteral("taken") : QStringLiteral("not taken"));
            for (std::size_t i = boxes; i < Boxes().size(); ++i)
                Outcome << Boxes()[i].Text;
            const QByteArray image = w->Map()->FindCluster(QStringLiteral("MapSetingsB_UST"))->Data()->Bytes();
            EXPECT_NE(image, EmulData(Models() + database, "MapSetingsB_UST")) << "the edits reached the image";
            // Closing asks only while settings are unsaved; they are then dropped.
            w->SetSaveChangeQuestion([&questions] {
                ++questions;
                return int(jWithOutSave);
            });
            if (taken) {
                EXPECT_EQ(Boxes().back().Text, QStringLiteral("Уставки записаны в устройство и приняты им"));
                EXPECT_FALSE(w->SettingChanged());
                EXPECT_EQ(RelayBytes(w, "MapSetingsB_UST", int(image.size())).toHex(), image.toHex())
                    << qPrintable(fSlave.RelaySimLog().mid(seen).join(u'\n'));
                EXPECT_EQ(RelayBytes(w, "MapSetingsB_UstCRC16", 2).toHex(), ImageCRCWord(image).toHex());
            }
            CloseWindow(window);
            // A save the relay did not take leaves the settings unsaved.
            EXPECT_EQ(questions, taken ? 0 : 1) << "the close question";
            if (KVLib && KVLib->RTUConnection()) KVLib->RTUConnection()->Close();
            fSlave.Stop();
        },
        QStringLiteral("0x66"));
}
