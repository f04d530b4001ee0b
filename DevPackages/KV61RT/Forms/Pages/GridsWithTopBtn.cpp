/*
 * Puts a button bar above the register grid and keeps its buttons in step with the edits. A grid
 * edit goes to the base page first and then to SetButtonsByChanges, which turns on Apply, Cancel
 * and Write while the page reports changes. Apply moves the edits into the registers and leaves
 * Write enabled; Write applies what is still pending and starts the transfer if the map has an
 * active connection. The enabled state of btnApply also tells AllowFrameExit whether edits are
 * pending.
 */
#include "KV61RT/Forms/Pages/GridsWithTopBtn.h"

#include "KV61RT/Lib/Common.h"

#include "ExtCtrls.h"
#include "KV61RT/Dev/Map.h"
#include "KV61RT/Lib/VclProcs.h"
#include "StdCtrls.h"
#include "uBasicLib.h"

namespace KV61RT {

namespace uGridsWithTopBtn_impl {

// Page is passed as the owner and Parent as the container shown around the control. Top 3 plus
// height 26 leaves 3 pixels free below in the 32 pixel panel.
template <class T> T* AddTopControl(TfrmPage_GridsWithTopBtn* Page, TWinControl* Parent, const char* Name,
                                    const QString& Caption, int Left, int Width)
{
    auto* control = new T(Page);
    control->setObjectName(QString::fromLatin1(Name));
    control->SetParent(Parent);
    control->SetCaption(Caption);
    control->SetBounds(Left, 3, Width, 26);
    return control;
}

} // namespace uGridsWithTopBtn_impl

TfrmPage_GridsWithTopBtn::TfrmPage_GridsWithTopBtn(QObject* AOwner) : TfrmPage_Grid(AOwner)
{
    using uGridsWithTopBtn_impl::AddTopControl;
    pnlBtn = new TPanel(this);
    pnlBtn->setObjectName(QStringLiteral("pnlBtn"));
    pnlBtn->SetParent(this);
    pnlBtn->SetAlign(alTop);
    pnlBtn->SetHeight(32);
    pnlBtn->SetCaption(QString());
    btnApply = AddTopControl<TButton>(this, pnlBtn, "btnApply", CommonLangValue(QStringLiteral("Применить")), 3, 150);
    btnCancel = AddTopControl<TButton>(this, pnlBtn, "btnCancel", CommonLangValue(QStringLiteral("Отмена")), 158, 131);
    // Has the same left edge, 300, as btnSave. Both start hidden, and showing them together would
    // make them overlap.
    chkCanEdit = AddTopControl<TCheckBox>(this, pnlBtn, "chkCanEdit", CommonLangValue(QStringLiteral("Редактирование")), 300, 130);
    chkCanEdit->SetVisible(false);
    btnSave = AddTopControl<TButton>(this, pnlBtn, "btnSave", CommonLangValue(QStringLiteral("&Записать")), 300, 96);
    btnSave->SetAnchors(TAnchors(akTop | akRight));
    btnSave->SetVisible(false);
    btnApply->SetOnClick(TNotifyEvent([this](QObject*) { ApplyChange(); }));
    btnCancel->SetOnClick(TNotifyEvent([this](QObject*) { IgnoreChange(); }));
    btnSave->SetOnClick(TNotifyEvent([this](QObject*) { SaveAllChanges(); }));
    chkCanEdit->SetOnClick(TNotifyEvent([this](QObject*) { SetCanEdit(chkCanEdit->Checked()); }));
    EnableButtons(false, true);
}

// WithSave matters only when Value is false: (false, true) turns off all three buttons, while
// (false, false) leaves btnSave as it was, so values applied earlier can still be written.
void TfrmPage_GridsWithTopBtn::EnableButtons(bool Value, bool WithSave)
{
    btnApply->SetEnabled(Value);
    btnCancel->SetEnabled(Value);
    if (Value || WithSave) btnSave->SetEnabled(Value);
}

void TfrmPage_GridsWithTopBtn::SetButtonsByChanges()
{
    if (IsPageChanged()) EnableButtons(true, true);
    else EnableButtons(false, false);
}

void TfrmPage_GridsWithTopBtn::SetDefaultGridOptions()
{
    TfrmPage_Grid::SetDefaultGridOptions();
    btnSave->SetVisible(false);
}

void TfrmPage_GridsWithTopBtn::SetIsReadOnly(bool Value)
{
    TfrmPage_Grid::SetIsReadOnly(Value);
    btnApply->SetVisible(!Value);
    btnCancel->SetVisible(!Value);
}

void TfrmPage_GridsWithTopBtn::ClearRegCoords()
{
    TfrmPage_Grid::ClearRegCoords();
    EnableButtons(false, true);
}

void TfrmPage_GridsWithTopBtn::ClearRegCoordsEx()
{
    TfrmPage_Grid::ClearRegCoordsEx();
    // A completed write or refresh leaves nothing to write.
    btnSave->SetEnabled(false);
}

void TfrmPage_GridsWithTopBtn::WriteFailed()
{
    TfrmPage_Grid::WriteFailed();
    // The values are edits again: they can be applied, cancelled or written anew, and leaving asks.
    SetButtonsByChanges();
}

void TfrmPage_GridsWithTopBtn::ApplyChange()
{
    // The base call comes first because it rethrows when a register refuses its value. The lines
    // below are then skipped, and Apply stays enabled for the edits still pending.
    TfrmPage_Grid::ApplyChange();
    btnApply->SetEnabled(false);
    btnCancel->SetEnabled(false);
    btnSave->SetEnabled(true);
    if (fOnApplyChange.Assigned()) fOnApplyChange(this);
}

void TfrmPage_GridsWithTopBtn::IgnoreChange()
{
    // Resets the new values and redraws the cells, which the base IgnoreChange does not do.
    // btnSave is left alone, since values applied earlier may still wait to be written.
    CancelChange();
    btnApply->SetEnabled(false);
    btnCancel->SetEnabled(false);
}

bool TfrmPage_GridsWithTopBtn::SpreadCurrentValue()
{
    const bool spread = TfrmPage_Grid::SpreadCurrentValue();
    if (spread) {
        btnApply->SetEnabled(false);
        btnCancel->SetEnabled(false);
        btnSave->SetEnabled(true);
    }
    return spread;
}

bool TfrmPage_GridsWithTopBtn::EnableSaveButton(bool Value)
{
    // The result tells the caller whether the button was set; a read-only page refuses and keeps
    // its state.
    if (IsReadOnly()) return false;
    btnSave->SetEnabled(Value);
    return true;
}

void TfrmPage_GridsWithTopBtn::SaveAllChanges()
{
    SaveChange(true, nullptr);
}

void TfrmPage_GridsWithTopBtn::SaveNotStarted()
{
    // SaveToDev calls this when it gives up before a transfer. It puts back the state that
    // SaveChange noted before it disabled the button.
    btnSave->SetEnabled(EnableSaveAction);
}

void TfrmPage_GridsWithTopBtn::SaveChange(bool HideCompleteMessage, QWidget* OwnerWindow)
{
    SetHideApplyDataMessage(HideCompleteMessage);
    SetOwnerWindow(OwnerWindow);
    // Must be read before the button is disabled, because both ways of not starting a write
    // restore this value.
    EnableSaveAction = btnSave->Enabled();
    btnSave->SetEnabled(false);
    if (IsPageChanged()) {
        btnApply->SetEnabled(false);
        btnCancel->SetEnabled(false);
        ApplyChange();
        // ApplyChange has just enabled the button again; it goes off here so that no second write
        // can be clicked during the transfer.
        btnSave->SetEnabled(false);
    }
    if (fMap && fMap->IsConnectionActive()) {
        SaveToDev();
        return;
    }
    btnSave->SetEnabled(EnableSaveAction);
    ShowErrorDialog(CommonLangValue(QStringLiteral("Ошибка записи уставок")),
                    CommonLangValue(QStringLiteral("Нет связи с устройством")));
}

void TfrmPage_GridsWithTopBtn::AllowFrameExit(int& AllowChange, QWidget* OwnerWindow, bool DoConfirm)
{
    AllowChange = 1;
    // Without DoConfirm nothing is asked, applied or dropped here; 2 then only reports that
    // btnApply was enabled.
    if (!DoConfirm) {
        if (btnApply->Enabled()) AllowChange = 2;
        return;
    }
    if (!btnApply->Enabled()) return;
    if (OwnerWindow) SetOwnerWindow(OwnerWindow);
    switch (TBasicLib::ShowSaveChangeForm(QString(), nullptr)) {
    case jWithOutSave:
        AllowChange = 1;
        // The edits are dropped, not applied: applied they would reach the relay with the next write.
        IgnoreChange();
        if (!OwnerWindow) RefreshNotSavedCellValues();
        break;
    case jWithSave:
        AllowChange = 2;
        ApplyChange();
        break;
    case jCancel:
        AllowChange = 0;
        break;
    }
}

void TfrmPage_GridsWithTopBtn::HideButtonPanel()
{
    pnlBtn->SetVisible(false);
}

void TfrmPage_GridsWithTopBtn::grdEditChange(int ACol, int ARow, const QString& Value)
{
    // The base has to take the edit before the buttons are set, or they would lag one edit behind.
    TfrmPage_Grid::grdEditChange(ACol, ARow, Value);
    SetButtonsByChanges();
}

void TfrmPage_GridsWithTopBtn::grdComboChange(int ACol, int ARow, int ItemIndex)
{
    TfrmPage_Grid::grdComboChange(ACol, ARow, ItemIndex);
    SetButtonsByChanges();
}

void TfrmPage_GridsWithTopBtn::grdCheckBoxClick(int ACol, int ARow, TCheckBoxState State)
{
    TfrmPage_Grid::grdCheckBoxClick(ACol, ARow, State);
    SetButtonsByChanges();
}

void TfrmPage_GridsWithTopBtn::grdCanEditCell(int ACol, int ARow, bool& CanEdit)
{
    TfrmPage_Grid::grdCanEditCell(ACol, ARow, CanEdit);
    if (IsReadOnly()) CanEdit = false;
}

} // namespace KV61RT
