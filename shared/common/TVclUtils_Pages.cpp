// Page trees built from data sets of page records.
#include "TVclUtils.h"

#include "ComCtrls.h"
#include "Exception.h"
#include "Format.h"
#include "QueryList.h"
#include "TDBUtils.h"
#include "TDataSet.h"
#include "TStrings.h"

#include <memory>

namespace TVclUtils_Pages_impl {

constexpr int PageControlTagShift = 10000;

// A component found by tag must be a windowed control to hold pages.
TWinControl* AsWinControlOrRaise(QObject* obj)
{
    if (!obj) return nullptr;
    auto* win = qobject_cast<TWinControl*>(obj);
    if (!win) throw Exception::InvalidCast();
    return win;
}

bool PageHidden(TField* visible)
{
    return visible && (visible->IsNull() || !visible->AsBoolean());
}

// "$" and the value in upper-case hexadecimal of at least four digits.
QString LevelKey(qint64 value)
{
    const quint64 bits = value < 0 ? quint64(quint32(qint32(value))) : quint64(value);
    return u'$' + QString::number(bits, 16).toUpper().rightJustified(4, u'0');
}

// The page control that holds the pages of parentID, made (and told to the handler) when missing.
TWinControl* ContainerFor(QObject* AOwner, int parentID, const TCreatePageControlFunc& create,
                          const TCreatePageHandler& handler)
{
    if (QObject* found = TVclUtils::FindComponentByTag(AOwner, std::intptr_t(parentID) + PageControlTagShift))
        return AsWinControlOrRaise(found);
    TWinControl* parentPage = AsWinControlOrRaise(TVclUtils::FindComponentByTag(AOwner, parentID));
    // The row's CompName names the page, so the page control gets a generated name.
    auto* pager = qobject_cast<TWinControl*>(create(AOwner, parentPage, QString(), QString()));
    if (!pager) return nullptr;
    pager->SetTag(std::intptr_t(parentID) + PageControlTagShift);
    if (handler) handler(0, pager, AOwner, TNotifyEvent());
    return pager;
}

} // namespace TVclUtils_Pages_impl

void TVclUtils::LoadPagesFromDataSet(QObject* AOwner, TWinControl* AParent, TDataSet* DS,
                                     const TCreatePageControlFunc& CreateFunc, const TCreatePageHandler& PageHandler,
                                     const TNotifyEvent& CreateChildEvent, const QString& TextField, int RootID)
{
    const TCreatePageControlFunc create = CreateFunc ? CreateFunc : TCreatePageControlFunc(&CreateStdPageControl);
    FreeChildren(AParent);
    auto* root = qobject_cast<TWinControl*>(create(AOwner, AParent, QString(), QString()));
    if (!root) return;
    root->SetTag(std::intptr_t(RootID) + TVclUtils_Pages_impl::PageControlTagShift);
    if (PageHandler) PageHandler(0, root, AOwner, CreateChildEvent);
    TStringList work;
    for (int level = 1; LoadPagesFromDataSetEx(AOwner, DS, &work, level, create, PageHandler, CreateChildEvent,
                                               TextField) > 0;
         ++level) {
    }
}

int TVclUtils::LoadPagesFromDataSetEx(QObject* AOwner, TDataSet* DS, TStrings* List, int ALevel,
                                      const TCreatePageControlFunc& CreateFunc,
                                      const TCreatePageHandler& PageHandler, const TNotifyEvent& CreateChildEvent,
                                      const QString& TextField)
{
    using namespace TVclUtils_Pages_impl;
    const TCreatePageControlFunc create = CreateFunc ? CreateFunc : TCreatePageControlFunc(&CreateStdPageControl);
    List->Clear();
    TField* compName = DS->FindField(QStringLiteral("CompName"));
    TField* visible = DS->FindField(QStringLiteral("Visible"));
    TDBUtils::ProcessDataSetValues(
        DS,
        [&](TDataSet* ds) {
            if (ds->FieldByName(QStringLiteral("Level"))->AsInteger() == ALevel)
                List->AddIntObject(Format(QStringLiteral("%.4d"), {ds->FieldByName(QStringLiteral("OrdNum"))->AsInteger()}),
                                   ds->FieldByName(QStringLiteral("ID"))->AsInteger());
            return true;
        },
        true);
    if (auto* sortable = dynamic_cast<TStringList*>(List)) sortable->Sort();

    int created = 0;
    for (int i = 0; i < List->Count(); ++i) {
        const int id = int(List->IntObjects(i));
        if (!DS->Locate(QStringLiteral("ID"), id) || PageHidden(visible)) continue;
        const QString name = compName ? compName->AsString() : QString();
        const int parentID = DS->FieldByName(QStringLiteral("Parent_ID"))->AsInteger();
        const QString caption = DS->FieldByName(TextField)->AsString();
        TWinControl* container = ALevel == 0 ? AsWinControlOrRaise(AOwner)
                                             : ContainerFor(AOwner, parentID, create, PageHandler);
        if (!container) continue;
        TControl* page = create(AOwner, container, name, caption);
        if (!page) continue;
        if (page->Name().isEmpty())
            page->SetName(QString::fromLatin1(page->metaObject()->className()).mid(1) + QString::number(id));
        page->SetTag(id);
        if (PageHandler) PageHandler(id, qobject_cast<TWinControl*>(page), AOwner, CreateChildEvent);
        ++created;
    }
    return created;
}

void TVclUtils::ParseDataSetByLevels(TDataSet* DS, const QString& LevelName, const QString& SortName,
                                     const QString& KeyName, TQueryList* Dest)
{
    using TVclUtils_Pages_impl::LevelKey;
    Dest->Clear();
    TField* level = DS->FieldByName(LevelName);
    TField* sort = DS->FieldByName(SortName);
    TField* key = DS->FieldByName(KeyName);
    TDBUtils::ProcessDataSetValues(
        DS,
        [&](TDataSet*) {
            const qint64 lv = level->AsLargeInt();
            if (lv == 0) return true;
            Dest->FindItemList(LevelKey(lv), true)
                ->FindItemList(LevelKey(sort->AsLargeInt()), true)
                ->FindItemList(LevelKey(key->AsLargeInt()), true);
            return true;
        },
        true);
    SortQueryListItems(Dest, true);
    SortQueryListItems(Dest, false);
}

void SortQueryListItems(TQueryList* QList, bool FirstLevel)
{
    if (!QList) return;
    if (FirstLevel) {
        QList->Sort();
        return;
    }
    for (int i = 0; i < QList->Count(); ++i)
        if (auto* child = dynamic_cast<TStringList*>(QList->Objects(i))) child->Sort();
}
