/*
 * Checks how each register type turns bytes into values and texts and back again: numbers, lists,
 * bits and strings, and then indexed captions. Bytes that cannot be decoded mostly give a null
 * value or the error text, while typed text that does not fit raises or is clamped. Which of the
 * two happens for range errors depends on a switch shared by the types, which KV61RTRangeScope
 * sets. The decimal separator is shared state as well, so tests that print or parse fractions set
 * it through a scope object.
 */
#include "KV61RTTestSupport.h"
#include "KV61RTTypes.h"
#include "TStrings.h"
#include "Variants.h"

#include <gtest/gtest.h>

namespace KV61RT {
namespace {

// Returns the message of a raised Exception, or a marker that no real message should equal, so a
// missing exception fails the comparison.
template <class F> QString RegTypesErrorText(F&& f)
{
    try {
        f();
    } catch (const Exception& e) {
        return e.Message();
    }
    return QStringLiteral("<no exception>");
}

TEST(KV61RTRegTypeNumber, DecodesSignAndMagnitudeAndEncodesBack)
{
    KV61RTTypes t;
    TRegTypeNumber unsignedTime(QStringLiteral("tnPlain"));
    // The arguments start with minimum, maximum, integer bytes, fraction bytes and step: here 0 to
    // 1000 in two whole bytes.
    unsignedTime.Init(0, 1000, 2, 0, 1, 1, 0, QString());
    struct Case
    {
        const char* bytes;
        qint64 value;
    };
    // The top bit is the sign and the rest the magnitude, so 8005 is -5 and not a two's complement
    // number. FFFF is the exception: it reads as 65535, not -32767. The type's limits of 0 and
    // 1000 are not applied when decoding.
    for (const Case& c : {Case{"8005", -5}, Case{"0005", 5}, Case{"FFFF", 65535}}) {
        const QVariant v = unsignedTime.DataToValue(KV61RTBytes(c.bytes));
        EXPECT_EQ(v.typeId(), QMetaType::LongLong) << c.bytes;
        EXPECT_EQ(v.toLongLong(), c.value) << c.bytes;
    }
    EXPECT_EQ(t.tnShift.ValueToData(-5, 2), KV61RTBytes("8005"));
    // A type whose minimum is 0 writes the magnitude without the sign bit, so -5 would read back
    // as 5.
    EXPECT_EQ(unsignedTime.ValueToData(-5, 2), KV61RTBytes("0005"));
    EXPECT_EQ(t.tnTime.ValueToData(0, 2), KV61RTBytes("0000"));
    // A fraction rounding up carries; a value too big for its bytes is refused.
    EXPECT_EQ(t.tnCurrent.ValueToData(12.999, 2), KV61RTBytes("0D00"));
    // One byte holds at most 255. In the carry case above, 0.999 x 256 rounds to 256, which no
    // longer fits the fraction byte, so 12 becomes 13 and the fraction 0.
    EXPECT_THROW(t.tnByte.ValueToData(300, 1), TRangeException);

    // 0C is 12 and 80 is 128/256, together 12.5.
    EXPECT_DOUBLE_EQ(t.tnCurrent.DataToValue(KV61RTBytes("0C80")).toDouble(), 12.5);
    EXPECT_EQ(t.tnCurrent.ValueToData(12.5, 2), KV61RTBytes("0C80"));
    EXPECT_EQ(t.tnCurrent.FormatStr(), QStringLiteral("%.1f"));
    // The byte count must match the type: one byte too few gives null, one too many the error
    // text, and neither raises.
    EXPECT_TRUE(VarIsNull(t.tnCurrent.DataToValue(KV61RTBytes("0C"))));
    EXPECT_EQ(t.tnCurrent.DataToStr(KV61RTBytes("0C8000")), cErrorText);
}

// The model databases' version type (one integer byte, one fraction byte, step 0.01): the fraction byte
// counts 1/256 like that of every fixed-point number, so 02 0D is 2 + 13/256 and shows as "2.05".
TEST(KV61RTRegTypeNumber, VersionBytesAreFixedPoint)
{
    KV61RTDecimalScope scope(u'.');
    TRegTypeNumber version(QStringLiteral("tnVer"));
    version.Init(0, 255, 1, 1, 0.01, 1, 0, QString());
    // 0D is 13/256, or about 0.051, and 1A is 26/256, or about 0.102. Rounding to two decimals
    // gives 2.05 and 1.10, with the last zero kept.
    const std::pair<const char*, const char*> cases[] = {{"020D", "2.05"}, {"011A", "1.10"}};
    for (const auto& [bytes, text] : cases)
        EXPECT_EQ(version.DataToStr(KV61RTBytes(bytes)), QString::fromLatin1(text)) << bytes;
}

TEST(KV61RTRegTypeNumber, TextsFollowTheDecimalSeparator)
{
    KV61RTTypes t;
    for (QChar sep : {QChar(u'.'), QChar(u',')}) {
        KV61RTDecimalScope scope(sep);
        // Replaces every dot, so it suits only expected texts whose dots are all decimal
        // separators.
        auto dec = [sep](QString s) { return s.replace(u'.', sep); };
        EXPECT_EQ(t.tnCurrent.DataToStr(KV61RTBytes("0C80")), dec(QStringLiteral("12.5")));
        // The type has no units, so {Units} leaves nothing and the spaces around it remain; the
        // double and trailing spaces are expected.
        EXPECT_EQ(
            t.tnCurrent.RangeStr(QStringLiteral("от {Min} {Units} до {Max} {Units} с шагом {Step} {Units}")),
            dec(QStringLiteral("от 0.0  до 100.0  с шагом 0.5 ")));
        // The $A, $B and $C form prints limits in their shortest form, 0 and 100, where {Min} and
        // {Max} print 0.0 and 100.0.
        EXPECT_EQ(t.tnCurrent.CaptionStr(QStringLiteral("$A-$B, $C")), dec(QStringLiteral("0-100, 0.5")));
        EXPECT_EQ(t.tnCurrent.ConstraintStr(), QStringLiteral("Min: 0; Max: 100"));

        // Typed texts follow the locale: the other separator is no number.
        const QString own = dec(QStringLiteral("12.5"));
        const QString other = sep == u'.' ? QStringLiteral("12,5") : QStringLiteral("12.5");
        EXPECT_DOUBLE_EQ(t.tnCurrent.StrToVar(own).toDouble(), 12.5);
        EXPECT_THROW(t.tnCurrent.StrToVar(other), Exception);

        // Value texts read both separators, whatever the locale.
        struct Case
        {
            const char* text;
            int status;
            const char* data;
        };
        // A usable hex text is returned even on failure: status 4, no number, gives the minimum
        // $0000, and status 5, out of range, gives the nearest limit, $6400 for 100.
        for (const Case& c : {Case{"12,5", 0, "$0C80"}, Case{"12.5", 0, "$0C80"}, Case{"abc", 4, "$0000"},
                              Case{"500", 5, "$6400"}}) {
            QString dest;
            EXPECT_EQ(t.tnCurrent.TryStrToHex(QString::fromUtf8(c.text), dest, 2), c.status) << c.text;
            EXPECT_EQ(dest, QString::fromUtf8(c.data)) << c.text;
        }
    }
    QString dest;
    // String and bit types hand the text back unchanged, without the "$" form and without padding
    // to the size.
    EXPECT_EQ(t.tsName.TryStrToHex(QStringLiteral("abc"), dest, 8), 0);
    EXPECT_EQ(dest, QStringLiteral("abc"));
    EXPECT_EQ(t.tbMode.TryStrToHex(QStringLiteral("1"), dest, 1), 0);
    EXPECT_EQ(dest, QStringLiteral("1"));
}

TEST(KV61RTRegTypeNumber, OutOfRangeTextRaisesOrIsClampedAndReported)
{
    KV61RTTypes t;
    {
        // The inner block ends this setting before the opposite one is made below.
        KV61RTRangeScope scope(true);
        EXPECT_EQ(RegTypesErrorText([&] { t.tnCurrent.StrToVar(QStringLiteral("150")); }),
                  QStringLiteral("TRegTypeNumber.StrToVar: Invalid value: 150"));
        EXPECT_THROW(t.tnCurrent.StrToVar(QStringLiteral("150")), TRangeException);
    }
    KV61RTRangeScope scope(false);
    int calls = 0;
    TObject* sender = nullptr;
    QString reported;
    SetRangeErrorEvent([&](TObject* obj, const QString& value) {
        ++calls;
        sender = obj;
        reported = value;
    });
    // With raising switched off, 150 becomes the maximum of 100, and the handler gets the type as
    // sender and the text as it was typed.
    const QVariant v = t.tnCurrent.StrToVar(QStringLiteral("150"));
    EXPECT_DOUBLE_EQ(v.toDouble(), 100);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(sender, &t.tnCurrent);
    EXPECT_EQ(reported, QStringLiteral("150"));
    // Clamping needs a number to start from, so text that is none raises even in this mode.
    EXPECT_THROW(t.tnTime.StrToVar(QStringLiteral("x")), Exception);
    EXPECT_EQ(RegTypesErrorText([] {
                  TRegTypeNumber wide(QStringLiteral("tnX"));
                  wide.Init(0, 1, 5, 0, 1, 1, 0, QString());
              }),
              QStringLiteral("Number type tnX: IntPart 5 out of range 0..4"));
    // Braces are needed: with parentheses around QString() this would declare a function and
    // construct nothing.
    EXPECT_EQ(RegTypesErrorText([] { TRegTypeString unnamed{QString()}; }),
              QStringLiteral("DataType name is empty"));
}

TEST(KV61RTRegTypeList, ValuesCaptionsAndErrors)
{
    KV61RTTypes t;
    EXPECT_EQ(t.tlCurve.DataToValue(KV61RTBytes("01")).toInt(), 1);
    EXPECT_EQ(t.tlCurve.DataToStr(KV61RTBytes("01")), QStringLiteral("Зависимая"));
    // A number without a list item is not an error when decoding; it gives null and the error
    // text.
    EXPECT_TRUE(VarIsNull(t.tlCurve.DataToValue(KV61RTBytes("07"))));
    EXPECT_EQ(t.tlCurve.DataToStr(KV61RTBytes("07")), cErrorText);
    TRegTypeList offOn(QStringLiteral("lsTwo"));
    KV61RTTypes::AddItem(offOn, 0, QStringLiteral("Off"));
    KV61RTTypes::AddItem(offOn, 1, QStringLiteral("On"));
    EXPECT_EQ(offOn.ConstraintStr(), QStringLiteral("0: Off; 1: On"));
    // A caption is translated back to its item's number, 2 here, which StrToData stores as 02.
    EXPECT_EQ(t.tlCurve.StrToVar(QStringLiteral("Крутая")).toUInt(), 2u);
    EXPECT_EQ(t.tlCurve.StrToData(QStringLiteral("Крутая"), 1), KV61RTBytes("02"));

    KV61RTRangeScope scope(true);
    // Digits are looked up as an item number and other text as a caption, which is why the two
    // messages differ.
    EXPECT_EQ(RegTypesErrorText([&] { t.tlCurve.StrToVar(QStringLiteral("7")); }),
              QStringLiteral("Error in TRegTypeList.StrToVar: Int Value 7 is not found"));
    EXPECT_EQ(RegTypesErrorText([&] { t.tlCurve.StrToVar(QStringLiteral("Быстрая")); }),
              QStringLiteral("Error in TRegTypeList.StrToVar: Str Value Быстрая is not found"));
    EXPECT_EQ(RegTypesErrorText([&] { t.tlCurve.AddItem(nullptr); }),
              QStringLiteral("List value not assigned: 'tlCurve'"));
    EXPECT_EQ(RegTypesErrorText([&] { t.tlCurve.AddItem(t.tlCurve.Items(1)); }),
              QStringLiteral("RegTypeList. Duplicate not allow. 'Зависимая'"));
    // Items are unique by number: 2 is taken, so a new caption does not help. The refused
    // additions leave the count at 3.
    EXPECT_THROW(KV61RTTypes::AddItem(t.tlCurve, 2, QStringLiteral("Другая")), Exception);
    EXPECT_EQ(t.tlCurve.Count(), 3);
}

TEST(KV61RTRegTypeBinary, BitsTheirCaptionsAndErrors)
{
    KV61RTTypes t;
    // 03 sets bits 0 and 1. Bit 3 is clear and reads as off, while bit 2 has no description and
    // gives the error text.
    const QByteArray data = KV61RTBytes("03");
    EXPECT_EQ(t.tbMode.DataToValue(data, 0), QVariant(true));
    EXPECT_EQ(t.tbMode.DataToStr(data, 0), QStringLiteral("Вкл"));
    EXPECT_EQ(t.tbMode.DataToStr(data, 3), QStringLiteral("Откл"));
    EXPECT_EQ(t.tbMode.DataToStr(data, 2), cErrorText);
    // -1 means that no bit is chosen and gives null, whereas 9 is an invalid bit number and
    // raises.
    EXPECT_TRUE(VarIsNull(t.tbMode.DataToValue(data, -1)));
    EXPECT_EQ(RegTypesErrorText([&] { t.tbMode.DataToValue(data, 9); }), QStringLiteral("BitNum error"));
    EXPECT_EQ(RegTypesErrorText([&] { t.tbMode.BitsInfo(4); }),
              QStringLiteral("Bit index not allowed: tbMode[4]"));
    EXPECT_THROW(t.tbMode.BitsInfo(4), TBitIndexException);
    // The Safe form returns null for the index at which BitsInfo raises, so its callers must test
    // the pointer.
    EXPECT_EQ(t.tbMode.SafeBitsInfo(4), nullptr);
    EXPECT_EQ(t.tbMode.GetBitName(-1), QStringLiteral("3"));
    EXPECT_EQ(t.tbMode.GetBitName(3), QStringLiteral("Block"));
    // The undescribed bit 2 has an empty name, and SaveBitNames below skips it.
    EXPECT_EQ(t.tbMode.GetBitName(2), QString());
    EXPECT_EQ(t.tbMode.GetBitIndex(QStringLiteral("Trip")), 1);
    TStringList names;
    t.tbMode.SaveBitNames(names);
    EXPECT_EQ(names.Text(), QStringLiteral("En\r\nTrip\r\nBlock\r\n"));
    // The third name carries bit number 3, not its place in the list, so the number survives the
    // gap at bit 2.
    EXPECT_EQ(names.IntObjects(2), 3);

    KV61RTRangeScope scope(true);
    EXPECT_EQ(RegTypesErrorText([&] { t.tbMode.StrToVar(QStringLiteral("2")); }),
              QStringLiteral("Error in TRegTypeBinary.StrToVar: Value 2 is not found"));
}

TEST(KV61RTRegTypeString, PaddedAndTrimmedCodePageText)
{
    KV61RTTypes t;
    // Text is filled with spaces up to the size, and longer text is cut, as ABCDEFGHIJ is to four
    // bytes.
    EXPECT_EQ(t.tsName.ValueToData(QStringLiteral("AB"), 8), KV61RTBytes("4142 2020 2020 2020"));
    // Each Cyrillic letter takes one byte in the code page, so three letters leave room for five
    // spaces.
    EXPECT_EQ(t.tsName.ValueToData(QStringLiteral("Ток"), 8), KV61RTBytes("D2EEEA 2020 2020 20"));
    EXPECT_EQ(t.tsName.ValueToData(QStringLiteral("ABCDEFGHIJ"), 4), KV61RTBytes("41424344"));
    EXPECT_EQ(t.tsName.DataToStr(KV61RTBytes("4142 2020 2020 2020")), QStringLiteral("AB"));
    EXPECT_EQ(t.tsName.DataToValue(KV61RTBytes("D2EEEA 2020 2020 20")).toString(), QStringLiteral("Ток"));
    // Trimming works at both ends and takes the control byte 01 as well as spaces.
    EXPECT_EQ(t.tsName.DataToStr(KV61RTBytes("2020 4142 0120")), QStringLiteral("AB"));

    EXPECT_EQ(TRegType::GetTypeIdentByTypeNameStr(QStringLiteral("lst")), tiList);
    EXPECT_EQ(TRegType::GetTypeIdentByTypeNameStr(QStringLiteral("error")), tiUnknown);
    // Type names are matched with regard to case; an unmatched name gives tiUnknown and does not
    // raise.
    EXPECT_EQ(TRegType::GetTypeIdentByTypeNameStr(QStringLiteral("LST")), tiUnknown);
}

TEST(KV61RTDataCaption, IndexedMasks)
{
    TDataCaption c;
    c.Init(QStringLiteral("Группа %d"), QString());
    EXPECT_EQ(c.GetCaptionWithIndex(2), QStringLiteral("Группа 2"));
    c.SetMask(QStringLiteral("Ступень"));
    // A mask without %d gets the index appended, except for index 0, which leaves it bare.
    EXPECT_EQ(c.GetCaptionWithIndex(3), QStringLiteral("Ступень3"));
    EXPECT_EQ(c.GetCaptionWithIndex(0), QStringLiteral("Ступень"));
    EXPECT_EQ(c.fOldMask, QStringLiteral("Группа %d"));
    c.Init(QStringLiteral("Группа %s"), QString());
    // Only %d is a placeholder; %s stays as ordinary text and the index goes behind it.
    EXPECT_EQ(c.GetCaptionWithIndex(4), QStringLiteral("Группа %s4"));
    c.Reset();
    EXPECT_EQ(c.GetCaption(), QStringLiteral("Значение"));
}

} // namespace
} // namespace KV61RT
