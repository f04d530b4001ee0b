// The package's text, bit, stream, search and phasor routines: one row per routine that the family
// library answers (its own tests hold the detail), and the cases of the routines the package keeps.

#include "RK5ControlsFixture.h"

#include "uCtrlUtilsRK5.h"
#include "uKVComboBoxRK5.h"

#include "Exception.h"
#include "TStrings.h"

#include <QBuffer>
#include <cmath>
#include <numbers>

namespace {

// The block is built from the pointer and length of Bytes. A temporary array passed in lives until
// the end of the calling expression, so the tests use the block inside that same expression and do
// not store it.
TConstMemBlock Block(const QByteArray& Bytes)
{
    return TConstMemBlock(reinterpret_cast<const std::uint8_t*>(Bytes.constData()), std::size_t(Bytes.size()));
}

// The caller owns the list. Tests pass List(...).get() straight into a call, where the temporary
// pointer keeps the list alive until that statement ends.
std::unique_ptr<TStringList> List(const QStringList& Lines)
{
    auto list = std::make_unique<TStringList>();
    for (const QString& l : Lines)
        list->Add(l);
    return list;
}

} // namespace

TEST(KV61RK5CtrlUtils, TheFamilysRoutinesAnswerThroughThePackagesNames)
{
    using namespace KV61RK5;
    QList<double> re, im, modulus, phase;
    // The input is read as re, im pairs: 1000,0 then 0,1000 then 0,0. A magnitude of 1000 comes
    // out as 10, and the zero pair gets phase 0.
    CalculateComplexValues({1000, 0, 0, 1000, 0, 0}, re, im, modulus, phase, 0.001);
    EXPECT_EQ(modulus, QList<double>({10, 10, 0}));
    ASSERT_EQ(phase.size(), 3);
    EXPECT_DOUBLE_EQ(phase[0], 0);
    EXPECT_DOUBLE_EQ(phase[1], std::numbers::pi / 2);
    EXPECT_DOUBLE_EQ(phase[2], 0);
    // The reference 0,1000 lies at pi/2 and the second pair -1000,0 at pi, so the phase reported
    // for the second is the difference, pi/2.
    CalculateComplexValues({0, 1000, -1000, 0}, re, im, modulus, phase, 0.001);
    EXPECT_DOUBLE_EQ(phase[0], 0); // the first valid pair is the reference
    EXPECT_DOUBLE_EQ(phase[1], std::numbers::pi / 2);

    // The first two bytes hold the length 5, low byte first. With a limit of 5 only bytes 2 to 4
    // can follow, hence the answer 3.
    QByteArray bytes = QByteArray::fromHex("0500aabbccdd");
    QBuffer stream(&bytes);
    stream.open(QIODevice::ReadOnly);
    EXPECT_EQ(CheckVarSize(stream, 2, 5, true), 3); // five announced, three before Limit
    EXPECT_EQ(stream.pos(), 5);
    EXPECT_EQ(CheckVarSize(stream, 2, 6, true), 0); // one byte left: too few for the length
    EXPECT_EQ(stream.pos(), 5);
    // CheckVarSize left the stream at 5, past the bytes it counted, so the stream is rewound
    // before ReadArray reads the same length and data.
    stream.seek(0);
    TBytes data;
    EXPECT_EQ(ReadArray(stream, data, 2, 5, true), 3);
    EXPECT_EQ(data, QByteArray::fromHex("aabbcc"));

    int pos = -1;
    // Of equal items the first is reported: 3 stands at 1 and 2, and pos is 1. A missing value
    // gives the place where it would be inserted, so 4 goes to 3, before the 5. An empty comparer
    // is accepted for these integers.
    EXPECT_TRUE(QuickFindItemPosition({1, 3, 3, 5}, 4, 3, {}, pos));
    EXPECT_EQ(pos, 1);
    EXPECT_FALSE(QuickFindItemPosition({1, 3, 3, 5}, 4, 4, {}, pos));
    EXPECT_EQ(pos, 3);
    EXPECT_EQ(ExpandStringAsIntArray("5-3"), "");
    EXPECT_EQ(ExpandStringAsIntArray("2,x"), "2");
    // The translator knows only the bare word and returns other text unchanged, so the result is
    // right only if the digits are split off before the lookup and put back after it.
    const TTranslateFunc t = [](const QString& s) { return s == "Stage" ? QStringLiteral("Ступень") : s; };
    EXPECT_EQ(TranslateWithDigits("Stage 1", t), "Ступень 1");
    EXPECT_EQ(GetLastCharsOf("123", "0123456789"), "123");
    // The last byte, 05, is printed with its lowest bit first: bits 0 to 3 are 1, 0, 1, 0, and a
    // separator follows each one, the last included.
    EXPECT_EQ(ArrayByte_To_String_Binary_Inverse(Block(QByteArray::fromHex("0005")), 0, 0, 4, ";"), "1;0;1;0;");
    EXPECT_EQ(WSwap(0x1234), 0x3412);
    EXPECT_EQ(SplitStr("ab=cd", QChar('=')).s2, "cd");
}

TEST(KV61RK5CtrlUtils, PageNamesNeedSourceTargetAndLevel)
{
    struct TCase
    {
        const char* Name;
        bool Ok;
        KV61RK5::TPageNameRec Rec;
    };
    const TCase cases[] = {
        {"frm_Src_2_1", true, {"frm", "Src", "2", "1"}},
        {"frm_A_B_1", false, {}}, // the target is no number
        {"frm_Src_1", false, {}}, // two parts only
        {"_1", false, {}},
    };
    for (const TCase& k : cases) {
        SCOPED_TRACE(k.Name);
        // The record starts filled with "x", so a refused name must also clear the four fields:
        // the expected record is then empty.
        KV61RK5::TPageNameRec rec{"x", "x", "x", "x"};
        EXPECT_EQ(KV61RK5::SplitPageName(k.Name, rec), k.Ok);
        EXPECT_EQ(rec.First, k.Rec.First);
        EXPECT_EQ(rec.Source, k.Rec.Source);
        EXPECT_EQ(rec.Target, k.Rec.Target);
        EXPECT_EQ(rec.Level, k.Rec.Level);
    }
}

TEST(KV61RK5CtrlUtils, DuplicatesAreNotAppendedAndABitIsABoolean)
{
    TStringDynArray ar{"a", "b"};
    // With the flag set, "b" is skipped because the array has it, and the second "c" because the
    // first was just appended: the check covers the growing array, not only its starting content.
    KV61RK5::AddStringsToArray(List({"b", "c", "c"}).get(), ar, true);
    EXPECT_EQ(ar, TStringDynArray({"a", "b", "c"}));
    KV61RK5::AddStringsToArray(List({"b"}).get(), ar, false);
    EXPECT_EQ(ar, TStringDynArray({"a", "b", "c", "b"}));

    const QByteArray bits = QByteArray::fromHex("0000000002");
    // Bit 33 is bit 1 of byte 4 (33 = 4 * 8 + 1), the one bit set in 02. Five bytes hold bits 0 to
    // 39, so 40 is the first index to raise.
    EXPECT_TRUE(KV61RK5::GetBit(Block(bits), 33));
    EXPECT_FALSE(KV61RK5::GetBit(Block(bits), 32));
    EXPECT_THROW(KV61RK5::GetBit(Block(bits), 40), Exception);
}

// The missing-comparer errors are the model's texts.
TEST_F(KV61RK5Controls, SearchAndSortWithoutAComparerRaiseTheModelsTexts)
{
    const int a = 1, b = 2;
    QList<const void*> items{&b, &a};
    int pos = -1;
    // Turns the outcome of a call into text: the exception's message, or "nothing" when it returns
    // normally, so a call that fails to raise shows up as a plain mismatch.
    const auto raised = [&](const std::function<void()>& Call) {
        try {
            Call();
        } catch (const Exception& e) {
            return e.Message();
        }
        return QStringLiteral("nothing");
    };
    const auto find = [&] { KV61RK5::QuickFindItemIndex(items, 2, &a, {}, pos); };
    const auto sort = [&] { KV61RK5::QuickSortItemArray(items, 0, 1, {}); };
    EXPECT_EQ(raised(find), "Search: no comparer given");
    EXPECT_EQ(raised(sort), "Sort: no comparer given");

    // The comparer gets the stored pointers themselves, not the addresses of the list's slots. A
    // negative, zero or positive result orders the two values.
    const KV61RK5::TItemCompareFunc byValue = [](const void* x, const void* y) {
        return *static_cast<const int*>(x) - *static_cast<const int*>(y);
    };
    // The sort takes the first and last index, 0 and 1, while the search below takes the item
    // count, 2. The sort comes first because the list starts as 2, 1.
    KV61RK5::QuickSortItemArray(items, 0, 1, byValue);
    EXPECT_EQ(items.front(), &a);
    EXPECT_TRUE(KV61RK5::QuickFindItemIndex(items, 2, &b, byValue, pos));
    EXPECT_EQ(pos, 1);

    // With the eQuick texts deleted, the same two calls must still raise, now with the fallback
    // text "Error".
    fCon->ExecSQL("DELETE FROM Language WHERE Name LIKE 'eQuick%'");
    fMap->Lang->SetDBConnection(fCon.get());
    EXPECT_EQ(raised(find), "Error");
    EXPECT_EQ(raised(sort), "Error");
}

// A register composed from its bit boxes, a date register, texts and stored strings of the model.
TEST_F(KV61RK5Controls, RegistersThroughTheirControlsAndTheModelsStorage)
{
    auto* bit1 = Bound<TKVComboBoxRK5>("BIN_KL", 10);
    auto* bit4 = Bound<TKVComboBoxRK5>("BIN_KL", 40);
    bit1->SetBitNumber(1);
    bit4->SetBitNumber(4);
    // These registers have no control bound to them here, so they are named explicitly before
    // FillRegs.
    for (const char* n : {"DT_REG", "LST_MODE", "NUM_T"})
        fDM->DBAutoFill->RegNameList()->Add(n);
    fDM->DBAutoFill->FillRegs();
    // In 0x1234 bit 1 is clear and bit 4 is set. Choosing item 1 in both boxes therefore changes
    // only bit 1, giving 0x1236; the bits without a box keep their received values.
    Receive("BIN_KL", "1234");
    bit1->SetItemIndex(1);
    bit4->SetItemIndex(1);
    bool found = false;
    EXPECT_EQ(KV61RK5::GetValueByRegName(fForm.get(), fDM->DBLetter->Regs(), "BIN_KL", found), 0x1236u);
    EXPECT_TRUE(found);
    KV61RK5::WriteBinValuesByRegName(fForm.get(), fDM->DBLetter, "BIN_KL");
    EXPECT_EQ(NextWrite(), "12 36");

    // A bit-name register gives the text of the bit's value, never its name.
    Receive("BIN_KL", "1234");
    // Bit 9 of 0x1234 is set. The base library answers with the bit's name, numbered from one, and
    // the package's own function with the text of the value 1.
    EXPECT_EQ(TBasicLibRK5::GetStrValueByReg(Reg("BIN_KL"), 9, true, true), "Реле 10");
    EXPECT_EQ(KV61RK5::GetStrValueByReg(Reg("BIN_KL"), 9, true), "Да");
    Receive("LST_MODE", "00000005");
    EXPECT_EQ(KV61RK5::GetStrValueByReg(Reg("LST_MODE"), 0, true), "Сигнал");

    // Each part takes one byte: year less 2000 (25 is 19 hex), month, day, hour, minute, second
    // (14:07:09 is 0e 07 09).
    KV61RK5::SaveDateTimeToReg(fDM->DBLetter, "DT_REG", EncodeDate(2025, 3, 5), EncodeTime(14, 7, 9, 0));
    EXPECT_EQ(NextWrite(), "19 03 05 0e 07 09");
    Receive("DT_REG", "190d01000000"); // month 13
    // An impossible date gives the caller's default, here 42.0, instead of an error. Zero time
    // bytes are valid and leave the bare date.
    EXPECT_EQ(KV61RK5::GetDateTimeFromReg(fDM->DBLetter, "DT_REG", 42.0), 42.0);
    Receive("DT_REG", "190305000000");
    EXPECT_EQ(KV61RK5::GetDateTimeFromReg(fDM->DBLetter, "DT_REG", 42.0), EncodeDate(2025, 3, 5));

    for (int hiFirst : {1, -1}) {
        SCOPED_TRACE(hiFirst);
        TControlArray made;
        KV61RK5::CreateKVControls(made, fForm.get(), {"BIN_KL[0,1]", "NUM_T"}, fDM->DBAutoFill, fDM->DBLetter,
                                  TNotifyEvent(), true, 10, 10, 150, 21, 10, hiFirst);
        // The mask with [0,1] makes one combo box for each listed bit and NUM_T makes one more
        // control, three in total.
        ASSERT_EQ(made.size(), 3);
        for (int i : {0, 1})
            EXPECT_EQ(qobject_cast<TKVComboBoxRK5*>(made[i])->HiFirst(), hiFirst == 1);
        // The controls are deleted here so that the second pass builds the same set on a form
        // without leftovers.
        qDeleteAll(made);
    }

    const QStringList masks = KV61RK5::CustomRegNamesArray();
    ASSERT_EQ(masks.size(), 10);
    EXPECT_EQ(masks.front(), "UseNameAlg_DI%|1|44|2");
    EXPECT_EQ(masks.back(), "UseNameAlg_BNN%|1|2");

    fMap->InitDB(Fixture());
    KV61RK5::SaveStrToDBStorage("A", "B", "x|y");
    // The given separator is turned into a line break on loading. A null QChar leaves the stored
    // text as it is, and a missing name yields an empty string.
    EXPECT_EQ(KV61RK5::LoadStrFromDBStorage("A", "B", '|'), "x\ny");
    EXPECT_EQ(KV61RK5::LoadStrFromDBStorage("A", "B", QChar()), "x|y");
    EXPECT_EQ(KV61RK5::LoadStrFromDBStorage("A", "none", '|'), "");
}

TEST(KV61RK5CtrlUtils, ControlsAreFoundWhateverTheCaseAndSpreadEvenly)
{
    TPanel panel(nullptr);
    panel.SetBounds(0, 0, 300, 100);
    QList<TPanel*> children;
    for (int i = 0; i < 3; ++i) {
        auto* c = new TPanel(&panel);
        c->SetParent(&panel);
        c->SetName(QStringLiteral("pnlChild%1").arg(i));
        c->SetBounds(i * 60, 0, 50, 20);
        children.append(c);
    }
    EXPECT_EQ(KV61RK5::FindControlByName(&panel, "PNLCHILD1"), children[1]);
    EXPECT_EQ(KV61RK5::FindChildByName(&panel, "pnlChild2", false), children[2]);
    // The three children take 150 of the 300 pixels. The other 150 is shared by four gaps, 37.5
    // cut to 37, so the left edges are 37, 37 + 50 + 37 = 124, and 124 + 87 = 211.
    KV61RK5::SpreadControlsWithEqualIntervals(&panel, true, -1);
    EXPECT_EQ(children[0]->Left(), 37);
    EXPECT_EQ(children[1]->Left(), 124);
    EXPECT_EQ(children[2]->Left(), 211);
}
