#include "uLangTranslation.h"

#include "Exception.h"
#include "Format.h"
#include "SysUtils.h"
#include "TConvertUtils.h"
#include "TDataSet.h"
#include "TDialogUtils.h"
#include "TField.h"
#include "TStrings.h"
#include "uDynaForm.h"
#include "uRegCommon.h"
#include "uTranslator.h"
#include "udmData.h"

#include <algorithm>
#include <cmath>

namespace uLangTranslation_Write_impl {

const QString cNoCaption = QStringLiteral("\"\"");

TLangItemRec ItemRec(const QStringList& F)
{
    return {F.value(0), F.value(1), F.value(2), F.value(3), F.value(4), F.value(5), F.value(6), F.value(7)};
}

// The property (or properties, joined by ";") a page-item line writes; the table is read top down.
QString CaptionProps(const TLangItemRec& Rec)
{
    if (Rec.Kind == cNoCaption) return {};
    if (Rec.Kind == QLatin1String("@C") || Rec.Kind == QLatin1String("?")) return QStringLiteral("Caption");
    if (Rec.Kind == QLatin1String("@T"))
        return Rec.CompType == QLatin1String("TRegLabel") ? QStringLiteral("Title;Caption")
                                                          : QStringLiteral("Title;EditLabel.Caption");
    if (Rec.Kind == QLatin1String("@M")) return QStringLiteral("CaptionMask");
    if (Rec.Kind == QLatin1String("@L") || Rec.Kind == QLatin1String("@BL") ||
        Rec.Key.startsWith(QLatin1String("cap")))
        return QStringLiteral("Items.Strings");
    return {};
}

QString Unquoted(const QString& S)
{
    if (S.size() >= 2 && S.front() == u'\'' && S.back() == u'\'') return S.mid(1, S.size() - 2);
    return S;
}

} // namespace uLangTranslation_Write_impl

namespace IntfDesign {

QString TemplateText(const QString& Template, int BitIndex)
{
    return BitIndex >= 0 ? Template + QStringLiteral("[%1]").arg(BitIndex) : Template;
}

int TLangTranslation::PageItemsEnd() const
{
    const int count = FFiles[lfLang]->Count();
    return FMaxFormIdx > 0 ? std::min(FMaxFormIdx, count) : count;
}

void TLangTranslation::AddNotWritten(const TLangItemRec& Rec, const QString& Suffix)
{
    FNFList->Add(Format(QStringLiteral("%d\t%s"), {FSrcIdx + 1, Rec.CompName}) + Suffix);
}

// ================================================================ one component

void TLangTranslation::DetectCtlBoundsInDFM(const TLangItemRec& Rec)
{
    if (!DetectObjectBounds(FTemp.get(), Rec.CompName, FBegIdx, FEndIdx))
        throw Exception(Format(QStringLiteral("Failed to Detect Ctl Bounds in DFM, CompName=%s, SrcIdx=%d"),
                               {Rec.CompName, FSrcIdx}));
}

void TLangTranslation::UpdateCtlTitle(const TLangItemRec& Rec, const QString& Title)
{
    if (Rec.Kind == uLangTranslation_Write_impl::cNoCaption) return;
    const QString props = uLangTranslation_Write_impl::CaptionProps(Rec);
    if (props.isEmpty()) return AddNotWritten(Rec);
    if (props == QLatin1String("Items.Strings"))
        return AddNotWritten(Rec, QStringLiteral(" - Items.Strings are not valid for Title"));
    if (!SetPropValueInDFMList(FTemp.get(), Rec.CompName, props, TConvertUtils::Str2Uni(Title), FBegIdx,
                               FEndIdx))
        AddNotWritten(Rec);
}

void TLangTranslation::UpdateNumTitle(const TLangItemRec& Rec, const QString& Title)
{
    const QString props = uLangTranslation_Write_impl::CaptionProps(Rec);
    if (props.isEmpty()) return AddNotWritten(Rec);
    // The range part is translated on its own and follows the translated title part.
    QString s = FSrcStr;
    if (FTranslator->FindTranslationLong(s, FLangIdx, true))
        s = Title + s;
    else
        AddNotWritten(Rec);
    if (!SetPropValueInDFMList(FTemp.get(), Rec.CompName, props, TConvertUtils::Str2Uni(s), FBegIdx, FEndIdx))
        AddNotWritten(Rec);
}

void TLangTranslation::UpdateItems(const TLangItemRec& Rec)
{
    if (FItems->Count() == 0 || UpdatePropItems(FTemp.get(), FItems.get(), QStringLiteral("Items.Strings"),
                                                FBegIdx, FEndIdx) != FItems->Count())
        throw Exception(Format(QStringLiteral("Failed to Update Items in DFM, CompName=%s"), {Rec.CompName}));
}

// ================================================================ lines of a page

void TLangTranslation::WriteLines(int k1, int kEnd, int kLimit, const QString& CompName, bool UseEvents,
                                  bool Search)
{
    using namespace uLangTranslation_Write_impl;
    TStrings* items = FFiles[lfLang].get();
    // Lines without a translated line (a later page of a shorter run) are never written.
    kLimit = std::min({kLimit, items->Count(), FTrLines->Count()});
    kEnd = std::min(kEnd, kLimit);
    if (UseEvents) Progress(k1 - kEnd - 1);
    for (int k = k1; k < kEnd;) {
        QString s = FTrLines->Strings(k);
        if (s != QLatin1String("-")) {
            FSrcIdx = k;
            const QStringList f = items->Strings(k).split(u'\t');
            TLangItemRec rec = ItemRec(f);
            if (!CompName.isEmpty()) rec.CompName = CompName;
            FSrcStr = f.value(8).trimmed();
            if (Search) DetectCtlBoundsInDFM(rec);
            if (s.endsWith(u'#')) {
                s.chop(1);
                UpdateNumTitle(rec, s);
            } else {
                if (s == QLatin1String("?")) s = QStringLiteral(" ");
                UpdateCtlTitle(rec, s);
                const TCompListKind opens = k + 1 < kLimit ? GetCompListKind(items->Strings(k + 1)) : clkNone;
                if (opens == clkItemList || opens == clkBitList) {
                    FItems->Clear();
                    while (k + 1 < kLimit) {
                        ++k;
                        const QString t = FTrLines->Strings(k);
                        if (t != QLatin1String("-")) {
                            FItems->Add(TConvertUtils::Str2Uni(t));
                            continue;
                        }
                        if (FItems->Count() == 0) continue;
                        // A bit list is written only with its two states.
                        if (opens == clkItemList || FItems->Count() == 2)
                            UpdateItems(rec);
                        else
                            FNFList->Add(Format(QStringLiteral("%d\t%s"), {k + 1, items->Strings(k)}));
                        break;
                    }
                } else if (rec.CompType == QLatin1String("TRegLabel")) {
                    FItems->Clear();
                    while (k + 1 < kLimit && items->Strings(k + 1).section(u'\t', 2, 2) == rec.LinkID) {
                        ++k;
                        const QStringList g = items->Strings(k).split(u'\t');
                        if (g.value(1) == QLatin1String("TRegLabel") && g.value(5) == QLatin1String("@L"))
                            FItems->Add(TConvertUtils::Str2Uni(FTrLines->Strings(k)));
                    }
                    if (FItems->Count() > 0) UpdateItems(rec);
                }
            }
        }
        ++k;
        if (UseEvents && FParams.StopEvent) {
            FParams.StopEvent(k);
            if (k < 0) {
                FUpdateDFMStopped = true;
                break;
            }
        }
        if (UseEvents) Progress(k - k1);
    }
}

void TLangTranslation::UpdateDFMList(int k1, int k2)
{
    int kmax = k2;
    const double part = FParams.UpdatePart;
    if (part > 0.001 && part < 1.001) kmax = std::min(k2, k1 + int(std::lround(part * (k2 - k1))));
    WriteLines(k1, kmax, k2, QString(), true, true);
}

void TLangTranslation::SaveDfmList(const TFormIDRec& Rec)
{
    if (!dmData ||
        dmData->SaveLangFormToDB(FTemp.get(), FParams.DevID, Rec.fTreeID, Rec.fID, QString(), nullptr) < 0)
        throw Exception(QStringLiteral("Failed to Save Lang Form to DB: FormKey = ") + PtrToStr(Rec.fKey));
}

// ================================================================ pages

void TLangTranslation::UpdateDFMs()
{
    FCmpList->Clear();
    FUpdateDFMStopped = false;
    FCmpList->Add(Format(QStringLiteral("UpdatePart=%g"), {FParams.UpdatePart}));
    if (FParams.BackSearch) return UpdateDFMsWithBackSearch();
    if (!dmData) return;
    for (int i = 0; i + 1 < FBounds->Count(); ++i) {
        const std::int32_t key = std::int32_t(StrToInt(FBounds->Strings(i)));
        const auto found = std::find_if(FFormIDRecArray.begin(), FFormIDRecArray.end(),
                                        [key](const TFormIDRec& r) { return r.fKey == key; });
        if (found == FFormIDRecArray.end()) throw Exception(QStringLiteral("Failed to get FormID Rec"));
        const TFormIDRec rec = *found;
        if (FParams.ThisFormOnly &&
            (rec.fTreeID != FParams.TreeID || !TdmData::CompareIDs(FParams.TreeID, rec.fID, FParams.ID)))
            continue;
        if (FParams.EnableFunc && !FParams.EnableFunc(rec)) continue;
        try {
            FTemp->Clear();
            dmData->LoadFormDataWithID(FParams.DevID, rec.fTreeID, rec.fID, FTemp.get());
            if (FTemp->Count() == 0) continue;
            FCmpList->Add(Format(QStringLiteral("TreeID=%d;ID=%d"), {rec.fTreeID, rec.fID}));
            UpdateDFMList(int(FBounds->IntObjects(i)) + 1, int(FBounds->IntObjects(i + 1)));
            SaveDfmList(rec);
        } catch (const Exception& e) {
            throw Exception(e.Message() + QStringLiteral(" for ID=") + QString::number(rec.fID), e.Kind());
        }
        if (FUpdateDFMStopped || FParams.ThisFormOnly) break;
    }
}

void TLangTranslation::UpdateCaps()
{
    QString column;
    for (int i = 0; i < FLangIDList->Count(); ++i)
        if (FLangIDList->IntObjects(i) == FLangIdx) column = FLangIDList->Strings(i);
    if (column.isEmpty() || !FCaptions || !FCaptions->FindField(column)) return;
    TStrings* items = FFiles[lfLang].get();
    const int n = std::min(items->Count(), FTrLines->Count());
    Progress(-n);
    for (int i = 0; i < n; ++i) {
        const QString t = FTrLines->Strings(i);
        const QStringList f = items->Strings(i).split(u'\t');
        // A component without caption carries its template's caption key: its "<>" is no caption.
        if (t != QLatin1String("-") && f.value(5) != uLangTranslation_Write_impl::cNoCaption &&
            FCaptions->Locate(QStringLiteral("Name"), f.value(7))) {
            FCaptions->Edit();
            FCaptions->FieldByName(column)->SetAsString(t);
            FCaptions->Post();
        }
        Progress(i + 1);
    }
}

// ================================================================ component ranges and back search

void TLangTranslation::CollectComponents()
{
    FSrcRangeDic.clear();
    TStrings* items = FFiles[lfLang].get();
    for (int i = 0; i < items->Count(); ++i) {
        const TLangItemRec rec = uLangTranslation_Write_impl::ItemRec(items->Strings(i).split(u'\t'));
        const int linkID = StrToIntDef(rec.LinkID, 0);
        if (linkID == 0 || rec.Template == QLatin1String("?") || rec.Template == QLatin1String("-")) continue;
        if (linkID == -1) break;
        const QString key = rec.CompName + rec.LinkID;
        auto it = FSrcRangeDic.find(key);
        if (it == FSrcRangeDic.end()) {
            TSrcRangeData d;
            d.LinkID = linkID;
            d.Range.Lo = i;
            d.Template = rec.Template;
            FSrcRangeDic.insert(key, d);
        } else {
            it->Range.Hi = i;
            if (rec.Kind == QLatin1String("@BI")) it->BitIndex = StrToIntDef(rec.Index, -1);
        }
    }
    FCmpRangeDic.clear();
    Progress(-int(FSrcRangeDic.size()));
    int step = 0;
    for (auto it = FSrcRangeDic.cbegin(); it != FSrcRangeDic.cend(); ++it) {
        const QString key = TemplateText(it->Template, it->BitIndex);
        auto have = FCmpRangeDic.find(key);
        if (have == FCmpRangeDic.end() || it->Range.Lo < have->Range.Lo)
            FCmpRangeDic.insert(key, TCompRangeData{it->LinkID, it->Range, it.key()});
        Progress(++step);
    }
}

void TLangTranslation::CollectDfmRanges(TStrings* Text, TDfmCompDic& Dic,
                                        const std::function<void(TDfmCompData& Data)>& Proc)
{
    using namespace uLangTranslation_Write_impl;
    Dic.clear();
    QString name;
    TDfmLineInfo info;
    for (int i = 0; Text && i < Text->Count(); ++i) {
        SplitDFMLine(Text->Get(i), info);
        if (info.Info.typ == dfmObject) {
            name = info.Info.inf.c1;
            if (Dic.contains(name))
                throw Exception(QStringLiteral("TLangTranslation: Duplicate name in CollectDfmRanges"));
            TDfmCompData d;
            d.CompName = name;
            d.Range.Lo = i;
            auto it = Dic.insert(name, d);
            if (Proc) Proc(*it);
        } else if (info.Info.typ == dfmProperty && Dic.contains(name)) {
            const QString prop = info.Info.inf.c1;
            const QString value = Unquoted(info.Info.inf.c2.trimmed());
            if (prop == QLatin1String("Template"))
                Dic[name].Template = value;
            else if (prop == QLatin1String("LinkID"))
                Dic[name].LinkID = StrToIntDef(value, 0);
            else if (prop == QLatin1String("BitIndex"))
                Dic[name].BitIndex = StrToIntDef(value, -1);
        } else if (info.Info.typ == dfmEndObj && Dic.contains(name)) {
            Dic[name].Range.Hi = i;
        }
    }
}

void TLangTranslation::UpdateDFMsWithBackSearch()
{
    QStringList ids = FParams.IDVals.split(u';', Qt::SkipEmptyParts);
    if (ids.isEmpty() || FParams.ThisFormOnly) ids = QStringList{QString::number(FParams.ID)};
    for (const QString& idText : ids) {
        const int id = StrToInt(idText.trimmed());
        FTemp->Clear();
        if (dmData) dmData->LoadFormDataWithID(FParams.DevID, FParams.TreeID, id, FTemp.get());
        if (FTemp->Count() == 0) continue;
        UpdateDFMWithBackSearch();
        SaveDfmList(TFormIDRec{FParams.TreeID, id, std::int32_t(StrToInt(FParams.Form_Key))});
        if (FUpdateDFMStopped) break;
    }
}

void TLangTranslation::UpdateDFMWithBackSearch()
{
    CollectDfmRanges(FTemp.get(), FDfmCompDic);
    const int limit = PageItemsEnd();
    Progress(-int(FDfmCompDic.size()));
    int candidates = 0, found = 0, step = 0;
    for (auto it = FDfmCompDic.cbegin(); it != FDfmCompDic.cend(); ++it) {
        if (it->LinkID != 0 && !it->Template.isEmpty()) {
            ++candidates;
            const auto src = FCmpRangeDic.constFind(TemplateText(it->Template, it->BitIndex));
            if (src != FCmpRangeDic.cend()) {
                ++found;
                FBegIdx = it->Range.Lo;
                FEndIdx = it->Range.Hi;
                // The component's lines run to Hi inclusive (Lo alone when it has one line).
                const int last = src->Range.Hi > 0 ? src->Range.Hi : src->Range.Lo;
                WriteLines(src->Range.Lo, last + 1, limit, it->CompName, false, false);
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
    if (found < candidates)
        TDialogUtils::ShowInfoDialog(QStringLiteral("UpdateDFMWithBackSearch"),
                                     QStringLiteral("Untouched components left: %1").arg(candidates - found));
}

} // namespace IntfDesign
