/*
 * Hands out the register name tables of one model and sets up the objects that read assignments
 * back from the relay. The tables come straight from the model record given to the constructor, so
 * models differ by data and not by code. Input and relay reads run through separate Tdm objects,
 * each reporting completion to its own handler. The oscillograph list is the exception among the
 * tables, as it also depends on the firmware version read from the device.
 */
#include "uKV610LNb_Appointment.h"

#include "Exception.h"
#include "KV610/KV610Forms/Units/uKV610_RootInfo.h"
#include "ModbusErrors.h"
#include "uChnlAppoint.h"
#include "uDBAutoFill.h"
#include "uDM.h"
#include "uKV610Pattern_Model.h"

// Model is kept by reference, not copied, so it must outlive this object.
TKV610Pattern_Appointment::TKV610Pattern_Appointment(const TKV610PatternModel& Model, QObject* AOwner)
    : TKV610_Appointment(AOwner), fModel(Model), fDBAutoFill(new TDBMBRegsAutoFill(this)),
      fDBLetter(new TMBLetterAutoFill(this)), fdmDI(new Tdm(this)), fdmKL(new Tdm(this)),
      DIAppoint(new TChnlAppoint(this)), KLAppointPhis(new TChnlAppoint(this)),
      KLAppointLogic(new TChnlAppoint(this)), VDAppoint(new TChnlAppoint(this))
{
    // Registers filled through fDBAutoFill gather in fDBLetter, apart from the letters of fdmDI
    // and fdmKL.
    fDBAutoFill->SetMBLetter(fDBLetter);
    fdmDI->DBLetter->OnReadAllRegs = [this](TMBLetter* Letter) {
        CallModbusHandler("KV610 assignment input read", [&] { OnDIReadAllReg(Letter); });
    };
    fdmKL->DBLetter->OnReadAllRegs = [this](TMBLetter* Letter) {
        CallModbusHandler("KV610 assignment relay read", [&] { OnKLReadAllReg(Letter); });
    };
}

TKV610Pattern_Appointment::~TKV610Pattern_Appointment() = default;

QStringList TKV610Pattern_Appointment::KTRegNameAr() const
{
    return fModel.KTRegNames;
}

QStringList TKV610Pattern_Appointment::DIRegNameAr() const { return fModel.Appoint.DI; }
QStringList TKV610Pattern_Appointment::KLToOnRegNameAr() const { return fModel.Appoint.KLToOn; }
QStringList TKV610Pattern_Appointment::KLLogicOutRegNameAr() const { return fModel.Appoint.KLLogicOut; }
QStringList TKV610Pattern_Appointment::KLResetRegNameAr() const { return fModel.Appoint.KLReset; }
QStringList TKV610Pattern_Appointment::VDRegNameAr() const { return fModel.Appoint.VD; }
QStringList TKV610Pattern_Appointment::VDResetRegNameAr() const { return fModel.Appoint.VDReset; }
QStringList TKV610Pattern_Appointment::VDToOnRegNameAr() const { return fModel.Appoint.VDToOn; }
QStringList TKV610Pattern_Appointment::VVRegNameAr() const { return fModel.Appoint.VV; }
QStringList TKV610Pattern_Appointment::ORRegNameAr() const { return fModel.Appoint.OR; }
QStringList TKV610Pattern_Appointment::LRRegNameAr() const { return fModel.Appoint.LR; }
QStringList TKV610Pattern_Appointment::LogEventRegNameAr() const { return fModel.Appoint.LogEvent; }
QStringList TKV610Pattern_Appointment::LogAlarmNameAr() const { return fModel.Appoint.LogAlarm; }

QStringList TKV610Pattern_Appointment::KLRegNameAr() const
{
    // Plain concatenation: a name found in two of the tables appears twice.
    return fModel.Appoint.KLToOn + fModel.Appoint.KLLogicOut + fModel.Appoint.KLReset;
}

QStringList TKV610Pattern_Appointment::OScillConfigRegNameAr(const TKV610_RootInfo* DevInfo) const
{
    // Known once a reply brought it: the window reads the version again now and then, and a list built
    // while that read is on its way would otherwise stay empty.
    const bool known = DevInfo && (DevInfo->POVer.Status == poSetValue || !DevInfo->POVer.IsFirstResive);
    // A null DevInfo counts as an unknown version. Models that do not depend on the version carry
    // on without one.
    if (!known && fModel.Appoint.OScillNeedsVersion) throw Exception(QString::fromLatin1(fModel.Appoint.OScillNoVersion));
    // A copy, so the names appended below do not reach the shared model record.
    QStringList names = fModel.Appoint.OScillConfig;
    const std::uint16_t cpu = DevInfo ? DevInfo->POVer.CPU : 0;
    // The limit itself still belongs to the older firmware: with a limit of 10, CPU version 10
    // gets the base list and 11 gets the newer names after it.
    if (cpu > fModel.Appoint.OScillNewerAfter && !fModel.Appoint.OScillConfigNewer.isEmpty())
        names << fModel.Appoint.OScillConfigNewer;
    return names;
}
