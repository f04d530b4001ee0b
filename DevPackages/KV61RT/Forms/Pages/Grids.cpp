// Loading and showing a register set on the grid page.
#include "KV61RT/Forms/Pages/Grids.h"

#include "Exception.h"
#include "ExceptionGuard.h"
#include "KV61RT/Dev.h"
#include "KV61RT/Dev/DB/Global.h"
#include "KV61RT/Dev/Info.h"
#include "KV61RT/Dev/Map.h"
#include "KV61RT/Forms/Trees/Basic.h"
#include "KV61RT/LibInfo.h"
#include "KV61RT/Lib/Procs.h"
#include "KV61RT/Lib/RegInfo/Cluster.h"
#include "KV61RT/Lib/RegInfo/ClusterLib.h"
#include "KV61RT/Lib/RegInfo/Exceptions.h"
#include "KV61RT/Lib/RegInfo/PathMask.h"
#include "KV61RT/Lib/RegInfo/RegInfoDesc.h"
#include "KV61RT/Lib/RegInfo/RegWithData.h"
#include "KV61RT/Lib/RegInfo/Structur.h"
#include "KV61RT/RegInfoComp.h"
#include "KV61RT/uKV61RT_Password.h"
#include "uExpandStrings.h"
#include "uKVLib.h"
#include "Format.h"

#include <QTableWidget>

namespace KV61RT {

namespace uGrids_impl {

// Bit names of a register of the cluster for the expander; -1 asks for the highest bit number.
TBitNameFunc BitNamesOf(TCluster* Cluster)
{
    // The lambda keeps the plain cluster pointer, so the cluster must outlive the expander that
    // calls it. A null cluster, an unknown register or a register without bits gives an empty
    // string.
    return [Cluster](const QString& RegName, int BitIdx) -> QString {
        TRegWithData* reg = Cluster ? Cluster->GetRegWithData(RegName) : nullptr;
        auto* type = reg && reg->RegInfo() ? dynamic_cast<TRegTypeBinary*>(reg->RegInfo()->RegType()) : nullptr;
        if (!type) return {};
        if (BitIdx >= 0) return type->GetBitName(BitIdx);
        // A type that lists no bits answers "-1". With bits numbered 0, 3 and 7 the answer is "7",
        // the highest number and not the count.
        int highest = -1;
        for (int i = 0; i < type->Count(); ++i)
            highest = std::max<int>(highest, type->BitsInfo(i)->Number);
        return QString::number(highest);
    };
}

QString WithoutHash(const QString& Mask)
{
    // One "#" at most is cut. The sign only tells FillCaptionsAndTitles to turn the page, so the
    // expander must not see it as part of a name.
    return Mask.endsWith(u'#') ? Mask.chopped(1) : Mask;
}

QString LangOr(const QString& Key, const QString& Default)
{
    // The default serves both when the library object is absent and when it has no text for the
    // key.
    const QString text = KVLib ? KVLib->LangStrFunc(QStringLiteral("ColumnCaption"), Key) : QString();
    return text.isEmpty() ? Default : text;
}

} // namespace uGrids_impl

TfrmPage_Grid::TfrmPage_Grid(QObject* AOwner) : TfrmKV61RT_Page(AOwner)
{
    // An empty set is in place from the start, so DirMaskRegWithData() is not null on a page that
    // has loaded nothing yet.
    fDirMaskRegWithData = new TDirMaskRegWithData(this);
    fGrd = new TStringGrid(this);
    fGrd->setObjectName(QStringLiteral("grd"));
    fGrd->SetParent(this);
    fGrd->SetAlign(alClient);
    fGrd->SetFixedColor(TColor(16445929));
    fGrd->SetActiveCellColor(TColor(10472095));
    fGrd->SetActiveCellShow(true);
    fCellFontSize = font().pointSize();
    BindGridEvents();
}

TfrmPage_Grid::~TfrmPage_Grid() = default;

// Binds the handlers that only look at the page. Those that edit are bound in PrepareGrid, which a
// descendant can override.
void TfrmPage_Grid::BindGridEvents()
{
    fGrd->OnGetDisplText = [this](int c, int r, QString& v) { grd_GetDisplText(c, r, v); };
    fGrd->OnGetEditText = [this](int c, int r, QString& v) { v = GetDisplayValue(c, r); };
    fGrd->OnGetCellColor = [this](int c, int r, bool, TGridCellLook& l) { grdGetCellColor(c, r, l); };
    fGrd->OnGetAlignment = [this](int c, int r, Qt::Alignment& a) {
        a = Qt::AlignVCenter;
        // Column titles and check boxes are centred. The corner cell (0, 0) is kept out by c > 0
        // and stays left-aligned like the row titles.
        if ((r == 0 && c > 0) || fGrd->HasCheckBox(c, r)) a |= Qt::AlignHCenter;
        else a |= Qt::AlignLeft;
    };
    // The highlighted row is worked out while painting, from the grid's current row, so a move of
    // the selection needs a repaint of the whole viewport and not just of the two cells involved.
    fGrd->OnSelectionChanged = [this] { fGrd->Table()->viewport()->update(); };
}

// Ties the page to a device and brings the grid to its starting shape. It belongs before any load:
// the map taken here is what finds clusters, layouts and comparers later. A null device throws
// before any field is changed.
void TfrmPage_Grid::Init(TKV61RT_Dev* Dev, const TNotifyEvent& ProgressEvent,
                         const TNotifyEvent& SaveDataToDeviceEvent, const QString&)
{
    if (!Dev) throw TKV61RT_Exception(this, QStringLiteral("Device is not Assigned"));
    fProgressEvent = ProgressEvent;
    fOnSaveDataToDevice = SaveDataToDeviceEvent;
    fDev = Dev;
    fMap = Dev->Map();
    // Every caller passes an empty compare string; the comparer texts are those of the line-break rule.
    fCompareStr = QStringLiteral("Llbp");
    RefreshSelectLineColor();
    fCellFontSize = font().pointSize();
    if (fMap && fMap->DBGlobal()) {
        // The default of 0 means no stored size, and the size of the page's own font taken above
        // then stays.
        const int size = fMap->DBGlobal()->StorageIntValueDef(QStringLiteral("MainProg\\CellFontSize"), 0);
        if (size > 0) fCellFontSize = size;
    }
    // This call is virtual and ends in PrepareGrid. Made from the constructor it would not reach a
    // descendant's override.
    SetDefaultGridOptions();
    fParamCaption = uGrids_impl::LangOr(QStringLiteral("Parameter"), QStringLiteral("Parameter"));
    fValueCaption = uGrids_impl::LangOr(QStringLiteral("Value"), QStringLiteral("Value"));
}

// Sets options, edit handlers and the starting size. It reads fIsReadOnly, so SetIsReadOnly may
// come before or after Init with the same result. It also cuts the grid back to one data row, so
// it is meant for a page about to be loaded.
void TfrmPage_Grid::PrepareGrid()
{
    TGridOptions options = fGrd->Options();
    options |= goColSizing;
    options.setFlag(goEditing, !fIsReadOnly);
    fGrd->SetOptions(options);
    fGrd->SetActiveCellShow(true);
    fGrd->OnCanEditCell = [this](int c, int r, bool& can) { grdCanEditCell(c, r, can); };
    fGrd->OnGetEditorType = [this](int c, int r, TEditorType& e) { grdGetEditorType(c, r, e); };
    fGrd->OnGetEditorProp = [this](int c, int r, TEditorType, TGridEditorProp& p) { grdGetEditorProp(c, r, p); };
    fGrd->OnCheckBoxClick = [this](int c, int r, TCheckBoxState s) { grdCheckBoxClick(c, r, s); };
    // The editing option does not decide about check boxes here; each toggle asks AccessGranted,
    // so a change of access takes effect at the next click.
    fGrd->OnCheckBoxCanToggle = [this](int, int, bool& can) { can = AccessGranted(); };
    fGrd->OnEditChange = [this](int c, int r, const QString& v) { grdEditChange(c, r, v); };
    fGrd->OnComboChange = [this](int c, int r, int i) { grdComboChange(c, r, i); };
    fGrd->OnSpinClick = [](int, int, int) {};
    fGrd->OnFloatSpinClick = [](int, int, double) {};
    fGrd->SetColCount(3);
    // The loaders read the fixed counts back from the grid and place data after them, so with
    // these values the first data cell is (1, 1).
    fGrd->SetFixedRows(1);
    fGrd->SetFixedCols(1);
    fGrd->SetRowCount(2);
}

void TfrmPage_Grid::SetDefaultGridOptions()
{
    PrepareGrid();
}

// Besides the editing option this changes what is shown: row captions switch between short and
// full, comparer texts and dashes appear only when read-only, and pending edits are coloured only
// when not. Captions are built while loading, so set it before a load.
void TfrmPage_Grid::SetIsReadOnly(bool Value)
{
    fIsReadOnly = Value;
    TGridOptions options = fGrd->Options();
    options.setFlag(goEditing, !Value);
    fGrd->SetOptions(options);
}

// Switches only the grid's option. fIsReadOnly stays as it was, and so do CanEdit(),
// AccessGranted() and the choice of captions; a later SetIsReadOnly or PrepareGrid sets the option
// anew.
void TfrmPage_Grid::SetCanEdit(bool Value)
{
    TGridOptions options = fGrd->Options();
    options.setFlag(goEditing, Value);
    fGrd->SetOptions(options);
}

int TfrmPage_Grid::RowValue() const
{
    return fGrd->Row();
}

void TfrmPage_Grid::SetRowValue(int Value)
{
    SetRowValueForGridObject(fGrd, Value);
}

void TfrmPage_Grid::SetRowValueForGridObject(TStringGrid* GridObj, int RowValue)
{
    // A row outside the grid is ignored and the current row stays, so a row number remembered from
    // a longer set can be passed without a check.
    if (GridObj && RowValue >= 0 && RowValue < GridObj->RowCount()) GridObj->SetRow(RowValue);
}

void TfrmPage_Grid::SetUseSelectColor(bool Value)
{
    fUseSelectColor = Value;
    fGrd->update();
}

void TfrmPage_Grid::SetSelectLineColor(TColor Value)
{
    fSelectLineColor = Value;
    fGrd->update();
}

void TfrmPage_Grid::RefreshSelectLineColor()
{
    // Without a map or its database the colour set before, at first the default of the field, is
    // kept.
    if (fMap && fMap->DBGlobal()) fSelectLineColor = TColor(fMap->DBGlobal()->SelectLineColor());
}

void TfrmPage_Grid::EnableActiveCellShow(bool Value, TColor AColor)
{
    fGrd->SetActiveCellShow(Value);
    // clNone means "leave the colour alone", so callers can switch the marking without knowing the
    // colour in use.
    if (AColor != clNone) fGrd->SetActiveCellColor(AColor);
}

void TfrmPage_Grid::SetGridSelectionChanged(const std::function<void()>& Event)
{
    // Takes the place of the repainting handler from BindGridEvents and is not added to it.
    fGrd->OnSelectionChanged = Event;
}

void TfrmPage_Grid::GetColumnsInfo(int& Column, int& ColumnCount, int& RowCount) const
{
    // Column counts from the grid's left edge, fixed column included, while the two counts leave
    // fixed cells out. With one fixed and three data columns, the last one gives Column 3 and
    // ColumnCount 3.
    Column = fGrd->Col();
    ColumnCount = fGrd->ColCount() - fGrd->FixedCols();
    RowCount = fGrd->RowCount() - fGrd->FixedRows();
}

bool TfrmPage_Grid::AccessGranted() const
{
    // A read-only page refuses before the password object is asked, and a missing link on the way
    // to that object counts as no access.
    if (fIsReadOnly || !fDev || !fDev->Info() || !fDev->Info()->pswd()) return false;
    return fDev->Info()->pswd()->GetAccess();
}

TRegWithData* TfrmPage_Grid::CellReg(int ACol, int ARow) const
{
    // Callers pass the grid's current cell or fixed counts unchecked and rely on null for a
    // position outside the grid.
    if (ACol < 0 || ARow < 0 || ACol >= fGrd->ColCount() || ARow >= fGrd->RowCount()) return nullptr;
    // The cast is not checked at run time. Nothing but a TRegWithData may be stored as a cell
    // object, as AddRegWithData does.
    return static_cast<TRegWithData*>(fGrd->Objects(ACol, ARow));
}

TCluster* TfrmPage_Grid::PageCluster() const
{
    // The cluster is looked up by name at each call and not cached, so SetClusterName takes effect
    // at once.
    return fMap ? fMap->FindCluster(fClusterName) : nullptr;
}

// --- loading ---

void TfrmPage_Grid::ApplyTreeInfoRec(TMainTreeInfo& TreeInfo, TTreeInfoRec& Rec, const QString&,
                                     const QString& ConfigPath, const QString& ClusterName, bool AReadOnly,
                                     quint8 GroupIndex, bool UseDispValueDic)
{
    // A root in the record replaces the configured path. Cluster "C" with root "Set" gives
    // "C\Set", whatever ConfigPath holds.
    const QString path = !Rec.ARoot.isEmpty() ? ClusterName + u'\\' + Rec.ARoot : ConfigPath;
    auto* set = new TDirMaskRegWithData(this);
    set->DirMask.Mask = path;
    set->ExcludedNames = Rec.Excluded;
    set->IncludedNames = Rec.Included;
    set->BitMaskComp = Rec.ALast;
    // A mask starting with "$" skips the building below, and the set keeps the bare path as its
    // mask.
    if (!Rec.AMask.startsWith(u'$')) {
        QString mask;
        // A trailing dot in ConfigPath means the path is complete: only the dot is cut, and
        // neither the root nor the group number is used for the mask.
        if (ConfigPath.endsWith(u'.')) mask = ConfigPath.left(ConfigPath.size() - 1);
        else mask = GroupIndex > 0 ? path + QString::number(GroupIndex) : path;
        // With path "C\Set", GroupIndex 2 and AMask "Stage" the mask is now "C\Set2_Stage". An
        // AMask ending in a dot adds nothing.
        if (!Rec.AMask.endsWith(u'.')) mask += u'_' + Rec.AMask;
        if (Rec.Digits > 0 || !Rec.RepItems.isEmpty()) {
            // A "?" already in the mask keeps its place; otherwise it goes to the end, as in
            // "C\Set2_Stage?". The replace item below needs the sign to be there.
            if (!mask.contains(u'?')) mask += u'?';
            set->DirMask.AddReplaceInfoItem(QStringLiteral("?"), Rec.MinValue, Rec.MaxValue, Rec.Digits, Rec.RepItems);
        }
        if (Rec.MaxLast > 0) {
            // The second placeholder is added after the first, so a mask lacking both ends in
            // "?!". It runs from 1 to MaxLast.
            if (!mask.contains(u'!')) mask += u'!';
            set->DirMask.AddReplaceInfoItem(QStringLiteral("!"), 1, Rec.MaxLast, 1);
        }
        set->DirMask.Mask = mask;
    }
    set->DirMaskChilds = Rec.DirMaskChilds;
    // Set before loading, because LoadDirMaskRegWithData takes the name from the mask only when
    // the page has none, and it looks up the layout by this name.
    fClusterName = ClusterName;
    if (fMap) set->LoadItems(fMap->ClusterLib(), Rec.PathCount);
    setObjectName(QString());
    // The order matters here: the loader picks short or full captions by the read-only flag and
    // column titles from the custom captions, so both must be ready before it runs.
    SetIsReadOnly(AReadOnly);
    set->FillCustomCaps(Rec.ACaption, Rec.AMask, Rec.RepItems);
    LoadDirMaskRegWithData(set, UseDispValueDic);
    TreeInfo.AddInfoItems(Rec.ACaption, Rec.ADesc, QString(), this);
}

// Shows a set in place of the current one. The cell lists of the previous set, pending changes
// among them, are emptied without being saved. A null set returns at once and leaves the page as
// it was.
void TfrmPage_Grid::LoadDirMaskRegWithData(TDirMaskRegWithData* Value, bool UseDispValueDic)
{
    if (!Value) return;
    fDirMaskRegWithData = Value;
    // Start values that any register replaces: AddRegWithData narrows them with min and max. A set
    // without registers leaves the minimum above the maximum.
    fMinOffset = 0x7FFFFFFF;
    fMaxOffset = 0;
    fClusterNameList.clear();
    fUseDispValueDic = UseDispValueDic;
    fDispValueDic.clear();
    fRegCoords.clear();
    fRegCoordsEx.clear();
    fUnwritten.clear();
    fStrCoords.clear();
    // Only the list of pointers is copied. The items still belong to the set, which has to live as
    // long as the page shows it.
    fLineItems = Value->Items;
    // The part before the first backslash is the cluster, so "C\Set2_Stage?" gives "C". A name
    // already set is not replaced, even if the new mask begins with another one.
    if (fClusterName.isEmpty() && !Value->DirMask.Mask.isEmpty())
        fClusterName = Value->DirMask.Mask.section(u'\\', 0, 0);
    // Emptied first so that titles and widths of the previous layout cannot reach the new set when
    // no layout matches.
    fColumnInfo = TColumnInfo();
    fVertLayoutIndex = fMap ? fMap->IndexOfLayout(fClusterName, Value->Items, fColumnInfo) : -1;
    // A page that is already turned stays turned: either FillCaptionsAndTitles asked for it before
    // this call or an earlier load did. A layout can turn a page but not turn it back.
    fTransposed = fTransposed || (fVertLayoutIndex >= 0 && fColumnInfo.IsVert);
    // Old cells go: their objects and boxes belong to the set shown before.
    fGrd->SetRowCount(fGrd->FixedRows());
    if (fTransposed) LoadTransposed(Value);
    else LoadNormal(Value);
    fGridLoaded = true;
}

// Expands the masks twice over: first for the size, then for the names, each of which is looked up
// in the page's cluster. A name without a register leaves its place in the set unfilled.
TDirMaskRegWithData* TfrmPage_Grid::CreateDirMaskRegWithData(const QString& ParentMask, const TStrings* Children,
                                                             int GroupIndex, bool ShowHiddenRegs)
{
    TCluster* cluster = PageCluster();
    if (!cluster) return nullptr;
    TExpandStringRecGroup expander;
    expander.InitParentAndChildren(uGrids_impl::WithoutHash(ParentMask), Children, uGrids_impl::BitNamesOf(cluster),
                                   ShowHiddenRegs);
    // These values describe an empty range and give no columns if the expander leaves them alone.
    // The range includes both ends, so 1 to 4 gives 4 columns.
    int lo = 0, hi = -1;
    expander.GetParentRange(lo, hi);
    const int cols = std::max(0, hi - lo + 1);
    const int rows = expander.GetActualChildCount();
    auto* set = new TDirMaskRegWithData(this);
    set->SetSize(cols, rows);
    fGrd->SetColCount(fGrd->FixedCols() + cols);
    fGrd->SetRowCount(fGrd->FixedRows() + rows);
    expander.Decode([&](int Col, int Row, const QString& Name) {
        // With GroupIndex 2 the name "$G_Set" becomes "ToAI_Ix_GRP2_Set". With index 0 the name is
        // looked up as it stands.
        QString name = Name;
        if (GroupIndex > 0 && name.startsWith(QStringLiteral("$G")))
            name = QStringLiteral("ToAI_Ix_GRP") + QString::number(GroupIndex) + name.mid(2);
        // The bounds are tested because the set was sized from the range and the child count; a
        // name decoded past them is dropped.
        if (TRegWithData* reg = cluster->GetRegWithData(name); reg && Col < cols && Row < rows)
            set->SetRegData(Col, Row, reg);
    });
    return set;
}

// Expects the same masks the set was created from, so that the positions match. Run it before
// LoadDirMaskRegWithData, which reads both the captions and the turn made here.
void TfrmPage_Grid::FillCaptionsAndTitles(TDirMaskRegWithData* DirMask, const QString& ParentMask,
                                          const TStrings* Children, const QString& StepDownStr,
                                          const QString& ConfigName)
{
    if (!DirMask) return;
    if (ParentMask.endsWith(u'#')) fTransposed = true;
    // Declared outside the try block so that the handler can report the last cell and name reached
    // before the failure.
    int col = 0, row = 0;
    QString value;
    try {
        TExpandStringRecGroup expander;
        expander.InitParentAndChildren(uGrids_impl::WithoutHash(ParentMask), Children,
                                       uGrids_impl::BitNamesOf(PageCluster()));
        expander.DecodeFirstRowAndColumn([&](int Col, int Row, const QString& Name) {
            col = Col;
            row = Row;
            value = Name;
            QString caption = Name;
            // A quoted name is literal text and loses its quotes: 'Stage' is shown as Stage. The
            // length test keeps a lone quote from counting as both ends.
            if (caption.size() >= 2 && caption.startsWith(u'\'') && caption.endsWith(u'\''))
                caption = caption.mid(1, caption.size() - 2);
            DirMask->SetRegCaption(Col, Row, caption);
        });
    } catch (const Exception& e) {
        // The new exception adds the masks and the position to the message. It is a plain
        // Exception, so callers cannot tell the original type by catching it.
        throw Exception(Format(QStringLiteral("TfrmPage_Grid.FillCaptionsAndTitles.Exception Attributes:\r"
                                              "ConfigName=%s\rParentMask=%s\rCol=%d ; Row = %d\rValue: %s\r"
                                              "StepDownStr: %s\rMessage: %s"),
                               {ConfigName, ParentMask, col, row, value, StepDownStr, e.Message()}));
    }
}

// Runs the three steps in the order they depend on each other. The page's cluster name must be set
// first; when the cluster is not found, the call ends quietly and the old content stays.
void TfrmPage_Grid::LoadByParentMaskAndChildren(const QString& ParentMask, const TStrings* Children,
                                                bool UseDispValueDic)
{
    TDirMaskRegWithData* set = CreateDirMaskRegWithData(ParentMask, Children, 0, false);
    if (!set) return;
    FillCaptionsAndTitles(set, ParentMask, Children, QString(), QString());
    LoadDirMaskRegWithData(set, UseDispValueDic);
}

QString TfrmPage_Grid::ColumnTitle(TDirMaskRegWithData* Value, int Index) const
{
    // A custom caption wins over the set's own. An empty one counts as absent, so single columns
    // can be left to their default.
    if (Index < Value->CustomCaps.size() && !Value->CustomCaps[Index].isEmpty()) return Value->CustomCaps[Index];
    if (Index >= int(Value->Captions.size())) return {};
    const TDataCaption& caption = Value->Captions[std::size_t(Index)];
    // Numbering in captions starts at 1 while Index starts at 0.
    return caption.fUseIndexInCaption ? caption.GetCaptionWithIndex(Index + 1) : caption.GetCaption();
}

// One grid row for each item of the set and one column for each of its registers. Titles go in
// before the columns are fitted, since the fitting measures what the cells hold.
void TfrmPage_Grid::LoadNormal(TDirMaskRegWithData* Value)
{
    const int fixedRows = fGrd->FixedRows(), fixedCols = fGrd->FixedCols();
    const int cols = Value->ColCount();
    fGrd->SetColCount(fixedCols + cols);
    fGrd->SetRowCount(fixedRows + Value->RowCount());
    fGrd->SetCells(0, 0, fParamCaption);
    for (int c = 0; c < cols; ++c)
        SetRowColTitle(fixedCols + c, 0, ColumnTitle(Value, c));
    // A single column without a title gets the general value caption; several untitled columns
    // stay blank.
    if (cols == 1 && fGrd->Cells(fixedCols, 0).isEmpty()) fGrd->SetCells(fixedCols, 0, fValueCaption);
    for (int i = 0; i < Value->RowCount(); ++i) {
        const int row = fixedRows + i;
        SetRowColTitle(0, row, GetRowCaptionStr(i));
        const auto& regs = Value->Items[std::size_t(i)]->RegWithDataArray;
        // Items may hold fewer registers than the set has columns, and the cells left over stay
        // without one. Registers past the column count are not shown.
        for (std::size_t j = 0; j < regs.size() && int(j) < cols; ++j)
            AddRegWithData(fixedCols + int(j), row, regs[j]);
    }
    auto* table = fGrd->Table();
    for (int c = 0; c < fGrd->ColCount(); ++c) {
        // Widths are set in rising order of weight: content plus 5, then the layout's widths, then
        // those asked for by titles. A layout width of 0 leaves the fitted one.
        table->resizeColumnToContents(c);
        fGrd->SetColWidths(c, fGrd->ColWidths(c) + 5);
    }
    for (int c = 0; c < fColumnInfo.ColWidths.size() && c < fGrd->ColCount(); ++c)
        if (fColumnInfo.ColWidths[c] > 0) fGrd->SetColWidths(c, fColumnInfo.ColWidths[c]);
    ApplyTitleSizes();
}

// The same set with its axes swapped: item i becomes a column and register j a row. With one fixed
// row and column, register 0 of item 2 lands in column 3, row 1.
void TfrmPage_Grid::LoadTransposed(TDirMaskRegWithData* Value)
{
    const int fixedRows = fGrd->FixedRows(), fixedCols = fGrd->FixedCols();
    const int caps = Value->ColCount();
    fGrd->SetRowCount(fixedRows + caps);
    fGrd->SetColCount(fixedCols + Value->RowCount());
    if (fColumnInfo.FixedRH > 0) fGrd->SetRowHeights(0, fColumnInfo.FixedRH);
    // Layout titles come first and may include the corner cell. The steps below fill only the
    // headers that are still blank.
    for (int c = 0; c < fColumnInfo.Titles.size() && c < fGrd->ColCount(); ++c)
        SetRowColTitle(c, 0, fColumnInfo.Titles[c]);
    if (fGrd->Cells(0, 0).isEmpty()) fGrd->SetCells(0, 0, fParamCaption);
    bool sized = false;
    for (int i = 0; i < Value->RowCount(); ++i) {
        const int col = fixedCols + i;
        if (fGrd->Cells(col, 0).isEmpty()) {
            // The number is read from a local copy. The caption is fetched again for
            // SetRowColTitle, which has to find the size in the text itself.
            QString title = GetRowCaptionStr(i);
            sized = ParseTitleForNumber(title) > 0;
            SetRowColTitle(col, 0, GetRowCaptionStr(i));
        }
    }
    for (int j = 0; j < caps; ++j)
        SetRowColTitle(0, fixedRows + j, ColumnTitle(Value, j));
    for (int i = 0; i < Value->RowCount(); ++i) {
        const auto& regs = Value->Items[std::size_t(i)]->RegWithDataArray;
        for (std::size_t j = 0; j < regs.size() && int(j) < caps; ++j)
            AddRegWithData(fixedCols + i, fixedRows + int(j), regs[j]);
    }
    auto* table = fGrd->Table();
    const int last = sized ? 1 : fGrd->ColCount();
    for (int c = 0; c < last; ++c) {
        table->resizeColumnToContents(c);
        fGrd->SetColWidths(c, fGrd->ColWidths(c) + 5);
    }
    for (int c = 0; c < fColumnInfo.ColWidths.size() && c < fGrd->ColCount(); ++c)
        if (fColumnInfo.ColWidths[c] > 0) fGrd->SetColWidths(c, fColumnInfo.ColWidths[c]);
    ApplyTitleSizes();
}

// A size a title asked for wins over sizing to content.
void TfrmPage_Grid::ApplyTitleSizes()
{
    for (const auto& [col, width] : fTitleWidths)
        if (col < fGrd->ColCount()) fGrd->SetColWidths(col, width);
    // Emptied so that a width asked for by this set is not applied to a column of the next one.
    fTitleWidths.clear();
}

// A title can carry a size, which is a height for a row title and a width for a column title.
// Heights are set at once; widths wait in fTitleWidths, because the loaders fit the columns to
// their content afterwards and would overwrite them. A size in the corner cell is ignored.
void TfrmPage_Grid::SetRowColTitle(int ACol, int ARow, const QString& Text)
{
    QString title = Text;
    const int size = ParseTitleForNumber(title);
    // "|" marks a line break in a title, so "Stage|1" is shown on two lines.
    title.replace(u'|', u'\n');
    fGrd->SetCells(ACol, ARow, title);
    if (size <= 0) return;
    if (ACol == 0 && ARow > 0) fGrd->SetRowHeights(ARow, size);
    else if (ARow == 0 && ACol > 0) fTitleWidths[ACol] = size;
}

void TfrmPage_Grid::AddRegWithData(int ACol, int ARow, TRegWithData* Reg)
{
    // A place without a register keeps its empty cell and no object, and CellReg then returns null
    // for it.
    if (!Reg || !Reg->RegInfo()) return;
    TCluster* cluster = Reg->Cluster();
    if (cluster && !fClusterNameList.contains(cluster->Name())) fClusterNameList.insert(cluster->Name(), cluster);
    const int offset = int(Reg->RegInfo()->Offset());
    fMinOffset = std::min(fMinOffset, offset);
    // The maximum is the end just past the register. Offset 10 with count 2 and offset 20 with
    // count 4 give the range 10 to 24.
    fMaxOffset = std::max(fMaxOffset, offset + int(Reg->RegInfo()->Count()));
    fGrd->SetObjects(ACol, ARow, Reg);
    // Stored before the boolean branch returns, so check box cells have an entry too. The key for
    // column 1, row 2 is "grd:1:2".
    if (fUseDispValueDic)
        fDispValueDic.insert(QStringLiteral("%1:%2:%3").arg(fGrd->objectName()).arg(ACol).arg(ARow),
                             Reg->ValueAsString());
    if (Reg->IsBooleanType()) {
        // A check box cell holds no text; its state comes from the box alone.
        fGrd->SetCells(ACol, ARow, QString());
        const QVariant value = Reg->Value();
        if (value.isNull()) {
            // A boolean register without a value is given false and written, so that the unchecked
            // box agrees with the register behind it.
            Reg->SetNewValue(false);
            Reg->WriteNewValue();
            fGrd->AddCheckBox(ACol, ARow, cbUnchecked, false);
        } else {
            fGrd->AddCheckBox(ACol, ARow, value.toBool() ? cbChecked : cbUnchecked, false);
        }
        return;
    }
    Reg->ResetNewValue();
    const QString text = Reg->ValueAsString();
    fGrd->SetCells(ACol, ARow, text);
    // The text as loaded is kept for grdGetDisplText, which returns it in place of a formatted
    // number. UseNumberList must therefore be set before the load.
    if (fUseNumberList && Reg->RegInfo()->IsNumReg()) fStrCoords[{ACol, ARow}] = text;
}

// Index counts the items of the set, not grid rows. A title of the set wins and is returned as it
// is, without fGetRowStrFunc; a non-empty Text passes over it and serves as the mask of the
// register's caption.
QString TfrmPage_Grid::GetRowCaptionStr(int Index, const QString& Text)
{
    if (Index < 0 || Index >= int(fLineItems.size())) return {};
    if (fDirMaskRegWithData && Index < fDirMaskRegWithData->Titles.size() &&
        !fDirMaskRegWithData->Titles[Index].isEmpty() && Text.isEmpty())
        return fDirMaskRegWithData->Titles[Index];
    // The first places of an item may be empty, so the row is named after the first register
    // actually present.
    TRegWithData* first = nullptr;
    for (TRegWithData* reg : fLineItems[std::size_t(Index)]->RegWithDataArray)
        if (reg && reg->RegInfo()) {
            first = reg;
            break;
        }
    QString result;
    if (first) {
        // A copy, so that SetMask changes this caption only and not the one held by the register's
        // description.
        TDataCaption caption = fIsReadOnly ? first->RegInfo()->ShortCaption() : first->RegInfo()->FullCaption();
        if (!Text.isEmpty()) caption.SetMask(Text);
        result = caption.GetCaption();
    }
    if (fGetRowStrFunc) result = fGetRowStrFunc(Index, result);
    return result;
}

QString TfrmPage_Grid::GetRowCaptionStrEx(int Index, const QString& Text, bool UseMeas)
{
    if (!UseMeas || Index < 0 || Index >= int(fLineItems.size())) return GetRowCaptionStr(Index, Text);
    TRegWithData* first = nullptr;
    for (TRegWithData* reg : fLineItems[std::size_t(Index)]->RegWithDataArray)
        if (reg && reg->RegInfo()) {
            first = reg;
            break;
        }
    // Unlike GetRowCaptionStr, a row without registers ends here and fGetRowStrFunc is not asked.
    if (!first) return {};
    const QString path = first->RegInfo()->FullPath();
    QString caption = first->RegInfo()->ShortCaption().GetCaption();
    // For these paths the register's own caption is replaced by a fixed one. Its unit can still be
    // exchanged below.
    if (path.section(u'_', -1) == QStringLiteral("mag") &&
        (path.contains(QStringLiteral("Meas_I_")) || path.contains(QStringLiteral("Meas_A_"))))
        caption = QStringLiteral("модуль, А");
    const QString meas = fMap && fMap->DBGlobal() ? fMap->DBGlobal()->GetMeasCaptionbyPath(path) : QString();
    const QStringList parts = caption.split(u',');
    // The text after a single comma is taken as the unit and replaced: "I, A" with "kA" becomes
    // "I, kA", and "I" alone becomes "I, kA". A caption with two or more commas is left whole, as
    // its last part need not be a unit.
    if (!meas.isEmpty() && parts.size() <= 2) caption = parts.first().trimmed() + QStringLiteral(", ") + meas;
    return caption;
}

// --- display ---

void TfrmPage_Grid::grdGetDisplText(int ACol, int ARow, QString& Value) const
{
    TRegWithData* reg = CellReg(ACol, ARow);
    // Returning without touching Value leaves the text that the grid passed in, which is how cells
    // other than numbers are shown.
    if (!reg || !reg->RegInfo() || !reg->RegInfo()->IsNumReg()) return;
    const auto* type = dynamic_cast<TRegTypeNumber*>(reg->RegInfo()->RegType());
    if (!type) return;
    const QVariant safe = reg->NewValue().isNull() ? reg->SafeValue() : reg->NewValue();
    // Only the low 16 bits are compared, and only for types without decimals: 65535 and -1 both
    // show dashes, 65534 does not. The test comes before the stored texts, so dashes win over
    // them.
    if (fIsReadOnly && type->FloatDigits() == 0 && !safe.isNull() && (safe.toLongLong() & 0xFFFF) == 0xFFFF) {
        Value = QStringLiteral("----");
        return;
    }
    if (fUseNumberList) {
        const auto it = fStrCoords.find({ACol, ARow});
        if (it != fStrCoords.end()) {
            Value = it->second;
            return;
        }
    }
    const QVariant pending = reg->NewValue();
    Value = type->FloatValueToStr(pending.isNull() ? type->MinValue() : pending.toDouble());
}

void TfrmPage_Grid::grd_GetDisplText(int ACol, int ARow, QString& Value) const
{
    TRegWithData* reg = CellReg(ACol, ARow);
    if (reg && fIsReadOnly && !fCompareStr.isEmpty() && fMap) {
        // The global comparer is asked first and the other one only if it gives no text. When
        // neither does, the usual display of the value follows. An empty compare string turns this
        // step off.
        for (bool global : {true, false}) {
            TRegInfoComparer* comp = fMap->GetRegInfoComparer(global);
            QString text;
            if (comp && comp->UseDisplayText(reg, text)) {
                Value = text;
                return;
            }
        }
    }
    grdGetDisplText(ACol, ARow, Value);
}

QString TfrmPage_Grid::GetDisplayValue(int aCol, int aRow) const
{
    return fGrd->DisplayText(aCol, aRow);
}

void TfrmPage_Grid::grdGetCellColor(int ACol, int ARow, TGridCellLook& Look) const
{
    TRegWithData* reg = CellReg(ACol, ARow);
    // An edit not yet applied is shown bold and coloured. Bold is also what the row highlight
    // below tests, so a changed cell keeps its colour in the selected row.
    if (reg && !fIsReadOnly && !fDisableCellColor && reg->HasNewValue()) {
        Look.Bold = true;
        Look.Color = TColor(15466222);
    } else {
        Look.Bold = false;
    }
    if (fUseSelectColor && ARow == fGrd->Row() && ARow >= fGrd->FixedRows() && ACol >= fGrd->FixedCols() &&
        !Look.Bold)
        Look.Color = fSelectLineColor;
    Look.FontSize = fCellFontSize;
}

// --- diagnostics ---

bool TfrmPage_Grid::GetRawDataAddrAndSize(int& Address, int& Size, int* BitIndex) const
{
    // Describes the register of the current cell. On false the outputs are left untouched, so the
    // caller must not read them.
    TRegWithData* reg = CellReg(fGrd->Col(), fGrd->Row());
    if (!reg || !reg->RegInfo() || !reg->Cluster()) return false;
    Address = int(reg->Cluster()->Adres + reg->RegInfo()->Offset());
    Size = int(reg->RegInfo()->Count());
    // The bit number is optional for the caller, and -1 stands for a register that is not a single
    // bit.
    if (BitIndex) *BitIndex = reg->RegInfo()->IsBitReg() ? reg->RegInfo()->BitNumber() : -1;
    return true;
}

// Gives the range covered by the loaded registers and a pointer to its first byte in the cluster's
// data. The cluster is that of the first data cell. If that cell has none, the result is null and
// the offsets are set without the address, even with UseAddress.
const quint8* TfrmPage_Grid::GetMinMaxOffset(int& MinOffset, int& MaxOffset, bool UseAddress) const
{
    MinOffset = fMinOffset;
    MaxOffset = fMaxOffset;
    TRegWithData* first = CellReg(fGrd->FixedCols(), fGrd->FixedRows());
    TCluster* cluster = first ? first->Cluster() : nullptr;
    if (!cluster) return nullptr;
    if (UseAddress) {
        MinOffset += int(cluster->Adres);
        MaxOffset += int(cluster->Adres);
    }
    const TStructurData* data = cluster->Data();
    // Tests and uses the field and not MinOffset, which may already have the cluster's address
    // added.
    if (!data || fMinOffset < 0 || fMinOffset >= data->GetCount()) return nullptr;
    return reinterpret_cast<const quint8*>(data->Bytes().data()) + fMinOffset;
}

} // namespace KV61RT
