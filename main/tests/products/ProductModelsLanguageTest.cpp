// The program started in Russian, English or Ukrainian with the language database it ships: each row of the
// emulation list (one test case per row) opens its window, every tab of its window (and of the page controls
// inside it) is shown, every node of its trees selected, each button of a page pressed (the dialogs, menus,
// file dialogs and windows it opens read and closed again) and each view a page keeps hidden for another
// mode of the relay shown in turn, the context menu of each grid, tree and list opened on its first row and
// each of its commands chosen, one row of each kind double-clicked, the drop-down lists of the grids'
// in-place editors read, and, once the window's access is taken with its own command, every other command of
// its menus and tool bars given and the buttons that waited for the access pressed (every question on these
// ways answered "no"), and every text the window then shows is checked against the language. One relay of
// each family is walked over a line too, with the main window, and once more after the relay stopped
// answering. The rules:
// under English no Cyrillic letter, under Ukrainian no letter only Russian has and no Russian word the word
// table translates, under Russian no text left empty or showing a key. Each finding names model, tab and
// widget.
//
// What is data, not interface, is known by where it stands: the value cells of grids and lists show what the
// relay or the emulation table holds and are left out; their title rows and caption columns are checked.

#include "ProductModelsDialogSources.h"
#include "ProductModelsLanguage.h"
#include "ProductModelsOscilFiles.h"
#include "ProductModelsShownTexts.h"

#include "ComCtrls.h"
#include "ExternalTools.h"
#include "FileDialogs.h"
#include "Forms.h"
#include "Grids.h"
#include "KV61RT/Forms/Pages/Log.h"
#include "KV61RT/Forms/Pages/LogOscil.h"
#include "KV61RT/GlobalVars.h"
#include "KV61RT/Log/ufrmKV61RT_Log.h"
#include "KV61RT/MainForm.h"
#include "Menus.h"
#include "PtyModbusSlave.h"
#include "SQLite.h"
#include "StdCtrls.h"
#include "TKVGrid.h"
#include "TreeView.h"
#include "uFrmProgSettings.h"
#include "uLogTable.h"
#include "uOscilRead.h"
#include "PtyModbusSlave.h"
#include "TEncoding.h"
#include "TMBRTUConnection.h"
#include "uFrmPageControl.h"
#include "uKVLib.h"
#include "uScan.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QLabel>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTabBar>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>
#include <QTreeView>
#include <QTreeWidget>
#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace ProductModelsLanguage_impl {

// A text the window shows and where: "tab path: widget".
struct TShown
{
    QString Where;
    QString Text;
};

class TTextCollector
{
public:
    explicit TTextCollector(QList<TShown>& Out) : fOut(Out) {}

    // Everything Root shows now (Root's own title included), under the tab path Tab.
    void Collect(QWidget* Root, const QString& Tab)
    {
        fTab = Tab;
        Add(Root, Root->windowTitle(), QStringLiteral("title"));
        CollectOne(Root);
        for (QWidget* w : Root->findChildren<QWidget*>())
            if (w->isVisible()) CollectOne(w);
    }

private:
    void Add(QObject* W, const QString& Text, const QString& What)
    {
        const QString name =
            W->objectName().isEmpty() ? QString::fromLatin1(W->metaObject()->className()) : W->objectName();
        fOut.append({fTab + QStringLiteral(": ") + name + u' ' + What, Text});
    }

    void CollectOne(QWidget* W)
    {
        if (auto* sub = qobject_cast<QMdiSubWindow*>(W)) Add(W, sub->windowTitle(), QStringLiteral("title"));
        if (W->metaObject()->indexOfProperty("Caption") >= 0 && qobject_cast<TControl*>(W))
            Add(W, W->property("Caption").toString(), QStringLiteral("caption"));
        else if (auto* label = qobject_cast<QLabel*>(W))
            Add(W, label->text(), QStringLiteral("label"));
        else if (auto* button = qobject_cast<QAbstractButton*>(W))
            Add(W, button->text(), QStringLiteral("button"));
        else if (auto* box = qobject_cast<QGroupBox*>(W))
            Add(W, box->title(), QStringLiteral("title"));
        if (auto* bar = qobject_cast<QTabBar*>(W))
            for (int i = 0; i < bar->count(); ++i)
                if (bar->isTabVisible(i)) Add(W, bar->tabText(i), QStringLiteral("tab"));
        if (auto* combo = qobject_cast<QComboBox*>(W))
            for (int i = 0; i < combo->count(); ++i)
                Add(W, combo->itemText(i), QStringLiteral("item"));
        if (auto* list = qobject_cast<QListWidget*>(W))
            for (int i = 0; i < list->count(); ++i)
                Add(W, list->item(i)->text(), QStringLiteral("item"));
        if (auto* tree = qobject_cast<QTreeWidget*>(W))
            CollectTree(tree);
        else if (auto* table = qobject_cast<QTableWidget*>(W))
            CollectTable(table);
        else if (auto* view = qobject_cast<QAbstractItemView*>(W))
            CollectHeaders(view);
        if (auto* tree = qobject_cast<TTreeView*>(W))
            for (TTreeNode* node = tree->Items()->GetFirstNode(); node; node = node->GetNext())
                Add(W, node->Text(), QStringLiteral("node"));
        if (auto* bar = qobject_cast<TStatusBar*>(W))
            for (int i = 0; bar->Panel(i); ++i)
                Add(W, bar->Panel(i)->Text(), QStringLiteral("panel"));
        // Actions show in menus, tool bars and context menus made of them; elsewhere they are shortcuts.
        const bool showsActions = qobject_cast<QMenuBar*>(W) || qobject_cast<QMenu*>(W) ||
                                  qobject_cast<QToolBar*>(W) ||
                                  W->contextMenuPolicy() == Qt::ActionsContextMenu;
        for (QAction* action : showsActions ? W->actions() : QList<QAction*>())
            if (!action->isSeparator() && action->isVisible()) {
                Add(W, action->text(),
                    QStringLiteral("action ") + (action->menu() && action->objectName().isEmpty()
                                                     ? action->menu()->objectName()
                                                     : action->objectName()));
                scantest::CollectActionToolTip(action, AddTo(action));
            }
        CollectDrawnTexts(W);
        // The menu items the window owns; a hidden item hides its submenu too.
        for (TMenuItem* item : W->findChildren<TMenuItem*>(Qt::FindDirectChildrenOnly)) {
            bool shown = !item->IsLine();
            for (TMenuItem* p = item; p && shown; p = p->Parent())
                shown = p->Visible();
            if (shown) Add(W, item->Caption(), QStringLiteral("menu ") + item->objectName());
        }
    }

    // What W draws besides its text properties: charts, painted texts, tool tips.
    void CollectDrawnTexts(QWidget* W)
    {
        scantest::CollectChartTexts(W, AddTo(W));
        scantest::CollectPaintedTexts(W, AddTo(W));
        scantest::CollectToolTip(W, AddTo(W));
    }

    scantest::TAddShown AddTo(QObject* W)
    {
        return [this, W](const QString& Text, const QString& What) { Add(W, Text, What); };
    }

    void CollectHeaders(QAbstractItemView* View)
    {
        QAbstractItemModel* model = View->model();
        auto* table = qobject_cast<QTableView*>(View);
        auto* tree = qobject_cast<QTreeView*>(View);
        QHeaderView* header = table ? table->horizontalHeader() : tree ? tree->header() : nullptr;
        if (!model || !header || header->isHidden()) return;
        for (int c = 0; c < model->columnCount(); ++c)
            if (!header->isSectionHidden(c) && header->sectionSize(c) > 0)
                Add(View, model->headerData(c, Qt::Horizontal).toString(),
                    QStringLiteral("header %1").arg(c));
    }

    // The title rows and caption columns: the header items, and the cells of the grid's fixed rows and
    // columns, which are its captions.
    void CollectTable(QTableWidget* Table)
    {
        CollectHeaders(Table);
        auto* grid = qobject_cast<TStringGrid*>(Table->parentWidget());
        const int fixedRows = grid ? grid->FixedRows() : 0;
        const int fixedCols = grid ? grid->FixedCols() : 0;
        for (int r = 0; r < Table->rowCount(); ++r)
            for (int c = 0; c < Table->columnCount(); ++c)
                if ((r < fixedRows || c < fixedCols) && !Table->isColumnHidden(c) && !Table->isRowHidden(r))
                    if (QTableWidgetItem* cell = Table->item(r, c))
                        Add(Table, cell->text(), QStringLiteral("cell %1,%2").arg(c).arg(r));
    }

    void CollectTree(QTreeWidget* Tree)
    {
        CollectHeaders(Tree);
        std::function<void(QTreeWidgetItem*)> item = [&](QTreeWidgetItem* I) {
            if (I->isHidden()) return;
            Add(Tree, I->text(0), QStringLiteral("item"));
            for (int i = 0; i < I->childCount(); ++i)
                item(I->child(i));
        };
        for (int i = 0; i < Tree->topLevelItemCount(); ++i)
            item(Tree->topLevelItem(i));
    }

    QList<TShown>& fOut;
    QString fTab;
};

// The texts a model window shows: every tab of every page control, depth first, and on each shown page every
// node of its trees selected in turn.
template <class Fixture> class TWindowWalk
{
public:
    TWindowWalk(Fixture& F, QWidget* Window)
        : fF(F), fWindow(Window), fCollector(fShown),
          fSources([this](const std::function<void()>& Action, const QString& Path) { Press(Action, Path); },
                   [this](QWidget* Root, const QString& Path) { fCollector.Collect(Root, Path); },
                   [this](const QString& Where, const QString& Text) { fShown.append({Where, Text}); })
    {}

    QList<TShown> Walk()
    {
        fCollector.Collect(fWindow, QStringLiteral("window"));
        for (TPageControl* pc : OuterPageControls(fWindow))
            WalkPages(pc, QString());
        if (fWindow) PressDialogCommands();
        if (fWindow) GiveCommandsWithAccess();
        ReportDialogs();
        return fShown;
    }

    // A window opened over a line: every tab walked as from the list (its reads and whatever they bring up:
    // progress and password windows, state captions) but without the window's commands, which the
    // emulated walk gives; then, once CutLine took the relay away, every tab shown again, so that what the
    // window says when its relay does not answer is read too.
    QList<TShown> WalkOverTheLine(const std::function<void()>& CutLine)
    {
        fOverTheLine = true;
        fCollector.Collect(fWindow, QStringLiteral("window"));
        for (TPageControl* pc : OuterPageControls(fWindow))
            WalkPages(pc, QString());
        CutLine();
        if (fWindow) {
            scantest::TDecliningBoxes declined(fF.BoxService());
            for (TPageControl* pc : OuterPageControls(fWindow))
                ShowTabsWithoutRelay(pc, QStringLiteral("no answer"));
        }
        ReportDialogs();
        return fShown;
    }

private:
    // Each shown tab of Pages (and of the page controls inside it) shown again the way a click does, what
    // its reads raise read and closed, and the tab collected.
    void ShowTabsWithoutRelay(TPageControl* Pages, const QString& Path)
    {
        for (int i = 0; i < Pages->PageCount() && fWindow; ++i) {
            QPointer<TTabSheet> sheet = Pages->Pages(i);
            if (!sheet->TabVisible()) continue;
            const QString path =
                Path + u'/' + (sheet->objectName().isEmpty() ? QString::number(i) : sheet->objectName());
            WaitUntilIdle();
            Press([&] { Pages->TabBar()->setCurrentIndex(sheet->TabIndex()); }, path);
            if (!fWindow || !sheet || !sheet->isVisible()) continue;
            fCollector.Collect(sheet, path);
            for (TPageControl* inner : OuterPageControls(sheet))
                if (inner->isVisible()) ShowTabsWithoutRelay(inner, path);
        }
    }

    // The page controls below Root that no other page control below it holds.
    static QList<TPageControl*> OuterPageControls(QWidget* Root)
    {
        QList<TPageControl*> outer;
        for (TPageControl* pc : Root->findChildren<TPageControl*>()) {
            bool nested = false;
            for (QObject* p = pc->parent(); p && p != Root; p = p->parent())
                if (qobject_cast<TPageControl*>(p)) nested = true;
            if (!nested) outer << pc;
        }
        return outer;
    }

    void WalkPages(TPageControl* Pages, const QString& Path)
    {
        for (int i = 0; i < Pages->PageCount() && fWindow; ++i) {
            TTabSheet* sheet = Pages->Pages(i);
            if (!sheet->TabVisible()) continue;
            const QString path = (Path.isEmpty() ? QString() : Path + u'/') +
                                 (sheet->objectName().isEmpty() ? QString::number(i) : sheet->objectName());
            fF.ShowTab(Pages, sheet, [&](QWidget* Dialog) {
                fCollector.Collect(Dialog, path + QStringLiteral("/password"));
            });
            if (!fWindow || !sheet->isVisible()) continue;
            fCollector.Collect(sheet, path);
            WalkTrees(sheet, path);
            if (fWindow && sheet->isVisible()) PressButtons(sheet, path);
            if (fWindow && sheet->isVisible()) WalkAlternativeFrames(sheet, path);
            if (fWindow && sheet->isVisible()) OpenRowDialogs(sheet, path);
            for (TPageControl* inner : OuterPageControls(sheet))
                if (inner->isVisible()) WalkPages(inner, path);
        }
    }

    // Every node of the page's own trees (not those of the page controls inside it) selected, what the
    // page then shows collected, and the buttons of the node's page pressed and clicked (a stage's scheme,
    // its characteristic's chart).
    void WalkTrees(TTabSheet* Sheet, const QString& Path)
    {
        for (TTreeView* tree : Sheet->findChildren<TTreeView*>()) {
            if (!tree->isVisible() || InnerSheet(tree, Sheet)) continue;
            int n = 0;
            for (TTreeNode* node = tree->Items()->GetFirstNode(); node && fWindow;
                 node = node->GetNext(), ++n) {
                tree->SetSelected(node);
                scantest::Settle(5);
                fCollector.Collect(Sheet, Path + QStringLiteral("/node ") + node->Text());
                ClickSpeedButtons(Sheet, Path + QStringLiteral("/node ") + node->Text());
                PressButtons(Sheet, Path + QStringLiteral("/node ") + node->Text());
            }
        }
    }

    // Each push and tool button of the page's own (not of the page controls inside it) pressed in turn, and
    // what every window it opens shows collected: a modal dialog (closed again with Cancel), a menu, a file
    // dialog (its title and filter; cancelled), a new window (closed again). The emulated relay answers
    // whatever a button asks of it.
    void PressButtons(TTabSheet* Sheet, const QString& Path, QWidget* Within = nullptr)
    {
        // A window busy with its relay is disabled as a whole until the reply is in.
        WaitUntilIdle();
        QList<QPointer<QAbstractButton>> buttons;
        for (QAbstractButton* b : (Within ? Within : Sheet)->findChildren<QAbstractButton*>())
            if ((qobject_cast<QPushButton*>(b) || qobject_cast<QToolButton*>(b)) && b->isVisible() &&
                !InnerSheet(b, Sheet))
                (b->isEnabled() ? &buttons : KeepLocked(Sheet, Path))->append(b);
        for (const QPointer<QAbstractButton>& b : buttons) {
            if (!fWindow || !Sheet->isVisible()) return;
            WaitUntilIdle();
            if (!b || !b->isVisible() || !b->isEnabled()) continue;
            const QString name =
                b->objectName().isEmpty() && b->parent() ? b->parent()->objectName() : b->objectName();
            // Over a line the automatic update would keep the relay busy for the rest of the walk.
            if (fOverTheLine && name.contains(QStringLiteral("AutoUpdate"), Qt::CaseInsensitive)) continue;
            Press(b, Path + QStringLiteral("/press ") + (name.isEmpty() ? b->text() : name));
        }
    }

    // The frames a page holds hidden beside a shown one, of which the page shows the one its relay's mode
    // asks for (the diagrams of an output relay's modes): each shown in turn, its texts collected and its
    // buttons pressed, then hidden again.
    void WalkAlternativeFrames(TTabSheet* Sheet, const QString& Path)
    {
        QList<QPointer<TFrame>> hidden;
        for (TFrame* f : Sheet->findChildren<TFrame*>())
            if (!f->isVisible() && f->parentWidget() && f->parentWidget()->isVisible() &&
                !InnerSheet(f, Sheet))
                hidden << f;
        for (const QPointer<TFrame>& f : hidden) {
            if (!fWindow || !Sheet->isVisible()) return;
            if (!f) continue;
            const QString path = Path + QStringLiteral("/frame ") + f->objectName();
            f->SetVisible(true);
            scantest::Settle(5);
            fCollector.Collect(f, path);
            PressButtons(Sheet, path, f);
            if (f) f->SetVisible(false);
        }
    }

    // The window's menu commands that open a dialog (their captions end in "...") given in turn, on the page
    // the walk ended on.
    void PressDialogCommands()
    {
        QList<QPointer<TMenuItem>> commands;
        for (TMenuItem* item : fWindow->findChildren<TMenuItem*>()) {
            bool shown = !item->IsLine() && item->Count() == 0 && item->Enabled();
            for (TMenuItem* p = item; p && shown; p = p->Parent())
                shown = p->Visible();
            if (shown && item->Caption().trimmed().endsWith(QStringLiteral("..."))) commands << item;
        }
        for (const QPointer<TMenuItem>& item : commands)
            if (WaitUntilIdle(); fWindow && item) {
                fGiven << scantest::TDialogSources::CommandName(item->Action());
                Press([&] { item->Action()->trigger(); }, QStringLiteral("menu ") + item->objectName());
            }
    }

    // What a page opens from its rows: the context menus of its grids, trees and lists and each of their
    // commands, a double click on their first row (an in-place editor it opens read and left), and the
    // lists of its grids' in-place editors. A question on the way is answered "no".
    void OpenRowDialogs(TTabSheet* Sheet, const QString& Path)
    {
        const auto own = [Sheet](QWidget* W) { return !InnerSheet(W, Sheet); };
        scantest::TDecliningBoxes declined(fF.BoxService());
        WaitUntilIdle();
        fSources.ReadEditorLists(Sheet, Path, own);
        if (fWindow && Sheet->isVisible()) fSources.OpenContextMenus(Sheet, Path, own);
        if (fWindow && Sheet->isVisible()) fSources.DoubleClickItems(Sheet, Path, own);
        if (fWindow && Sheet->isVisible()) fSources.ClickSpeedButtons(Sheet, Path, own);
    }

    // The flat buttons of the page a tree node shows (a characteristic's chart beside its setting) clicked,
    // every question on the way answered "no".
    void ClickSpeedButtons(TTabSheet* Sheet, const QString& Path)
    {
        if (!fWindow || !Sheet->isVisible()) return;
        scantest::TDecliningBoxes declined(fF.BoxService());
        WaitUntilIdle();
        fSources.ClickSpeedButtons(Sheet, Path, [Sheet](QWidget* W) { return !InnerSheet(W, Sheet); });
    }

    // The window's access taken with its own command (the password window answered), then every other
    // command of its menus and tool bars given, and the page buttons that had waited for the access
    // pressed. A question on the way is answered "no".
    void GiveCommandsWithAccess()
    {
        scantest::TDecliningBoxes declined(fF.BoxService());
        WaitUntilIdle();
        fSources.TakeAccess(fWindow);
        WaitUntilIdle();
        fSources.GiveCommands(fWindow, fGiven, [this] { return WaitUntilIdle(), !fWindow.isNull(); });
        for (const TLocked& locked : fLocked)
            for (const QPointer<QAbstractButton>& b : locked.Buttons) {
                if (WaitUntilIdle(); !fWindow || !locked.Sheet) return;
                if (!b || !b->isEnabled()) continue;
                if (!locked.Sheet->isVisible() && locked.Sheet->PageControl())
                    fF.ShowTab(locked.Sheet->PageControl(), locked.Sheet);
                if (b && b->isVisible() && b->isEnabled())
                    Press(b, locked.Path + QStringLiteral("/press with access ") + b->objectName());
            }
    }

    // The buttons of a tab that were disabled when the walk came by.
    struct TLocked
    {
        QPointer<TTabSheet> Sheet;
        QString Path;
        QList<QPointer<QAbstractButton>> Buttons;
    };

    QList<QPointer<QAbstractButton>>* KeepLocked(TTabSheet* Sheet, const QString& Path)
    {
        for (TLocked& l : fLocked)
            if (l.Sheet == Sheet && l.Path == Path) return &l.Buttons;
        fLocked.append({Sheet, Path, {}});
        return &fLocked.back().Buttons;
    }

    // The windows the walk met on the new ways into them (rows, commands), one line each, for the log.
    void ReportDialogs() const
    {
        static const QRegularExpression opened(
            QStringLiteral("^(.*(/context |/double click |/click |command |/press with access ).*): \\S+ title$"));
        QSet<QString> reported;
        for (const TShown& s : fShown)
            if (const auto m = opened.match(s.Where); m.hasMatch() && !reported.contains(m.captured(1))) {
                reported << m.captured(1);
                std::fprintf(stderr, "walk opened: %s \"%s\"\n", qPrintable(m.captured(1)), qPrintable(s.Text));
            }
    }

    void Press(QAbstractButton* Button, const QString& Path)
    {
        Press([Button] { Button->click(); }, Path);
    }

    void Press(const std::function<void()>& Action, const QString& Path)
    {
        const QSet<QWidget*> before = ShownWindows();
        QSet<QWidget*> seen;
        QTimer poll;
        poll.setInterval(10);
        QElapsedTimer since;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            QWidget* open = QApplication::activeModalWidget();
            if (!open) open = QApplication::activePopupWidget();
            if (!open) return;
            // A modal window fills and translates its texts once shown: it is read when that is done.
            if (!seen.contains(open)) {
                seen << open;
                since.start();
                return;
            }
            if (since.elapsed() < 20 || !Filled(open)) return;
            QCoreApplication::processEvents();
            if (auto* d = qobject_cast<TfrmPassword*>(open)) {
                d->edtPassword->SetText(d->Password());
                d->btnOk->Click();
                return;
            }
            fCollector.Collect(open, Path);
            Dismiss(open);
        });
        auto oldRunner = TFileDialog::SetRunner([&](TFileDialog& D) {
            fShown.append({Path + QStringLiteral(": file dialog title"), D.Title()});
            fShown.append({Path + QStringLiteral(": file dialog filter"), D.Filter()});
            return false;
        });
        poll.start();
        // A user presses on a window that takes input again: a press on a window its wait cursor still
        // locks would be lost, and the page behind it never read.
        WaitUntilIdle();
        Action();
        // What the press started: the reads, a window opened from the event loop, the boxes the poll reads.
        scantest::WaitQuiet(fWindow, false, 5000);
        scantest::WaitFor(
            5000, [] { return !QApplication::activeModalWidget() && !QApplication::activePopupWidget(); });
        poll.stop();
        TFileDialog::SetRunner(oldRunner);
        for (QWidget* w : ShownWindows() - before) {
            fCollector.Collect(w, Path);
            Dismiss(w);
        }
        scantest::WaitQuiet(fWindow, false, 5000);
    }

    // Whether the window Open, shown over the device window, has filled its texts: nothing it or the device
    // window read is still on its way and no short timer of it runs.
    bool Filled(QWidget* Open) const
    {
        if (scantest::PendingTransactions(Open) > 0 || (fWindow && scantest::PendingTransactions(fWindow) > 0))
            return false;
        for (const QTimer* t : Open->findChildren<QTimer*>())
            if (t->isActive() && t->isSingleShot()) return false;
        return true;
    }

    void WaitUntilIdle()
    {
        scantest::WaitFor(5000, [this] { return !fWindow || fWindow->isEnabled(); });
    }

    // The windows the program shows: its top-level windows and the windows of its work area.
    static QSet<QWidget*> ShownWindows()
    {
        QSet<QWidget*> shown;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible()) shown << w;
        for (QMdiSubWindow* w : qApp->findChildren<QMdiSubWindow*>())
            if (w->isVisible()) shown << w;
        for (QWidget* top : QApplication::topLevelWidgets())
            for (QMdiSubWindow* w : top->findChildren<QMdiSubWindow*>())
                if (w->isVisible()) shown << w;
        return shown;
    }

    static void Dismiss(QWidget* W)
    {
        if (auto* form = qobject_cast<TForm*>(W); form && form->isModal())
            form->SetModalResult(mrCancel);
        else if (auto* dialog = qobject_cast<QDialog*>(W))
            dialog->reject();
        else
            W->close();
    }

    static bool InnerSheet(QWidget* W, TTabSheet* Sheet)
    {
        for (QWidget* p = W->parentWidget(); p && p != Sheet; p = p->parentWidget())
            if (qobject_cast<TTabSheet*>(p)) return true;
        return false;
    }

    Fixture& fF;
    QPointer<QWidget> fWindow;
    QList<TShown> fShown;
    TTextCollector fCollector;
    scantest::TDialogSources fSources;
    QSet<QString> fGiven;
    QList<TLocked> fLocked;
    bool fOverTheLine = false;
};

// The Russian words whose Ukrainian text differs, from the shipped word table.
QSet<QString> RussianOnlyWords()
{
    QSet<QString> words;
    TSQLiteConnection db;
    db.Open(scantest::BuiltLangData(), TSQLiteConnection::TOpenMode::ReadOnly);
    TSQLiteStatement st(db, QStringLiteral("SELECT Ru FROM tblWords WHERE Ua <> Ru"));
    while (st.Step())
        words << st.Column(0).toString();
    return words;
}

// A text that shows an address of the language tables or a placeholder of a missing one instead of a text.
bool ShowsKey(const QString& Text)
{
    static const QRegularExpression key(QStringLiteral("^(\\w+\\\\\\w+(\\\\\\w+)*|\\$\\d+|Error)$"));
    return key.match(Text.trimmed()).hasMatch();
}

// Under English: a Cyrillic letter, or a key.
bool NotEnglish(const TShown& S)
{
    static const QRegularExpression cyrillic(QStringLiteral("[\\x{0400}-\\x{04FF}]"));
    return S.Text.contains(cyrillic) || ShowsKey(S.Text);
}

// Under Ukrainian: a letter only Russian has, a Russian word the word table translates (a numbered one too),
// or a key.
bool NotUkrainian(const TShown& S)
{
    static const QSet<QString> russian = RussianOnlyWords();
    static const QRegularExpression russianLetter(QStringLiteral("[ыэъёЫЭЪЁ]"));
    static const QRegularExpression number(QStringLiteral("\\s*\\d+$"));
    return S.Text.contains(russianLetter) || russian.contains(S.Text) ||
           russian.contains(QString(S.Text).remove(number)) || ShowsKey(S.Text);
}

// Where a text must not be empty: titles of tabs and windows, menus and actions, column titles.
bool MustHaveText(const QString& Where)
{
    static const QRegularExpression titled(QStringLiteral(" (tab|menu \\w*|action \\w*|header \\d+)$"));
    return titled.match(Where).hasMatch();
}

// The findings of one model under one language: "where: text".
using TRule = std::function<bool(const TShown&)>;

QStringList Findings(const QList<TShown>& Shown, const TRule& Wrong)
{
    QStringList found;
    QSet<QString> seen;
    for (const TShown& s : Shown) {
        // Each text once, where it was first seen.
        if (Wrong(s) && !seen.contains(s.Text)) {
            seen << s.Text;
            const QString shown = QString(s.Text).replace(u'\n', QStringLiteral("\\n"));
            found << s.Where + QStringLiteral(" \"") + shown + u'"';
        }
    }
    return found;
}

// The models whose windows still show texts outside a language, with those languages: the test lists their
// findings and skips them there until their texts are in the language database; a model of the list that
// shows none fails, so that it leaves the list.
struct TPendingModel
{
    const char* Model;
    const char* Langs;
};
const std::vector<TPendingModel> cModelsWithTextsStillToTranslate = {};

bool StillToTranslate(const QString& Model, const QString& Lang)
{
    for (const TPendingModel& p : cModelsWithTextsStillToTranslate)
        if (Model == QLatin1String(p.Model) && QString::fromLatin1(p.Langs).split(u' ').contains(Lang))
            return true;
    return false;
}

// Opens the model's window from the emulated-device list, walks it and checks its texts with Wrong (the
// message boxes the program raised too).
template <class Fixture>
void CheckModel(Fixture& F, const QString& Model, const QString& Lang, const TRule& Wrong)
{
    QPointer<QWidget> window = F.Open(Model);
    ASSERT_FALSE(window.isNull());
    QList<TShown> shown = TWindowWalk<Fixture>(F, window).Walk();
    for (const TMessageBoxRequest& box : F.Boxes()) {
        shown.append({QStringLiteral("message box"), box.Caption});
        shown.append({QStringLiteral("message box"), box.Text});
    }
    const QStringList found = Findings(shown, Wrong);
    if (window) F.CloseWindow(window);
    const std::string list = qPrintable(found.join(u'\n'));
    if (StillToTranslate(Model, Lang)) {
        EXPECT_FALSE(found.isEmpty()) << Model.toStdString() << " shows all its texts in "
                                      << Lang.toStdString() << ": it leaves cModelsWithTextsStillToTranslate";
        if (!found.isEmpty()) GTEST_SKIP() << found.size() << " texts still to translate:\n" << list;
        return;
    }
    EXPECT_TRUE(found.isEmpty()) << found.size() << " texts in " << Model.toStdString() << ":\n" << list;
}

// One case per row of the emulation list.
std::vector<std::string> Rows()
{
    std::vector<std::string> rows;
    for (const QString& row : scantest::EmulationListRows())
        rows.push_back(row.toStdString());
    return rows;
}

std::string RowName(const ::testing::TestParamInfo<std::string>& Info)
{
    return scantest::EmulationRowTestName(QString::fromStdString(Info.param));
}

template <class Base> class TLanguageRows : public Base, public ::testing::WithParamInterface<std::string>
{
protected:
    QString Model() const { return QString::fromStdString(this->GetParam()); }
};

} // namespace ProductModelsLanguage_impl

using namespace ProductModelsLanguage_impl;

using ProductModelsRussianRows = TLanguageRows<ProductModelsRussian>;
using ProductModelsEnglishRows = TLanguageRows<ProductModelsEnglish>;
using ProductModelsUkrainianRows = TLanguageRows<ProductModelsUkrainian>;

TEST_P(ProductModelsRussianRows, ModelWindowsShowNoEmptyTextOrKey)
{
    CheckModel(*this, Model(), QStringLiteral("Ru"), [](const TShown& S) {
        return ShowsKey(S.Text) || (MustHaveText(S.Where) && S.Text.trimmed().isEmpty());
    });
}

TEST_P(ProductModelsEnglishRows, ModelWindowsShowNoRussianText)
{
    CheckModel(*this, Model(), QStringLiteral("En"), NotEnglish);
}

TEST_P(ProductModelsUkrainianRows, ModelWindowsShowTheUkrainianTexts)
{
    ASSERT_FALSE(RussianOnlyWords().isEmpty());
    CheckModel(*this, Model(), QStringLiteral("Ua"), NotUkrainian);
}

INSTANTIATE_TEST_SUITE_P(EmulationList, ProductModelsRussianRows, ::testing::ValuesIn(Rows()), RowName);
INSTANTIATE_TEST_SUITE_P(EmulationList, ProductModelsEnglishRows, ::testing::ValuesIn(Rows()), RowName);
INSTANTIATE_TEST_SUITE_P(EmulationList, ProductModelsUkrainianRows, ::testing::ValuesIn(Rows()), RowName);

namespace ProductModelsLanguage_impl {

// One relay of each family over a line, the relay simulator answering from the shipped model database: the
// texts a window shows only over a line (the scan's list, the connection's captions, the reads' progress
// and password windows, the boxes of a relay that stops answering) are the family's own.
struct TLineRelay
{
    const char* Model;    // as the scan names it
    const char* Database; // below DevMap
    const char* Family;   // of the simulator
    int Slave;
};
const TLineRelay cLineRelays[] = {{"KV61RT-JR6-N4", "KV61RT/71EBA52C.db", "KV61RT", 1},
                                  {"KV61G-Y6", "KV61RT/F39EDC62.db", "KV61RT", 1},
                                  {"KV61-RK5", "KV61/KV61_RK5.db", "KV61", 5},
                                  {"KV610-W4", "KV610/KV610_W4.db", "KV610", 1},
                                  {"KV24-SQ", "KV24/KV24_SQZ.db", "KV24", 1}};

// The title a KV61-family window takes from the relay over a line: its address, then its name, serial
// number, feeder and station as the relay reports them ("5. KV61-RK5_21431120_Ф-12_Б-3"), which are data.
bool RelayIdentityTitle(const TShown& S)
{
    static const QRegularExpression identity(QStringLiteral("^\\d+\\. [^ _]+_"));
    return (S.Where.endsWith(QStringLiteral(" title")) || S.Where.endsWith(QStringLiteral(" caption"))) &&
           identity.match(S.Text).hasMatch();
}

// The program in a language with the relay simulator on a pty; one program start serves every family.
template <class Base> class TOverTheLine : public Base
{
protected:
    void TearDown() override
    {
        CutLine();
        Base::TearDown();
    }

    // The relay of R started over a copy of its shipped database, found by a scan of its address and its
    // window opened from the scan's list once it has read what it shows first.
    QPointer<QWidget> OpenOverTheLine(const TLineRelay& R)
    {
        if (!TPtyModbusSlave::RelaySimUnavailable().isEmpty()) {
            ADD_FAILURE() << TPtyModbusSlave::RelaySimUnavailable().toStdString();
            return nullptr;
        }
        const QString family = QString::fromLatin1(R.Family);
        const QString copy = this->fData.filePath(QStringLiteral("relay%1.db").arg(++fRelays));
        if (!QFile::copy(scantest::ProductDevMap() + u'/' + QString::fromLatin1(R.Database), copy))
            return nullptr;
        QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
        QStringList databases{copy};
        QJsonObject scenario;
        QStringList extra;
        if (family == u"KV61RT") {
            databases << scantest::ProductDevMap() + QStringLiteral("/KV61RT/KV61RT_Global.db");
            scenario = {{"memory", QJsonObject{{"0xE000", "07"}, {"0x00F100", "0007"}}},
                        {"server_id", QString::fromLatin1((QByteArray(R.Model) + '\xFF').toHex())}};
        } else if (family == u"KV61")
            scenario = {{"family", "KV61"}};
        else
            extra = {QStringLiteral("--family"), family};
        fSlave = std::make_unique<TPtyModbusSlave>();
        TPtyModbusSlave::TOptions options =
            TPtyModbusSlave::RelaySimOptions(databases, scenario, this->fData.path(), extra);
        options.SlaveAddress = R.Slave;
        if (!fSlave->Start(options)) {
            ADD_FAILURE() << fSlave->Error().toStdString();
            return nullptr;
        }
        // A port other than the last one is asked about ("connect to the new port?"): yes.
        if (fRelays > 1) this->AnswerBoxes({IDYES});
        this->ScanAddress(fSlave->MasterPath(), R.Slave);
        if (MainScan->FoundDevices().size() != 1) {
            ADD_FAILURE() << R.Model << " not found:\n" << fSlave->RelaySimLog().join(u'\n').toStdString();
            return nullptr;
        }
        const qsizetype before = this->Windows().size();
        MainScan->CreateDevForm(0);
        if (!scantest::WaitFor(5000, [&] { return this->Windows().size() > before; })) return nullptr;
        QPointer<QWidget> window = this->Windows().last();
        if (QWidget* frame = window->parentWidget()) frame->resize(1100, 700);
        window->resize(1100, 700);
        // The KV61RT windows build their trees, the KV61 and KV610 ones their page control, once the relay
        // has answered the first reads.
        scantest::WaitFor(15000, [&] {
            return window && (window->findChild<KV61RT::TfrmTreeBig*>() || window->findChild<TfrmMainPgc*>());
        });
        scantest::WaitQuiet(window, true, 10000);
        scantest::WaitFor(
            10000, [&] { return window && window->isEnabled() && !QApplication::activeModalWidget(); });
        return window;
    }

    // The line closed and the simulator gone: the relay answers no more.
    void CutLine()
    {
        if (KVLib && KVLib->RTUConnection()) KVLib->RTUConnection()->Close();
        if (fSlave) fSlave->Stop();
    }

    // Every relay of the families' list walked over the line under Wrong, with what the program's main
    // window shows after each scan and the boxes raised on the way.
    void CheckEveryFamily(const TRule& Wrong)
    {
        for (const TLineRelay& r : cLineRelays) {
            SCOPED_TRACE(r.Model);
            QElapsedTimer took;
            took.start();
            this->ClearBoxes();
            QPointer<QWidget> window = OpenOverTheLine(r);
            if (!window) {
                ADD_FAILURE() << r.Model << ": no window over the line";
                CutLine();
                continue;
            }
            QList<TShown> shown;
            TTextCollector(shown).Collect(this->Main(), QStringLiteral("main window"));
            shown << TWindowWalk<TOverTheLine>(*this, window).WalkOverTheLine([this] { CutLine(); });
            TTextCollector(shown).Collect(this->Main(), QStringLiteral("main window, no answer"));
            for (const TMessageBoxRequest& box : this->Boxes()) {
                shown.append({QStringLiteral("message box"), box.Caption});
                shown.append({QStringLiteral("message box"), box.Text});
            }
            const QStringList found =
                Findings(shown, [&Wrong](const TShown& S) { return !RelayIdentityTitle(S) && Wrong(S); });
            if (window) this->CloseWindow(window);
            EXPECT_TRUE(found.isEmpty()) << found.size() << " texts of " << r.Model << " over the line:\n"
                                         << qPrintable(found.join(u'\n'));
            std::fprintf(stderr, "over the line: %s walked in %lld ms\n", r.Model, qint64(took.elapsed()));
        }
    }

    std::unique_ptr<TPtyModbusSlave> fSlave;
    int fRelays = 0;
};

} // namespace ProductModelsLanguage_impl

using ProductModelsRussianLine = TOverTheLine<ProductModelsRussian>;
using ProductModelsEnglishLine = TOverTheLine<ProductModelsEnglish>;
using ProductModelsUkrainianLine = TOverTheLine<ProductModelsUkrainian>;

TEST_F(ProductModelsRussianLine, EveryFamilyOverTheLineShowsNoEmptyTextOrKey)
{
    CheckEveryFamily([](const TShown& S) {
        return ShowsKey(S.Text) || (MustHaveText(S.Where) && S.Text.trimmed().isEmpty());
    });
}

TEST_F(ProductModelsEnglishLine, EveryFamilyOverTheLineShowsNoRussianText)
{
    CheckEveryFamily(NotEnglish);
}

TEST_F(ProductModelsUkrainianLine, EveryFamilyOverTheLineShowsTheUkrainianTexts)
{
    CheckEveryFamily(NotUkrainian);
}

// A language chosen in the settings and confirmed ends the program; the next start shows every window in it.
TEST_F(ProductModelsRussian, ALanguageChosenInTheSettingsShowsAtTheNextStart)
{
    {
        TfrmProgSettings dlg(nullptr, Main());
        QComboBox* lang = dlg.frmTabBasic->cbbLang;
        lang->setCurrentIndex(lang->findData(QStringLiteral("En")));
        AnswerBoxes({IDOK});
        dlg.Apply();
        ASSERT_TRUE(dlg.EndProgram());
    }
    // The program ends and starts again over the same folders, reading the language it stored.
    delete fMain.data();
    DoneMainProgram();
    ProgLanguage = {QStringLiteral("Ru"), QStringLiteral("Русский")};
    InitMainProgram();
    ASSERT_EQ(ProgLanguage.Ident, QStringLiteral("En"));
    static const QRegularExpression cyrillic(QStringLiteral("[\\x{0400}-\\x{04FF}]"));
    for (const char* model : {"KV61RT-JR6-N4", "KV61G-Y6", "KV61-RK5"}) {
        SCOPED_TRACE(model);
        QPointer<QWidget> window = Open(QString::fromLatin1(model));
        ASSERT_FALSE(window.isNull());
        const QStringList found = Findings(TWindowWalk<ProductModelsRussian>(*this, window).Walk(),
                                           [](const TShown& S) { return S.Text.contains(cyrillic); });
        EXPECT_TRUE(found.isEmpty()) << qPrintable(found.join(u'\n'));
        CloseWindow(window);
    }
}

namespace ProductModelsLanguage_impl {

// The oscillogram page of the window read in emulation and each listed oscillogram selected in turn: what
// the page then shows, its header fields with their captions among it.
template <class Fixture> QList<TShown> ReadOscillogramPage(Fixture& F, QWidget* Window, const QString& Tab)
{
    QList<TShown> shown;
    auto* sheet = Window->findChild<TTabSheet*>(Tab);
    if (!sheet || !sheet->PageControl()) return shown;
    F.ShowTab(sheet->PageControl(), sheet);
    auto* page = sheet->findChild<KV61RT::TKV61RT_LogOscilPage*>();
    if (!page) return shown;
    page->btnReadRecords->Click();
    scantest::WaitFor(5000, [&] { return page->lvRecList->rowCount() >= 1 && !KV61RT::RequestIsRunning(); });
    TTextCollector collect(shown);
    for (int row = 0; row < page->lvRecList->rowCount(); ++row) {
        page->lvRecList->setCurrentCell(row, 0);
        scantest::Settle(30);
        collect.Collect(page, Tab + QStringLiteral("/row %1").arg(row));
    }
    return shown;
}

} // namespace ProductModelsLanguage_impl

// Each oscillogram's header, read in emulation, names every field it shows in the language of the program
// (its caption column), none of them "reserve": the KV61RT and KV61G windows over both model databases.
template <class Fixture> void CheckOscillogramHeaders(Fixture& F, const QString& Reserve, const TRule& Wrong)
{
    const struct
    {
        const char* Model;
        const char* Tab;
    } cases[] = {{"KV61RT-JR6-N4", "tsOscil"}, {"KV61G-JR6", "pOscil"}, {"KV61RT-Y6-N4", "tsOscil"}};
    static const QRegularExpression captionCell(QStringLiteral(" cell 0,[1-9]\\d*$"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Model);
        QPointer<QWidget> window = F.Open(QString::fromLatin1(c.Model));
        ASSERT_FALSE(window.isNull());
        const QList<TShown> shown = ReadOscillogramPage(F, window, QString::fromLatin1(c.Tab));
        QList<TShown> captions;
        for (const TShown& s : shown)
            if (s.Where.contains(captionCell)) captions << s;
        // Three oscillograms of six header fields each.
        EXPECT_GE(captions.size(), 18);
        EXPECT_TRUE(Findings(shown, Wrong).isEmpty()) << qPrintable(Findings(shown, Wrong).join(u'\n'));
        const QStringList unnamed = Findings(
            captions, [&](const TShown& S) { return S.Text.trimmed().isEmpty() || S.Text == Reserve; });
        EXPECT_TRUE(unnamed.isEmpty()) << qPrintable(unnamed.join(u'\n'));
        F.CloseWindow(window);
    }
}

TEST_F(ProductModelsRussian, OscillogramHeadersNameEveryField)
{
    CheckOscillogramHeaders(*this, QStringLiteral("Резерв"),
                            [](const TShown& S) { return ShowsKey(S.Text); });
}

TEST_F(ProductModelsEnglish, OscillogramHeadersNameEveryField)
{
    CheckOscillogramHeaders(*this, QStringLiteral("Reserve"), NotEnglish);
}

TEST_F(ProductModelsUkrainian, OscillogramHeadersNameEveryField)
{
    CheckOscillogramHeaders(*this, QStringLiteral("Резерв"), NotUkrainian);
}

// The log area's header counters, the load area's counters and the relay and input bits of a failure record
// and of an event's state block carry values, so each has a name of its own in the language of the program,
// none of them "reserve": both model databases, as shipped. The pages show these bits as a number per group
// or by their group and number, so the names are checked where they are kept rather than on a page. So are
// the records' parts, whose names title the value column of a record's grids.
void CheckLogRecordNames(const QString& Reserve)
{
    const QString column = ProgLanguage.Ident == QStringLiteral("Ru") ? QStringLiteral("Value") : ProgLanguage.Ident;
    const struct
    {
        const char* Table;
        const char* Owner;
        int Fields;
    } cases[] = {{"tblStructure", "MapLogs", 12}, {"tblStructure", "rsxLogLoads", 3},
                 {"tblTypeBinary", "KLs_Fail", 8}, {"tblTypeBinary", "DIs_Fail", 8},
                 {"tblTypeBinary", "tbEvDIs", 10}, {"tblTypeBinary", "tbEvKLs", 4},
                 // The containers the record grids title their value column with, and the point ring.
                 {"tblStructure", "LOGEV", 3}, {"tblStructure", "tpLogDepCod", 1}, {"tblStructure", "LOGFL", 2},
                 {"tblStructure", "MapOscPoints", 1}, {"tblStructure", "rsxOSCp", 1},
                 {"tblStructure", "tpOscPoints", 1}};
    for (const char* database : {"71EBA52C.db", "F39EDC62.db"}) {
        TSQLiteConnection db;
        db.Open(scantest::ProductDevMap() + QStringLiteral("/KV61RT/") + QString::fromLatin1(database),
                TSQLiteConnection::TOpenMode::ReadOnly);
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(database) + " " + c.Owner);
            const QString owner = QString::fromLatin1(c.Table) == QStringLiteral("tblStructure")
                                      ? QStringLiteral("s.ParentType")
                                      : QStringLiteral("s.Name");
            const QString field = QString::fromLatin1(c.Table) == QStringLiteral("tblStructure")
                                      ? QStringLiteral("s.Name")
                                      : QStringLiteral("s.BitName");
            TSQLiteStatement st(db, QStringLiteral("SELECT %1, c.%2 FROM %3 s LEFT JOIN tblCaptions c ON "
                                                   "c.Name = s.CaptionName WHERE %4 = ?1")
                                        .arg(field, column, QString::fromLatin1(c.Table), owner));
            st.Bind(1, QString::fromLatin1(c.Owner));
            int fields = 0;
            QStringList unnamed;
            while (st.Step()) {
                ++fields;
                const QString name = st.Column(1).toString().trimmed();
                if (name.isEmpty() || name == Reserve) unnamed << st.Column(0).toString();
            }
            EXPECT_EQ(fields, c.Fields);
            EXPECT_TRUE(unnamed.isEmpty()) << qPrintable(unnamed.join(u' '));
        }
    }
}

TEST_F(ProductModelsRussian, LogRecordsNameEveryField)
{
    CheckLogRecordNames(QStringLiteral("Резерв"));
}

TEST_F(ProductModelsEnglish, LogRecordsNameEveryField)
{
    CheckLogRecordNames(QStringLiteral("Reserve"));
}

TEST_F(ProductModelsUkrainian, LogRecordsNameEveryField)
{
    CheckLogRecordNames(QStringLiteral("Резерв"));
}

namespace ProductModelsLanguage_impl {

// The sheet names of a workbook and its titles, as "what|text" lines: on each sheet, the rows of three texts
// or more that hold no number (the column titles, above the registers and the records' grids, all taken),
// and the labels of the rows of two texts (the first; the second is the value it names, the device's or the
// relay's). A row with a number in it is a register's or a record's (its number first), a row of one text
// the device's name or a record's line: left out.
QStringList WorkbookTitles(const QString& Book)
{
    const QByteArray out = TestTools::RunPython(
        QStringLiteral(
            "import openpyxl,re,sys\n"
            "number=re.compile(r'^[-+]?\\d+([.,]\\d+)?$')\n"
            "wb=openpyxl.load_workbook(sys.argv[1])\n"
            "for ws in wb.worksheets:\n"
            "  print('sheet|'+ws.title)\n"
            "  for r in ws.iter_rows(values_only=True):\n"
            "    cells=[str(c).replace('\\n',' ') for c in r if c is not None and str(c).strip()]\n"
            "    if len(cells)==2: print('label|'+cells[0])\n"
            "    if len(cells)>2 and not any(number.match(c.strip()) for c in cells):\n"
            "      for c in cells: print('column title|'+c)\n"),
        {Book});
    return QString::fromUtf8(out).split(u'\n', Qt::SkipEmptyParts);
}

// The tab of the window that holds a widget of the class ClassName (or one derived from it) shown, and that
// widget; nullptr when no tab holds one.
template <class Fixture> QWidget* ShowTabHolding(Fixture& F, QWidget* Window, const char* ClassName)
{
    const auto holding = [&](QWidget* Root) -> QWidget* {
        for (QWidget* w : Root->findChildren<QWidget*>())
            if (w->inherits(ClassName)) return w;
        return nullptr;
    };
    std::function<QWidget*(TPageControl*)> walk = [&](TPageControl* Pages) -> QWidget* {
        for (int i = 0; i < Pages->PageCount(); ++i) {
            TTabSheet* sheet = Pages->Pages(i);
            if (!sheet->TabVisible()) continue;
            F.ShowTab(Pages, sheet);
            if (QWidget* w = holding(sheet); w && w->isVisible()) return w;
            for (TPageControl* inner : sheet->findChildren<TPageControl*>())
                if (inner->isVisible())
                    if (QWidget* w = walk(inner)) return w;
        }
        return nullptr;
    };
    for (TPageControl* pc : Window->findChildren<TPageControl*>())
        if (pc->isVisible())
            if (QWidget* w = walk(pc)) return w;
    return nullptr;
}

// Runs Export with every file dialog answered by File and the exported file left unopened.
void ExportTo(const QString& File, const std::function<void()>& Export)
{
    auto oldRunner = TFileDialog::SetRunner([File](TFileDialog& D) {
        D.SetFileName(File);
        return true;
    });
    const TOpenFileHook oldHook = SetOpenFileHook([](const QString&) {});
    Export();
    scantest::Settle(100);
    SetOpenFileHook(oldHook);
    TFileDialog::SetRunner(oldRunner);
}

// What an oscillogram's COMTRADE configuration says in the program's words: each analog channel's name,
// phase, circuit and unit and each digital channel's group, from the model's channel template (the format
// leaves phase and circuit empty where they say nothing), and the digital channels' names where the model's
// template names them too (TemplateNamesDigital). The station and recording-device fields hold the
// station's, feeder's and device's names, the KV61RT and KV61G digital names the relay's inputs and outputs
// as the relay or its user names them: the relay's data, left out.
// UserNames are the texts of the relay's name registers of its inputs and outputs, which the template makes
// a digital channel's name or puts into it in parentheses: the relay's data, taken out of the name.
QList<TShown> ComtradeTitles(const QJsonObject& Cfg, bool TemplateNamesDigital, const QStringList& UserNames = {})
{
    QList<TShown> shown;
    const auto add = [&](const QString& Where, const QString& Text) {
        if (!Text.isEmpty()) shown.append({Where, Text});
    };
    for (const QJsonValue& a : Cfg[QStringLiteral("analog")].toArray())
        for (const char* field : {"name", "phase", "circuit", "unit"})
            add(QStringLiteral("comtrade analog ") + QLatin1String(field),
                a[QLatin1String(field)].toString());
    for (const QJsonValue& d : Cfg[QStringLiteral("digital")].toArray()) {
        add(QStringLiteral("comtrade digital circuit"), d[QStringLiteral("circuit")].toString());
        QString name = d[QStringLiteral("name")].toString();
        for (const QString& user : UserNames)
            if (name == user)
                name.clear();
            else
                name.remove(u'(' + user + u')');
        if (TemplateNamesDigital) add(QStringLiteral("comtrade digital name"), name.trimmed());
    }
    return shown;
}

// The column titles of a grid written as PDF: on each page the words of its second line (the first is the
// device's name), a title the words that stand closer than a cell's padding, left to right.
QStringList PdfTitleRows(const QString& Pdf)
{
    QProcess bbox;
    bbox.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), Pdf, QStringLiteral("-")});
    EXPECT_TRUE(bbox.waitForFinished(30000));
    const QString html = QString::fromUtf8(bbox.readAllStandardOutput());
    static const QRegularExpression word(QStringLiteral(
        "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"[\\d.]+\">([^<]*)</word>"));
    const auto unescaped = [](QString Text) {
        return Text.replace(QStringLiteral("&lt;"), QStringLiteral("<"))
            .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
            .replace(QStringLiteral("&quot;"), QStringLiteral("\""))
            .replace(QStringLiteral("&apos;"), QStringLiteral("'"))
            .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    };
    struct TWord
    {
        double X0, Y, X1;
        QString Text;
    };
    QStringList titles;
    for (const QString& page : html.split(QStringLiteral("<page "), Qt::SkipEmptyParts).mid(1)) {
        std::vector<TWord> words;
        for (auto m = word.globalMatch(page); m.hasNext();) {
            const auto w = m.next();
            words.push_back({w.captured(1).toDouble(), w.captured(2).toDouble(), w.captured(3).toDouble(),
                             unescaped(w.captured(4))});
        }
        // The lines top down; a line's words share their top within a point.
        std::vector<double> tops;
        for (const TWord& w : words)
            if (std::none_of(tops.begin(), tops.end(), [&](double T) { return std::abs(T - w.Y) < 1; }))
                tops.push_back(w.Y);
        std::sort(tops.begin(), tops.end());
        if (tops.size() < 2) continue;
        std::vector<TWord> line;
        for (const TWord& w : words)
            if (std::abs(w.Y - tops[1]) < 1) line.push_back(w);
        std::sort(line.begin(), line.end(), [](const TWord& A, const TWord& B) { return A.X0 < B.X0; });
        // Words of one cell stand a blank apart; the next cell's text starts at least two paddings on.
        constexpr double cCellGap = 4;
        for (std::size_t i = 0; i < line.size(); ++i) {
            if (i == 0 || line[i].X0 - line[i - 1].X1 >= cCellGap)
                titles << line[i].Text;
            else
                titles.last() += u' ' + line[i].Text;
        }
    }
    return titles;
}

// A KV610-family relay on a pseudo-terminal, answering from a copy of the shipped model database with the
// file records of its journals and oscillograms that the emulation does not serve; the program's line is
// closed and the relay stopped when it goes.
class TKV610LineRelay
{
public:
    ~TKV610LineRelay()
    {
        if (KVLib && KVLib->RTUConnection()) KVLib->RTUConnection()->Close();
        fSlave.Stop();
    }

    // The window of the relay answering from Database (under the program's DevMap) with Scenario, found by
    // a scan of address 1 and opened from the scan list; null with the failure recorded. The relay started
    // for an earlier window goes on answering: its window is opened again from the list.
    template <class Fixture>
    QPointer<QWidget> Open(Fixture& F, const QString& Database, const QJsonObject& Scenario)
    {
        if (fStarted.isEmpty()) {
            if (!Start(F, Database, Scenario)) return nullptr;
        } else if (fStarted != Database) {
            ADD_FAILURE() << "one relay a run: " << fStarted.toStdString() << ", not " << Database.toStdString();
            return nullptr;
        }
        const qsizetype before = F.Windows().size();
        MainScan->CreateDevForm(0);
        if (!scantest::WaitFor(5000, [&] { return F.Windows().size() > before; })) return nullptr;
        QPointer<QWidget> window = F.Windows().last();
        if (QWidget* frame = window->parentWidget()) frame->resize(1100, 700);
        scantest::WaitFor(5000, [&] { return window && window->findChild<TfrmMainPgc*>(); });
        scantest::WaitFor(5000, [&] { return window && window->isEnabled() && !QApplication::activeModalWidget(); });
        return window;
    }

private:
    template <class Fixture> bool Start(Fixture& F, const QString& Database, const QJsonObject& Scenario)
    {
        if (!TPtyModbusSlave::RelaySimUnavailable().isEmpty()) {
            ADD_FAILURE() << TPtyModbusSlave::RelaySimUnavailable().toStdString();
            return false;
        }
        const QString copy = fData.filePath(QStringLiteral("relay.db"));
        if (!QFile::copy(scantest::ProductDevMap() + u'/' + Database, copy)) {
            ADD_FAILURE() << "no model database " << Database.toStdString();
            return false;
        }
        QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
        const TPtyModbusSlave::TOptions options = TPtyModbusSlave::RelaySimOptions(
            {copy}, Scenario, fData.path(), {QStringLiteral("--family"), QStringLiteral("KV610")});
        if (!fSlave.Start(options)) {
            ADD_FAILURE() << fSlave.Error().toStdString();
            return false;
        }
        F.ScanAddress(fSlave.MasterPath(), 1);
        if (MainScan->FoundDevices().size() != 1) {
            ADD_FAILURE() << "the scan found " << MainScan->FoundDevices().size() << " devices";
            return false;
        }
        fStarted = Database;
        return true;
    }

    TPtyModbusSlave fSlave;
    QTemporaryDir fData;
    QString fStarted; // the database of the relay started
};

// The texts of the name registers (their names matching Registers) that the relay, or the emulation, answers
// from a model database (Windows-1251, blanks trimmed), the empty ones left out.
QStringList RelayUserNames(const QString& Database, const char* Registers)
{
    QStringList names;
    const QRegularExpression named(QString::fromLatin1(Registers));
    TSQLiteConnection db;
    db.Open(scantest::ProductDevMap() + u'/' + Database, TSQLiteConnection::TOpenMode::ReadOnly);
    TSQLiteStatement st(db, QStringLiteral("SELECT RegName, EmulData FROM RegData"));
    while (st.Step())
        if (const QString name = TEncoding::ANSI()->GetString(st.Column(1).toByteArray()).trimmed();
            st.Column(0).toString().contains(named) && !name.isEmpty())
            names << name;
    return names;
}

// What a KV610-W4 relay keeps beyond its registers: two alarms (72 bytes: the code, the group, the
// accelerated stages, the time at 11, the distance at 19, Ian at 21), the first accelerated; two events of
// the journal (22 bytes: the time, the code at 9, the values before and after from 10), input 2 picked up
// and the first overcurrent stage operating accelerated; two oscillograms listed, the first (file 513,
// index 1, 05.03.2024 10:20:30.045, 10 × 5 ms) in 20 records of the index and three samples of 42 bytes,
// numbered and timed.
QJsonObject KV610W4Records()
{
    QJsonObject alarms;
    for (int i = 0; i < 2; ++i) {
        QByteArray alarm(72, 0);
        alarm[0] = char(1 + i);
        alarm[1] = char(1);
        alarm[2] = char(i == 0 ? 0x01 : 0x00);
        alarm.replace(11, 8, QByteArray::fromHex("1803050A141E002D"));
        alarm[20] = char(0x0A);
        alarm[21] = char(0x03);
        alarm[22] = char(0xE8);
        alarms.insert(QString::number(i), QString::fromLatin1(alarm.toHex(' ')));
    }
    QByteArray input(22, 0), stage(22, 0);
    input.replace(0, 8, QByteArray::fromHex("1803050A1400002D"));
    input[9] = char(1);
    input[10] = char(0x01);
    input[15] = char(0x03);
    stage.replace(0, 8, QByteArray::fromHex("1803050A1401002D"));
    stage[9] = char(12);
    stage[16] = char(0x01);
    stage[20] = char(0x31);
    const QJsonObject events{{"0", QString::fromLatin1(input.toHex(' '))}, {"1", QString::fromLatin1(stage.toHex(' '))}};
    QJsonObject data;
    for (int r = 0; r < 20; ++r) {
        QByteArray record = QByteArray::fromHex("0001");
        for (int k = 0; k < 3; ++k) {
            QByteArray sample(42, 0);
            const int n = 3 * r + k;
            const quint32 us = quint32(n) * 833;
            sample[0] = char(n);
            for (int b = 0; b < 4; ++b)
                sample[4 + b] = char((us >> (8 * b)) & 0xFF);
            record += sample;
        }
        data.insert(QString::number(r), QString::fromLatin1(record.toHex(' ')));
    }
    const QJsonObject list{{"0", "02 01 00 01 18 03 05 0A 14 1E 00 2D 00 0A"},
                           {"1", "02 02 00 02 18 03 05 0A 14 1E 00 2D 00 0A"}};
    return QJsonObject{{"files", QJsonObject{{"256", alarms}, {"768", events}, {"512", list}, {"513", data}}},
                       {"registers", QJsonObject{{"340", "00 02"}, {"342", "00 02"}}}};
}

// An export of a model window: Run writes its file into Dir and returns the titles it holds.
template <class Fixture> struct TExportCase
{
    const char* Model;
    const char* What;
    int Titles; // at least, sheet names included
    std::function<QList<TShown>(Fixture&, QWidget* Window, const QString& Dir)> Run;
    // Records the emulation does not serve (file records): the window opened over a line to a relay
    // answering from the model's database (under DevMap) with these.
    const char* RelayDatabase = nullptr;
    QJsonObject Relay = {};
};

template <class Fixture> std::vector<TExportCase<Fixture>> ExportCases()
{
    using TRun = std::function<QList<TShown>(Fixture&, QWidget*, const QString&)>;
    // A workbook File written by Export(F, Window, path), its titles read.
    const auto workbook = [](const char* File,
                             std::function<void(Fixture&, QWidget*, const QString&)> Export) {
        return TRun([File, Export](Fixture& F, QWidget* Window, const QString& Dir) {
            const QString book = Dir + u'/' + QLatin1String(File);
            Export(F, Window, book);
            QList<TShown> shown;
            EXPECT_TRUE(QFileInfo::exists(book));
            if (!QFileInfo::exists(book)) return shown;
            for (const QString& line : WorkbookTitles(book))
                shown.append({line.section(u'|', 0, 0), line.section(u'|', 1)});
            return shown;
        });
    };
    // The page's records read from the emulated relay with Read first, then exported with Button.
    const auto press = [](const char* Holder, const char* Read, const char* Button) {
        return [Holder, Read, Button](Fixture& F, QWidget* Window, const QString& File) {
            QWidget* holder = ShowTabHolding(F, Window, Holder);
            ASSERT_NE(holder, nullptr) << Holder;
            auto* read = holder->findChild<TButton*>(QString::fromLatin1(Read));
            ASSERT_NE(read, nullptr) << Read;
            read->Click();
            auto* tree = holder->findChild<QTreeWidget*>();
            scantest::WaitFor(10000,
                              [&] { return tree && tree->topLevelItemCount() > 0 && Window->isEnabled(); });
            auto* button = holder->findChild<TButton*>(QString::fromLatin1(Button));
            ASSERT_NE(button, nullptr) << Button;
            ExportTo(File, [button] { button->Click(); });
        };
    };
    const auto command = [](const char* Item) {
        return [Item](Fixture&, QWidget* Window, const QString& File) {
            auto* item = Window->findChild<TMenuItem*>(QString::fromLatin1(Item));
            ASSERT_NE(item, nullptr) << Item;
            ExportTo(File, [item] { item->Action()->trigger(); });
        };
    };
    // The records of the log page of class Page read from the emulated relay, then exported as a workbook.
    const auto log = [](const char* Page) {
        return [Page](Fixture& F, QWidget* Window, const QString& File) {
            auto* page = qobject_cast<KV61RT::TKV61RT_LogPage*>(ShowTabHolding(F, Window, Page));
            ASSERT_NE(page, nullptr) << Page;
            page->btnReadRecords->Click();
            scantest::WaitFor(
                10000, [&] { return page->lvRecList->rowCount() >= 1 && !KV61RT::RequestIsRunning(); });
            if (page->lvRecList->rowCount() > 0) page->lvRecList->setCurrentCell(0, 0);
            scantest::Settle(30);
            ASSERT_TRUE(page->ExportLogToExcel(File));
        };
    };
    // The first oscillogram of the page on tab Tab saved as a COMTRADE pair.
    const auto comtrade = [](const char* Tab) {
        return TRun([Tab](Fixture&, QWidget* Window, const QString& Dir) {
            QString error;
            const QJsonObject cfg =
                ProductModelsOscil_impl::SaveFirstOscillogram(Window, QString::fromLatin1(Tab), Dir, error);
            EXPECT_FALSE(cfg.isEmpty()) << qPrintable(error);
            return ComtradeTitles(cfg, false);
        });
    };
    // The KV61RT failure log's grid exported as shown, as CSV, a workbook or PDF: its title row (the PDF's
    // first line is the device's name, its second the title row).
    const auto failGrid = [workbook](const char* Ext) {
        return TRun([Ext, workbook](Fixture& F, QWidget* Window, const QString& Dir) {
            QList<TShown> shown;
            auto* frame =
                qobject_cast<KV61RT::TfrmKV61RT_Log*>(ShowTabHolding(F, Window, "KV61RT::TfrmKV61RT_Log"));
            EXPECT_NE(frame, nullptr);
            if (!frame) return shown;
            const QString ext = QString::fromLatin1(Ext);
            const QString file = Dir + QStringLiteral("/fails.") + ext;
            if (ext == QLatin1String("xlsx"))
                return workbook("fails.xlsx", [frame](Fixture&, QWidget*, const QString& File) {
                    ExportTo(File, [frame] { frame->ExportToExcel(); });
                })(F, Window, Dir);
            ExportTo(file,
                     [&] { ext == QLatin1String("csv") ? frame->ExportToCSV() : frame->ExportToPDF(); });
            QStringList titles;
            if (ext == QLatin1String("csv")) {
                QFile csv(file);
                if (csv.open(QIODevice::ReadOnly))
                    titles = QString::fromUtf8(csv.readLine()).remove(QChar(0xFEFF)).split(u',');
            } else
                titles = PdfTitleRows(file);
            for (const QString& title : titles)
                if (!title.trimmed().isEmpty())
                    shown.append({ext + QStringLiteral(" column title"), title.trimmed()});
            return shown;
        });
    };
    // The oscillogram the KV61 family's page lists with the number Number saved as a COMTRADE pair; the
    // names of its inputs and outputs the emulated relay keeps in the model's Database, in the registers
    // that match Registers, are the relay's.
    const auto kv61Comtrade = [](const char* Number, const char* Database = nullptr, const char* Registers = nullptr) {
        return TRun([=](Fixture& F, QWidget* Window, const QString& Dir) {
            QList<TShown> shown;
            auto* page = qobject_cast<TfrmOscilRead*>(ShowTabHolding(F, Window, "TfrmOscilRead"));
            EXPECT_NE(page, nullptr);
            if (!page) return shown;
            page->KVActive();
            const QObject* root = page;
            auto* read = root->findChild<TButton*>(QStringLiteral("sbnRead"));
            EXPECT_NE(read, nullptr);
            if (!read) return shown;
            read->Click();
            const auto row = [page, Number] {
                for (int r = 1; r < page->grd->RowCount(); ++r)
                    if (page->grd->Cells(0, r) == QLatin1String(Number)) return r;
                return -1;
            };
            EXPECT_TRUE(scantest::WaitFor(8000, [&] { return row() > 0; })) << Number;
            const QString cfg = Dir + QStringLiteral("/osc.cfg");
            page->grd->SetRow(row());
            ExportTo(cfg, [page] { page->btnSave->Click(); });
            EXPECT_TRUE(scantest::WaitFor(5000, [&] { return QFileInfo::exists(Dir + QStringLiteral("/osc.dat")); }));
            return ComtradeTitles(QJsonDocument::fromJson(TestTools::CheckComtradePair(cfg)).object(), true,
                                  Database ? RelayUserNames(QString::fromLatin1(Database), Registers) : QStringList());
        });
    };
    // The KV610 family's oscillogram page: the first listed read from the relay and saved as a COMTRADE pair;
    // the template names the digital channels, with the relay's user names of the inputs beside them.
    const auto kv610Comtrade = [](const char* Database) {
        return TRun([Database](Fixture& F, QWidget* Window, const QString& Dir) {
            QList<TShown> shown;
            auto* page = qobject_cast<TfrmOscilRead*>(ShowTabHolding(F, Window, "TfrmOscilRead"));
            EXPECT_NE(page, nullptr);
            if (!page) return shown;
            EXPECT_TRUE(scantest::WaitFor(
                8000, [page] { return page->grd->RowCount() >= 2 && page->grd->Cells(3, 1).size() > 1; }));
            const QString cfg = Dir + QStringLiteral("/osc.cfg");
            auto old = TFileDialog::SetRunner([cfg](TFileDialog& D) {
                D.SetFileName(cfg);
                return true;
            });
            page->grd->SetRow(1);
            page->btnSave->Click();
            EXPECT_TRUE(scantest::WaitFor(30000, [&] {
                return page->property("SavedConfig").toString() == cfg && QFileInfo::exists(Dir + QStringLiteral("/osc.dat"));
            }));
            TFileDialog::SetRunner(old);
            return ComtradeTitles(QJsonDocument::fromJson(TestTools::CheckComtradePair(cfg)).object(), true,
                                  RelayUserNames(QString::fromLatin1(Database), "^UseNameAlg_"));
        });
    };
    // The KV610 family's event journal read from the relay, then exported as a workbook: the detail rows'
    // column titles below the records.
    const auto kv610Journal = [](Fixture& F, QWidget* Window, const QString& File) {
        QWidget* holder = ShowTabHolding(F, Window, "TfrmKV610_LogEventTable");
        ASSERT_NE(holder, nullptr);
        auto* get = holder->findChild<TButton*>(QStringLiteral("btnGet"));
        auto* save = holder->findChild<TButton*>(QStringLiteral("btnSave"));
        auto* tree = holder->findChild<QTreeWidget*>();
        ASSERT_TRUE(get && save && tree);
        get->Click();
        ASSERT_TRUE(scantest::WaitFor(15000, [&] { return tree->topLevelItemCount() == 2 && get->Enabled(); }))
            << tree->topLevelItemCount() << " records";
        ExportTo(File, [save] { save->Click(); });
    };
    // The KV610 family's alarm journal (a grid of the shared log page) read from the relay, then exported
    // with its menu's workbook command: the grid's column titles.
    const auto kv610Alarms = [](Fixture& F, QWidget* Window, const QString& File) {
        auto* page = qobject_cast<TfrmLogTable*>(ShowTabHolding(F, Window, "TfrmLogTable"));
        ASSERT_NE(page, nullptr);
        page->btnGet->Click();
        ASSERT_TRUE(scantest::WaitFor(15000, [&] {
            return page->grd->model() && page->grd->model()->rowCount() == 2 && page->btnGet->Enabled();
        }));
        ASSERT_GE(page->pm->actions().size(), 2);
        QAction* toExcel = page->pm->actions()[1];
        ExportTo(File, [toExcel] { toExcel->trigger(); });
    };
    return {
        {"KV61RT-JR6-N4", "settings workbook", 13,
         workbook("settings.xlsx",
                  [](Fixture&, QWidget* Window, const QString& File) {
                      auto* w = qobject_cast<KV61RT::TKV61RT_MainForm*>(Window);
                      ASSERT_NE(w, nullptr);
                      ASSERT_TRUE(w->ExportMainClusterToExcel(File));
                  })},
        {"KV61G-JR6", "settings workbook", 15, workbook("settings.xlsx", command("mnuExportToExcel"))},
        {"KV610-W4", "settings workbook", 10, workbook("settings.xlsx", command("mnuExportAsXLS"))},
        {"KV24-SQ", "settings workbook", 10, workbook("settings.xlsx", command("mnuExportAsXLS"))},
        // The emulation serves no file records: the journal stays empty and only its sheet is named (the
        // relay's case below reads two records).
        {"KV610-W4", "event log", 1,
         workbook("events.xlsx", press("TfrmKV610_LogEventTable", "btnGet", "btnSave"))},
        {"KV61RT-JR6-N4", "event log", 5, workbook("events.xlsx", log("KV61RT::TKV61RT_LogEventsPage"))},
        {"KV61G-JR6", "event log", 5, workbook("events.xlsx", log("KV61RT::TKV61RT_LogEventsPage"))},
        {"KV61RT-JR6-N4", "failure log", 5, workbook("failures.xlsx", log("KV61RT::TKV61RT_LogFailsPage"))},
        {"KV61RT-JR6-N4", "failure grid", 3, failGrid("csv")},
        {"KV61RT-JR6-N4", "failure grid", 3, failGrid("xlsx")},
        {"KV61RT-JR6-N4", "failure grid", 3, failGrid("pdf")},
        // Four analog channels named with their units, the groups of twelve digital ones.
        {"KV61RT-JR6-N4", "oscillogram", 20, comtrade("tsOscil")},
        {"KV61G-JR6", "oscillogram", 20, comtrade("pOscil")},
        // Twelve analog channels named with their units and phases, 66 named digital ones (the second one
        // listed).
        {"KV61-RK5", "oscillogram", 100, kv61Comtrade("2")},
        // One template for every language, of the channels' fixed identifiers: six analog channels with
        // phases and units, 60 digital ones; four and 41.
        {"KV61-E5P", "oscillogram", 78, kv61Comtrade("1")},
        {"KV61-E58", "oscillogram", 53, kv61Comtrade("1")},
        // Five analog channels with phases and units, the thirteen protection signals in the language's
        // words; the inputs and relays named by the relay.
        {"KV24-SQ", "oscillogram", 28, kv61Comtrade("1", "KV24/KV24_SQZ.db", "^(DI|KL)\\d+_Name$")},
        // Over the line: the sheet and the grid's titles of number, event, time, group and values.
        {"KV610-W4", "alarm log of the relay", 6, workbook("alarms.xlsx", kv610Alarms), "KV610/KV610_W4.db",
         KV610W4Records()},
        // The sheet and the three column titles of the records' detail rows.
        {"KV610-W4", "event log of the relay", 4, workbook("events.xlsx", kv610Journal), "KV610/KV610_W4.db",
         KV610W4Records()},
        // Twelve analog channels named with their units and (but one) phases, 63 named digital ones.
        {"KV610-W4", "oscillogram of the relay", 98, kv610Comtrade("KV610/KV610_W4.db"), "KV610/KV610_W4.db",
         KV610W4Records()},
    };
}

// Each export of the table written under the program's language: its sheet names, titles and the message
// boxes it raised keep to the language (Wrong names what does not).
template <class Fixture> void CheckExportTitles(Fixture& F, const TRule& Wrong)
{
    TKV610LineRelay relay;
    for (const TExportCase<Fixture>& c : ExportCases<Fixture>()) {
        SCOPED_TRACE(std::string(c.Model) + " " + c.What);
        QPointer<QWidget> window = c.RelayDatabase
                                       ? relay.Open(F, QString::fromLatin1(c.RelayDatabase), c.Relay)
                                       : F.Open(QString::fromLatin1(c.Model));
        ASSERT_FALSE(window.isNull());
        F.ClearBoxes();
        QTemporaryDir out;
        ASSERT_TRUE(out.isValid());
        QList<TShown> shown = c.Run(F, window, out.path());
        EXPECT_GE(shown.size(), c.Titles);
        for (const TMessageBoxRequest& box : F.Boxes()) {
            shown.append({QStringLiteral("message box"), box.Caption});
            shown.append({QStringLiteral("message box"), box.Text});
        }
        // A column titled with its register's key ("Meas_PhV_phsB", "Acce|0") has no caption in any language.
        static const QRegularExpression registerKey(QStringLiteral("^[A-Za-z]\\w*_\\w+$|^\\w+\\|\\d+$"));
        const QStringList found = Findings(shown, [&](const TShown& S) {
            return Wrong(S) ||
                   (S.Where.endsWith(QLatin1String("column title")) && S.Text.contains(registerKey));
        });
        EXPECT_TRUE(found.isEmpty()) << qPrintable(found.join(u'\n'));
        if (window) F.CloseWindow(window);
    }
}

} // namespace ProductModelsLanguage_impl

TEST_F(ProductModelsRussian, ExportsTitleTheirColumns)
{
    CheckExportTitles(*this, [](const TShown& S) { return ShowsKey(S.Text) || S.Text.trimmed().isEmpty(); });
}

TEST_F(ProductModelsEnglish, ExportsTitleTheirColumns)
{
    CheckExportTitles(*this, NotEnglish);
}

TEST_F(ProductModelsUkrainian, ExportsTitleTheirColumns)
{
    CheckExportTitles(*this, NotUkrainian);
}
