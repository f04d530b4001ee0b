#include "uKV610Y5_PatcheBNN.h"

#include "Exception.h"
#include "KV610/KV610Forms/Units/uKV610_DB_KV610Forms.h"
#include "KV610/KV610Forms/Units/uKV610_RootInfo.h"
#include "MessageBoxService.h"
#include "TFDConnection.h"
#include "TMBClient.h"
#include "TMBLib.h"
#include "TMBReg.h"
#include "TMBRegs.h"
#include "TStrings.h"
#include "uDBAutoFill.h"
#include "uMBLetters.h"

#include <QTimer>

namespace KV610Y5Patch {

constexpr int cInterval = 40000;
constexpr int cCaption = 158;
constexpr int cCleared = 159;
constexpr int cNotCleared = 157;

QString Text(int Id)
{
    return TKV610_RootInfo::DB_KV610_Connected() ? DB_KV610Forms->getLangValue(Id) : QString::number(Id);
}

} // namespace KV610Y5Patch


TPatcheBNN::TPatcheBNN(QObject* AOwner) : Tdm(AOwner), tmr(new QTimer(this))
{
    SetName(QStringLiteral("PatcheBNN"));
    tmr->setObjectName(QStringLiteral("tmr"));
    tmr->setSingleShot(true);
    tmr->setInterval(KV610Y5Patch::cInterval);
    connect(tmr, &QTimer::timeout, this, [this] { CloseDM(); });
    // A function-16 write confirms its register by ending the letter's run: the registers go one by one,
    // each after the confirmation of the one before.
    DBLetter->OnWriteAllRegs = [this](TMBLetter*) { DBLetterWriteReg(); };
}

TPatcheBNN::~TPatcheBNN() = default;

void TPatcheBNN::SetInterval(int Milliseconds)
{
    tmr->setInterval(Milliseconds);
}

int TPatcheBNN::Interval() const
{
    return tmr->interval();
}

void TPatcheBNN::Init(TFDConnection* DBCon, TMBClient* MBClient, TMBTypeInfo* MBTypeInfo)
{
    if (!DBCon && !MBClient && !MBTypeInfo) throw Exception(QStringLiteral("Not assigned"));
    Tdm::Init(MBClient, MBTypeInfo, DBCon);
    TStringList* names = DBAutoFill->RegNameList();
    names->Clear();
    // Only the names the model database knows become registers.
    const QStringList masks{QStringLiteral("UST_DI%_LogUse_blocking_BNN1|1|44|2"),
                            QStringLiteral("UST_DI%_LogUse_blocking_BNN2|1|44|2")};
    for (const QString& name : TMBLib::RegStrDynArDecode(masks, -1, QStringLiteral("%d")))
        if (DBCon && DBCon->Connected() &&
            DBCon->ExecSQLScalar(QStringLiteral("SELECT count(*) FROM AddressMap WHERE Name = ?"), {name}).toInt() > 0)
            names->Add(name);
    DBAutoFill->FillRegs();
}

void TPatcheBNN::Patched()
{
    if (fStarted) return;
    fStarted = true;
    TMBRegs* regs = DBLetter->Regs();
    for (const auto& reg : *regs)
        reg->SetDataAr(TBytes(reg->DataAr().size(), 0));
    fRegCount = regs->Count();
    // Nothing the database knows to write: the blocking stays as it is, and the box says so.
    if (fRegCount == 0 || !DBLetter->Client()) {
        CloseDM();
        return;
    }
    tmr->start();
    WriteNext();
}

void TPatcheBNN::WriteNext()
{
    TMBReg* reg = DBLetter->Regs()->Items(fNext++);
    DBLetter->WriteReg(reg, 0, reg->DataAr());
}

void TPatcheBNN::DBLetterWriteReg()
{
    // A refused write is no confirmation: the run waits for the timer.
    if (fEnded || !fStarted || DBLetter->RunFailed()) return;
    if (--fRegCount > 0) {
        WriteNext();
        return;
    }
    CloseDM();
}

void TPatcheBNN::CloseDM()
{
    if (fEnded) return;
    fEnded = true;
    tmr->stop();
    const bool cleared = fRegCount <= 0 && DBLetter->Regs()->Count() > 0;
    // The queue is cleared before the confirmation goes, so that the clearing does not drop it too.
    if (TMBClient* client = DBLetter->Client()) {
        client->ClearWaitQueueAllLetters();
        if (cleared) client->ConfirmComandKV610();
    }
    using namespace KV610Y5Patch;
    MessageBox(Text(cleared ? cCleared : cNotCleared), Text(cCaption),
               cleared ? MB_ICONINFORMATION : MB_ICONERROR);
    if (OnEnded) OnEnded();
    // Released after the write or timer event that ended the run has returned.
    deleteLater();
}
