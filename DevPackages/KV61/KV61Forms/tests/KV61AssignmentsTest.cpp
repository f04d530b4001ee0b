// What drives each output, on the family's emulated test device: the detector reads the relays'
// assignment bit fields and decodes them through the model database, the targets list shows the result
// per output, the configuration targets answer register values by name, and the destination edits show
// value lists on the tiles of a status window.
#include "KV61TestModelFixture.h"

#include "KV61/KV61Forms/Measurement/uKV61_frmMeasIOStatus.h"
#include "KV61/KV61Forms/Units/uKV61Common_Info.h"
#include "KV61/KV61Forms/Units/uKV61_AssignDetector.h"
#include "KV61/KV61Forms/Units/uKV61_ConfigTargets.h"
#include "KV61/KV61Forms/Units/uKV61_Targets.h"
#include "KV61/KV61Forms/Units/udmKV61_IODest.h"
#include "KV61/KV61Forms/tests/testpackage/KV61TestInfo.h"

#include "ExtCtrls.h"
#include "RichEdit.h"
#include "TFDQuery.h"
#include "TField.h"
#include "TStrings.h"
#include "TestWait.h"
#include "uDBAutoFill.h"

#include <QTextBlock>
#include <QTextDocument>

namespace {

// Chooses the info class through the class reference of the base instead of overriding its
// factory.
class TAssignTest_DevInfo : public TKV61Common_DevInfo
{
public:
    explicit TAssignTest_DevInfo(bool IsEmul) : TKV61Common_DevInfo(IsEmul)
    {
        // Set in the constructor body, after the base constructor has run, so that nothing done
        // there can overwrite it.
        cKV61Common_Info = KV61Common_InfoClass<TKV61Test_Info>();
    }
};

// Copies the lines into a list that compares and prints as a whole. Lines must not be null.
QStringList LinesOf(const TStrings* Lines)
{
    QStringList out;
    for (int i = 0; i < Lines->Count(); ++i)
        out << Lines->Get(i);
    return out;
}

class KV61Assignments : public KV61TestModelFixture
{
protected:
    void SetUp() override
    {
        FormsOnKVLib::SetUp();
        StartOnTheTestModel();
        // Fatal failures in the call above don't leave SetUp by themselves, and without a started
        // model there is nothing to make the info from.
        if (HasFatalFailure()) return;
        fInfo = MakeEmulatedInfo<TAssignTest_DevInfo, TKV61Test_Info>();
        ASSERT_NE(fInfo, nullptr);
    }
    void TearDown() override
    {
        // The info goes before the map and the map before the library, the reverse of how they
        // came up.
        fInfo.reset();
        fMap.reset();
        KV61::DestroyKV61_Lib();
        SetDeviceID(0);
        FormsOnKVLib::TearDown();
    }
    // The relays' assignments detected into Targets.
    void Detect(TKV61_AssignDetector& Detector, KV61::TKV61_TargetsList& Targets, int& Events,
                const QString& Extra = {})
    {
        Detector.Init(fInfo.get());
        // The two lists are matched by position: 4 belongs to astKL and 3 to astDI.
        Detector.InitRecArrays({KV61::astKL, KV61::astDI}, {4, 3});
        if (!Extra.isEmpty()) {
            // An extra name has to be added after the arrays are set up and before detection
            // starts; FillRegs then takes it into the registers to be read.
            Detector.DBAutoFill->RegNameList()->Add(Extra);
            Detector.DBAutoFill->FillRegs();
        }
        Detector.DetectAssignments(&Targets, TNotifyEvent([&Events](QObject*) { ++Events; }));
        // The result comes later through the event, so events are processed until it fires or the
        // time runs out. Events belongs to the caller because the handler keeps a reference to it.
        // A timeout leaves only this helper, which is why callers check HasFatalFailure.
        ASSERT_TRUE(SpinUntil([&] { return Events > 0; }, 5000));
    }

    std::unique_ptr<TKV61Test_Info> fInfo;
};

} // namespace

TEST_F(KV61Assignments, DetectorDecodesTheSetBitsOfEachRelay)
{
    TKV61_AssignDetector detector;
    KV61::TKV61_TargetsList targets;
    int events = 0;
    // A register put into the list without a bit type is read but never decoded.
    Detect(detector, targets, events, QStringLiteral("MTZ1_Work"));
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(events, 1);
    // Only the relays appear: the three astDI entries and the extra register have no assignment
    // bits to decode. The values are paths in the targets list, group and number.
    const QMap<QString, QString> expectedNames{{"KL1_Signal_Function", "KL|1"},
                                               {"KL2_Signal_Function", "KL|2"},
                                               {"KL3_Signal_Function", "KL|3"},
                                               {"KL4_Signal_Function", "KL|4"}};
    EXPECT_EQ(detector.RegNameDict(), expectedNames);
    // KL1 reads 5, binary 101, so bits 0 and 2 give its two entries. KL3 reads 8, which is bit 3
    // alone, the DI Block 2 entry. KL2 has no entry and so gets no line at all.
    EXPECT_EQ(targets.GetTextWithTabs().trimmed().split(QStringLiteral("\r\n")),
              QStringList({"KL", "\t1", "\t\tMTZ1@Work@0", "\t\tTO1@Work@0", "\t3", "\t\tDI@Block@2", "\t4",
                           "\t\tMTZ1@Work@0"}));

    TKV61_AssignDetector zero;
    zero.Init(fInfo.get());
    // A count of 0 still gives one register: this kind has a single output whose name carries no
    // number, though its path ends in 1.
    zero.InitRecArrays({KV61::astDeshunt}, {0});
    EXPECT_EQ(zero.RegNameDict(), (QMap<QString, QString>{{"KLD_Signal_Function", "Deshunt|1"}}));

    EXPECT_EQ(detector.GetStrByListNameAndValue(QStringLiteral("F22"), 0), "KL@TU@1");
    // A value the list doesn't have gives an empty string, not an error.
    EXPECT_EQ(detector.GetStrByListNameAndValue(QStringLiteral("F22"), 5), "");
    EXPECT_EQ(detector.GetBinTypeName(QStringLiteral("KL1_Signal_Function")), "F18");
    EXPECT_EQ(detector.GetBinTypeName(QStringLiteral("MTZ1_Work")), "");
    // Searches by meaning instead of by value: number 2, DI, Block. It must find one row because
    // the next line reads the bit number from it; bit 3 is the same bit that decoded KL3 above.
    ASSERT_EQ(detector.FindTypeNameBitNums(QStringLiteral("F18"), -1, 2, QStringLiteral("DI"), QStringLiteral("Block"),
                                           false),
              1);
    EXPECT_EQ(detector.BitRows()->FieldByName(QStringLiteral("BitNum"))->AsInteger(), 3);
    // The other way round, value 5 without further conditions finds two rows, one for each set
    // bit.
    EXPECT_EQ(detector.FindTypeNameBitNums(QStringLiteral("F18"), 5, -1, QString(), QString(), true), 2);
    // The "!" in a mask is replaced by the number. A mask without it comes back unchanged, so the
    // 12 has no effect on the next line.
    EXPECT_EQ(detector.DeCodeMask(QStringLiteral("KL!_TU"), 12, KV61::astKL), "KL12_TU");
    EXPECT_EQ(detector.DeCodeMask(QStringLiteral("KLD_TU"), 12, KV61::astDeshunt), "KLD_TU");
}

TEST_F(KV61Assignments, TargetsListWritesEntriesAndModes)
{
    TKV61_AssignDetector detector;
    KV61::TKV61_TargetsList targets;
    int events = 0;
    Detect(detector, targets, events);
    ASSERT_FALSE(HasFatalFailure());

    TStringList lines;
    // An old line is put in first to show that the target lines replace the contents and are not
    // added to them.
    lines.Add(QStringLiteral("old"));
    targets.SaveTargetInLines(QStringLiteral("KL"), QStringLiteral("1"), QString(), &lines);
    // The entry MTZ1@Work@0 is written without its number, since 0 stands for none. For DI the
    // number goes next to the name: DI@Block@2 becomes "DI2 Block".
    EXPECT_EQ(LinesOf(&lines), QStringList({"MTZ1 Work", "TO1 Work"}));
    targets.SaveTargetInLines(QStringLiteral("KL"), QStringLiteral("3"), QString(), &lines);
    EXPECT_EQ(LinesOf(&lines), QStringList({"DI2 Block"}));
    // Relay 2 has no assignments, and the lines must then be emptied, or those of relay 3 would
    // stay on show.
    targets.SaveTargetInLines(QStringLiteral("KL"), QStringLiteral("2"), QString(), &lines);
    EXPECT_TRUE(LinesOf(&lines).isEmpty());

    // Mode lists: the named mode only, and never the enable state without a format function.
    KV61::TKV61_TargetsList modes;
    modes.SetValueByPath(QStringLiteral("MTZ1|Enable"), QStringLiteral("2"));
    modes.FindItemsByPath(QStringLiteral("MTZ1|0|Work"), u'|', true)->Add(QStringLiteral("KL@Work@1"));
    modes.FindItemsByPath(QStringLiteral("MTZ1|0|Block"), u'|', true)->Add(QStringLiteral("DI@Block@2"));
    modes.FindItemsByPath(QStringLiteral("TO1|0|Enable"), u'|', true)->Add(QStringLiteral("1"));
    modes.SaveTargetInLines(QStringLiteral("MTZ1"), QStringLiteral("0"), QStringLiteral("Work"), &lines);
    EXPECT_EQ(LinesOf(&lines), QStringList({"KL Work 1"}));
    // An empty mode name means every mode, so both lists appear, one after the other.
    modes.SaveTargetInLines(QStringLiteral("MTZ1"), QStringLiteral("0"), QString(), &lines);
    EXPECT_EQ(LinesOf(&lines), QStringList({"KL Work 1", "DI2 Block"}));
    // TO1 has nothing but its enable state, so no line is left.
    modes.SaveTargetInLines(QStringLiteral("TO1"), QStringLiteral("0"), QString(), &lines);
    EXPECT_TRUE(LinesOf(&lines).isEmpty());

    EXPECT_EQ(modes.GetWorkEnabledValue(QStringLiteral("MTZ1")), 2);
    modes.SetValueByPath(QStringLiteral("X|Enable"), QStringLiteral("two"));
    // Text that is no number and a function that isn't in the list both give -1, which keeps them
    // apart from a real value such as 2.
    EXPECT_EQ(modes.GetWorkEnabledValue(QStringLiteral("X")), -1);
    EXPECT_EQ(modes.GetWorkEnabledValue(QStringLiteral("Absent")), -1);
    EXPECT_EQ(modes.UnassignedTranslation(), "<Unassigned>");
    // The translator gets the bare word; the angle brackets are put round whatever it returns.
    modes.SetWorkingFields([](const QString& S) { return S == "Unassigned" ? QStringLiteral("Нет") : S; }, {}, nullptr,
                           {});
    EXPECT_EQ(modes.UnassignedTranslation(), "<Нет>");

    // Per output: the functions listed under each relay; a pair without "=" is skipped.
    KV61::TKV61_TargetsList byFunction;
    TStrings* mtz = byFunction.FindItemsByPath(QStringLiteral("MTZ1|0"), u'|', true);
    mtz->Add(QStringLiteral("[MTZ1]"));
    mtz->Add(QStringLiteral("KL@Work@1"));
    mtz->Add(QStringLiteral("KL@Work@3"));
    mtz->Add(QStringLiteral("KL@Work@9"));
    TQueryGroupList transposed;
    // Turns "function to outputs" into "output to functions": KL@Work@1 under MTZ1 becomes
    // MTZ1;Work under KL 1. The numbers are upper limits, so KL@Work@9 is dropped with KL=4. DI
    // has no entries and is left out, and the heading [MTZ1] makes no entry of its own.
    byFunction.TransposeTargets(&transposed, QStringLiteral("KL=4,DI=4,bad"));
    EXPECT_EQ(transposed.GetTextWithTabs().trimmed().split(QStringLiteral("\r\n")),
              QStringList({"KL", "\t1", "\t\tMTZ1;Work", "\t3", "\t\tMTZ1;Work"}));
}

TEST_F(KV61Assignments, TargetsShowInTheLinesOfNamedComponents)
{
    KV61::TKV61_TargetsList targets;
    targets.FindItemsByPath(QStringLiteral("KL|2"), u'|', true)->Add(QStringLiteral("TO1@Work@0"));
    targets.FindItemsByPath(QStringLiteral("MTZ1|0"), u'|', true)->Add(QStringLiteral("KL@Work@1"));
    TForm owner;
    auto* kl2 = new TRichEdit(&owner);
    kl2->SetName(QStringLiteral("meKL2"));
    auto* mtz = new TRichEdit(&owner);
    mtz->SetName(QStringLiteral("meMTZ1"));
    // The mask is filled with group and number to get the component name: KL and 2 give meKL2. For
    // MTZ1 the number 0 is left out, giving meMTZ1. The edits are looked up by name under the
    // owner, so their names must be set before this call.
    targets.ShowTargetsInLines(&owner, QStringLiteral("me%s%s"), {}, {});
    EXPECT_EQ(LinesOf(kl2->Lines()), QStringList({"TO1 Work"}));
    EXPECT_EQ(LinesOf(mtz->Lines()), QStringList({"KL Work 1"}));
}

TEST_F(KV61Assignments, ConfigTargetsAnswerTheValuesRead)
{
    const QStringList names = TKV61_ConfigTargets::RegNames();
    // The size and a few positions are checked together, so a name that is added, lost or moved
    // shows up here.
    ASSERT_EQ(names.size(), 45);
    EXPECT_EQ(names.first(), "KL1_Signal_Function");
    EXPECT_EQ(names[5], "MTZ1_Work");
    EXPECT_EQ(names[26], "KL1_Work_On_Off");
    EXPECT_EQ(names.last(), "VD7_Mode");

    auto owned = std::make_unique<TKV61_ConfigTargets>();
    TKV61_ConfigTargets* config = owned.get();
    // The names are in the list right after construction, before Init binds a device.
    EXPECT_EQ(LinesOf(config->DBAutoFill->RegNameList()), names);
    config->Init(fInfo.get());
    // Serves as the sign that the read is over: it stays null until the event arrives. The event
    // comes from the inner DBLetter object, not from config itself.
    QObject* sender = nullptr;
    config->ReadAllRegs(TNotifyEvent([&sender](QObject* S) { sender = S; }));
    ASSERT_TRUE(SpinUntil([&] { return sender != nullptr; }, 5000));
    EXPECT_EQ(sender, config->DBLetter);
    // These are the same bit fields the detector decodes, given here as plain numbers.
    EXPECT_EQ(config->GetRegValue(QStringLiteral("KL1_Signal_Function")), 5);
    EXPECT_EQ(config->GetRegValue(QStringLiteral("KL3_Signal_Function")), 8);
    EXPECT_EQ(config->GetRegValue(QStringLiteral("MTZ1_Work")), 1);
    EXPECT_EQ(config->GetRegValue(QStringLiteral("VD7_Mode")), 0);
}

namespace {

class TIODestStatus : public TKV61_MeasIOStatus
{
public:
    using TKV61_MeasIOStatus::TKV61_MeasIOStatus;
    // Left empty so that the window does no automatic update while the test looks at its tiles.
    void KVAutoUpdate() override {}
};

// The formats of the runs of an edit's text: (text, bold, italic).
QList<std::tuple<QString, bool, bool>> FormatRuns(TRichEdit* Edit)
{
    // A fragment is a stretch of text in one format, so neighbours that look alike come out as one
    // run. Breaks between blocks are not recorded, and bold means exactly the weight QFont::Bold.
    QList<std::tuple<QString, bool, bool>> runs;
    for (QTextBlock b = Edit->Editor()->document()->begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            runs.append({f.text(), f.charFormat().fontWeight() == QFont::Bold, f.charFormat().fontItalic()});
        }
    return runs;
}

} // namespace

TEST_F(KV61Assignments, DestinationEditsShowEachTileList)
{
    TIODestStatus status;
    status.GroupRegNameMask = QStringLiteral("Status_DI%d");
    status.GroupCaptionMask = QStringLiteral("DI %d-%d");
    // GroupList is used on the next line, so the count has to be set first, and the masks before
    // that. The status window is declared before dest, so the tiles outlive the object that puts
    // edits on them.
    status.SetDIKLCount(4);
    TWinControl* tiles = status.GroupList[0]->pnlChanels;
    TdmKV61_IODest dest;
    dest.InitIODest(fInfo.get(), {}, [](TStrings* Names) { Names->Add(QStringLiteral("KL1_Signal_Function")); }, 4);
    dest.SetIOParentAndCreateEdits(tiles, {}, {}, {}, {});
    for (int i = 0; i < 4; ++i) {
        TRichEdit* edit = dest.GetShowDestControl(i, true);
        ASSERT_NE(edit, nullptr);
        // Both markers take the same number, so the first edit is lstfrmIOChanel11 and the fourth
        // lstfrmIOChanel44.
        EXPECT_EQ(edit->Name(), QStringLiteral("lstfrmIOChanel%1%1").arg(i + 1));
        EXPECT_FALSE(edit->Visible());
        EXPECT_TRUE(edit->ReadOnly());
    }
    // Four edits have the indexes 0 to 3; the next index gives null.
    EXPECT_EQ(dest.GetShowDestControl(4, true), nullptr);

    // The flag chooses the format: true is shown bold, false italic.
    dest.Items[1] = {TIOValue{QStringLiteral("МТЗ 1"), true}, TIOValue{QStringLiteral("ТО 1"), false}};
    dest.ShowDestinations(0, -1, 0);
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(dest.GetShowDestControl(i, true)->Visible());
    using Run = std::tuple<QString, bool, bool>;
    // A tile without a list shows a placeholder in plain format instead of staying blank.
    EXPECT_EQ(FormatRuns(dest.GetShowDestControl(0, true)), QList<Run>({Run{"<Нет назначений>", false, false}}));
    // The comma is a run of its own because it takes neither the bold before it nor the italic
    // after it.
    EXPECT_EQ(FormatRuns(dest.GetShowDestControl(1, true)),
              QList<Run>({Run{"МТЗ 1", true, false}, Run{",", false, false}, Run{"ТО 1", false, true}}));

    // Shown again, a list replaces what was there.
    dest.Items[1] = {TIOValue{QStringLiteral("ТО 1"), true}};
    // Only the second tile is shown again. A single run must remain; leftover text or an old comma
    // would add more.
    dest.ShowDestinations(1, 1, 1);
    EXPECT_EQ(FormatRuns(dest.GetShowDestControl(1, true)), QList<Run>({Run{"ТО 1", true, false}}));
}
