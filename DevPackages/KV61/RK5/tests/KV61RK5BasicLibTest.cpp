// Pages built from register names with the package's toolbox: the controls each entry makes, their
// names, binding and places; group boxes; the questions before a page is left; and the writes that fold
// a page's bit and field boxes into one request per register.

#include "RK5ControlsFixture.h"

#include "uBasicLibRK5.h"
#include "uKV61RK5_Info.h"
#include "uKVComboBoxRK5.h"
#include "uKVEditRK5.h"
#include "uKVSpinEditRK5.h"

#include "ComCtrls.h"
#include "Exception.h"
#include "MBRegTypeItems.h"
#include "MessageBoxService.h"
#include "ModalDriver.h"
#include "ModbusErrors.h"
#include "PtyModbusSlave.h"
#include "StdCtrls.h"
#include "TMBRTUConnection.h"
#include "uJumpAllow.h"
#include "uKVControlsLib.h"
#include "uKVLibRoutines.h"

#include <QDir>
#include <QFile>

namespace {

// A page that answers the page interfaces and records what it was asked.
class TTestPage : public TPanel, public IKVFrame, public INeedReadAware
{
    Q_OBJECT
    Q_INTERFACES(IKVFrame INeedReadAware)
public:
    explicit TTestPage(QObject* AOwner = nullptr) : TPanel(AOwner) {}
    void KVUpdate() override { ++Updates; }
    void KVAccess(bool Value) override { Access.append(Value); }
    bool IsChange() override { return Changed; }
    void SaveChange() override
    {
        // The flag is copied at the moment of saving, so a test can tell whether NeedRead was set
        // before the save or only after it.
        ++Saves;
        NeedReadAtSave = NeedRead;
    }
    void SetNeedRead(bool Value) override { NeedRead = Value; }
    bool GetNeedRead() override { return NeedRead; }

    bool Changed = false;
    bool NeedRead = false;
    bool NeedReadAtSave = false;
    int Saves = 0;
    int Updates = 0;
    QList<bool> Access;
};

// A changed control of one register bit or field, whatever its kind.
class TFieldControl : public TPanel, public IMBWrite
{
    Q_OBJECT
    Q_INTERFACES(IMBWrite)
public:
    // Reports itself as changed whatever its value, and its WriteToDev does nothing; a write seen
    // in a test that uses it must therefore come from the routine that folds the fields, not from
    // the control.
    TFieldControl(QObject* AOwner, const QString& RegName, int Bit, std::uint32_t Value)
        : TPanel(AOwner), fRegName(RegName), fBit(Bit), fValue(Value)
    {}
    void WriteToDev() override {}
    bool IsValueChange() const override { return true; }
    QString MBRegNames() const override { return fRegName; }
    int GetRegBitNumber() const override { return fBit; }
    std::uint32_t GetRegValue() const override { return fValue; }

private:
    QString fRegName;
    int fBit;
    std::uint32_t fValue;
};

// Base of the tests below: a page with a column on it, the registers already filled, and helpers
// that build entries into the column, list what came out and find controls by name. Access is off
// unless a test asks for it, so built controls start read-only.
class KV61RK5BasicLib : public KV61RK5Controls
{
protected:
    void SetUp() override
    {
        KV61RK5Controls::SetUp();
        // Owner and parent of the built controls: a page, and a 300 wide column on it.
        fPage = new TTestPage(fForm.get());
        fPage->SetParent(fForm.get());
        fPage->SetName("pgTest");
        fPage->SetBounds(0, 0, 500, 400);
        // The column is owned by the page, not by the form. The ownership checks rely on this, as
        // some builders give a control the parent's owner and others the parent itself.
        fParent = new TPanel(fPage);
        fParent->SetParent(fPage);
        fParent->SetName("pnlColumn");
        fParent->SetBounds(0, 0, 300, 400);
        fDM->DBAutoFill->SetChanelID(-1);
        Fill({"LST_MODE", "BIN_KL", "NUM_T", "TXT_NOTE", "STR_WIDE", "STR_OPT", "NUM_T%", "BIN_BLOCK", "BIN_WIDE"});
    }
    // Registers the group holds before a page is built; the read tests leave out those without data.
    void Fill(const QStringList& Regs)
    {
        for (const QString& r : Regs)
            fDM->DBAutoFill->RegNameList()->Add(r);
        fDM->DBAutoFill->FillRegs();
    }
    void FillUntyped()
    {
        Fill({"COL_X", "NONE_X"});
        // As a fill without types leaves a collection.
        Reg("COL_X")->SetRegType(rtCollection);
    }

    TControlArray Build(const QStringList& Entries, bool Access = false)
    {
        // Left and top margin are 10, the control width is 150 and the gap is 10; the expected
        // positions in the tests follow from these and the column width of 300.
        return TBasicLibRK5::AddKVControls(fParent, Entries, fDM->DBAutoFill, fDM->DBLetter, Changed(), Access,
                                           10, 10, 150, 10);
    }
    TNotifyEvent Changed()
    {
        return TNotifyEvent([this](QObject*) { ++fChanges; });
    }
    QStringList Names(TWinControl* W) const
    {
        QStringList r;
        TKVControlsLib::ChildProcControl(W, [&](TControl* c) {
            // Caption labels sit beside the controls on the same parent; filtering by IMBAutoFill
            // leaves just the register controls in the list.
            if (qobject_cast<IMBAutoFill*>(c)) r.append(c->Name());
        });
        return r;
    }
    static QStringList Names(const TControlArray& A)
    {
        QStringList r;
        for (TControl* c : A)
            r.append(c->Name());
        return r;
    }
    template <class T> T* Find(const QString& Name) const
    {
        return qobject_cast<T*>(TBasicLibRK5::FindControlByName(fPage, Name));
    }
    void ClearPage()
    {
        for (TControl* c : fParent->ControlList())
            delete c;
        if (TControl* c = Find<TControl>("cbLST_MODE")) delete c;
    }

    TTestPage* fPage = nullptr;
    TPanel* fParent = nullptr;
    int fChanges = 0;
};

} // namespace

// ---------------------------------------------------------------------------------------------------
// Building

TEST_F(KV61RK5BasicLib, AddKVControlsMakesOneNamedBoundControlPerTypeAndStopsAtAnUnknownRegister)
{
    SetLogFile("rk5-basic.log", false, false);
    FillUntyped();
    // NONE_X is unknown and stands before TXT_NOTE on purpose: building ends there, so TXT_NOTE
    // must get no control although its own register is fine.
    const TControlArray made = Build({"LST_MODE", "BIN_KL[0,3,5]{Реле @BitStr}", "NUM_T", "NONE_X", "TXT_NOTE"});
    // The returned array holds one control per entry, and for the three bit boxes of BIN_KL that
    // is the last one, bit 5. The next check walks the column and finds all three.
    EXPECT_EQ(Names(made), QStringList({"cbLST_MODE", "cbBitBIN_KL5", "sedtNUM_T"}));
    EXPECT_EQ(Names(fParent), QStringList({"cbLST_MODE", "cbBitBIN_KL0", "cbBitBIN_KL3", "cbBitBIN_KL5", "sedtNUM_T"}));
    EXPECT_EQ(Find<TControl>("edtTXT_NOTE"), nullptr);

    auto* mode = Find<TKVComboBoxRK5>("cbLST_MODE");
    ASSERT_NE(mode, nullptr);
    EXPECT_EQ(mode->Owner(), fPage); // the parent's owner
    EXPECT_EQ(mode->RegName(), "LST_MODE");
    QList<int> tops;
    for (const char* bitName : {"cbBitBIN_KL0", "cbBitBIN_KL3", "cbBitBIN_KL5"}) {
        SCOPED_TRACE(bitName);
        auto* bit = Find<TKVComboBoxRK5>(bitName);
        ASSERT_NE(bit, nullptr);
        // Bit boxes belong to the column itself, unlike the box of a whole register above, which
        // belongs to the column's owner.
        EXPECT_EQ(bit->Owner(), fParent);
        EXPECT_TRUE(bit->HiFirst());
        EXPECT_TRUE(bit->UseMask());
        EXPECT_EQ(bit->RegCaptionMask(), "Реле @BitStr");
        EXPECT_EQ(bit->RegName(), "BIN_KL");
    }
    EXPECT_EQ(Find<TKVComboBoxRK5>("cbBitBIN_KL3")->BitNumber(), 3);
    auto* time = Find<TKVSpinEditRK5>("sedtNUM_T");
    ASSERT_NE(time, nullptr);
    EXPECT_TRUE(time->CheckMinValue() && time->CheckMaxValue());
    for (TControl* c : fParent->ControlList()) {
        if (!qobject_cast<IMBAutoFill*>(c)) continue; // caption labels
        SCOPED_TRACE(c->Name().toStdString());
        // The controls are placed from the right edge: 300 - 150 - 10 = 140. The anchors checked
        // below hold them to that edge when the column gets wider.
        EXPECT_EQ(c->Left(), 140);
        EXPECT_EQ(c->Width(), 150);
        EXPECT_TRUE(c->property("ReadOnly").toBool());
        EXPECT_EQ(c->Anchors(), TAnchors(akTop | akRight));
        EXPECT_EQ(c->property("MBLetterAutoFill").value<TMBLetterAutoFill*>(), fDM->DBLetter);
        if (c->Height() == 21) tops.append(c->Top());
    }
    // The first control is at 10 + 10 = 20, and each next one adds the height 21 and the gap 10:
    // 51, then 82. Controls of another height were left out of the list above.
    EXPECT_EQ(tops.mid(0, 3), QList<int>({20, 51, 82}));

    // A page that silently loses its later settings says so in the log.
    QFile log(LogFileName());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(log.readAll());
    // One line break means one message: the stop is logged once, with the register and the page,
    // and nothing is logged for the entries that were built.
    EXPECT_EQ(text.count("\r\n"), 1) << text.toStdString();
    EXPECT_TRUE(text.contains("NONE_X") && text.contains("pgTest")) << text.toStdString();
}

TEST_F(KV61RK5BasicLib, EachEntryCarriesItsOwnIndexesAndMask)
{
    SetLogFile("rk5-entries.log", false, false);
    FillUntyped();
    struct TCase
    {
        const char* Why;
        QStringList Entries;
        int ChanelID;
        QStringList Built;
        QString Mask;
    };
    // BIN_KL gets boxes only for the indexes its own entry lists before the mask. So the first
    // case builds nothing, and in the third the plain BIN_KL does not take over the [2] of the
    // entry before it.
    const TCase cases[] = {
        {"indexes after the mask are lost", {"BIN_KL{m}[1]"}, -1, {}, ""},
        {"indexes before the mask count", {"BIN_KL[1]{m}"}, -1, {"cbBitBIN_KL1"}, "m"},
        {"a plain entry has no index list", {"BIN_KL[2]", "BIN_KL"}, -1, {"cbBitBIN_KL2"}, ""},
        {"a collection is skipped", {"COL_X", "NUM_T"}, -1, {"sedtNUM_T"}, ""},
        {"! becomes the channel", {"LST_MODE", "NUM_T!"}, 2, {"cbLST_MODE"}, ""},
        {"structure items by index", {"STR_WIDE[0,8,12]"}, -1, {"cbBitSTR_WIDE0", "cbLstSTR_WIDE8"}, ""},
    };
    for (const TCase& k : cases) {
        SCOPED_TRACE(k.Why);
        // With channel 2 the entry NUM_T! asks for NUM_T2, which is not a known register, so
        // building stops after cbLST_MODE. The log check after the loop looks for that completed
        // name.
        fDM->DBAutoFill->SetChanelID(k.ChanelID);
        Build(k.Entries);
        EXPECT_EQ(Names(fPage), k.Built);
        if (auto* bit = Find<TKVComboBoxRK5>("cbBitBIN_KL1")) {
            EXPECT_EQ(bit->RegCaptionMask(), k.Mask);
            EXPECT_TRUE(bit->UseMask());
        }
        if (auto* bit = Find<TKVComboBoxRK5>("cbBitBIN_KL2")) EXPECT_FALSE(bit->UseMask());
        // In STR_WIDE index 0 gives a bit box and index 8 a list box named cbLst, while 12 begins
        // no item and gives no control. The size check at the end of the test shows the same, with
        // size 0 at 12.
        if (auto* field = Find<TKVComboBoxRK5>("cbLstSTR_WIDE8")) {
            EXPECT_EQ(field->BitNumber(), 8);
            EXPECT_EQ(field->Items()->Count(), 4);
            EXPECT_GE(field->Height(), 22);
            EXPECT_GE(Find<TControl>("cbBitSTR_WIDE0")->Height(), 22);
        }
        ClearPage();
    }
    QFile log(LogFileName());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(log.readAll()).contains("NUM_T2"));

    fDM->DBAutoFill->SetChanelID(-1);
    // An index that is not a number raises an exception, unlike an unknown register, which ends
    // the building with a log line.
    EXPECT_THROW(Build({"BIN_KL[x]"}), Exception);

    const TMBRegTypeStructureArray items =
        Reg("STR_WIDE")->TypeInfo()->TypeStructurs()->ItemsByStructurName("sWide");
    for (auto [index, size] : {std::pair{2, 1}, {8, 4}, {12, 0}})
        EXPECT_EQ(TBasicLibRK5::GetStrucItemSize(items, index), size) << index;
}

TEST_F(KV61RK5BasicLib, TheExBuildersOwnEverythingByTheParentAndDropEmptyBoxes)
{
    // Bit 16 stands in the middle so that a gap left by the dropped box would show, and
    // NUM_T%[1,2] asks for two numbered controls of one register.
    const QStringList entries{"LST_MODE", "BIN_KL[16]", "NUM_T%[1,2]", "BIN_KL[0]"};
    for (bool withEvent : {true, false}) {
        SCOPED_TRACE(withEvent ? "Ex" : "Ex1");
        const TControlArray made =
            withEvent ? TBasicLibRK5::AddKVControlsEx(fParent, entries, fDM->DBAutoFill, fDM->DBLetter, Changed(),
                                                      true, 10, 10, 150, 30, 10)
                      : TBasicLibRK5::AddKVControlsEx1(fParent, entries, fDM->DBAutoFill, fDM->DBLetter, true, 10,
                                                       10, 150, 30, 10);
        // Bit 16 is beyond BIN_KL: its box has no items and is gone; the next control takes its top.
        EXPECT_EQ(Names(made), QStringList({"cbLST_MODE", "sedtNUM_T1", "sedtNUM_T2", "cbBitBIN_KL0"}));
        // Starting from 10, the tops come out as 20, 60, 100 and 140: height 30 plus gap 10 at
        // each step, with no space kept for bit 16.
        int top = 10;
        for (TControl* c : made) {
            SCOPED_TRACE(c->Name().toStdString());
            EXPECT_EQ(c->Owner(), fParent);
            EXPECT_EQ(c->Height(), 30);
            EXPECT_EQ(c->Top(), top + 10);
            top = c->Top() + c->Height();
            EXPECT_FALSE(c->property("ReadOnly").toBool());
            // The indexes 1 and 2 go into the names of the spin edits only; both still report the
            // register as NUM_T%, with the percent sign.
            EXPECT_EQ(qobject_cast<IMBAutoFill*>(c)->MBRegNames(),
                      c->Name().startsWith("sedt") ? "NUM_T%" : c->Name().startsWith("cbL") ? "LST_MODE" : "BIN_KL");
        }
        auto* mode = qobject_cast<TKVComboBoxRK5*>(made[0]);
        // -1 marks a control that stands for the whole register and not for a bit.
        EXPECT_EQ(mode->BitNumber(), -1);
        EXPECT_EQ(mode->OnChange().Assigned(), withEvent);
        EXPECT_EQ(qobject_cast<TKVComboBoxRK5*>(made[3])->OnChange().Assigned(), withEvent);
        // Even when a change event is passed in, the spin edit's OnChange stays unassigned; the
        // combo boxes are the ones that take it.
        EXPECT_FALSE(qobject_cast<TKVSpinEditRK5*>(made[1])->OnChange().Assigned());
        // The second round builds the same names under the same owner, so the first round's
        // controls have to go before it starts.
        qDeleteAll(made);
    }
}

TEST_F(KV61RK5BasicLib, GroupBoxesAreNamedCountedAndRebuilt)
{
    TGroupBox* box = TBasicLibRK5::CreateGBKVControls("grpBase", 1, fParent);
    EXPECT_EQ(box->Name(), "grpBase1");
    EXPECT_EQ(box->Caption(), "grpBase1");
    EXPECT_EQ(box->Tag(), 0);
    EXPECT_EQ(box->Left(), 0);
    EXPECT_EQ(box->contentsMargins(), QMargins(5, 5, 5, 5));
    EXPECT_EQ(box->Owner(), fPage);
    // The first grpBase1 still exists, so asking for the same prefix and number again must raise
    // an exception and not return a second box.
    try {
        TBasicLibRK5::CreateGBKVControls("grpBase", 1, fParent);
        ADD_FAILURE() << "a second grpBase1 was made";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "Cannot create item");
    }

    // The register names come from a data module of their own, so the list can be emptied and
    // refilled for a case without touching the registers of fDM.
    Tdm source;
    source.Init(fClient.get(), &fTypes, fCon.get());
    const QStringList five{"LST_MODE", "NUM_T", "TXT_NOTE", "BIN_KL[0]", "BIN_KL[1]"};
    auto boxesOf = [&](const TControlArray& List) {
        QList<QPair<QString, int>> r;
        for (TControl* b : List)
            r.append({b->Name(), int(Names(qobject_cast<TWinControl*>(b)).size())});
        return r;
    };
    struct TCase
    {
        QStringList Names;
        bool Steps;
        QList<QPair<QString, int>> Boxes;
    };
    // All cases pass the same 2. Five registers fall into boxes of 3 and 2 when Steps is false and
    // into 2, 2 and 1 when it is true; a single register gives no box at all.
    const TCase cases[] = {
        {five, false, {{"GroupBox0", 3}, {"GroupBox1", 2}}},
        {five, true, {{"GroupBox0", 2}, {"GroupBox1", 2}, {"GroupBox2", 1}}},
        {{"LST_MODE"}, false, {}},
    };
    TControlArray boxes;
    for (const TCase& k : cases) {
        source.DBAutoFill->RegNameList()->Clear();
        for (const QString& n : k.Names)
            source.DBAutoFill->RegNameList()->Add(n);
        QPoint total;
        // Each call gets the boxes of the call before it: freed at once, so the names are free again.
        TBasicLibRK5::AddGroupBoxesWithKVControls(boxes, total, fParent, &source, fDM.get(), 2, QPoint(5, 7), 25, 30,
                                                  "Stage ", {"A", "B"}, TNotifyEvent(), true, k.Steps, false);
        EXPECT_EQ(boxesOf(boxes), k.Boxes);
        if (boxes.isEmpty()) continue;
        // The first box is the fullest, and the total height follows from it: 25 * 3 + 30 = 105 in
        // the first case, 25 * 2 + 30 = 80 in the second.
        const int perBox = k.Boxes[0].second;
        EXPECT_EQ(total.y(), 25 * perBox + 30);
        EXPECT_EQ(boxes[0]->Top(), 7);
        EXPECT_EQ(boxes[1]->Top(), 7 + boxes[0]->Height() + 10);
        EXPECT_EQ(boxes[0]->property("Caption").toString(), "Stage A");
        const int widest = TKVControlsLib::MaxWidthAllKVControls(qobject_cast<TWinControl*>(boxes[0]), 1.2);
        EXPECT_GE(boxes[0]->Width(), widest);
        // The boxes share one width although they hold different controls, so the total width is
        // that of any box plus the left offset of 5.
        EXPECT_EQ(boxes[0]->Width(), boxes[1]->Width());
        EXPECT_EQ(total.x(), boxes.back()->Width() + 5);
    }
}

TEST_F(KV61RK5BasicLib, SmallRoutines)
{
    // The position counts from 1: from the third character on, "cdef" is reversed to "fedc" and
    // put before the untouched "ab".
    EXPECT_EQ(TBasicLibRK5::ReverseStringUp("abcdef", 3), "fedcab");
    EXPECT_EQ(TBasicLibRK5::ReverseStringDown("   "), "");
    EXPECT_EQ(TBasicLibRK5::ReverseStringDown("ab "), " ba");
    // Both cuts use the first separator: CutTo keeps what follows it, CutAfter what precedes it.
    // Without a separator CutAfter returns the text as it is.
    EXPECT_EQ(TBasicLibRK5::CutTo("a=b=c", "="), "b=c");
    EXPECT_EQ(TBasicLibRK5::CutAfter("a=b=c", "="), "a");
    EXPECT_EQ(TBasicLibRK5::CutAfter("abc", "="), "abc");
    QStringList sorted{"a", "c"};
    EXPECT_EQ(TBasicLibRK5::InsertString(sorted, "b"), 1);
    EXPECT_EQ(sorted, QStringList({"a", "b", "c"}));
    // A string already in the list is not added again; the result is the complement of its index,
    // ~2 = -3, so it is negative. That "d" then lands at 3 shows that the list still had three
    // entries.
    EXPECT_EQ(TBasicLibRK5::InsertString(sorted, "c"), ~2);
    EXPECT_EQ(TBasicLibRK5::InsertString(sorted, "d"), 3);
    // The words are 1, 2 and 3, and the result starts with the second one. It has four places for
    // the two words asked, and the places not filled stay 0.
    EXPECT_EQ(TBasicLibRK5::ArrayByte_To_UInt16(QByteArray::fromHex("000100020003"), 0, 2),
              QVector<std::uint16_t>({2, 3, 0, 0}));
    // A reply too short for the words asked leaves them 0 instead of reading past it.
    EXPECT_EQ(TBasicLibRK5::ArrayByte_To_UInt16(QByteArray::fromHex("00010002"), 0, 2),
              QVector<std::uint16_t>({2, 0, 0, 0}));
    // 0xF0 shifted right by 4 is 0xF, and two bits of that are 3. In the next line the width 32
    // reaches past the top of the word, and the one bit left there is returned.
    EXPECT_EQ(TBasicLibRK5::GetBitInt(0xF0, 4, 2), 3u);
    EXPECT_EQ(TBasicLibRK5::GetBitInt(0x80000000u, 31, 32), 1u);

    const TMBTypeInfo* types = Reg("BIN_KL")->TypeInfo();
    const TMBRegTypeBin* kl = types->TypeBins()->GetItemByName("bin_KL");
    const TMBRegTypeList* two = types->TypeLists()->GetItemByName("lst_Two");
    ASSERT_TRUE(kl && two);
    // -7 is a marker: bit 16 lies outside the two bytes, so the text is empty and the value must
    // not be touched. Bit 2 of the byte 34 is set and does change it to 1.
    std::int32_t value = -7;
    EXPECT_EQ(TBasicLibRK5::ValueFromBinListEvent(kl, -1, QByteArray::fromHex("1234"), 16, 2, false, 0, &value), "");
    EXPECT_EQ(value, -7);
    EXPECT_EQ(TBasicLibRK5::ValueFromBinListEvent(kl, -1, QByteArray::fromHex("1234"), 2, 2, false, 0, &value), "Да");
    EXPECT_EQ(value, 1);
    // With the flag set the routine returns the bit's name instead of its state; the names count
    // from 1, so bit 9 is number 10.
    EXPECT_EQ(TBasicLibRK5::ValueFromBinListEvent(kl, -1, QByteArray::fromHex("1234"), 9, 2, true, 0), "Реле 10");
    EXPECT_EQ(TBasicLibRK5::ValueFromTypeListEvent(two, 0x30, 4, 2, &value), "Three");
    EXPECT_EQ(value, 3);

    // The field at bit 8 of the word as the relay sends it (02 01): the decoded value holds the low
    // byte first and is exchanged back.
    Receive("STR_OPT", "0201");
    EXPECT_EQ(TBasicLibRK5::GetStrValueByReg(Reg("STR_OPT"), 8, false, false, &value), "Two");
    EXPECT_EQ(value, 2);
    Receive("BIN_KL", "1234");
    // Bit 2 is set in the byte 34 and clear in the byte 12, so the opposite answers of these two
    // lines show that the third argument decides which byte is looked at.
    EXPECT_EQ(TBasicLibRK5::GetStrValueByReg(Reg("BIN_KL"), 2, true, false), "Да");
    EXPECT_EQ(TBasicLibRK5::GetStrValueByReg(Reg("BIN_KL"), 2, false, false), "Нет");
    Receive("LST_MODE", "00000005");
    EXPECT_EQ(TBasicLibRK5::GetStrValueByReg(Reg("LST_MODE"), 0, true, false), "Сигнал");

    TProgressBar bar(nullptr);
    // A negative number sets the bar's maximum to its absolute value, and a positive one moves the
    // position, so the maximum has to be sent first.
    TBasicLibRK5::IntProgressEvent(&bar, -40);
    TBasicLibRK5::IntProgressEvent(&bar, 12);
    EXPECT_EQ(bar.Max(), 40);
    EXPECT_EQ(bar.Position(), 12);
}

TEST_F(KV61RK5BasicLib, LayoutCountsHiddenChildrenAndStacksOnlyVisibleOnes)
{
    TPanel owner(nullptr);
    owner.SetBounds(0, 0, 300, 200);
    auto* a = new TPanel(&owner);
    auto* b = new TPanel(&owner);
    auto* c = new TPanel(&owner);
    for (TPanel* p : {a, b, c})
        p->SetParent(&owner);
    a->SetBounds(0, 0, 100, 21);
    b->SetBounds(5, 150, 50, 30);
    c->SetBounds(0, 0, 80, 21);
    b->SetVisible(false);
    // Right-aligned with margin 10: a goes to 300 - 100 - 10 = 190, c to 300 - 80 - 10 = 210. The
    // hidden b keeps its place and takes no room, so c is at 10 + 21 + 5 = 36.
    TBasicLibRK5::CntrlAlign(&owner, 10, 10, 5, {a, b, c});
    EXPECT_EQ(a->BoundsRect().topLeft(), QPoint(190, 10));
    EXPECT_EQ(c->BoundsRect().topLeft(), QPoint(210, 36));
    EXPECT_EQ(b->BoundsRect().topLeft(), QPoint(5, 150));
    // The hidden child is lowest; an aligned one does not count.
    EXPECT_EQ(TBasicLibRK5::AutoHigth(&owner), 180);
    b->SetAlign(alBottom);
    // With b aligned, c is the lowest child that counts: 36 + 21 = 57. Before that the hidden b
    // gave 150 + 30 = 180.
    EXPECT_EQ(TBasicLibRK5::AutoHigth(&owner), 57);

    c->SetName("Deep");
    c->SetText("found");
    // The name is matched without regard to case, and the last argument comes back when no control
    // has it.
    EXPECT_EQ(TBasicLibRK5::FindTextOfControlByName(&owner, "deep", "none"), "found");
    EXPECT_EQ(TBasicLibRK5::FindTextOfControlByName(&owner, "other", "none"), "none");
}

// ---------------------------------------------------------------------------------------------------
// Access and questions

TEST_F(KV61RK5BasicLib, AccessSwitchesEveryRegisterControlAndNestedPages)
{
    auto* nested = new TTestPage(fPage);
    nested->SetParent(fParent);
    nested->SetName("pgNested");
    Build({"LST_MODE", "BIN_KL[0]", "NUM_T", "TXT_NOTE"}, true);
    // This edit lies on the nested page and not in the column, so it shows that the walk goes on
    // into a page after calling that page's KVAccess.
    auto* edit = new TKVEditRK5(nested);
    edit->SetParent(nested);
    for (bool access : {false, true}) {
        TBasicLibRK5::SetAccessToAllCntrl(fPage, access);
        for (const char* name : {"cbLST_MODE", "cbBitBIN_KL0", "sedtNUM_T", "edtTXT_NOTE"})
            EXPECT_EQ(Find<TControl>(name)->property("ReadOnly").toBool(), !access) << name;
        EXPECT_EQ(edit->ReadOnly(), !access);
        EXPECT_EQ(fPage->Access.back(), access);
        EXPECT_EQ(nested->Access.back(), access);
    }
}

TEST_F(KV61RK5BasicLib, LeavingAChangedPageAsksAndAnswersAsTheUserChose)
{
    // An unchanged page and a null page are both answered with true at once. No dialog may open
    // here, as nothing has been arranged to close it.
    EXPECT_TRUE(TBasicLibRK5::KVChangeConfirm(static_cast<QObject*>(fPage), "Leave?"));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(TBasicLibRK5::KVChangeConfirm(static_cast<QObject*>(nullptr), "Leave?"));

    fPage->Changed = true;
    struct TCase
    {
        const char* Button;
        // A pointer to a member, so each row names the button to press and the loop applies it to
        // whichever dialog instance opens.
        TButton* TfrmJumpAllow::*Pick;
        bool Answer;
        int Saves;
    };
    const TCase cases[] = {{"cancel", &TfrmJumpAllow::btnCancel, false, 0},
                           {"do not save", &TfrmJumpAllow::btnNoSave, true, 0},
                           {"save", &TfrmJumpAllow::btnSave, true, 1}};
    for (const TCase& k : cases) {
        SCOPED_TRACE(k.Button);
        fPage->Saves = 0;
        QString shown;
        // Set up before the question is asked, because KVChangeConfirm does not return until the
        // dialog is closed.
        WhenModal<TfrmJumpAllow>([&](TfrmJumpAllow* f) {
            shown = f->lbl->Caption();
            (f->*k.Pick)->Click();
        });
        EXPECT_EQ(TBasicLibRK5::KVChangeConfirm(static_cast<QObject*>(fPage), "Leave the page?"), k.Answer);
        EXPECT_EQ(fPage->Saves, k.Saves);
        EXPECT_EQ(shown, "Leave the page?");
    }

    // The page hears NeedRead before it saves.
    WhenModal<TfrmJumpAllow>([](TfrmJumpAllow* f) { f->btnSave->Click(); });
    EXPECT_TRUE(TBasicLibRK5::KVChangeConfirmWithNeedRead(fPage, "", true));
    EXPECT_TRUE(fPage->NeedReadAtSave);

    // mrYes closes the dialog with a result that none of the accepted answers uses; it must raise
    // an exception and not count as leave or stay.
    WhenModal<TfrmJumpAllow>([](TfrmJumpAllow* f) { f->SetModalResult(mrYes); });
    try {
        TBasicLibRK5::KVChangeConfirm(static_cast<QObject*>(fPage), "");
        ADD_FAILURE() << "no exception";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "Unknown answer");
    }
}

TEST_F(KV61RK5BasicLib, SettingsQuestionsUseTheModelsTextsAndAChangeOfSettingsRereadsTheWindow)
{
    TScopedRecordingMessageBoxes boxes;
    // The answers are used up in order, Yes for the factory settings and No for the refresh, which
    // is why the two calls give true and false.
    boxes.Answer({IDYES, IDNO});
    EXPECT_TRUE(TBasicLibRK5::ConfirmDefaultUstWriteToDev());
    EXPECT_FALSE(TBasicLibRK5::ShowConfirmUpdateDevUstForm());
    ASSERT_EQ(boxes.Requests().size(), 2u);
    EXPECT_EQ(boxes.Requests()[0].Caption, "Warning");
    EXPECT_EQ(boxes.Requests()[0].Text,
              "All settings of the device will be replaced by the factory settings. Continue?");
    EXPECT_EQ(boxes.Requests()[1].Caption, "Attention");
    EXPECT_EQ(boxes.Requests()[1].Text, "The settings of the device have changed. Refresh the current page?");
    EXPECT_EQ(boxes.Requests()[1].Buttons(), MB_YESNO);

    TKV61RK5_Info info;
    info.frmMainPgcRK5 = fPage;
    // Yes to the first event refreshes the page once. After the No to the second the counter must
    // still be 1.
    boxes.Answer({IDYES, IDNO});
    info.OnUstChangeEvent(&info);
    EXPECT_EQ(fPage->Updates, 1);
    info.OnUstChangeEvent(&info);
    EXPECT_EQ(fPage->Updates, 1);

    // With these language rows gone and the connection set again, the question still appears, with
    // "Error" as both text and caption.
    fCon->ExecSQL("DELETE FROM Language WHERE FormName = 'ProgSys_msg'");
    fMap->Lang->SetDBConnection(fCon.get());
    boxes.Answer({IDNO});
    TBasicLibRK5::ShowConfirmUpdateDevUstForm();
    EXPECT_EQ(boxes.Requests().back().Text, "Error");
    EXPECT_EQ(boxes.Requests().back().Caption, "Error");
}

// ---------------------------------------------------------------------------------------------------
// Writes

TEST_F(KV61RK5BasicLib, ABitNameRegisterIsWrittenOnceFromAllItsBoxes)
{
    QStringList reports;
    SetModbusErrorHook([&](const QString& m) { reports.append(m); });
    struct TCase
    {
        const char* Why;
        QByteArray Device;
        QList<QPair<int, int>> Boxes; // bit, selected item (-1 none)
        QByteArray Written;
        int Reports;
    };
    // In 12 34, bit 9 is bit 1 of 12: clearing it gives 10, and setting bit 0 of 34 gives 35. In
    // the third case bit 2 is set in 34 and has no selection, so it survives in 35.
    const TCase cases[] = {
        {"bit 9 is bit 1 of the high byte", "1234", {{0, 1}, {9, 0}}, "10 35", 0},
        {"two bits, one write", "0000", {{0, 1}, {3, 1}}, "00 09", 0},
        {"no selection leaves the bit", "1234", {{2, -1}, {0, 1}}, "12 35", 0},
        {"a bit beyond the register is skipped", "1234", {{0, 1}, {20, 1}, {9, 0}}, "10 35", 1},
    };
    for (const TCase& k : cases) {
        SCOPED_TRACE(k.Why);
        reports.clear();
        QStringList entries;
        for (auto [bit, item] : k.Boxes)
            entries.append(QStringLiteral("BIN_KL[%1]").arg(bit));
        Build(entries, true);
        Receive("BIN_KL", k.Device);
        for (auto [bit, item] : k.Boxes)
            if (auto* cb = Find<TKVComboBoxRK5>(QStringLiteral("cbBitBIN_KL%1").arg(bit))) cb->SetItemIndex(item);
        const int before = int(fWrites.size());
        TBasicLibRK5::WriteBinRegToDev(fParent, "BIN_KL", TBytes(), 0);
        EXPECT_EQ(NextWrite(), k.Written);
        // A second write would show up here; two changed boxes of one register must end in a
        // single request.
        EXPECT_EQ(NextWrite(100), "none");
        EXPECT_EQ(int(fWrites.size()) - before, 1);
        // Bit 20 does not fit the 16 bits of BIN_KL, which gives one report; the boxes before and
        // after it still go into the write.
        EXPECT_EQ(reports.size(), k.Reports) << reports.join('\n').toStdString();
        ClearPage();
    }
    SetModbusErrorHook({});

    // Boxes of another type's register, and a register without boxes, write nothing; the list form
    // writes each name in order.
    Build({"LST_MODE", "BIN_KL[0]", "BIN_BLOCK[2]"}, true);
    Find<TKVComboBoxRK5>("cbLST_MODE")->SetItemIndex(2);
    TBasicLibRK5::WriteBinRegToDev(fParent, "LST_MODE", TBytes(), 0);
    TBasicLibRK5::WriteBinRegToDev(fParent, "BIN_WIDE", TBytes(), 0);
    EXPECT_EQ(NextWrite(200), "none");
    fWrites.clear();
    TBasicLibRK5::WriteBinRegToDev(fParent, QStringList{"BIN_BLOCK", "BIN_KL"}, TBytes(), 0);
    // The two names are given in the reverse of the order in which their boxes were built, so the
    // checks below prove that the list sets the order of the writes.
    ASSERT_TRUE(SpinUntil([&] { return fWrites.size() == 2; }, 2000));
    EXPECT_EQ(fWrites[0].first, "BIN_BLOCK");
    EXPECT_EQ(fWrites[1].first, "BIN_KL");
}

TEST_F(KV61RK5BasicLib, WriteAllRegWritesBitRegistersWholeAndTheRestThroughTheirControls)
{
    try {
        TBasicLibRK5::WriteAllReg(nullptr, fDM->DBLetter, fParent);
        ADD_FAILURE() << "no exception";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "Write error: argument missing");
    }
    fDM->DBAutoFill->RegNameList()->Clear();
    // BIN_KL is listed twice, once with a mask, and an empty name ends the list. The save has to
    // reduce this to one write of BIN_KL and pass over the empty name.
    for (const char* n : {"NUM_T", "BIN_KL[0]", "LST_MODE", "BIN_KL[3]{m}", ""})
        fDM->DBAutoFill->RegNameList()->Add(n);
    Build({"LST_MODE", "BIN_KL[0,3]", "NUM_T"}, true);
    ReadAll();
    Find<TKVComboBoxRK5>("cbLST_MODE")->SetItemIndex(2);
    Find<TKVSpinEditRK5>("sedtNUM_T")->SetValue(600);
    TBasicLibRK5::WriteAllReg(fDM->DBAutoFill, fDM->DBLetter, fParent);
    ASSERT_TRUE(SpinUntil([&] { return fWrites.size() == 3; }, 2000));
    EXPECT_EQ(NextWrite(200), "none");
    QStringList written;
    for (const auto& w : fWrites)
        written.append(w.first);
    // BIN_KL goes out first although NUM_T leads the list, because the bit registers are written
    // before the other controls.
    EXPECT_EQ(written, QStringList({"BIN_KL", "LST_MODE", "NUM_T"}));
    // No bit box was changed, yet the register is written, with the value it was read with.
    EXPECT_EQ(fWrites[0].second, "12 34");
}

TEST_F(KV61RK5BasicLib, StructureRegistersFoldTheirChangedFieldsIntoOneWord)
{
    TMBReg* opt = Reg("STR_OPT");
    Receive("STR_OPT", "0000");
    auto field = [&](const QString& RegName, int Bit, std::uint32_t Value) {
        auto* c = new TFieldControl(fParent, RegName, Bit, Value);
        c->SetParent(fParent);
        c->SetName(QStringLiteral("fld%1").arg(Bit) + (RegName == "STR_OPT" ? "opt" : ""));
        return c;
    };
    // -1 shows that the count is really set: without any field on the page both the value and the
    // count must come back as 0.
    int count = -1;
    EXPECT_EQ(TBasicLibRK5::GetStructurValue(fParent, opt, count, {}), 0u);
    EXPECT_EQ(count, 0);

    // A field of a wider item keeps only the bits that fit below bit 32.
    Receive("STR_WIDE", "00000000");
    // 0xF at bit 30 has room for two bits and gives 0xC0000000; the 1 at bit 2 adds 4, which makes
    // 0xC0000004.
    field("STR_WIDE", 30, 0xF);
    field("STR_WIDE", 2, 1);
    EXPECT_EQ(TBasicLibRK5::GetStructurValue(fParent, Reg("STR_WIDE"), count, {}), 0xC0000004u);
    EXPECT_EQ(count, 2);
    // Bit 33 is outside a 32-bit value; the exception names the control, so the wrong field can be
    // found on the page.
    field("STR_WIDE", 33, 1);
    try {
        TBasicLibRK5::GetStructurValue(fParent, Reg("STR_WIDE"), count, {});
        ADD_FAILURE() << "no exception";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "Invalid bit number fld33");
    }
    ClearPage();

    // The value hook turns the decoded value into the edited one and back.
    QList<std::pair<std::int32_t, bool>> calls;
    const TGetSetValueFunc hook = [&](TMBReg*, std::int32_t V, bool DoGet) {
        calls.append({V, DoGet});
        // The hook's 0x1331 fills bits that the fields must then replace: 2 at bit 8 gives 0x1231,
        // 0 at bit 0 gives 0x1230 and 1 at bit 2 gives 0x1234. Merely adding set bits to the old
        // value would miss the first two steps.
        return DoGet ? std::uint32_t(V) | 0x1331u : std::uint32_t(V);
    };
    field("STR_OPT", 8, 0x6); // the 2-bit list field takes 2 of 6
    field("STR_OPT", 0, 0);
    field("STR_OPT", 2, 1);
    for (bool swap : {false, true}) {
        calls.clear();
        TBasicLibRK5::WriteStructurRegToDev(fParent, "STR_OPT", fDM->DBLetter, hook, swap);
        // The value is 0x1234 both times; the swap flag alone decides which of its bytes goes out
        // first.
        EXPECT_EQ(NextWrite(), swap ? "12 34" : "34 12");
        // The second pass starts from what the first one wrote.
        EXPECT_EQ(calls, (QList<std::pair<std::int32_t, bool>>{{swap ? 0x1234 : 0, true}, {0x1234, false}}));
    }

    // A register that is not one word is not written at all.
    QStringList reports;
    SetModbusErrorHook([&](const QString& m) { reports.append(m); });
    field("STR_WIDE", 8, 1);
    TBasicLibRK5::WriteStructurRegToDev(fParent, "STR_WIDE", fDM->DBLetter, {}, false);
    SetModbusErrorHook({});
    EXPECT_EQ(NextWrite(200), "none");
    EXPECT_EQ(reports.size(), 1);
}

// ---------------------------------------------------------------------------------------------------
// A page end to end

TEST_F(KV61RK5BasicLib, ABuiltPageReadsSavesAndReadsAgain)
{
    fDM->DBAutoFill->RegNameList()->Clear();
    for (const char* n : {"LST_MODE", "BIN_KL[0,3,5]", "NUM_T"})
        fDM->DBAutoFill->RegNameList()->Add(n);
    Build({"LST_MODE", "BIN_KL[0,3,5]", "NUM_T"}, true);
    fForm->show();
    // The page reads what it built, as a page's refresh does.
    const auto read = [this] {
        // The counter is taken before the request, so the wait ends on this read and not on an
        // earlier one; after 3 seconds it gives up and returns false.
        const int before = fReads;
        fDM->DBLetter->ReadAllRegs();
        return SpinUntil([&] { return fReads > before; }, 3000);
    };
    ASSERT_TRUE(read());
    auto* mode = Find<TKVComboBoxRK5>("cbLST_MODE");
    auto* bit0 = Find<TKVComboBoxRK5>("cbBitBIN_KL0");
    EXPECT_EQ(mode->RegCaption()->Caption(), "Mode");
    EXPECT_EQ(bit0->RegCaption()->Caption(), "Реле 1");
    EXPECT_EQ(mode->Text(), "Введено");
    // The register holds 12 34, and 34 is 0011 0100 in binary: bits 0 and 3 are clear and bit 5 is
    // set, hence No, No and Yes in these boxes.
    EXPECT_EQ(bit0->Text(), "Нет");
    EXPECT_EQ(Find<TKVComboBoxRK5>("cbBitBIN_KL3")->Text(), "Нет");
    EXPECT_EQ(Find<TKVComboBoxRK5>("cbBitBIN_KL5")->Text(), "Да");
    EXPECT_EQ(Find<TKVSpinEditRK5>("sedtNUM_T")->Value(), 500);

    bit0->SetItemIndex(bit0->Items()->IndexOf("Да"));
    mode->SetItemIndex(mode->Items()->IndexOf("Сигнал"));
    EXPECT_TRUE(Bold(bit0));
    EXPECT_TRUE(Bold(mode));
    // One changed control on the column is enough for the page to count as unsaved; after the save
    // and the second read the same call must give false.
    EXPECT_TRUE(TKVControlsLib::ChekValToSave(fParent));
    QDir().mkpath(VORNA_BUILD_DIR "/artefacts");
    fForm->grab().save(VORNA_BUILD_DIR "/artefacts/rk5-basic-page.png");

    TBasicLibRK5::WriteAllReg(fDM->DBAutoFill, fDM->DBLetter, fParent);
    // NUM_T was not edited, so two writes are expected and not three.
    ASSERT_TRUE(SpinUntil([&] { return fWrites.size() == 2; }, 2000));
    const QString sql = QStringLiteral("SELECT EmulData FROM RegData WHERE RegName = ?");
    // Setting bit 0 turns 1234 into 1235 and leaves the bits without a box as they were. The list
    // register below stores 5, the value that belongs to the chosen text.
    EXPECT_EQ(fCon->ExecSQLScalar(sql, {"BIN_KL"}).toByteArray().toHex(), "1235");
    EXPECT_EQ(fCon->ExecSQLScalar(sql, {"LST_MODE"}).toByteArray().toHex(), "00000005");

    // The marks are checked after this second read, when the controls have the device's own values
    // to compare with again.
    ASSERT_TRUE(read());
    EXPECT_EQ(bit0->Text(), "Да");
    EXPECT_EQ(mode->Text(), "Сигнал");
    EXPECT_FALSE(Bold(bit0));
    EXPECT_FALSE(Bold(mode));
    EXPECT_FALSE(TKVControlsLib::ChekValToSave(fParent));
}

// The same save on a serial line to a Modbus slave this project did not write.
TEST_F(KV61RK5BasicLib, ASavedPageOnTheLineSendsTheRelaysFrames)
{
    TPtyModbusSlave slave;
    const QString why = TPtyModbusSlave::Unavailable();
    ASSERT_TRUE(why.isEmpty()) << why.toStdString();
    TPtyModbusSlave::TOptions options;
    // The same start values as in the test above, held by a separate slave process: list value 1,
    // 0x01F4 = 500 and the bits 12 34.
    options.Registers = {{0x10, QByteArray::fromHex("00000001")},
                         {0x2C, QByteArray::fromHex("01F4")},
                         {0x30, QByteArray::fromHex("1234")}};
    ASSERT_TRUE(slave.Start(options)) << slave.Error().toStdString();
    TMBRTUConnection rtu;
    rtu.SetComSettings(TComSet{slave.MasterPath(), br115200, psNone, db8, sb1, 3, 400});
    rtu.Open();
    TMBClient client;
    client.Connection()->SetRTU(&rtu);
    client.SetAdres(1);
    TMBTypeInfo types;
    Tdm dm;
    dm.Init(&client, &types, fCon.get());
    int reads = 0;
    dm.DBLetter->OnReadAllRegs = [&](TMBLetter*) { ++reads; };
    const QStringList names{"LST_MODE", "BIN_KL[0,3,5]", "NUM_T"};
    for (const QString& n : names)
        dm.DBAutoFill->RegNameList()->Add(n);
    // The builder picks the kind of control from the register's type, so the registers are filled
    // before the controls are made.
    dm.DBAutoFill->FillRegs();
    TBasicLibRK5::AddKVControls(fParent, names, dm.DBAutoFill, dm.DBLetter, TNotifyEvent(), true, 10, 10, 150, 10);
    dm.DBAutoFill->FillRegs();
    dm.DBLetter->ReadAllRegs();
    ASSERT_TRUE(SpinUntil([&] { return reads == 1; }, 5000)) << slave.Output().toStdString();
    auto* mode = Find<TKVComboBoxRK5>("cbLST_MODE");
    auto* bit0 = Find<TKVComboBoxRK5>("cbBitBIN_KL0");
    ASSERT_EQ(mode->Text(), "Введено");
    ASSERT_EQ(bit0->Text(), "Нет");

    bit0->SetItemIndex(bit0->Items()->IndexOf("Да"));
    mode->SetItemIndex(mode->Items()->IndexOf("Сигнал"));
    TBasicLibRK5::WriteAllReg(dm.DBAutoFill, dm.DBLetter, fParent);
    const auto frames = [&](const QByteArray& Frame) { return int(slave.Output().toLower().count(Frame)); };
    // Slave 01, function 10 (write multiple registers), address 00 30, one register, two bytes,
    // the data 12 35 and the checksum. A count of exactly 1 also rules out a repeated request.
    EXPECT_TRUE(SpinUntil([&] { return frames("request 01 10 00 30 00 01 02 12 35 6f 17") == 1; }, 5000))
        << slave.Output().toStdString();
    // LST_MODE takes two registers from address 00 10, so its 5 travels as four bytes with the
    // high word first.
    EXPECT_TRUE(SpinUntil([&] { return frames("request 01 10 00 10 00 02 04 00 00 00 05 32 a0") == 1; }, 5000))
        << slave.Output().toStdString();
    // The controls sit on the fixture's column but are bound to this test's local data module, so
    // they have to go before the locals are destroyed at the end of the test.
    ClearPage();
    rtu.Close();
    slave.Stop();
}

#include "KV61RK5BasicLibTest.moc"
