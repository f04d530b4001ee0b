#include "KV61RT/Lib/RegInfo/PathMask.h"

#include "Format.h"
#include "KV61RT/Lib/Common.h"
#include "KV61RT/Lib/RegInfo/Cluster.h"
#include "KV61RT/Lib/RegInfo/ClusterLib.h"
#include "KV61RT/Lib/RegInfo/RegInfoDesc.h"
#include "KV61RT/Lib/RegInfo/RegWithData.h"

namespace KV61RT {

namespace uPathMask_impl {

QStringList SplitItems(const QString& text, QChar sep)
{
    return text.isEmpty() ? QStringList() : text.split(sep);
}

QString WithoutTrailingDigits(QString s)
{
    while (!s.isEmpty() && s.back().isDigit())
        s.chop(1);
    return s;
}

bool NameItemMatches(const QString& path, const QString& item)
{
    if (item.endsWith(u'!')) return WithoutTrailingDigits(path).endsWith(item.chopped(1));
    return path.endsWith(item);
}

bool BitItemMatches(const QString& bitName, const QString& item)
{
    if (item.startsWith(u'#')) return !item.mid(1).endsWith(bitName);
    return item.endsWith(bitName);
}

} // namespace uPathMask_impl

// --- TPathMask ---

void TPathMask::AddReplaceInfoItem(const QString& IdentForReplace, qint16 MinValue, qint16 MaxValue,
                                   quint8 Digits, const QString& RepItems)
{
    ReplaceInfoAr.push_back(TPathMaskReplaceInfo{IdentForReplace, MinValue, MaxValue, RepItems, Digits});
}

void TPathMask::DoReplace()
{
    QStringList texts{Mask};
    for (const TPathMaskReplaceInfo& rule : ReplaceInfoAr) {
        QStringList replacements;
        if (!rule.RepItems.isEmpty())
            replacements = rule.RepItems.split(u',');
        else
            for (int n = rule.MinValue; n <= rule.MaxValue; ++n)
                replacements.append(Format(QStringLiteral("%.") + QString::number(rule.Digits) + u'd', {n}));
        QStringList next;
        for (const QString& text : texts) {
            if (rule.IdentForReplace.isEmpty() || !text.contains(rule.IdentForReplace, Qt::CaseInsensitive))
                continue;
            for (const QString& item : replacements)
                next.append(QString(text).replace(rule.IdentForReplace, item, Qt::CaseInsensitive));
        }
        texts = next;
    }
    FullClusterPathAr.clear();
    FullClusterPathAr.reserve(texts.size());
    for (const QString& text : texts) {
        TFullClusterPath path;
        path.Init(text);
        FullClusterPathAr.push_back(path);
    }
}

// --- TPathMaskRegWithData ---

TPathMaskRegWithData::TPathMaskRegWithData(QObject* AOwner) : TComponent(AOwner) {}

void TPathMaskRegWithData::LoadItems(TClusterLib* ClusterLib)
{
    if (PathMask.FullClusterPathAr.empty()) PathMask.DoReplace();
    RegWithDataArray.clear();
    for (const TFullClusterPath& path : PathMask.FullClusterPathAr) {
        TCluster* cluster = ClusterLib ? ClusterLib->GetCluster(path.ClusterName) : nullptr;
        TRegWithData* reg = cluster ? cluster->GetRegWithData(path.RegPath.GetFullPath()) : nullptr;
        if (!reg)
            throw TKV61RT_Exception(this, QStringLiteral("Can't load reg with data: ") + path.FullPath());
        RegWithDataArray.push_back(reg);
    }
}

// --- TDirMaskRegWithData ---

TDirMaskRegWithData::TDirMaskRegWithData(QObject* AOwner) : TComponent(AOwner) {}

TDirMaskRegWithData::~TDirMaskRegWithData()
{
    FreeRows();
}

void TDirMaskRegWithData::FreeRows()
{
    for (TPathMaskRegWithData* row : Items)
        delete row;
    Items.clear();
}

void TDirMaskRegWithData::LoadItems(TClusterLib* ClusterLib, int PathCount)
{
    LoadItemsEx(ClusterLib, DirMask, PathCount, false);
}

bool TDirMaskRegWithData::PassesFilters(const TRegWithData* Reg, const QStringList& Excluded,
                                        const QStringList& Included, const QStringList& BitMasks) const
{
    using namespace uPathMask_impl;
    const TRegInfo* info = Reg->RegInfo();
    const QString path = info->fPath.GetPath();
    auto anyMatches = [&path](const QStringList& items) {
        return std::any_of(items.begin(), items.end(),
                           [&path](const QString& i) { return NameItemMatches(path, i); });
    };
    if (!Excluded.isEmpty() && Included.isEmpty() && anyMatches(Excluded)) return false;
    if (Excluded.isEmpty() && !Included.isEmpty() && !anyMatches(Included)) return false;
    if (!BitMasks.isEmpty() && info->IsBitReg()) {
        const QString bitName = info->fPath.fBitName;
        if (std::none_of(BitMasks.begin(), BitMasks.end(),
                         [&bitName](const QString& i) { return BitItemMatches(bitName, i); }))
            return false;
    }
    return true;
}

void TDirMaskRegWithData::LoadItemsEx(TClusterLib* ClusterLib, TPathMask& Mask, int PathCount, bool IsChild)
{
    if (!IsChild) {
        FreeRows();
        Captions.clear();
    }
    const QStringList excluded = uPathMask_impl::SplitItems(ExcludedNames, u'|');
    const QStringList included = uPathMask_impl::SplitItems(IncludedNames, u'|');
    const QStringList bitMasks = uPathMask_impl::SplitItems(BitMaskComp, u'|');
    if (Mask.FullClusterPathAr.empty()) Mask.DoReplace();
    if (!ClusterLib || Mask.FullClusterPathAr.empty()) return;
    const TFullClusterPath& first = Mask.FullClusterPathAr.front();
    TCluster* cluster = ClusterLib->GetCluster(first.ClusterName);
    std::vector<TRegWithData*> dirRegs;
    if (!cluster || !cluster->TryGetDirRegsWithData(first.RegPath.GetPath(), dirRegs)) return;

    if (!IsChild) {
        for (const TFullClusterPath& path : Mask.FullClusterPathAr) {
            TRegPath shortPath = path.RegPath;
            shortPath.fPathCount = PathCount;
            TDataCaption caption;
            TCluster* columnCluster = ClusterLib->GetCluster(path.ClusterName);
            if (!columnCluster || !columnCluster->Structur() ||
                !columnCluster->Structur()->TryGetDirCaption(shortPath.GetPath(), caption))
                caption.Reset();
            if (!CustomDirMask.isEmpty())
                caption.Init(CommonLangValue(CustomDirMask), CommonLangValue(CustomDirMask), QString(), -1,
                             QString());
            Captions.push_back(caption);
        }
    }

    const QString prefix = Mask.Mask.endsWith(u'.') ? Mask.Mask.chopped(1) : Mask.Mask + u'_';
    const bool filtered = !excluded.isEmpty() || !included.isEmpty() || !bitMasks.isEmpty();
    for (TRegWithData* reg : dirRegs) {
        if (filtered && !PassesFilters(reg, excluded, included, bitMasks)) continue;
        TRegInfo* info = reg->RegInfo();
        const QString fullPath = info->FullPath();
        QString bitCaption = info->SafeBitCaption().fMask;
        if (!cluster->IsRegVisible(fullPath, bitCaption)) continue;
        QString regCaption = info->fCaption.fMask;
        if (!cluster->IsRegVisible(fullPath, regCaption)) continue;
        info->fCaption.SetMask(regCaption);
        if (regCaption.isEmpty() || regCaption.startsWith(u'?')) continue;
        auto* row = new TPathMaskRegWithData(this);
        row->PathMask.Mask = prefix + info->fPath.RegWithBitName();
        row->PathMask.ReplaceInfoAr = Mask.ReplaceInfoAr;
        try {
            row->LoadItems(ClusterLib);
        } catch (const Exception&) {
            delete row;
            continue;
        }
        Items.push_back(row);
    }

    if (IsChild) return;
    for (const TPathMask& child : DirMaskChilds) {
        TPathMask mask;
        mask.Mask = Mask.Mask + u'_' + child.Mask;
        mask.ReplaceInfoAr = Mask.ReplaceInfoAr;
        mask.ReplaceInfoAr.insert(mask.ReplaceInfoAr.end(), child.ReplaceInfoAr.begin(),
                                  child.ReplaceInfoAr.end());
        LoadItemsEx(ClusterLib, mask, 0, true);
    }
}

void TDirMaskRegWithData::SetSize(int ColCount, int RowCount)
{
    Captions.resize(qMax(ColCount, 0));
    Titles.resize(qMax(RowCount, 0));
    while (int(Items.size()) > RowCount) {
        delete Items.back();
        Items.pop_back();
    }
    for (TPathMaskRegWithData* row : Items)
        row->RegWithDataArray.resize(qMax(ColCount, 0), nullptr);
    while (int(Items.size()) < RowCount) {
        auto* row = new TPathMaskRegWithData(this);
        row->RegWithDataArray.assign(qMax(ColCount, 0), nullptr);
        Items.push_back(row);
    }
}

void TDirMaskRegWithData::SetRegData(int ACol, int ARow, TRegWithData* RegData)
{
    if (ARow < 0 || ARow >= int(Items.size())) throw Exception::ListIndexError(ARow);
    std::vector<TRegWithData*>& cells = Items[ARow]->RegWithDataArray;
    if (ACol < 0 || ACol >= int(cells.size())) throw Exception::ListIndexError(ACol);
    cells[ACol] = RegData;
}

void TDirMaskRegWithData::SetRegCaption(int ACol, int ARow, const QString& ACaption)
{
    if (ARow == 0) {
        if (ACol < 1 || ACol > int(Captions.size()))
            throw TKV61RT_Exception(
                this,
                QStringLiteral("TDirMaskRegWithData.SetRegCaption: Col Number: %1, Max: %2, Caption: %3")
                    .arg(ACol)
                    .arg(Captions.size())
                    .arg(ACaption));
        Captions[ACol - 1].SetMask(ACaption);
    } else if (ACol == 0) {
        if (ARow < 1 || ARow > Titles.size())
            throw TKV61RT_Exception(
                this,
                QStringLiteral("TDirMaskRegWithData.SetRegCaption: Row Number: %1, Max: %2, Caption: %3")
                    .arg(ARow)
                    .arg(Titles.size())
                    .arg(ACaption));
        Titles[ARow - 1] = ACaption;
    }
}

void TDirMaskRegWithData::FillCustomCaps(const QString& ACaption, const QString& Mask,
                                         const QString& RepItems)
{
    CustomCaps.clear();
    if (ACaption.isEmpty() || Mask.isEmpty() || RepItems.isEmpty() || !Mask.endsWith(QStringLiteral("phs?")))
        return;
    const QStringList words = ACaption.split(u' ');
    const QStringList items = RepItems.split(u',');
    if (words.size() != 2 || items.size() < 2) return;
    for (const QString& item : items)
        CustomCaps.append(words[0] + item.toLower());
}

} // namespace KV61RT
