/*
 * Holds the ticks in fChecks by row and mirrors them onto the rows of the list widget. Rebuilds
 * and the setters copy from fChecks to the widget in ApplyChecks; a user's tick comes back through
 * itemChanged. fApplying keeps the copying from being taken for a user's tick.
 */
#include "CheckLst.h"

#include "Exception.h"
#include "ExceptionGuard.h"
#include "TStrings.h"

#include <QListWidget>

TCheckListBox::TCheckListBox(QObject* AOwner) : TListBox(AOwner)
{
    // The list box rebuilds its rows when the items change; the checks are put back afterwards.
    auto rebuild = Items()->OnChange;
    Items()->OnChange = [this, rebuild](TStrings* s) {
        if (rebuild) rebuild(s);
        ApplyChecks();
    };
    connect(ListWidget(), &QListWidget::itemChanged, this, GuardedSlot([this](QListWidgetItem* item) {
                if (fApplying) return;
                const int row = ListWidget()->row(item);
                if (row < 0 || row >= int(fChecks.size())) return;
                const bool checked = item->checkState() == Qt::Checked;
                // itemChanged also reports other changes to a row, such as its text; those end
                // here without OnClickCheck.
                if (fChecks[row] == checked) return;
                fChecks[row] = checked;
                if (OnClickCheck.Assigned()) OnClickCheck(this);
            }));
}

void TCheckListBox::ApplyChecks()
{
    fApplying = true;
    QListWidget* list = ListWidget();
    // Cuts surplus checks or adds clear ones: 3 checks for 5 rows gain two clear entries.
    fChecks.resize(list->count(), false);
    for (int i = 0; i < list->count(); ++i) {
        QListWidgetItem* item = list->item(i);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(fChecks[i] ? Qt::Checked : Qt::Unchecked);
    }
    fApplying = false;
}

bool TCheckListBox::Checked(int index) const
{
    if (index < 0 || index >= Count()) throw Exception::ListIndexError(index);
    // A row that has no entry yet counts as clear.
    return index < int(fChecks.size()) && fChecks[index];
}

void TCheckListBox::SetChecked(int index, bool value)
{
    if (index < 0 || index >= Count()) throw Exception::ListIndexError(index);
    fChecks.resize(Count(), false);
    fChecks[index] = value;
    // Runs under fApplying, so a tick set in code fires no OnClickCheck.
    ApplyChecks();
}

void TCheckListBox::CheckAll(bool value)
{
    fChecks.assign(Count(), value);
    ApplyChecks();
}

void TCheckListBox::Clear()
{
    fChecks.clear();
    TListBox::Clear();
}
