#pragma once

// A KV61-family device window walked as the user clicks through it: every tab, and every tab of the page
// controls inside it, depth first, the password "0007" given when asked. On every page shown: no empty page
// or grid, no message box, no register editor showing a value outside its register's limits; the log pages
// read their records and the oscillogram page its list. One picture per page and road
// ("<model>-whole-<road>-<tabs>.png").

#include "ModelPackagesFixture.h"

#include "ComCtrls.h"
#include "Grids.h"
#include "ModalDriver.h"
#include "StdCtrls.h"
#include "TKVRegLable.h"
#include "TKVGrid.h"
#include "TKVSpinEdit.h"
#include "uFrmPageControl.h"
#include "uKVEditorState.h"
#include "uKVPassword.h"
#include "uLogTable.h"
#include "uOscilRead.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QTabBar>
#include <QTableView>

namespace scantest {

// Three events of the relay simulator's event log (16-byte records, as every KV61 model keeps them).
inline QJsonArray KV61WalkEvents()
{
    return {"10 0001 1903050E07090C 0068 0001 0064", "10 0002 1903050E08000C 000D 0000 0000",
            "10 0003 1903050E09000C 0007 0005 0000"};
}

// The page controls inside Sheet that no other page control inside it holds.
inline QList<TPageControl*> InnerPageControls(TTabSheet* Sheet)
{
    QList<TPageControl*> inner;
    for (TPageControl* pc : Sheet->findChildren<TPageControl*>()) {
        bool nested = false;
        for (QObject* p = pc->parent(); p && p != Sheet; p = p->parent())
            if (qobject_cast<TPageControl*>(p)) nested = true;
        if (!nested && pc->isVisible()) inner << pc;
    }
    return inner;
}

class KV61WholeWindowWalk : public KV61FamilyWindows
{
protected:
    // Walks the window's tabs; Road names the pictures ("emul", "pty").
    void WalkWindow(QWidget* Window, const QString& Model, const QString& Road)
    {
        fModel = Model;
        auto* main = Window->findChild<TfrmMainPgc*>(QStringLiteral("frmMainPgc"));
        ASSERT_NE(main, nullptr);
        // The device window whole inside the main window's work area, the scan panel beside it.
        Main()->resize(1400, 820);
        if (QWidget* frame = Window->parentWidget()) {
            frame->move(0, 0);
            frame->resize(1100, 700);
        }
        fRoad = Road;
        fBoxesBefore = Boxes().size();
        Walk(Window, main->pgc, QString());
        EXPECT_GE(fVisited.size(), fMinVisited) << fVisited.join(u' ').toStdString();
        for (const char* tab : {"tsConfig", "tsSetting", "tsMeasurements", "tsLog", "tsOscil", "tsInfo"})
            if (!fNotWalked.contains(QLatin1String(tab)))
                EXPECT_TRUE(std::any_of(fVisited.begin(), fVisited.end(),
                                    [&](const QString& v) { return v.startsWith(QLatin1String(tab)); }))
                << tab;
    }

    void Walk(QWidget* Window, TPageControl* Pages, const QString& Path)
    {
        for (int i = 0; i < Pages->PageCount(); ++i) {
            TTabSheet* sheet = Pages->Pages(i);
            if (!sheet->TabVisible()) continue;
            const QString name = Path.isEmpty() ? sheet->objectName() : Path + u'-' + sheet->objectName();
            if (fNotWalked.contains(name)) continue;
            SCOPED_TRACE(name.toStdString());
            // The configuration and settings tabs ask for the password once.
            WhenModal<TfrmPassword>([](TfrmPassword* d) {
                d->edtPassword->SetText(QStringLiteral("0007"));
                d->btnOk->Click();
            });
            Pages->TabBar()->setCurrentIndex(sheet->TabIndex());
            Settle(Window);
            ASSERT_EQ(Pages->ActivePage(), sheet);
            const QList<TPageControl*> inner = InnerPageControls(sheet);
            if (!inner.isEmpty()) {
                for (TPageControl* pc : inner)
                    Walk(Window, pc, name);
                continue;
            }
            Exercise(Window, sheet);
            Check(sheet, name);
            KeepGrab(Main(), QStringLiteral("%1-whole-%2-%3.png").arg(fModel, fRoad, name));
            fVisited << name;
        }
    }

    // The device window the wait watches for Widget, a page of it or the window itself.
    virtual QWidget* WatchedWindow(QWidget* Widget) { return Widget; }
    // Transactions on their way for Window (a KV610 window asks its device object's client).
    virtual int PendingTransactions(QWidget* Window) { return scantest::PendingTransactions(Window); }
    // Waits until nothing is on its way in the device window of Widget.
    void WaitQuiet(QWidget* Widget, bool TakesClicks)
    {
        QWidget* window = WatchedWindow(Widget);
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(scantest::WaitQuiet(window, TakesClicks, 30000,
                                        [this](QWidget* W) { return PendingTransactions(W); }))
            << "still busy: " << PendingTransactions(window) << " transactions pending, window "
            << (window->isEnabled() ? "enabled" : "locked");
    }
    // The pause after every tab and click: until the window has nothing on its way and takes clicks
    // again, as its pictures show it.
    virtual void Settle(QWidget* Window) { WaitQuiet(Window, true); }

    virtual ~KV61WholeWindowWalk() = default;
    // The log and oscillogram pages read what the relay keeps as the user asks them to.
    virtual void Exercise(QWidget* Window, TTabSheet* Sheet)
    {
        for (TfrmLogTable* log : Sheet->findChildren<TfrmLogTable*>()) {
            if (!log->isVisible()) continue;
            auto* count = log->findChild<QLabel*>(QStringLiteral("lblCount"));
            ASSERT_NE(count, nullptr);
            ASSERT_TRUE(WaitFor(8000, [count] { return count->text().startsWith(u"Записей:"); }))
                << count->text().toStdString();
            EXPECT_GT(log->GridColCount(), 3);
            if (fRoad == u"emul") {
                EXPECT_EQ(count->text(), QStringLiteral("Записей: 0 из 0"));
                continue;
            }
            log->btnGet->Click();
            EXPECT_TRUE(WaitFor(10000, [log] {
                return log->grd->model() && log->grd->model()->rowCount() > 0 && !log->pb->isVisible();
            })) << log->objectName().toStdString();
        }
        for (TfrmOscilRead* osc : Sheet->findChildren<TfrmOscilRead*>()) {
            if (!osc->isVisible()) continue;
            EXPECT_TRUE(WaitFor(8000, [osc] {
                return osc->lblTotal->Caption() == QStringLiteral("Сохраненных осцилограмм: 2");
            })) << osc->lblTotal->Caption().toStdString();
            auto* read = osc->findChild<TButton*>(QStringLiteral("sbnRead"));
            ASSERT_NE(read, nullptr);
            read->Click();
            EXPECT_TRUE(WaitFor(8000, [osc] { return !osc->grd->Cells(0, 2).isEmpty(); }));
        }
        Settle(Window);
    }

    // No empty page or grid, no message box, no value outside its register's limits.
    void Check(QWidget* Sheet, const QString& Name)
    {
        int content = 0;
        for (QWidget* w : Sheet->findChildren<QWidget*>()) {
            if (!w->isVisible() || w->width() < 2 || w->height() < 2) continue;
            if (auto* label = qobject_cast<QLabel*>(w)) {
                if (!label->text().trimmed().isEmpty() || !label->pixmap().isNull()) ++content;
            } else if (auto* named = qobject_cast<TLabel*>(w)) {
                // The platform's labels name the lines of drawings that hold no other control.
                if (!named->Caption().trimmed().isEmpty()) ++content;
            } else if (qobject_cast<QAbstractSpinBox*>(w) || qobject_cast<QLineEdit*>(w) ||
                       qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractButton*>(w)) {
                ++content;
            }
            if (auto* view = qobject_cast<QTableView*>(w))
                EXPECT_TRUE(view->model() && view->model()->columnCount() > 0) << w->objectName().toStdString();
            if (auto* grid = qobject_cast<TStringGrid*>(w)) {
                bool filled = false;
                for (int c = 0; c < grid->ColCount() && !filled; ++c)
                    filled = !grid->Cells(c, 0).trimmed().isEmpty();
                EXPECT_TRUE(filled) << "empty grid " << w->objectName().toStdString();
                ++content;
            }
            if (auto* spin = qobject_cast<TKVSpinEdit*>(w))
                EXPECT_FALSE(spin->Text().trimmed().isEmpty()) << "no value in " << w->objectName().toStdString();
            if (auto* control = qobject_cast<TControl*>(w))
                EXPECT_NE(control->Color(), KVEditorState::ErrorColor)
                    << "outside its limits: " << w->objectName().toStdString() << " " << control->Hint().toStdString();
        }
        EXPECT_GT(content, 0) << "empty page " << Name.toStdString();
        EXPECT_EQ(Boxes().size(), fBoxesBefore) << (Boxes().empty() ? std::string()
                                                                     : Boxes().back().Caption.toStdString() + ": " +
                                                                           Boxes().back().Text.toStdString());
        fBoxesBefore = Boxes().size();
    }

    // The relay simulator at address 5 on a copy of the model database Db (below the test packages' KV61).
    void StartRelay(const QString& Db)
    {
        if (!TPtyModbusSlave::RelaySimUnavailable().isEmpty())
            FAIL() << TPtyModbusSlave::RelaySimUnavailable().toStdString();
        const QString model = fData.filePath(QStringLiteral("relay.db"));
        ASSERT_TRUE(QFile::copy(QStringLiteral(VORNA_TEST_PLUGIN_DIR "/KV61/") + Db, model));
        QFile::setPermissions(model, QFile::ReadOwner | QFile::WriteOwner);
        const QJsonObject scenario{
            {"family", "KV61"},
            {"logs",
             QJsonObject{{"0x20", QJsonObject{{"capacity", 100}, {"records", fAlarms}}},
                         {"0x18", QJsonObject{{"capacity", 100}, {"records", KV61WalkEvents()}}}}},
            {"oscillograms", fOscillograms}};
        TPtyModbusSlave::TOptions options = TPtyModbusSlave::RelaySimOptions({model}, scenario, fData.path());
        options.SlaveAddress = 5;
        ASSERT_TRUE(fSlave.Start(options)) << fSlave.Error().toStdString();
    }

    // Tabs left out of the walk (path names as in the pictures).
    QStringList fNotWalked;
    // The pages the walk must have seen at least.
    qsizetype fMinVisited = 30;
    // The scenario's alarm records and oscillograms, in the model's layouts.
    QJsonArray fAlarms;
    QJsonObject fOscillograms;
    QString fModel;
    QString fRoad;
    QStringList fVisited;
    std::size_t fBoxesBefore = 0;
};


} // namespace scantest
