#pragma once

// A stage page test: the program folder of the package, the model's register map and a device object
// whose emulated client reads and writes the data folder's copy of the built model database. Pages are
// opened as the group page control opens them, and every write of the emulated relay is recorded.

#include "RK5Fixture.h"

#include "ExtCtrls.h"
#include "Graphics.h"
#include "TFDConnection.h"
#include "TMBClient.h"
#include "TMBReg.h"
#include "TestWait.h"
#include "uFrmPage.h"
#include "uKV61RK5_Info.h"
#include "uKV61RK5_ModBusMap.h"
#include "uKV61_LibRK5.h"
#include "uMBLetters.h"
#include "uProgSettings.h"

#include <QDirIterator>
#include <memory>
#include <vector>

class RK5StagePageFixture : public RK5Program
{
protected:
    void TearDown() override
    {
        fPages.clear();
        fInfo.reset();
        delete KV61RK5_ModBusMap;
        KV61RK5_ModBusMap = nullptr;
        DestroyKV61_LibRK5();
        RK5Program::TearDown();
    }
    void StartInfo(const QString& Lang = QStringLiteral("En"))
    {
        StartProgram(Lang);
        CreateKV61_LibRK5();
        KV61RK5_ModBusMap = new TKV61RK5_ModBusMap(nullptr);
        fInfo = std::make_unique<TKV61RK5_Info>();
        fInfo->SetEmul(true);
        fInfo->SetAdres(1);
        TMBClient* client = fInfo->GetClient();
        auto store = client->OnSetEmulData;
        client->OnSetEmulData = [this, store](TMBReg* Reg, TBytes& Bytes) {
            fWrites << Reg->Name();
            store(Reg, Bytes);
        };
    }
    // The page as the group page control sets it up: placed, given the device and activated; then read.
    template <class P> P* Open(bool Access = true, int W = 900, int H = 700)
    {
        auto page = std::make_unique<P>();
        P* p = page.get();
        p->SetAlign(alNone);
        p->SetBounds(0, 0, W, H);
        p->Init(fInfo.get());
        p->KVAccess(Access);
        auto handler = p->DBLetter->OnReadAllRegs;
        p->DBLetter->OnReadAllRegs = [this, handler](TMBLetter* Sender) {
            handler(Sender);
            ++fReads;
        };
        fPages.push_back(std::move(page));
        p->show();
        p->KVActive();
        EXPECT_TRUE(Read(p));
        return p;
    }
    bool Read(TPnlFrame* Page)
    {
        const int before = fReads;
        Page->KVUpdate();
        return SpinUntil([&] { return fReads > before; }, 3000);
    }
    template <class T = TControl> T* Find(QObject* Page, const QString& Name)
    {
        auto* c = Page->findChild<T*>(Name);
        EXPECT_NE(c, nullptr) << Name.toStdString();
        return c;
    }
    // The data folder's copy of the model database the emulated relay lives in.
    QString Copy() const
    {
        QDirIterator copies(fData.path(), {"KV61_RK5.db"}, QDir::Files, QDirIterator::Subdirectories);
        return copies.hasNext() ? copies.next() : QString();
    }
    QByteArray Emul(const QString& Path, const QString& Reg)
    {
        TSQLiteConnection db;
        db.Open(Path, TSQLiteConnection::TOpenMode::ReadOnly);
        TSQLiteStatement st(db, "SELECT EmulData FROM RegData WHERE RegName = ?");
        st.Bind(1, Reg);
        return st.Step() ? st.Column(0).toByteArray().toHex(' ').toUpper() : QByteArray("none");
    }
    void SetEmul(const QString& Reg, const QByteArray& Hex)
    {
        fInfo->GetDevDBCon()->ExecSQL("UPDATE RegData SET EmulData = ? WHERE RegName = ?",
                                      {QByteArray::fromHex(Hex), Reg});
    }
    static bool Bold(TControl* C) { return C->Font()->Style().testFlag(fsBold); }
    static QStringList ChildNames(TWinControl* Parent)
    {
        QStringList names;
        for (int i = 0; i < Parent->ControlCount(); ++i) names << Parent->Controls(i)->objectName();
        return names;
    }

    std::unique_ptr<TKV61RK5_Info> fInfo;
    std::vector<std::unique_ptr<TPnlFrame>> fPages;
    QStringList fWrites;
    int fReads = 0;
};
