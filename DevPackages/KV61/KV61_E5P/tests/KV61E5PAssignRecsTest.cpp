// The back assignment of the KV61-E5P status windows on small description texts: which registers a
// record reads, the lines each tile gets from the registers' values, schemes of destination names, the
// record errors, and the older KV61-E58 rules.

#include "Exception.h"
#include "Measurement/uKV61_E5P_MeasIOForm.h"
#include "QueryList.h"

#include <QMap>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <memory>

namespace {

// An "Assignments" text for form key DI with the "Common" item and one record Rec, written with ">" for
// a tab one level below the record.
std::unique_ptr<TQueryList> Assignments(const QString& Rec, bool WithRecord = true)
{
    // The number of ">" signs is the depth. StrNo under Common is the text the tests expect for a
    // tile without any line.
    QString text = QStringLiteral("DI\n>Common\n>>StrNo\n>>>Ru\n>>>>Нет назначений\n");
    if (WithRecord) {
        text += QStringLiteral(">Rec\n");
        // Two more levels put the line below "Rec": "SrcKey" becomes ">>SrcKey" and its value
        // ">1-15" becomes ">>>1-15".
        for (const QString& line : Rec.split(u'\n', Qt::SkipEmptyParts))
            text += QStringLiteral(">>") + line + u'\n';
    }
    auto list = std::make_unique<TQueryList>();
    // Every ">" becomes a tab, so a record text cannot contain that sign as a character to show.
    list->ImportFromStrWithTabs(text.replace(u'>', u'\t'), false);
    return list;
}

// Registers as the relay would have them: name -> value; a bit reads as its digit.
struct TRegs
{
    QMap<QString, int> Values;
    QMap<QString, QString> Texts; // a register's whole text, when it has one
    // The returned function holds a pointer to this object, not a copy. The TRegs must outlive the
    // evaluator's calls, and later changes to Values are seen by them.
    TKV61_RegTextFunc Func()
    {
        return [this](const QString& Name, int Bit, bool, QString& Text, int& Value) {
            // An unknown name returns false and leaves Text and Value untouched.
            if (!Values.contains(Name)) return false;
            // With the value 4, bit 2 reads as 1, bit 0 as 0, and bit -1 gives the whole 4.
            Value = Bit >= 0 ? (Values[Name] >> Bit) & 1 : Values[Name];
            // An entry in Texts wins even when a single bit is asked for; otherwise the text is
            // the digit or number just computed.
            Text = Texts.value(Name, QString::number(Value));
            return true;
        };
    }
};

// DstKey 1-3 makes MTZ1 to MTZ3, and "#" in DstMask takes that name, giving MTZ1_1_BlockDI and so
// on. Offset -1 ties tile 3 to bit 2.
const char* const cBlock = "SrcKey\n>1-15\nSrcMask\n>DI!\nDstName\n>MTZ!\nDstKey\n>1-3\nDstMask\n>#_1_BlockDI\n"
                           "Offset\n>-1\nBackAnswer\n>1\nDefaultYes\n>Ru\n>>Блокировка #\n";

} // namespace

TEST(KV61E5PAssign, TheBlockingRecordNamesTheStagesAnInputBlocks)
{
    const auto list = Assignments(QString::fromUtf8(cBlock));
    TKV61_E5X_AssignEvaluator e(QStringLiteral("DI"), QStringLiteral("Ru"));
    TRegs regs;
    e.RegText = regs.Func();
    EXPECT_EQ(e.Load(list.get()), (QStringList{"MTZ1_1_BlockDI", "MTZ2_1_BlockDI", "MTZ3_1_BlockDI"}));
    // 0x04 has bit 2 set, which is tile 3 after the offset. MTZ1 and MTZ3 therefore give a line
    // each, while tile 1 looks at bit 0 and finds nothing.
    regs.Values = {{"MTZ1_1_BlockDI", 0x04}, {"MTZ2_1_BlockDI", 0x00}, {"MTZ3_1_BlockDI", 0x04}};
    EXPECT_EQ(e.GroupBackAssignStrings(3), "Блокировка MTZ1\r\nБлокировка MTZ3");
    EXPECT_EQ(e.GroupBackAssignStrings(1), "Нет назначений");
    // The evaluator is not loaded again: the next call must fetch the new value through RegText.
    regs.Values["MTZ3_1_BlockDI"] = 0;
    EXPECT_EQ(e.GroupBackAssignStrings(3), "Блокировка MTZ1");
    // Only "Common": its text in every tile.
    TKV61_E5X_AssignEvaluator common(QStringLiteral("DI"), QStringLiteral("Ru"));
    // RegText is left unset here, as a text without records has no register to ask for.
    EXPECT_TRUE(common.Load(Assignments(QString(), false).get()).isEmpty());
    EXPECT_EQ(common.GroupBackAssignStrings(5), "Нет назначений");
}

TEST(KV61E5PAssign, ChecksAdditionsAndBitsDecideTheLines)
{
    struct Case
    {
        const char* Name;
        const char* Extra; // record lines added to the destination MTZ1, source bit 2 of tile 3
        int Tile;
        QMap<QString, int> Values;
        QMap<QString, QString> Texts;
        const char* Expected;
    };
    // The record has no DefaultYes, so a hit shows the name and a dash, "MTZ1 -", followed by the
    // addition's text if there is one.
    const char* const base = "SrcKey\n>1-15\nSrcMask\n>DI!\nDstName\n>MTZ!\nDstKey\n>1-1\nDstMask\n>#_Blk\n"
                             "Offset\n>-1\nBackAnswer\n>1\n";
    // Tile 3 reads bit 2, hence the value 4 in MTZ1_Blk. With AndOper 1 the register's text must
    // also name the source: "DI3" passes and "DI4" fails on the same value. UseDstNames 0 reads
    // DI1_Mode, although the tile is 3. AddBit 0 takes bit 0 of that register, -1 its whole value,
    // and -2 the record's bit, so a mode of 4 gives 1 at bit 2 and the AddYes text.
    const Case cases[] = {
        {"EqMask 0 always holds", "CheckList\n>C\n>>Mask\n>>>#_Blk\n>>EqMask\n>>>0\n", 3, {}, {}, "MTZ1 -"},
        {"EqMask 1 AndOper 1 needs the text", "CheckList\n>C\n>>Mask\n>>>#_Blk\n>>EqMask\n>>>1\n>>AndOper\n>>>1\n", 3,
         {{"MTZ1_Blk", 4}}, {{"MTZ1_Blk", "DI3"}}, "MTZ1 -"},
        {"... and fails on another text", "CheckList\n>C\n>>Mask\n>>>#_Blk\n>>EqMask\n>>>1\n>>AndOper\n>>>1\n", 3,
         {{"MTZ1_Blk", 4}}, {{"MTZ1_Blk", "DI4"}}, "Нет назначений"},
        {"a missing register fails its check", "", 3, {}, {}, "Нет назначений"},
        {"an addition's text after the name", "Addition\n>A\n>>AddMask\n>>>#_Mode\n>>IsBinary\n>>>0\n>>UseDstNames\n>>>0\n>>AddBit\n>>>0\n",
         3, {{"MTZ1_Blk", 4}, {"DI1_Mode", 1}}, {}, "MTZ1 - 1"},
        {"@Result keeps the value text",
         "Addition\n>A\n>>AddMask\n>>>#_Mode\n>>UseDstNames\n>>>0\n>>AddBit\n>>>-1\n>>AddYes\n>>>Ru\n>>>>@Result\n>>AddNo\n>>>Ru\n>>>>@Result\n",
         3, {{"MTZ1_Blk", 4}, {"DI1_Mode", 7}}, {{"DI1_Mode", "Режим 7"}}, "MTZ1 - Режим 7"},
        {"AddBit -2 takes the record's bit",
         "Addition\n>A\n>>AddMask\n>>>#_Mode\n>>UseDstNames\n>>>0\n>>AddBit\n>>>-2\n>>AddYes\n>>>Ru\n>>>>да\n>>AddNo\n>>>Ru\n>>>>нет\n",
         3, {{"MTZ1_Blk", 4}, {"DI1_Mode", 4}}, {}, "MTZ1 - да"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // A new evaluator and new registers for each case keep one case's record and values out of
        // the next.
        TKV61_E5X_AssignEvaluator e(QStringLiteral("DI"), QStringLiteral("Ru"));
        TRegs regs{c.Values, c.Texts};
        e.RegText = regs.Func();
        // Extra can hold Cyrillic and must be read as UTF-8; base is plain ASCII.
        e.Load(Assignments(QString::fromLatin1(base) + QString::fromUtf8(c.Extra)).get());
        EXPECT_EQ(e.GroupBackAssignStrings(c.Tile), QString::fromUtf8(c.Expected));
    }
}

TEST(KV61E5PAssign, ListedSourcesTakeTheirBitsAndTheRecordsBitBeyondTheList)
{
    // The list after "!" pairs with BitNum by position: DI3 takes bit 4 and DI5 bit 6. DI7 has no
    // partner and falls back to bit 4.
    const QString rec = QStringLiteral("SrcKey\n>1-15\nSrcMask\n>DI!3,5,7\nDstName\n>MTZ!\nDstKey\n>1-1\nDstMask\n"
                                       ">#_Blk\nBackAnswer\n>1\nBitNum\n>4,6\nDefaultYes\n>Ru\n>>да\n");
    const struct
    {
        int Tile;
        int Bit;
    } cases[] = {{3, 4}, {5, 6}, {7, 4}};
    for (const auto& c : cases) {
        TKV61_E5X_AssignEvaluator e(QStringLiteral("DI"), QStringLiteral("Ru"));
        // A single set bit makes the case strict: for tile 5 the value is 64, so reading bit 4
        // instead of bit 6 would give no line.
        TRegs regs{{{"MTZ1_Blk", 1 << c.Bit}}, {}};
        e.RegText = regs.Func();
        e.Load(Assignments(rec).get());
        EXPECT_EQ(e.GroupBackAssignStrings(c.Tile), "да") << c.Tile;
        // Tile 4 lies within SrcKey 1-15 but is not in the list 3,5,7, so it stays without an
        // assignment.
        EXPECT_EQ(e.GroupBackAssignStrings(4), "Нет назначений");
    }
}

TEST(KV61E5PAssign, SchemesExpandTheirPartsFirstKeySlowest)
{
    // The marker %1 takes the filter lines, which sit below DstName beside $A and $B. The scheme
    // lists its own names, so the record needs no DstKey.
    const QString base = QStringLiteral("SrcKey\n>1-2\nSrcMask\n>DI!\nDstName\n>Reg_$A_$B\n>>$A\n>>>1,2\n"
                                        ">>$B\n>>>x,y\n%1DstMask\n>#_Blk\nBackAnswer\n>1\n");
    const struct
    {
        const char* Filter;
        // $B changes fastest, so both names with 1 come before those with 2. DstExcept removes its
        // name from the four, DstInclude keeps just the one it lists.
        QStringList Names;
    } cases[] = {
        {"", {"Reg_1_x", "Reg_1_y", "Reg_2_x", "Reg_2_y"}},
        {">>DstExcept\n>>>Reg_1_y\n", {"Reg_1_x", "Reg_2_x", "Reg_2_y"}},
        {">>DstInclude\n>>>Reg_2_x\n", {"Reg_2_x"}},
    };
    for (const auto& c : cases) {
        TKV61_E5X_AssignEvaluator e(QStringLiteral("DI"), QStringLiteral("Ru"));
        const QStringList read = e.Load(Assignments(base.arg(QString::fromLatin1(c.Filter))).get());
        ASSERT_EQ(e.Records().size(), 1);
        EXPECT_EQ(e.Records()[0].DstNames, c.Names) << c.Filter;
        QStringList registers;
        // The registers to read follow the filtered names in the same order, each passed through
        // the DstMask "#_Blk".
        for (const QString& n : c.Names)
            registers << n + QStringLiteral("_Blk");
        EXPECT_EQ(read, registers);
    }

    // The shown name: the translation mask with the marked part translated.
    TKV61_E5X_AssignEvaluator e(QStringLiteral("DI"), QStringLiteral("Ru"));
    // Reg_2_y_Blk is the one register present, so the other three destinations add no line.
    TRegs regs{{{"Reg_2_y_Blk", 1}}, {}};
    e.RegText = regs.Func();
    // The angle brackets show which part was translated. DstTranslate marks $A, so "2" becomes
    // "<2>" while "y" stays as it is.
    e.Translate = [](const QString& S) { return QStringLiteral("<%1>").arg(S); };
    e.Load(Assignments(base.arg(QString()) + QStringLiteral("DstTranslate\n>$A\nDstTransMask\n>$A:$B\nOutputFmt\n>Ru\n>>#\n"))
               .get());
    EXPECT_EQ(e.GroupBackAssignStrings(1), "<2>:y");
}

TEST(KV61E5PAssign, RecordsWithoutTheirKeysAreRefused)
{
    // Each record lacks or spoils one key and keeps the others, so the message identifies the key.
    // "x" is no range for SrcKey, and "!3" has no name before the "!"; that last message carries
    // no form key.
    const struct
    {
        const char* Rec;
        const char* Error;
    } cases[] = {
        {"SrcKey\n>x\nSrcMask\n>DI!\nDstName\n>M!\nDstKey\n>1-1\nDstMask\n>#\n",
         "GetRegNamesFromAsgnList: Failed to get SrcBounds for DI"},
        {"SrcKey\n>1-2\nDstName\n>M!\nDstKey\n>1-1\nDstMask\n>#\n", "GetRegNamesFromAsgnList: Failed to get SrcMask for DI"},
        {"SrcKey\n>1-2\nSrcMask\n>!3\nDstName\n>M!\nDstKey\n>1-1\nDstMask\n>#\n",
         "GetRegNamesFromAsgnList: Failed to get SrcMask"},
        {"SrcKey\n>1-2\nSrcMask\n>DI!\nDstKey\n>1-1\nDstMask\n>#\n", "GetRegNamesFromAsgnList: Failed to get DstName for DI"},
        {"SrcKey\n>1-2\nSrcMask\n>DI!\nDstName\n>M!\nDstMask\n>#\n", "GetRegNamesFromAsgnList: Failed to get DstBounds for DI"},
        {"SrcKey\n>1-2\nSrcMask\n>DI!\nDstName\n>M!\nDstKey\n>1-1\n", "GetRegNamesFromAsgnList: Failed to get DstMask for DI"},
    };
    for (const auto& c : cases) {
        TKV61_E5X_AssignEvaluator e(QStringLiteral("DI"), QStringLiteral("Ru"));
        try {
            e.Load(Assignments(QString::fromLatin1(c.Rec)).get());
            // Reached when Load does not throw. ADD_FAILURE records the failure without leaving
            // the test, so the remaining cases still run.
            ADD_FAILURE() << c.Error;
        } catch (const Exception& E) {
            EXPECT_EQ(E.Message(), QString::fromLatin1(c.Error));
        }
    }
    TKV61_E5X_AssignEvaluator e(QStringLiteral("DI"), QStringLiteral("Ru"));
    try {
        // A null list must raise an exception of its own before any record is looked at.
        e.Load(nullptr);
        ADD_FAILURE() << "no list";
    } catch (const Exception& E) {
        EXPECT_EQ(E.Message(), "Failed to initialize Assignments List");
    }
}

TEST(KV61E5PAssign, TheE58RulesTakeTheMaskWholeAndWriteNameAndAddition)
{
    // The marker %1 is the AddBit, the one thing that differs between the two runs below.
    const QString rec = QStringLiteral("SrcKey\n>1-3\nSrcMask\n>DI!\nDstName\n>MTZ!\nDstKey\n>1-2\nDstMask\n>#_Blk\n"
                                       "BackAnswer\n>1\nBitNum\n>2\nAddition\n>A\n>>AddMask\n>>>#_Mode\n>>IsBinary\n>>>0\n"
                                       ">>UseDstNames\n>>>0\n>>AddBit\n>>>%1\n");
    // The value 4 has bit 2 set, matching BitNum 2, for both destinations. MTZ2_Mode is absent, so
    // MTZ2 appears without an addition. UseDstNames is 0, yet these rules look up MTZ1_Mode, under
    // the destination's name.
    TRegs regs{{{"MTZ1_Blk", 4}, {"MTZ2_Blk", 4}, {"MTZ1_Mode", 1}}, {{"MTZ1_Mode", "вкл"}}};
    TKV61_E5X_AssignEvaluator e58(QStringLiteral("DI"), QStringLiteral("Ru"), TKV61_E5X_AssignEvaluator::TRules::E58);
    e58.RegText = regs.Func();
    e58.Load(Assignments(rec.arg(0)).get());
    EXPECT_EQ(e58.Records()[0].SrcMask, "DI!");
    // Tile 9 lies outside the sources and still gets its lines: no source test.
    EXPECT_EQ(e58.GroupBackAssignStrings(9), "MTZ1 - вкл\r\nMTZ2");
    TKV61_E5X_AssignEvaluator negative(QStringLiteral("DI"), QStringLiteral("Ru"), TKV61_E5X_AssignEvaluator::TRules::E58);
    negative.RegText = regs.Func();
    // Under these rules AddBit -2 leaves the addition out and the bare names remain, whereas the
    // default rules read the record's bit for it.
    negative.Load(Assignments(rec.arg(-2)).get());
    EXPECT_EQ(negative.GroupBackAssignStrings(1), "MTZ1\r\nMTZ2");
}

TEST(KV61E5PAssign, ARelaysSignalRegisterIsDecodedIntoItsFunctionsAndMode)
{
    // DstKey 0-0 gives the destination the tile's own number, so tile 3 belongs to KL3_Signal.
    QString rec = QStringLiteral("SrcKey\n>1-8\nSrcMask\n>KL!\nDstName\n>KL!\nDstKey\n>0-0\nDstMask\n>#_Signal\n"
                                 "BackAnswer\n>1\nDecodes\n>Bits\n>>Values\n>>>0-7\n>>Ru\n");
    // Adds the names F0 to F7 for bits 0 to 7, in bit order.
    for (int f = 0; f < 8; ++f)
        rec += QStringLiteral(">>>F%1\n").arg(f);
    // Bits 8-9 are read together as one number that picks an entry: 0 gives M0 and 1 gives M1.
    rec += QStringLiteral(">Lists\n>>Mode\n>>>Range\n>>>>8-9\n>>>Ru\n>>>>0\n>>>>>M0\n>>>>1\n>>>>>M1\n");
    auto list = std::make_unique<TQueryList>();
    // Built by hand because Assignments writes the form key DI. Replacing "^" puts ">>" before
    // each record line, the same shift as there.
    QString text = QStringLiteral("KL\n>Common\n>>StrNo\n>>>Ru\n>>>>-\n>Signal\n") +
                   rec.split(u'\n', Qt::SkipEmptyParts).replaceInStrings(QRegularExpression("^"), ">>").join(u'\n');
    list->ImportFromStrWithTabs(text.replace(u'>', u'\t'), false);
    TKV61_E5X_AssignEvaluator e(QStringLiteral("KL"), QStringLiteral("Ru"));
    // 0x0103 has bits 0 and 1 set in its low byte, giving F0 and F1; bits 8-9 hold 1, giving M1.
    TRegs regs{{{"KL3_Signal", 0x0103}}, {}};
    e.RegText = regs.Func();
    // Each tile reads only its own register.
    EXPECT_EQ(e.Load(list.get()), (QStringList{"KL1_Signal", "KL2_Signal", "KL3_Signal", "KL4_Signal", "KL5_Signal",
                                               "KL6_Signal", "KL7_Signal", "KL8_Signal"}));
    EXPECT_EQ(e.GroupBackAssignStrings(3), "F0\r\nF1\r\nM1");
    // KL4_Signal has no value, so tile 4 falls back to the StrNo text of this list, "-".
    EXPECT_EQ(e.GroupBackAssignStrings(4), "-");
}
