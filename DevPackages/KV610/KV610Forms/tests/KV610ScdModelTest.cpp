// The SCD model: resolving a subscription to the sender's data set entry, the received signal's tree,
// the assignment checks and the type table.

#include "ScdStation.h"

#include "MessageBoxService.h"

#include <gtest/gtest.h>

namespace {

// Hands back the message of the Exception the call throws, or an empty string when it returns
// normally, so callers can compare the text or just test for emptiness. An exception of another
// type is not caught here and fails the test.
QString ErrorOf(const std::function<void()>& Call)
{
    try {
        Call();
    } catch (const Exception& e) {
        return e.Message();
    }
    return {};
}

} // namespace

TEST(KV610ScdModel, AnInputIsResolvedToTheSendersEntryAndGetsItsSignalChain)
{
    TScdStation station;
    // The recorder has to exist before Resolve runs, because the test then asks it whether a
    // message box was requested.
    TScopedRecordingMessageBoxes boxes;
    station.Resolve();
    EXPECT_TRUE(boxes.Requests().empty());

    const TInputItem& input = *station.Dev->Inputs.at(0);
    ASSERT_NE(input.FromInfo, nullptr);
    EXPECT_EQ(input.FromInfo->IEDItem, station.IedA);
    EXPECT_EQ(input.FromInfo->GSEItem->ItemName, QStringLiteral("gcbA"));
    EXPECT_EQ(input.FromInfo->DataSetItem->dsName, QStringLiteral("dsA"));
    // Compares addresses, not contents: the input points straight at the entry inside the sender's
    // dsItems. Whatever moves or removes those entries after the resolution would leave this
    // pointer dangling.
    EXPECT_EQ(input.FromInfo->DataSetValue, &input.FromInfo->DataSetItem->dsItems.at(0));

    const TToVDIInfo* root = input.ToVDIInfo.get();
    EXPECT_EQ(root->Name, QStringLiteral("In_1 (Входы)"));
    // A fatal assertion, since the next line indexes Childs and would read past the end of an
    // empty list.
    ASSERT_EQ(root->Childs.size(), 1u);
    const TToVDIInfo* dataObject = root->Childs[0].get();
    EXPECT_EQ(dataObject->Name, QStringLiteral("Ind1 (Сигнал 1)"));
    ASSERT_EQ(dataObject->Childs.size(), 1u);
    const TToVDIInfo* leaf = dataObject->Childs[0].get();
    EXPECT_EQ(leaf->Name, QStringLiteral("stVal"));
    EXPECT_TRUE(leaf->IsLeaf());
    ASSERT_NE(leaf->DataType, nullptr);
    EXPECT_EQ(leaf->DataType->Info.bType, QStringLiteral("BOOLEAN"));
    // A member is found by name and gives its number, here 2 for q; mag gives 0 instead of an
    // exception, so callers can take 0 as "not there".
    EXPECT_EQ(dataObject->SignalNumberInStructur(QStringLiteral("q")), 2);
    EXPECT_EQ(dataObject->SignalNumberInStructur(QStringLiteral("mag")), 0);
    // Passes because Resolve() without an argument leaves the signal assigned. AssignmentChecks
    // calls Resolve(QString()) and the same check fails there.
    EXPECT_TRUE(station.Dev->ChekIEDData());
}

// A signal no IED sends asks whether to go on: "Нет" ends the import without a message, "Да" goes on
// with the input left unresolved.
TEST(KV610ScdModel, AnUnresolvedInputAsksWhetherToGoOn)
{
    // Each answer gets a station and a recorder of its own, so the request count of 1 below holds
    // for both rounds.
    for (const int answer : {IDNO, IDYES}) {
        TScdStation station;
        station.AddInput(QStringLiteral("IED_GONE"), QStringLiteral("Ind1"), {QStringLiteral("stVal")});
        TScopedRecordingMessageBoxes boxes;
        // The answer is set beforehand, because the question comes up inside Resolve and needs its
        // reply there.
        boxes.Answer({answer});
        bool aborted = false;
        try {
            station.Resolve();
        } catch (const EScdImportAborted&) {
            aborted = true;
        }
        EXPECT_EQ(aborted, answer == IDNO);
        ASSERT_EQ(boxes.Requests().size(), 1u);
        EXPECT_EQ(boxes.Requests()[0].Text, QStringLiteral("Сигнал назначеный на прием не передается устройством. Продолжить?"));
        EXPECT_EQ(boxes.Requests()[0].Caption, QStringLiteral("Внимание"));
        EXPECT_EQ(boxes.Requests()[0].Buttons(), MB_YESNO);
        EXPECT_EQ(boxes.Requests()[0].Icon(), MB_ICONWARNING);
        // The links are looked at only when the import went on. Index 0 is the station's own
        // input, which keeps its link; index 1 is the added one, whose sender IED_GONE does not
        // exist.
        if (answer == IDYES) {
            EXPECT_NE(station.Dev->Inputs[0]->FromInfo, nullptr);
            EXPECT_EQ(station.Dev->Inputs[1]->FromInfo, nullptr);
        }
    }
}

TEST(KV610ScdModel, MacTextsGiveTheirBytes)
{
    EXPECT_EQ(TGSEAdres::MacAdressFromStrToByteAr(QStringLiteral("01-0C-CD-01-00-01")).toHex(' '),
              QByteArray("01 0c cd 01 00 01"));
    // The number of parts is not checked: three parts give three bytes, and an empty text gives an
    // empty array, not an error.
    EXPECT_EQ(TGSEAdres::MacAdressFromStrToByteAr(QStringLiteral("01-0C-CD")).toHex(' '), QByteArray("01 0c cd"));
    EXPECT_TRUE(TGSEAdres::MacAdressFromStrToByteAr(QString()).isEmpty());
    // A file's text is untrusted: a part that is no byte is an error, not a silently cut value.
    for (const char* bad : {"01-0C-1CD", "01--02", "01-0C-XY"})
        EXPECT_FALSE(ErrorOf([&] { TGSEAdres::MacAdressFromStrToByteAr(QLatin1String(bad)); }).isEmpty()) << bad;
}

TEST(KV610ScdModel, AnInputWithoutAttributeStopsTheResolution)
{
    TScdStation station;
    // The empty list is the attribute path. Unlike a missing sender, this throws at once, and the
    // message carries the data object's name, Pos, in parentheses.
    station.AddInput(QStringLiteral("IED_A"), QStringLiteral("Pos"), {});
    TScopedRecordingMessageBoxes boxes;
    EXPECT_EQ(ErrorOf([&] { station.Resolve(); }), QStringLiteral("DAName of input signal must have value! (Pos)"));
}

TEST(KV610ScdModel, AssignmentChecks)
{
    TScdStation station;
    // A second signal of the same block and a third of another IED spelled in other letter case.
    station.AddInput(QStringLiteral("IED_A"), QStringLiteral("Ind1"), {QStringLiteral("stVal")});
    TScopedRecordingMessageBoxes boxes;
    // The empty argument leaves the leaves without a DI, which is the starting state the next
    // checks need.
    station.Resolve(QString());
    TToVDIInfo* first = station.Dev->Inputs[0]->ToVDIInfo.get();
    TToVDIInfo* second = station.Dev->Inputs[1]->ToVDIInfo.get();

    // An empty ToVDI makes SignalsCount throw and name the leaf, whereas ChekIEDData turns the
    // same state into a box and a false result.
    EXPECT_EQ(ErrorOf([&] { first->SignalsCount(); }), QStringLiteral("Сигнал не назначен на DI: stVal"));
    EXPECT_FALSE(station.Dev->ChekIEDData());
    ASSERT_EQ(boxes.Requests().size(), 1u);
    EXPECT_EQ(boxes.Requests()[0].Text, QStringLiteral("Не все входящие сигналы назначены на входы."));

    first->LastLeaf()->ToVDI = QStringLiteral("DI20");
    // A dash means "deliberately not assigned". It differs from an empty text: it satisfies
    // ChekSetVDI, may be used by several signals and adds nothing to SignalsCount.
    second->LastLeaf()->ToVDI = QStringLiteral("-");
    // Whether a DI is free is a question to all trees together, so the answers are joined with &&.
    // DI20 is held by the first signal and the pair refuses it; DI21 is held by neither and
    // passes.
    EXPECT_FALSE(second->ChekAllowVDI(QStringLiteral("DI20")) && first->ChekAllowVDI(QStringLiteral("DI20")));
    EXPECT_TRUE(second->ChekAllowVDI(QStringLiteral("DI21")) && first->ChekAllowVDI(QStringLiteral("DI21")));
    EXPECT_TRUE(first->ChekAllowVDI(QStringLiteral("-")));
    // The first signal on DI20 counts 1 and the second on a dash counts 0, which makes 1.
    EXPECT_EQ(first->SignalsCount() + second->SignalsCount(), 1);
    EXPECT_TRUE(first->ChekSetVDI() && second->ChekSetVDI());
}

// Subscriptions count without regard to letter case, and more than three of them are refused.
TEST(KV610ScdModel, SubscriptionsCountOnceAndAtMostThree)
{
    TScdStation station;
    TScopedRecordingMessageBoxes boxes;
    station.Resolve();
    // One sender record serves all added inputs and is pointed at the current block in each round.
    // The blocks all bear the name gcbA, so the keys can differ by the sender alone.
    TInputsFromInfo from;
    TGSEItem blocks[4];
    const char* senders[] = {"ied_a", "IED_B", "IED_C", "IED_D"};
    for (int i = 0; i < 4; ++i) {
        blocks[i].ItemName = QStringLiteral("gcbA");
        TInputItem& input = station.AddInput(QLatin1String(senders[i]), QStringLiteral("Ind1"), {QStringLiteral("stVal")});
        input.FromInfo = &from;
        from.GSEItem = &blocks[i];
        // These inputs are added after Resolve, so the DI is set on the root node itself and not
        // on a leaf reached through LastLeaf().
        input.ToVDIInfo->ToVDI = QStringLiteral("DI1");
        if (i == 0) {
            QStringList keys;
            // The station's own input from IED_A and the new one from ied_a fall into one key,
            // built as sender, bar, logical device, equals sign, block name.
            EXPECT_EQ(station.Dev->InputsGSECount(&keys), 1);
            EXPECT_EQ(keys, QStringList{QStringLiteral("IED_A|LD0=gcbA")});
        }
    }
    // IED_A and ied_a count as one; IED_B, IED_C and IED_D bring the total to 4, one above the
    // limit of 3.
    EXPECT_EQ(station.Dev->InputsGSECount(), 4);
    EXPECT_FALSE(station.Dev->ChekIEDData());
    ASSERT_EQ(boxes.Requests().size(), 1u);
    EXPECT_EQ(boxes.Requests()[0].Text, QStringLiteral("Кол-во входящих наборов данных не может быть больше 3"));
    EXPECT_EQ(boxes.Requests()[0].Caption, QStringLiteral("Внимание"));
}

TEST(KV610ScdModel, TheTypeTableRefusesEmptyAndDuplicateIds)
{
    TCSDTypeList types;
    // An empty id is turned down quietly with a null result, while a repeated id throws. In both
    // cases the table stays as it was, hence the single item at the end.
    EXPECT_EQ(types.AppendValue(QString()), nullptr);
    EXPECT_TRUE(types.Items.empty());
    ASSERT_NE(types.AppendValue(QStringLiteral("SPS")), nullptr);
    EXPECT_EQ(ErrorOf([&] { types.AppendValue(QStringLiteral("SPS")); }), QStringLiteral("Duplicates not allowed"));
    EXPECT_EQ(types.Items.size(), 1u);
}
