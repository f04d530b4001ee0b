/*
 * Compares the "Ru" text of each chosen page with the current language's text of that page and
 * copies the properties the user ticks from the first into the second. SynchroDFMs runs
 * SynchroPass twice: first ComparePage collects differences as tab-indented tree lines, then,
 * after the user has chosen in a check tree, UpdatePage applies the choice and changed pages go to
 * SaveDfmList. FRTemp and FRDfmCompDic hold the source side, FTemp and FDfmCompDic the variant.
 * FCompList and FDataDir carry the choice between the passes, so the update pass depends on a
 * comparison before it.
 */
#include "uLangTranslation.h"

#include "Exception.h"
#include "QueryList.h"
#include "SysUtils.h"
#include "TDialogUtils.h"
#include "TStrings.h"
#include "uCheckTV.h"
#include "uCheckTreeViewer.h"
#include "uDynaForm.h"
#include "udmData.h"

#include <QHash>

#include <algorithm>
#include <vector>

namespace uLangTranslation_Synchro_impl {

struct TPropValueLine
{
    // Index into the text the line was read from; it goes stale as soon as a line is inserted
    // above it.
    int Idx = 0;
    QString Value;
};
using TPropValueDic = QHash<QString, TPropValueLine>;

// The property lines strictly inside a component's range; list starts are not values.
TPropValueDic PropLines(TStrings* Text, const IntfDesign::TDfmCompData& Comp)
{
    TPropValueDic dic;
    TDfmLineInfo info;
    for (int i = Comp.Range.Lo + 1; i < Comp.Range.Hi && i < Text->Count(); ++i) {
        SplitDFMLine(Text->Get(i), info);
        if (info.Info.typ != dfmProperty) continue;
        const QString value = info.Info.inf.c2.trimmed();
        if (value == QLatin1String("(")) continue;
        // A repeated name raises instead of letting one line win, because Idx has to name the
        // single line an update may overwrite.
        if (dic.contains(info.Info.inf.c1))
            throw Exception(QStringLiteral("TLangTranslation: Duplicate key in SynchroDFMs: ") +
                            info.Info.inf.c1);
        dic.insert(info.Info.inf.c1, TPropValueLine{i, value});
    }
    return dic;
}

// The components in page order.
std::vector<const IntfDesign::TDfmCompData*> InPageOrder(const IntfDesign::TDfmCompDic& Dic)
{
    std::vector<const IntfDesign::TDfmCompData*> comps;
    for (const auto& c : Dic)
        comps.push_back(&c);
    // The dictionary iterates by name, so sorting on the object line restores the page order. The
    // pointers lead into Dic, which must not change while the result is in use.
    std::sort(comps.begin(), comps.end(), [](auto* a, auto* b) { return a->Range.Lo < b->Range.Lo; });
    return comps;
}

// Builds one tree line: NodeKey(1, 2, "Edit1") gives "1#2|Edit1". Callers put the tabs that set
// its depth in front.
QString NodeKey(int Check, int Image, const QString& Text)
{
    return QStringLiteral("%1#%2|%3").arg(Check).arg(Image).arg(Text);
}

// The node of a component under the page node, directly or under the page's title.
TQueryList* ComponentNode(TQueryList* Page, const QString& Name)
{
    if (!Page) return nullptr;
    if (TQueryList* node = Page->GetItemList(Name)) return node;
    // ComparePage writes components two tabs deep, below the "Title=" line, so the direct lookup
    // above does not reach them there.
    for (int i = 0; i < Page->Count(); ++i)
        if (TQueryList* title = Page->GetDataList(i))
            if (TQueryList* node = title->GetItemList(Name)) return node;
    return nullptr;
}

} // namespace uLangTranslation_Synchro_impl

namespace IntfDesign {

QStringList TLangTranslation::SynchroPageIDs() const
{
    QStringList ids = FParams.IDVals.split(u';', Qt::SkipEmptyParts);
    // "12;15" gives two pages; an empty list or ThisFormOnly gives just FParams.ID.
    if (ids.isEmpty() || FParams.ThisFormOnly) ids = QStringList{QString::number(FParams.ID)};
    return ids;
}

void TLangTranslation::SynchroDFMs()
{
    FCheckPropNames = QStringLiteral("DataOffset;DataSize;Template").split(u';');
    FSelPropNames = FParams.SelectedProps.split(u';', Qt::SkipEmptyParts);
    FCompList->Clear();
    FNotFoundList->Clear();
    FCompNotFoundCount = 0;
    FDataDir.clear();
    const int total = SynchroPass(false);
    if (total < 1) {
        TDialogUtils::ShowInfoDialog(QStringLiteral("SynchroDFMs"),
                                     QStringLiteral("Everything is OK, no any failed properties found!"));
        return;
    }
    // The total counts differing properties and missing components together: 5 with 2 missing
    // leaves 3 to tick. With none to tick the check tree is skipped and only the missing
    // components are reported.
    int errors = total - FCompNotFoundCount;
    const bool goOn =
        errors >= 1
            ? uCheckTreeViewer::EditObjAsCheckTree(
                  FCompList.get(), QString(),
                  QStringLiteral("SynchroDFMs - Check Properties you want to correct: %1").arg(errors), {},
                  false, 35)
            : FCompNotFoundCount > 0;
    if (!goOn) return;
    if (errors > 0) {
        // Has to follow the dialog and precede the second pass: UpdatePage reads each node's
        // Active flag from FDataDir.
        SplitNodesAndData(FCompList.get(), nullptr, &FDataDir);
        errors = SynchroPass(true);
    }
    if (FNotFoundList->Count() > 0)
        uCheckTreeViewer::EditObjAsCheckTree(
            FNotFoundList.get(), QString(),
            QStringLiteral("SynchroDFMs - Some components still not found: %1").arg(FCompNotFoundCount), {},
            true, 32);
    else if (errors > 0)
        TDialogUtils::ShowInfoDialog(QStringLiteral("SynchroDFMs"),
                                     QStringLiteral("Some failed properties still found: %1").arg(errors));
}

int TLangTranslation::SynchroPass(bool Update)
{
    int sum = 0;
    QStringList tree, notFound;
    for (const QString& idText : SynchroPageIDs()) {
        const int id = StrToInt(idText.trimmed());
        FPropNotFoundCount = FPropChangeCount = 0;
        FRTemp->Clear();
        FTemp->Clear();
        QString alias;
        if (dmData) {
            // The source text and the alias are loaded under "Ru". The run's own language is set
            // again before the variant is loaded, and also when a load throws, or later loads
            // through dmData would stay on "Ru".
            dmData->SetLangInfo(0, QStringLiteral("Ru"));
            try {
                dmData->LoadFormDataWithID(FParams.DevID, FParams.TreeID, id, FRTemp.get());
                if (!dmData->LoadFormAliasWithID(FParams.DevID, FParams.TreeID, id, alias) || alias.isEmpty())
                    alias = QStringLiteral("<Uknown>");
            } catch (...) {
                dmData->SetLangInfo(FParams.LangInfo.Key, FParams.LangInfo.Str);
                throw;
            }
            dmData->SetLangInfo(FParams.LangInfo.Key, FParams.LangInfo.Str);
            dmData->LoadFormDataWithID(FParams.DevID, FParams.TreeID, id, FTemp.get());
        }
        // A page needs both texts; if either is empty it adds nothing to the sum and is left as it
        // is.
        if (FRTemp->Count() == 0 || FTemp->Count() == 0) continue;
        CollectDfmRanges(FRTemp.get(), FRDfmCompDic);
        const int d = Update ? UpdatePage(FCompList->GetItemList(QString::number(id)))
                             : ComparePage(id, alias, tree, notFound);
        sum += d;
        // This stands ahead of the stop check, so changes made before the user stopped within a
        // page are still handed to SaveDfmList.
        if (Update && d == 0 && FPropChangeCount > 0)
            SaveDfmList(TFormIDRec{FParams.TreeID, id, std::int32_t(StrToInt(FParams.Form_Key))});
        if (FUpdateDFMStopped) break;
    }
    if (!Update) {
        // Only the comparison fills the lists. The update pass is still walking the nodes of
        // FCompList, which are also the keys of FDataDir.
        FCompList->ImportFromStrWithTabs(tree.join(u'\n'), false);
        FNotFoundList->ImportFromStrWithTabs(notFound.join(u'\n'), false);
    }
    return sum;
}

int TLangTranslation::ComparePage(int ID, const QString& Alias, QStringList& Tree, QStringList& NotFound)
{
    using namespace uLangTranslation_Synchro_impl;
    CollectDfmRanges(FTemp.get(), FDfmCompDic);
    QStringList missing;
    bool pageAdded = false;
    // Writes the page's two heading lines once, and only when there is something to report, so
    // pages without differences stay out of the tree.
    const auto addPage = [&] {
        if (pageAdded) return;
        pageAdded = true;
        Tree << NodeKey(1, 1, QString::number(ID)) << u'\t' + NodeKey(0, 0, QStringLiteral("Title=") + Alias);
    };
    const QStringList compared = FCheckPropNames + FSelPropNames;
    const auto comps = InPageOrder(FRDfmCompDic);
    Progress(-int(comps.size()));
    int result = 0, step = 0;
    bool completed = true;
    for (const TDfmCompData* r : comps) {
        if (r->LinkID != 0) {
            const auto f = FDfmCompDic.constFind(r->CompName);
            if (f != FDfmCompDic.cend()) {
                const TPropValueDic src = PropLines(FRTemp.get(), *r);
                const TPropValueDic dst = PropLines(FTemp.get(), *f);
                QStringList entries;
                for (const QString& name : compared) {
                    // The source decides what is compared: a property that only the variant has is
                    // not reported.
                    if (!src.contains(name)) continue;
                    // The two entry forms ask for different repairs: "@DataSize: not found" for an
                    // insertion, "DataSize: 2 <> 4" (source value first) for a replacement.
                    // UpdatePage tells them apart by the "@".
                    if (!dst.contains(name))
                        entries << QStringLiteral("@%1: not found").arg(name);
                    else if (src[name].Value != dst[name].Value)
                        entries << QStringLiteral("%1: %2 <> %3").arg(name, src[name].Value, dst[name].Value);
                }
                if (!entries.isEmpty()) {
                    addPage();
                    Tree << QStringLiteral("\t\t") + NodeKey(1, 2, r->CompName);
                    for (const QString& e : entries)
                        Tree << QStringLiteral("\t\t\t") + NodeKey(1, 4, e);
                    result += int(entries.size());
                }
            } else {
                missing << r->CompName + QStringLiteral(": not found");
                // Counted here and in the result, which lets SynchroDFMs subtract the missing
                // components from the total.
                ++FCompNotFoundCount;
                ++result;
            }
        }
        ++step;
        if (FParams.StopEvent) {
            FParams.StopEvent(step);
            // Leaves before Progress is called, since a negative number there announces a total
            // instead of a step.
            if (step < 0) {
                FUpdateDFMStopped = true;
                completed = false;
                break;
            }
        }
        Progress(step);
    }
    if (completed && !missing.isEmpty()) {
        addPage();
        NotFound << NodeKey(1, 1, QString::number(ID))
                 << u'\t' + NodeKey(0, 0, QStringLiteral("Title=") + Alias);
        for (const QString& m : missing) {
            Tree << u'\t' + NodeKey(0, 2, u'#' + m);
            NotFound << u'\t' + NodeKey(1, 2, u'#' + m);
        }
    }
    return result;
}

int TLangTranslation::UpdatePage(TQueryList* PageNode)
{
    using namespace uLangTranslation_Synchro_impl;
    FPropNotFoundCount = FPropChangeCount = 0;
    CollectDfmRanges(FTemp.get(), FDfmCompDic);
    const auto comps = InPageOrder(FRDfmCompDic);
    Progress(-int(comps.size()));
    int step = 0;
    for (const TDfmCompData* r : comps) {
        // Components with LinkID 0 were not compared and so have no node; a null node just passes
        // over the component.
        TQueryList* node = r->LinkID != 0 ? ComponentNode(PageNode, r->CompName) : nullptr;
        if (node && FDfmCompDic.contains(r->CompName)) {
            const TPropValueDic src = PropLines(FRTemp.get(), *r);
            for (int i = 0; i < node->Count(); ++i) {
                TQueryList* child = node->GetDataList(i);
                if (!child || !FDataDir.value(child).Active) continue;
                const QString name = node->Strings(i);
                const bool missingProp = name.startsWith(u'@');
                const QString prop = missingProp ? name.mid(1) : name;
                if (!src.contains(prop)) continue;
                // Read afresh: an inserted line moves the lines after it.
                const TDfmCompData f = FDfmCompDic.value(r->CompName);
                const TPropValueDic dst = PropLines(FTemp.get(), f);
                const QString line = FRTemp->Get(src[prop].Idx);
                if (!missingProp && dst.contains(prop)) {
                    // The whole source line is taken over, indentation included. The number of
                    // lines stays the same, so the collected ranges remain valid.
                    FTemp->Put(dst[prop].Idx, line);
                    ++FPropChangeCount;
                } else if (missingProp && !dst.contains(prop)) {
                    // At the same distance from the object line, or last when the variant is shorter.
                    const int offset = src[prop].Idx - r->Range.Lo;
                    // With the source object at 10 and its property at 13 the offset is 3. A
                    // variant spanning 20 to 30 gets the line at 23; one spanning 20 to 22 gets it
                    // at 22, just before its "end".
                    const int at = offset < f.Range.Hi - f.Range.Lo ? f.Range.Lo + offset : f.Range.Hi;
                    FTemp->Insert(at, line);
                    ++FPropNotFoundCount;
                    ++FPropChangeCount;
                    // The insertion moved the end of this component and every line after it, so
                    // the ranges are collected again before the next property is looked up.
                    CollectDfmRanges(FTemp.get(), FDfmCompDic);
                }
            }
        }
        ++step;
        if (FParams.StopEvent) {
            FParams.StopEvent(step);
            if (step < 0) {
                FUpdateDFMStopped = true;
                break;
            }
        }
        Progress(step);
    }
    return 0;
}

} // namespace IntfDesign
