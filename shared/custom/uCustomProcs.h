#pragma once

// Page holders that answer the page-holder interfaces, pages that carry the page marker, and routines
// that find the active page through any depth of nesting, record the path of page indexes to it and
// reopen a page from such a path.

#include "ComCtrls.h"
#include "DynArrays.h"
#include "uLibTypes.h"

#include <QList>

// A page control over the platform's page control.
class TStdPageHolder : public TPageControl, public IPageHolder, public IMultiLine
{
    Q_OBJECT
    Q_INTERFACES(IPageChangeEvents IPageHolder IMultiLine)
public:
    Q_INVOKABLE explicit TStdPageHolder(QObject* AOwner = nullptr) : TPageControl(AOwner) {}

    TControl* GetActivePage() override { return ActivePage(); }
    // False when the page control refuses the index.
    bool SetActiveIndex(int Index) override;
    TControl* GetPageByIndex(int Index) override;
    int GetPageCount() override { return PageCount(); }
    void SetPageChangeEvent(const TNotifyEvent& Event) override { SetOnChange(Event); }
    void SetPageChangingEvent(const TTabChangingEvent& Event) override { OnChanging = Event; }
    bool GetSetMultiLine(std::int8_t Value) override;
};

// The same over the third-party pack's page control.
class TAdvPageHolder : public TAdvPageControl, public IPageHolder
{
    Q_OBJECT
    Q_INTERFACES(IPageChangeEvents IPageHolder)
public:
    Q_INVOKABLE explicit TAdvPageHolder(QObject* AOwner = nullptr) : TAdvPageControl(AOwner) {}

    TControl* GetActivePage() override { return ActivePage(); }
    bool SetActiveIndex(int Index) override;
    TControl* GetPageByIndex(int Index) override;
    int GetPageCount() override { return PageCount(); }
    void SetPageChangeEvent(const TNotifyEvent& Event) override { SetOnChange(Event); }
    void SetPageChangingEvent(const TTabChangingEvent& Event) override { OnChanging = Event; }
};

class TStdPageItem : public TTabSheet, public IPageItem
{
    Q_OBJECT
    Q_INTERFACES(IPageItem)
public:
    Q_INVOKABLE explicit TStdPageItem(QObject* AOwner = nullptr) : TTabSheet(AOwner) {}
};

class TAdvPageItem : public TAdvTabSheet, public IPageItem
{
    Q_OBJECT
    Q_INTERFACES(IPageItem)
public:
    Q_INVOKABLE explicit TAdvPageItem(QObject* AOwner = nullptr) : TAdvTabSheet(AOwner) {}
};

// A tab sheet under a class name of its own.
class TColorTabSheet : public TTabSheet
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TColorTabSheet(QObject* AOwner = nullptr) : TTabSheet(AOwner) {}
};

using TMultiLineArray = QList<IMultiLine*>;

// TTabSheet, TAdvTabSheet, TStdPageHolder and TAdvPageHolder, so form texts naming them read.
void RegisterPageHolders();
// Without a caption: a holder filling AParent, named "pgc" + AName or, when that is empty or taken,
// "StdPageHolder" + the first free number. With a caption: a page of the page control AParent, named
// "ts" + AName when that is free.
TControl* CreateStdPageHolder(QObject* AOwner, TWinControl* AParent, const QString& AName, const QString& ACaption);
TControl* CreateAdvPageHolder(QObject* AOwner, TWinControl* AParent, const QString& AName, const QString& ACaption);
// Comp gets AName when it is not empty and AOwner owns no component of that name.
void TrySetName(QObject* AOwner, QObject* Comp, const QString& AName);

// The first direct child answering IPageHolder; nullptr when none.
TWinControl* GetFirstPageHolder(TWinControl* AParent);
// The active page for a negative Index, else the page at Index; nullptr for a control without pages.
TControl* GetPageByIndexInHolder(TControl* Holder, int Index);
int IndexOfPageByIntf(IPageHolder* Holder, TControl* Page);
int IndexOfPageInHolder(TControl* Holder, TControl* Page, bool DoActivate);
TControl* GetCurrentPage(TControl* Holder);
// The innermost holder reached through active pages; Holder itself when its active page has none.
TControl* GetActivePageHolder(TControl* Holder);
bool FindActiveHolderByPage(TControl* Page, TControl*& Holder);
TControl* GetActivePageFast(TWinControl* AParent);
TControl* GetLastActivePage(TWinControl* AParent);
TControl* GetActivePageSmart(TControl* Control);
// The first page whose name equals Name with case.
TControl* GetPageByName(TControl* Holder, const QString& Name);
bool IsPageActive(TControl* Page);
// The page indexes from the outermost holder down to Page; empty when Page is not its holder's active page.
TIntegerDynArray GetPageStepDownIntArray(TControl* Page);
// Opens the page at the end of a path; an index a holder refuses is skipped and the next one tried on it.
void SetLastActivePage(TWinControl* AParent, const TIntegerDynArray& Indexes);
// Appends the multi-line holders of a nesting, through pages holding exactly one control.
void FillMultiLineArray(TControl* Control, TMultiLineArray& Arr);
