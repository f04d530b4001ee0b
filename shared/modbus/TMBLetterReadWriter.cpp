#include "TMBLetterReadWriter.h"

#include "TMBReg.h"

TMBLetterReadWriter::TMBLetterReadWriter(TMBLetter* Sender) : fLetter(std::make_unique<TMBLetter>())
{
    if (Sender) fLetter->Assign(Sender);
    fLetter->OnReadAllRegs = [this](TMBLetter*) { After(); };
    fLetter->OnWriteAllRegs = [this](TMBLetter*) { After(); };
}

TMBLetterReadWriter::~TMBLetterReadWriter() = default;

void TMBLetterReadWriter::AssignRegs(const QStringList& Names)
{
    fRegs.clear();
    for (const QString& name : Names)
        if (TMBReg* reg = fLetter->Regs()->GetItemByName(name)) fRegs.append(reg);
}

void TMBLetterReadWriter::AssignRegs(const TMBRegList& Regs)
{
    fRegs = Regs;
}

void TMBLetterReadWriter::AssignProcs(const TNotifyEvent& AfterEvent, const TLetterAfterProc& AfterProc)
{
    fAfterEvent = AfterEvent;
    fAfterProc = AfterProc;
}

void TMBLetterReadWriter::ReadArray()
{
    fLetter->ReadRegsByArray(fRegs);
}

void TMBLetterReadWriter::ReadRegsByArray(const TNotifyEvent& AfterEvent, const TLetterAfterProc& AfterProc)
{
    AssignProcs(AfterEvent, AfterProc);
    ReadArray();
}

void TMBLetterReadWriter::WriteArray()
{
    for (TMBReg* reg : std::as_const(fRegs))
        if (reg->MBFuncWrite() != 0x65 && reg->MBFuncWrite() != 0x66)
            fLetter->WriteReg(reg, 0, reg->DataAr());
}

double TMBLetterReadWriter::GetFloatValue(const QString& Name, double Default) const
{
    const TMBReg* reg = fLetter->Regs()->GetItemByName(Name);
    // A register that holds no decoded value yet has no number to give either.
    return reg && reg->ValueRe() != TRegValue::NoReal ? reg->ValueRe() : Default;
}

void TMBLetterReadWriter::After()
{
    // Copies: the callback may destroy this tool.
    if (fAfterEvent.Assigned()) {
        const TNotifyEvent event = fAfterEvent;
        event(fLetter.get());
    } else if (fAfterProc) {
        const TLetterAfterProc proc = fAfterProc;
        proc();
    }
}
