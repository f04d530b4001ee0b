#pragma once

// The assignment object of a KV610-pattern model: the mask tables of its configuration pages, and the
// read-back that names, for one input or one relay, the functions assigned to it.

#include "KV610/KV610Forms/Units/uKV610_Appointment.h"
#include "uKVDevInfo.h"

#include <QSet>
#include <QStringList>
#include <cstdint>

struct TKV610PatternModel;
class TChnlAppoint;
class TDBMBRegsAutoFill;
class TKV610_RootInfo;
class TMBLetter;
class TMBLetterAutoFill;
class TMBReg;
class Tdm;

class TKV610Pattern_Appointment : public TKV610_Appointment, public IAppointment
{
    Q_OBJECT
    Q_INTERFACES(IAppointment)
public:
    explicit TKV610Pattern_Appointment(const TKV610PatternModel& Model, QObject* AOwner = nullptr);
    ~TKV610Pattern_Appointment() override;

    QStringList KTRegNameAr() const override;

    // The model's mask tables, each a new list in the model's order.
    QStringList DIRegNameAr() const;
    QStringList KLToOnRegNameAr() const;
    QStringList KLLogicOutRegNameAr() const;
    QStringList KLResetRegNameAr() const;
    // Every mask of one relay: switch-on, logic outputs, then reset.
    QStringList KLRegNameAr() const;
    QStringList VDRegNameAr() const;
    QStringList VDResetRegNameAr() const;
    QStringList VDToOnRegNameAr() const;
    QStringList VVRegNameAr() const;
    QStringList ORRegNameAr() const;
    QStringList LRRegNameAr() const;
    QStringList LogEventRegNameAr() const;
    QStringList LogAlarmNameAr() const;
    // The oscillograph start conditions of the relay's firmware; raises "PO CPU version is not set" while
    // the version has not been read.
    QStringList OScillConfigRegNameAr(const TKV610_RootInfo* DevInfo) const;

    // --- read-back ---
    void Init(TMBClient* MBClient, TMBTypeInfo* MBTypeInfo, TFDConnection* DBCon) override;
    // The input side of the whole device, then Proc.
    void GetGlobalDIAppoint(const TAppointProc& Proc) override;
    // Input Index (1..inputs) to Proc; without Proc the tables are built and nothing is read.
    void GetDIAppoint(std::uint8_t Index, const TAppointIndexProc& Proc) override;
    // The relay side of the whole device (the active group's DF registers among it), then Proc.
    void GetGlobalKLAppoint(const TAppointProc& Proc) override;
    // What switches relay Index on, and the functions its logic outputs feed.
    void GetKLAppointPhis(std::uint8_t Index, const TAppointIndexProc& Proc) override;
    void GetKLAppointLogic(std::uint8_t Index, const TAppointIndexProc& Proc) override;
    // What lights LED Index; a model without an LED table (VDChannels 0) never calls Proc.
    void GetVDAppoint(std::uint8_t Index, const TAppointIndexProc& Proc) override;
    void GetVDAppointPhis(std::uint8_t Index, const TAppointIndexProc& Proc) override;
    // Reads the active setting group, then AfterRead.
    void ReadGroupUst(const TAppointProc& AfterRead);

    // The active setting group as last read, -1 before.
    int GroupUstNumber() const { return fGroupUstNumber; }
    // The registers of the whole device read for the input lists.
    Tdm* GlobalDI() const { return fdmDI; }
    Tdm* GlobalKL() const { return fdmKL; }

private:
    void OnGroupUstRead(TMBLetter* Letter);
    // Builds the input tables; the whole-device input registers again when the group has changed.
    void InitDI();
    void FillGlobalDI();
    QSet<QString> KnownRegNames() const;
    void InitKL();
    void ReadGlobalDI();
    void ReadGlobalDISlice(int Generation);
    void OnDIReadAllReg(TMBLetter* Letter);
    void OnKLReadAllReg(TMBLetter* Letter);
    bool IsEmulated() const;
    bool ByTypes() const;
    // The read-back of models that bind their input registers by type (uKV610W4_AppointmentRead.cpp).
    void InitDIByTypes();
    void GetGlobalDIByTypes(const TAppointProc& Proc);
    void OnDIReadAllRegByTypes(TMBLetter* Letter);
    QStringList DIListByTypes(std::uint8_t Input, const QList<TMBReg*>& Own) const;
    // The read-back of models with a fixed input module (VS6, uKV610VS6_AppointmentRead.cpp).
    bool Fixed() const;
    void InitDIFixed();
    QStringList DIListFixed(std::uint8_t Input, const QList<TMBReg*>& Own) const;
    void InitVD();
    QStringList VDList(std::uint8_t Led, const QList<TMBReg*>& Own) const;

    QStringList DIList(std::uint8_t Input, const QList<TMBReg*>& Own) const;
    QStringList KLPhisList(std::uint8_t Relay, const QList<TMBReg*>& Own) const;
    QStringList KLLogicList(std::uint8_t Relay, const QList<TMBReg*>& Own) const;
    void AddDFLines(QStringList& Lines, std::uint8_t Relay) const;
    // Hands a new list to a copy of Proc (the receiver may place the next request); the list lives for the
    // call.
    static void Deliver(TAppointIndexProc Proc, std::uint8_t Index, const QStringList& Lines);

    const TKV610PatternModel& fModel;
    TDBMBRegsAutoFill* fDBAutoFill; // owned
    TMBLetterAutoFill* fDBLetter;   // owned; "INFO_UstInfo" alone
    Tdm* fdmDI;                     // owned
    Tdm* fdmKL;                     // owned
    TAppointIndexProc fDIProc;
    TAppointIndexProc fKLPhisProc;
    TAppointIndexProc fKLLogicProc;
    TAppointIndexProc fVDProc;
    int fGroupUstNumber = -1;
    TAppointProc fAfterRead;
    TChnlAppoint* DIAppoint;      // owned
    TChnlAppoint* KLAppointPhis;  // owned
    TChnlAppoint* KLAppointLogic; // owned
    TChnlAppoint* VDAppoint;      // owned; initialised only for a model with an LED table

    // The group the whole-device input registers were filled for (none yet: they are not filled).
    bool fDIFilled = false;
    int fDIGroup = -1;
    // The input registers still to be queued on a line, and the read they belong to.
    QList<TMBReg*> fDIPending;
    int fDIGeneration = 0;
};

using TKV610LNb_Appointment = TKV610Pattern_Appointment;
using TKV610W4_Appointment = TKV610Pattern_Appointment;
using TKV610W5_Appointment = TKV610Pattern_Appointment;
