/*
 * Copies registers of one channel to others in three stages: read the source, write the
 * destinations, send one confirming command. CopyRegDataByMask sets up a TCopyData and starts the
 * read; the reply creates and writes one data module per destination, and each write reply counts
 * fWritesOutstanding down. A failed read or write is reported and the command is not sent. A
 * static pointer remembers the current copy so that a new request can delete it first.
 */
#include "uCopyData.h"

#include "Forms.h"
#include "ModbusErrors.h"
#include "TMBClient.h"
#include "TMBLib.h"
#include "TMBRegs.h"
#include "uBasicLib.h"
#include "uDBAutoFill.h"
#include "uDM.h"

#include <QPointer>

namespace uCopyData_impl {

// At most one channel copy is pending at a time.
QPointer<TCopyData>& PendingCopy()
{
    // The QPointer becomes null when the copy is destroyed by other means, such as with its owner
    // window, so a later request does not delete it twice.
    static QPointer<TCopyData> pending;
    return pending;
}

} // namespace uCopyData_impl

TCopyData::TCopyData(QObject* AOwner) : TComponent(AOwner), CopyDM(new Tdm(this)) {}

void TCopyData::OnCopyReadAllRegs(TMBLetter* Sender)
{
    if (!Sender || Sender != CopyDM->DBLetter) return;
    // Stale bytes of a failed read must not reach other channels.
    if (!Sender->RunAllNormal()) {
        ReportModbusError(QStringLiteral("TBasicLib.CopyRegDataByMask - source channel %1 was not read")
                              .arg(CopyDM->DBAutoFill->ChanelID()));
        return;
    }
    fFailed.clear();
    // The full count is set before the first write starts. Counting up in the loop could let an
    // early reply reach zero while destinations are still to be written.
    fWritesOutstanding = int(DestChanelIndexAr.size());
    for (int d : DestChanelIndexAr)
        CopyFuncData(d, CopyDM, RegsNameMaskAr, CopyDM->DBAutoFill->ChanelIDMask());
}

Tdm* TCopyData::CopyFuncData(int Id, Tdm* SourseDM, const QStringList& RegNameMask,
                             const QString& ChanelIndexMask)
{
    auto* dest = new Tdm(this);
    dest->setObjectName(QStringLiteral("Dest%1").arg(Id));
    dest->DBAutoFill->SetChanelID(Id);
    dest->DBAutoFill->SetChanelIDMask(ChanelIndexMask);
    dest->Init(SourseDM);
    for (const QString& m : RegNameMask)
        dest->DBAutoFill->RegNameList()->Add(m);
    dest->DBAutoFill->FillRegs();
    // The same masks are decoded twice, with the source's channel number and with Id, to get the
    // names to copy from and the names to copy to.
    const QStringList src =
        TMBLib::RegStrDynArDecode(RegNameMask, SourseDM->DBAutoFill->ChanelID(), ChanelIndexMask);
    const QStringList dst = TMBLib::RegStrDynArDecode(RegNameMask, Id, ChanelIndexMask);
    dest->DBLetter->Regs()->CopyRegDataByName(*SourseDM->DBLetter->Regs(), src, dst);
    // The handler is in place before the write starts, so that the reply is counted. Capturing
    // dest is sound because this object owns it.
    dest->DBLetter->OnWriteAllRegs = [this, dest, Id](TMBLetter*) { DestWritten(dest, Id); };
    dest->DBLetter->WriteAllRegs();
    return dest;
}

void TCopyData::DestWritten(Tdm* Dest, int Id)
{
    // The failure is noted before the countdown, so a failure in the last reply still blocks the
    // confirmation.
    if (!Dest->DBLetter->RunAllNormal()) fFailed.append(QString::number(Id));
    // With three destinations the count falls 2, 1, 0, and only the reply that brings it to 0 goes
    // on to report or confirm.
    if (--fWritesOutstanding > 0) return;
    if (!fFailed.isEmpty()) {
        ReportModbusError(
            QStringLiteral("TBasicLib.CopyRegDataByMask - writing channel %1 failed, not confirmed")
                .arg(fFailed.join(QStringLiteral(", "))));
        return;
    }
    if (TMBClient* client = CopyDM->DBLetter->Client()) client->ConfirmComandKV610();
}

void TBasicLib::CopyRegDataByMask(Tdm* DM, const QStringList& RegsNameList, int SourceChanelIndex,
                                  const QVector<int>& DestChanelIndexAr, const QString& ChanelIndexMask)
{
    // An empty request returns before the pending copy is touched, so a copy under way goes on.
    if (DestChanelIndexAr.isEmpty() || !DM) return;
    QPointer<TCopyData>& pending = uCopyData_impl::PendingCopy();
    // This also destroys the modules the old copy owns. With no copy pending the pointer is null
    // and delete does nothing.
    delete pending.data();
    // Without a main window the copy has no owner and stays until the next request deletes it.
    QObject* owner = Application() ? static_cast<QObject*>(Application()->MainWindow()) : nullptr;
    auto* copy = new TCopyData(owner);
    pending = copy;
    copy->CopyDM->setObjectName(QStringLiteral("CopyFunction"));
    copy->CopyDM->DBAutoFill->SetChanelID(SourceChanelIndex);
    copy->CopyDM->DBAutoFill->SetChanelIDMask(ChanelIndexMask);
    copy->CopyDM->Init(DM);
    copy->CopyDM->DBLetter->OnReadAllRegs = [copy](TMBLetter* Sender) { copy->OnCopyReadAllRegs(Sender); };
    copy->RegsNameMaskAr = RegsNameList;
    copy->DestChanelIndexAr = DestChanelIndexAr;
    for (const QString& n : RegsNameList)
        copy->CopyDM->DBAutoFill->RegNameList()->Add(n);
    copy->CopyDM->DBAutoFill->FillRegs();
    // The read comes last because its reply relies on the handler, the masks and the destination
    // list set above.
    copy->CopyDM->DBLetter->ReadAllRegs();
}

TCopyData* TBasicLib::PendingCopy()
{
    return uCopyData_impl::PendingCopy().data();
}
