// The KV610-VS6 oscillograms: what a save reads (the nine ratios, eleven channels' calibration and the
// user names), the channel table, and a bit item's bits counted from its last byte.

#include "Exception.h"
#include "MBRegTypeItems.h"
#include "uKV610LNb_Comtrade.h"
#include "uKV610Pattern_Model.h"
#include "ufrmKV610LNb_OscilRead.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// The list is checked at its seams. With 9 ratios, 11 CalibFactor names, 11 CalibZiro names and 12
// entries for the user names, the factors fill positions 9 to 19, the CalibZiro names 20 to 30 and
// the rest 31 to 42, so a block that gained or lost an entry would shift the names compared below.
TEST(KV610VS6Osc, ASaveReadsTheNineRatiosElevenChannelsCalibrationAndTheUserNames)
{
    TfrmKV610LNb_OscilRead page(nullptr, &KV610Pattern::ModelVS6());
    EXPECT_EQ(page.Channels(), (QStringList{"Ia_vn", "Ib_vn", "Ic_vn", "Ia_sn", "Ib_sn", "Ic_sn", "Ia_nn", "Ib_nn",
                                            "Ic_nn", "In1", "In2"}));
    const QStringList names = page.SaveRegNames();
    ASSERT_EQ(names.size(), 9 + 11 + 11 + 12);
    EXPECT_EQ(names.mid(0, 9), KV610Pattern::ModelVS6().KTRegNames);
    EXPECT_EQ(names.mid(8, 3), (QStringList{"UST_ToAI_TCCGr", "CalibFactor_1", "CalibFactor_2"}));
    EXPECT_EQ(names.mid(19, 3), (QStringList{"CalibFactor_11", "CalibZiro_1", "CalibZiro_2"}));
    EXPECT_EQ(names[30], QStringLiteral("CalibZiro_11"));
    EXPECT_EQ(names.mid(31, 1), QStringList{"UseNameAlg_DI%|1|44|2"});
    EXPECT_EQ(names.last(), QStringLiteral("SET_STATION"));
    // Each side's currents take that side's ratio; the neutrals their own factor by the code.
    for (const TKV610OscChannel& c : KV610Pattern::ModelVS6().Osc.Table) {
        const QString name = QString::fromLatin1(c.Name), reg = QString::fromLatin1(c.KTReg);
        // The side is the tail of the channel name: Ia_vn gives vn, from its fourth character on,
        // while the three-character In1 gives n1. The comparison ignores case, so vn matches a
        // register ending in VN.
        const QString side = name.startsWith(QLatin1Char('I')) && name.size() == 3 ? name.mid(1) : name.mid(3);
        EXPECT_TRUE(reg.endsWith(side, Qt::CaseInsensitive)) << c.Name << " " << c.KTReg;
        EXPECT_EQ(QByteArray(c.KType).contains('#'), name.startsWith(QLatin1String("In"))) << c.Name;
    }
}

// The neutral inputs' factor types by the type code's 7th character; a code too short, or
// with no character there, names none.
TEST(KV610VS6Osc, TheNeutralFactorTypeFollowsTheTypeCodesSeventhCharacter)
{
    // The # in a type name gives way to the chosen character of the code, counted from 1: in
    // 44440020 the seventh is 2, hence v2. A blank there counts as no character, and a name
    // without # comes back unchanged even for a three-character code.
    const struct
    {
        const char* Type;
        const char* Spec;
        const char* Expected;
    } cases[] = {{"tnOscil_K_Inn1_v#", "44440020", "tnOscil_K_Inn1_v2"},
                 {"tnOscil_K_Inn2_v#", "44440030", "tnOscil_K_Inn2_v3"},
                 {"tnOscil_K_Inn1_v#", "44440070", "tnOscil_K_Inn1_v7"},
                 {"tnOscil_K_Inn1_v#", "444", ""},
                 {"tnOscil_K_Inn1_v#", "444400", ""},
                 {"tnOscil_K_Inn1_v#", "444400 0", ""},
                 {"tnOscil_K_I_v1", "444", "tnOscil_K_I_v1"}};
    for (const auto& c : cases)
        EXPECT_EQ(KV610LNbComtrade::CodedType(QString::fromLatin1(c.Type), QString::fromLatin1(c.Spec), 7),
                  QString::fromLatin1(c.Expected))
            << c.Type << " " << c.Spec;
}

// A sample of a number, a time, one current and a two-byte bit item of four named bits.
TEST(KV610VS6Osc, ABitItemsBitsCountFromItsLastByteAndACurrentMustBeTwoBytes)
{
    TMBRegTypeBin bits;
    bits.SetName(QStringLiteral("bfTest"));
    for (int b = 0; b < 4; ++b) {
        bits.SetValue(b, false, QStringLiteral("0"));
        bits.SetValue(b, true, QStringLiteral("1"));
        bits.SetBitName(b, QStringLiteral("B%1").arg(b));
    }
    // The list passed to SampleItems holds plain pointers, and this vector owns the items behind
    // them. Moving a unique_ptr into it leaves the item at its address, so the pointers stay valid
    // when the vector grows.
    std::vector<std::unique_ptr<TMBRegTypeStructure>> owned;
    QList<TMBRegTypeStructure*> items;
    auto add = [&](const char* Name, int Offset, int Size, TRegType Type, const char* TypeName) {
        auto item = std::make_unique<TMBRegTypeStructure>();
        item->SetName(QString::fromLatin1(Name));
        item->Offset = std::int16_t(Offset);
        item->Size = std::uint16_t(Size);
        item->SetRegType(Type);
        item->RegTypeName = QString::fromLatin1(TypeName);
        items << item.get();
        owned.push_back(std::move(item));
        return items.last();
    };
    add("dwNumber", 0, 4, rtNone, "");
    add("dwTime", 4, 4, rtNone, "");
    TMBRegTypeStructure* current = add("Ia_vn", 8, 2, rtNone, "fAI");
    add("DI", 10, 2, rtBin, "bfTest")->MBRegTypeItem = &bits;
    // The numbers are little-endian: 05000000 is 5, 41030000 is 0x341 or 833, and 0180 is 0x8001,
    // which is -32767 as a signed word.
    const QByteArray sample = QByteArray::fromHex("05000000 41030000 0180 0002");
    const struct
    {
        bool HiFirst;
        const char* Bits;
    } cases[] = {{true, "0|1|0|0"}, {false, "0|0|0|0"}};
    // The flag moves the bits and leaves the numbers alone. Counted from the last byte, 02 sets
    // bit 1, hence 0|1|0|0; counted from the first byte it falls on bit 9, which has no name here,
    // and the four named bits read 0.
    for (const auto& c : cases)
        EXPECT_EQ(KV610LNbComtrade::SampleItems(items, sample, QStringLiteral("size"), c.HiFirst),
                  (QStringList{"5", "833", "-32767", QString::fromLatin1(c.Bits)}))
            << c.HiFirst;
    // The longer sample below has a byte for the wider item, so the refusal comes from the item's
    // size and not from missing data. The exception carries the text the caller passed in.
    current->Size = 3;
    try {
        KV610LNbComtrade::SampleItems(items, QByteArray::fromHex("05000000 41030000 018000 0002"),
                                      QStringLiteral("size"), true);
        ADD_FAILURE() << "a 3-byte current was taken";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("size"));
    }
}

} // namespace
