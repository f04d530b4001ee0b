#pragma once

#include "ExtCtrls.h"
#include "TMBClient.h"
#include "TMBConnection.h"
#include "TMBReg.h"
#include "TMBRegs.h"
#include "TMBTypeInfo.h"
#include "TestWait.h"
#include "uDBAutoFill.h"

#include <gtest/gtest.h>

// A register group on an emulated client that records what is written, with its own type container
// and a panel for the controls.
struct TKVBench
{
    TKVBench()
    {
        Con.SetConnectionType(mbEmul);
        Client.SetConnection(&Con);
        Client.OnSetEmulData = [this](TMBReg* Reg, TBytes& Data) { Writes.append({Reg->Name(), Data}); };
        Client.OnGetEmulData = [this](TMBReg* Reg, TBytes& Data) {
            if (Device.contains(Reg->Name())) Data = Device.value(Reg->Name());
        };
        Group.SetClient(&Client);
        Group.Regs()->SetMBTypeInfo(&Types);
        Form.SetBounds(0, 0, 600, 400);
    }

    TMBReg* AddReg(const QString& Name, TRegType Type, const QString& TypeName, int BytesInOneReg, int Count,
                   const QString& Caption = {})
    {
        TMBReg* r = Group.Regs()->Add();
        r->SetName(Name);
        r->SetRegType(Type);
        r->SetRegTypeName(TypeName);
        r->SetBytesInOneReg(std::uint8_t(BytesInOneReg));
        r->SetCount(Count);
        r->SetMBFuncWrite(16);
        r->SetCaption(Caption);
        r->SetTypeInfo(&Types);
        return r;
    }
    TMBRegTypeNumber* AddNumber(const QString& Name, double Min, double Max, double Step, double Mult, int IntPart,
                                int RealPart)
    {
        TMBRegTypeNumber* t = Types.TypeNumbers()->Add();
        t->SetName(Name);
        t->MinValue = Min;
        t->MaxValue = Max;
        t->SetStep(Step);
        t->Multiplier = Mult;
        t->IntPart = std::uint8_t(IntPart);
        t->RealPart = std::uint8_t(RealPart);
        return t;
    }
    // Stores the device's bytes in the register and decodes them, as a read does.
    static void Receive(TMBReg* Reg, const QByteArray& Hex)
    {
        Reg->SetDataAr(QByteArray::fromHex(Hex));
        Reg->DataToValue();
    }
    // The bytes of the next write, waiting for the emulated client.
    QByteArray NextWrite(int TimeoutMs = 1000)
    {
        const int before = int(Writes.size());
        if (!SpinUntil([&] { return Writes.size() > before; }, TimeoutMs)) return "none";
        return Writes.back().second.toHex(' ');
    }

    TMBTypeInfo Types;
    TMBConnection Con;
    TMBClient Client;
    TMBLetterAutoFill Group;
    TPanel Form;
    QList<QPair<QString, TBytes>> Writes;
    QHash<QString, TBytes> Device;
};
