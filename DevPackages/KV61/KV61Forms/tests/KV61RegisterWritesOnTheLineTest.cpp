// A settings page of the test model on a relay at address 3 over a serial line (the relay simulator on
// a pseudo-terminal pair): read, changed, written through the page's register container and the
// routines of bit and date-time registers, and read again.

#include "ExtCtrls.h"
#include "KV61/KV61Forms/Units/uCtrlUtils.h"
#include "KV61/KV61Forms/Units/uRegsListContainer.h"
#include "PtyClientFixture.h"
#include "SysUtils.h"
#include "TFDConnection.h"
#include "TKVComboBox.h"
#include "TKVEdit.h"
#include "TKVSpinEdit.h"
#include "TMBReg.h"
#include "TMBRegs.h"
#include "TMBTypeInfo.h"
#include "TestImages.h"
#include "TestWait.h"
#include "uDBAutoFill.h"
#include "uProgSettings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

// Relay and page each get their own writable copy, so a value written by one can reach the other
// over the line but not through a shared file.
QString ModelCopy(const QTemporaryDir& Dir, const QString& Name)
{
    const QString path = Dir.filePath(Name);
    QFile::copy(QStringLiteral(VORNA_KV61TEST_DB), path);
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    return path;
}

class KV61RegisterWritesOnTheLine : public PtyClientFixture
{
protected:
    TPtyModbusSlave::TOptions SlaveOptions() const override
    {
        TPtyModbusSlave::TOptions options =
            TPtyModbusSlave::RelaySimOptions({ModelCopy(fDir, "relay.db")}, {}, fDir.path());
        // Must agree with the address set on the client in SetUp, or the relay would leave the
        // requests unanswered.
        options.SlaveAddress = 3;
        return options;
    }
    void SetUp() override
    {
        PtyClientFixture::SetUp();
        if (!Ready()) return;
        client.SetAdres(3);
        fSavedLang = ProgLanguage;
        ProgLanguage.Ident = QStringLiteral("En");
        fCon.Params().Add("Database=" + ModelCopy(fDir, "page.db"));
        fCon.Open();
        Group.SetClient(&client);
        // The type container is set before any control is bound or register filled, since
        // registers need their types to be shown as text.
        Group.Regs()->SetMBTypeInfo(&Types);
        Fill.SetMBLetter(&Group);
        Fill.SetDBConnection(&fCon);
        Page.setObjectName("pgSettings");
        Page.SetBounds(0, 0, 420, 260);
        I1 = Bind(new TKVSpinEdit(&Page), "I1", "SET_I1", -1, 10);
        Mode = Bind(new TKVComboBox(&Page), "Mode", "SET_MODE", -1, 40);
        Flags8 = Bind(new TKVComboBox(&Page), "Flags8", "SET_FLAGS", 8, 70);
        Wide0 = Bind(new TKVComboBox(&Page), "Wide0", "SET_FLAGS32", 0, 100);
        Wide17 = Bind(new TKVComboBox(&Page), "Wide17", "SET_FLAGS32", 17, 130);
        Station = Bind(new TKVEdit(&Page), "Station", "INFO_Station", -1, 160);
        // DEV_DT has no control on the page, so its name is added by hand; without it the group
        // would have no such register to read or write.
        Fill.RegNameList()->Add("DEV_DT");
        // Called once, after the last name has been added.
        Fill.FillRegs();
    }
    void TearDown() override
    {
        ProgLanguage = fSavedLang;
        PtyClientFixture::TearDown();
    }
    template <class T> T* Bind(T* C, const QString& Name, const QString& RegName, int Bit, int Top)
    {
        C->SetParent(&Page);
        C->setObjectName(Name);
        C->SetBounds(200, Top, 200, 24);
        // The bit is set before the control is bound to its register. Just combos take one; with
        // -1, as for SET_MODE, the combo stands for the whole register.
        if constexpr (std::is_same_v<T, TKVComboBox>) C->SetBitNumber(Bit);
        C->SetRegName(RegName);
        C->SetMBRegsAutoFill(&Fill);
        C->SetMBLetterAutoFill(&Group);
        return C;
    }
    bool ReadAll()
    {
        bool done = false;
        Group.OnReadAllRegs = [&done](TMBLetter*) { done = true; };
        Group.ReadAllRegs();
        const bool ok = SpinUntil([&] { return done; }, 10000);
        // The handler refers to the local variable done. Left in place, a later read would write
        // to a variable that no longer exists.
        Group.OnReadAllRegs = {};
        return ok;
    }
    static void Select(TKVComboBox* C, int Value)
    {
        // Compares the item's integer key, not its position in the list; when no key matches, the
        // selection is left as it was.
        for (int i = 0; i < C->Items()->Count(); ++i)
            if (C->Items()->IntObjects(i) == Value) C->SetItemIndex(i);
    }
    // The function-16 requests of the line, without slave address and check sum.
    QStringList Writes() const
    {
        QStringList out;
        // Requests are hex text, so "10 " at the start is function 0x10 = 16.
        for (const QString& r : line.RelaySimRequests(true))
            if (r.startsWith("10 ")) out << r;
        return out;
    }
    // Count is the total since the line was opened, not the number of new writes. That is why the
    // test waits for 2, then 3, then 4.
    bool WaitWrites(int Count)
    {
        return SpinUntil([&] { return Writes().size() >= Count; }, 10000);
    }

    mutable QTemporaryDir fDir;
    TLangInfo fSavedLang;
    TFDConnection fCon;
    TMBTypeInfo Types;
    TMBLetterAutoFill Group;
    TDBMBRegsAutoFill Fill;
    TPanel Page;
    TKVSpinEdit* I1 = nullptr;
    TKVComboBox* Mode = nullptr;
    TKVComboBox* Flags8 = nullptr;
    TKVComboBox* Wide0 = nullptr;
    TKVComboBox* Wide17 = nullptr;
    TKVEdit* Station = nullptr;
};

} // namespace

TEST_F(KV61RegisterWritesOnTheLine, PageWritesOnlyWhatChangedAndReadsItBack)
{
    if (!Ready()) return;
    ASSERT_TRUE(ReadAll());
    EXPECT_EQ(I1->Text(), "500");
    EXPECT_EQ(Mode->Text(), "Off");
    EXPECT_EQ(Station->Text(), "ПС Северная");

    // One bit and one number are changed; the other controls are left alone so that an unneeded
    // write would show up in the list.
    Select(Flags8, 1);
    I1->SetValue(600);
    TRegsListContainers containers;
    TRegsListContainer* c = containers.AddContainerWithRegNames(&Page, &Group, true, false);
    c->NeedByteSwap = true;
    c->WriteToDevAllControls(&Group, {});
    ASSERT_TRUE(WaitWrites(2));
    QStringList writes = Writes();
    // The order in which the registers are written is not part of the check, so the requests are
    // sorted first.
    writes.sort();
    // The first request writes one register, two bytes, at 0x0050: 0x0258 = 600. The second
    // carries bit 8 set in the high byte (13), while the low byte 36 goes back as it was read.
    EXPECT_EQ(writes, (QStringList{"10 00 50 00 01 02 02 58", "10 00 53 00 01 02 13 36"}));

    Select(Wide0, 1);
    Select(Wide17, 1);
    KV61::WriteBinValuesByRegName(&Page, &Group, "SET_FLAGS32");
    ASSERT_TRUE(WaitWrites(3));
    // Bits 0 and 17 make 0x00020001. It fills two registers from 0x0054, high word first.
    EXPECT_EQ(Writes().value(2), "10 00 54 00 02 04 00 02 00 01");

    KV61::SaveDateTimeToReg(&Group, "DEV_DT", EncodeDate(2026, 3, 5), EncodeTime(14, 7, 9, 0));
    ASSERT_TRUE(WaitWrites(4));
    // Three registers, six bytes: 1A is 26, the year counted from 2000, then month 3, day 5, and
    // 14:07:09 as 0E 07 09.
    EXPECT_EQ(Writes().value(3), "10 00 2D 00 03 06 1A 03 05 0E 07 09");

    // What the relay now holds comes back.
    for (const char* name : {"SET_I1", "SET_FLAGS", "SET_FLAGS32", "DEV_DT"})
        Group.Regs()->GetItemByName(name)->ClearData();
    // The registers were emptied just before, so the values checked below can have come only from
    // this read.
    ASSERT_TRUE(ReadAll());
    EXPECT_EQ(I1->Text(), "600");
    EXPECT_EQ(Group.Regs()->GetItemByName("SET_FLAGS")->DataAr().toHex(), "1336");
    EXPECT_EQ(Group.Regs()->GetItemByName("SET_FLAGS32")->DataAr().toHex(), "00020001");
    EXPECT_DOUBLE_EQ(KV61::GetDateTimeFromReg(&Group, "DEV_DT", 0), EncodeDateTime(2026, 3, 5, 14, 7, 9, 0));
    // After the read the controls agree with the registers again, so a further write would find
    // nothing to send.
    EXPECT_FALSE(c->IsValueChanged());

    const QImage shot = Page.grab().toImage();
    EXPECT_TRUE(ImageNotBlank(shot));
    QDir().mkpath(VORNA_BUILD_DIR "/artefacts");
    EXPECT_TRUE(shot.save(VORNA_BUILD_DIR "/artefacts/kv61-register-writes.png"));
}
