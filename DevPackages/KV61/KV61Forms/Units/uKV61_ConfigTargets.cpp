#include "KV61/KV61Forms/Units/uKV61_ConfigTargets.h"

#include "KV61/KV61Forms/Units/uCtrlUtils.h"
#include "KV61/KV61Forms/Units/uKV61Common_Info.h"
#include "TFDQuery.h"
#include "TMBReg.h"
#include "TStrings.h"
#include "uDBAutoFill.h"
#include "uMBLetters.h"

TKV61_ConfigTargets::TKV61_ConfigTargets(QObject* AOwner) : Tdm(AOwner)
{
    DBAutoFill->RegNameList()->Clear();
    for (const QString& name : RegNames())
        DBAutoFill->RegNameList()->Add(name);
    DBLetter->OnReadAllRegs = [this](TMBLetter* Sender) { DBLetterReadAllRegs(Sender); };
}

TKV61_ConfigTargets* TKV61_ConfigTargets::CreateAndInit(QObject* AOwner, TKV61Common_Info* Info)
{
    auto* targets = new TKV61_ConfigTargets(AOwner);
    targets->Init(Info);
    return targets;
}

void TKV61_ConfigTargets::Init(TKV61Common_Info* Info)
{
    // A model reads the assignment registers it has: the list is the family's, not every model's.
    if (TFDConnection* db = Info ? Info->GetDevDBCon() : nullptr) {
        TFDQuery query;
        query.SetConnection(db);
        TStringList* names = DBAutoFill->RegNameList();
        for (int i = names->Count() - 1; i >= 0; --i) {
            query.Close();
            query.Open(QStringLiteral("SELECT 1 FROM AddressMap WHERE Name = ?"), {names->Get(i)});
            if (query.IsEmpty()) names->Delete(i);
        }
    }
    KV61::InitAutoFillObjects(Info, DBAutoFill, DBLetter, 0, true);
}

QStringList TKV61_ConfigTargets::RegNames()
{
    QStringList names{QStringLiteral("KL1_Signal_Function"), QStringLiteral("KL2_Signal_Function"),
                      QStringLiteral("KL3_Signal_Function"), QStringLiteral("KL4_Signal_Function"),
                      QStringLiteral("KLD_Signal_Function")};
    for (const char* f : {"MTZ1", "MTZ2", "TO1", "TO2", "ZNZ1", "ZNZ2", "VZ", "APV", "AChR"})
        names << QString::fromLatin1(f) + QStringLiteral("_Work");
    for (const char* f : {"MTZ1", "MTZ2", "TO1", "TO2", "ZNZ1", "ZNZ2"})
        names << QString::fromLatin1(f) + QStringLiteral("_DI_Block");
    names << QStringLiteral("APV_DI_Block") << QStringLiteral("APV_DI_BKV") << QStringLiteral("APV_DI_Start")
          << QStringLiteral("AChR_DI_Function") << QStringLiteral("VZ_DI_Function") << QStringLiteral("DI_ForKvit");
    for (int kl = 1; kl <= 3; ++kl)
        for (const char* s : {"_Work_On_Off", "_Mode", "_Time_On", "_Time_Off_Delay"})
            names << QStringLiteral("KL%1").arg(kl) + QString::fromLatin1(s);
    for (int vd = 1; vd <= 7; ++vd)
        names << QStringLiteral("VD%1_Mode").arg(vd);
    return names;
}

void TKV61_ConfigTargets::ReadAllRegs(const TNotifyEvent& ReadAllRegsEvent)
{
    fReadAllRegsEvent = ReadAllRegsEvent;
    DBLetter->ReadAllRegs();
}

void TKV61_ConfigTargets::DBLetterReadAllRegs(TMBLetter* Sender)
{
    fValues.clear();
    const TMBRegs* regs = Sender->Regs();
    for (int i = 0; i < regs->Count(); ++i)
        fValues.insert(regs->Items(i)->Name(), regs->Items(i)->ValueInt());
    if (fReadAllRegsEvent.Assigned()) fReadAllRegsEvent(Sender);
}

int TKV61_ConfigTargets::GetRegValue(const QString& AName) const
{
    return fValues.value(AName, 0);
}
