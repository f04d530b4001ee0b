#pragma once

// The main program with the shipped KV610-pattern packages: the family forms database beside the program,
// the packages' rows kept, and the relay simulator answering as a KV610 relay from a copy of a model
// database on a pty.

#include "ModelPackagesFixture.h"

#include "ComCtrls.h"
#include "KV610/KV610Forms/Log/ufrmKV610_pgcLog.h"
#include "KV610/KV610Forms/Log/udmKV610_LogAlarmTable.h"
#include "KV610/KV610Forms/Log/ufrmKV610_LogAlarmTable.h"
#include "KV610/KV610Forms/Osc/ufrmKV610_OscilRead.h"
#include "KV610/KV610Forms/Units/uKV610_DB_KV610Forms.h"
#include "KV610/KV610Forms/Units/uKV610_RootInfo.h"
#include "KV610/KV610Forms/Units/uKV610_frmMeasurment.h"
#include "KV610/KV610Forms/Units/ufrmDevConfig.h"
#include "KV610/KV610Forms/Units/ufrmDevSettings.h"
#include "KV610/KV610Forms/Units/ufrmSettingsChanel.h"
#include "KV610/KV610Forms/Units/ufrmSettingsPage.h"
#include "KV610/KV610Forms/Units/uLstPage.h"
#include "KV610/KV610Forms/ufrmDevMain.h"
#include "FaultyLineSave.h"
#include "ModalDriver.h"
#include "SQLite.h"
#include "StdCtrls.h"
#include "StdCtrlsExt.h"
#include "TField.h"
#include "TKVRegImage.h"
#include "TKVRegLable.h"
#include "TKVComboBox.h"
#include "TKVEdit.h"
#include "TKVSpinEdit.h"
#include "KV610/KV610Forms/Units/uLstFrame.h"
#include "uFrmPage.h"
#include "uFrmPageControl.h"
#include "uJumpAllow.h"
#include "uKVPassword.h"
#include "uMBStructurDataSet.h"
#include "uScan.h"
#include "TKVComboBox.h"
#include "TMBClient.h"
#include "uAppErrorForm.h"
#include "uDBAutoFill.h"
#include "uDM.h"
#include "uKVControlsLib.h"

#include <QFile>
#include <QJsonObject>
#include <QMap>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>

namespace scantest {

// The data records of an oscillogram file as the relay keeps them, keyed by their numbers: Records records
// of the index word Index (hex) and Points samples of SampleSize bytes, Sample filling each zeroed sample
// given its number (counted from 0 over the whole file).
inline QJsonObject OscDataRecords(int Records, const char* Index, int SampleSize,
                                  const std::function<void(QByteArray&, int)>& Sample, int Points = 3)
{
    QJsonObject data;
    for (int r = 0; r < Records; ++r) {
        QByteArray rec = QByteArray::fromHex(Index);
        for (int k = 0; k < Points; ++k) {
            QByteArray s(SampleSize, 0);
            Sample(s, r * Points + k);
            rec += s;
        }
        data.insert(QString::number(r), QString::fromLatin1(rec.toHex(' ')));
    }
    return data;
}

// The KV610-VS6 (and VS5) oscillogram of the relay simulator: file 3, 15.12.2026 09:30:05.000, 2 x 5 ms,
// index 7; its four records of three points, point p (1-12) numbered p at 833 (p - 1) with every one of
// the eleven currents p, Ia_vn of point 1 written 00 80; each record's first word Index.
inline QJsonObject KV610VS6OscScenario(const char* Index = "0007")
{
    const QJsonObject data = OscDataRecords(4, Index, 30, [](QByteArray& s, int i) {
        const int p = i + 1;
        s[0] = char(p);
        s[4] = char((833 * (p - 1)) & 0xFF);
        s[5] = char((833 * (p - 1)) >> 8);
        for (int c = 0; c < 11; ++c)
            s[8 + 2 * c] = char(p);
        if (p == 1) s.replace(8, 2, QByteArray::fromHex("0080"));
    });
    return QJsonObject{{"files", QJsonObject{{"512", QJsonObject{{"0", "00 03 1A 0C 0F 09 1E 05 00 00 00 02 00 07"}}},
                                             {"3", data}}}};
}

class KV610PackagesFixture : public ModelPackagesEmulation
{
protected:
    void SetUp() override
    {
        ModelPackagesEmulation::SetUp();
        const QString forms = fProg.filePath(QStringLiteral("KV610Forms.db"));
        ASSERT_TRUE(QFile::copy(QStringLiteral(VORNA_BUILD_DIR "/bin/KV610Forms.db"), forms));
        QFile::setPermissions(forms, QFile::ReadOwner | QFile::WriteOwner);
        // A test program that links the family library loads it before the service object exists, so the
        // family's forms database is opened here, as a package loaded by the program has it opened.
        TDB_KV610Forms::Create_DB_KV610Forms();
    }
    void TearDown() override
    {
        if (KVLib && KVLib->RTUConnection()) KVLib->RTUConnection()->Close();
        fSlave.Stop();
        ModelPackagesEmulation::TearDown();
    }

    // The simulator at slave Slave answering as a KV610 relay from a copy of the model database Model
    // (a file name under the test package folder's KV610/), Scenario overriding its registers; Extra are
    // further simulator arguments; Sql, when given, is run on the copy first.
    void StartRelay(const QString& Model, int Slave = 1, const QStringList& Extra = {},
                    const QJsonObject& Scenario = {}, const QString& Sql = {})
    {
        if (!TPtyModbusSlave::RelaySimUnavailable().isEmpty())
            FAIL() << TPtyModbusSlave::RelaySimUnavailable().toStdString();
        const QString copy = fData.filePath(QStringLiteral("relay.db"));
        ASSERT_TRUE(QFile::copy(QStringLiteral(VORNA_TEST_PLUGIN_DIR "/KV610/") + Model, copy));
        QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
        if (!Sql.isEmpty()) {
            TSQLiteConnection db;
            db.Open(copy, TSQLiteConnection::TOpenMode::ReadWrite);
            db.ExecScript(Sql);
        }
        TPtyModbusSlave::TOptions options = TPtyModbusSlave::RelaySimOptions(
            {copy}, Scenario, fData.path(), QStringList{QStringLiteral("--family"), QStringLiteral("KV610")} + Extra);
        options.SlaveAddress = Slave;
        ASSERT_TRUE(fSlave.Start(options)) << fSlave.Error().toStdString();
    }

    // The device window of the relay at slave Slave, found by a scan of that address alone and opened;
    // null when the scan does not find it or the window does not come up.
    QPointer<QWidget> OpenOverTheLine(int Slave = 1)
    {
        ScanAddress(fSlave.MasterPath(), Slave);
        if (MainScan->FoundDevices().size() != 1) return nullptr;
        MainScan->CreateDevForm(0);
        if (!WaitFor(3000, [&] { return Windows().size() == 1; })) return nullptr;
        return Windows()[0];
    }

    // The same window opened as a user opens it, each step asserted; Window holds it. The scan runs over
    // the addresses Slave to Last (Slave alone when Last is not above it) and finds the one relay.
    void OpenWindow(QPointer<QWidget>& Window, int Slave = 1, int Last = 0)
    {
        ScanRange(fSlave.MasterPath(), Slave, std::max(Slave, Last));
        ASSERT_EQ(MainScan->FoundDevices().size(), 1) << fSlave.RelaySimLog().join('\n').toStdString();
        ASSERT_NO_FATAL_FAILURE(OpenFound(Window));
    }

    // The window of the first device the scan found, opened from the list; Window holds it.
    void OpenFound(QPointer<QWidget>& Window)
    {
        MainScan->CreateDevForm(0);
        ASSERT_TRUE(WaitFor(3000, [&] { return Windows().size() == 1; }));
        Window = Windows()[0];
    }

    // Shows a tab of a page control the way a click on it does.
    static void ShowTab(TfrmPageControl* Pgc, TTabSheet* Tab)
    {
        Pgc->pgc->SetActivePage(Tab);
        Pgc->pgc->OnChange()(Pgc->pgc);
    }

    // The texts of the window's status bar panels, a panel a line.
    static QString StatusTexts(QWidget* Window)
    {
        QStringList texts;
        if (auto* sb = Window->findChild<TStatusBar*>(QStringLiteral("sb")))
            for (int i = 0; i < sb->Panels()->Count(); ++i) texts << sb->Panel(i)->Text();
        return texts.join(u'\n');
    }

    // The tab Tab of the device window shown, the relay's password answered when the relay asks for it
    // first; the window's page control, or null when the window has none or no device.
    static TfrmMainPgc* ShowGuardedTab(QWidget* Window, TTabSheet* TfrmMainPgc::*Tab)
    {
        auto* pgc = Window->findChild<TfrmMainPgc*>();
        auto* main = qobject_cast<TfrmDevMain*>(Window);
        if (!pgc || !main || !main->DevInfo()) return nullptr;
        TKV610_RootInfo* info = main->DevInfo();
        if (info->KVPassword && !info->KVPassword->Access() && info->KVPassword->IsFirst()) AnswerPassword("0007");
        ShowTab(pgc, pgc->*Tab);
        return pgc;
    }

    // The settings tab after the relay's password.
    static TfrmDevSettings* OpenSettings(QWidget* Window)
    {
        if (!ShowGuardedTab(Window, &TfrmMainPgc::tsSetting)) return nullptr;
        return Window->findChild<TfrmDevSettings*>(QStringLiteral("frmSettings"));
    }

    // The page of settings function Index (from 0) of the settings tab, or null.
    static TfrmSettingsPage* Page(TfrmDevSettings* Settings, int Index)
    {
        auto* c = qobject_cast<TfrmSettingsChanel*>(Settings->frmLstPage->GetPage(Index));
        return c ? qobject_cast<TfrmSettingsPage*>(c->frmPage()) : nullptr;
    }

    // Every shown configuration tab in turn: the captions of those on which no register editor shows a
    // value, and the item count of each tab's own list.
    static QStringList ConfigTabsWithoutValues(TfrmDevConfig* Config, QMap<QString, int>& ListCounts)
    {
        QStringList without;
        for (int i = 0; i < Config->pgc->PageCount(); ++i) {
            TTabSheet* sheet = Config->pgc->Pages(i);
            if (!sheet->TabVisible()) continue;
            Config->pgc->SetActivePage(sheet);
            Config->pgc->OnChange()(Config->pgc);
            const bool shown = WaitFor(3000, [sheet] {
                for (TKVComboBox* c : sheet->findChildren<TKVComboBox*>())
                    if (c->isVisible() && !c->RegName().isEmpty() && c->ItemIndex() >= 0) return true;
                for (TKVSpinEdit* e : sheet->findChildren<TKVSpinEdit*>())
                    if (e->isVisible() && !e->Text().isEmpty()) return true;
                // The user names: text editors, most names blank.
                for (TKVEdit* e : sheet->findChildren<TKVEdit*>())
                    if (e->isVisible() && !e->RegName().isEmpty()) return true;
                return false;
            });
            if (!shown) without << sheet->Caption();
            for (TlstFrame* l : sheet->findChildren<TlstFrame*>())
                if (!qobject_cast<TlstFrame*>(l->parent()) && !ListCounts.contains(sheet->Caption()))
                    ListCounts[sheet->Caption()] = l->Count();
        }
        return without;
    }
    // Whether the tab shows its list item's values: every visible drop-down has one, and some editor shows.
    static bool ItemShowsValues(QWidget* Sheet)
    {
        int shown = 0;
        for (TKVComboBox* c : Sheet->findChildren<TKVComboBox*>())
            if (c->isVisible() && !c->RegName().isEmpty()) {
                if (c->ItemIndex() < 0) return false;
                ++shown;
            }
        for (TKVEdit* e : Sheet->findChildren<TKVEdit*>())
            if (e->isVisible() && !e->RegName().isEmpty()) ++shown;
        return shown > 0;
    }

    // The configuration tab Tab shown and its own list's items selected in turn: the items ("<tab> <n>")
    // that show no value, or the tab's caption when it has no list; List, when given, gets the list.
    static QStringList ListItemsWithoutValues(TfrmDevConfig* Config, const QString& Tab, TlstFrame** List = nullptr)
    {
        ShowConfigTab(Config, Tab);
        TTabSheet* sheet = Config->pgc->ActivePage();
        TlstFrame* list = nullptr;
        for (TlstFrame* l : sheet->findChildren<TlstFrame*>())
            if (!qobject_cast<TlstFrame*>(l->parent()) && !list) list = l;
        if (List) *List = list;
        if (!list) return {Tab};
        QStringList without;
        for (int item = 0; item < list->Count(); ++item) {
            list->SetSelectIndex(item);
            if (!WaitFor(3000, [&] { return ItemShowsValues(sheet); })) without << Tab + u' ' + QString::number(item + 1);
        }
        return without;
    }

    // The configuration tab after the relay's password, once its child Made (of class T) is there.
    template <class T = TPnlFrame> static TfrmDevConfig* OpenConfig(QWidget* Window, const char* Made)
    {
        if (!ShowGuardedTab(Window, &TfrmMainPgc::tsConfig)) return nullptr;
        auto* config = Window->findChild<TfrmDevConfig*>();
        if (!config) return nullptr;
        const QString name = QString::fromLatin1(Made);
        if (!WaitFor(3000, [&] { return config->findChild<T*>(name) != nullptr; })) return nullptr;
        return config;
    }

    // A tab of the configuration window shown, found by its object name.
    static void ShowConfigSheet(TfrmDevConfig* Config, const char* Tab)
    {
        auto* tab = Config->pgc->findChild<TTabSheet*>(QString::fromLatin1(Tab));
        Config->pgc->SetActivePage(tab);
        Config->pgc->OnChange()(Config->pgc);
    }

    // A tab of the configuration window shown, found by its caption.
    static void ShowConfigTab(TfrmDevConfig* Config, const QString& Caption)
    {
        for (int i = 0; i < Config->pgc->PageCount(); ++i)
            if (Config->pgc->Pages(i)->Caption() == Caption) {
                Config->pgc->SetActivePage(Config->pgc->Pages(i));
                Config->pgc->OnChange()(Config->pgc);
            }
    }

    // The configuration window with its tab Tab (an object name) shown, after the relay's password.
    static TfrmDevConfig* OpenConfigTab(QWidget* Window, const char* Tab)
    {
        TfrmDevConfig* config = OpenConfig<TTabSheet>(Window, Tab);
        if (config) ShowConfigSheet(config, Tab);
        return config;
    }

    // The configuration tab after the relay's password with its tab Tab shown; the frame Frame (of class T)
    // on it.
    template <class T = TPnlFrame> static T* OpenConfigPage(QWidget* Window, const char* Tab, const char* Frame)
    {
        TfrmDevConfig* config = OpenConfig<T>(Window, Frame);
        if (!config) return nullptr;
        ShowConfigSheet(config, Tab);
        return config->findChild<T*>(QString::fromLatin1(Frame));
    }

    // The measurement tab of Window made the shown one; its page, or null.
    static TKV610_frmMeasurment* ShowMeasurements(QWidget* Window)
    {
        auto* pgc = Window ? Window->findChild<TfrmMainPgc*>() : nullptr;
        if (!pgc) return nullptr;
        ShowTab(pgc, pgc->tsMeasurements);
        return Window->findChild<TKV610_frmMeasurment*>();
    }

    // The first lamp of register RegName in Window, or null.
    static TKVRegImage* Lamp(const QWidget* Window, const QString& RegName)
    {
        for (TKVRegImage* lamp : Window->findChildren<TKVRegImage*>())
            if (lamp->RegName() == RegName) return lamp;
        return nullptr;
    }
    // Whether that lamp is lit.
    static bool On(const QWidget* Window, const char* RegName)
    {
        const TKVRegImage* lamp = Lamp(Window, QString::fromLatin1(RegName));
        return lamp && lamp->IOEnable();
    }

    // The register editor (of class E) of RegName on Page, or null.
    template <class E = TKVSpinEdit> static E* Editor(QWidget* Page, const QString& RegName)
    {
        for (E* e : Page->findChildren<E*>())
            if (e->RegName() == RegName) return e;
        return nullptr;
    }

    // The register editors directly in a box (its scroll box for the emergency group of the breaker tab).
    static QList<QWidget*> EditorsIn(QWidget* Box)
    {
        QList<QWidget*> out;
        for (QObject* o : Box->children())
            if (auto* w = qobject_cast<QWidget*>(o); w && w->property("RegName").isValid()) out << w;
        return out;
    }

    // Every number editor on Page with its text, for a failure message.
    static QString Editors(QWidget* Page)
    {
        QStringList all;
        for (TKVSpinEdit* e : Page->findChildren<TKVSpinEdit*>()) all << e->RegName() + u'=' + e->Text();
        return all.join(u' ');
    }

    // Expected among the requests from Before on, in this order, other polls between them.
    bool SentInOrder(qsizetype Before, const QStringList& Expected) const
    {
        qsizetype next = 0;
        for (const QString& r : fSlave.RelaySimRequests().mid(Before))
            if (next < Expected.size() && r == Expected[next]) ++next;
        return next == Expected.size();
    }

    // The journal tab of Window made the shown one; its journal frame, or null.
    static TfrmKV610_pgcLog* ShowJournals(QWidget* Window)
    {
        auto* pgc = Window ? Window->findChild<TfrmMainPgc*>() : nullptr;
        if (!pgc) return nullptr;
        ShowTab(pgc, pgc->tsLog);
        return Window->findChild<TfrmKV610_pgcLog*>();
    }

    // The oscillogram tab of Window made the shown one; its frame, or null.
    static TfrmKV610_OscilRead* ShowOscillograms(QWidget* Window)
    {
        auto* pgc = Window ? Window->findChild<TfrmMainPgc*>() : nullptr;
        if (!pgc) return nullptr;
        ShowTab(pgc, pgc->tsOscil);
        return Window->findChild<TfrmKV610_OscilRead*>();
    }

    // "Прочитать" of the alarm journal on Window's journal tab, once the tab counts Count records: its data set
    // when all Count rows are in and Request is among the requests sent, or null with the failure recorded.
    TMBStructurDataSet* ReadAlarmsOverTheLine(QWidget* Window, int Count, const QString& Request)
    {
        TfrmKV610_pgcLog* log = ShowJournals(Window);
        auto* table = log ? log->findChild<TfrmKV610_LogAlarmTable*>() : nullptr;
        if (!table) {
            ADD_FAILURE() << "no alarm journal";
            return nullptr;
        }
        if (!WaitFor(8000, [&] { return table->lblCount->Caption() == QString::number(Count); })) {
            ADD_FAILURE() << "the journal counts " << table->lblCount->Caption().toStdString();
            return nullptr;
        }
        const qsizetype before = fSlave.RelaySimRequests().size();
        table->btnGet->Click();
        TMBStructurDataSet* cds = table->dmLogAlarmTable()->mbCDS;
        const bool read = WaitFor(15000, [&] { return cds->RecordCount() == Count && table->btnGet->Enabled(); });
        const bool asked = fSlave.RelaySimRequests().mid(before).contains(Request);
        if (!read || !asked) {
            ADD_FAILURE() << (read ? "not asked: " : "not read: ") << Request.toStdString() << '\n'
                          << fSlave.RelaySimLog().mid(before).join('\n').toStdString();
            return nullptr;
        }
        return cds;
    }

    // The text of Field in row Row (from 0) of a journal's data set; "<none>" when there is no such field.
    static QString Cell(TMBStructurDataSet* Cds, int Row, const QString& Field)
    {
        Cds->First();
        for (int i = 0; i < Row; ++i) Cds->Next();
        const TField* f = Cds->FindField(Field);
        return f ? f->AsString() : QStringLiteral("<none>");
    }

    // The password dialog answered with Typed when the next modal one comes up.
    // The question may come late: the relay's password is read first, and on a loaded machine that
    // takes seconds. The answer waits for it ten seconds at least.
    static void AnswerPassword(const char* Typed)
    {
        WhenModal<TfrmPassword>(
            [Typed](TfrmPassword* f) {
                f->edtPassword->SetText(QString::fromLatin1(Typed));
                f->btnOk->Click();
            },
            1000);
    }

    // A settings page as the whole-page save drives it: the widget holding its editors, the group they
    // read and write through, its save button, and the request (PDU, hex) that ends a save.
    struct TSavedPage
    {
        QWidget* Page = nullptr;
        TMBLetterAutoFill* Letter = nullptr;
        TButton* Save = nullptr;
        QString LastPdu;
    };

    // Model's settings page (OpenPage opens it in the relay's window and waits until it is read) with
    // every number and list changed (at least MinEdited, and no fewer than MinChecked) and saved, once
    // per fault of faultyline::Faults() and twice with the same seed: every register the page then shows
    // as saved holds on the relay what the page shows, at least MinChecked of them, and both runs leave
    // the same registers marked changed.
    void SaveWholePageOverFaultyLines(const QString& Model, const std::function<TSavedPage(QWidget*)>& OpenPage,
                                      int MinChecked, int MinEdited = 0)
    {
        faultyline::ForEachFaultTwice([&](const QStringList& Options, QStringList& Changed) {
            QFile::remove(fData.filePath(QStringLiteral("relay.db")));
            ASSERT_NO_FATAL_FAILURE(StartRelay(Model, 1, Options));
            // The simulator's log goes on over the runs.
            const qsizetype start = fSlave.RelaySimRequests().size();
            QPointer<QWidget> window;
            ASSERT_NO_FATAL_FAILURE(OpenWindow(window));
            const TSavedPage page = OpenPage(window);
            ASSERT_NE(page.Page, nullptr);
            ASSERT_NO_FATAL_FAILURE(faultyline::SaveAndCheck(
                page.Page, page.Letter, page.Save, fSlave, start,
                [&](qsizetype Before) {
                    return fSlave.RelaySimRequests(true).mid(Before).contains(page.LastPdu) &&
                           page.Letter->Client()->CountPendingTransactions() == 0;
                },
                std::max(MinEdited, MinChecked), MinChecked, Changed));
            // Values the relay did not confirm are still changes: closing asks, and they are dropped.
            if (!Changed.isEmpty()) WhenModal<TfrmJumpAllow>([](TfrmJumpAllow* f) { f->btnNoSave->Click(); });
            CloseWindow(window);
            if (KVLib && KVLib->RTUConnection()) KVLib->RTUConnection()->Close();
            fSlave.Stop();
        });
    }

    TPtyModbusSlave fSlave;
};

} // namespace scantest
