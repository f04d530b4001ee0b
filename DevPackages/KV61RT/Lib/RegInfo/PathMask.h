#pragma once

#include "Classes.h"
#include "KV61RT/Lib/RegInfo/RegPath.h"
#include "KV61RT/Lib/RegInfo/RegTypes.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace KV61RT {

class TClusterLib;
class TRegWithData;

// One rule of a path mask: every occurrence of IdentForReplace becomes each item of RepItems
// (comma-separated) or each number MinValue..MaxValue written with Digits digits.
struct TPathMaskReplaceInfo
{
    QString IdentForReplace;
    qint16 MinValue = 0;
    qint16 MaxValue = 0;
    QString RepItems;
    quint8 Digits = 0;
};

// A full cluster path text with identifiers to replace, and its expansion.
struct TPathMask
{
    QString Mask;
    std::vector<TPathMaskReplaceInfo> ReplaceInfoAr;
    std::vector<TFullClusterPath> FullClusterPathAr;

    void AddReplaceInfoItem(const QString& IdentForReplace, qint16 MinValue, qint16 MaxValue, quint8 Digits,
                            const QString& RepItems = QString());
    // Applies the rules in order; a rule whose identifier a text lacks yields nothing for that text.
    void DoReplace();
};

// One row of a register set: the register of each expanded path.
class TPathMaskRegWithData : public TComponent
{
    Q_OBJECT
public:
    explicit TPathMaskRegWithData(QObject* AOwner = nullptr);

    // A missing cluster or register raises "Can't load reg with data: " and its full cluster path.
    void LoadItems(TClusterLib* ClusterLib);

    TPathMask PathMask;
    std::vector<TRegWithData*> RegWithDataArray;
};

// The two-dimensional register set of a grid page: one column per expanded directory, one row per
// register of the first directory.
class TDirMaskRegWithData : public TComponent
{
    Q_OBJECT
public:
    explicit TDirMaskRegWithData(QObject* AOwner = nullptr);
    ~TDirMaskRegWithData() override;

    void LoadItems(TClusterLib* ClusterLib, int PathCount);
    void LoadItemsEx(TClusterLib* ClusterLib, TPathMask& Mask, int PathCount, bool IsChild);
    // Column captions, rows (each with ColCount empty cells) and titles resized.
    void SetSize(int ColCount, int RowCount);
    void SetRegData(int ACol, int ARow, TRegWithData* RegData);
    // Row 0: the caption of column ACol (from 1); column 0: the title of row ARow (from 1).
    void SetRegCaption(int ACol, int ARow, const QString& ACaption);
    void FillCustomCaps(const QString& ACaption, const QString& Mask, const QString& RepItems);
    int RowCount() const { return int(Items.size()); }
    int ColCount() const { return int(Captions.size()); }

    TPathMask DirMask;
    std::vector<TPathMask> DirMaskChilds;
    QString ExcludedNames;
    QString IncludedNames;
    QString CustomNames;
    QString BitMaskComp;
    QString CustomDirMask;
    std::vector<TPathMaskRegWithData*> Items; // owned
    std::vector<TDataCaption> Captions;
    QStringList Titles;
    QStringList CustomCaps;

private:
    void FreeRows();
    bool PassesFilters(const TRegWithData* Reg, const QStringList& Excluded, const QStringList& Included,
                       const QStringList& BitMasks) const;
};

} // namespace KV61RT
