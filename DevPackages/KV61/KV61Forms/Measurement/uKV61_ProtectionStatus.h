#pragma once

// The protection status window: ten fixed protection stages, one line each. A refresh reads in two
// steps: first the stages' blocking inputs and the last trip, which rebind the block lamps and place
// the trip current; then the lamps' own registers.

#include "Forms.h"
#include "uBasicLib.h"

#include <QPointer>
#include <QStringList>

class TDBMBRegsAutoFill;
class TKV61Common_Info;
class TKV61_ProtectionStatusLine;
class TLabel;
class TMBLetter;
class TMBLetterAutoFill;
class TPanel;

class TKV61_ProtectionStatus : public TForm, public IMDIMeasurment
{
    Q_OBJECT
    Q_INTERFACES(IMDIMeasurment)
public:
    explicit TKV61_ProtectionStatus(QObject* AOwner = nullptr);
    ~TKV61_ProtectionStatus() override;

    TPanel* pnlTop;
    TDBMBRegsAutoFill* DBAutoFill;
    TMBLetterAutoFill* DBLetter;

    void Init(TKV61Common_Info* Info);
    // IMDIMeasurment
    void KVUpdate() override;
    void KVAutoUpdate() override { KVUpdate(); }

    // Binds Line's block lamp to the input the register names: 0 none, 1-4 DIn, 101-104 DIn inverted.
    void DIBlockSettings(const QString& RegName, TKV61_ProtectionStatusLine* Line);
    // Puts the last trip's current on the line of the stage that tripped.
    void CrashValue();
    void DBLetterReadAllRegs(TMBLetter* Sender);
    void pnlTopResize();

    const QStringList& FirstReadRegs() const { return fFirstReadRegsAr; }
    // The lines in the order of the table: MTZ1, MTZ2, TO1, TO2, ZNZ1, ZNZ2, APV1, APV2, VZ, AChR.
    QList<TKV61_ProtectionStatusLine*> Lines() const;

protected:
    // The ten line captions separated by "|"; the model supplies them.
    virtual QString GetStatusStr() { return QString(); }

    void showEvent(QShowEvent* event) override;
    bool event(QEvent* e) override;

    QPointer<TKV61Common_Info> fInfo;

private:
    TKV61_ProtectionStatusLine* AddLine(const QString& Key, const QString& Caption, const QString& CaptionReg,
                                        const QString& StatusReg, const QString& KvitReg, int Top);
    int RegInt(const QString& Name, bool& Found) const;

    QStringList fFirstReadRegsAr;
    int fStep = 1;
    TKV61_ProtectionStatusLine* fMTZ1Line = nullptr;
    TKV61_ProtectionStatusLine* fMTZ2Line = nullptr;
    TKV61_ProtectionStatusLine* fTO1Line = nullptr;
    TKV61_ProtectionStatusLine* fTO2Line = nullptr;
    TKV61_ProtectionStatusLine* fZNZ1Line = nullptr;
    TKV61_ProtectionStatusLine* fZNZ2Line = nullptr;
    TKV61_ProtectionStatusLine* fAPV1Line = nullptr;
    TKV61_ProtectionStatusLine* fAPV2Line = nullptr;
    TKV61_ProtectionStatusLine* fVZLine = nullptr;
    TKV61_ProtectionStatusLine* fAChRLine = nullptr;
};
