/*
 * Keeps one data module per channel and reads registers on request, either all of one channel or a
 * named set across the channels. Both requests store the receiver, mark the letters through their
 * Tag and start the reads; ReadDone then picks the receiver by the Tag. Init must fill DMList
 * first, because channel numbers are checked against its size. Receivers get pointers to the
 * registers held by the channel letters, not copies.
 */
#include "uChnlAppoint.h"

#include "Exception.h"
#include "ModbusErrors.h"
#include "SysUtils.h"
#include "TMBRegs.h"
#include "TStrings.h"
#include "uDBAutoFill.h"
#include "uDM.h"

TChnlAppoint::TChnlAppoint(QObject* AOwner) : TComponent(AOwner) {}

TChnlAppoint::~TChnlAppoint()
{
    qDeleteAll(DMList);
    DMList.clear();
}

void TChnlAppoint::Init(TMBClient* MBClient, TMBTypeInfo* MBTypeInfo, TFDConnection* DBCon, int Chanels,
                        const QString& ChanelMask, TStrings* RegNameLst)
{
    fIsInited = true;
    for (int n = 1; n <= Chanels; ++n) {
        auto* dm = new Tdm(this);
        dm->setObjectName(QStringLiteral("Chanel_%1").arg(n));
        dm->Init(MBClient, MBTypeInfo, DBCon);
        dm->DBAutoFill->SetChanelID(n);
        dm->DBAutoFill->SetChanelIDMask(ChanelMask);
        if (RegNameLst) dm->DBAutoFill->RegNameList()->AddStrings(*RegNameLst);
        TMBLetter* letter = dm->DBLetter;
        letter->OnReadAllRegs = [this](TMBLetter* l) {
            CallModbusHandler("TChnlAppoint read done", [&] { ReadDone(l); });
        };
        letter->SetTag(0);
        letter->SetChanelID(n);
        dm->DBAutoFill->FillRegs();
        DMList.append(dm);
    }
}

void TChnlAppoint::GetChnlAppoint(std::uint8_t ChanelNumber, TChnlAppointProc Proc)
{
    // Numbers start at 1 while the list starts at 0: with four channels, 1 to 4 pass and map to
    // indexes 0 to 3, and 0 or 5 throws.
    if (ChanelNumber < 1 || ChanelNumber > DMList.size())
        throw Exception(QStringLiteral("ChanelNumber not in range"));
    if (!Proc) throw Exception(QStringLiteral("Proc not assigned"));
    TMBLetter* letter = DMList[ChanelNumber - 1]->DBLetter;
    if (letter->Tag() != 0) throw Exception(QStringLiteral("DBLetter.Tag <> 0"));
    fProcChnl = std::move(Proc);
    // The tag is set before the read starts because ReadDone throws on a letter whose tag is 0.
    letter->SetTag(1);
    try {
        letter->ReadAllRegs();
    } catch (...) {
        // If starting the read throws, the tag is put back here; left at 1, it would make later
        // requests refuse this channel as busy.
        letter->SetTag(0);
        throw;
    }
}

void TChnlAppoint::GetProtectAppoint(const QString& RegNameMask, TProtectAppointProc Proc)
{
    if (RegNameMask.isEmpty()) return;
    if (!Proc) throw Exception(QStringLiteral("Proc not assigned"));
    // A busy channel is refused before any read starts: a started read would later hand that
    // channel's stale registers to the receiver.
    for (Tdm* dm : DMList)
        if (dm->DBLetter->Tag() != 0) throw Exception(QStringLiteral("DBLetter.Tag <> 0"));
    fProcProtect = std::move(Proc);
    // "A|B" becomes the names A and B. The list is kept as a field because ReadDone uses it again
    // to collect the registers.
    fStrAr = RegNameMask.split(u'|');
    fCount = 0;
    fFailed = false;
    for (Tdm* dm : DMList) {
        dm->DBLetter->SetTag(2);
        ++fCount;
        dm->DBLetter->ReadRegsByName(fStrAr);
    }
}

void TChnlAppoint::ReadDone(TMBLetter* Letter)
{
    const std::intptr_t tag = Letter->Tag();
    const bool failed = Letter->RunFailed();
    if (tag == 1) {
        // The tag is released before the failure check and the receiver call, so the channel is
        // idle again on either path, even if the receiver throws.
        Letter->SetTag(0);
        if (failed) {
            ReportModbusError(
                QStringLiteral("TChnlAppoint: channel %1 was not read").arg(Letter->ChanelID()));
            return;
        }
        if (!fProcChnl) return;
        QList<TMBReg*> regs;
        TMBRegs& all = *Letter->Regs();
        for (int i = 0; i < all.Count(); ++i)
            regs << all.Items(i);
        fProcChnl(std::uint8_t(Letter->ChanelID()), regs);
    } else if (tag == 2) {
        Letter->SetTag(0);
        --fCount;
        if (failed) {
            fFailed = true;
            ReportModbusError(
                QStringLiteral("TChnlAppoint: channel %1 was not read").arg(Letter->ChanelID()));
        }
        // Only the last reply gets past this line: with three channels the count falls 2, 1, 0.
        // One failed channel withholds the whole result, since its registers could be stale.
        if (fCount > 0 || !fProcProtect || fFailed) return;
        QList<TMBReg*> regs;
        for (Tdm* dm : DMList)
            for (const QString& name : fStrAr) {
                TMBReg* reg = nullptr;
                // For names A and B the order is A and B of channel 1, then A and B of channel 2.
                // A name that is not found is skipped, so a receiver cannot count on fixed
                // positions.
                if (dm->DBLetter->Regs()->TryGetRegByName(name, reg) && reg) regs << reg;
            }
        fProcProtect(regs);
    } else {
        throw Exception(QStringLiteral("Error Message"));
    }
}
