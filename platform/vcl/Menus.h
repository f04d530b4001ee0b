#pragma once

#include "Classes.h"
#include "Events.h"

#include <QList>
#include <QPointer>
#include <vector>

class QAction;
class QMenu;
class QMenuBar;
class TPanel;

// A menu command with sub-items. It is a non-visual component of its form; the tree of items is a
// separate link (Parent, Items) and each item shows through a QAction (and a QMenu for sub-items).
class TMenuItem : public TComponent
{
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(bool Checked READ Checked WRITE SetChecked)
    Q_PROPERTY(bool Enabled READ Enabled WRITE SetEnabled)
    Q_PROPERTY(bool Visible READ Visible WRITE SetVisible)
    Q_PROPERTY(QString Hint READ Hint WRITE SetHint)
    Q_PROPERTY(int ShortCut READ ShortCut WRITE SetShortCut)
    Q_PROPERTY(int GroupIndex READ GroupIndex WRITE SetGroupIndex)
    Q_PROPERTY(bool RadioItem READ RadioItem WRITE SetRadioItem)
    Q_PROPERTY(bool AutoCheck READ AutoCheck WRITE SetAutoCheck)
    Q_PROPERTY(int ImageIndex READ ImageIndex WRITE SetImageIndex)
    Q_PROPERTY(TNotifyEvent OnClick READ OnClick WRITE SetOnClick)
public:
    Q_INVOKABLE explicit TMenuItem(QObject* AOwner = nullptr);
    ~TMenuItem() override;

    QString Caption() const { return fCaption; }
    void SetCaption(const QString& value);
    bool Checked() const { return fChecked; }
    void SetChecked(bool value);
    bool Enabled() const { return fEnabled; }
    void SetEnabled(bool value);
    bool Visible() const { return fVisible; }
    void SetVisible(bool value);
    QString Hint() const { return fHint; }
    void SetHint(const QString& value) { fHint = value; }
    int ShortCut() const { return fShortCut; }
    void SetShortCut(int value);
    int GroupIndex() const { return fGroupIndex; }
    void SetGroupIndex(int value) { fGroupIndex = value; }
    bool RadioItem() const { return fRadioItem; }
    void SetRadioItem(bool value) { fRadioItem = value; }
    bool AutoCheck() const { return fAutoCheck; }
    void SetAutoCheck(bool value) { fAutoCheck = value; }
    int ImageIndex() const { return fImageIndex; }
    void SetImageIndex(int value) { fImageIndex = value; }
    bool IsLine() const { return fCaption == QStringLiteral("-"); }

    TMenuItem* Parent() const { return fParent; }
    int Count() const { return int(fItems.size()); }
    TMenuItem* Items(int index) const; // raises the list index error out of range
    int IndexOf(const TMenuItem* item) const;
    void Add(TMenuItem* item);
    void Insert(int index, TMenuItem* item);
    void Remove(TMenuItem* item);
    // Removes and frees the item at index.
    void Delete(int index);
    void Clear();
    TMenuItem* Find(const QString& caption) const;

    TNotifyEvent OnClick() const { return fOnClick; }
    void SetOnClick(const TNotifyEvent& e) { fOnClick = e; }
    virtual void Click();

    QAction* Action() const { return fAction; }
    // The sub-menu that shows the items (made on first use).
    QMenu* SubMenu();

signals:
    // The list of sub-items changed (an item was added, inserted or removed).
    void ItemsChanged();

private:
    void RebuildSubMenu();

    QString fCaption;
    bool fChecked = false;
    bool fEnabled = true;
    bool fVisible = true;
    QString fHint;
    int fShortCut = 0;
    int fGroupIndex = 0;
    bool fRadioItem = false;
    bool fAutoCheck = false;
    int fImageIndex = -1;
    TMenuItem* fParent = nullptr;
    std::vector<TMenuItem*> fItems;
    QAction* fAction;
    QMenu* fSubMenu = nullptr;
    TNotifyEvent fOnClick;
};

// A menu of items shown at a screen point; its root item is a part of it, not a form component.
class TPopupMenu : public TComponent
{
    Q_OBJECT
    Q_PROPERTY(bool AutoPopup READ AutoPopup WRITE SetAutoPopup)
    Q_PROPERTY(TNotifyEvent OnPopup READ OnPopup WRITE SetOnPopup)
public:
    Q_INVOKABLE explicit TPopupMenu(QObject* AOwner = nullptr);
    ~TPopupMenu() override;

    TMenuItem* Items() const { return fItems; }
    bool AutoPopup() const { return fAutoPopup; }
    void SetAutoPopup(bool value) { fAutoPopup = value; }
    // Shows the menu at a screen point without waiting for a choice.
    void Popup(int x, int y);

    TNotifyEvent OnPopup() const { return fOnPopup; }
    void SetOnPopup(const TNotifyEvent& e) { fOnPopup = e; }

private:
    TMenuItem* fItems;
    bool fAutoPopup = true;
    TNotifyEvent fOnPopup;
};

// The main menu of a form: its root item's sub-items show as the menus of a menu bar at the top of the
// owner form (in a top-aligned panel, so that the aligned controls keep clear of it). Menus added to
// the bar by other code stay after the root's items.
class TMainMenu : public TComponent
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TMainMenu(QObject* AOwner = nullptr);
    ~TMainMenu() override;

    TMenuItem* Items() const { return fItems; }
    // The bar that shows the menu; nullptr when the owner is not a windowed control.
    QMenuBar* MenuBar() const;
    // The item of that name among the root's items and their sub-items, depth first; nullptr when none.
    TMenuItem* FindItem(const QString& Name) const;

private:
    void RebuildBar();

    TMenuItem* fItems;
    QPointer<TPanel> fPanel;
    QMenuBar* fBar = nullptr; // a child of fPanel
    QList<QPointer<QAction>> fShown;
};
