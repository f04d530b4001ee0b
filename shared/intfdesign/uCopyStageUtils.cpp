/*
 * Walks a settings page's control tree by interface rather than by class, so the controls can be
 * of differing types as long as they offer the right one. DefineCopyStageParams runs first and
 * fills Params from the active page, the register list on it and the tab around that list.
 * SelectCopyStageIndex then works on the same record, reading its list, group count and group
 * index and extending its caption. A search that finds nothing returns null, which the next search
 * accepts as its input.
 */
#include "uCopyStageUtils.h"

#include "Controls.h"
#include "TVclUtils.h"
#include "uCustomProcs.h"
#include "uLibTypes.h"
#include "uRegCommon.h"
#include "uRegCtlTypes.h"
#include "ufrmSelectItem.h"

#include <QVariant>

namespace uCopyStageUtils_impl {

// qt_metacast compares the identifier text and returns null for an interface the object does not
// declare. It is not a const method, hence the cast.
bool Offers(const QObject* Obj, const char* IID)
{
    return Obj && const_cast<QObject*>(Obj)->qt_metacast(IID) != nullptr;
}

QString ItemText(TControl* List, int Index)
{
    auto* items = qobject_cast<IListItems*>(List);
    return items ? items->GetItemText(Index) : QString();
}

// Splits "Stage 12" at its first blank into a prefix and a number text.
void SplitNumbered(const QString& Text, QString& Prefix, QString& Number)
{
    // Only the first blank splits: "Main stage 3" gives "Main" and "stage 3", which later fails to
    // parse as a number. A text without a blank is all prefix.
    const qsizetype p = Text.indexOf(u' ');
    Prefix = (p < 0 ? Text : Text.left(p)).trimmed();
    Number = p < 0 ? QString() : Text.mid(p + 1).trimmed();
}

} // namespace uCopyStageUtils_impl

TControl* GetFirstIntfParent(TControl* Control, const char* IID, TControl* Parent)
{
    // The walk ends before Parent is tested, so Parent never counts as a match. With a null Parent
    // it goes up to the root.
    for (TControl* c = Control; c && c != Parent; c = c->Parent())
        if (uCopyStageUtils_impl::Offers(c, IID)) return c;
    return nullptr;
}

bool GetPageIndexAndCount(TControl* Control, int& Index, int& Count)
{
    // The defaults of 0 and 1 matter to DefineCopyStageParams: a page without a tab group ends up
    // with a group count of 1 and is handled as a single group.
    Index = 0;
    Count = 1;
    QObject* obj = Control;
    if (auto* tab = qobject_cast<ITabAware*>(Control)) obj = tab->GetPageParent();
    auto* list = qobject_cast<IListable*>(obj);
    if (!list) return false;
    Index = list->GetCurIndex();
    Count = list->GetItemCount();
    return true;
}

TControl* GetFirstNestedIntfControl(TControl* Parent, const char* IID)
{
    if (!Parent) return nullptr;
    if (uCopyStageUtils_impl::Offers(Parent, IID)) return Parent;
    return TVclUtils::GetFirstNestedChild(
        Parent, [IID](TControl* c) { return uCopyStageUtils_impl::Offers(c, IID); });
}

TControl* GetFirstNestedRegList(TControl* Parent)
{
    return GetFirstNestedIntfControl(Parent, IRegListComp_iid);
}

TControl* GetFirstNestedPageHolder(TControl* Parent)
{
    return GetFirstNestedIntfControl(Parent, IPageHolder_iid);
}

TControl* GetActivePageOfNestedHolder(TControl* Parent)
{
    auto* holder = qobject_cast<IPageHolder*>(GetFirstNestedPageHolder(Parent));
    if (!holder) return nullptr;
    TControl* page = holder->GetActivePage();
    // A page that is itself the holder's parent would lead back here.
    if (!page || page == Parent) return page;
    if (TControl* deeper = GetActivePageOfNestedHolder(page)) return deeper;
    return page;
}

TControl* GetActivePageByRegList(TControl* Parent, TControl*& PrevPage)
{
    // The two results can differ in success: PrevPage is set while the return value is null when
    // the driven page holds no further page holder.
    PrevPage = nullptr;
    auto* clients = qobject_cast<IDataClientsAware*>(GetFirstNestedRegList(Parent));
    QObject* client = clients ? clients->GetDataClientByIntf(IPageHolder_iid) : nullptr;
    auto* holder = qobject_cast<IPageHolder*>(client);
    if (!holder) return nullptr;
    PrevPage = holder->GetActivePage();
    return PrevPage ? GetActivePageOfNestedHolder(PrevPage) : nullptr;
}

TControl* GetActivePageOfLastHolder(TControl* Parent)
{
    auto* parent = qobject_cast<TWinControl*>(Parent);
    return parent ? GetActivePageFast(parent) : nullptr;
}

int GetListEnumType(TControl* List, int Count)
{
    using namespace uCopyStageUtils_impl;
    if (Count <= 1 || ItemText(List, 0).isEmpty()) return 0;
    QString prefix1, number1, prefixN, numberN;
    SplitNumbered(ItemText(List, 0), prefix1, number1);
    SplitNumbered(ItemText(List, Count - 1), prefixN, numberN);
    bool ok1 = false, okN = false;
    // Only the first and last items are examined. With four items, "Stage 1" to "Stage 4" gives 2,
    // while "Stage 0" to "Stage 3" gives 1, as does a first item with another prefix.
    const int first = number1.toInt(&ok1);
    const int last = numberN.toInt(&okN);
    return ok1 && okN && prefix1 == prefixN && first == 1 && last == Count ? 2 : 1;
}

QObject* GetOwnerCompByIntf(TControl* Control, const char* IID)
{
    return GetFirstNestedIntfControl(Control, IID);
}

TControl* DetectGroupControl(QObject* Component)
{
    TControl* result = qobject_cast<TControl*>(Component);
    if (auto* linked = qobject_cast<ILinkPageAware*>(Component)) {
        // A link replaces the component entirely: if the linked page is missing or empty the
        // result is null, not the component itself.
        auto* page = qobject_cast<TWinControl*>(linked->GetLinkPage());
        result = page && !page->ControlList().empty() ? page->ControlList().front() : nullptr;
    }
    return uCopyStageUtils_impl::Offers(result, IContainer_iid) ? result : nullptr;
}

TCopyStageError DefineCopyStageParams(TControl* Parent, TCopyStageParams& Params)
{
    Params.List = Params.Group = Params.Page = nullptr;
    Params.PageIdx = Params.PageCount = Params.GroupIdx = Params.GroupCount = 0;
    Params.EventParams.ConfigID = -1;
    Params.ItemCaption.clear();
    TControl* current = GetActivePageOfLastHolder(Parent);
    if (!current) return cseNoGroupOrStage;
    Params.List = GetFirstNestedRegList(current);
    if (!GetPageIndexAndCount(Params.List, Params.PageIdx, Params.PageCount)) return cseNoGroupOrStage;
    // Taken before Params.List may be replaced below, so it describes the numbering of the stage
    // list itself.
    const int enumType = GetListEnumType(Params.List, Params.PageCount);
    Params.Group = GetFirstIntfParent(Params.List, ITabAware_iid, Parent);
    if (GetPageIndexAndCount(Params.Group, Params.GroupIdx, Params.GroupCount)) {
        Params.EventParams.ConfigID = 1;
        Params.ItemCaption = GetListText(Params.List);
        TControl* prev = nullptr;
        Params.Page = GetActivePageByRegList(current, prev);
        int idx = 0, count = 0;
        // A list that drives no page list stays the list: its clients are the groups to choose from.
        if (GetPageIndexAndCount(Params.Page, idx, count))
            Params.List = Params.Page;
        else if (prev)
            Params.List = prev;
    }
    // With several groups the numbering of the stages is not judged. With one group the values set
    // for the tab case are overwritten, and the stage list must be numbered from 1 without a
    // mismatch at its end.
    if (Params.GroupCount != 1) return cseNone;
    Params.EventParams.ConfigID = 0;
    Params.ItemCaption = GetCaption(current);
    if (enumType == 0) return cseNoGroupOrStage;
    return enumType == 1 ? cseBadGroupOrStage : cseNone;
}

int SelectCopyStageIndex(TCopyStageParams& Params, int DefValue)
{
    Params.Template = Params.List ? Params.List->property("Template").toString() : QString();
    if (Params.GroupCount != 1) return Params.GroupIdx;
    const QList<QObject*> clients = GetAllIntfClients(Params.List, IEmbeddedShowAware_iid);
    if (clients.size() < 2) return Params.GroupIdx;
    // One caption is added per client, empty if the client has no parent, so that an index chosen
    // from captions also fits clients.
    QStringList captions;
    for (QObject* c : clients) {
        auto* ctl = qobject_cast<TControl*>(c);
        captions << (ctl && ctl->Parent() ? ctl->Parent()->property("Caption").toString() : QString());
    }
    if (DefValue < 0 || DefValue >= clients.size()) {
        const auto lang = [&](const QString& Key) {
            return Params.LangStrFunc ? Params.LangStrFunc(Key) : QString();
        };
        QString prompt = lang(QStringLiteral("MainProg\\CopyStageCaption"));
        if (prompt.isEmpty()) prompt = QStringLiteral("Select a group to copy|350");
        // The prompt carries the dialog width after the bar: "Select a group to copy|350" shows
        // the text at width 350. Without a bar, or with something that is no number after it, the
        // width is 400.
        const qsizetype bar = prompt.indexOf(u'|');
        const QString caption = bar < 0 ? prompt : prompt.left(bar);
        bool ok = false;
        int width = bar < 0 ? 0 : prompt.mid(bar + 1).trimmed().toInt(&ok);
        if (!ok) width = 400;
        TSelectItemDlgParams dlg;
        dlg.CancelBtnCaption = lang(QStringLiteral("MainProg\\CancelCaption"));
        dlg.AddIndex = false;
        dlg.AdjustClientWidth = false;
        dlg.UpdateProc = [width](QObject* Form) {
            if (auto* f = qobject_cast<TControl*>(Form)) f->setProperty("ClientWidth", width);
        };
        DefValue = SelectItemFromList(caption, captions, 0, false, {}, nullptr, &dlg);
    }
    // Checked again because the dialog may have been cancelled. In that case the list's own
    // template and the caption stay as they were.
    if (DefValue >= 0 && DefValue < clients.size()) {
        Params.Template = clients[DefValue]->property("Template").toString();
        Params.ItemCaption += u'|' + captions[DefValue];
    }
    return DefValue;
}
