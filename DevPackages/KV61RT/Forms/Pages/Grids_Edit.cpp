// Editing, applying, writing and refreshing the cells of the grid page.
#include "KV61RT/Forms/Pages/Grids.h"

#include "Classes.h"
#include "Exception.h"
#include "ExceptionGuard.h"
#include "KV61RT/Dev.h"
#include "KV61RT/Dev/DB.h"
#include "KV61RT/Dev/Map.h"
#include "KV61RT/Forms/TextViewer.h"
#include "KV61RT/GlobalProcs.h"
#include "KV61RT/GlobalVars.h"
#include "KV61RT/Lib/Common.h"
#include "KV61RT/Lib/Num.h"
#include "KV61RT/Lib/Procs.h"
#include "KV61RT/Lib/RegInfo/Cluster.h"
#include "KV61RT/Lib/RegInfo/PathMask.h"
#include "KV61RT/Lib/RegInfo/RegInfoDesc.h"
#include "KV61RT/Lib/RegInfo/RegTypes.h"
#include "KV61RT/Lib/RegInfo/RegWithData.h"
#include "KV61RT/Lib/RegInfo/Structur.h"
#include "MessageBoxService.h"
#include "TRegExUtils.h"

#include <QRegularExpression>

#include <QMetaObject>
#include <QTableWidget>
#include <algorithm>
#include <cmath>

namespace KV61RT {

namespace uGridsEdit_impl {

// Gives null for a missing register, missing description or another type, so callers use it as
// test and cast in one.
TRegTypeNumber* NumberType(const TRegWithData* Reg)
{
    return Reg && Reg->RegInfo() ? dynamic_cast<TRegTypeNumber*>(Reg->RegInfo()->RegType()) : nullptr;
}

// The list a drop-down offers: the register's own list type, or the list of its bit.
TRegTypeList* ComboList(const TRegWithData* Reg)
{
    // The register's own list wins over the list of its bit, and the result may be null even for a
    // bit register.
    if (!Reg || !Reg->RegInfo()) return nullptr;
    if (auto* list = dynamic_cast<TRegTypeList*>(Reg->RegInfo()->RegType())) return list;
    TBitInfo* bit = Reg->RegInfo()->IsBitReg() ? Reg->RegInfo()->SafeBitInfo() : nullptr;
    return bit ? bit->TypeList : nullptr;
}

QString NumberText(double Value)
{
    // Fifteen significant digits hide binary rounding, so a step of 0.1 counts as three characters
    // when grdGetEditorProp works out a text length.
    return QString::number(Value, 'g', 15);
}

} // namespace uGridsEdit_impl

// --- editors ---

void TfrmPage_Grid::grdCanEditCell(int ACol, int ARow, bool& CanEdit)
{
    // Column 0 and row 0 hold captions, so they are refused whatever the access rights are.
    CanEdit = ACol > 0 && ARow > 0 && AccessGranted();
}

void TfrmPage_Grid::grdGetEditorType(int ACol, int ARow, TEditorType& Editor) const
{
    using namespace uGridsEdit_impl;
    TRegWithData* reg = CellReg(ACol, ARow);
    // Leaves Editor as the caller set it, unlike missing access, which forces edNone.
    if (!reg || !reg->RegInfo() || fIsReadOnly) return;
    if (!AccessGranted()) {
        Editor = edNone;
    } else if (TRegTypeNumber* num = NumberType(reg)) {
        Editor = num->FloatDigits() > 0 ? edFloatSpinEdit : edSpinEdit;
    } else if (reg->IsBooleanType()) {
        Editor = edCheckBox;
    } else if (reg->IsBitReg() || dynamic_cast<TRegTypeList*>(reg->RegInfo()->RegType())) {
        Editor = edComboList;
    } else {
        Editor = edNormal;
    }
}

void TfrmPage_Grid::grdGetEditorProp(int ACol, int ARow, TGridEditorProp& Prop) const
{
    using namespace uGridsEdit_impl;
    TRegWithData* reg = CellReg(ACol, ARow);
    if (!reg || !reg->RegInfo()) return;
    if (TRegTypeNumber* num = NumberType(reg)) {
        const double max = num->MaxValue();
        if (num->FloatDigits() > 0) {
            Prop.Precision = num->FloatDigits();
            Prop.MinValue = num->MinValue();
            Prop.MaxValue = max;
            Prop.Increment = num->Step();
            // Room for the largest value and a decimal separator; a whole maximum shows no
            // decimals of its own, so the length of the step is added. Maximum 100 with step 0.1
            // gives 3 + 1 + 3 = 7, and maximum 99.9 gives 4 + 1 = 5.
            Prop.MaxLength = int(NumberText(max).size()) + 1;
            if (max == std::floor(max)) Prop.MaxLength += int(NumberText(num->Step()).size());
        } else {
            // A register without decimals gets whole limits and a whole step, to match the integer
            // spin editor chosen in grdGetEditorType.
            Prop.MinValue = std::round(num->MinValue());
            Prop.MaxValue = std::round(max);
            Prop.Increment = std::round(num->Step());
            Prop.MaxLength = int(QString::number(qint64(std::trunc(std::fabs(max)))).size());
        }
        return;
    }
    TRegTypeList* list = ComboList(reg);
    // A bit whose list is named lsOffOn gets no items here, while a register whose own type is
    // such a list still does.
    if (!list ||
        (!dynamic_cast<TRegTypeList*>(reg->RegInfo()->RegType()) && list->Name == QStringLiteral("lsOffOn")))
        return;
    // Both arrays are filled in list order, so a position in the drop-down equals the index in the
    // list. grd_OnComboChange relies on that when it turns ItemIndex into a value.
    for (int i = 0; i < list->Count(); ++i) {
        TListInfo* item = list->Items(i);
        Prop.ComboItems << item->Caption.GetCaption();
        Prop.ComboObjects.push_back(item);
    }
}

// --- taking edits ---

void TfrmPage_Grid::UpdateChangeList(int ACol, int ARow, TRegWithData* Reg)
{
    // The map follows HasNewValue, not the fact that the cell was touched: a register that reports
    // no new value after an edit is taken out again, and so is the entry of a null Reg.
    if (Reg && Reg->HasNewValue())
        fRegCoords[{ACol, ARow}] = Reg;
    else
        fRegCoords.erase({ACol, ARow});
    fGrd->Table()->viewport()->update();
}

void TfrmPage_Grid::grdEditChange(int ACol, int ARow, const QString& Value)
{
    if (!AccessGranted()) return;
    // A text that is no number for the register keeps the pending value; the user goes on typing.
    try {
        TRegWithData* reg = CellReg(ACol, ARow);
        if (!reg || !reg->RegInfo()) return;
        LastReg = reg;
        if (TRegTypeNumber* num = uGridsEdit_impl::NumberType(reg)) {
            double d = 0;
            if (TLib_Num::ConvertStrToValue(Value, &d)) {
                // A register without decimals takes the nearest whole number, so a typed 12.6 is
                // stored as 13.
                if (num->FloatDigits() > 0)
                    reg->SetNewValue(d);
                else
                    reg->SetNewValue(qint64(std::llround(d)));
            }
        } else if (dynamic_cast<TRegTypeString*>(reg->RegInfo()->RegType())) {
            reg->SetNewValue(Value);
        }
        UpdateChangeList(ACol, ARow, reg);
    } catch (...) {
    }
}

void TfrmPage_Grid::grdComboChange(int ACol, int ARow, int ItemIndex)
{
    if (AccessGranted()) grd_OnComboChange(ACol, ARow, ItemIndex);
}

// Shared by drop-downs and check boxes. It does not check access itself; grdComboChange and
// grdCheckBoxClick do that before calling.
void TfrmPage_Grid::grd_OnComboChange(int ACol, int ARow, int ItemIndex)
{
    TRegWithData* reg = CellReg(ACol, ARow);
    if (!reg || !reg->RegInfo()) return;
    if (reg->IsBooleanType()) {
        reg->SetNewValue(ItemIndex != 0);
    } else if (TRegTypeList* list = uGridsEdit_impl::ComboList(reg)) {
        // An index outside the list, such as -1 for no selection, returns before the change list
        // is touched, so an earlier pending edit stays.
        if (ItemIndex < 0 || ItemIndex >= list->Count()) return;
        // The register takes the item's Value, not its position: choosing the third item with
        // Value 5 stores 5.
        reg->SetNewValue(qint64(list->Items(ItemIndex)->Value));
    }
    UpdateChangeList(ACol, ARow, reg);
}

void TfrmPage_Grid::grdCheckBoxClick(int ACol, int ARow, TCheckBoxState State)
{
    if (!AccessGranted()) return;
    if (State == cbChecked) fGrd->SetRow(ARow);
    // Any state other than cbChecked counts as off.
    grd_OnComboChange(ACol, ARow, State == cbChecked ? 1 : 0);
}

bool TfrmPage_Grid::IsCellChanged(int ACol, int ARow) const
{
    const auto it = fRegCoords.find({ACol, ARow});
    // The entry alone is not enough, because during ApplyChange a register can already have its
    // new value written while its entry is still in the map.
    return it != fRegCoords.end() && it->second && it->second->HasNewValue();
}

// --- applying ---

void TfrmPage_Grid::UpdateCellValueFast(int ACol, int ARow, TUpdateCellValueTypes UpdateTypes)
{
    // Shows the register's current value and then drops its new value, so a caller that wants to
    // keep an edit has to write it first. Text cells are refreshed for any non-empty set; only
    // boxes ask for their own flag.
    TRegWithData* reg = CellReg(ACol, ARow);
    if (!reg || UpdateTypes.Empty()) return;
    if (UpdateTypes.Contains(ucvBoolean) && reg->IsBooleanType()) {
        fGrd->SetCheckBoxState(ACol, ARow, reg->Value().toBool() ? cbChecked : cbUnchecked);
    } else if (!reg->IsBooleanType()) {
        fGrd->SetCells(ACol, ARow, reg->ValueAsString());
    }
    reg->ResetNewValue();
}

void TfrmPage_Grid::SaveNewValueFast(int ACol, int ARow, TRegWithData* Reg)
{
    // Bits accepted by fBitWriter are only collected here and reach their registers in
    // ApplyBinData. Their cells are therefore redrawn later, by the finish step of ApplyChange.
    if (fBitWriter.AddBinData(Reg)) return;
    Reg->WriteNewValue();
    // A new value that is still there after the write means that the register did not take it. The
    // exception stops ApplyChange at this cell.
    if (Reg->HasNewValue()) throw Exception(QStringLiteral("Failed to write NewValue"));
    if (Reg->RegInfo() && Reg->RegInfo()->IsNumReg()) fGrd->SetCells(ACol, ARow, Reg->ValueAsString());
}

void TfrmPage_Grid::ApplyChange()
{
    // Drops bits left from an earlier run, so they cannot be written together with the new ones.
    fBitWriter.ClearBinData();
    // Finished cells are gathered here because erasing them from fRegCoords inside the loop over
    // it would invalidate the iterator.
    TCellRegs handled;
    // Cells written before a failure stay applied; the failing one and the rest stay pending.
    const auto finish = [this, &handled] {
        // The collected bits have to be in the registers before the loop below shows the values
        // and drops the new ones.
        fBitWriter.ApplyBinData();
        for (const auto& [key, reg] : handled) {
            UpdateCellValueFast(key.first, key.second, {ucvBoolean, ucvNotBoolean});
            // From here on the cell counts as applied but not yet written, until a completed write
            // or a refresh clears the entry.
            fRegCoordsEx[key] = reg;
            fRegCoords.erase(key);
        }
        fGrd->Table()->viewport()->update();
    };
    try {
        for (const auto& [key, reg] : fRegCoords) {
            const auto seen = std::find_if(fUnwritten.begin(), fUnwritten.end(),
                                           [&key = key](const TUnwritten& u) { return u.Key == key; });
            // The bytes are copied before the value is written, and only at the first apply since
            // the list was last cleared. If 10 is applied as 20 and then as 30, the copy still
            // holds 10, which is what WriteFailed has to restore.
            if (seen == fUnwritten.end() && reg) fUnwritten.push_back({key, reg, reg->Data()});
            SaveNewValueFast(key.first, key.second, reg);
            handled[key] = reg;
        }
    } catch (...) {
        finish();
        throw;
    }
    finish();
}

void TfrmPage_Grid::CancelChange()
{
    for (const auto& [key, reg] : fRegCoords)
        if (reg) reg->ResetNewValue();
    // The cancelled cells are shown again from their registers too, so a list or box cell drops the
    // edited state at once.
    for (const auto& [key, reg] : fRegCoords)
        UpdateCellValueFast(key.first, key.second, {ucvBoolean, ucvNotBoolean});
    // Cells applied earlier are redrawn as well, but their values stay in the registers;
    // cancelling does not undo an apply.
    for (const auto& [key, reg] : fRegCoordsEx)
        UpdateCellValueFast(key.first, key.second, {ucvBoolean, ucvNotBoolean});
    // Cancelled cells join the applied ones so that the next UpdateCellValues shows them afresh
    // too.
    for (const auto& [key, reg] : fRegCoords)
        fRegCoordsEx[key] = reg;
    fRegCoords.clear();
    fGrd->Table()->viewport()->update();
}

// Turns applied values back into pending edits. For a register applied from 10 to 20, the 20 is
// noted, the bytes of 10 are put back, and 20 is set again as the new value. Bytes are restored
// only if the register's data still has the length it had when they were copied.
void TfrmPage_Grid::WriteFailed()
{
    // The values the write carried, taken before any bytes go back (two bits may share a register).
    std::vector<QVariant> carried;
    carried.reserve(fUnwritten.size());
    for (const TUnwritten& u : fUnwritten)
        carried.push_back(u.Reg->Value());
    // Newest first, so a register applied twice ends on the bytes from before its first apply.
    for (auto u = fUnwritten.rbegin(); u != fUnwritten.rend(); ++u)
        if (u->Before.size() == u->Reg->Data().size()) u->Reg->SetData(u->Before);
    for (std::size_t i = 0; i < fUnwritten.size(); ++i) {
        const TUnwritten& u = fUnwritten[i];
        // A cell edited again meanwhile keeps that edit.
        if (fRegCoords.count(u.Key)) continue;
        u.Reg->SetNewValue(carried[i]);
        // No new value after setting it means there is nothing left to edit, so the cell is not
        // marked as pending.
        if (!u.Reg->HasNewValue()) continue;
        fRegCoords[u.Key] = u.Reg;
        fRegCoordsEx.erase(u.Key);
    }
    // The next apply then takes fresh copies of the bytes.
    fUnwritten.clear();
    // No window waits for this write any more: a later one must not close it unasked.
    fOwnerHandle.clear();
    fGrd->Table()->viewport()->update();
}

void TfrmPage_Grid::IgnoreChange()
{
    // Only moves the entries; the registers keep their new values until a refresh passes the cells
    // through UpdateCellValueFast.
    for (const auto& [key, reg] : fRegCoords)
        fRegCoordsEx[key] = reg;
    fRegCoords.clear();
}

void TfrmPage_Grid::ClearRegCoords()
{
    fRegCoords.clear();
}

void TfrmPage_Grid::ClearRegCoordsEx()
{
    fRegCoordsEx.clear();
}

bool TfrmPage_Grid::EnableSaveButton(bool)
{
    // The base page has no button to set, so it reports that nothing was done.
    return false;
}

void TfrmPage_Grid::SaveAllChanges()
{
    // Sends what the registers hold and applies nothing first; pending edits stay in fRegCoords
    // unless an override applies them.
    SaveToDev();
}

void TfrmPage_Grid::SaveOrApplyChanges(bool SaveToDevice)
{
    if (SaveToDevice)
        SaveAllChanges();
    else
        ApplyChange();
}

bool TfrmPage_Grid::SpreadCurrentValue()
{
    const int fixedCols = fGrd->FixedCols();
    // At least two data columns are needed: 5 columns with 1 fixed go on, 2 with 1 fixed return
    // false. A current cell without a register returns true although nothing is spread.
    if (fGrd->ColCount() - fixedCols <= 1) return false;
    const int row = fGrd->Row();
    TRegWithData* current = CellReg(fGrd->Col(), row);
    if (!current) return true;
    const QVariant value = current->SafeValue();
    for (int c = fixedCols; c < fGrd->ColCount(); ++c) {
        TRegWithData* reg = CellReg(c, row);
        if (!reg) continue;
        reg->SetNewValue(value);
        // Entered without asking HasNewValue, so every register in the row goes through the apply
        // below, the current one included.
        fRegCoords[{c, row}] = reg;
    }
    ApplyChange();
    return true;
}

bool TfrmPage_Grid::AssignColumnData(TfrmPage_Grid* Source, int SrcCol, int DstCol, quint8 SaveToDevice)
{
    // Rows are matched by index, so both grids must have the same number of rows.
    if (!Source || Source->grd()->RowCount() != fGrd->RowCount()) return false;
    for (int r = 1; r < fGrd->RowCount(); ++r) {
        TRegWithData* src = Source->CellReg(SrcCol, r);
        TRegWithData* dst = CellReg(DstCol, r);
        // Ends the copy at the first row that lacks a register on either side; rows above it stay
        // as pending edits.
        if (!src || !dst) return false;
        dst->SetNewValue(src->Value());
        UpdateChangeList(DstCol, r, dst);
    }
    // 0 applies the copied values and 1 writes them; any other number leaves them pending.
    if (SaveToDevice == 0)
        ApplyChange();
    else if (SaveToDevice == 1)
        SaveAllChanges();
    return true;
}

// --- writing ---

bool TfrmPage_Grid::ProgressValue(const QObject* Sender, int& Value)
{
    // A null sender marks the end of the progress, so it carries no number and Value keeps what it
    // had.
    if (!Sender) return false;
    const QVariant v = Sender->property(ProgressValueProperty);
    if (!v.isValid()) return false;
    Value = v.toInt();
    return true;
}

// The cluster counts its transfer steps as integers; the page's listeners take a notification whose
// sender holds the number.
void TfrmPage_Grid::NotifyProgress(const TNotifyEvent& Event, int Value)
{
    if (!Event.Assigned()) return;
    // The carrier lives only for this call, so a listener has to read the number with
    // ProgressValue at once and must not keep the pointer.
    QObject carrier;
    carrier.setProperty(ProgressValueProperty, Value);
    Event(&carrier);
}

void TfrmPage_Grid::ReportProgress(int Value)
{
    NotifyProgress(fProgressEvent, Value);
}

// Starts a chain of events: the page's byte range goes out first, SetMainDataEvent then sends the
// checksum, OnSetCRCData confirms it, and OnApplyData clears the bookkeeping and informs the
// listeners. The early exits call SaveNotStarted so that a derived page can restore its button.
void TfrmPage_Grid::SaveToDev()
{
    if (CheckForRequestIsRunning(true)) {
        SaveNotStarted();
        return;
    }
    TCluster* cluster = PageCluster();
    if (!cluster || !fMap) {
        // Said, not silent: the edits would otherwise never reach the relay without a word.
        ::MessageBox(QStringLiteral("Cluster with name not found: ") + fClusterName,
                     CommonLangValue(QStringLiteral("Ошибка записи уставок")), MB_OK | MB_ICONERROR);
        SaveNotStarted();
        return;
    }
    // Listeners get null at the start and a cluster at the end, which is how they tell the two
    // apart.
    if (fOnSaveDataToDevice.Assigned()) fOnSaveDataToDevice(nullptr);
    // Handlers left from an earlier write would otherwise run again in this one.
    cluster->OnAfterApplyDataList().clear();
    cluster->ClearProgressEvent();
    if (!fMap->Emul() && fProgressEvent.Assigned()) {
        // The cluster keeps the handler after this method returns, and the page may be gone by
        // then; the QPointer turns null in that case.
        QPointer<TfrmPage_Grid> self(this);
        cluster->ProgressEvent = [self](int Value) {
            if (self) self->ReportProgress(Value);
        };
    }
    cluster->ReplaceAfterSetDataEvents(TClusterEvent(this, &TfrmPage_Grid::SetMainDataEvent));
    // Offsets 100 to 140 give 40 bytes, since the upper offset is exclusive; an empty or reversed
    // range gives 0.
    const int count = fMaxOffset > fMinOffset ? fMaxOffset - fMinOffset : 0;
    fMap->UpdateClusterDataFast(cluster, fMinOffset, count);
}

void TfrmPage_Grid::SetMainDataEvent(TCluster* Cluster)
{
    TRegInfo* marker = nullptr;
    if (!fMap || !Cluster || !Cluster->Structur() || !Cluster->Data() ||
        !Cluster->Structur()->TryGetRegByName(QStringLiteral("ToAI_CRC16_Byte2"), marker))
        return;
    TCluster* crcCluster = fMap->FindCluster(QStringLiteral("MapSetingsB_UstCRC16"));
    if (!crcCluster) return;
    const TBytes& image = Cluster->Data()->Bytes();
    // The checksum covers the bytes after the marker up to the end of the image. A marker at
    // offset 10 with count 1 in an image of 50 bytes gives a start of 11 and a count of 39; with
    // nothing behind the marker the word is 0xFFFF.
    const qint64 from = qint64(marker->Offset()) + qint64(marker->Count());
    const int count = from < image.size() ? int(image.size() - from) : 0;
    const quint16 crc = count > 0 ? TLib_Num::CRC16_Of_Data(ConstMemBlock(image).subspan(size_t(from)), count)
                                  : quint16(0xFFFF);
    // The start-up check reads the word low byte first; the one helper places it that way.
    TBytes word;
    PutCRC16(crc, word);
    crcCluster->CreateData(2);
    crcCluster->Data()->SetDataAr(word);
    // Set before the update, so that the next stage is already in place when the checksum data has
    // been set.
    crcCluster->ReplaceAfterSetDataEvents(TClusterEvent(this, &TfrmPage_Grid::OnSetCRCData));
    fMap->UpdateClusterData(crcCluster, false);
}

void TfrmPage_Grid::OnSetCRCData(TCluster* Cluster)
{
    // The final handler and its texts are put in place before the confirmation, so they are ready
    // whenever the cluster reports the apply.
    SetApplyDataStrings(Cluster);
    fMap->ConfirmComandForPC(Cluster);
}

void TfrmPage_Grid::SetApplyDataStrings(TCluster* Cluster)
{
    Cluster->OnAfterApplyDataList() = {TClusterEvent(this, &TfrmPage_Grid::OnApplyData)};
    SetApplyDataTexts();
}

void TfrmPage_Grid::SetApplyDataTexts()
{
    // Hidden messages leave the old texts untouched, which does no harm because OnApplyData checks
    // the same flag before showing them.
    if (fHideApplyDataMessage || !fMap) return;
    ApplyDataMessage =
        CommonLangValue(fMap->Emul() ? QStringLiteral("Уставки устройства сохранены в базу данных")
                                     : QStringLiteral("Уставки сохранены и применены для устройства"));
    ApplyDataCaption = CommonLangValue(QStringLiteral("Запись уставок устройства"));
}

void TfrmPage_Grid::OnApplyData(TCluster* Cluster)
{
    if (!fHideApplyDataMessage && !ApplyDataMessage.isEmpty())
        ::MessageBox(ApplyDataMessage, ApplyDataCaption, MB_OK | MB_ICONINFORMATION);
    if (fProgressEvent.Assigned()) {
        if (Cluster) Cluster->ClearProgressEvent();
        // Null tells the listener that the progress has ended.
        fProgressEvent(nullptr);
    }
    // Virtual, so the page with the buttons also disables Write here.
    ClearRegCoordsEx();
    // The values are written now, so a later failed write must not roll back to the bytes from
    // before this one.
    fUnwritten.clear();
    // Told of the settings area written, not of the checksum that completed it.
    if (fOnSaveDataToDevice.Assigned() && Cluster)
        fOnSaveDataToDevice(PageCluster() ? PageCluster() : Cluster);
    if (QWidget* owner = fOwnerHandle.data()) {
        // Cleared first so that a later write does not close the window again. The queued call
        // lets this method and its callers return before the window closes.
        fOwnerHandle.clear();
        QMetaObject::invokeMethod(owner, &QWidget::close, Qt::QueuedConnection);
    }
}

// --- refreshing ---

void TfrmPage_Grid::UpdateCellValues(TUpdateCellValueTypes UpdateTypes)
{
    for (const auto& [key, reg] : fRegCoordsEx)
        UpdateCellValueFast(key.first, key.second, UpdateTypes);
    fGrd->Table()->viewport()->update();
}

void TfrmPage_Grid::UpdateAllCellValues(TUpdateCellValueTypes UpdateTypes)
{
    // Goes through every data cell and drops its new value, so pending edits are lost; that is why
    // all three lists are cleared below.
    for (int r = fGrd->FixedRows(); r < fGrd->RowCount(); ++r)
        for (int c = fGrd->FixedCols(); c < fGrd->ColCount(); ++c)
            UpdateCellValueFast(c, r, UpdateTypes);
    fRegCoords.clear();
    fRegCoordsEx.clear();
    fUnwritten.clear();
    fGrd->Table()->viewport()->update();
}

void TfrmPage_Grid::RefreshDone(bool FullRefresh, const TNotifyEvent& OnCompleteEvent)
{
    // While value updates are switched off the values read are not shown and nobody is told.
    if (!GetUpdateValuesStatus()) return;
    if (FullRefresh) {
        UpdateAllCellValues({ucvBoolean, ucvNotBoolean});
    } else {
        UpdateCellValues({ucvBoolean, ucvNotBoolean});
        // Only after the redraw, because UpdateCellValues takes its cells from this map.
        fRegCoordsEx.clear();
        fUnwritten.clear();
    }
    if (OnCompleteEvent.Assigned()) OnCompleteEvent(nullptr);
}

// The model may name, under "<cluster>\RegList", registers outside the page's range whose emulated
// values belong with the page's (one "cluster\path" a line); those of the page's clusters are read
// again from the emulation image with it.
void TfrmPage_Grid::ReadRegListRegisters()
{
    if (!fMap || !fMap->DBDev()) return;
    const QString text = fMap->DBDev()->GetStorageStrValue(fClusterName + QStringLiteral("\\RegList"));
    if (text.trimmed().isEmpty()) return;
    // The clusters are collected from the registers shown in the grid, which lets the loop below
    // pass over lines that name a register elsewhere.
    QSet<TCluster*> clusters;
    for (int c = fGrd->FixedCols(); c < fGrd->ColCount(); ++c)
        for (int r = fGrd->FixedRows(); r < fGrd->RowCount(); ++r)
            if (TRegWithData* reg = CellReg(c, r); reg && reg->Cluster()) clusters.insert(reg->Cluster());
    static const QRegularExpression lineBreaks(QStringLiteral("[\r\n]+"));
    for (const QString& line : text.split(lineBreaks, Qt::SkipEmptyParts)) {
        TRegWithData* reg = fMap->RegDataByCustomPath(line.trimmed());
        if (!reg || !reg->RegInfo() || !clusters.contains(reg->Cluster())) continue;
        const int offset = int(reg->RegInfo()->Offset());
        const int size = int(reg->RegInfo()->Count());
        const int image = reg->Cluster()->Data() ? reg->Cluster()->Data()->GetCount() : 0;
        // The whole register must lie inside the image: offset 98 with size 4 in an image of 100
        // bytes ends at 102 and is skipped.
        if (size <= 0 || offset < 0 || offset + size > image) continue;
        fMap->ReadClusterWithEvents(reg->Cluster(), {}, offset, size, {}, {});
    }
}

void TfrmPage_Grid::RefreshCellValues(const TNotifyEvent& OnReadBlockEvent,
                                      const TNotifyEvent& OnCompleteEvent, bool DoRead, bool FullRefresh)
{
    TCluster* cluster = PageCluster();
    if (!cluster || fMaxOffset <= fMinOffset) return;
    const int size = fMaxOffset - fMinOffset;
    // Kept in the page and read when the transfer ends, so a second refresh started meanwhile
    // replaces the handler of the first.
    fOnCompleteEvent = OnCompleteEvent;
    const TKV61RTBlockEvent block = [OnReadBlockEvent](int) {
        if (OnReadBlockEvent.Assigned()) OnReadBlockEvent(nullptr);
    };
    QPointer<TfrmPage_Grid> self(this);
    const bool emul = fMap->Emul();
    const TKV61RTNotifyEvent done = [self, FullRefresh, DoRead, emul](TObject*) {
        if (!self) return;
        Guarded([&] {
            // A write-back only refreshes what it wrote; a read shows what the relay holds now.
            if (!DoRead && !emul) {
                self->RefreshDone(FullRefresh, self->fOnCompleteEvent);
                return;
            }
            // In emulation the extra registers are read before the cells are shown, so the grid
            // displays their values as well.
            if (emul) {
                self->ReadRegListRegisters();
                if (self->fProgressEvent.Assigned()) self->fProgressEvent(nullptr);
            }
            self->RefreshDone(FullRefresh, self->fOnCompleteEvent);
        });
    };
    // Both directions cover the same byte range and finish in the same handler.
    if (DoRead)
        fMap->ReadClusterWithEvents(cluster, {}, fMinOffset, size, block, done);
    else
        fMap->WriteClusterWithEvents(cluster, nullptr, fMinOffset, size, block, done);
}

// --- captions and raw data ---

QString TfrmPage_Grid::GetCaptionNames(int ColIndex, int RowIndex, const QString& Default, QChar Sep,
                                       quint8 Mode) const
{
    // Mode 0 takes the internal caption name, other modes the displayed caption; mode 2 is
    // answered separately below with both texts of one caption.
    const auto pick = [Mode](const TDataCaption& c) { return Mode == 0 ? c.fCaptionName : c.GetCaption(); };
    QString colPart, rowPart;
    const TDataCaption* colCap = nullptr;
    const TDataCaption* rowCap = nullptr;
    if (fDirMaskRegWithData && ColIndex >= 0) {
        if (ColIndex < int(fDirMaskRegWithData->Captions.size())) {
            colCap = &fDirMaskRegWithData->Captions[std::size_t(ColIndex)];
            colPart = pick(*colCap);
        } else {
            colPart = Default;
        }
    }
    if (RowIndex >= 0) {
        if (RowIndex < int(fLineItems.size())) {
            // The first register of the line that has a description supplies the row caption.
            for (TRegWithData* reg : fLineItems[std::size_t(RowIndex)]->RegWithDataArray)
                if (reg && reg->RegInfo()) {
                    rowCap = &reg->RegInfo()->Caption();
                    break;
                }
            if (rowCap) rowPart = pick(*rowCap);
        } else {
            rowPart = QStringLiteral("<>");
        }
    }
    if (Mode == 2) {
        // The column caption is preferred, and the row caption is used only when there is none.
        const TDataCaption* c = colCap ? colCap : rowCap;
        return c ? c->fCaptionName + Sep + c->GetCaption() : QString();
    }
    return colPart.isEmpty() ? rowPart : colPart + Sep + rowPart;
}

QString TfrmPage_Grid::GetRawData()
{
    TRegWithData* reg = CellReg(fGrd->Col(), fGrd->Row());
    if (!reg || !reg->RegInfo() || !reg->Cluster()) return QStringLiteral("<Uknown>");
    TRegInfo* info = reg->RegInfo();
    // Turns a grid position into data indexes, without the fixed cells. With one fixed row and
    // column, grid column 3 and row 2 give col 2 and row 1; in a transposed grid they give col 1
    // and row 2.
    const int col = fTransposed ? fGrd->Row() - fGrd->FixedRows() : fGrd->Col() - fGrd->FixedCols();
    const int row = fTransposed ? fGrd->Col() - fGrd->FixedCols() : fGrd->Row() - fGrd->FixedRows();
    QStringList bytes;
    // Each byte becomes two hexadecimal digits, so 10 is shown as $0A.
    for (quint8 b : reg->Data())
        bytes << QStringLiteral("$%1").arg(uint(b), 2, 16, QChar(u'0')).toUpper();
    QString result = reg->Cluster()->Name() + u'\\' + info->FullPath() + u'|' +
                     GetCaptionNames(col, row, QStringLiteral("<>"), u'\\', 0) + u'|' + bytes.join(u' ');
    if (auto* num = uGridsEdit_impl::NumberType(reg)) {
        result += QStringLiteral(": N [%1](%2)").arg(num->IntPart()).arg(num->RealPart());
        const QVariant v = reg->Value();
        if (!v.isNull()) result += QStringLiteral("; F: %1").arg(v.toDouble(), 0, 'g');
    } else if (dynamic_cast<TRegTypeString*>(info->RegType())) {
        result += QStringLiteral("\n\"") + reg->ValueAsString() + u'"';
    } else if (info->IsBitReg()) {
        result += QStringLiteral(": B [%1]").arg(info->BitNumber());
    }
    if (dynamic_cast<TRegTypeList*>(info->RegType())) result += QStringLiteral(": L [%1]").arg(info->Count());
    const quint32 addr = reg->Cluster()->Adres + info->Offset();
    result += QStringLiteral("; Offs=%1, Addr=%2").arg(info->Offset()).arg(addr);
    // The address is split into three bytes, highest first, followed by the low byte of the count:
    // address 0x012345 with count 4 gives "44 01 23 45 04".
    result += QStringLiteral("\nReading request: %1")
                  .arg(QStringLiteral("44 %1 %2 %3 %4")
                           .arg((addr >> 16) & 0xFF, 2, 16, QChar(u'0'))
                           .arg((addr >> 8) & 0xFF, 2, 16, QChar(u'0'))
                           .arg(addr & 0xFF, 2, 16, QChar(u'0'))
                           .arg(info->Count() & 0xFF, 2, 16, QChar(u'0'))
                           .toUpper());
    return result;
}

QString TfrmPage_Grid::RawDataPath(const TRegWithData* Reg, bool UseClusterName) const
{
    QString path = Reg->RegInfo()->FullPath();
    // A register of another cluster keeps its full path behind the cluster name, so equal paths in
    // two clusters stay distinct.
    if (UseClusterName && Reg->Cluster()->Name() != fMainClusterName)
        return Reg->Cluster()->Name() + u'\\' + path;
    static const QRegularExpression group(QStringLiteral("ToAI_Ix_GRP\\d+"));
    // Makes the paths of all groups alike: "ToAI_Ix_GRP2_MTZ1" becomes "$G_MTZ1".
    return path.replace(group, QStringLiteral("$G"));
}

int TfrmPage_Grid::GetRawDataList(TStrings& List, bool UseClusterName) const
{
    List.Clear();
    const int n = fTransposed ? fGrd->ColCount() : fGrd->RowCount();
    const int first = fTransposed ? fGrd->FixedCols() : fGrd->FixedRows();
    for (int i = first; i < n; ++i) {
        // The first data column, or row when transposed, stands for the whole line. Lines without
        // a register are skipped, so a position in List need not match a grid row.
        TRegWithData* reg = fTransposed ? CellReg(i, fGrd->FixedRows()) : CellReg(fGrd->FixedCols(), i);
        if (!reg || !reg->RegInfo() || !reg->Cluster()) continue;
        List.Add(RawDataPath(reg, UseClusterName));
    }
    return MostCommonCharCount(&List, 1);
}

int TfrmPage_Grid::GetRawDataListAndCommonPart(TStrings& List, QString& Common, bool TabAsPrefix,
                                               bool UseBitFunc) const
{
    const int count = GetRawDataList(List, true);
    Common = QStringLiteral("$Root");
    if (List.Count() == 0) return count;
    // The first name up to its last "_", when every name shares it.
    const QString firstName = List.Strings(0);
    const qsizetype cut = firstName.lastIndexOf(u'_');
    // The underscore must be part of the shared text as well. For "$G_MTZ1_Ust" cut is 7, so at
    // least 8 common characters are needed; Common becomes "$G_MTZ1" and the item "Ust". A name
    // without an underscore gives -1 and fails the test.
    const bool hasCommon = cut > 1 && cut + 1 <= count;
    if (hasCommon) {
        Common = firstName.left(cut);
        for (int i = 0; i < List.Count(); ++i)
            List.Put(i, List.Strings(i).mid(cut + 1));
    }
    // Bit items ("Cfg[Dir]") are numbered by their bit, as the page's registers have it.
    QHash<QString, int> bits;
    if (UseBitFunc) {
        const int n = fTransposed ? fGrd->ColCount() : fGrd->RowCount();
        const int first = fTransposed ? fGrd->FixedCols() : fGrd->FixedRows();
        for (int i = first; i < n; ++i) {
            TRegWithData* reg = fTransposed ? CellReg(i, fGrd->FixedRows()) : CellReg(fGrd->FixedCols(), i);
            if (!reg || !reg->RegInfo() || !reg->Cluster() || !reg->RegInfo()->IsBitReg()) continue;
            const QString path = RawDataPath(reg, true);
            // The key is shortened exactly like the list items, otherwise the lookup below would
            // not find it and would return -1.
            bits.insert(hasCommon ? path.mid(cut + 1) : path, reg->RegInfo()->BitNumber());
        }
    }
    const TRegExUtils::TBitIndexFunc bitIndex = [bits](const QString& Item) { return bits.value(Item, -1); };
    TRegExUtils::CompressListWithIntPatternSmart(&List, UseBitFunc ? bitIndex : TRegExUtils::TBitIndexFunc{});
    // Tabs are added after the compression, so the bit lookup sees the plain names.
    if (TabAsPrefix)
        for (int i = 0; i < List.Count(); ++i)
            List.Put(i, u'\t' + List.Strings(i));
    if (!hasCommon) return count;
    // The common part over the page's columns (rows when turned): "$G_MTZ1" ... "$G_MTZ4" -> "$G_MTZ{1-4}".
    TStringList heads;
    const int n = fTransposed ? fGrd->RowCount() : fGrd->ColCount();
    const int first = fTransposed ? fGrd->FixedRows() : fGrd->FixedCols();
    for (int i = first; i < n; ++i) {
        TRegWithData* reg = fTransposed ? CellReg(fGrd->FixedCols(), i) : CellReg(i, fGrd->FixedRows());
        if (!reg || !reg->RegInfo() || !reg->Cluster()) continue;
        // Every head is cut at the position found in the first name.
        heads.Add(RawDataPath(reg, true).left(cut));
    }
    TRegExUtils::CompressListWithIntPatternSmart(&heads);
    // Used only if all heads fold into a single text; otherwise Common stays the prefix of the
    // first name.
    if (heads.Count() == 1) Common = heads.Strings(0);
    return count;
}

void TfrmPage_Grid::AddHeadersOrTitles(TStrings& List, const QString& Prefix, bool AddIndex) const
{
    const int n = fTransposed ? fGrd->ColCount() - fGrd->FixedCols() : fGrd->RowCount() - fGrd->FixedRows();
    for (int i = 0; i < n; ++i) {
        QString text =
            fTransposed ? fGrd->Cells(fGrd->FixedCols() + i, 0) : fGrd->Cells(0, fGrd->FixedRows() + i);
        // A caption of several lines has to fit one list entry, so "A" above "B" becomes "A\B".
        text.replace(u'\n', u'\\');
        text = Prefix + text;
        List.Add(AddIndex ? QStringLiteral("%1.%2").arg(i).arg(text) : text);
    }
}

int TfrmPage_Grid::EditGridCaptions(const QString& Lang)
{
    TStringList lines;
    std::vector<std::pair<int, TRegWithData*>> rows;
    for (int r = fGrd->FixedRows(); r < fGrd->RowCount(); ++r) {
        TRegWithData* first = nullptr;
        for (int c = fGrd->FixedCols(); c < fGrd->ColCount() && !first; ++c)
            first = CellReg(c, r);
        if (!first || !first->RegInfo()) continue;
        // Rows without a register are left out of both lists, so entry i in rows always belongs to
        // line i of the text.
        rows.emplace_back(r, first);
        lines.Add(first->RegInfo()->Caption().GetCaption());
    }
    if (!TextViewer::EditListAsText(&lines, QStringLiteral("Editing Captions of Rows"), 2)) return 0;
    QStringList data;
    // Both limits are needed, because the edited text may come back with more or fewer lines than
    // it had.
    for (std::size_t i = 0; i < rows.size() && int(i) < lines.Count(); ++i) {
        const auto& [row, reg] = rows[i];
        const QString caption = lines.Strings(int(i));
        fGrd->SetCells(0, row, GetRowCaptionStr(row - fGrd->FixedRows(), caption));
        data << reg->RegInfo()->Caption().fCaptionName + u'=' + caption;
    }
    // Without a database the new captions are shown in the grid but not stored, and the result is
    // 0.
    if (!fMap || !fMap->DBDev()) return 0;
    return fMap->DBDev()->SaveCaptionData(data, Lang);
}

} // namespace KV61RT
