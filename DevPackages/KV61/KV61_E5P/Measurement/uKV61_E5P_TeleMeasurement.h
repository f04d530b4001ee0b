#pragma once

// The telemeasurement child window of the KV61-E5P measurements tab: the family's channel list over the
// model's AnalogChannels, with the impedances the relay delivers as register pairs shown as modulus and
// angle ("#" channels), the divisors of the zero-sequence channels and the stored font size. The
// KV61-E58 window has no computed channels and its own divisors.

#include "KV61/KV61Forms/Measurement/uKV61_frmTeleMeasurment.h"

#include "Classes.h"

#include <QList>
#include <QStringList>
#include <cstdint>
#include <functional>

class TDataSet;
class TDBMBRegsAutoFill;
class TFDQuery;
class TMBLetter;
class TMBLetterAutoFill;
class TMBReg;
class TStatusQueue;

namespace KV61_E5P {
// Strings := "[Fields]", "<field>=<index>" per field and, with records, "", "[Data]" and
// "<record index>=<values joined by |>" per record.
void SaveDataSetInStringsFast(TDataSet* DataSet, QStringList& Strings);
} // namespace KV61_E5P

// The second register group of the window, read only for the register listing.
class TKV61_E5P_dmTeleMeasurement : public TDataModule
{
    Q_OBJECT
public:
    explicit TKV61_E5P_dmTeleMeasurement(QObject* AOwner = nullptr);
    ~TKV61_E5P_dmTeleMeasurement() override;

    TMBLetterAutoFill* DBLetter;
    TDBMBRegsAutoFill* DBAutoFill;
    TFDQuery* fdqInfo; // every row of AnalogChannels

    void Init(TKV61Common_Info* Info);
    void AssignRegList(const QStringList& RegList, const std::function<void(TMBLetter*)>& OnReadAllRegs);
    void ReadAllRegs();
    void SaveRegInfoList(QStringList& Dest);
};

class TKV61_E5P_TeleMeasurement : public TKV61_frmTeleMeasurment
{
    Q_OBJECT
public:
    explicit TKV61_E5P_TeleMeasurement(QObject* AOwner = nullptr);
    ~TKV61_E5P_TeleMeasurement() override;

    TKV61_E5P_dmTeleMeasurement* dmTeleMeasurement = nullptr; // owned

    void Init(TKV61Common_Info* Info) override;
    long double ScaleCoef(const QString& RegName, char Kind) override;
    // Posted in emulation too: the emulated relay takes its turns like a real one.
    void PostUpdateStatusMessage() override;
    bool GetFloatValueByName(int Id, const QString& RegName, double& Value) override;

    void LoadControls();
    void SaveControls();
    void cbbFontChange();
    void OnReadAllRawData(TMBLetter* Letter);
    const QStringList& CalcRegs() const { return fCalcRegs; }
    const QStringList& RegList() const { return fRegList; }

protected:
    bool UpdateStatus(TUpdateStatusKind Kind) override;
    virtual TStatusQueue* Queue() const;
    // The computed channels and the registers read along with the channels (none on the KV61-E58).
    virtual bool HasCalcRegs() const { return true; }
    void LoadCalcRegNames();
    void AfterLoadRegNames() override;
    void AssignHelpRegObjects() override;

private:
    void CalcPairs();

    QStringList fRegList;
    QStringList fCalcRegs;
    QList<TMBReg*> fCalcRegObjects;
    QStringList fHelpRegs;
    QList<TMBReg*> fHelpRegObjects;
    QList<double> fCalcFloats;
    QList<std::int16_t> Graph_data_tmp;
    QList<double> Z_Re, Z_Im, Z_Mod, Z_Fi;
    bool Z_Vals_Ready = false;
};

class TKV61_E58_TeleMeasurement : public TKV61_E5P_TeleMeasurement
{
    Q_OBJECT
public:
    using TKV61_E5P_TeleMeasurement::TKV61_E5P_TeleMeasurement;

    long double ScaleCoef(const QString& RegName, char Kind) override;

protected:
    TStatusQueue* Queue() const override;
    bool HasCalcRegs() const override { return false; }
};
