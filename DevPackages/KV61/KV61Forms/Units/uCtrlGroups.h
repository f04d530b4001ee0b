#pragma once

// Group controls (group boxes, buttons) that a device package creates at run time from rows of its model
// database, laid out by column and row order: a new group goes to the right of or below the groups
// already placed, with a fixed spacing and margin. Also the records holding one such row each, and the
// disabled and hidden channel numbers of a register.

#include "Classes.h"
#include "SysUtils.h"
#include "uKV61_Types.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>
#include <cstdint>

class TDataSet;
class TWinControl;
struct TSmallBound;

namespace KV61 {

// Where one group goes. A G... override above 0 replaces the width, height or font size.
struct TGroupPosRec
{
    std::int32_t FLeft = 0;
    std::int32_t FTop = 0;
    std::int32_t FWidth = 0;
    std::int32_t FHeight = 0;
    std::int32_t HOrder = 0; // column, from 1
    std::int32_t VOrder = 0; // row, from 1
    std::int32_t FSpace = 0; // gap between groups
    std::int32_t FMargin = 0; // distance of the first group from the parent's corner
    std::int32_t GWidth = 0;
    std::int32_t GHeight = 0;
    std::int32_t GFontSize = 0;
    std::int32_t FontSize = 0;

    // The fields of the row (the overrides are not stored in rows).
    void FillRec(TDataSet* DataSet);
};

struct TLangRec
{
    QString Lng;
    QString Ru;
    QString En;
    QString Ua;

    void FillRec(TDataSet* DataSet);
};

struct TGroupInfoRec
{
    TGroupPosRec PosRec;
    std::int32_t GroupID = 0;
    std::int32_t Channel = 0;
    std::int32_t Level = 0;
    QString GrpName;
    TLangRec LangRec;
    QString Source;
    std::int32_t CSpace = 0;
    std::int32_t CMargin = 0;
    std::int32_t CapFontSize = 0;
    std::int32_t GrpFontSize = 0;
    std::int32_t GrpWidth = 0;
    std::int32_t MinHeight = 0;
    bool HiFirst = false;

    void FillRec(TDataSet* DataSet);
};

struct TItemDlgLinkRec
{
    std::int32_t ID = 0;
    QString GrpName;
    QString ImgName;
    QString ProcName;
    QString Context;
    std::int32_t BitNumber = 0;
    QString Ru;
    QString En;
    QString Ua;
    std::int32_t FLeft = 0;
    std::int32_t FTop = 0;
    std::int32_t FWidth = 0;
    std::int32_t FHeight = 0;
    std::int32_t FontSize = 0;

    void FillRec(TDataSet* DataSet);
};

struct TButtonItemRec
{
    TLangRec LangRec;
    TGroupPosRec PosRec;

    void FillRec(TDataSet* DataSet);
};

// One control row of a group. Number lists are written "1-3,5"; bounds and spacing are -1 when the row
// leaves them empty.
struct TGroupItemRec
{
    std::int32_t ID = 0;
    QString RegName;
    std::int32_t BitNumber = 0;
    QString BitNums;
    QString DisNums;
    QString HidNums;
    std::int32_t ALeft = -1;
    std::int32_t ATop = -1;
    std::int32_t AWidth = -1;
    std::int32_t AHeight = -1;
    std::int32_t Space = -1;
    std::int32_t Margin = -1;
    bool UseDialog = false;

    void FillRec(TDataSet* DataSet);
    // Bound := (ALeft, ATop, AWidth, AHeight); true when one of them is given.
    bool UseBound(TSmallBound& Bound) const;
};

// A placed group with its column (x) and row (y).
struct TGroupData
{
    std::int16_t x = 0;
    std::int16_t y = 0;
    QPointer<TWinControl> Grp; // owned by its parent
};

class TGroupDataList : public QList<TGroupData>
{
public:
    // The groups made are of WinClass (a registered control class or one with an invokable
    // constructor taking the owner).
    explicit TGroupDataList(TClass WinClass) : fWinClass(WinClass) {}

    int AddGroup(int x, int y, TWinControl* Grp);
    // The first entry at column ax and row ay, 0 matching any; -1 when none.
    int IndexOfPos(int ax, int ay) const;
    // From the last entry back, the first group on the parent of the last AddWinControl that lies above
    // Y and reaches past X (Horizontal), or lies left of X and reaches below Y; -1 when none.
    int IndexOfNearestGroup(int X, int Y, bool Horizontal) const;
    // Lo = left, Hi = top; (0, 0) when the group's column or row has no reference among the placed ones.
    TLongRec CalcGroupPos(const TGroupPosRec& PosRec, TLongRec Shift, bool UseOrder) const;
    // A new group control owned by and placed on AParent at the computed place; nullptr when there is no
    // place or the class makes no control.
    TWinControl* AddWinControl(const TGroupPosRec& PosRec, const QString& ACaption, TWinControl* AParent,
                               TLongRec Shift, bool UseOrder);
    // Lo = the largest right edge, Hi = the largest bottom edge of the placed groups.
    TLongRec MaxPosValues() const;

private:
    // The first entry of column (or row) Order or of the nearest one before it; At is where it was found.
    int IndexFromOrderDown(int Order, bool Column, int& At) const;

    TWinControl* FParent = nullptr;
    TClass fWinClass;
};

// Register name -> its disabled and hidden channel numbers.
using TSpecialChannels = QHash<QString, TByteSetRec>;

// Adds the channels the item's DisNums and HidNums list under its register, unless the register has
// an entry already; numbers above 255 are ignored. A range of too many numbers raises.
void TryAddSpecialChannels(const TGroupItemRec& Item, TSpecialChannels& Dictionary);

} // namespace KV61
