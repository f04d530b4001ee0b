#pragma once

// The old and new states of an event's signals: the additional data of an event record holds a state
// block before and one after the event. Which signals a code carries, where they lie in the block and how
// their rows are titled is configured per event code in the device database ("EventPage\ExtraData"), as
// "<code>=<cluster>\<block path>[<caption>\<options>]".

#include "Forms.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QStringList>
#include <functional>

class QMenu;
class QAction;
class QTableWidget;
class TPanel;
class TStatusBar;
class TWinControl;

namespace KV61RT {

class TCluster;
class TKV61RT_Dev;
class TKV61RT_Dev_Map;
class TRegInfo;

struct TNewOldStates
{
    QString RTitle;
    int BitNum = -1;
    int St[2] = {-1, -1}; // old, new; -1 unavailable, -2 no new state
};

enum class TDisplayOption
{
    doState = 1,
    doGrid = 2,
    doAfterEmpty = 4
};
using TDisplayOptions = int;

// One option item of a signal group: "Cap", "Pref", "Inc", "Min", "Max".
struct TRegOptionRec
{
    QString FCaption;
    QString FPrefix;
    QString IncName;
    int FMin = 0;
    int FMax = 0;
};

class TfrmNewOldStates : public TFrame
{
    Q_OBJECT
public:
    TfrmNewOldStates(TWinControl* AParent, TKV61RT_Dev* Dev);
    ~TfrmNewOldStates() override;

    // Shows Count bytes of additional data of an event with Code (record Key); DataLength gets the
    // configured cluster's data length (0 without one).
    void ShowAddData(int& DataLength, const quint8* Src, int Count, int Code, int Key);
    void AcceptOwnerInfo(quint32 OwnerAddress, int OwnerOffset);
    // Signed byte: negative grid and states, other non-zero states only, zero grid only.
    void EnableStatesInOptions(int Enable);
    void SetGridColCaptions();
    void ClearAddData();
    QStringList GetGridColCaptions() const;
    void EnumStateValues(const std::function<void(const TNewOldStates&)>& Proc) const;
    void EnumStateValuesEx(void* Param, const std::function<void(void*, const TNewOldStates&)>& Proc) const;

    const QList<TNewOldStates>& States() const { return fStates; }
    TDisplayOptions Options() const { return fOptions; }
    int RowCount() const { return fRowCount; }
    // The text of the cell information window for a cell.
    QString CellInfoText(int Col, int Row) const;
    void ShowCellInfo(int Col, int Row);

    QTableWidget* grd = nullptr;
    TStatusBar* sbStatus = nullptr;
    TPanel* txtCaption = nullptr;
    QMenu* pmCell = nullptr;
    QAction* mnuShowInfo = nullptr;

    static QList<TRegOptionRec> ParseOptionItems(const QString& Options);

private:
    bool Has(TDisplayOption O) const { return fOptions & int(O); }
    bool DisplayAddData(const quint8* Src, const QString& ClusterName, const QString& Fragment,
                        const QString& Rest);
    bool GetBaseRecAndOptions(const QString& Fragment, int& BlockOffset, int& BlockSize, const QString& Rest);
    void FilterRegs(const QString& Directory, const QString& Options);
    void DisplayAllData(const quint8* Src);
    void AddRow(TRegInfo* Reg, const QString& Title, int BitNum);
    void ShowRowCount();
    void grdMouseUp(const QPoint& Pos);

    QPointer<TKV61RT_Dev> fDev;
    QPointer<TKV61RT_Dev_Map> fMap;
    QPointer<TCluster> Root;
    QStringList fClusterNames;
    QHash<int, QString> ExtraKeys;
    QList<TRegInfo*> fRowRegs; // per data row
    QList<TNewOldStates> fStates;
    QStringList fStatusFmts;
    QString fClusterName;
    int fRowCount = 0;
    int fOffset = 0;
    int fDataSize = 0;
    int fBitCount = 0;
    quint32 fOwnerAddress = 0;
    int fOwnerOffset = 0;
    TDisplayOptions fOptions = int(TDisplayOption::doState) | int(TDisplayOption::doGrid);
    bool fSkipDisabled = true;
};

} // namespace KV61RT
