/*
 * Decides from the relay's type code whether a communication board is fitted and, if so, reads its
 * three identification registers into display texts. Init must come first: it fills the letter's
 * registers from the names the forms database has and decodes the code. SendRequest then starts
 * the read, and its completion arrives in DBLetterReadAllRegs, which converts the values and calls
 * the stored callback.
 */
#include "udmComCheck.h"

#include "Exception.h"
#include "ExceptionGuard.h"
#include "SysUtils.h"
#include "TMBReg.h"
#include "TMBRegs.h"
#include "TStrings.h"
#include "uDBAutoFill.h"
#include "uMBLetters.h"
#include "uRegNamesInDB.h"

#include <QStringList>

namespace {

const QString cRegVer = QStringLiteral("COM_Ver");
const QString cRegSerial = QStringLiteral("COM_SerialNumber");
const QString cRegBootLoad = QStringLiteral("COM_VerPO_BootLoad");

// An erased board answers all ones: no value.
bool NoValue(const TBytes& Data)
{
    // Empty data also returns true, as no byte contradicts it.
    for (std::uint8_t b : Data)
        if (b != 0xFF) return false;
    return true;
}

} // namespace

TdmComCheck::TdmComCheck(QObject* AOwner) : Tdm(AOwner)
{
    DBLetter->OnReadAllRegs = [this](TMBLetter* Sender) { Guarded([&] { DBLetterReadAllRegs(Sender); }); };
}

void TdmComCheck::Init(TMBClient* MBClient, TMBTypeInfo* MBTypeInfo, TFDConnection* DBCon, const QString& DevSpec)
{
    Tdm::Init(MBClient, MBTypeInfo, DBCon);
    DBAutoFill->RegNameList()->Clear();
    DBLetter->Regs()->Clear();
    const QStringList names = RegNamesInDB(DBCon, {cRegVer, cRegSerial, cRegBootLoad});
    // Just the names found in the database are requested, so a missing one surfaces later, in
    // TakeValues, and not here.
    for (const QString& name : names)
        DBAutoFill->RegNameList()->Add(name);
    if (!names.isEmpty()) DBAutoFill->FillRegs();
    DecodeSpec(DevSpec);
}

void TdmComCheck::DecodeSpec(const QString& DevSpec)
{
    if (DevSpec.size() < 7) return;
    // Fifth character: the board's kind; sixth: its protocol set.
    const int kind = StrToInt(DevSpec.mid(4, 1));
    const int protocols = StrToInt(DevSpec.mid(5, 1));
    // Example: "XXXX230" has kind 2 and protocol set 3, so a board is present with Modbus RTU,
    // 103, 104 and GOOSE. A pair outside both branches leaves the fields unchanged.
    if (kind == 1 && protocols == 1) {
        fDezUdivuInDev = cpidNo;
        fEnable = false;
        fSupportProtocol = {};
    } else if ((kind == 2 || kind == 3) && (protocols == 2 || protocols == 3)) {
        fDezUdivuInDev = cpidYes;
        fEnable = true;
        fSupportProtocol = cpspModBusRTU | cpsp103 | cpsp104;
        if (protocols == 3) fSupportProtocol |= cpspGoose;
    }
}

void TdmComCheck::SendRequest(const TAfterResponse& AfterResponse)
{
    if (!fEnable) {
        if (AfterResponse) AfterResponse(this);
        return;
    }
    fAfterResponse = AfterResponse;
    fVersion = QStringLiteral("-");
    // Nothing to read (a forms database without the board's rows): the completion says what is missing.
    if (DBLetter->Regs()->Count() == 0) {
        Guarded([this] { DBLetterReadAllRegs(DBLetter); });
        return;
    }
    DBLetter->ReadAllRegs();
}

void TdmComCheck::DBLetterReadAllRegs(TMBLetter*)
{
    // The callback is taken out of the member before it runs, so it can call SendRequest again
    // without its new callback being cleared afterwards.
    const TAfterResponse after = std::move(fAfterResponse);
    fAfterResponse = nullptr;
    try {
        TakeValues();
    } catch (...) {
        // The callback is told of the end of the read even on failure; the conversion error is
        // then rethrown.
        if (after) Guarded([&] { after(this); });
        throw;
    }
    if (after) after(this);
}

QString TdmComCheck::MissingRegText(const QString& Name) const
{
    return QStringLiteral("Reg not found: '%1'").arg(Name);
}

void TdmComCheck::TakeValues()
{
    const auto reg = [this](const QString& Name) {
        TMBReg* r = DBLetter->Regs()->GetItemByName(Name);
        if (!r) throw Exception(MissingRegText(Name));
        return r;
    };
    fVersion = reg(cRegVer)->DataToValue().Srt;

    TMBReg* serial = reg(cRegSerial);
    if (NoValue(serial->DataAr())) {
        fSerialNumber = QStringLiteral("-");
    } else {
        // Bytes 1, 2 and 10 become "1.2.10".
        QStringList parts;
        for (std::uint8_t b : serial->DataAr())
            parts << QString::number(b);
        fSerialNumber = parts.join(u'.');
    }

    TMBReg* boot = reg(cRegBootLoad);
    fVerPOBootLoad = NoValue(boot->DataAr()) ? QStringLiteral("-") : boot->DataToValue().Srt;
}
