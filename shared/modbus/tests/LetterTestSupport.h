#pragma once

#include "MBClientTestSupport.h"
#include "MBRegTypeItems.h"
#include "TMBTypeInfo.h"
#include "uMBLetters.h"

#include <QStringList>

// A register as the tests describe it: address, units, bytes per unit, read and write functions.
struct TRegSpec
{
    const char* Name;
    std::uint32_t Adress;
    int Count;
    int BytesInOneReg = 2;
    int FuncRead = 3;
    int FuncWrite = 6;
};

inline TMBReg* AddReg(TMBLetter& group, const TRegSpec& spec)
{
    TMBReg* reg = group.Regs()->Add();
    reg->SetName(QString::fromLatin1(spec.Name));
    reg->SetAdress(spec.Adress);
    reg->SetMBFuncRead(std::uint8_t(spec.FuncRead));
    reg->SetMBFuncWrite(std::uint8_t(spec.FuncWrite));
    reg->SetBytesInOneReg(std::uint8_t(spec.BytesInOneReg));
    reg->SetCount(spec.Count);
    return reg;
}

inline void AddRegs(TMBLetter& group, std::initializer_list<TRegSpec> specs)
{
    for (const TRegSpec& spec : specs)
        AddReg(group, spec);
}

// An unsigned whole-number type of intPart big-endian bytes.
inline void AddNumberType(TMBTypeInfo& types, const QString& name, int intPart)
{
    TMBRegTypeNumber* number = types.TypeNumbers()->Add();
    number->SetName(name);
    number->IntPart = std::uint8_t(intPart);
    number->Multiplier = 1;
    number->MaxValue = 4294967295.0;
}

inline void SetNumberType(TMBReg* reg, const QString& typeName)
{
    reg->SetRegType(rtNum);
    reg->SetRegTypeName(typeName);
}

// A group on the client of ClientOnLoop. Its events go into one log in call order; the counters of the
// all-read and all-written events also remember how many replies had arrived when they fired.
class LetterOnLoop : public ClientOnLoop
{
protected:
    void SetUp() override
    {
        ClientOnLoop::SetUp();
        Watch(group);
        group.SetClient(&client);
    }

    void Watch(TMBLetter& g)
    {
        g.OnReadAllRegs = [this](TMBLetter*) {
            ++readAll;
            repliesAtReadAll = reads.size();
        };
        g.OnWriteAllRegs = [this](TMBLetter*) {
            ++writeAll;
            repliesAtWriteAll = writes.size();
        };
        g.OnNoneAnswer = [this](TMBLetter*, std::uint8_t f) {
            letterLog << QStringLiteral("none %1").arg(f);
        };
        g.OnExeptionAnswer = [this](TMBLetter*, std::uint8_t f) {
            letterLog << QStringLiteral("exception %1").arg(f);
        };
    }

    // The PDUs the slave received since the last call, as hex text.
    QStringList TakeRequests()
    {
        QStringList pdus;
        for (const QByteArray& frame : slave->Requests())
            pdus << QString::fromLatin1(frame.mid(1, frame.size() - 3).toHex());
        slave->ClearRequests();
        return pdus;
    }

    bool WaitReadAll(int count = 1)
    {
        const bool ok = ProcessEventsUntil([&] { return readAll >= count; });
        Settle();
        return ok;
    }
    bool WaitWriteAll(int count = 1)
    {
        const bool ok = ProcessEventsUntil([&] { return writeAll >= count; });
        Settle();
        return ok;
    }

    TMBLetter group;
    int readAll = 0;
    int writeAll = 0;
    qsizetype repliesAtReadAll = -1;
    qsizetype repliesAtWriteAll = -1;
    QStringList letterLog;
};
