#pragma once

#include "Forms.h"
#include "uBaseTypes.h"

#include <QVariant>
#include <functional>

class TBitBtn;
class TFont;
class TPanel;
class TScrollBox;
class TStatusBar;
class TStrings;
class TWinControl;

struct TSelectItemDlgParams
{
    std::function<void(QObject*)> UpdateProc; // told of the form before it is shown
    QString CancelBtnCaption;
    QString ExtraInfoStr; // a status line under the list
    int CustomClientWidth = 0;
    bool AddIndex = false; // "[000]: " before each item
    bool AdjustClientWidth = false;
    bool ListBoxAsContainer = false; // a list box instead of a radio group
    bool ClientAreaForContainer = false; // the container fills the scroll box
};
using PSelectItemDlgParams = TSelectItemDlgParams*;

// Choose one item of a list, shown as a radio group (or a list box) in a scroll box.
class TfmSelectItem : public TForm
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfmSelectItem(QObject* AOwner = nullptr);

    void AcceptParams(const QString& Title, const QStringList& Value, int Index, bool HideCancel,
                      const TRefIntBoolFunc& Func, const TSelectItemDlgParams* DlgParams);
    void AdjustFormWidth() {}

    int ContainerItemIndex() const;
    void SetContainerItemIndex(int Value);
    TStrings* ContainerItems() const;
    TFont* ContainerFont() const;
    int ContainerItemHeight() const { return fItemHeight; }

    TWinControl* Container = nullptr;
    TScrollBox* scbxItems;
    TPanel* pnlButtons;
    TBitBtn* bbOk;
    TBitBtn* bbCancel;
    TStatusBar* sbStatus;

private:
    // The wheel scrolls the list by a quarter of its turn.
    void FormMouseWheel(QObject* Sender, TShiftState Shift, int WheelDelta, const QPoint& MousePos,
                        bool& Handled);
    void CreateContainer(bool AsListBox, bool FillClient);
    void bbOkClick(QObject* Sender);
    void bbCancelClick(QObject* Sender);
    void FormClose(QObject* Sender, TCloseAction& Action);

    int fModalRes = mrCancel;
    int fItemHeight = 0;
    bool fHideCancel = false;
    bool AsListBox = false;
    bool UseClientArea = false;
    bool AddIndex = true;
    TRefIntBoolFunc fCloseFunc;
};

// The chosen index, -1 on Cancel. KeyState receives the Ctrl/Shift state read after OK.
int SelectItemFromList(const QString& Title, const QStringList& Value, int Index, bool HideCancel = false,
                       const TRefIntBoolFunc& Func = {}, int* KeyState = nullptr,
                       const TSelectItemDlgParams* DlgParams = nullptr);
int SelectItemFromText(const QString& Title, const QString& AText, int Index, bool HideCancel = false,
                       const TRefIntBoolFunc& Func = {}, int* KeyState = nullptr,
                       const TSelectItemDlgParams* DlgParams = nullptr);
// Starts at Value as an index when it is a number, else at its text; with UseIntObjects the chosen
// line's integer object is the result.
int SelectItemFromStrings(const QString& Title, TStrings* Strings, const QVariant& Value, bool HideCancel = false,
                          const TRefIntBoolFunc& Func = {}, bool UseIntObjects = false, int* KeyState = nullptr,
                          const TSelectItemDlgParams* DlgParams = nullptr);
