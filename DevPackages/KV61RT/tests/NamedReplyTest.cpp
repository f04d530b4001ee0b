/*
 * Checks how a reply is addressed when index 0 is the function code and the data follow. A table
 * of replies goes through Length, Has and Byte, then Range is tried on the identification reply.
 * Reading past the end gives a default or an empty array.
 */
#include "KV61RT/NamedReply.h"
#include "KV61RTTestSupport.h"

#include <gtest/gtest.h>

namespace {

struct TNamedReplyCase
{
    const char* Name;
    quint8 Func;
    QByteArray Data;
    int Length;
    int StatusAt; // byte checked
    int Status;   // -1: absent
};

TEST(KV61RTNamedReply, CountsFromTheFunctionCode)
{
    const QByteArray ident = QByteArrayLiteral("RT-DEMO-MODEL-1") + char(0xFF);
    const TNamedReplyCase cases[] = {
        {"edit status", 0x44, KV61RTBytes("00E0000107"), 6, 5, 7},
        {"short reply", 0x44, KV61RTBytes("00E00001"), 5, 5, -1},
        {"empty reply", 0x44, QByteArray(), 1, 0, 0x44},
        {"identification", 0x11, ident, 18, 1, 16},
    };
    for (const TNamedReplyCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const KV61RT::TNamedReply reply(c.Func, c.Data);
        EXPECT_EQ(reply.Length(), c.Length);
        EXPECT_EQ(reply.Has(c.StatusAt), c.Status >= 0);
        if (c.Status >= 0) EXPECT_EQ(reply.Byte(c.StatusAt), c.Status);
        EXPECT_EQ(reply.Byte(reply.Length(), 0xEE), 0xEE);
    }
    const KV61RT::TNamedReply id(0x11, ident);
    EXPECT_EQ(id.Range(2, 16), ident);
    // Bytes 2 to 18 would be needed, but the last index is 17; the range is refused as a whole and
    // not shortened.
    EXPECT_TRUE(id.Range(2, 17).isEmpty());
}

} // namespace
