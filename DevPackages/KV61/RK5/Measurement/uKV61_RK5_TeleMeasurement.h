#pragma once

// The tele-measurement list of a KV61-RK5 measurement area: the family's analog measurement list over
// the model's device object, its language texts and its status queue. The model adds the impedance
// channels computed from register pairs ("#" names), the firmware rule for the zero-sequence voltage
// ratio, the x10 scale of the measured 3I0 on relays whose type code does not end its current input in
// "5", the font chooser and a register dump for diagnosis.

#include "KV61/KV61Forms/Measurement/uKV61_frmTeleMeasurment.h"
#include "KV61/KV61Forms/Measurement/uMeasRawValues.h"
#include "KV61/KV61Forms/Measurement/uTeleMeaseView.h"

#include "Classes.h"

#include <QList>
#include <QPointer>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>

class QLabel;
class TDataSet;
class TDBMBRegsAutoFill;
class TFDQuery;
class TKV61RK5_Info;
class TMBLetter;
class TMBLetterAutoFill;
class TMBReg;
class TStatusQueue;
class TStrings;

// The dialog and the raw values window are the family's, under the package's names.
using TfrmRK5_TeleMeaseView = TfrmTeleMeaseView;
using Tfm_RK5_MeasRawValues = TfmMeasRawValues;

// Strings := "[Fields]", "<field>=<index>" per field and, with records, "", "[Data]" and
// "<record index>=<values joined by |>" per record.
void SaveDataSetInStringsFast(TDataSet* DataSet, QStringList& Strings);

class TKV61_RK5_TeleMeas_Base : public TKV61_frmTeleMeasurment
{
    Q_OBJECT
public:
    // Queue: the status queue the window takes its turns in (the package's RK5_Queue by default).
    explicit TKV61_RK5_TeleMeas_Base(QObject* AOwner = nullptr, TStatusQueue* Queue = nullptr);

    QLabel* lblFontCaption = nullptr;

    virtual void Init(TKV61RK5_Info* Info);
    using TKV61_frmTeleMeasurment::Init;

    bool IsUpdatePossible() override { return isVisible(); }
    // Posted in emulation too: the emulated relay takes its turns like a real one.
    void PostUpdateStatusMessage() override;
    TStatusQueue* Queue() const;
    TKV61RK5_Info* InfoRK5() const { return fInfoRK5.data(); }
    // The window's and the list's captions from the package's language texts of Device.
    void LoadLangCaptions(const QString& Device);

protected:
    bool UpdateStatus(TUpdateStatusKind Kind) override;
    // A relay that does not measure the zero-sequence voltage ratio (firmware x.34 and older) scales
    // 3U0 with the phase voltage ratio.
    QString RatioRegName(const QString& KTRegName) override;
    void PrepareViewDialog(TfrmTeleMeaseView* Dialog) override;

    QPointer<TKV61RK5_Info> fInfoRK5;

private:
    QPointer<TStatusQueue> fQueue;
};

// The second register group of the window, read only for the register dump.
class TKV61_RK5_dmTeleMeasurement : public TDataModule
{
    Q_OBJECT
public:
    explicit TKV61_RK5_dmTeleMeasurement(QObject* AOwner = nullptr);
    ~TKV61_RK5_dmTeleMeasurement() override;

    TMBLetterAutoFill* DBLetter;
    TDBMBRegsAutoFill* DBAutoFill;
    TFDQuery* fdqInfo; // every row of AnalogChannels

    void Init(TKV61RK5_Info* Info);
    void AssignRegList(const QStringList& RegList, const std::function<void(TMBLetter*)>& OnReadAllRegs);
    void ReadAllRegs();
    void SaveRegInfoList(QStringList& Dest);
};

class TKV61_RK5_TeleMeasurement : public TKV61_RK5_TeleMeas_Base
{
    Q_OBJECT
public:
    explicit TKV61_RK5_TeleMeasurement(QObject* AOwner = nullptr, TStatusQueue* Queue = nullptr);
    ~TKV61_RK5_TeleMeasurement() override;

    void Init(TKV61RK5_Info* Info) override;
    using TKV61_RK5_TeleMeas_Base::Init;

    long double ScaleCoef(const QString& RegName, char Kind) override;
    bool GetFloatValueByName(int Id, const QString& RegName, double& Value) override;
    // Every pass decodes the "#" pairs afresh, whichever channel numbers the model's table has.
    void ProcessRegsAfterRead() override;

    void LoadCalcRegNames();
    void LoadControls();
    void SaveControls();
    void cbbFontChange();
    // Asks for the dump: values (Yes) or the channel table (No).
    void ShowRawData();
    void btnShowRawDataClick() { ShowRawData(); }
    void OnReadAllRawData(TMBLetter* Letter);
    // Shows a dump; the text viewer unless replaced.
    std::function<void(const QStringList& Lines, const QString& Caption)> OnShowText;

    const QStringList& CalcRegs() const { return fCalcRegs; }
    const QStringList& HelpRegs() const { return fHelpRegs; }
    const QStringList& RegList() const { return fRegList; }
    TKV61_RK5_dmTeleMeasurement* dmTeleMeasurement = nullptr; // owned

protected:
    void AfterLoadRegNames() override;
    void AssignHelpRegObjects() override;
    void showEvent(QShowEvent* event) override;

private:
    void CalcPairs();

    QStringList fCalcRegs;
    QList<TMBReg*> fCalcRegObjects;
    QStringList fHelpRegs;
    QList<TMBReg*> fHelpRegObjects;
    QList<double> fCalcFloats;
    QList<std::int16_t> Graph_data_tmp;
    QList<double> Z_Re, Z_Im, Z_Mod, Z_Fi;
    bool Z_Vals_Ready = false;
    QStringList fRegList;
};
