/*
 * Takes a small register model from raw reply bytes to readable texts and back through a file.
 * FillTypes describes the types, AddReg makes registers that refer to them by name, and the test
 * writes reply bytes into the registers one at a time. DecodeAll turns the whole model into one
 * list of texts, which must be the same before saving and after loading into a second model. The
 * type information has to be set on a model before its registers are decoded.
 */
#include "ModbusTestSupport.h"
#include "TMBRegs.h"
#include "TMBTypeInfo.h"

#include <QTemporaryDir>

namespace {

// The types a register database would load for a small relay model.
void FillTypes(TMBTypeInfo& ti)
{
    TMBRegTypeList* mode = ti.TypeLists()->Add();
    mode->SetName("Mode");
    mode->Dictionary().SetText("0=Off\r\n1=Trip\r\n2=Signal");
    TMBRegTypeBin* state = ti.TypeBins()->Add();
    state->SetName("State");
    // The text before the bar stands for a clear bit and the one after it for a set bit: 0x03
    // decodes as closed and fault, 0x02 as open and fault.
    state->Dictionary().SetText("0=open|closed\r\n1=ok|fault");
    state->Bits().SetText("0=Breaker\r\n1=Circuit");
    TMBRegTypeNumber* current = ti.TypeNumbers()->Add();
    current->SetName("Current");
    // Two whole bytes and one fraction byte in 256ths: 01 F4 40 is 500 + 64/256 = 500.25.
    current->IntPart = 2;
    current->RealPart = 1;
    current->Multiplier = 1;
    current->MinValue = 0;
    current->MaxValue = 5000;
    current->SetStep(0.01);
    const struct
    {
        const char* name;
        int offset, size;
        TRegType type;
        const char* typeName;
    } items[] = {
        {"Mode", 0, 2, rtList, "Mode"}, {"I", 2, 3, rtNum, "Current"}, {"State", 5, 1, rtBin, "State"}};
    for (const auto& it : items) {
        TMBRegTypeStructure* item = ti.TypeStructurs()->Add();
        item->SetName(it.name);
        item->StructurName = "Stage";
        item->Offset = std::int16_t(it.offset);
        item->Size = std::uint16_t(it.size);
        item->SetRegType(it.type);
        item->RegTypeName = it.typeName;
    }
}

TMBReg* AddReg(TMBRegs& regs, const QString& name, TRegType type, const QString& typeName, int bytes)
{
    TMBReg* reg = regs.Add();
    reg->SetName(name);
    reg->SetRegType(type);
    reg->SetRegTypeName(typeName);
    reg->SetBytesInOneReg(2);
    reg->SetCount(bytes / 2);
    // SetCount covers whole two-byte units, so an odd length gets its last byte by writing it:
    // three bytes are one unit plus index 2.
    if (bytes % 2) reg->SetData(bytes - 1, 0);
    return reg;
}

// Register texts come first, in model order, then the items of the structure. The model must
// contain a register named MTZ1.
QStringList DecodeAll(TMBRegs& regs, TMBTypeInfo& ti)
{
    QStringList texts;
    for (const auto& reg : regs)
        texts << reg->DataToValue().Srt;
    QStringList stage;
    ti.TypeStructurs()->ValuesByStructurName("Stage", regs.GetItemByName("MTZ1")->DataAr(), &ti, nullptr,
                                             stage);
    return texts + stage;
}

} // namespace

TEST(RegisterModel, DecodeSaveLoadDecode)
{
    TMBTypeInfo ti;
    FillTypes(ti);
    TMBRegs regs;
    regs.SetMBTypeInfo(&ti);
    AddReg(regs, "MTZ1_Mode", rtList, "Mode", 2);
    AddReg(regs, "DI_State", rtBin, "State", 2);
    AddReg(regs, "Ia", rtNum, "Current", 3);
    AddReg(regs, "MTZ1", rtStructur, "Stage", 6);
    AddReg(regs, "Name", rtStr, "", 6);

    // One reply per register, in the order they were added.
    const TBytes replies[] = {B({0x00, 0x01}), B({0x00, 0x03}), B({0x01, 0xF4, 0x40}),
                              B({0x00, 0x02, 0x00, 0x0A, 0x80, 0x02}),
                              B({0xCA, 0xC2, 0x2D, 0x31, 0x20, 0x00})};
    int events = 0;
    for (int r = 0; r < regs.Count(); ++r) {
        regs.Items(r)->OnDataChange = [&](TMBReg*) { ++events; };
        for (int i = 0; i < replies[r].size(); ++i)
            regs.Items(r)->SetData(i, std::uint8_t(replies[r][i]));
    }
    // One event per byte written: 2 + 2 + 3 + 6 + 6.
    EXPECT_EQ(events, 19);

    // The two-byte State register has 16 bits, two of them named, hence 14 more separators. The
    // structure's one-byte State gives eight separate texts, the last six empty.
    const QStringList expected{"Trip",
                               "closed|fault" + QString(14, u'|'),
                               "500.25",
                               "", // six bytes are more than a structure register's own number
                               QStringLiteral("КВ-1"),
                               "Signal",
                               "10.5",
                               "open",
                               "fault",
                               "",
                               "",
                               "",
                               "",
                               "",
                               ""};
    EXPECT_EQ(DecodeAll(regs, ti), expected);

    QTemporaryDir dir;
    const QString path = dir.filePath("data.txt");
    regs.SaveRegsDataToFile(path, "KV model");

    TMBRegs copy;
    copy.SetMBTypeInfo(&ti);
    copy.Assign(regs);
    copy.ClearRegsData();
    // Shows that clearing really removed the data, so the match below can only come from the file.
    EXPECT_NE(DecodeAll(copy, ti), expected);
    ASSERT_TRUE(copy.LoadRegsDataFromFile(path, "KV model"));
    EXPECT_EQ(DecodeAll(copy, ti), expected);
}
