#include "Menus.h"

#include "Exception.h"
#include "ExceptionGuard.h"
#include "ExtCtrls.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QVBoxLayout>
#include <functional>

TMenuItem::TMenuItem(QObject* AOwner) : TComponent(AOwner), fAction(new QAction(this))
{
    connect(fAction, &QAction::triggered, this, GuardedSlot([this] { Click(); }));
}

TMenuItem::~TMenuItem()
{
    // Sub-items belong to their owner (the form); they only leave this tree.
    for (TMenuItem* item : fItems)
        item->fParent = nullptr;
    fItems.clear();
    if (fParent) fParent->Remove(this);
    delete fSubMenu;
}

void TMenuItem::SetCaption(const QString& value)
{
    fCaption = value;
    fAction->setText(value);
    fAction->setSeparator(IsLine());
}

void TMenuItem::SetChecked(bool value)
{
    fChecked = value;
    fAction->setCheckable(value || fAutoCheck || fRadioItem);
    fAction->setChecked(value);
    if (value && fRadioItem && fParent)
        for (TMenuItem* sibling : fParent->fItems)
            if (sibling != this && sibling->fRadioItem && sibling->fGroupIndex == fGroupIndex)
                sibling->SetChecked(false);
}

void TMenuItem::SetEnabled(bool value)
{
    fEnabled = value;
    fAction->setEnabled(value);
}

void TMenuItem::SetVisible(bool value)
{
    fVisible = value;
    fAction->setVisible(value);
}

void TMenuItem::SetShortCut(int value)
{
    fShortCut = value;
    fAction->setShortcut(QKeySequence(value));
}

TMenuItem* TMenuItem::Items(int index) const
{
    if (index < 0 || index >= Count()) throw Exception::ListIndexError(index);
    return fItems[size_t(index)];
}

int TMenuItem::IndexOf(const TMenuItem* item) const
{
    auto it = std::find(fItems.begin(), fItems.end(), item);
    return it == fItems.end() ? -1 : int(it - fItems.begin());
}

void TMenuItem::Add(TMenuItem* item)
{
    Insert(Count(), item);
}

void TMenuItem::Insert(int index, TMenuItem* item)
{
    if (!item) return;
    if (item->fParent) throw Exception(QStringLiteral("Menu inserted twice"));
    if (index < 0 || index > Count()) throw Exception::ListIndexError(index);
    item->fParent = this;
    fItems.insert(fItems.begin() + index, item);
    RebuildSubMenu();
}

void TMenuItem::Remove(TMenuItem* item)
{
    auto it = std::find(fItems.begin(), fItems.end(), item);
    if (it == fItems.end()) return;
    fItems.erase(it);
    item->fParent = nullptr;
    RebuildSubMenu();
}

void TMenuItem::Delete(int index)
{
    TMenuItem* item = Items(index);
    Remove(item);
    delete item;
}

void TMenuItem::Clear()
{
    while (Count() > 0)
        Delete(Count() - 1);
}

TMenuItem* TMenuItem::Find(const QString& caption) const
{
    QString plain = caption;
    plain.remove(u'&');
    for (TMenuItem* item : fItems) {
        QString c = item->Caption();
        c.remove(u'&');
        if (c.compare(plain, Qt::CaseInsensitive) == 0) return item;
    }
    return nullptr;
}

void TMenuItem::Click()
{
    if (fAutoCheck) SetChecked(!fChecked);
    if (fOnClick.Assigned()) fOnClick(this);
}

QMenu* TMenuItem::SubMenu()
{
    if (!fSubMenu) {
        fSubMenu = new QMenu;
        RebuildSubMenu();
    }
    return fSubMenu;
}

void TMenuItem::RebuildSubMenu()
{
    emit ItemsChanged();
    if (fItems.empty()) {
        fAction->setMenu(nullptr);
        if (fSubMenu) fSubMenu->clear();
        return;
    }
    QMenu* menu = SubMenu();
    menu->clear();
    for (TMenuItem* item : fItems) {
        if (!item->fItems.empty()) item->fAction->setMenu(item->SubMenu());
        menu->addAction(item->fAction);
    }
    if (fParent || !qobject_cast<TPopupMenu*>(Owner())) fAction->setMenu(menu);
}

TPopupMenu::TPopupMenu(QObject* AOwner) : TComponent(AOwner), fItems(new TMenuItem(nullptr))
{
    fItems->setParent(this);
}

TPopupMenu::~TPopupMenu()
{
    delete fItems;
}

void TPopupMenu::Popup(int x, int y)
{
    if (fOnPopup.Assigned()) Guarded([this] { fOnPopup(this); });
    fItems->SubMenu()->popup(QPoint(x, y));
}

TMainMenu::TMainMenu(QObject* AOwner) : TComponent(AOwner), fItems(new TMenuItem(nullptr))
{
    fItems->setParent(this);
    connect(fItems, &TMenuItem::ItemsChanged, this, [this] { RebuildBar(); });
    auto* form = qobject_cast<TWinControl*>(AOwner);
    if (!form) return;
    fPanel = new TPanel(form);
    fPanel->setObjectName(QStringLiteral("pnlMainMenu"));
    fPanel->SetParent(form);
    fPanel->SetAlign(alTop);
    fBar = new QMenuBar(fPanel);
    auto* layout = new QVBoxLayout(fPanel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(fBar);
    fPanel->SetHeight(fBar->sizeHint().height());
}

TMainMenu::~TMainMenu()
{
    delete fItems;
    delete fPanel;
}

QMenuBar* TMainMenu::MenuBar() const
{
    return fPanel ? fBar : nullptr;
}

TMenuItem* TMainMenu::FindItem(const QString& Name) const
{
    const std::function<TMenuItem*(const TMenuItem*)> find = [&](const TMenuItem* Parent) -> TMenuItem* {
        for (int i = 0; i < Parent->Count(); ++i) {
            TMenuItem* item = Parent->Items(i);
            if (item->objectName() == Name) return item;
            if (TMenuItem* sub = find(item)) return sub;
        }
        return nullptr;
    };
    return Name.isEmpty() ? nullptr : find(fItems);
}

void TMainMenu::RebuildBar()
{
    if (!MenuBar()) return;
    for (const QPointer<QAction>& a : std::as_const(fShown))
        if (a) fBar->removeAction(a);
    fShown.clear();
    // Menus others put on the bar stay after the root's items.
    const QList<QAction*> others = fBar->actions();
    QAction* before = others.isEmpty() ? nullptr : others.first();
    for (int i = 0; i < fItems->Count(); ++i) {
        TMenuItem* item = fItems->Items(i);
        if (item->Count() > 0) item->Action()->setMenu(item->SubMenu());
        fBar->insertAction(before, item->Action());
        fShown << item->Action();
    }
    fPanel->SetHeight(fBar->sizeHint().height());
}
