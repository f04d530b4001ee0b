#pragma once

// The register grid page with Apply, Cancel and Write above the grid; it also answers whether a
// settings tree may leave it while edits are pending.

#include "KV61RT/Forms/Pages/Grids.h"

class TButton;
class TCheckBox;
class TPanel;

namespace KV61RT {

class TfrmPage_GridsWithTopBtn : public TfrmPage_Grid
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmPage_GridsWithTopBtn(QObject* AOwner = nullptr);

    TNotifyEvent OnApplyChange() const { return fOnApplyChange; }
    void SetOnApplyChange(const TNotifyEvent& Value) { fOnApplyChange = Value; }

    void SetIsReadOnly(bool Value) override;
    void ApplyChange() override;
    void IgnoreChange() override;
    void SaveAllChanges() override;
    bool SpreadCurrentValue() override;
    bool EnableSaveButton(bool Value) override;
    void ClearRegCoords() override;
    void ClearRegCoordsEx() override;
    void WriteFailed() override;

    // OwnerWindow: closed once the write has completed.
    void SaveChange(bool HideCompleteMessage, QWidget* OwnerWindow);
    // AllowChange 0: stay on the page, 1: leave, 2: leave, the edits having been applied.
    void AllowFrameExit(int& AllowChange, QWidget* OwnerWindow, bool DoConfirm);
    void HideButtonPanel();

    TPanel* pnlBtn = nullptr;
    TButton* btnApply = nullptr;
    TButton* btnCancel = nullptr;
    TCheckBox* chkCanEdit = nullptr;
    TButton* btnSave = nullptr;

protected:
    void SetDefaultGridOptions() override;
    void SaveNotStarted() override;
    void grdEditChange(int ACol, int ARow, const QString& Value) override;
    void grdComboChange(int ACol, int ARow, int ItemIndex) override;
    void grdCheckBoxClick(int ACol, int ARow, TCheckBoxState State) override;
    void grdCanEditCell(int ACol, int ARow, bool& CanEdit) override;

private:
    void EnableButtons(bool Value, bool WithSave);
    void SetButtonsByChanges();

    bool EnableSaveAction = false;
    TNotifyEvent fOnApplyChange;
};

} // namespace KV61RT
