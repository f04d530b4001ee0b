// The whole KV61-E5P and KV61-E58 windows, from the emulated-device list and over a line to the relay
// simulator: with both passwords given, every tab is visited, every node of the configuration and
// settings trees shown, both logs and the oscillogram list read; no error box may appear, no page or
// grid stay empty. One picture per tab and road.

#include "KV61E5PFixture.h"

#include "KV61/KV61Forms/Log/Alarm/ufrmKV61_LogAlarmTable.h"
#include "KV61/KV61Forms/Log/ufrmKV61_pgcLog.h"
#include "KV61/KV61Forms/ufrm61_DBTreePage.h"
#include "TKVGrid.h"
#include "JvPageList.h"
#include "TreeView.h"
#include "uLogTable.h"
#include "uOscilRead.h"

#include <QAbstractItemModel>
#include <QJsonArray>
#include <QTabBar>
#include <QTableView>

using namespace kv61e5p;

namespace {

class KV61E5PWholeWindow : public E5PWindows
{
protected:
    void Grab(TfrmKV61_DevMain* Window, const QString& File)
    {
        Main()->resize(1400, 1000);
        if (QWidget* frame = Window->parentWidget()) frame->resize(1100, 720);
        EXPECT_TRUE(WaitQuiet(Window, true)) << PendingTransactions(Window) << " transactions pending";
        KeepGrab(Main(), File);
    }
    // Every node of a page tree shown in turn; each must bring a page with controls on it.
    static void WalkTree(Tfrm61_DBTreePage* Tree)
    {
        ASSERT_NE(Tree, nullptr);
        if (!Tree->WasActive()) Tree->FirstActive();
        const int nodes = Tree->pgTreeView->Items()->Count();
        EXPECT_GT(nodes, 0) << Tree->objectName().toStdString();
        for (int i = 0; i < nodes; ++i) {
            TTreeNode* node = Tree->pgTreeView->Items()->Item(i);
            Tree->pgTreeView->SetSelected(node);
            WaitFor(5000, [Tree] { return !Tree->IsBusy(); });
        }
        int filled = 0;
        for (QWidget* w : Tree->findChildren<QWidget*>())
            if (w->inherits("TKVSpinEdit") || w->inherits("TKVComboBox") || w->inherits("TKVCheckBox")) ++filled;
        EXPECT_GT(filled, 0) << Tree->objectName().toStdString();
    }
    static int Rows(TfrmLogTable* Page) { return Page->grd->model() ? Page->grd->model()->rowCount() : -1; }

    // Visits every tab of the window; Prefix names the pictures ("e5p-whole", "e58-whole-pty").
    void Walk(TfrmKV61_DevMain* Window, const QString& Prefix)
    {
        TfrmMain61_Pgc* pgc = Window->MainPgc();
        ASSERT_NE(pgc, nullptr);
        for (int t = 0; t < pgc->pgc->PageCount(); ++t) {
            TTabSheet* tab = pgc->pgc->Pages(t);
            if (!tab->TabVisible()) continue;
            SCOPED_TRACE(tab->Name().toStdString());
            // A tab asks for its password when it comes to the front.
            const bool comes = pgc->pgc->ActivePage() != tab;
            if (comes && tab == pgc->tsConfig) AnswerPassword(QStringLiteral("2222"));
            if (comes && tab == pgc->tsSetting) AnswerPassword(QStringLiteral("1111"));
            pgc->pgc->TabBar()->setCurrentIndex(tab->TabIndex());
            EXPECT_TRUE(WaitQuiet(Window, true)) << PendingTransactions(Window) << " transactions pending";
            EXPECT_GE(tab->ControlCount(), 1);
            if (tab == pgc->tsConfig || tab == pgc->tsSetting) {
                WalkTree(tab->findChild<Tfrm61_DBTreePage*>());
            } else if (tab == pgc->tsLog) {
                auto* logs = tab->findChild<TfrmKV61_pgcLog*>();
                ASSERT_NE(logs, nullptr);
                for (int l = 0; l < logs->pgc->PageCount(); ++l) {
                    if (!logs->pgc->Pages(l)->TabVisible()) continue;
                    logs->pgc->TabBar()->setCurrentIndex(logs->pgc->Pages(l)->TabIndex());
                    auto* page = logs->pgc->Pages(l)->findChild<TfrmKV61_LogAlarmTable*>();
                    ASSERT_NE(page, nullptr);
                    WaitFor(5000, [page] { return page->lblCountValue->property("Caption").toString().startsWith("Записей: "); });
                    page->btnGet->Click();
                    EXPECT_TRUE(WaitFor(10000, [page] { return Rows(page) > 0 && !page->pb->isVisible(); }))
                        << page->objectName().toStdString();
                }
            } else if (tab == pgc->tsOscil) {
                auto* osc = tab->findChild<TfrmOscilRead*>();
                ASSERT_NE(osc, nullptr);
                osc->findChild<TButton*>(QStringLiteral("sbnRead"))->Click();
                EXPECT_TRUE(WaitFor(8000, [osc] { return osc->grd->RowCount() >= 2 && !osc->grd->Cells(0, 1).isEmpty(); }));
            }
            Grab(Window, Prefix + u'-' + tab->Name().mid(2).toLower() + QStringLiteral(".png"));
        }
        EXPECT_EQ(BoxTexts(), QString());
    }
};

} // namespace

TEST_F(KV61E5PWholeWindow, BothEmulatedWindowsShowEveryTabFilled)
{
    for (const char* name : {"KV61-E5P", "KV61-E58"}) {
        SCOPED_TRACE(name);
        QPointer<TfrmKV61_DevMain> window = OpenEmulatedWindow(QString::fromLatin1(name));
        ASSERT_TRUE(window);
        Walk(window, QString::fromLatin1(name).mid(5).toLower() + QStringLiteral("-whole"));
        CloseFrame(window.data());
    }
}

TEST_F(KV61E5PWholeWindow, OverTheLineBothWindowsShowEveryTabFilled)
{
    if (!TPtyModbusSlave::RelaySimUnavailable().isEmpty()) FAIL() << TPtyModbusSlave::RelaySimUnavailable().toStdString();
    const struct
    {
        const char* Model;
        const char* Header;
        int RecordSize;
        const char* Prefix;
    } models[] = {{"KV61_E5P", "00 0001 0064 000A 0064 0064 190304050607037A 01 0014", 50, "e5p-whole-pty"},
                  {"KV61_E58", "00 0001 0064 000A 0064 190304050607037A 0001 00", 26, "e58-whole-pty"}};
    for (const auto& m : models) {
        SCOPED_TRACE(m.Model);
        // The relay answers from a copy of the shipped model, with a log record of each kind and one
        // oscillogram of one record.
        const QString model = fData.filePath(QString::fromLatin1(m.Model) + QStringLiteral(".db"));
        ASSERT_TRUE(QFile::copy(QStringLiteral(VORNA_TEST_PLUGIN_DIR "/KV61/") + m.Model + QStringLiteral(".db"), model));
        QFile::setPermissions(model, QFile::ReadOwner | QFile::WriteOwner);
        const QJsonObject scenario{
            {"family", "KV61"},
            {"logs", QJsonObject{{"0x20", QJsonObject{{"capacity", 100}, {"records", QJsonArray{"0F 0001 19030406000000 04 0001 0002"}}}},
                                 {"0x18", QJsonObject{{"capacity", 200}, {"records", QJsonArray{"10 0001 19030405070000 000D 0000 0000"}}}}}},
            {"oscillograms", QJsonObject{{"capacity", 16},
                                         {"descriptions", QJsonObject{{"1", m.Header}}},
                                         {"records", QJsonObject{{"1", QJsonArray{QString(2 * m.RecordSize, u'0')}}}}}}};
        ASSERT_TRUE(fSlave.Start(TPtyModbusSlave::RelaySimOptions({model}, scenario, fData.path())))
            << fSlave.Error().toStdString();
        ScanRange(fSlave.MasterPath(), 1, 1);
        // The configuration tab in front asks for its password at once.
        AnswerPassword(QStringLiteral("2222"));
        QPointer<TfrmKV61_DevMain> window = OpenFound();
        ASSERT_TRUE(window);
        Settle();
        Walk(window, QString::fromLatin1(m.Prefix));
        CloseFrame(window.data());
        if (KVLib && KVLib->RTUConnection()) KVLib->RTUConnection()->Close();
        fSlave.Stop();
    }
}
