#include "uIECListRename.h"

#include "ExceptionGuard.h"
#include "StdCtrls.h"
#include "StdCtrlsExt.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>

TIECListRename::TIECListRename(TListBox* List, TEdit* Edit, const QString& EmptyPrefix, TSave OnSave)
    : QObject(Edit), fList(List), fEdit(Edit), fPrefix(EmptyPrefix), fOnSave(std::move(OnSave))
{
    Edit->SetBorderStyle(bsNone);
    Edit->SetVisible(false);
    Edit->LineEdit()->installEventFilter(this);
}

QString TIECListRename::NameFromText(const QString& Text, const QString& Prefix, int Index)
{
    if (Text.isEmpty()) return Prefix + QString::number(Index);
    return Text.left(cMaxName);
}

bool TIECListRename::Active() const
{
    return fEdit && fEdit->Visible();
}

void TIECListRename::BeginAt(const QPoint& Pos)
{
    if (!fList) return;
    const int at = fList->ItemAtPos(Pos, true);
    if (at < 0 || at != fList->ItemIndex()) return;
    Begin(at);
}

void TIECListRename::Begin(int Index)
{
    if (!fList || !fEdit || Index < 0 || Index >= fList->Count()) return;
    QListWidget* view = fList->ListWidget();
    const QRect r = view->visualItemRect(view->item(Index));
    const QPoint topLeft = view->viewport()->mapTo(fEdit->parentWidget(), r.topLeft());
    fEdit->SetBounds(topLeft.x(), topLeft.y(), view->viewport()->width(), std::max(r.height(), 17));
    fEdit->SetText(fList->Items()->Strings(Index));
    fIndex = Index;
    fList->SetItemIndex(-1);
    fEdit->SetVisible(true);
    fEdit->raise();
    fEdit->SelectAll();
    fEdit->LineEdit()->setFocus();
}

void TIECListRename::Save()
{
    if (!fEdit || fSaving) return;
    fSaving = true;
    const QString text = fEdit->Text();
    const int index = fIndex;
    fEdit->SetVisible(false);
    fEdit->Clear();
    fSaving = false;
    if (index >= 0 && fList && index < fList->Count() && fOnSave) fOnSave(index, NameFromText(text, fPrefix, index));
}

void TIECListRename::Cancel()
{
    if (!fEdit) return;
    fSaving = true;
    fEdit->Clear();
    fEdit->SetVisible(false);
    fSaving = false;
}

bool TIECListRename::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(Event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            Guarded([this] { Save(); });
            return true;
        }
        if (key == Qt::Key_Escape) {
            Cancel();
            return true;
        }
    } else if (Event->type() == QEvent::FocusOut && !fSaving && Active()) {
        if (fEdit->Text().isEmpty())
            Cancel();
        else
            Guarded([this] { Save(); });
    }
    return QObject::eventFilter(Watched, Event);
}
