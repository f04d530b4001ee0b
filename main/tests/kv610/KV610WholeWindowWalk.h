#pragma once

// A KV610-pattern device window walked as the user clicks through it from the emulated-device list over the
// shipped model database: the family walk of every tab, then every item of the configuration tabs' lists
// and every stage of every settings function in the groups asked for. The journal pages show their counts
// and the oscillogram page its count (file records go over a serial line only, so their tables stay empty);
// the walk of the whole window shows every window of the measurement tab alone.

#include "KV61WholeWindowWalk.h"

#include "Buttons.h"
#include "StdCtrlsExt.h"
#include "KV610/KV610Forms/Log/ufrmKV610_LogAlarmTable.h"
#include "KV610/KV610Forms/Log/ufrmKV610_LogEventTable.h"
#include "KV610/KV610Forms/Osc/ufrmKV610_OscilRead.h"
#include "KV610/KV610Forms/Units/uGroupSettingsBtn.h"
#include "KV610/KV610Forms/Units/uKV610_DB_KV610Forms.h"
#include "KV610/KV610Forms/Units/uKV610_RootInfo.h"
#include "KV610/KV610Forms/Units/uLstFrame.h"
#include "KV610/KV610Forms/Units/uLstPage.h"
#include "KV610/KV610Forms/Units/ufrmDevSettings.h"
#include "KV610/KV610Forms/Units/ufrmSettingsChanel.h"
#include "KV610/KV610Forms/ufrmDevMain.h"
#include "TMBClient.h"
#include "TKVComboBox.h"
#include "TKVEdit.h"
#include "uMDIWorkArea.h"

#include <QApplication>
#include <QMdiSubWindow>
#include <QTimer>

#include <tuple>

namespace scantest {

class KV610WholeWindowWalk : public KV61WholeWindowWalk
{
protected:
    void SetUp() override
    {
        KV61WholeWindowWalk::SetUp();
        // The family library is linked into this program: its forms database opened as a loaded package has it.
        TDB_KV610Forms::Create_DB_KV610Forms();
    }
    // The relay simulator at slave 1 answering as a KV610 relay from a copy of the shipped model database Db
    // (under the test packages' KV610).
    void StartShippedRelay(const QString& Db)
    {
        if (!TPtyModbusSlave::RelaySimUnavailable().isEmpty())
            FAIL() << TPtyModbusSlave::RelaySimUnavailable().toStdString();
        const QString copy = fData.filePath(QStringLiteral("relay.db"));
        ASSERT_TRUE(QFile::copy(QStringLiteral(VORNA_TEST_PLUGIN_DIR "/KV610/") + Db, copy));
        QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
        TPtyModbusSlave::TOptions options = TPtyModbusSlave::RelaySimOptions(
            {copy}, {}, fData.path(), QStringList{QStringLiteral("--family"), QStringLiteral("KV610")});
        options.SlaveAddress = 1;
        ASSERT_TRUE(fSlave.Start(options)) << fSlave.Error().toStdString();
    }
    void Show(TPageControl* Pages, TTabSheet* Sheet)
    {
        WhenModal<TfrmPassword>([](TfrmPassword* d) {
            d->edtPassword->SetText(QStringLiteral("0007"));
            d->btnOk->Click();
        });
        Pages->TabBar()->setCurrentIndex(Sheet->TabIndex());
        EXPECT_TRUE(WaitFor(30000, [&] { return Pages->ActivePage() == Sheet; }));
        WaitQuiet(Sheet, true);
    }
    // The device window Widget is part of.
    static TfrmDevMain* DevMainOf(QWidget* Widget)
    {
        for (QWidget* w = Widget; w; w = w->parentWidget())
            if (auto* main = qobject_cast<TfrmDevMain*>(w)) return main;
        return Widget ? Widget->findChild<TfrmDevMain*>() : nullptr;
    }
    QWidget* WatchedWindow(QWidget* Widget) override { return DevMainOf(Widget); }
    // The transactions of the device object's client (emulated or over the line).
    int PendingTransactions(QWidget* Window) override
    {
        auto* main = qobject_cast<TfrmDevMain*>(Window);
        TMBClient* client = main && main->DevInfo() ? main->DevInfo()->GetClient() : nullptr;
        return client ? client->CountPendingTransactions() : 0;
    }
    // The journal pages show the relay's counts, the oscillogram page its count; their tables stay empty.
    void Exercise(QWidget* Window, TTabSheet* Sheet) override
    {
        for (TfrmKV610_LogAlarmTable* log : Sheet->findChildren<TfrmKV610_LogAlarmTable*>())
            if (log->isVisible())
                EXPECT_TRUE(WaitFor(5000, [&] { return log->lblCount->Caption() == fAlarmCount; }))
                    << log->lblCount->Caption().toStdString();
        for (TfrmKV610_LogEventTable* log : Sheet->findChildren<TfrmKV610_LogEventTable*>())
            if (log->isVisible())
                EXPECT_TRUE(WaitFor(5000, [&] { return log->lblCount->Caption() == fEventCount; }))
                    << log->lblCount->Caption().toStdString();
        for (TfrmKV610_OscilRead* osc : Sheet->findChildren<TfrmKV610_OscilRead*>()) {
            auto* count = osc->isVisible() ? osc->findChild<TLabel*>(QStringLiteral("lblCount")) : nullptr;
            if (count)
                EXPECT_TRUE(WaitFor(5000, [&] { return count->Caption() == fOscCount; })) << count->Caption().toStdString();
        }
        Settle(Window);
        if (fWalksMeasurementWindows && Sheet->objectName() == u"tsMeasurements")
            fMeasWindowsSeen = WalkMeasurementWindows(Window, Sheet, Sheet->objectName());
    }
    // What a walk of the whole window saw: the settings stages shown, the register lists on them, the
    // configuration tabs whose lists were walked.
    struct TWalked
    {
        int Stages = 0;
        int Combos = 0;
        QStringList Lists;
    };
    // The whole window (pictures "<Prefix>-whole-<Road>-…"): every tab, the measurement tab's windows (those
    // expected, in any order), every configuration list item and every stage in the setting groups Groups.
    TWalked WalkWholeWindow(QWidget* Window, const QString& Prefix, const QString& Road, QStringList MeasWindows,
                            std::initializer_list<int> Groups)
    {
        fWalksMeasurementWindows = true;
        WalkWindow(Window, Prefix, Road);
        fMeasWindowsSeen.sort();
        MeasWindows.sort();
        EXPECT_EQ(fMeasWindowsSeen, MeasWindows) << fMeasWindowsSeen.join(u' ').toStdString();
        auto* main = Window->findChild<TfrmMainPgc*>(QStringLiteral("frmMainPgc"));
        EXPECT_NE(main, nullptr);
        if (!main) return {};
        TWalked walked;
        walked.Lists = WalkConfigLists(main);
        std::tie(walked.Stages, walked.Combos) = WalkSettings(main, Window, Groups);
        return walked;
    }
    // Every window of a measurement page alone, as the user leaves it with the page's buttons, checked and
    // pictured ("<model>-whole-<road>-<tab>-<window>.png"); then every window open again. The windows seen.
    QStringList WalkMeasurementWindows(QWidget* Window, TTabSheet* Sheet, const QString& Name)
    {
        QStringList seen;
        for (TfrmMDIWithBtn* mdi : Sheet->findChildren<TfrmMDIWithBtn*>()) {
            if (!mdi->isVisible()) continue;
            QList<TForm*> forms;
            mdi->EnumChildForms([&](TForm* f) { forms << f; });
            for (TForm* shown : forms) {
                const QString path = Name + u'-' + shown->Name();
                SCOPED_TRACE(path.toStdString());
                for (TForm* f : forms)
                    if (TToolButton* b = mdi->ButtonOf(f); b && b->Down() != (f == shown)) b->Click();
                Settle(Window);
                EXPECT_TRUE(shown->isVisible());
                Check(shown, path);
                // The picture has the window whole at the area's corner; it goes back where it stood.
                QMdiSubWindow* sub = mdi->frmMDIWorkArea->SubWindowOf(shown);
                const QPoint at = sub ? sub->pos() : QPoint();
                if (sub) sub->move(0, 0);
                KeepGrab(Main(), QStringLiteral("%1-whole-%2-%3.png").arg(fModel, fRoad, path));
                if (sub) sub->move(at);
                seen << shown->Name();
            }
            for (TForm* f : forms)
                if (TToolButton* b = mdi->ButtonOf(f); b && !b->Down()) b->Click();
            Settle(Window);
        }
        return seen;
    }
    // Lets the reads that a list item or a settings stage starts end, emulated or over a line: the next
    // step chooses by program, so the window need not be unlocked yet.
    void SettleStep(QWidget* Page) { WaitQuiet(Page, false); }
    // Every shown register list shows one of its items.
    static int CheckCombos(QWidget* Page)
    {
        int shown = 0;
        for (TKVComboBox* c : Page->findChildren<TKVComboBox*>())
            if (c->isVisible() && !c->RegName().isEmpty()) {
                ++shown;
                EXPECT_GE(c->ItemIndex(), 0) << "no value in " << c->RegName().toStdString() << ' ' << c->BitNumber();
            }
        return shown;
    }
    // The shown text editors of registers (the user names); a blank name is a value.
    static int CountRegTexts(QWidget* Page)
    {
        int shown = 0;
        for (TKVEdit* e : Page->findChildren<TKVEdit*>())
            if (e->isVisible() && !e->RegName().isEmpty()) ++shown;
        return shown;
    }
    // The list of a configuration tab: the outermost one, not the function lists of its frames.
    static TlstFrame* TabList(TTabSheet* Sheet)
    {
        for (TlstFrame* l : Sheet->findChildren<TlstFrame*>()) {
            bool inner = false;
            for (QObject* p = l->parent(); p && p != Sheet; p = p->parent())
                if (qobject_cast<TlstFrame*>(p)) inner = true;
            if (!inner) return l;
        }
        return nullptr;
    }
    // Every item of every configuration list, checked as a page; the tabs whose lists were walked.
    QStringList WalkConfigLists(TfrmMainPgc* Main)
    {
        Show(Main->pgc, Main->tsConfig);
        const QList<TPageControl*> inner = InnerPageControls(Main->tsConfig);
        EXPECT_EQ(inner.size(), 1);
        if (inner.size() != 1) return {};
        TPageControl* config = inner[0];
        QStringList lists;
        for (int i = 0; i < config->PageCount(); ++i) {
            TTabSheet* sheet = config->Pages(i);
            const QString name = QStringLiteral("tsConfig-") + sheet->objectName();
            if (!sheet->TabVisible() || fNotWalked.contains(name)) continue;
            Show(config, sheet);
            TlstFrame* list = TabList(sheet);
            if (!list) continue;
            lists << sheet->objectName();
            for (int item = 0; item < list->Count(); ++item) {
                SCOPED_TRACE((name + u' ' + list->lst->Items()->Strings(item)).toStdString());
                list->SetSelectIndex(item);
                SettleStep(sheet);
                EXPECT_EQ(list->SelectIndex(), item);
                Check(sheet, name);
                EXPECT_GT(CheckCombos(sheet) + CountRegTexts(sheet), 0);
            }
        }
        return lists;
    }
    // Every stage of every settings function in the setting groups Groups (from 0); the stages shown and
    // the register lists seen.
    std::pair<int, int> WalkSettings(TfrmMainPgc* Main, QWidget* Window, std::initializer_list<int> Groups)
    {
        Show(Main->pgc, Main->tsSetting);
        auto* settings = Window->findChild<TfrmDevSettings*>(QStringLiteral("frmSettings"));
        EXPECT_NE(settings, nullptr);
        if (!settings) return {};
        int stages = 0;
        int combos = 0;
        for (int f = 0; f < settings->frmLstPage->Count(); ++f) {
            settings->frmLstPage->SetSelectIndex(f);
            auto* chanel = qobject_cast<TfrmSettingsChanel*>(settings->frmLstPage->GetPage(f));
            EXPECT_NE(chanel, nullptr) << f;
            if (!chanel) continue;
            for (int group : Groups) {
                settings->GroupBtn->Button(group)->Click();
                for (int s = 0; s < chanel->pgc->PageCount(); ++s) {
                    SCOPED_TRACE(QStringLiteral("%1 group %2 %3")
                                     .arg(settings->frmLstPage->lst->Items()->Get(f))
                                     .arg(group + 1)
                                     .arg(chanel->pgc->Pages(s)->Caption())
                                     .toStdString());
                    chanel->pgc->SetActivePageIndex(s);
                    chanel->pgc->OnChange()(chanel->pgc);
                    SettleStep(Main->tsSetting);
                    Check(Main->tsSetting, QStringLiteral("tsSetting"));
                    combos += CheckCombos(Main->tsSetting);
                    ++stages;
                }
            }
        }
        return {stages, combos};
    }

    // Whether the walk shows every window of the measurement tab alone (WalkWholeWindow), and those seen.
    bool fWalksMeasurementWindows = false;
    QStringList fMeasWindowsSeen;
    // The counts the emulated relay's journal and oscillogram pages show.
    QString fAlarmCount;
    QString fEventCount;
    QString fOscCount;
};

} // namespace scantest
