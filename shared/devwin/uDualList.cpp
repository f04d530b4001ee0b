/*
 * Runs a modal two-list chooser whose items each carry their index in Qt::UserRole, the one key
 * for ordering and for the result. ExecDualList builds both lists from Choice and wires the
 * buttons and double clicks to Move and the drops to SortByIndex. After an accepted dialog,
 * ItemsOf turns the lists back into Choice. A function set through SetDualListRunner takes the
 * whole call over before a dialog is created.
 */
#include "uDualList.h"

#include "Exception.h"
#include "ExceptionGuard.h"
#include "SysUtils.h"
#include "uWindowTexts.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace uDualList_impl {

// The static is built on first use and starts empty, which means that the real dialog runs. It is
// returned by reference so that SetDualListRunner can swap it in place.
TDualListRunner& Runner()
{
    static TDualListRunner runner;
    return runner;
}

// A list that takes items dropped from its partner as a move and re-sorts after every change.
class TDualListWidget : public QListWidget
{
public:
    TDualListWidget(QWidget* Parent) : QListWidget(Parent)
    {
        setSelectionMode(QAbstractItemView::ExtendedSelection);
        setDragDropMode(QAbstractItemView::DragDrop);
        setDefaultDropAction(Qt::MoveAction);
    }
    std::function<void()> AfterDrop;

protected:
    // The base class has to insert the dropped items first, otherwise the callback would sort a
    // list that does not hold them yet.
    void dropEvent(QDropEvent* Event) override
    {
        QListWidget::dropEvent(Event);
        if (AfterDrop) AfterDrop();
    }
};

// Empties the list and refills it in ascending index order. Items come back unselected, so a
// caller that wants a current row sets it afterwards.
void SortByIndex(QListWidget* List)
{
    QList<QListWidgetItem*> all;
    while (List->count())
        all << List->takeItem(0);
    for (QListWidgetItem* i : all)
        if (!i->data(Qt::UserRole).isValid()) throw Exception(QStringLiteral("No index"));
    // Indexes compare as numbers, so 9 comes before 10. Items with equal indexes keep their
    // present order.
    std::stable_sort(all.begin(), all.end(), [](QListWidgetItem* a, QListWidgetItem* b) {
        return a->data(Qt::UserRole).toInt() < b->data(Qt::UserRole).toInt();
    });
    for (QListWidgetItem* i : all)
        List->addItem(i);
}

// With All false only the selected items go over; with nothing selected both lists are merely
// sorted again.
void Move(QListWidget* From, QListWidget* To, bool All)
{
    // Read before anything is taken, because removing items shifts the current row. An old row of
    // 3 later selects row 2, and row 0 stays 0 through the max.
    const int oldRow = From->currentRow();
    QList<QListWidgetItem*> items;
    for (int i = 0; i < From->count(); ++i)
        if (All || From->item(i)->isSelected()) items << From->item(i);
    // Each take shifts the rows below it, so the row is looked up anew for every item. takeItem
    // gives up ownership and addItem passes it to the other list.
    for (QListWidgetItem* item : items)
        To->addItem(From->takeItem(From->row(item)));
    SortByIndex(From);
    SortByIndex(To);
    // The list that gave items selects the one before its old selection.
    if (From->count()) From->setCurrentRow(std::max(0, oldRow - 1));
}

// Reads a list back in display order. An item without an index raises an exception instead of
// being returned as 0, which toInt would give.
QList<TDualListItem> ItemsOf(QListWidget* List)
{
    QList<TDualListItem> out;
    for (int i = 0; i < List->count(); ++i) {
        const QVariant index = List->item(i)->data(Qt::UserRole);
        if (!index.isValid()) throw Exception(QStringLiteral("Col index not set"));
        out.append({List->item(i)->text(), index.toInt()});
    }
    return out;
}

} // namespace uDualList_impl

// The previous runner is returned so that the caller can put it back; an empty function restores
// the dialog.
TDualListRunner SetDualListRunner(TDualListRunner Runner)
{
    return std::exchange(uDualList_impl::Runner(), std::move(Runner));
}

bool ExecDualList(QWidget* Parent, TDualListChoice& Choice)
{
    using namespace uDualList_impl;
    if (Runner()) return Runner()(Choice);
    QDialog dialog(Parent);
    // The captions come in Russian from the window that asks; the dialog shows them in the program's
    // language.
    dialog.setWindowTitle(WindowTexts::Translate(Choice.Title));
    // The dialog lives on the stack and owns its child widgets, so nothing here needs deleting on
    // any return path.
    auto* left = new TDualListWidget(&dialog);
    auto* right = new TDualListWidget(&dialog);
    for (const auto& [list, items] : {std::pair{left, &Choice.Left}, std::pair{right, &Choice.Right}})
        for (const TDualListItem& item : *items) {
            auto* w = new QListWidgetItem(item.Text);
            w->setData(Qt::UserRole, item.Index);
            list->addItem(w);
        }
    left->AfterDrop = [=] {
        Guarded([&] {
            SortByIndex(left);
            SortByIndex(right);
        });
    };
    // One handler serves both lists, since a drop on either side concerns the two of them.
    right->AfterDrop = left->AfterDrop;
    auto* buttons = new QVBoxLayout;
    const struct
    {
        const char* Text;
        bool ToRight, All;
    } moves[] = {{">", true, false}, {">>", true, true}, {"<", false, false}, {"<<", false, true}};
    for (const auto& m : moves) {
        auto* b = new QPushButton(QString::fromLatin1(m.Text), &dialog);
        // Copied into locals so that the click handler holds its own values after this loop step
        // has ended.
        const bool toRight = m.ToRight, all = m.All;
        QObject::connect(b, &QPushButton::clicked, &dialog, [=] {
            Guarded([&] { toRight ? Move(left, right, all) : Move(right, left, all); });
        });
        buttons->addWidget(b);
    }
    QObject::connect(left, &QListWidget::itemDoubleClicked, &dialog,
                     [=] { Guarded([&] { Move(left, right, false); }); });
    QObject::connect(right, &QListWidget::itemDoubleClicked, &dialog,
                     [=] { Guarded([&] { Move(right, left, false); }); });
    auto* lists = new QHBoxLayout;
    auto* l = new QVBoxLayout;
    l->addWidget(new QLabel(WindowTexts::Translate(Choice.LeftCaption), &dialog));
    l->addWidget(left);
    auto* r = new QVBoxLayout;
    r->addWidget(new QLabel(WindowTexts::Translate(Choice.RightCaption), &dialog));
    r->addWidget(right);
    lists->addLayout(l);
    lists->addLayout(buttons);
    lists->addLayout(r);
    auto* box = new QDialogButtonBox(&dialog);
    box->addButton(QStringLiteral("Применить"), QDialogButtonBox::AcceptRole);
    box->addButton(QStringLiteral("Отмена"), QDialogButtonBox::RejectRole);
    QObject::connect(box, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(box, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    auto* all = new QVBoxLayout(&dialog);
    all->addLayout(lists);
    all->addWidget(box);
    // Cancelling or closing the dialog leaves Choice exactly as the caller passed it.
    if (dialog.exec() != QDialog::Accepted) return false;
    Choice.Left = ItemsOf(left);
    Choice.Right = ItemsOf(right);
    return true;
}
