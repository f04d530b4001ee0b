#pragma once

// The ways into a model window's dialogs other than the push and tool buttons of its pages: the context menus
// of its grids, trees and lists, double clicks on their rows and items, the in-place editors of its grids,
// and the commands of its menus and tool bars, the access command first. A walk hands in how it presses
// something (reading and closing whatever opens) and how it collects what a widget shows.

#include "Buttons.h"
#include "Controls.h"
#include "Grids.h"
#include "Menus.h"
#include "MessageBoxService.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QRegularExpression>
#include <QSet>
#include <QTableWidget>
#include <QTimer>
#include <QTreeView>
#include <QTreeWidget>
#include <cstdio>
#include <functional>
#include <memory>

namespace scantest {

// Every question a message box asks answered "no" (a Cancel, Abort or No button), so that a command the
// walk gives neither clears a log nor writes to the relay; the boxes are recorded where the fixture keeps
// them, and the fixture's own answers come back at the end of the scope.
class TDecliningBoxes
{
public:
    explicit TDecliningBoxes(TRecordingMessageBoxService& Into)
    {
        fPrevious = SetMessageBoxService(std::make_unique<TService>(Into));
    }
    ~TDecliningBoxes() { SetMessageBoxService(std::move(fPrevious)); }
    TDecliningBoxes(const TDecliningBoxes&) = delete;
    TDecliningBoxes& operator=(const TDecliningBoxes&) = delete;

private:
    class TService : public TMessageBoxService
    {
    public:
        explicit TService(TRecordingMessageBoxService& Into) : fInto(Into) {}
        int Show(const TMessageBoxRequest& R) override
        {
            fInto.Requests.push_back(R);
            const int answer = Answer(R.Buttons());
            std::fprintf(stderr, "walk answered %d to the box \"%s\": %s\n", answer, qPrintable(R.Caption),
                         qPrintable(QString(R.Text).replace(u'\n', u' ')));
            return answer;
        }

    private:
        static int Answer(int Buttons)
        {
            switch (Buttons) {
            case MB_YESNO:
                return IDNO;
            case MB_ABORTRETRYIGNORE:
                return IDABORT;
            case MB_OKCANCEL:
            case MB_YESNOCANCEL:
            case MB_RETRYCANCEL:
                return IDCANCEL;
            default:
                return IDOK;
            }
        }

        TRecordingMessageBoxService& fInto;
    };
    std::unique_ptr<TMessageBoxService> fPrevious;
};

namespace DialogSources_impl {

// The widget's name, or its class and the name of the nearest named widget it is part of.
inline QString NameOf(const QObject* O)
{
    if (!O) return {};
    if (!O->objectName().isEmpty()) return O->objectName();
    const QString cls = QString::fromLatin1(O->metaObject()->className());
    for (const QObject* p = O->parent(); p; p = p->parent())
        if (!p->objectName().isEmpty() && !p->objectName().startsWith(u"qt_"))
            return cls + QStringLiteral(" of ") + p->objectName();
    return cls;
}

inline void SendMouse(QWidget* W, QEvent::Type Type, Qt::MouseButton Button, const QPoint& At)
{
    const Qt::MouseButtons held = Type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(Button);
    QMouseEvent e(Type, QPointF(At), QPointF(W->mapToGlobal(At)), Button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(W, &e);
}

// The left button double-clicked at At of W, as the mouse sends it.
inline void DoubleClickAt(QWidget* W, const QPoint& At)
{
    QPointer<QWidget> w(W);
    for (QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                           QEvent::MouseButtonRelease})
        if (w) SendMouse(w, t, Qt::LeftButton, At);
}

// The left button clicked at At of W, as the mouse sends it.
inline void ClickAt(QWidget* W, const QPoint& At)
{
    QPointer<QWidget> w(W);
    for (QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
        if (w) SendMouse(w, t, Qt::LeftButton, At);
}

// The right button clicked at At of W and, when no menu opened on the press, the context-menu request the
// window system sends after it.
inline void ContextClickAt(QWidget* W, const QPoint& At)
{
    QPointer<QWidget> w(W);
    SendMouse(w, QEvent::MouseButtonPress, Qt::RightButton, At);
    if (w) SendMouse(w, QEvent::MouseButtonRelease, Qt::RightButton, At);
    if (!w || QApplication::activePopupWidget()) return;
    QContextMenuEvent e(QContextMenuEvent::Mouse, At, w->mapToGlobal(At));
    QCoreApplication::sendEvent(w, &e);
}

// The grid a table of the platform belongs to, or nullptr.
inline TStringGrid* GridOf(QAbstractItemView* View)
{
    return qobject_cast<QTableWidget*>(View) ? qobject_cast<TStringGrid*>(View->parentWidget()) : nullptr;
}

// The first row a user would point at: the first data cell of a grid (its fixed rows and columns are
// captions), the first item of a tree or list; invalid for an empty view.
inline QModelIndex FirstDataIndex(QAbstractItemView* View)
{
    QAbstractItemModel* model = View->model();
    if (!model) return {};
    const TStringGrid* grid = GridOf(View);
    const int row = grid ? grid->FixedRows() : 0;
    const int col = grid ? grid->FixedCols() : 0;
    if (row >= model->rowCount() || col >= model->columnCount()) return {};
    return model->index(row, col);
}

// What kind of row Index is, as far as a double click on it can open something else: in a grid the
// in-place editor of its first data cell; in a tree its depth and whether it holds others; in a list or a
// table of records the texts of its cells with the numbers, dates and times left out (a log record's type).
inline QString RowKind(QAbstractItemView* View, const QModelIndex& Index)
{
    if (const TStringGrid* grid = GridOf(View))
        return QString::number(int(grid->CellEditorType(Index.column(), Index.row())));
    QAbstractItemModel* model = View->model();
    int depth = 0;
    for (QModelIndex p = Index.parent(); p.isValid(); p = p.parent())
        ++depth;
    QString kind =
        QStringLiteral("%1 %2|").arg(depth).arg(model->hasChildren(Index.siblingAtColumn(0)) ? 1 : 0);
    static const QRegularExpression values(QStringLiteral("[\\d.,:;/\\-+\\s]+"));
    for (int c = 0; c < model->columnCount(Index.parent()); ++c)
        kind += model->index(Index.row(), c, Index.parent()).data().toString().remove(values) + u'|';
    return kind;
}

// One row of each kind of View (RowKind), in their order, the first data row first; at most Max of them,
// so that a long list of records of as many kinds keeps the walk short. Tree items below the top level
// count when their parents are expanded.
inline QList<QPersistentModelIndex> RowsOfEachKind(QAbstractItemView* View, int Max = 6)
{
    QList<QPersistentModelIndex> rows;
    const QModelIndex first = FirstDataIndex(View);
    if (!first.isValid()) return rows;
    QAbstractItemModel* model = View->model();
    QSet<QString> kinds;
    std::function<void(const QModelIndex&)> visit = [&](const QModelIndex& Parent) {
        const auto* tree = qobject_cast<QTreeView*>(View);
        for (int r = Parent.isValid() ? 0 : first.row(); r < model->rowCount(Parent) && rows.size() < Max;
             ++r) {
            const QModelIndex index = model->index(r, Parent.isValid() ? 0 : first.column(), Parent);
            if (tree && tree->isRowHidden(r, Parent)) continue;
            const QString kind = RowKind(View, index);
            if (!kinds.contains(kind)) {
                kinds << kind;
                rows << index;
            }
            if (tree && tree->isExpanded(index)) visit(index);
        }
    };
    visit(QModelIndex());
    return rows;
}

// The menu items of Menu a click chooses: enabled, shown, neither a line nor a submenu.
inline QStringList Commands(QMenu* Menu)
{
    QStringList out;
    for (QAction* a : Menu->actions())
        if (!a->isSeparator() && a->isVisible() && a->isEnabled() && !a->menu() && !a->text().isEmpty())
            out << a->text();
    return out;
}

} // namespace DialogSources_impl

class TDialogSources
{
public:
    using TPress = std::function<void(const std::function<void()>& Action, const QString& Path)>;
    using TCollect = std::function<void(QWidget* Root, const QString& Path)>;
    using TNote = std::function<void(const QString& Where, const QString& Text)>;
    using TOwn = std::function<bool(QWidget*)>;

    TDialogSources(TPress Press, TCollect Collect, TNote Note)
        : fPress(std::move(Press)), fCollect(std::move(Collect)), fNote(std::move(Note))
    {}

    // The context menu of each grid, tree and list of Page (and of each widget that offers one of its own),
    // opened on its first row, and each of its commands chosen in turn, the menu opened again for each.
    void OpenContextMenus(QWidget* Page, const QString& Path, const TOwn& Own)
    {
        using namespace DialogSources_impl;
        for (const auto& [target, at] : ContextTargets(Page, Own)) {
            if (!target) continue;
            const QString path = Path + QStringLiteral("/context ") + NameOf(target);
            QStringList commands;
            WithMenu([&] { ContextClickAt(target, at); },
                     [&](QMenu* M) {
                         commands = Commands(M);
                         fCollect(M, path);
                         M->close();
                     },
                     path);
            for (const QString& command : commands) {
                if (!target || !target->isVisible()) break;
                WithMenu([&] { ContextClickAt(target, at); }, [&](QMenu* M) { Choose(M, command); },
                         path + u' ' + command);
            }
        }
    }

    // One row of each kind of each grid, tree and list of Page double-clicked (the first data row first,
    // then one of each other editor, depth or record type), and each other control of Page that acts on a
    // double click; an in-place editor it opens is read and left with Escape, and what the page shows for
    // the row it chose (a log record's grids) is collected.
    void DoubleClickItems(QWidget* Page, const QString& Path, const TOwn& Own)
    {
        using namespace DialogSources_impl;
        for (const QPointer<QAbstractItemView>& view : Views(Page, Own)) {
            // An earlier double click may have rebuilt the page (a record's grids made anew).
            if (!view || !view->isVisible()) continue;
            const QList<QPersistentModelIndex> rows = RowsOfEachKind(view);
            for (int i = 0; i < rows.size() && view && view->isVisible(); ++i) {
                // A row an earlier double click removed (the list read anew) is left.
                const QModelIndex index = rows[i];
                if (!index.isValid() || index.model() != view->model()) continue;
                view->scrollTo(index);
                const QPoint at = view->visualRect(index).center();
                const QString path = Path + QStringLiteral("/double click ") + NameOf(view) +
                                     (i == 0 ? QString() : QStringLiteral(" row %1").arg(index.row()));
                fPress([&] { DoubleClickAt(view->viewport(), at); }, path);
                if (view) LeaveEditor(view, path);
                if (view) fCollect(Page, path);
            }
        }
        QList<QPointer<TControl>> controls;
        for (TControl* c : Page->findChildren<TControl*>())
            if (c->isVisible() && Own(c) && c->OnDblClick().Assigned() && !c->findChild<QAbstractItemView*>())
                controls << c;
        for (const QPointer<TControl>& c : controls)
            if (c && c->isVisible())
                fPress([&] { DoubleClickAt(c, c->rect().center()); },
                       Path + QStringLiteral("/double click ") + NameOf(c));
    }

    // Each flat button of Page that acts on a click (the chart of a characteristic beside the setting that
    // chooses it), clicked as the mouse clicks it.
    void ClickSpeedButtons(QWidget* Page, const QString& Path, const TOwn& Own)
    {
        using namespace DialogSources_impl;
        QList<QPointer<TSpeedButton>> buttons;
        for (TSpeedButton* b : Page->findChildren<TSpeedButton*>())
            if (b->isVisible() && b->isEnabled() && Own(b) && b->OnClick().Assigned()) buttons << b;
        for (const QPointer<TSpeedButton>& b : buttons)
            if (b && b->isVisible() && b->isEnabled())
                fPress([&] { ClickAt(b, b->rect().center()); }, Path + QStringLiteral("/click ") + NameOf(b));
    }

    // The drop-down list each editable cell of the grids of Page offers in its in-place editor.
    void ReadEditorLists(QWidget* Page, const QString& Path, const TOwn& Own)
    {
        for (TStringGrid* grid : Page->findChildren<TStringGrid*>()) {
            if (!grid->isVisible() || !Own(grid) || !grid->Options().testFlag(goEditing)) continue;
            QSet<QString> seen;
            for (int r = grid->FixedRows(); r < grid->RowCount(); ++r)
                for (int c = grid->FixedCols(); c < grid->ColCount(); ++c) {
                    if (grid->CellEditorType(c, r) != edComboList) continue;
                    for (const QString& item : grid->CellEditorProp(c, r).ComboItems)
                        if (!seen.contains(item)) {
                            seen << item;
                            fNote(Path + QStringLiteral(": ") + grid->objectName() +
                                      QStringLiteral(" editor %1,%2 item").arg(c).arg(r),
                                  item);
                        }
                }
        }
    }

    // The window's access command given ("Доступ"), the password window it opens answered by the walk;
    // true when there was one.
    bool TakeAccess(QWidget* Window)
    {
        for (QAction* a : Window->findChildren<QAction*>())
            if (a->objectName() == QStringLiteral("actAccess") && a->isEnabled()) {
                QPointer<QAction> action(a);
                fPress([action] { if (action) action->trigger(); }, QStringLiteral("command actAccess"));
                return true;
            }
        return false;
    }

    // Every command of the window's menus and tool bars not given yet, in turn: those that toggle a state
    // (the access, a view, the automatic update) and those that close the window left out.
    void GiveCommands(QWidget* Window, QSet<QString>& Given, const std::function<bool()>& Alive)
    {
        QList<QPointer<QAction>> commands;
        for (QAction* a : Window->findChildren<QAction*>())
            if (IsCommand(a)) commands << a;
        for (const QPointer<QAction>& a : commands) {
            if (!Alive()) return;
            if (!a || !a->isEnabled() || Given.contains(CommandName(a))) continue;
            Given << CommandName(a);
            fPress([a] { if (a) a->trigger(); }, QStringLiteral("command ") + CommandName(a));
        }
    }

    static QString CommandName(const QAction* A)
    {
        if (auto* item = qobject_cast<TMenuItem*>(A->parent()); item && item->Action() == A)
            return item->objectName();
        return A->objectName();
    }

private:
    // A command the user gives from a menu or tool bar of the window, shown and enabled, that neither
    // closes the window nor toggles a state.
    static bool IsCommand(QAction* A)
    {
        static const QRegularExpression closing(QStringLiteral("close|exit|quit|access|autoupdate"),
                                                QRegularExpression::CaseInsensitiveOption);
        if (A->isSeparator() || A->menu() || A->isCheckable() || !A->isEnabled() || A->text().isEmpty())
            return false;
        if (CommandName(A).isEmpty() || CommandName(A).contains(closing)) return false;
        if (auto* item = qobject_cast<TMenuItem*>(A->parent()); item && item->Action() == A) {
            if (item->IsLine() || item->Count() > 0) return false;
            TMenuItem* root = item;
            for (TMenuItem* p = item; p; root = p, p = p->Parent())
                if (!p->Visible()) return false;
            // The items of a context menu are reached through the rows that open it.
            return !qobject_cast<TPopupMenu*>(root->parent());
        }
        // An action of a tool bar or action list: the window's named commands.
        return A->isVisible() && A->objectName().startsWith(QStringLiteral("act"));
    }

    // Open (under the walk's press) with OnMenu handed the first menu that pops up, at once.
    void WithMenu(const std::function<void()>& Open, const std::function<void(QMenu*)>& OnMenu,
                  const QString& Path)
    {
        QTimer watch;
        watch.setInterval(5);
        QObject::connect(&watch, &QTimer::timeout, [&] {
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                watch.stop();
                OnMenu(menu);
            }
        });
        watch.start();
        fPress(Open, Path);
    }

    // The command chosen in the open menu as a click does: it becomes the active item and Enter is pressed.
    static void Choose(QMenu* Menu, const QString& Command)
    {
        for (QAction* a : Menu->actions())
            if (a->text() == Command && a->isEnabled()) {
                Menu->setActiveAction(a);
                QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
                QCoreApplication::sendEvent(Menu, &enter);
                return;
            }
        Menu->close();
    }

    // The grids, trees and lists of Page.
    static QList<QPointer<QAbstractItemView>> Views(QWidget* Page, const TOwn& Own)
    {
        QList<QPointer<QAbstractItemView>> views;
        for (QAbstractItemView* v : Page->findChildren<QAbstractItemView*>())
            if (v->isVisible() && Own(v) && v->viewport()) views << v;
        return views;
    }

    // Where a context menu is asked for: the first row of each view, the middle of a widget with a menu of
    // its own.
    static QList<std::pair<QPointer<QWidget>, QPoint>> ContextTargets(QWidget* Page, const TOwn& Own)
    {
        using namespace DialogSources_impl;
        QList<std::pair<QPointer<QWidget>, QPoint>> targets;
        QSet<QWidget*> viewports;
        for (const QPointer<QAbstractItemView>& v : Views(Page, Own)) {
            viewports << v->viewport();
            const QModelIndex index = FirstDataIndex(v);
            if (index.isValid()) v->scrollTo(index);
            const QPoint at = index.isValid() ? v->visualRect(index).center() : v->viewport()->rect().center();
            targets.append({v->viewport(), at});
        }
        for (QWidget* w : Page->findChildren<QWidget*>()) {
            const Qt::ContextMenuPolicy p = w->contextMenuPolicy();
            // A widget around a view gets the view's request already.
            if ((p == Qt::CustomContextMenu || p == Qt::ActionsContextMenu) && w->isVisible() && Own(w) &&
                !qobject_cast<QAbstractItemView*>(w) && !viewports.contains(w) &&
                !w->findChild<QAbstractItemView*>())
                targets.append({w, w->rect().center()});
        }
        return targets;
    }

    // An in-place editor the double click opened: what it offers collected, then left without a change.
    void LeaveEditor(QAbstractItemView* View, const QString& Path)
    {
        QWidget* focus = QApplication::focusWidget();
        if (!focus || !View->viewport()->isAncestorOf(focus)) return;
        fCollect(focus, Path + QStringLiteral("/editor"));
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(focus, &escape);
        QCoreApplication::processEvents();
    }

    TPress fPress;
    TCollect fCollect;
    TNote fNote;
};

} // namespace scantest
