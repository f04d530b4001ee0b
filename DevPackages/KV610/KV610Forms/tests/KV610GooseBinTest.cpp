// The GOOSE configuration binary of the board, built from the small station: the whole binary, the
// variations of its fields, and the configurations the board could not read, which give nothing.

#include "ScdStation.h"

#include "KV610/KV610Forms/IEC/uIECCSDParserToBin.h"
#include "MessageBoxService.h"

#include <gtest/gtest.h>
#include <functional>

namespace {

// Turns a spaced hex literal into raw bytes. The spaces are there for the reader and are dropped
// before decoding, so the length of the result is the number of byte pairs.
QByteArray Hex(const char* Text)
{
    return QByteArray::fromHex(QByteArray(Text).replace(' ', ""));
}

// Latin-1 gives one byte per character, so a length byte ahead of the text equals its character
// count.
QByteArray Text(const QString& Value)
{
    return Value.toLatin1();
}

// The station's binary: KV610_T1 receives IED_A's gcbA on DI23 and publishes gcb01.
QByteArray StationBinary()
{
    // The two leading bytes count the received and the sent blocks; a station with neither starts
    // 00 00 instead, as a case below shows.
    QByteArray b = Hex("01 01");
    // A text field is a tag, a length byte and the characters: 80 15 announces the 21 characters
    // of IED_ALD0/LLN0$GO$gcbA. Change a name here and its length byte must change with it.
    b += Hex("2A 2A 2A 01 01 0C CD 01 00 01 30 01 03 E8 80 15") + "IED_ALD0/LLN0$GO$gcbA";
    b += Hex("82 11") + "IED_ALD0/LLN0$dsA" + Hex("83 08") + "IED_A_G1";
    // The pair 02 06 is the place of DI23: 23 - 1 = 22, which is byte 2, bit 6. DI44 gives 43, so
    // 05 03.
    b += Hex("88 02 C8 00 8A 01 01 00 01 83 FF 01 02 06 FF FF FF FF FF");
    b += Hex("23 23 23 01 01 0C CD 01 00 02 56 00 01 04 30 02 00 04 03 E8 80 19") + "KV610_T1LD0/LLN0$GO$gcb01";
    b += Hex("82 15") + "KV610_T1LD0/LLN0$ds01" + Hex("83 0B") + "KV610_T1_G1";
    b += Hex("88 01 01 8A 01 01 A2 03 83 01 01 00 00 84 01 01 00 00 91 01 01 00 00 FF FF FF FF FF");
    b += Hex("FF FF FF FF FF");
    return b;
}

// The outcome of one build. Bin stays empty when CreateBin raises, because the assignment never
// takes place, and Error then holds the message.
struct TBuilt
{
    QByteArray Bin;
    QString Error;
    std::vector<TMessageBoxRequest> Boxes;
};

// Runs the writer over a station that is already resolved. Message boxes are recorded instead of
// shown, and an Exception becomes text in the result, so a test can compare both kinds of refusal.
TBuilt Build(TScdStation& Station)
{
    TScopedRecordingMessageBoxes boxes;
    TBuilt result;
    try {
        TToBin bin;
        bin.Init(Station.IEDs, Station.Dev, Station.W1, Station.W1, Station.W1, Station.Types);
        result.Bin = bin.CreateBin();
    } catch (const Exception& e) {
        result.Error = e.Message();
    }
    result.Boxes = boxes.Requests();
    return result;
}

// Makes a fresh station, changes it with Before, resolves it with DI Assignment, then changes it
// with After and builds. Either function may be empty; it is tested first because calling an empty
// std::function throws.
TBuilt Build(const std::function<void(TScdStation&)>& Before, const std::function<void(TScdStation&)>& After = {},
             const QString& Assignment = QStringLiteral("DI23"))
{
    TScdStation station;
    if (Before) Before(station);
    {
        // Boxes raised while resolving go to this inner recorder and are dropped with it, so Boxes
        // in the result holds those of the build alone. An exception from Resolve is not caught
        // here and would fail the test.
        TScopedRecordingMessageBoxes boxes;
        station.Resolve(Assignment);
    }
    if (After) After(station);
    return Build(station);
}

// Access point 0 carries the relay's own block and 1 the one it receives from IED_A. The at()
// calls throw if the station has no such entry.
TConGSE& Gse(TScdStation& S, int Ap)
{
    return S.W1.Connections.at(Ap).GSE.at(0);
}

// The relay's own entry becomes Prefix + Ind9, a data object its node type has.
void Ind9(TScdStation& S, const char* Prefix)
{
    S.Types->Find("GGIO_T1_DI")->AddChildInfoToAr("Ind9", "SPS_T1");
    TDataSetValue& entry = S.Dev->DataSetList.at("ds01")->dsItems[0];
    entry.prefix = Prefix;
    entry.doName = "Ind9";
}

} // namespace

TEST(KV610GooseBin, TheStationGivesItsWholeBinary)
{
    // Empty braces cannot bind to a non-const TScdStation&, so this picks the overload that makes
    // its own station.
    const TBuilt built = Build({});
    EXPECT_TRUE(built.Error.isEmpty()) << built.Error.toStdString();
    EXPECT_TRUE(built.Boxes.empty());
    // 2 bytes of counts, 85 of the received block, 111 of the sent one and 5 closing bytes make
    // 203.
    EXPECT_EQ(built.Bin.size(), 203);
    EXPECT_EQ(built.Bin.toHex(' '), StationBinary().toHex(' '));
}

TEST(KV610GooseBin, FieldVariations)
{
    // The fixed part has 17 characters, so 88 letters are added to reach 105, which is 69 in hex.
    const QString longRef = QString(105 - int(strlen("IED_ALD0/LLN0$GO$")), QLatin1Char('g'));
    const struct
    {
        const char* Name;
        std::function<void(TScdStation&)> Before;
        std::function<void(TScdStation&)> After;
        QString Assignment;
        QByteArray Contains; // a part of the binary; empty: Bin must be exactly Whole
        QByteArray Whole;
    } cases[] = {
        {"nothing to send or receive",
         [](TScdStation& s) {
             s.Dev->Inputs.clear();
             s.Dev->GSEList.clear();
         },
         {}, "DI23", {}, Hex("00 00 FF FF FF FF FF FF FF FF FF FF")},
        {"received revision 300", [](TScdStation& s) { s.IedA->GSEList.at("gcbA")->confRev = "300"; }, {}, "DI23",
         Hex("88 01 2C 8A"), {}},
        {"130 entries to send",
         [](TScdStation& s) {
             auto& items = s.Dev->DataSetList.at("ds01")->dsItems;
             // The one entry is repeated 130 times. 130 is 82 in hex with its top bit set, so the
             // count takes two bytes, 00 82.
             items.resize(130, items.front());
         },
         {}, "DI23", Hex("8A 02 00 82 A2 03"), {}},
        {"DI44", {}, {}, "DI44", Hex("00 01 83 FF 01 05 03 FF"), {}},
        {"an OUT entry", [](TScdStation& s) { Ind9(s, "OUT_"); }, {}, "DI23",
         Hex("83 01 01 07 00 84 01 01 07 00"), {}},
        {"a VDI entry", [](TScdStation& s) { Ind9(s, "VDI_"); }, {}, "DI23",
         Hex("83 01 01 01 00 84 01 01 01 00"), {}},
        {"a received reference of 105 characters",
         [&](TScdStation& s) {
             // A map key cannot be changed in place, so the node is taken out and put back. The
             // key, ItemName and cbName must agree, or the block no longer finds its address.
             auto node = s.IedA->GSEList.extract("gcbA");
             node.key() = longRef;
             node.mapped()->ItemName = longRef;
             s.IedA->GSEList.insert(std::move(node));
             Gse(s, 1).cbName = longRef;
         },
         {}, "DI23", Hex("80 69") + Text("IED_ALD0/LLN0$GO$" + longRef), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const TBuilt built = Build(c.Before, c.After, c.Assignment);
        ASSERT_TRUE(built.Error.isEmpty()) << built.Error.toStdString();
        EXPECT_TRUE(built.Boxes.empty());
        if (c.Contains.isEmpty()) EXPECT_EQ(built.Bin.toHex(' '), c.Whole.toHex(' '));
        else EXPECT_TRUE(built.Bin.contains(c.Contains)) << built.Bin.toHex(' ').toStdString();
    }
}

// Configurations the board would read wrongly: a warning and nothing to save or write, or an error.
TEST(KV610GooseBin, WhatTheBoardCannotReadGivesNothing)
{
    const QString longId(256, QLatin1Char('X'));
    const struct
    {
        const char* Name;
        std::function<void(TScdStation&)> Before;
        std::function<void(TScdStation&)> After;
        QString Assignment;
        // Each row fills one of these two: Warning is the text of a message box, Error that of an
        // exception.
        QString Warning;
        QString Error;
    } cases[] = {
        {"DI45", {}, {}, "DI45", {}, "Недопустимый номер DI: 45"},
        {"DI0", {}, {}, "DI0", {}, "Недопустимый номер DI: 0"},
        {"a send reference of 65 characters",
         [](TScdStation& s) {
             // The fixed part has 20 characters; 45 more make 65, one over the limit in the
             // message.
             const QString name = QString(65 - int(strlen("KV610_T1LD0/LLN0$GO$")), QLatin1Char('g'));
             auto node = s.Dev->GSEList.extract("gcb01");
             node.key() = name;
             node.mapped()->ItemName = name;
             s.Dev->GSEList.insert(std::move(node));
             Gse(s, 0).cbName = name;
         },
         {}, "DI23", "Ошибка. Длинна строки Control Block Ref больше 64 символов", {}},
        {"a short received MAC", [](TScdStation& s) { Gse(s, 1).GSEAdress.MAC_Address = "01-0C-CD"; }, {}, "DI23",
         "Ошибка длинны МАС-адреса принимаемого GOOSE сообщения", {}},
        {"a send block without address", [](TScdStation& s) { Gse(s, 0).cbName = "other"; }, {}, "DI23",
         "Ошибка длинны МАС-адреса принимаемого GOOSE сообщения", {}},
        // One length byte cannot hold 256.
        {"a received GOOSE identifier of 256 characters",
         [&](TScdStation& s) { s.IedA->GSEList.at("gcbA")->appID = longId; }, {}, "DI23",
         "Ошибка. Длинна строки GOOSE ID больше 256 символов", {}},
        {"a sent GOOSE identifier of 256 characters", [&](TScdStation& s) { s.Dev->GSEList.at("gcb01")->appID = longId; },
         {}, "DI23", "Ошибка. Длинна строки GOOSE ID больше 256 символов", {}},
        {"256 signals of one block",
         [](TScdStation& s) {
             // 255 inputs join the one the station already has, which makes 256 signals.
             for (int i = 1; i < 256; ++i)
                 s.AddInput("IED_A", "Ind1", {"stVal"});
         },
         {}, "DI23", {}, "GOOSE configuration too large"},
        {"256 blocks to send",
         [](TScdStation& s) {
             // gcb100 to gcb354 are 255 new names, and with gcb01 there are 256 blocks.
             for (int i = 0; i < 255; ++i)
                 s.AddGse(s.Dev, QStringLiteral("gcb%1").arg(i + 100), "ds01", "1", "X");
         },
         {}, "DI23", {}, "GOOSE configuration too large"},
        {"a send entry on no channel", [](TScdStation& s) { s.Dev->DataSetList.at("ds01")->dsItems[0].prefix = "AB_"; },
         {}, "DI23", {}, "Channel number error: AB_Ind01"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const TBuilt built = Build(c.Before, c.After, c.Assignment);
        EXPECT_TRUE(built.Bin.isEmpty()) << built.Bin.size();
        EXPECT_EQ(built.Error, c.Error);
        if (c.Warning.isEmpty()) {
            EXPECT_TRUE(built.Boxes.empty());
        } else {
            ASSERT_EQ(built.Boxes.size(), 1u);
            EXPECT_EQ(built.Boxes[0].Text, c.Warning);
            EXPECT_EQ(built.Boxes[0].Caption, QStringLiteral("Внимание"));
            EXPECT_EQ(built.Boxes[0].Icon(), MB_ICONWARNING);
        }
    }
}

// 256 distinct subscriptions do not fit the count byte either.
TEST(KV610GooseBin, TooManySubscriptionsAreRefused)
{
    TScdStation station;
    TScopedRecordingMessageBoxes boxes;
    station.Resolve();
    // The inputs below keep plain pointers to these blocks, so the blocks must live until the
    // build is over. Held by unique_ptr, they stay at their addresses while the vector grows.
    std::vector<std::unique_ptr<TGSEItem>> blocks;
    for (int i = 0; i < 255; ++i) {
        blocks.push_back(std::make_unique<TGSEItem>());
        blocks.back()->ItemName = QStringLiteral("gcb%1").arg(i);
        // The inputs name the same signal and differ by GSEItem alone, which makes them separate
        // subscriptions. They come after Resolve, so their link is set by hand.
        TInputItem& input = station.AddInput("IED_A", "Ind1", {"stVal"});
        input.FromInfo = new TInputsFromInfo(&station.Owner);
        input.FromInfo->GSEItem = blocks.back().get();
    }
    EXPECT_EQ(station.Dev->InputsGSECount(), 256);
    EXPECT_EQ(Build(station).Error, QStringLiteral("GOOSE configuration too large"));
}

TEST(KV610GooseBin, UnsignedValueFields)
{
    const std::pair<std::uint32_t, const char*> cases[] = {
        {0, "01 00"}, {127, "01 7f"}, {128, "02 80 00"}, {200, "02 c8 00"}, {40000, "03 40 9c 00"},
        {70000, "04 70 11 01 00"}};
    for (const auto& [value, hex] : cases) {
        // The leading x shows that the value is appended to what is there; mid(1) cuts it off
        // again.
        TBytes data("x");
        // A count byte comes first, then the value with its low byte first. 128 has its top bit
        // set and gets a closing zero, 80 00, while 127 stays one byte. 70000 is 011170 in hex and
        // is written in four bytes, 70 11 01 00.
        TToBin::AddInt32UValueToAr(data, value);
        EXPECT_EQ(data.mid(1).toHex(' '), QByteArray(hex)) << value;
    }
}
