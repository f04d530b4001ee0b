#pragma once

// A page of the package's register controls on the control test model: an emulated client over the
// data folder's copy of the fixture database, in English, with the model's texts from the fixture.

#include "RK5Fixture.h"

#include "uKV61RK5_ModBusMap.h"
#include "uKV61_LibRK5.h"

#include "ExtCtrls.h"
#include "TFDConnection.h"
#include "TMBClient.h"
#include "TMBReg.h"
#include "TMBRegs.h"
#include "TMBTypeInfo.h"
#include "TestWait.h"
#include "uDBAutoFill.h"
#include "uDM.h"
#include "uKVLib.h"
#include "uLanguage.h"
#include "uMBAutoFillIntf.h"

#include <memory>

class KV61RK5Controls : public RK5Program
{
protected:
    void SetUp() override
    {
        RK5Program::SetUp();
        Install(VORNA_TEST_DB_DIR "/RK5Controls.db", "DevMap/KV61/RK5Controls.db");
        StartProgram(QStringLiteral("En"));
        CreateKV61_LibRK5();
        fMap = std::make_unique<TKV61RK5_ModBusMap>();
        KV61RK5_ModBusMap = fMap.get();
        fCon = std::make_unique<TFDConnection>();
        fCon->SetDriverName("SQLite");
        fCon->Params().SetValue("Database", Fixture());
        fCon->Params().SetValue("OpenMode", "ReadWrite");
        fCon->Open();
        // The model's texts come from the fixture's language table.
        fMap->Lang->SetDBConnection(fCon.get());
        const QString col = KVLib->GetEmulColName(fCon.get()).EmulDataColName;
        fClient = std::make_unique<TMBClient>();
        fClient->SetConnection(KVLib->EmulConnection());
        fClient->OnGetEmulData = [this, col](TMBReg* Reg, TBytes& Bytes) {
            KVLib->GetEmulData(Reg, Bytes, col, fCon.get());
        };
        fClient->OnSetEmulData = [this, col](TMBReg* Reg, TBytes& Bytes) {
            fWrites.append({Reg->Name(), Bytes.toHex(' ')});
            KVLib->SetEmulData(Reg, Bytes, col, fCon.get());
        };
        fDM = std::make_unique<Tdm>();
        fDM->Init(fClient.get(), &fTypes, fCon.get());
        fDM->DBLetter->OnReadAllRegs = [this](TMBLetter*) { ++fReads; };
        fForm = std::make_unique<TPanel>();
        fForm->SetBounds(0, 0, 520, 260);
    }
    void TearDown() override
    {
        fForm.reset();
        fDM.reset();
        fClient.reset();
        fCon.reset();
        KV61RK5_ModBusMap = nullptr;
        fMap.reset();
        DestroyKV61_LibRK5();
        RK5Program::TearDown();
    }

    QString Fixture() const { return ProgFile("DevMap/KV61/RK5Controls.db"); }

    template <class T> T* Bound(const QString& RegName, int Top = 10)
    {
        auto* c = new T(fForm.get());
        c->SetParent(fForm.get());
        c->setObjectName(QStringLiteral("c%1_%2").arg(RegName).arg(Top));
        c->SetBounds(200, Top, 160, 21);
        c->SetRegName(RegName);
        c->SetMBRegsAutoFill(fDM->DBAutoFill);
        c->SetMBLetterAutoFill(fDM->DBLetter);
        return c;
    }
    // Fills the bound registers and reads them all once.
    void ReadAll()
    {
        fDM->DBAutoFill->FillRegs();
        const int before = fReads;
        fDM->DBLetter->ReadAllRegs();
        ASSERT_TRUE(SpinUntil([&] { return fReads > before; }, 3000));
    }
    TMBReg* Reg(const QString& Name) const { return fDM->DBLetter->Regs()->GetItemByName(Name); }
    // Stores the device's bytes in the register and hands them to the bound controls, as a read does.
    void Receive(const QString& Name, const QByteArray& Hex)
    {
        TMBReg* r = Reg(Name);
        ASSERT_NE(r, nullptr) << Name.toStdString();
        r->SetDataAr(QByteArray::fromHex(Hex));
        r->DataToValue();
        for (QObject* c : fDM->DBLetter->ControlList().Items())
            if (auto* af = qobject_cast<IMBAutoFill*>(c); af && af->MBRegNames() == Name) af->SetRegValue(*r);
    }
    // The bytes of the next write, waiting for the emulated client; "none" when nothing comes.
    QByteArray NextWrite(int TimeoutMs = 1000)
    {
        const int before = int(fWrites.size());
        if (!SpinUntil([&] { return fWrites.size() > before; }, TimeoutMs)) return "none";
        return fWrites.back().second;
    }
    static bool Bold(TControl* C) { return C->Font()->Style().testFlag(fsBold); }

    std::unique_ptr<TKV61RK5_ModBusMap> fMap;
    std::unique_ptr<TFDConnection> fCon;
    std::unique_ptr<TMBClient> fClient;
    TMBTypeInfo fTypes;
    std::unique_ptr<Tdm> fDM;
    std::unique_ptr<TPanel> fForm;
    QList<QPair<QString, QByteArray>> fWrites;
    int fReads = 0;
};

