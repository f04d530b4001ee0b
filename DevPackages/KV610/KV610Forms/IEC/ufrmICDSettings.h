#pragma once

// The window in which the engineer chooses the output file and the IED's network values and, for an
// IID, defines data sets and GOOSE control blocks, then presses "Генерировать". The generation is the
// OnGen handler's, set by the IEC 61850 service object; one window serves the full ICD, the simple ICD
// and the IID.

#include "Forms.h"
#include "TMBClient.h"

#include <QPointer>
#include <QStringList>

class IDevInfo;
class TButton;
class TCheckBox;
class TGenerateICD;
class TGroupBox;
class TJvFilenameEdit;
class TLabel;
class TMemo;
class TPageControl;
class TPanel;
class TRadioButton;
class TTabSheet;
class TfrmEthernetSettings;
class TfrmICDDataSet;
class Tfrm_IID_GSE;

class TfrmICDSettings : public TForm
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmICDSettings(QObject* AOwner = nullptr);
    ~TfrmICDSettings() override;

    TPanel* pnlBottom;
    TButton* btnGen;
    TButton* btnClose;
    TPageControl* pgc;
    TTabSheet* tsGeneral;
    TTabSheet* tsIO;
    TTabSheet* tsDataSet;
    TTabSheet* tsGSE;
    TJvFilenameEdit* edtFileName;
    TGroupBox* grpDI;
    TLabel* lblDICount;
    TMemo* mmDICount;
    TRadioButton* rbAllDI;
    TRadioButton* rbAssignedDI;
    TGroupBox* grpKL;
    TLabel* lblKLCount;
    TMemo* mmKLCount;
    TRadioButton* rbAllKL;
    TRadioButton* rbAssignedKL;
    TCheckBox* cbInputsTemplateGen;
    TCheckBox* cbMeasChanelInfoGen;
    TfrmEthernetSettings* frmEthernetSettings;
    TfrmICDDataSet* frmICDDataSet;
    Tfrm_IID_GSE* frm_IID_GSE;

    // Told with the window as sender; sets Generated when it wrote the file.
    TNotifyEvent OnGen;
    bool Generated = false;

    IDevInfo* Info() const { return fInfo; }
    void SetInfo(IDevInfo* Value);
    TGenerateICD* IECGenerateICD() const { return fIECGenerateICD; }
    void SetIECGenerateICD(TGenerateICD* Value);
    const QStringList& DICountMask() const { return fDICountMask; }
    const QStringList& KLCountMask() const { return fKLCountMask; }

    void SaveChanges();
    void SetOldEmulEvents();
    void btnGenClick();
    // The Ethernet values and the remembered tab, folder and file into the forms database.
    void FormClose();

protected:
    void closeEvent(QCloseEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    TTabSheet* NewSheet(const QString& Name, const QString& Caption);
    void RestoreRemembered();
    void SaveRemembered();
    void FillCounts();

    IDevInfo* fInfo = nullptr;
    TGenerateICD* fIECGenerateICD = nullptr; // the service object's, which outlives the window
    QStringList fDICountMask;
    QStringList fKLCountMask;
    QPointer<TMBClient> fClient;
    TOnEmul fOnGetEmulData;
    TOnEmul fOnSetEmulData;
    bool fEmulSwapped = false;
};
