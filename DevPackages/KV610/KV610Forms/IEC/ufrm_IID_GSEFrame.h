#pragma once

// The page "GSE" of the IID settings window: the GOOSE control blocks by name on the left, the selected
// block's data set, identifier and addressing on the right.

#include "Forms.h"

#include "KV610/KV610Forms/IEC/uEthernetSettings.h"
#include "KV610/KV610Forms/IEC/ufrmICDDataSet.h"
#include "KV610/KV610Forms/IEC/ufrm_IID_GSE.h"

#include <QPointer>

class TComboBox;
class TEdit;
class TEthernetSettings;
class TGroupBox;
class TICDDataSetList;
class TICDGSE;
class TICDGSEList;
class TIECListRename;
class TLabel;
class TListBox;
class TPanel;
class TSpeedButton;
class TSpinEdit;
class TSplitter;

class Tfrm_IID_GSE : public TFrame
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit Tfrm_IID_GSE(QObject* AOwner = nullptr);
    ~Tfrm_IID_GSE() override;

    TPanel* pnlLeft;
    TPanel* pnlBtn;
    TSpeedButton* btnAdd;
    TSpeedButton* btnDel;
    TListBox* lbGSE;
    TEdit* edtRename;
    TSplitter* Splitter;
    TPanel* pnlRight;
    TGroupBox* grpGSEData;
    TComboBox* cbDataSet;
    TEdit* edtAppId;
    TSpinEdit* seConfRev;
    TGroupBox* grpGSEConnection;
    TLabel* lblMac;
    TEdit* edtMac6;     // two hexadecimal digits
    TEdit* edtAPPID;    // four
    TEdit* edtVLAN_ID;  // three
    TSpinEdit* seVLAN_PRIORITY;
    TSpinEdit* seMinTime;
    TSpinEdit* seMaxTime;
    TIECListRename* Rename; // owned by edtRename

    int Count = 1; // counter of the proposed application identifiers

    TICDDataSetList* ICDDataSetList() const { return fICDDataSetList; }
    void SetICDDataSetList(TICDDataSetList* Value) { fICDDataSetList = Value; }
    TICDGSEList* ICDGSEList() const { return fICDGSEList; }
    void SetICDGSEList(TICDGSEList* Value) { fICDGSEList = Value; }
    TEthernetSettings* EthernetSettings() const { return fEthernetSettings; }
    void SetEthernetSettings(TEthernetSettings* Value) { fEthernetSettings = Value; }

    void ClearAll();
    void ToMuzzle();
    TICDGSE* SelectedGSE() const;
    void GSEClick();
    void AddClick();
    void DelClick();
    // Sender is the control that changed.
    void DetailChange(QObject* Sender);

private:
    void ShowGSE(const TICDGSE* GSE);
    void AttachChange(bool Attach);
    void NameSaved(int Index, const QString& Name);

    QPointer<TICDDataSetList> fICDDataSetList;
    QPointer<TICDGSEList> fICDGSEList;
    QPointer<TEthernetSettings> fEthernetSettings;
    int fRenameIndex = 0;
};
