/*
 * Turns the additional data of an event record into rows of signals with an old and a new value,
 * kept as a grid, as a list of TNewOldStates or as both, depending on fOptions. ShowAddData looks
 * up the event code in ExtraKeys and finds or loads the cluster named there. GetBaseRecAndOptions
 * then determines the block size and has FilterRegs choose the registers and AddRow build the
 * rows, after which DisplayAllData fills in the values. Entry n of fRowRegs is grid row n + 1,
 * since grid row 0 holds the captions. A record that cannot be shown clears the view.
 */
#include "KV61RT/ufrmNewOldStates.h"

#include "ComCtrls.h"
#include "ExtCtrls.h"
#include "Format.h"
#include "KV61RT/Dev.h"
#include "KV61RT/Dev/DB.h"
#include "KV61RT/Dev/Map.h"
#include "KV61RT/EventExtraData.h"
#include "KV61RT/Lib/Common.h"
#include "KV61RT/Lib/Procs.h"
#include "KV61RT/Lib/RegInfo/Cluster.h"
#include "KV61RT/Lib/RegInfo/RegInfoDesc.h"
#include "KV61RT/Lib/RegInfo/RegTypes.h"
#include "KV61RT/Lib/RegInfo/RegWithData.h"
#include "KV61RT/Lib/RegInfo/Structur.h"
#include "KeyState.h"
#include "uKVFormEnv.h"
#include "uTextViewer.h"

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QMenu>
#include <QMouseEvent>
#include <QTableWidget>
#include <QVBoxLayout>
#include <limits>

namespace KV61RT {

namespace uNewOldStates_impl {

constexpr int RowHeight = 22;

QString DefaultColCaptions()
{
    return QStringLiteral("Сигнал|Ст. знач.|Нов. знач.");
}

// Returns the value of the first "Name=Value" entry with this name, ignoring case and surrounding
// spaces. The split is at the first '=', so a value may contain more of them. A missing name gives
// an empty string, which toInt() in ParseOptionItems turns into 0.
QString ParamValue(const QStringList& Params, const QString& Name)
{
    for (const QString& p : Params) {
        const qsizetype eq = p.indexOf(u'=');
        if (eq > 0 && p.left(eq).trimmed().compare(Name, Qt::CaseInsensitive) == 0)
            return p.mid(eq + 1).trimmed();
    }
    return {};
}

// A title marked as disabled in the model: the row is not shown.
bool DisabledTitle(const QString& Title)
{
    return Title.isEmpty() || Title.startsWith(u'?') || Title.startsWith(QChar(0x00B6));
}

QString ValueText(int V)
{
    if (V == -1) return QStringLiteral("n/a");
    if (V == -2) return QString();
    return QString::number(V);
}

// The grid's fixed row and column look like headers and take no selection.
QTableWidgetItem* FixedItem(const QString& Text)
{
    auto* item = new QTableWidgetItem(Text);
    item->setFlags(Qt::ItemIsEnabled);
    item->setBackground(QApplication::palette().button());
    return item;
}

} // namespace uNewOldStates_impl

TfrmNewOldStates::TfrmNewOldStates(TWinControl* AParent, TKV61RT_Dev* Dev) : TFrame(AParent)
{
    using namespace uNewOldStates_impl;
    setObjectName(QStringLiteral("frmNewOldStates"));
    SetParent(AParent);
    SetAlign(alClient);
    fDev = Dev;
    fMap = Dev ? Dev->Map() : nullptr;

    txtCaption = new TPanel(this);
    txtCaption->SetParent(this);
    txtCaption->SetAlign(alTop);
    txtCaption->SetHeight(22);
    txtCaption->SetCaption(QString());
    sbStatus = new TStatusBar(this);
    sbStatus->SetParent(this);
    sbStatus->SetAlign(alBottom);
    sbStatus->AddPanel(150);
    sbStatus->AddPanel(50);
    auto* body = new TPanel(this);
    body->SetParent(this);
    body->SetAlign(alClient);
    grd = new QTableWidget(body);
    grd->setObjectName(QStringLiteral("grd"));
    auto* box = new QVBoxLayout(body);
    box->setContentsMargins(0, 0, 0, 0);
    box->addWidget(grd);
    // The table's own headers are hidden because row 0 and column 0 take their place as fixed
    // cells.
    grd->horizontalHeader()->setVisible(false);
    grd->verticalHeader()->setVisible(false);
    grd->verticalHeader()->setDefaultSectionSize(RowHeight);
    grd->horizontalHeader()->setDefaultSectionSize(100);
    grd->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grd->setColumnCount(3);
    grd->setRowCount(2);
    grd->setContextMenuPolicy(Qt::CustomContextMenu);
    pmCell = new QMenu(grd);
    mnuShowInfo = pmCell->addAction(QStringLiteral("Show Info..."));
    QObject::connect(grd, &QWidget::customContextMenuRequested, this,
                     [this](const QPoint& Pos) { grdMouseUp(Pos); });
    QObject::connect(mnuShowInfo, &QAction::triggered, this,
                     [this] { ShowCellInfo(grd->currentColumn(), grd->currentRow()); });

    if (fMap)
        ExtraKeys = ReadEventExtraData(fMap->GetStorageStrValue(QStringLiteral("EventPage\\ExtraData")));
    QString fmts = KVGlobal::FormLangStr(QStringLiteral("MainProg\\EventLogStatusFmt"));
    if (fmts.isEmpty()) fmts = QStringLiteral("Код: %d|Запись: %d|Строк: %d");
    // ClearAddData writes the row count through these formats, so they must be split before it
    // runs.
    fStatusFmts = fmts.split(u'|');
    SetGridColCaptions();
    ClearAddData();
}

// Only clusters that ShowAddData loaded itself are in fClusterNames; one that was already in the
// map stays there.
TfrmNewOldStates::~TfrmNewOldStates()
{
    // The clusters loaded for the view go with it.
    if (fMap)
        for (const QString& name : fClusterNames)
            if (TCluster* c = fMap->FindCluster(name)) fMap->RemoveCluster(c);
}

void TfrmNewOldStates::SetGridColCaptions()
{
    using namespace uNewOldStates_impl;
    QString text = KVGlobal::FormLangStr(QStringLiteral("MainProg\\EventGridColCaptions"));
    if (text.isEmpty()) text = DefaultColCaptions();
    const QStringList caps = text.split(u'|');
    for (int c = 0; c < 3; ++c)
        grd->setItem(0, c, FixedItem(caps.value(c)));
}

QStringList TfrmNewOldStates::GetGridColCaptions() const
{
    QStringList caps;
    for (int c = 0; c < 3; ++c)
        caps << (grd->item(0, c) ? grd->item(0, c)->text() : QString());
    return caps;
}

// Only the low byte counts, read as signed: 255 becomes -1 and gives grid and states, 1 gives
// states only, 0 and 256 give the grid only. The options are replaced as a whole, which also drops
// doAfterEmpty.
void TfrmNewOldStates::EnableStatesInOptions(int Enable)
{
    const auto value = qint8(quint8(Enable));
    if (value < 0)
        fOptions = int(TDisplayOption::doState) | int(TDisplayOption::doGrid);
    else if (value != 0)
        fOptions = int(TDisplayOption::doState);
    else
        fOptions = int(TDisplayOption::doGrid);
}

void TfrmNewOldStates::AcceptOwnerInfo(quint32 OwnerAddress, int OwnerOffset)
{
    fOwnerAddress = OwnerAddress;
    fOwnerOffset = OwnerOffset;
}

void TfrmNewOldStates::ShowRowCount()
{
    if (TStatusPanel* p = sbStatus->Panel(0)) p->SetText(Format(fStatusFmts.value(2), {fRowCount}));
}

void TfrmNewOldStates::ClearAddData()
{
    fRowCount = 0;
    if (Has(TDisplayOption::doGrid)) {
        grd->setRowCount(2);
        for (int c = 0; c < 3; ++c)
            grd->setItem(1, c, c == 0 ? uNewOldStates_impl::FixedItem(QString()) : new QTableWidgetItem());
        fRowRegs.clear();
        txtCaption->SetCaption(QString());
        ShowRowCount();
    }
    if (Has(TDisplayOption::doState)) fStates.clear();
}

// Shows a record only when its code is configured, the cluster has data and Count does not exceed
// the size of that data. DataLength reports the cluster's size even when the record itself is then
// not shown.
void TfrmNewOldStates::ShowAddData(int& DataLength, const quint8* Src, int Count, int Code, int Key)
{
    Q_UNUSED(Key);
    fRowCount = 0;
    DataLength = 0;
    // Under doAfterEmpty DisplayAllData hides the new-value column and stores -2 as the new state.
    if (Code == 4) fOptions |= int(TDisplayOption::doAfterEmpty);
    const auto it = ExtraKeys.constFind(Code);
    if (it == ExtraKeys.constEnd() || !fMap) {
        ClearAddData();
        return;
    }
    const TEventExtraData desc = SplitEventExtraData(it.value());
    const QString& clusterName = desc.ClusterName;
    const QString& fragment = desc.RegPath;
    const QString& rest = desc.Options;

    TCluster* cluster = clusterName.isEmpty() ? nullptr : fMap->FindCluster(clusterName);
    if (!cluster && !clusterName.isEmpty()) {
        // Loaded with register positions, so the state block's place in the cluster can be found.
        cluster = fMap->LoadClusterInfo(
            clusterName, fMap->DBDev(), 1, [](TCluster* C, int) { C->AddBaseInfo = true; }, true);
        if (cluster) fClusterNames << clusterName;
    }
    DataLength = cluster && cluster->Data() ? int(cluster->Data()->Bytes().size()) : 0;
    fRowCount = 0;
    bool shown = false;
    if (DataLength > 0 && DataLength >= Count) shown = DisplayAddData(Src, clusterName, fragment, rest);
    if (!shown) {
        // Nothing of an earlier record stays on view.
        const int options = fOptions;
        ClearAddData();
        fOptions = options;
    }
    if (Has(TDisplayOption::doGrid)) ShowRowCount();
}

bool TfrmNewOldStates::DisplayAddData(const quint8* Src, const QString& ClusterName, const QString& Fragment,
                                      const QString& Rest)
{
    Root = fMap->FindCluster(ClusterName);
    if (!Root) return false;
    fClusterName = ClusterName;
    int offset = 0, size = 0;
    if (!GetBaseRecAndOptions(Fragment, offset, size, Rest)) return false;
    // Must be set before DisplayAllData, which finds the new states this many bytes after the old
    // ones.
    fDataSize = size;
    DisplayAllData(Src);
    return true;
}

// Splits Rest at its first backslash into caption and options; later backslashes stay in the
// options. "Inputs\Root=DI;Inc=Bits;Max=8" gives the caption "Inputs", takes registers from "DI"
// and leaves Inc and Max to ParseOptionItems; without Root the registers come from Fragment.
// Returns false when Fragment or Rest is empty, the block is not found or its size is not
// positive.
bool TfrmNewOldStates::GetBaseRecAndOptions(const QString& Fragment, int& BlockOffset, int& BlockSize,
                                            const QString& Rest)
{
    using namespace uNewOldStates_impl;
    if (Fragment.isEmpty() || Rest.isEmpty()) return false;
    const qsizetype slash = Rest.indexOf(u'\\');
    const QString caption = (slash < 0 ? Rest : Rest.left(slash)).trimmed();
    const QString options = slash < 0 ? QString() : Rest.mid(slash + 1).trimmed();
    if (Has(TDisplayOption::doGrid))
        txtCaption->SetCaption(CommonLangFunc(QStringLiteral("Caption"), caption));
    QString directory = ParamValue(options.split(u';'), QStringLiteral("Root"));
    if (directory.isEmpty()) directory = Fragment;
    TBaseInfoRec rec;
    if (Root->TryGetBaseInfoRec(Fragment, rec)) {
        BlockOffset = rec.Offset;
        BlockSize = rec.Size;
    } else if (!Root->TryGetOffsetAndSize(Fragment, BlockOffset, BlockSize)) {
        return false;
    }
    if (BlockSize <= 0) return false;
    fStates.clear();
    fRowRegs.clear();
    // Leaves just the caption row, because AddRow appends after the current last row.
    if (Has(TDisplayOption::doGrid)) grd->setRowCount(1);
    FilterRegs(directory, options);
    return BlockSize > 0;
}

// Items are separated by '|' and their parameters by ';'.
// "Cap=In;Inc=DI;Max=12|Cap=Out;Inc=KL;Max=4" gives two items with FMax 12 and 4. Empty items are
// skipped.
QList<TRegOptionRec> TfrmNewOldStates::ParseOptionItems(const QString& Options)
{
    using namespace uNewOldStates_impl;
    QList<TRegOptionRec> items;
    for (const QString& part : Options.split(u'|', Qt::SkipEmptyParts)) {
        const QStringList params = part.split(u';');
        TRegOptionRec rec;
        rec.FCaption = ParamValue(params, QStringLiteral("Cap"));
        rec.FPrefix = ParamValue(params, QStringLiteral("Pref"));
        rec.IncName = ParamValue(params, QStringLiteral("Inc"));
        rec.FMin = ParamValue(params, QStringLiteral("Min")).toInt();
        rec.FMax = ParamValue(params, QStringLiteral("Max")).toInt();
        items << rec;
    }
    return items;
}

// For each option item, takes the registers below Directory whose path ends with IncName and makes
// rows of them until the group is full. Bits are numbered through all groups, so a row's BitNum is
// its place in the state block and not in its register.
void TfrmNewOldStates::FilterRegs(const QString& Directory, const QString& Options)
{
    using namespace uNewOldStates_impl;
    fRowCount = 0;
    fOffset = std::numeric_limits<int>::max();
    fBitCount = 0;
    // The highest block bit given to a row so far. At -1 the first group starts at 8 * (7 / 8) =
    // 0; at 11 the next one starts at 8 * (19 / 8) = 16.
    int last = -1;
    if (!Root || !Root->Structur()) return;
    // Every register below the directory, in the model's order.
    QList<TRegInfo*> regs;
    for (const auto& reg : Root->ListRegWithData())
        if (reg && reg->RegInfo() && reg->RegInfo()->FullPath().startsWith(Directory)) regs << reg->RegInfo();
    for (const TRegOptionRec& item : ParseOptionItems(Options)) {
        // FMax decides how a bit is titled: with the caption "In", bit 2 becomes "In 03" for
        // Max=12 and "In 3" for Max=8. Bits at or beyond FMax keep their own caption. With FMax at
        // 0 the bit's own caption is used, after the prefix if there is one.
        QString fmt;
        if (item.FMax > 9)
            fmt = QStringLiteral(" %.2d");
        else if (item.FMax >= 1)
            fmt = QStringLiteral(" %d");
        // Each group starts at the byte boundary after the bits used so far.
        const int base = 8 * ((last + 1 + 7) / 8);
        int matched = 0;
        int limit = 0;
        for (TRegInfo* reg : regs) {
            if (!reg->Path().GetPath().endsWith(item.IncName)) continue;
            const int bit = reg->BitNumber();
            // The first matching register sets the group's size: the count of its binary type, or
            // 1 when the type is not binary or there is no bit number.
            if (limit == 0) {
                auto* bin = dynamic_cast<TRegTypeBinary*>(reg->RegType());
                limit = bin && bit >= 0 ? bin->Count() : 1;
            }
            QString title = item.FCaption;
            bool disabled = false;
            if (bit >= 0) {
                const QString bitCaption = reg->SafeBitCaption().GetCaption();
                // The bit's own caption decides, even when a numbered title replaces it below.
                disabled = DisabledTitle(bitCaption);
                title = bitCaption;
                if (bit < item.FMax || fmt.isEmpty()) {
                    if (!fmt.isEmpty())
                        title = item.FCaption + QString::asprintf(fmt.toLatin1().constData(), bit + 1);
                    else if (!item.FPrefix.isEmpty())
                        title = item.FPrefix + u' ' + bitCaption;
                }
            }
            // Counted before the disabled test, so a hidden bit still uses up its place and the
            // loop does not run on past the group.
            ++matched;
            if (!(fSkipDisabled && (disabled || DisabledTitle(title)))) {
                // In a group that starts at 16, bit 3 becomes block bit 19, which is position 3 of
                // byte 2. A register without a bit number gets -1 and takes no room in the block
                // numbering.
                const int bitNum = bit >= 0 ? base + bit : -1;
                if (bit >= 0) last = qMax(last, bitNum);
                AddRow(reg, title, bitNum);
                fOffset = qMin(fOffset, int(reg->Offset()));
            }
            if (matched >= limit) break;
        }
    }
    fBitCount = last + 1;
}

// Adds one signal to fRowRegs and, as the options ask, to the grid and fStates. DisplayAllData and
// CellInfoText match these by index, so the order of rows must stay the same in all of them.
void TfrmNewOldStates::AddRow(TRegInfo* Reg, const QString& Title, int BitNum)
{
    using namespace uNewOldStates_impl;
    ++fRowCount;
    fRowRegs << Reg;
    if (Has(TDisplayOption::doGrid)) {
        const int row = grd->rowCount();
        grd->setRowCount(row + 1);
        auto* item = FixedItem(CommonLangFunc(QStringLiteral("-"), Title));
        item->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        grd->setItem(row, 0, item);
    }
    if (Has(TDisplayOption::doState)) {
        TNewOldStates st;
        st.RTitle = Title;
        st.BitNum = BitNum;
        fStates << st;
    }
}

// Src must hold two blocks of fDataSize bytes in a row, the old states first. With fDataSize 4,
// block bit 10 is bit 2 of Src[1] for the old value and bit 2 of Src[5] for the new one.
void TfrmNewOldStates::DisplayAllData(const quint8* Src)
{
    using namespace uNewOldStates_impl;
    const bool afterEmpty = Has(TDisplayOption::doAfterEmpty);
    if (Has(TDisplayOption::doGrid)) grd->setColumnHidden(2, afterEmpty);
    for (int row = 0; row < fRowRegs.size(); ++row) {
        TRegInfo* reg = fRowRegs[row];
        const int bitNum = row < fStates.size() ? fStates[row].BitNum : -1;
        int values[2] = {-1, -1};
        for (int side = 0; side < 2; ++side) {
            const quint8* block = Src ? Src + side * fDataSize : nullptr;
            // A bit keeps -1, shown as "n/a", when Src is null, its block bit is not known or it
            // lies beyond fDataSize. A register without a bit number is read as a whole byte
            // instead, Src[0] for old and Src[1] for new.
            int v = -1;
            if (block && reg && reg->BitNumber() >= 0 && bitNum >= 0 && bitNum / 8 < fDataSize)
                v = (block[bitNum / 8] >> (bitNum % 8)) & 1;
            else if (Src && reg && reg->BitNumber() < 0)
                v = Src[side];
            if (side == 1 && afterEmpty) v = -2;
            values[side] = v;
        }
        if (Has(TDisplayOption::doGrid)) {
            for (int side = 0; side < 2; ++side) {
                auto* item = new QTableWidgetItem(ValueText(values[side]));
                item->setTextAlignment(Qt::AlignCenter);
                grd->setItem(row + 1, side + 1, item);
            }
        }
        if (Has(TDisplayOption::doState) && row < fStates.size()) {
            fStates[row].St[0] = values[0];
            fStates[row].St[1] = values[1];
        }
    }
    if (Has(TDisplayOption::doGrid) && grd->rowCount() < 2) grd->setRowCount(2);
}

// Proc gets references into fStates in row order. It must not call ShowAddData or ClearAddData,
// which can change the list during the loop, nor keep a reference afterwards.
void TfrmNewOldStates::EnumStateValues(const std::function<void(const TNewOldStates&)>& Proc) const
{
    for (const TNewOldStates& st : fStates)
        Proc(st);
}

void TfrmNewOldStates::EnumStateValuesEx(void* Param,
                                         const std::function<void(void*, const TNewOldStates&)>& Proc) const
{
    for (const TNewOldStates& st : fStates)
        Proc(Param, st);
}

void TfrmNewOldStates::grdMouseUp(const QPoint& Pos)
{
    // A service menu: outside debug mode only with Ctrl held.
    if (!GetSetDebugMode() && !(KeyState::HeldModifiers() & Qt::ControlModifier)) return;
    // Pos is in viewport coordinates, as indexAt expects. The clicked cell is made current because
    // the menu action reads the current cell; a click outside the cells leaves the earlier one
    // current.
    const QModelIndex index = grd->indexAt(Pos);
    if (index.isValid()) grd->setCurrentCell(index.row(), index.column());
    pmCell->popup(grd->viewport()->mapToGlobal(Pos));
}

QString TfrmNewOldStates::CellInfoText(int Col, int Row) const
{
    QStringList lines{QStringLiteral("[General Info]"), QStringLiteral("Col: %1; Row: %2").arg(Col).arg(Row)};
    // Also catches the -1 that the grid reports when it has no current cell.
    if (Col <= 0 || Row < 1) {
        lines << QStringLiteral("Fixed cells do not have debug info");
        return lines.join(QStringLiteral("\r\n"));
    }
    TRegInfo* reg = Row - 1 < fRowRegs.size() ? fRowRegs[Row - 1] : nullptr;
    // fRowRegs holds plain pointers to registers of the Root cluster. Root is a QPointer that
    // turns null when the cluster is destroyed, so it is tested before a register is used.
    if (!reg || !Root) {
        lines << QStringLiteral("Sorry, debug object is NULL");
        return lines.join(QStringLiteral("\r\n"));
    }
    const int bitIndex = Row - 1 < fStates.size() ? fStates[Row - 1].BitNum : -1;
    const quint32 address = Root->Adres;
    // Column 1 is the old block and column 2 the new one right after it: with owner address 1000,
    // offset 20 and fDataSize 4 they give 1020 and 1024.
    const int realAddress = int(fOwnerAddress) + fOwnerOffset + (Col - 1) * fDataSize;
    lines << QStringLiteral("Cluster Name: %1").arg(fClusterName)
          << QStringLiteral("RegPath: %1").arg(reg->FullPath())
          << QStringLiteral("Start Address: %1").arg(address)
          << QStringLiteral("Data Offset: %1").arg(reg->Offset())
          << QStringLiteral("Data Size: %1").arg(reg->Count())
          << QStringLiteral("Data Address: %1").arg(address + reg->Offset())
          << QStringLiteral("Reading request: %1")
                 .arg(Get_x44_Request_Str(address, int(reg->Offset()), int(reg->Count())))
          << QStringLiteral("BitNumber: %1").arg(reg->BitNumber())
          << QStringLiteral("Title: %1").arg(grd->item(Row, 0) ? grd->item(Row, 0)->text() : QString())
          << QStringLiteral("BitIndex: %1").arg(bitIndex) << QString()
          << QStringLiteral("[Real Address Info]") << QStringLiteral("Real Data Size: %1").arg(fDataSize)
          << QStringLiteral("Owner Address: %1").arg(fOwnerAddress)
          << QStringLiteral("Owner Offset: %1").arg(fOwnerOffset)
          << QStringLiteral("Real Address: %1").arg(realAddress)
          << QStringLiteral("Real request: %1").arg(Get_x44_Request_Str(quint32(realAddress), 0, fDataSize));
    return lines.join(QStringLiteral("\r\n"));
}

void TfrmNewOldStates::ShowCellInfo(int Col, int Row)
{
    ViewListAsText(nullptr, CellInfoText(Col, Row), QStringLiteral("TfrmNewOldStates - ShowCellInfo"));
}

} // namespace KV61RT
