#pragma once

// The page "Наборы данных" of the IID settings window: the data sets by name with their description on
// the left, the selected set's items on the right. Items come from the item dialog and are ordered by
// dragging.

#include "Forms.h"

#include "KV610/KV610Forms/IEC/uIECIOAppointment.h"
#include "KV610/KV610Forms/IEC/ufrmICDDataSet.h"

#include <QPointer>

class IDevInfo;
class TEdit;
class TGroupBox;
class TICDDataSet;
class TICDDataSetList;
class TIECIOAppointment;
class TIECListRename;
class TListBox;
class TPanel;
class TSpeedButton;

class TfrmICDDataSet : public TFrame
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmICDDataSet(QObject* AOwner = nullptr);
    ~TfrmICDDataSet() override;

    TPanel* pnlLeft;
    TGroupBox* grpDataSetList;
    TPanel* pnlDataSetBtn;
    TSpeedButton* btnAddDataSet;
    TSpeedButton* btnDelDataSet;
    TListBox* lbDataSet;
    TEdit* edtRename;
    TGroupBox* grpDesc;
    TEdit* edtDesc;
    TGroupBox* grpItems;
    TPanel* pnlItemBtn;
    TSpeedButton* btnAddItem;
    TSpeedButton* btnDelItem;
    TListBox* lbItems;
    TIECListRename* Rename; // owned by edtRename

    TICDDataSetList* ICDDataSetList() const { return fICDDataSetList; }
    void SetICDDataSetList(TICDDataSetList* Value);
    TIECIOAppointment* IOAppointment() const { return fIOAppointment; }
    void SetIOAppointment(TIECIOAppointment* Value) { fIOAppointment = Value; }
    IDevInfo* Info() const { return fInfo; }
    void SetInfo(IDevInfo* Value) { fInfo = Value; }

    void RefreshPage();
    void LoadDataSet(int Index);
    TICDDataSet* SelectedDataSet() const;
    void AddDataSetClick();
    void DelDataSetClick();
    void AddItemClick();
    void DelItemClick();
    void DescExit();
    // Adds Items to the selected data set, each only once.
    void AddItems(const QStringList& Items);
    // The drag rule: the selected item exchanged with the entry at Target (past the end: the last).
    void DragItemOver(int Target);
    // The selected data set takes the list's order.
    void ItemsDropped();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void NameSaved(int Index, const QString& Name);

    QPointer<TICDDataSetList> fICDDataSetList;
    QPointer<TIECIOAppointment> fIOAppointment;
    IDevInfo* fInfo = nullptr;
};
