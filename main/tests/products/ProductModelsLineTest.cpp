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
#include "ModalDriver.h"
#include "SQLite.h"
#include "StdCtrls.h"
#include "TreeView.h"
#include "uJumpAllow.h"
#include "FaultyLineSave.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTableWidget>
#include <memory>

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

    // The product relay started afresh (no relay memory left by an earlier run) with Options; the settings
    // it starts with.
    QByteArray StartFreshProductRelay(const QByteArray& ServerId, const QString& Database, bool Session,
                                      const QStringList& Options)
    {
        QFile::remove(fData.filePath(QStringLiteral("relay.db")));
        StartProductRelay(ServerId, Database, Session, Options);
        return ProductModelsLine_impl::EmulData(Models() + Database, "MapSetingsB_UST");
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

    // The KV61RT-JR6-N4 window from the scan list, once it shows its settings tab, has read the device
    // password and no request runs.
    void OpenKV61RTWindow(QPointer<QWidget>& Window, KV61RT::TKV61RT_MainForm*& W)
    {
        Window = ScanAndOpen(QStringLiteral("KV61RT-JR6-N4"));
        W = qobject_cast<KV61RT::TKV61RT_MainForm*>(Window);
        ASSERT_NE(W, nullptr) << qPrintable(Log());
        ASSERT_TRUE(scantest::WaitFor(15000, [&] {
            return Window && Window->findChild<TTabSheet*>(QStringLiteral("tsSettings")) && W->DevPassword() == 7 &&
                   !KV61RT::RequestIsRunning();
        })) << qPrintable(Log());
    }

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

    // The KV61RT-JR6-N4 window open (OpenKV61RTWindow) with its first overcurrent stage in focus
    // (ShowFirstStage); that stage's grid.
    void OpenFirstStage(QPointer<QWidget>& Window, KV61RT::TKV61RT_MainForm*& W, KV61RT::TfrmPage_Grid*& Grid)
    {
        OpenKV61RTWindow(Window, W);
        if (HasFatalFailure()) return;
        Grid = ShowFirstStage(W);
        ASSERT_NE(Grid, nullptr);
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
    static QByteArray RelayBytes(KV61RT::TKV61RT_Dev_Map* Map, const char* Cluster, int Count)
    {
        KV61RT::TCluster* c = Map ? Map->FindCluster(QString::fromLatin1(Cluster)) : nullptr;
        if (!c) return {};
        auto data = std::make_shared<TBytes>();
        bool done = false;
        Map->ReadMemDataEx(
            data, c->Adres, Count, {}, [&](TObject*) { done = true; }, 0x44, c);
        return scantest::WaitFor(10000, [&] { return done; }) ? QByteArray(*data) : QByteArray();
    }

    // What one save of the first overcurrent stage gave: the relay's word on it ("taken" or "not taken",
    // then the messages shown), the relay's settings image when the window closed, and the shipped one.
    struct TStageSave {
        bool Taken = false;
        QStringList Outcome;
        QByteArray Relay;
        QByteArray Shipped;
    };

    // The KV61RT product relay started with Options, every value of the first group's first overcurrent
    // stage changed and applied, then, with Save, "Save Page to Device" until the window has said how it
    // went. Taken: the relay holds the window's image and CRC word and closing asks nothing; otherwise the
    // settings stay unsaved: closing asks the save question once (answered "without saving").
    void SaveFirstStageOver(const QStringList& Options, bool Save, TStageSave& Result)
    {
        using namespace ProductModelsLine_impl;
        Result.Shipped = StartFreshProductRelay(QByteArray("KV61RT-JR6-N4\xFF"), QStringLiteral("71EBA52C.db"), true,
                                                Options);
        if (IsSkipped() || HasFatalFailure()) return;
        QPointer<QWidget> window;
        KV61RT::TKV61RT_MainForm* w = nullptr;
        KV61RT::TfrmPage_Grid* grid = nullptr;
        OpenFirstStage(window, w, grid);
        if (HasFatalFailure()) return;
        QStringList shown;
        for (int row = 1; row < grid->grd()->RowCount(); ++row)
            shown << grid->grd()->DisplayText(0, row) + u'=' + grid->grd()->DisplayText(1, row);
        ASSERT_EQ(ChangeEveryValue(grid), grid->grd()->RowCount() - 1) << qPrintable(shown.join(u'|'));
        grid->ApplyChange();

        const int seen = int(fSlave.RelaySimRequests(true).size());
        const std::size_t boxes = Boxes().size();
        if (Save) {
            w->MenuItem(QStringLiteral("mnuSavePageToDevice"))->Click();
            // Over: the window said how it went, and the line is idle.
            ASSERT_TRUE(
                scantest::WaitFor(30000, [&] { return Boxes().size() > boxes && !KV61RT::RequestIsRunning(); }))
                << qPrintable(fSlave.RelaySimLog().mid(seen).join(u'\n'));
        }
        Result.Taken = w->CompletedWrites() == 1;
        Result.Outcome << (Result.Taken ? QStringLiteral("taken") : QStringLiteral("not taken"));
        for (std::size_t i = boxes; i < Boxes().size(); ++i)
            Result.Outcome << Boxes()[i].Text;
        const QByteArray image = w->Map()->FindCluster(QStringLiteral("MapSetingsB_UST"))->Data()->Bytes();
        EXPECT_NE(image, Result.Shipped) << "the edits reached the image";
        Result.Relay = RelayBytes(w->Map(), "MapSetingsB_UST", int(image.size()));
        if (Result.Taken) {
            EXPECT_EQ(Boxes().back().Text, QStringLiteral("Уставки записаны в устройство и приняты им"));
            EXPECT_FALSE(w->SettingChanged());
            EXPECT_EQ(Result.Relay.toHex(), image.toHex()) << qPrintable(fSlave.RelaySimLog().mid(seen).join(u'\n'));
            EXPECT_EQ(RelayBytes(w->Map(), "MapSetingsB_UstCRC16", 2).toHex(), ImageCRCWord(image).toHex());
        } else {
            EXPECT_TRUE(w->SettingChanged()) << "the caption marks the settings unsaved";
        }
        // Closing asks only while settings are unsaved; they are then dropped.
        int questions = 0;
        w->SetSaveChangeQuestion([&questions] {
            ++questions;
            return int(jWithOutSave);
        });
        CloseWindow(window);
        EXPECT_EQ(questions, Result.Taken ? 0 : 1) << "the close question";
        if (KVLib && KVLib->RTUConnection()) KVLib->RTUConnection()->Close();
        fSlave.Stop();
    }

    // A KV61G window over the line with every value of its first undervoltage stage changed.
    struct TKV61GStage {
        QPointer<QWidget> Window;
        KV61RT::TfrmPage_GridsWithTopBtn* Grid = nullptr;
        QStringList Edited; // the values the page shows after the edits
        QByteArray Shipped; // the relay's settings as it starts
    };

    // The KV61G product relay started with Options, its window opened with the settings tab shown and the
    // password taken, and every value of the first group's first undervoltage stage changed as a user does.
    void OpenAndChangeUndervoltageStage(const QStringList& Options, TKV61GStage& Stage)
    {
        using namespace ProductModelsLine_impl;
        Stage.Shipped =
            StartFreshProductRelay(QByteArray("KV61G-Y6\xFF"), QStringLiteral("F39EDC62.db"), false, Options);
        if (IsSkipped() || HasFatalFailure()) return;
        Stage.Window = ScanAndOpen(QStringLiteral("KV61G-Y6"));
        ASSERT_FALSE(Stage.Window.isNull()) << qPrintable(Log());
        ASSERT_TRUE(scantest::WaitFor(15000, [&] {
            Stage.Grid = Stage.Window ? Stage.Window->findChild<KV61RT::TfrmPage_GridsWithTopBtn*>(
                                            QStringLiteral("pSettings_grd_ZN1"))
                                      : nullptr;
            return Stage.Grid && Stage.Grid->grd()->DisplayText(1, 1) == u"70.0" && !KV61RT::RequestIsRunning();
        })) << qPrintable(Log());
        ASSERT_NE(ShowTab(Stage.Window, QStringLiteral("pSettings")), nullptr);
        ASSERT_TRUE(scantest::GrantDeviceAccess(Stage.Window));
        const int rows = Stage.Grid->grd()->RowCount() - 1;
        ASSERT_EQ(ChangeEveryValue(Stage.Grid), rows);
        for (int row = 1; row <= rows; ++row)
            Stage.Edited << Stage.Grid->grd()->DisplayText(1, row);
    }

    // After a write of the stage: the page shows the edited values; Taken: none is left a change and the
    // relay holds the window's settings image and its CRC word; otherwise every one is still a change, over
    // the settings the relay was last seen with.
    void CheckUndervoltageStage(const TKV61GStage& Stage, bool Taken)
    {
        using namespace ProductModelsLine_impl;
        auto* w = static_cast<KV61G::TKV61G_MainForm*>(Stage.Window.data());
        const QByteArray image = w->Map()->FindCluster(QStringLiteral("MapSetingsB_UST"))->Data()->Bytes();
        int changed = 0;
        for (int row = 1; row <= int(Stage.Edited.size()); ++row) {
            EXPECT_EQ(Stage.Grid->grd()->DisplayText(1, row), Stage.Edited[row - 1]) << row;
            changed += Stage.Grid->IsCellChanged(1, row);
        }
        if (Taken) {
            EXPECT_EQ(changed, 0);
            EXPECT_NE(image, Stage.Shipped) << "the edits reached the image";
            EXPECT_EQ(RelayBytes(w->Map(), "MapSetingsB_UST", int(image.size())).toHex(), image.toHex()) << qPrintable(Log());
            EXPECT_EQ(RelayBytes(w->Map(), "MapSetingsB_UstCRC16", 2).toHex(), ImageCRCWord(image).toHex());
        } else {
            EXPECT_EQ(changed, int(Stage.Edited.size())) << "the values not written stay changes of the page";
            EXPECT_EQ(image.toHex(), Stage.Shipped.toHex());
        }
    }

    // Closes Window, the save question (the window's own, modal) answered with Answers in turn; how many
    // times it was asked. With WaitForClose the window must be gone afterwards.
    int CloseAnswering(QPointer<QWidget>& Window, const QList<int>& Answers, bool WaitForClose = true)
    {
        // The answerer outlives the close when no question comes: it keeps its count itself.
        auto asked = std::make_shared<int>(0);
        auto answers = std::make_shared<QList<int>>(Answers);
        WhenModal<TfrmJumpAllow>([asked, answers](TfrmJumpAllow* F) {
            ++*asked;
            const int answer = answers->isEmpty() ? int(jCancel) : answers->takeFirst();
            (answer == jWithSave ? F->btnSave : answer == jWithOutSave ? F->btnNoSave : F->btnCancel)->Click();
        });
        if (WaitForClose) {
            CloseWindow(Window);
        } else if (QWidget* frame = Window ? Window->parentWidget() : nullptr) {
            frame->close();
            scantest::WaitFor(3000, [&] { return *asked > 0; });
        }
        return *asked;
    }

    void StopLine()
    {
        if (KVLib && KVLib->RTUConnection()) KVLib->RTUConnection()->Close();
        fSlave.Stop();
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
    QPointer<QWidget> window;
    KV61RT::TKV61RT_MainForm* w = nullptr;
    OpenKV61RTWindow(window, w);
    if (HasFatalFailure()) return;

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
    QPointer<QWidget> window;
    KV61RT::TKV61RT_MainForm* w = nullptr;
    OpenKV61RTWindow(window, w);
    if (HasFatalFailure()) return;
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
    QPointer<QWidget> window;
    KV61RT::TKV61RT_MainForm* w = nullptr;
    KV61RT::TfrmPage_Grid* grid = nullptr;
    OpenFirstStage(window, w, grid);
    if (HasFatalFailure()) return;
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
// does not, the settings stay unsaved. The same seed gives the same outcome. Two cases the shares never
// reach: a line that loses every memory write reply (the edit session is never confirmed open), and
// edits applied and never saved.
TEST_F(ProductModelsOverLine, KV61RTModelPageSavedOverAFaultyLineShowsSavedOnlyWhatTheRelayHolds)
{
    using namespace ProductModelsLine_impl;
    faultyline::ForEachFaultTwice(
        [&](const QStringList& Options, QStringList& Outcome) {
            TStageSave save;
            SaveFirstStageOver(Options, true, save);
            Outcome = save.Outcome;
        },
        QStringLiteral("0x66"));
    if (HasFatalFailure() || IsSkipped()) return;

    const struct {
        const char* Name;
        QStringList Options;
        bool Save;
    } unsaved[] = {
        {"every write reply lost", {"--drop", "1", "--fault-functions", "0x66"}, true},
        {"applied, not saved", {}, false},
    };
    for (const auto& row : unsaved) {
        SCOPED_TRACE(row.Name);
        TStageSave save;
        SaveFirstStageOver(row.Options, row.Save, save);
        if (HasFatalFailure() || IsSkipped()) return;
        EXPECT_FALSE(save.Taken) << qPrintable(save.Outcome.join(u'|'));
        EXPECT_EQ(save.Relay.toHex(), save.Shipped.toHex()) << "the relay keeps its settings";
        if (row.Save) EXPECT_TRUE(save.Outcome.contains(QStringLiteral("Ошибка в работе с устройством")))
            << qPrintable(save.Outcome.join(u'|'));
    }
}

// Every value of the first group's first undervoltage stage of a KV61G relay changed and the page written
// over a line that loses, spoils or delays one reply in five to its memory writes and its confirmation
// (fixed seed, twice each). The window says the relay took the page only when the relay holds the
// window's whole settings image and its CRC word; otherwise it reports the failed write, the page keeps
// the values as its changes over what the relay was last seen with, and closing asks. The same seed gives
// the same outcome. Then the user's own way to write a page, closing with "save", over a line that loses
// every memory write reply: the window stays with the changes, and the next close asks again.
TEST_F(ProductModelsOverLine, KV61GModelPageSavedOverAFaultyLineShowsSavedOnlyWhatTheRelayHolds)
{
    using namespace ProductModelsLine_impl;
    const QString saved = QStringLiteral("Уставки сохранены и применены для устройства");
    faultyline::ForEachFaultTwice(
        [&](const QStringList& Options, QStringList& Outcome) {
            TKV61GStage stage;
            OpenAndChangeUndervoltageStage(Options, stage);
            if (IsSkipped() || HasFatalFailure()) return;
            const int seen = int(fSlave.RelaySimRequests(true).size());
            const std::size_t boxes = Boxes().size();
            stage.Grid->SaveChange(false, nullptr);
            // Over: the window said how it went, and the line is idle.
            ASSERT_TRUE(
                scantest::WaitFor(30000, [&] { return Boxes().size() > boxes && !KV61RT::RequestIsRunning(); }))
                << qPrintable(fSlave.RelaySimLog().mid(seen).join(u'\n'));
            for (std::size_t i = boxes; i < Boxes().size(); ++i)
                Outcome << Boxes()[i].Text;
            const bool taken = Outcome.first() == saved;
            EXPECT_EQ(Outcome.size(), 1) << qPrintable(Outcome.join(u'|'));
            CheckUndervoltageStage(stage, taken);
            Outcome.prepend(taken ? QStringLiteral("taken") : QStringLiteral("not taken"));
            EXPECT_EQ(CloseAnswering(stage.Window, {jWithOutSave}), taken ? 0 : 1) << "the close question";
            StopLine();
        },
        QStringLiteral("0x66,0x67"));
    if (IsSkipped() || HasFatalFailure()) return;

    TKV61GStage stage;
    OpenAndChangeUndervoltageStage({"--drop", "1", "--fault-functions", "0x66"}, stage);
    if (IsSkipped() || HasFatalFailure()) return;
    const std::size_t boxes = Boxes().size();
    EXPECT_EQ(CloseAnswering(stage.Window, {jWithSave}, false), 1);
    ASSERT_TRUE(scantest::WaitFor(30000, [&] { return Boxes().size() > boxes && !KV61RT::RequestIsRunning(); }))
        << qPrintable(Log());
    ASSERT_FALSE(stage.Window.isNull()) << "the window stays while its settings are not written";
    EXPECT_EQ(Boxes().back().Text, QStringLiteral("Ошибочный ответ или связь с устройством отсутствует!"));
    CheckUndervoltageStage(stage, false);
    EXPECT_EQ(CloseAnswering(stage.Window, {jWithOutSave}), 1) << "the next close asks again";
    StopLine();
}
