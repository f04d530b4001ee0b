/*
 * Checks the frame layer against hand-written bytes: frames built from an address and a PDU, the
 * reply length worked out from the first bytes received, and the verdict on a whole reply set
 * against its request. Later tests wrap their requests and replies with BuildRtuFrame, so they
 * lean on the first test, which compares its output with literal bytes and CRCs. The last test
 * covers file-record lists, which produce a request PDU and take register values from a reply
 * frame. Blanks in the hex strings only group the digits.
 */
#include "ModbusFrame.h"
#include "Exception.h"
#include "ModbusFileRecord.h"

#include "TestBytes.h"

#include <gtest/gtest.h>

TEST(ModbusFrame, BuildsRequestFramesWithCrcLowByteFirst)
{
    struct Case
    {
        quint8 address;
        const char* pdu;
        const char* frame;
    };
    // A function code alone is a valid PDU: 11 becomes the four bytes 01 11 C0 2C.
    for (const Case& c :
         {Case{1, "030100000A", "0103010000 0AC431"}, Case{1, "0100050010", "01010005 00102DC7"},
          Case{1, "11", "0111C02C"}, Case{1, "06000A0001", "0106000A00016808"},
          Case{1, "4301FFF010", "014301FFF0103005"}, Case{1, "410005", "01410005 91CF"}})
        EXPECT_EQ(BuildRtuFrame(c.address, Hex(c.pdu)).toHex(), Hex(c.frame).toHex()) << c.pdu;
    // Address and CRC add three bytes, so a PDU of 253 fills the 256-byte frame exactly. One byte
    // more, or no PDU at all, gives an empty array instead of a frame.
    EXPECT_TRUE(BuildRtuFrame(1, QByteArray(253, 'x')).size() == 256);
    EXPECT_TRUE(BuildRtuFrame(1, QByteArray(254, 'x')).isEmpty());
    EXPECT_TRUE(BuildRtuFrame(1, QByteArray()).isEmpty());
}

TEST(ModbusFrame, ReplyLengthFromTheHeader)
{
    // The head starts at the address byte. A length of -1 means more bytes are needed to tell,
    // while 0 means the header gives no length at all; a receiver must keep the two apart.
    struct Case
    {
        const char* head;
        qsizetype length;
    };
    // Where a one-byte count follows the function, the total is address, function, count and CRC
    // plus the data: 010314 gives 5 + 0x14 = 25. An exception is 5 bytes whatever the function.
    for (const Case& c : {Case{"01", -1},            // no function yet
                          Case{"0103", -1},          // byte count still missing
                          Case{"010314", 25},        // 5 + 20
                          Case{"010102", 7},         //
                          Case{"0183", 5},           // exception
                          Case{"0106", 8},           // echo
                          Case{"0110", 8},           //
                          Case{"011105", 10},        // server ID
                          Case{"011800", -1},        // 16-bit count incomplete
                          Case{"01180006", 12},      // 6 + 6
                          Case{"014301FFF0", -1},    // count at byte 5
                          Case{"014301FFF010", 24},  // 8 + 16
                          Case{"0144000000FF", 256}, // capped
                          Case{"0166", 8},           //
                          Case{"0121", 0},           // unknown layout: silence ends it
                          Case{"0141", 0}})
        EXPECT_EQ(ExpectedReplyLength(Hex(c.head)), c.length) << c.head;
}

TEST(ModbusFrame, ClassifiesRepliesAgainstTheRequest)
{
    const QByteArray fc3 = BuildRtuFrame(1, Hex("0301000002")); // 2 registers
    const QByteArray fc6 = BuildRtuFrame(1, Hex("06000A0001"));
    const QByteArray fc1 = BuildRtuFrame(1, Hex("0100050010")); // 16 coils
    const QByteArray fc43 = BuildRtuFrame(1, Hex("4300010002"));
    struct Case
    {
        const QByteArray* request;
        QByteArray reply;
        TServerReply expected;
        quint8 code;
    };
    // Flipping one bit of the last byte spoils only the CRC; address, function and data still
    // match fc3, so nothing else can cause the invalid verdict.
    QByteArray badCrc = BuildRtuFrame(1, Hex("030400010002"));
    badCrc[badCrc.size() - 1] = char(badCrc.back() ^ 1);
    // A frame too short or with a wrong CRC is invalid, another address or function is unexpected,
    // and the right function with contents that do not fit the request is unmatched. The fc1
    // request asks for 16 coils, so its reply must carry 16 / 8 = 2 data bytes.
    const Case cases[] = {
        {&fc3, BuildRtuFrame(1, Hex("030400010002")), srNormalReply, 0},
        {&fc3, badCrc, srInvalidFrame, 0},
        {&fc3, Hex("0103"), srInvalidFrame, 0},
        {&fc3, BuildRtuFrame(2, Hex("030400010002")), srUnexpectedReply, 0},
        {&fc3, BuildRtuFrame(1, Hex("040400010002")), srUnexpectedReply, 0},
        {&fc3, BuildRtuFrame(1, Hex("0302 0001")), srUnmatchedReply, 0},       // byte count not 2 x quantity
        {&fc3, BuildRtuFrame(1, Hex("030400010002 00")), srUnmatchedReply, 0}, // longer than announced
        {&fc3, BuildRtuFrame(1, Hex("8302")), srExceptionReply, 2},
        {&fc6, fc6, srNormalReply, 0},
        {&fc6, BuildRtuFrame(1, Hex("06000A0002")), srUnmatchedReply, 0}, // not an echo
        {&fc1, BuildRtuFrame(1, Hex("0102FF00")), srNormalReply, 0},
        {&fc1, BuildRtuFrame(1, Hex("0101FF")), srUnmatchedReply, 0},
        {&fc43, BuildRtuFrame(1, Hex("430001000201 02")), srNormalReply, 0},
        {&fc43, BuildRtuFrame(1, Hex("430001000201")), srUnmatchedReply, 0}, // announces 2, carries 1
    };
    for (const Case& c : cases) {
        // Starting from 99 shows that ClassifyReply writes the code on every path, 0 included, and
        // does not just leave the caller's value.
        quint8 code = 99;
        EXPECT_EQ(ClassifyReply(*c.request, c.reply, code), c.expected) << c.reply.toHex().constData();
        EXPECT_EQ(code, c.code) << c.reply.toHex().constData();
    }
}

// The maker's 4-byte body on 0x18 answers capacity and stored count; only the request's own rule takes it.
TEST(ModbusFrame, RequestFramingOverridesTheTable)
{
    const QByteArray request = BuildRtuFrame(1, Hex("1800000000"));
    // With its CRC this frame has 8 bytes. The default layout for 0x18 reads 0x0032 as a byte
    // count and so expects 6 + 50 = 56.
    const QByteArray counts = BuildRtuFrame(1, Hex("1800320001"));
    const QByteArray exception = BuildRtuFrame(1, Hex("9801"));
    quint8 code = 0;
    struct Case
    {
        TReplyFraming framing;
        qsizetype length;
        TServerReply reply;
    };
    // Silence gives no length to compare, so the frame passes. Fixed(8) agrees with the real size,
    // and Fixed(9) shows that a fixed length is enforced too.
    const Case cases[] = {
        {TReplyFraming(), 6 + 0x32, srUnmatchedReply},
        {TReplyFraming::Silence(), 0, srNormalReply},
        {TReplyFraming::Fixed(8), 8, srNormalReply},
        {TReplyFraming::Fixed(9), 9, srUnmatchedReply},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.framing.Kind));
        EXPECT_EQ(ExpectedReplyLength(counts, c.framing), c.length);
        EXPECT_EQ(ClassifyReply(request, counts, code, c.framing), c.reply);
        // The request's framing applies to normal replies only: an exception stays 5 bytes long
        // and is recognised under each of the four framings.
        EXPECT_EQ(ExpectedReplyLength(exception, c.framing), 5);
        EXPECT_EQ(ClassifyReply(request, exception, code, c.framing), srExceptionReply);
    }
}

TEST(ModbusFileRecord, RequestAndReplyLayouts)
{
    TModbusFileRecordList records;
    EXPECT_TRUE(records.RequestPdu().isEmpty());
    records.Add(4, 1, 2);
    records.Add(3, 9, 1);
    // The count 0E is 14, two groups of 7 bytes: reference type 06, then file, record and length
    // as 16-bit values.
    EXPECT_EQ(records.RequestPdu().toHex(), Hex("140E 06000400010002 06000300090001").toHex());

    TModbusFileRecordList parsed;
    // ParseRequest takes the whole frame with address and CRC, whereas RequestPdu gives the PDU
    // alone.
    ASSERT_TRUE(parsed.ParseRequest(BuildRtuFrame(1, records.RequestPdu())));
    EXPECT_EQ(parsed.Count(), 2);
    EXPECT_EQ(parsed.Items(1).RecordNumber, 9);
    EXPECT_THROW(parsed.Items(2), Exception);

    // The count 0A covers both groups. Each group's own length includes its reference type, so two
    // registers give 1 + 4 = 5 and one register gives 3.
    EXPECT_TRUE(records.ReadReply(BuildRtuFrame(1, Hex("140A 0506ABCD1234 0306BEEF"))));
    EXPECT_EQ(records.Items(0).Values, (QList<quint16>{0xABCD, 0x1234}));
    EXPECT_EQ(records.Items(1).Values, (QList<quint16>{0xBEEF}));

    // A sub-reply shorter than asked, a wrong reference type, a byte count past the frame: nothing taken.
    for (const char* pdu :
         {"1409 0506ABCD1234 0206BE", "140A 0507ABCD1234 0306BEEF", "140B 0506ABCD1234 0306BEEF"}) {
        TModbusFileRecordList fresh;
        fresh.Add(4, 1, 2);
        fresh.Add(3, 9, 1);
        EXPECT_FALSE(fresh.ReadReply(BuildRtuFrame(1, Hex(pdu)))) << pdu;
        // The first group is well formed in two of these replies, yet its values stay empty: a
        // reply is taken whole or not at all.
        EXPECT_TRUE(fresh.Items(0).Values.isEmpty());
    }

    // 36 groups of 7 bytes plus function and count make 254, one over the 253-byte PDU limit.
    TModbusFileRecordList tooMany;
    for (int i = 0; i < 36; ++i)
        tooMany.Add(1, i, 1);
    EXPECT_TRUE(tooMany.RequestPdu().isEmpty());
}
