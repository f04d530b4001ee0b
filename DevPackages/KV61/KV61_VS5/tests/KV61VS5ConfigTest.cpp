// The configuration tab of the KV61-VS5 on the emulated relay over the data folder's copy of the built
// model database: the page control, each page's layout, the standard and typed saves, the discrete-input
// option locks and the option structures' bytes.

#include "VS5Fixture.h"

#include "ComCtrls.h"
#include "ExtCtrls.h"
#include "ModbusErrors.h"
#include "PtyModbusSlave.h"
#include "StdCtrls.h"
#include "TFDConnection.h"
#include "TMBClient.h"
#include "TMBRTUConnection.h"
#include "TMBReg.h"
#include "uKV61VS5_ConfigBasic.h"
#include "uKV61VS5_ConfigConnect.h"
#include "uKV61VS5_ConfigDI.h"
#include "uKV61VS5_ConfigDT.h"
#include "uKV61VS5_ConfigKL.h"
#include "uKV61VS5_ConfigKvit.h"
#include "uKV61VS5_ConfigNCEVO.h"
#include "uKV61VS5_ConfigOscil.h"
#include "uKV61VS5_ConfigSignal.h"
#include "uKV61VS5_ConfigStatFider.h"
#include "uKV61VS5_Info.h"
#include "uKV61VS5_frmConfig.h"
#include "uKVComboBoxRK5.h"
#include "uKVControlsLib.h"
#include "uKVEditRK5.h"
#include "uKVSpinEditRK5.h"
#include "uKV61_LibRK5.h"
#include "uKVMessages.h"
#include "uMBLetters.h"

#include <QDirIterator>
#include <QTemporaryDir>
#include <QWheelEvent>
#include <cmath>
#include <memory>
#include <vector>

using namespace KV61VS5;

namespace {

// Measures with the factor 1.15, so the width expectations follow the controls really present
// instead of fixed pixel counts.
int Content(TWinControl* C)
{
    return TKVControlsLib::MaxWidthAllKVControls(C, 1.15);
}

// Looks only at direct children and keeps their index order, so the tests can compare order as
// well as content. The prefix "cb" also takes in the "cbBit" and "cbLst" names; controls with
// other prefixes are left out.
QStringList RegControls(TWinControl* Parent)
{
    QStringList names;
    for (int i = 0; i < Parent->ControlCount(); ++i) {
        const QString n = Parent->Controls(i)->objectName();
        if (n.startsWith("cb") || n.startsWith("sedt") || n.startsWith("edt")) names << n;
    }
    return names;
}

// Named("cbBitNCEVO_Asgn", {2, 3}) gives "cbBitNCEVO_Asgn2" and "cbBitNCEVO_Asgn3".
QStringList Named(const QString& Prefix, std::initializer_list<int> Numbers)
{
    QStringList names;
    for (int n : Numbers) names << Prefix + QString::number(n);
    return names;
}

// Runs pages against an emulated device. StartInfo prepares the globals and the device object,
// Open creates a page and reads it, and Save writes it and waits for the read that follows. Writes
// are logged in fWrites and completed reads counted in fReads, which lets a test wait for
// asynchronous work and then check exact bytes.
class KV61VS5Config : public VS5Program
{
protected:
    // Takes things down in the reverse order of their creation. The pages were initialised with a
    // raw pointer to the device object, so they go before it; the register map and the library
    // follow, and the program base comes last.
    void TearDown() override
    {
        fPages.clear();
        fInfo.reset();
        delete KV61VS5_ModBusMap;
        KV61VS5_ModBusMap = nullptr;
        DestroyKV61_LibRK5();
        VS5Program::TearDown();
    }
    // Must run first in every test, before a page is opened or SetEmul is called, as both use
    // fInfo.
    void StartInfo()
    {
        StartProgram(QStringLiteral("Ru"));
        CreateKV61_LibRK5();
        KV61VS5_ModBusMap = new TKV61VS5_ModBusMap(nullptr);
        fInfo = std::make_unique<TKV61VS5_Info>();
        fInfo->SetEmul(true);
        fInfo->SetAdres(5);
        TMBClient* client = fInfo->GetClient();
        // The original handler is copied before it is replaced, and the new one calls it after
        // logging. Without that call the write would appear in fWrites but never reach the
        // emulated data. An entry is the register name and its bytes in hex, such as
        // "CONFIG_KTT_vn 01 F4".
        auto store = client->OnSetEmulData;
        client->OnSetEmulData = [this, store](TMBReg* Reg, TBytes& Bytes) {
            fWrites << Reg->Name() + u' ' + QString::fromLatin1(QByteArray(Bytes).toHex(' ').toUpper());
            store(Reg, Bytes);
        };
    }
    // Returns a page that has been shown, activated and read. fPages owns it, so the pointer is
    // good only until fPages is cleared. A read that times out marks the test as failed, but the
    // page is still returned.
    template <class P> P* Open(bool Access = true)
    {
        auto page = std::make_unique<P>();
        P* p = page.get();
        p->SetAlign(alNone);
        p->SetBounds(0, 0, 900, 700);
        p->Init(fInfo.get());
        p->KVAccess(Access);
        // The page's own handler runs before the counter goes up, so a test woken by fReads finds
        // the values already handled by the page. DBLetter is touched only after Init.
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
    // The count is taken before the update starts, so a read that finishes inside KVUpdate is
    // noticed too. The counter is shared by all pages from Open, and the wait ends with a false
    // result after 3000 ms.
    bool Read(TPnlFrame* Page)
    {
        const int before = fReads;
        Page->KVUpdate();
        return SpinUntil([&] { return fReads > before; }, 3000);
    }
    // Presses the real save button and takes the next completed read as the end of the save. On a
    // timeout the ASSERT leaves only this helper; the calling test carries on.
    void Save(TKV61RK5_StageFrame* Page)
    {
        const int reads = fReads;
        Page->btnSaveClick(Page->btnSave);
        ASSERT_TRUE(SpinUntil([&] { return fReads > reads; }, 3000));
    }
    // Searches the whole tree below Page, not just its direct children. A missing name fails the
    // test and gives null, so a caller that can go on without the control has to check.
    template <class T = TControl> T* Find(QObject* Page, const QString& Name)
    {
        auto* c = Page->findChild<T*>(Name);
        EXPECT_NE(c, nullptr) << Name.toStdString();
        return c;
    }
    TKVComboBoxRK5* Cb(QObject* Page, const QString& Name) { return Find<TKVComboBoxRK5>(Page, Name); }
    // The change handler is called explicitly after the item is set, so that locks and the save
    // button's state react as they would to a user's choice.
    static void Choose(TKVComboBoxRK5* Cb, int Item)
    {
        Cb->SetItemIndex(Item);
        if (Cb->OnChange().Assigned()) Cb->OnChange()(Cb);
    }
    // Takes the first database of that name anywhere below the data folder, or an empty string if
    // there is none.
    QString Copy() const
    {
        QDirIterator copies(fData.path(), {"KV61_VS5.db"}, QDir::Files, QDirIterator::Subdirectories);
        return copies.hasNext() ? copies.next() : QString();
    }
    // Reads through a separate read-only connection, so the answer is what has reached the
    // database file and not what a page or the client remembers. A register without a row gives
    // "none", which differs from a row with empty data.
    QByteArray Emul(const QString& Reg)
    {
        TSQLiteConnection db;
        db.Open(Copy(), TSQLiteConnection::TOpenMode::ReadOnly);
        TSQLiteStatement st(db, "SELECT EmulData FROM RegData WHERE RegName = ?");
        st.Bind(1, Reg);
        return st.Step() ? st.Column(0).toByteArray().toHex(' ').toUpper() : QByteArray("none");
    }
    // Hex is plain digits, "0C01" for the bytes 0C 01. A page sees the new value only at its next
    // read, so call this before Open or Read.
    void SetEmul(const QString& Reg, const QByteArray& Hex)
    {
        fInfo->GetDevDBCon()->ExecSQL("UPDATE RegData SET EmulData = ? WHERE RegName = ?",
                                      {QByteArray::fromHex(Hex), Reg});
    }

    std::unique_ptr<TKV61VS5_Info> fInfo;
    std::vector<std::unique_ptr<TPnlFrame>> fPages;
    QStringList fWrites;
    // Goes up once for each completed read of any page made by Open. It is never reset; the
    // helpers compare it with an earlier value.
    int fReads = 0;
};

} // namespace

TEST_F(KV61VS5Config, TenTabsInOrderAndOnlyTheActivePageBuilt)
{
    // The form is a local of the test, so it is destroyed before TearDown deletes the device
    // object it was initialised with.
    StartInfo();
    TfrmConfigVS5 frm;
    frm.Init(fInfo.get());
    frm.KVActive();
    // Filled after KVActive, because the rows copy the form's sheet and page pointers as they
    // stand at that moment.
    const struct
    {
        TTabSheet* Sheet;
        const char* Caption;
        QObject* Page;
        const char* Class;
    } tabs[] = {
        {frm.tsBasic, "Общие настройки", frm.frmConfigBasic, "KV61VS5::TfrmConfigBasicVS5"},
        {frm.tsDI, "Входы DI", frm.frmConfigDI, "KV61VS5::TfrmConfigDIVS5"},
        {frm.tsKL, "Выходы KL", frm.frmConfigKL, "KV61VS5::TfrmConfigKLVS5"},
        {frm.tsConnect, "Связь", frm.frmConfigCon, "KV61VS5::TfrmConfigConnectVS5"},
        {frm.tsDT, "Дата и время", frm.frmConfigDT, "KV61VS5::TfrmConfigDTVS5"},
        {frm.tsNCEVO, "НЦЭВО", frm.frmConfigNCEVO, "KV61VS5::TfrmConfigNCEVOVS5"},
        {frm.tsKvit, "Квитирование", frm.frmConfigKvit, "KV61VS5::TfrmConfigKvitVS5"},
        {frm.tsSignal, "Сигнализация", frm.frmConfigSignal, "KV61VS5::TfrmConfigSignalVS5"},
        {frm.tsStationFider, "Название станции/присоед.", frm.frmConfigStatFider, "KV61VS5::TfrmConfigStatFiderVS5"},
        {frm.tsOscilParams, "Параметры осциллографа", frm.frmConfigOscil, "KV61VS5::TfrmConfigOscil"},
    };
    int index = 0;
    for (const auto& t : tabs) {
        SCOPED_TRACE(t.Class);
        EXPECT_TRUE(t.Sheet->TabVisible());
        EXPECT_EQ(t.Sheet->PageIndex(), index++);
        EXPECT_EQ(t.Sheet->Caption(), QString::fromUtf8(t.Caption));
        ASSERT_NE(t.Page, nullptr);
        // The class name includes the namespace, which tells this model's page from a base class
        // page in the same place.
        EXPECT_STREQ(t.Page->metaObject()->className(), t.Class);
        EXPECT_EQ(t.Page->parent(), t.Sheet);
    }
    // Only the active Basic page is built and read.
    EXPECT_EQ(RegControls(frm.frmConfigBasic->pnlMain).size(), 14);
    EXPECT_TRUE(frm.frmConfigDI->findChildren<TKVComboBoxRK5*>().isEmpty());
    EXPECT_TRUE(frm.frmConfigOscil->findChildren<TKVComboBoxRK5*>().isEmpty());
}

TEST_F(KV61VS5Config, BasicPageIsOneColumnAndSavesOnlyTheChangedRegister)
{
    StartInfo();
    auto* page = Open<TfrmConfigBasicVS5>();
    const QStringList names = RegControls(page->pnlMain);
    ASSERT_EQ(names.size(), 14);
    EXPECT_EQ(names.first(), "sedtCONFIG_KTT_vn");
    EXPECT_TRUE(names.contains("cbEnable_VV_Control"));
    EXPECT_TRUE(names.contains("cbGroup_Soedineni"));
    // The first control starts at 20 and each next one 10 below the previous bottom: a height of
    // 24 puts the second at 54. The right edges all end 10 short of the panel's client width.
    int top = 20;
    for (const QString& n : names) {
        TControl* c = Find(page, n);
        EXPECT_EQ(c->Width(), 200) << n.toStdString();
        EXPECT_EQ(c->Top(), top) << n.toStdString();
        EXPECT_EQ(c->Left() + c->Width(), page->pnlMain->ClientWidth() - 10) << n.toStdString();
        top = c->Top() + c->Height() + 10;
    }
    EXPECT_EQ(page->pnlMain->Width(), Content(page->pnlMain));

    auto* ktt = Find<TKVSpinEditRK5>(page, "sedtCONFIG_KTT_vn");
    EXPECT_EQ(ktt->Value(), 400);
    EXPECT_FALSE(page->btnSave->Enabled());
    // The button follows the difference from the value read, not the act of editing: 500 enables
    // it, and going back to 400 disables it again.
    ktt->SetValue(500);
    EXPECT_TRUE(page->btnSave->Enabled());
    ktt->SetValue(400);
    EXPECT_FALSE(page->btnSave->Enabled());
    ktt->SetValue(500);
    fWrites.clear();
    Save(page);
    // 500 is 0x01F4. Comparing the whole list also proves that none of the other thirteen
    // registers was written.
    EXPECT_EQ(fWrites, QStringList{"CONFIG_KTT_vn 01 F4"});
    EXPECT_EQ(Emul("CONFIG_KTT_vn"), "01 F4");
    EXPECT_FALSE(page->btnSave->Enabled());
}

// Each one-list page: what it shows where, and how wide.
TEST_F(KV61VS5Config, RegisterListPagesShowTheirControls)
{
    StartInfo();
    auto* ncevo = Open<TfrmConfigNCEVOVS5>();
    EXPECT_EQ(RegControls(ncevo->pnlLeft), Named("cbBitNCEVO_Asgn", {2, 3, 5, 6, 8, 9}));
    EXPECT_EQ(RegControls(ncevo->pnlRight), Named("cbBitNCEVO_Asgn", {10, 11, 12, 13, 14, 15}));
    // The panel is the sum of both columns times 1.1, rounded to a whole pixel: 200 and 210 give
    // 451.
    EXPECT_EQ(ncevo->pnlMain->Width(),
              int(std::nearbyint((Content(ncevo->pnlLeft) + Content(ncevo->pnlRight)) * 1.1)));
    auto* signal = Open<TfrmConfigSignalVS5>();
    EXPECT_EQ(RegControls(signal->pnlMain), Named("cbBitKL_Signal_Asgn", {10, 11, 14, 15}));
    EXPECT_EQ(Find(signal, "cbBitKL_Signal_Asgn10")->Width(), 180);
    // The pages are opened while the array is being filled and stay alive in fPages. Later checks
    // pick the connection page as single[1], so the order of the rows matters.
    const struct
    {
        TPnlFrame* Page;
        QStringList Names;
    } single[] = {
        {Open<TfrmConfigStatFiderVS5>(), {"edtINFO_Station", "edtINFO_Fider"}},
        {Open<TfrmConfigConnectVS5>(), {"sedtDevAdres", "cbDevSpeed", "cbDevInterface", "cbWriteByNetwork"}},
        {Open<TfrmConfigDTVS5>(), {"cbTime_Summer_To_Winter", "cbCONFIG_TimeSet"}},
        {Open<TfrmConfigKvitVS5>(), {"cbDI_ForKvit"}},
    };
    for (const auto& s : single) {
        SCOPED_TRACE(s.Page->objectName().toStdString());
        EXPECT_EQ(RegControls(s.Page->pnlMain), s.Names);
        for (const QString& n : s.Names) EXPECT_EQ(Find(s.Page, n)->Width(), 150) << n.toStdString();
    }
    EXPECT_EQ(Find<TKVSpinEditRK5>(single[1].Page, "sedtDevAdres")->Value(), 5);
    // The read hands station and feeder to the device object.
    EXPECT_EQ(fInfo->SubStation(), QString::fromUtf8("Б-5"));
}

TEST_F(KV61VS5Config, OutputRelayAndOscillographBoxes)
{
    StartInfo();
    auto* kl = Open<TfrmConfigKLVS5>();
    // The boxes differ in control count and width but must share the height of the first, so a box
    // with 13 controls is as tall as those with 16.
    const struct
    {
        const char* Box;
        int Controls;
        int Width;
    } klBoxes[] = {{"grpBaseParamKL1", 16, 100}, {"grpBaseParamKL2", 16, 100}, {"grpBaseParamKL3", 13, 150}};
    auto* box1 = Find<TGroupBox>(kl, "grpBaseParamKL1");
    for (const auto& b : klBoxes) {
        auto* box = Find<TGroupBox>(kl, b.Box);
        const QStringList names = RegControls(box);
        EXPECT_EQ(names.size(), b.Controls) << b.Box;
        EXPECT_EQ(Find(box, names.first())->Width(), b.Width) << b.Box;
        EXPECT_EQ(box->Height(), box1->Height()) << b.Box;
    }
    EXPECT_FALSE(RegControls(Find<TGroupBox>(kl, "grpBaseParamKL3")).contains("cbWorkMode_KL2"));
    EXPECT_EQ(kl->pnlMain->Width(), Content(kl->pnlLeft) + Content(kl->pnlCentr) + Content(kl->pnlRight) + 30);

    auto* osc = Open<KV61VS5::TfrmConfigOscil>();
    const int counts[] = {2, 10, 8, 1, 10, 8};
    QList<TGroupBox*> boxes;
    for (int k = 1; k <= 6; ++k) {
        auto* box = Find<TGroupBox>(osc, QStringLiteral("grpBaseOscilSet%1").arg(k));
        boxes << box;
        EXPECT_EQ(RegControls(box).size(), counts[k - 1]) << k;
    }
    // The sixth box joins two registers, six controls from the first and two from the second,
    // which makes the eight in counts.
    EXPECT_EQ(RegControls(boxes[5]), Named("cbBitSrc_Oscil_Start_DI_Stypenei", {10, 11, 12, 13, 14, 15}) +
                                         Named("cbBitSrc_Oscil_Start_DI_Stypenei2", {0, 1}));
    EXPECT_EQ(boxes[0]->Caption(), "Время");
    // The six boxes form two columns of three. Box 1 is paired with box 4, 2 with 5 and 3 with 6;
    // partners share top and height, and each column has one width.
    for (int row = 0; row < 3; ++row) {
        EXPECT_EQ(boxes[row]->Width(), boxes[0]->Width());
        EXPECT_EQ(boxes[row + 3]->Width(), boxes[3]->Width());
        EXPECT_EQ(boxes[row + 3]->Top(), boxes[row]->Top());
        EXPECT_EQ(boxes[row + 3]->Height(), boxes[row]->Height());
    }
}

// Bit registers with controls go whole from their last read; a number goes only when changed.
TEST_F(KV61VS5Config, TypedSavesWriteBitRegistersWithTheirReadBits)
{
    StartInfo();
    auto* ncevo = Open<TfrmConfigNCEVOVS5>();
    Choose(Cb(ncevo, "cbBitNCEVO_Asgn9"), 1);
    fWrites.clear();
    Save(ncevo);
    // Bit 9 adds 0x0200 to the 0x0093 already read. The bits of 0x0093 are 0, 1, 4 and 7, for
    // which this page has no controls, so a save built from the controls alone would lose them.
    EXPECT_EQ(fWrites, QStringList{"NCEVO_Asgn 02 93"});

    // Set before the page opens so that its first read picks it up. Only the time is edited below,
    // yet 0C 01 must come back unchanged, which shows that the register is written from what was
    // read.
    SetEmul("Src_Oscil_Run_Stypenei", "0C01");
    auto* osc = Open<KV61VS5::TfrmConfigOscil>();
    Find<TKVSpinEditRK5>(osc, "sedtOsc_Time_Write")->SetValue(5);
    fWrites.clear();
    Save(osc);
    // The order is checked too: the four bit registers come first and the changed number last.
    EXPECT_EQ(fWrites, (QStringList{"Src_Oscil_Run_Stypenei 0C 01", "Src_Oscil_Work_Stypenei 00 00",
                                    "Src_Oscil_Start_DI_Stypenei 00 00", "Src_Oscil_Start_DI_Stypenei2 00 00",
                                    "Osc_Time_Write 00 05"}));
}

TEST_F(KV61VS5Config, DIPageBoxesAndTheOptionLocks)
{
    StartInfo();
    auto* page = Open<TfrmConfigDIVS5>();
    for (int k = 1; k <= 16; ++k) {
        auto* box = Find<TGroupBox>(page, QStringLiteral("grpBase%1").arg(k));
        // Boxes 1 to 8 stand for inputs 2 to 9, box 9 holds the common settings, and from 10 on
        // the box and input numbers agree. Box 3 is therefore DI4 and has 24 controls, while box 6
        // is DI7 and has 23.
        const int input = k <= 8 ? k + 1 : k;
        const int expected = k == 1 ? 2 : k == 9 ? 1 : (input >= 4 && input <= 6 ? 24 : 23);
        EXPECT_EQ(RegControls(box).size(), expected) << k;
    }
    EXPECT_EQ(Find<TGroupBox>(page, "grpBase2")->Caption(), "DI3");
    EXPECT_EQ(Find<TGroupBox>(page, "grpBase9")->Caption(), "Общие");
    EXPECT_EQ(Find<TGroupBox>(page, "grpBase1")->Width(), Find<TGroupBox>(page, "grpBase9")->Width());

    struct TState
    {
        const char* Name;
        int Item;
        bool Enabled;
    };
    // The steps run on one page and build on each other, so their order matters. Option 4 locks
    // the other options of its input, and an action on KL0 resets and locks option 0. Releasing
    // the action unlocks option 0 but does not bring back its earlier 1. In the last step DI5
    // still has its KL0 action, so turning option 4 off frees option 1 but not option 0.
    const struct
    {
        const char* Change;
        int Item;
        std::vector<TState> Expect;
    } steps[] = {
        {"cbBitDI5_Options4", 1,
         {{"cbBitDI5_Options0", 0, false}, {"cbBitDI5_Options3", 0, false}, {"cbBitDI5_Options6", 0, false},
          {"cbLstDI5_Options8", 0, false}, {"cbBitDI5_Options15", 0, false}}},
        {"cbBitDI5_Options4", 0, {{"cbBitDI5_Options0", 0, true}, {"cbLstDI5_Options8", 0, true}}},
        {"cbBitDI3_Options0", 1, {{"cbBitDI3_Options0", 1, true}}},
        {"cbBitAction_DI3_on_KL0", 1, {{"cbBitDI3_Options0", 0, false}}},
        {"cbBitAction_DI3_on_KL0", 0, {{"cbBitDI3_Options0", 0, true}}},
        {"cbBitDI4_Options4", 1, {{"cbBitDI4_Options0", 0, false}}},
        {"cbBitAction_DI4_on_KL0", 1, {{"cbBitDI4_Options0", 0, false}}},
        {"cbBitAction_DI5_on_KL0", 1, {{"cbBitDI5_Options0", 0, false}}},
        {"cbBitDI5_Options4", 1, {{"cbBitDI5_Options0", 0, false}}},
        {"cbBitDI5_Options4", 0, {{"cbBitDI5_Options0", 0, false}, {"cbBitDI5_Options1", 0, true}}},
    };
    int i = 0;
    for (const auto& s : steps) {
        SCOPED_TRACE(testing::Message() << "step " << i++ << ": " << s.Change << " -> " << s.Item);
        Choose(Cb(page, s.Change), s.Item);
        for (const TState& e : s.Expect) {
            auto* cb = Cb(page, e.Name);
            // An ASSERT rather than an EXPECT, since the next lines use the pointer.
            ASSERT_NE(cb, nullptr);
            EXPECT_EQ(cb->ItemIndex(), e.Item) << e.Name;
            EXPECT_EQ(cb->Enabled(), e.Enabled) << e.Name;
        }
    }
    // A read that sets option 4 locks the others the same way.
    SetEmul("DI6_Options", "0010");
    // 0x0010 has only bit 4 set, so this read switches option 4 on without any change made through
    // a control.
    ASSERT_TRUE(Read(page));
    EXPECT_EQ(Cb(page, "cbBitDI6_Options4")->ItemIndex(), 1);
    EXPECT_FALSE(Cb(page, "cbBitDI6_Options1")->Enabled());
}

// Option words come back exactly as read but for the changed item.
TEST_F(KV61VS5Config, DIOptionStructuresAndRelayActionsWriteTheirBytes)
{
    StartInfo();
    // The bytes are written high byte first. Setting bit 0 turns 12 34 into 12 35; choosing item 5
    // in the list at bit 8 turns 12 into 15 and keeps the leading 1. Bit 8 of an action register
    // lands in the first byte, giving 01 00. The row without a control checks that an untouched
    // option word is not written at all.
    const struct
    {
        const char* Reg;
        const char* Before;
        const char* Control;
        int Item;
        const char* Written; // nullptr: no write
    } cases[] = {
        {"DI3_Options", "1234", "cbBitDI3_Options0", 1, "12 35"},
        {"DI3_Options", "1234", "cbLstDI3_Options8", 5, "15 34"},
        {"DI3_Options", "1234", nullptr, 0, nullptr},
        {"DI3_Options", "0000", "cbBitDI3_Options1", 1, "00 02"},
        {"Action_DI3_on_KL", "0000", "cbBitAction_DI3_on_KL0", 1, "00 01"},
        {"Action_DI3_on_KL", "0000", "cbBitAction_DI3_on_KL8", 1, "01 00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Reg << ' ' << c.Before << ' ' << (c.Control ? c.Control : "-"));
        SetEmul(c.Reg, c.Before);
        // The page of the previous case is dropped, so each case starts from a fresh read of the
        // bytes just set.
        fPages.clear();
        auto* page = Open<TfrmConfigDIVS5>();
        if (c.Control) Choose(Cb(page, c.Control), c.Item);
        fWrites.clear();
        Save(page);
        // A save of this page can write other registers as well, so only this one's entries are
        // kept. The space after the name stops a longer name with the same beginning from
        // matching.
        const QStringList mine = fWrites.filter(QString::fromLatin1(c.Reg) + u' ');
        if (!c.Written) {
            EXPECT_TRUE(mine.filter("Options").isEmpty()) << mine.join(", ").toStdString();
            continue;
        }
        EXPECT_EQ(mine, QStringList{QString::fromLatin1(c.Reg) + u' ' + QString::fromLatin1(c.Written)});
        // Checked after the read that ends the save, so the item shown has survived the round
        // trip.
        if (c.Control) EXPECT_EQ(Cb(page, c.Control)->ItemIndex(), c.Item);
    }
}

TEST_F(KV61VS5Config, WheelOverTheDIAndOscillographPagesScrollsATenthOfTheDelta)
{
    StartInfo();
    for (TKV61RK5_StageFrame* page : std::initializer_list<TKV61RK5_StageFrame*>{Open<TfrmConfigDIVS5>(),
                                                                                 Open<KV61VS5::TfrmConfigOscil>()}) {
        // A height of 200 leaves the content taller than the view, so there is room to scroll.
        page->SetBounds(0, 0, 900, 200);
        for (const int delta : {120, 50}) {
            // Set back to 100 for each delta so that the results do not add up: 120 ends at 88 and
            // 50 at 95.
            page->SetVertScrollPosition(100);
            QWheelEvent e(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, delta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(page, &e);
            EXPECT_EQ(page->VertScrollPosition(), 100 - delta / 10) << page->objectName().toStdString();
        }
    }
}

namespace {

// Counts the user-info messages a device window gets.
class TUserInfoCounter : public QWidget
{
public:
    int Count = 0;

protected:
    // Only counts, then passes the event on, so the widget's normal handling is kept.
    bool event(QEvent* E) override
    {
        if (E->type() == QEvent::Type(WM_UPDATE_USER_INFO)) ++Count;
        return QWidget::event(E);
    }
};

} // namespace

// Over a line whose first request and its retries go unanswered: the station page hands no stale names to
// the window, and a bit register that was never read is not written from nothing but named.
TEST_F(KV61VS5Config, OnALineAPageWhoseReadFailedHandsOnAndWritesNothing)
{
    StartInfo();
    const QString why = TPtyModbusSlave::RelaySimUnavailable();
    // A missing simulator fails the test here with its reason; the test is not skipped.
    ASSERT_TRUE(why.isEmpty()) << why.toStdString();
    QStringList errors;
    // The hook holds a reference to the local list, so it is cleared at the end of the test,
    // before the list goes away.
    SetModbusErrorHook([&](const QString& M) { errors << M; });
    // The lost reply first: the device object holds no names yet.
    for (const bool lost : {true, false}) {
        SCOPED_TRACE(lost ? "lost reply" : "whole read");
        QTemporaryDir sim;
        const QString db = sim.filePath("relay.db");
        // Each pass works on its own copy of the model. The copy takes over the permissions of its
        // source, so write access is set explicitly.
        ASSERT_TRUE(QFile::copy(Model(), db));
        QFile::setPermissions(db, QFile::ReadOwner | QFile::WriteOwner);
        TPtyModbusSlave line;
        // In the lost pass the replies to requests 1 to 8 are dropped, which covers the first
        // reads of both pages with their retries.
        const QStringList faults = lost ? QStringList{"--drop", "--fault-at", "1,2,3,4,5,6,7,8"} : QStringList{};
        ASSERT_TRUE(line.StartRelaySim({db}, {}, sim.path(), faults)) << line.Error().toStdString();
        TMBRTUConnection rtu;
        rtu.SetComSettings(TComSet{line.MasterPath(), br115200, psNone, db8, sb1, 1, 300});
        rtu.Open();
        TMBClient client;
        client.Connection()->SetRTU(&rtu);
        client.SetAdres(1);
        TUserInfoCounter window;
        // Emulation is switched off for this pass, and the counting widget takes the place of the
        // device window so that messages to it can be seen.
        fInfo->SetEmul(false);
        fInfo->SetDevRootCtl(&window);
        errors.clear();
        {
            // The station page and the NCEVO page read one after the other.
            TfrmConfigStatFiderVS5 station;
            // Both pages live in this inner block, so they are gone before the window is detached,
            // the port closed and the client destroyed.
            TfrmConfigNCEVOVS5 ncevo;
            int reads = 0;
            for (TKV61RK5_StageFrame* page : std::initializer_list<TKV61RK5_StageFrame*>{&station, &ncevo}) {
                page->SetBounds(0, 0, 600, 300);
                page->Init(fInfo.get());
                // Comes after Init and gives the page the client on the serial line, together with
                // the device object's type information and database.
                page->InitFrame(&client, fInfo->GetMBTypeInfo(), fInfo->GetDevDBCon());
                page->KVAccess(true);
                auto handler = page->DBLetter->OnReadAllRegs;
                page->DBLetter->OnReadAllRegs = [&reads, handler](TMBLetter* Sender) {
                    handler(Sender);
                    ++reads;
                };
                page->KVActive();
                const int before = reads;
                page->KVUpdate();
                // The handler is expected to run after a failed read as well, otherwise the lost
                // pass would stop here. The longer limit of 8000 ms leaves time for the timeouts
                // and retries.
                ASSERT_TRUE(SpinUntil([&] { return reads > before; }, 8000))
                    << line.RelaySimLog().join('\n').toStdString();
            }
            SpinUntil([] { return false; }, 100); // a posted message arrives
            // In Modbus terms this is function 03 from address 0x0010 for 0x0010, that is 16,
            // registers.
            EXPECT_EQ(line.RelaySimRequests(true).first(), "03 00 10 00 10");
            // The name must be present exactly when the reply was not lost. With the lost pass
            // first, a name found there could not be left over from a good read.
            EXPECT_EQ(fInfo->SubStation() == QString::fromUtf8("Б-5"), !lost) << fInfo->SubStation().toStdString();
            EXPECT_EQ(window.Count, lost ? 0 : 1);

            Choose(Cb(&ncevo, "cbBitNCEVO_Asgn9"), 1);
            // Marks the end of the log so far, so that only requests sent by the save are
            // examined.
            const qsizetype sent = line.RelaySimRequests(true).size();
            ncevo.SaveChange();
            // The condition is never true, so this simply runs the event loop for 600 ms. A write
            // that must not happen gives no event to wait for.
            SpinUntil([] { return false; }, 600);
            // Function 06 writes a single register, here at address 0x017C. After a whole read the
            // value is the same 02 93 as on the emulated device; after a lost one there must be no
            // such request, and the error text has to name the register.
            const QStringList writes = line.RelaySimRequests(true).mid(sent).filter(QStringLiteral("06 01 7C"));
            if (lost) {
                EXPECT_TRUE(writes.isEmpty()) << line.RelaySimLog().join(QLatin1Char(10)).toStdString();
                EXPECT_FALSE(errors.filter(QStringLiteral("NCEVO_Asgn")).isEmpty()) << errors.join('\n').toStdString();
            } else {
                EXPECT_EQ(writes, QStringList{"06 01 7C 02 93"});
            }
        }
        // The widget ends with this pass while fInfo lives on, so the pointer is taken back first.
        fInfo->SetDevRootCtl(nullptr);
        rtu.Close();
        line.Stop();
    }
    SetModbusErrorHook({});
}
