#include "Exception.h"
#include "LetterTestSupport.h"
#include "TMBLetterReadWriter.h"
#include "TMBRegContainer.h"
#include "TMBRegSorter.h"
#include "TMBRegsAutoFill.h"
#include "TStrings.h"

#include <functional>

namespace {

// A register database stand-in: every name is known; "Col" is a collection register, "Broken" comes back
// without its size.
class TTestFill : public TMBRegsAutoFill
{
public:
    QStringList calls;

protected:
    void GetRegInfo(TMBReg* Reg, bool& Done) override { Describe(Reg, Done, "typed"); }
    void GetRegInfoWithOutType(TMBReg* Reg, bool& Done) override { Describe(Reg, Done, "untyped"); }

private:
    void Describe(TMBReg* Reg, bool& Done, const char* how)
    {
        calls << QStringLiteral("%1 %2").arg(QLatin1String(how), Reg->Name());
        if (Reg->Name() == "Broken") {
            Reg->SetBytesInOneReg(0);
            return;
        }
        Reg->SetAdress(std::uint32_t(calls.size()));
        Reg->SetBytesInOneReg(2);
        Reg->SetCount(1);
        if (Reg->Name() == "Col") Reg->SetRegType(rtCollection);
        Done = true;
    }
};

QStringList Names(const TMBRegs& regs)
{
    QStringList names;
    for (const auto& reg : regs)
        names << reg->Name();
    return names;
}

} // namespace

TEST(MBRegsAutoFill, FillRegsCreatesEachRegisterOnce)
{
    TTestFill fill;
    fill.RegNameList()->SetText("A[2]\r\n A{x} \r\nA\r\n\r\nB\r\nBroken");
    const auto raised = [&] {
        try {
            fill.FillRegs();
        } catch (const Exception& e) {
            return e.Message();
        }
        return QString();
    };
    EXPECT_EQ(raised(), "MBLetters not assigned");
    TMBLetter group;
    fill.SetMBLetter(&group);
    EXPECT_EQ(raised(), "TypeInfo not assigned");
    EXPECT_TRUE(fill.calls.isEmpty());

    TMBTypeInfo types;
    group.Regs()->SetMBTypeInfo(&types);
    int beeps = 0;
    TMBRegsAutoFill::SetBeepHook([&] { ++beeps; });
    QStringList handed;
    fill.OnGetRegName = [](QObject*, TStrings* list) { list->Add("A"); };
    int hook = 0;
    fill.OnGetRegInfo = [&](QObject*, TMBReg*, bool&) { ++hook; };
    fill.FillRegs([&](TMBReg* reg) { handed << reg->Name(); });
    TMBRegsAutoFill::SetBeepHook({});

    EXPECT_EQ(Names(*group.Regs()), (QStringList{"A", "B"}));
    EXPECT_EQ(handed, (QStringList{"A", "B"}));
    EXPECT_EQ(fill.calls, (QStringList{"typed A", "typed B", "typed Broken"}));
    EXPECT_EQ(hook, 3);
    EXPECT_EQ(beeps, 1);
    EXPECT_EQ(group.Regs()->GetItemByName("B")->TypeInfo(), &types);
}

TEST(MBRegsAutoFill, FillRegsFastReportsProgressPerName)
{
    struct Case
    {
        bool addColn;
        QStringList regs;
        const char* how;
    };
    for (const Case& c : {Case{false, {"A", "B"}, "untyped"}, Case{true, {"A", "B", "Col"}, "typed"}}) {
        SCOPED_TRACE(c.addColn);
        TMBTypeInfo types;
        TMBLetter group;
        group.Regs()->SetMBTypeInfo(&types);
        TTestFill fill;
        fill.SetMBLetter(&group);
        fill.RegNameList()->SetText("A\r\n\r\nB\r\nCol");
        fill.OnGetRegInfo = [](QObject*, TMBReg*, bool&) { ADD_FAILURE() << "not for the fast fill"; };
        QList<int> progress;
        fill.OnFillProgress = [&](int v) { progress << v; };
        fill.FillRegsFast({}, c.addColn);
        EXPECT_EQ(progress, (QList<int>{-4, 1, 2, 3}));
        EXPECT_EQ(Names(*group.Regs()), c.regs);
        EXPECT_TRUE(fill.calls.first().startsWith(c.how));
        EXPECT_EQ(group.Regs()->GetItemByName("A")->TypeInfo(), &types);
    }
}

TEST(MBRegSorter, AddressOrderOneRegisterPerAddress)
{
    TMBLetter group;
    AddRegs(group, {{"REG", 5, 1}, {"OTHER", 2, 1}, {"TWIN", 5, 1}, {"LAST", 9, 1}});
    TMBRegSorter sorter;
    sorter.AddList(*group.Regs(), true);
    ASSERT_EQ(sorter.Count(), 3);
    EXPECT_EQ(sorter.GetItemReg(0)->Name(), "OTHER");
    EXPECT_EQ(sorter.GetItemReg(1)->Name(), "REG");
    EXPECT_EQ(sorter.GetItemReg(2)->Name(), "LAST");
    sorter.AddListByArray(*group.Regs(), {"TWIN", "unknown", "LAST"}, true);
    EXPECT_EQ(sorter.Count(), 2);
    EXPECT_EQ(sorter.GetItemReg(0)->Name(), "TWIN");

    TMBRegBitSorter bits(u':');
    bits.AddListByArray(*group.Regs(), {"REG:3", "REG:1", "REG:3", "OTHER", "LAST:x", "LAST:300", "nope:1"},
                        true);
    ASSERT_EQ(bits.Count(), 3);
    EXPECT_EQ(bits.GetItemReg(0)->Name(), "OTHER");
    EXPECT_EQ(bits.GetItemReg(1)->Name(), "REG");
    EXPECT_EQ(bits.GetBitNums(bits.GetItemReg(1)), (QList<std::uint8_t>{1, 3}));
    EXPECT_TRUE(bits.GetBitNums(bits.GetItemReg(0)).isEmpty());
    EXPECT_TRUE(bits.GetBitNums(bits.GetItemReg(2)).isEmpty());
    TStringList names;
    names.Add("REG");
    bits.ExtractNames(&names, {"REG:3", "OTHER", "OTHER:1"});
    EXPECT_EQ(names.ToStringList(), (QStringList{"REG", "OTHER"}));
    bits.Clear();
    EXPECT_EQ(bits.Count(), 0);
    EXPECT_TRUE(bits.GetBitNums(group.Regs()->GetItemByName("REG")).isEmpty());
}

TEST(MBRegContainer, ImportedValuesAndTheirTexts)
{
    TMBTypeInfo types;
    AddNumberType(types, "U16", 2);
    TMBRegTypeBin* flags = types.TypeBins()->Add();
    flags->SetName("Flags");
    TMBLetter group;
    group.Regs()->SetMBTypeInfo(&types);
    SetNumberType(AddReg(group, {"R", 20, 1}), "U16");
    TMBReg* bitsReg = AddReg(group, {"Bits", 10, 1});
    bitsReg->SetRegType(rtBin);
    bitsReg->SetRegTypeName("Flags");
    AddReg(group, {"Same", 10, 1});

    TMBRegContainer container;
    container.AddList(*group.Regs(), true);
    EXPECT_EQ(container.Count(), 3);
    EXPECT_TRUE(container.AddValue("R", "4660", -1)); // bytes 12 34
    EXPECT_FALSE(container.AddValue("R", "1", 0));
    EXPECT_FALSE(container.AddValue("r", "1", -1));
    EXPECT_TRUE(container.AddValue("Bits", "1", 3));
    EXPECT_TRUE(container.AddValue("Bits", "0", 4));
    QStringList texts;
    container.EnumRegNames([&](const QString& name, const QString& value) { texts << name + "=" + value; });
    EXPECT_EQ(texts, (QStringList{"Bits=$0008", "R=$3412"}));

    QList<int> progress;
    QStringList order;
    container.EnumRegObjects([&](TMBReg* reg) { order << reg->Name(); }, [&](int v) { progress << v; });
    EXPECT_EQ(order, (QStringList{"Bits", "R"}));
    EXPECT_EQ(progress, (QList<int>{-2, 1, 2}));

    container.ResetObjects();
    EXPECT_EQ(container.Count(), 2);
    EXPECT_EQ(container.Value(group.Regs()->GetItemByName("R")), 0u);
    container.Clear(TMBRegContainer::ciValues);
    EXPECT_FALSE(container.AddValue("R", "1", -1));

    TMBRegNameDic dic;
    dic.AddList(*group.Regs(), true, [](const QString& name) { return name != "Same"; });
    TMBReg* found = nullptr;
    EXPECT_TRUE(dic.Find("Bits", found));
    EXPECT_EQ(found, bitsReg);
    EXPECT_FALSE(dic.Find("Same", found));
    EXPECT_EQ(found, nullptr);
}

class ReaderWriterOnLoop : public LetterOnLoop
{
protected:
    void SetUp() override
    {
        LetterOnLoop::SetUp();
        AddNumberType(types, "U16", 2);
        group.Regs()->SetMBTypeInfo(&types);
        SetNumberType(AddReg(group, {"H1", 10, 1}), "U16");
        SetNumberType(AddReg(group, {"H2", 11, 1}), "U16");
        AddReg(group, {"M", 0x300, 4, 1, 0x43, 0x66});
        for (quint16 a = 10; a < 12; ++a)
            slave->Holding(a) = quint16(500 + a);
    }
    TMBTypeInfo types;
};

TEST_F(ReaderWriterOnLoop, ReadsOnAPrivateCopy)
{
    const int before = client.OnReadList.Count();
    const int beforeClear = client.OnClearWaitQueue.Count();
    auto rw = std::make_unique<TMBLetterReadWriter>(&group);
    EXPECT_EQ(client.OnReadList.Count(), before + 1);
    EXPECT_EQ(client.OnWriteList.Count(), before + 1);
    rw->AssignRegs(QStringList{"H2", "unknown", "H1"});
    QObject* sender = nullptr;
    int procs = 0;
    rw->ReadRegsByArray(TNotifyEvent([&](QObject* s) { sender = s; }), [&] { ++procs; });
    ASSERT_TRUE(ProcessEventsUntil([&] { return sender != nullptr; }));
    EXPECT_EQ(sender, rw->Letter());
    EXPECT_EQ(procs, 0);
    EXPECT_EQ(rw->GetFloatValue("H1", -1), 510);
    EXPECT_EQ(rw->GetFloatValue("H2", -1), 511);
    EXPECT_EQ(rw->GetFloatValue("M", -1), -1);
    EXPECT_EQ(rw->GetFloatValue("none", -1), -1);
    EXPECT_TRUE(group.Regs()->GetItemByName("H1")->IsDataZero());
    EXPECT_EQ(TakeRequests(), QStringList{"03000a0002"});

    // Without an event the procedure is called; the tool may be freed from it.
    rw->AssignProcs(TNotifyEvent(), [&] {
        ++procs;
        rw.reset();
    });
    rw->ReadArray();
    ASSERT_TRUE(ProcessEventsUntil([&] { return procs > 0; }));
    Settle();
    EXPECT_EQ(procs, 1);
    EXPECT_EQ(client.OnReadList.Count(), before);
    EXPECT_EQ(client.OnClearWaitQueue.Count(), beforeClear);
}

TEST_F(ReaderWriterOnLoop, WriteArrayLeavesBlockWrittenRegisters)
{
    TMBLetterReadWriter rw(&group);
    rw.AssignRegs(*group.Regs()->RegList());
    group.Regs()->GetItemByName("H2")->SetDataAr(Hex("0102"));
    int after = 0;
    rw.AssignProcs(TNotifyEvent(), [&] { ++after; });
    rw.WriteArray();
    ASSERT_TRUE(ProcessEventsUntil([&] { return after > 0; }));
    Settle();
    EXPECT_EQ(after, 1);
    EXPECT_EQ(TakeRequests(), (QStringList{"06000a0000", "06000b0102"}));
}
