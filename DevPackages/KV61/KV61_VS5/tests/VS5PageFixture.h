/*
 * Builds an emulated device over the model database and drives its pages through the Qt event
 * loop. StartInfo must run before a page is opened, since Open hands fInfo to the page. Reads and
 * writes are observed by wrapping the existing handlers: the wrapper calls the original and also
 * updates fReads or fWrites, which the waiting helpers and the tests look at. Emul and SetEmul go
 * past the pages and work on the stored register bytes directly.
 */
#pragma once

// The pages of the KV61-VS5 on the emulated relay over the data folder's copy of the built model database:
// a device object at address 5, the pages opened, built and read as a tab shows them, and every write the
// emulation stores ("name AA BB").

#include "VS5Fixture.h"

#include "ExtCtrls.h"
#include "TFDConnection.h"
#include "TMBClient.h"
#include "TMBReg.h"
#include "uJumpAllow.h"
#include "uKV61RK5_StageFrame.h"
#include "uKV61VS5_Info.h"
#include "uKV61_LibRK5.h"
#include "uKVComboBoxRK5.h"
#include "uKVControlsLib.h"
#include "uMBLetters.h"

#include <QApplication>
#include <QDirIterator>
#include <QTimer>
#include <memory>
#include <vector>

using namespace KV61VS5;

namespace vs5test {

inline int Content(TWinControl* C)
{
    return TKVControlsLib::MaxWidthAllKVControls(C, 1.15);
}

// Looks at direct children only, in control order, so controls nested in a panel are not listed.
// The prefixes are case-sensitive.
inline QStringList RegControls(TWinControl* Parent)
{
    QStringList names;
    for (int i = 0; i < Parent->ControlCount(); ++i) {
        const QString n = Parent->Controls(i)->objectName();
        if (n.startsWith("cb") || n.startsWith("sedt") || n.startsWith("edt")) names << n;
    }
    return names;
}

// Builds the expected list for comparisons: Named("cb", {1, 3}) gives "cb1", "cb3".
inline QStringList Named(const QString& Prefix, std::initializer_list<int> Numbers)
{
    QStringList names;
    for (int n : Numbers) names << Prefix + QString::number(n);
    return names;
}

class VS5Pages : public VS5Program
{
protected:
    void TearDown() override
    {
        // Pages hold the raw fInfo pointer from Init, so they are destroyed before it. The map
        // pointer is global and outlives the test, hence the reset to null after the delete.
        fPages.clear();
        fInfo.reset();
        delete KV61VS5_ModBusMap;
        KV61VS5_ModBusMap = nullptr;
        DestroyKV61_LibRK5();
        VS5Program::TearDown();
    }
    void StartInfo(const QString& Lang = QStringLiteral("Ru"))
    {
        StartProgram(Lang);
        CreateKV61_LibRK5();
        KV61VS5_ModBusMap = new TKV61VS5_ModBusMap(nullptr);
        fInfo = std::make_unique<TKV61VS5_Info>();
        fInfo->SetEmul(true);
        fInfo->SetAdres(5);
        TMBClient* client = fInfo->GetClient();
        // The previous handler is saved because it does the storing. The write is logged first, so
        // bytes 01 F4 for a register R add "R 01 F4" to fWrites before they are stored.
        auto store = client->OnSetEmulData;
        client->OnSetEmulData = [this, store](TMBReg* Reg, TBytes& Bytes) {
            fWrites << Reg->Name() + u' ' + QString::fromLatin1(QByteArray(Bytes).toHex(' ').toUpper());
            store(Reg, Bytes);
        };
    }
    // The returned pointer stays owned by fPages and is valid until TearDown. The read handler is
    // wrapped before show and KVActive, so reads they start are counted as well.
    template <class P> P* Open(bool Access = true)
    {
        auto page = std::make_unique<P>();
        P* p = page.get();
        p->SetAlign(alNone);
        p->SetBounds(0, 0, 900, 700);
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
    // fReads is shared by all open pages, so a read finished by another page also ends this wait.
    bool Read(TPnlFrame* Page)
    {
        const int before = fReads;
        Page->KVUpdate();
        return SpinUntil([&] { return fReads > before; }, 3000);
    }
    void Save(TKV61RK5_StageFrame* Page)
    {
        const int reads = fReads;
        Page->btnSaveClick(Page->btnSave);
        // Success means a read has finished after the click. A failed ASSERT leaves only Save, and
        // the calling test goes on.
        ASSERT_TRUE(SpinUntil([&] { return fReads > reads; }, 3000));
    }
    // Searches nested children too. A missing control records a failure but still returns null, so
    // the test continues with that null.
    template <class T = TControl> T* Find(QObject* Page, const QString& Name)
    {
        auto* c = Page->findChild<T*>(Name);
        EXPECT_NE(c, nullptr) << Name.toStdString();
        return c;
    }
    TKVComboBoxRK5* Cb(QObject* Page, const QString& Name) { return Find<TKVComboBoxRK5>(Page, Name); }
    static void Choose(TKVComboBoxRK5* Cb, int Item)
    {
        Cb->SetItemIndex(Item);
        // The change handler is called here explicitly, as a user's choice would do, and is
        // skipped when none is assigned.
        if (Cb->OnChange().Assigned()) Cb->OnChange()(Cb);
    }
    // Takes the first KV61_VS5.db found anywhere below the data folder, or an empty string when
    // there is none.
    QString Copy() const
    {
        QDirIterator copies(fData.path(), {"KV61_VS5.db"}, QDir::Files, QDirIterator::Subdirectories);
        return copies.hasNext() ? copies.next() : QString();
    }
    // Reads over its own connection, so it shows what has reached the database file. "none" means
    // there is no such register row, while an empty result means a row without bytes.
    QByteArray Emul(const QString& Reg)
    {
        TSQLiteConnection db;
        db.Open(Copy(), TSQLiteConnection::TOpenMode::ReadOnly);
        TSQLiteStatement st(db, "SELECT EmulData FROM RegData WHERE RegName = ?");
        st.Bind(1, Reg);
        return st.Step() ? st.Column(0).toByteArray().toHex(' ').toUpper() : QByteArray("none");
    }
    void SetEmul(const QString& Reg, const QByteArray& Hex)
    {
        // fromHex ignores spaces, so "01 F4" and "01F4" store the same two bytes. An unknown
        // register name matches no row and changes nothing.
        fInfo->GetDevDBCon()->ExecSQL("UPDATE RegData SET EmulData = ? WHERE RegName = ?",
                                      {QByteArray::fromHex(Hex), Reg});
    }

    std::unique_ptr<TKV61VS5_Info> fInfo;
    std::vector<std::unique_ptr<TPnlFrame>> fPages;
    QStringList fWrites;
    int fReads = 0;
};

// Answers every leave-page question with one button while it lives.
struct TJumpAnswer
{
    explicit TJumpAnswer(int ModalResult)
    {
        fTimer.setInterval(5);
        // A modal dialog blocks the code that opened it but runs its own event loop, so the timer
        // still fires there and can answer. Asked lets a test check whether a question came up.
        QObject::connect(&fTimer, &QTimer::timeout, [this, ModalResult] {
            if (auto* f = qobject_cast<TfrmJumpAllow*>(QApplication::activeModalWidget())) {
                ++Asked;
                f->SetModalResult(ModalResult);
            }
        });
        fTimer.start();
    }
    int Asked = 0;
    QTimer fTimer;
};

// Register controls that still take input.
inline QStringList Editable(QWidget* Page)
{
    QStringList names;
    // Unlike RegControls, this goes through all nested widgets.
    for (QWidget* w : Page->findChildren<QWidget*>()) {
        const QString n = w->objectName();
        if (!(n.startsWith("cb") || n.startsWith("sedt") || n.startsWith("edt"))) continue;
        const QVariant ro = w->property("ReadOnly");
        // A widget without a ReadOnly property is left out, not counted as editable.
        if (ro.isValid() && !ro.toBool()) names << n;
    }
    return names;
}

} // namespace vs5test
