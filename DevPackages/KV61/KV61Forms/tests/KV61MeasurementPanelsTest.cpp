// The measurement tab's remote-control panel, analog measurement list (with its visibility dialog and
// raw values window), protection status lines and protection bit grid, on the family's emulated test
// device.
#include "KV61TestModelFixture.h"

#include "KV61/KV61Forms/Measurement/uKV61_ProtectionStatus.h"
#include "KV61/KV61Forms/Measurement/uKV61_ProtectionStatusLine.h"
#include "KV61/KV61Forms/Measurement/uKV61_frmProtectStatus.h"
#include "KV61/KV61Forms/Measurement/uKV61_frmTU.h"
#include "KV61/KV61Forms/Measurement/uKV61_frmTeleMeasurment.h"
#include "KV61/KV61Forms/Measurement/uMeasRawValues.h"
#include "KV61/KV61Forms/Measurement/uTeleMeaseView.h"
#include "KV61/KV61Forms/Units/uKV61Common_Info.h"
#include "KV61/KV61Forms/tests/testpackage/KV61TestInfo.h"

#include "ButtonGroup.h"
#include "Exception.h"
#include "ExtCtrlsExt.h"
#include "Grids.h"
#include "ListView.h"
#include "Menus.h"
#include "StdCtrls.h"
#include "StdCtrlsExt.h"
#include "TDataSet.h"
#include "TFDConnection.h"
#include "TFDMemTable.h"
#include "TFDQuery.h"
#include "TField.h"
#include "TKVRegImage.h"
#include "TKVRegLable.h"
#include "TStrings.h"
#include "TestWait.h"
#include "TreeView.h"
#include "TVclUtils.h"
#include "uKVImages.h"
#include "uKVLib.h"
#include "uLanguage.h"
#include "uStatusQueue.h"

#include <QRadioButton>
#include <QTimer>
#include <QTreeWidget>
#include <limits>

namespace {

// The constructor stores TKV61Test_Info as the info class. SetUp passes the same class to
// MakeEmulatedInfo as its second argument, so change the two together.
class TPanelsTest_DevInfo : public TKV61Common_DevInfo
{
public:
    explicit TPanelsTest_DevInfo(bool IsEmul) : TKV61Common_DevInfo(IsEmul)
    {
        cKV61Common_Info = KV61Common_InfoClass<TKV61Test_Info>();
    }
};

// Stands in for a window that commands a device. The two Send overrides do not call the base, so a
// click ends as an entry in a list that the test can compare.
class TRecordingTU : public TKV61_frmTU
{
public:
    // The first number of a pair is passed on as received and the two lists count differently: a
    // KL entry holds the relay number from one (button index 2 gives 3), a Q entry holds the
    // button index from zero.
    QList<QPair<int, bool>> KL, Q;
    // Zero means that the model gives no value for that side of the grid, and the window then
    // works it out from the relay count.
    int Cols = 0, Rows = 0;

protected:
    void GetKLColRowCount(int& C, int& R) override
    {
        C = Cols;
        R = Rows;
    }
    void SendComandKL(int Number, bool Off) override { KL.append({Number, Off}); }
    void SendComandQ(int Index, bool State) override { Q.append({Index, State}); }
};

// Supplies the caption string from a field, so a test can change it before Init builds the lines
// from it.
class TTestProtectionStatus : public TKV61_ProtectionStatus
{
public:
    using TKV61_ProtectionStatus::TKV61_ProtectionStatus;
    // One line is built per caption between the bars, ten here. The position matters: the tests
    // reach the lines by index, so 0 is МТЗ-1, 2 is ТО-1 and 7 is АПВ-2.
    QString Status = QStringLiteral("МТЗ-1|МТЗ-2|ТО-1|ТО-2|ЗНЗ-1|ЗНЗ-2|АПВ-1|АПВ-2|ВЗ|АЧР");

protected:
    QString GetStatusStr() override { return Status; }
};

// Ua answers the no-value mark.
class TNoUaTele : public TKV61_frmTeleMeasurment
{
public:
    // The base runs first and its result is returned untouched, so the list sees a read with the
    // base's own outcome whose number is the lowest double. Writing the mark before the base call
    // would let the real value overwrite it.
    bool GetFloatValueByName(int Id, const QString& RegName, double& Value) override
    {
        const bool ok = TKV61_frmTeleMeasurment::GetFloatValueByName(Id, RegName, Value);
        if (RegName == QStringLiteral("Meas_Ua")) Value = std::numeric_limits<double>::lowest();
        return ok;
    }
};

// Gives caption, value and unit in that order. The item must already hold two subitems, which are
// the second and third columns of the list.
QStringList Row(TListView* lv, int i)
{
    TListItem* item = lv->Items()->Item(i);
    return {item->Caption(), item->SubItems()->Get(0), item->SubItems()->Get(1)};
}

QStringList Captions(TListView* lv)
{
    QStringList c;
    for (int i = 0; i < lv->Items()->Count(); ++i)
        c << lv->Items()->Item(i)->Caption();
    return c;
}

// Builds the emulated device on the test model for each test and takes it down again, so changes
// made to the model's tables stay within one test.
class KV61MeasPanels : public KV61TestModelFixture
{
protected:
    void SetUp() override
    {
        FormsOnKVLib::SetUp();
        // The language decides what the tests expect: the query takes the columns ending in _Ru,
        // and captions and units come out in Russian.
        StartOnTheTestModel(QStringLiteral("Ru"));
        // A fatal assertion inside a called helper leaves just that helper, so the failure has to
        // be asked for here before the info object is built on a model that did not start.
        if (HasFatalFailure()) return;
        fInfo = MakeEmulatedInfo<TPanelsTest_DevInfo, TKV61Test_Info>();
        ASSERT_NE(fInfo, nullptr);
    }
    void TearDown() override
    {
        // Undoes what a test may have set for automatic refresh, then frees in the reverse of the
        // order of creation: the info object, the map it was made on, and the library last.
        EnableAutoUpdate(0);
        fInfo.reset();
        fMap.reset();
        KV61::DestroyKV61_Lib();
        SetDeviceID(0);
        FormsOnKVLib::TearDown();
    }
    // One read of the window through its status cycle.
    void Read(TKV61_frmTeleMeasurment& W)
    {
        // The read is asynchronous. Counting the usAfter calls shows that the whole cycle ended,
        // including the processing of the values, and not merely that a reply came in.
        int done = 0;
        // The handler also answers whether the window may go on, so it returns true for each kind.
        // A false for usUpdate would refuse the window its turn.
        W.OnUpdateStatus = [&done](QObject*, TUpdateStatusKind Kind) {
            if (Kind == TUpdateStatusKind::usAfter) ++done;
            return true;
        };
        W.KVUpdate();
        // On a timeout this leaves Read alone, which is why the callers check HasFatalFailure
        // right after it.
        ASSERT_TRUE(SpinUntil([&] { return done == 1; }, 5000));
        W.OnUpdateStatus = nullptr;
    }

    // Runs a statement on the model's own connection. A window loads its channel rows in Init, so
    // a change meant for it has to be made before that call.
    void ExecModel(const char* Sql)
    {
        TFDQuery q;
        q.SetConnection(fMap->DBCon);
        q.ExecSQL(QString::fromUtf8(Sql));
    }

    // Owns the info object. Windows get the bare pointer through get(), and as locals of a test
    // body they are gone before TearDown frees it.
    std::unique_ptr<TKV61Test_Info> fInfo;
};

} // namespace

TEST(KV61RemoteControl, RelayGridFollowsTheCountAndPressesBecomeCommands)
{
    struct Case
    {
        // The first three are the input, the relay count and the grid the model asks for; the last
        // two are the expected grid.
        int Count, ModelCols, ModelRows, Cols, Rows;
    };
    // Without a model grid the shape follows the count: 8 gives 2 by 4, 12 gives 4 by 3. In the
    // last case the model sets 3 columns and no rows, and 8 relays in 3 columns need 3 rows, the
    // last one not full.
    const Case cases[] = {{8, 0, 0, 2, 4},  {9, 0, 0, 3, 3},  {12, 0, 0, 4, 3},
                          {20, 0, 0, 5, 4}, {25, 0, 0, 5, 5}, {8, 3, 0, 3, 3}};
    for (const Case& c : cases) {
        // A new window for each case, with the model's grid filled in before SetKLCount, because
        // that call is where the grid is worked out.
        TRecordingTU tu;
        tu.Cols = c.ModelCols;
        tu.Rows = c.ModelRows;
        tu.SetKLCount(c.Count);
        EXPECT_EQ(tu.KLColumns(), c.Cols) << c.Count;
        EXPECT_EQ(tu.KLRows(), c.Rows) << c.Count;
        EXPECT_EQ(tu.btnGroup->Count(), c.Count);
        const int bh = tu.btnGroup->ButtonHeight();
        // The window must hold whichever is taller, the relay buttons with a margin of 20 or the
        // grpOscil box with a margin of 10 below it.
        EXPECT_EQ(tu.ClientHeight(), std::max(bh * c.Rows + 20, tu.grpOscil->Top() + tu.grpOscil->Height() + 10));
    }
    TRecordingTU tu;
    tu.SetKLCount(8);
    EXPECT_EQ(tu.btnGroup->Item(0)->Caption().trimmed(), "KL01");
    EXPECT_EQ(tu.btnGroup->Item(7)->Caption().trimmed(), "KL08");
    // Centred for the button width less 25.
    EXPECT_EQ(tu.btnGroup->Item(2)->Caption(),
              TVclUtils::CenterCaptionByFont(tu.grpKL->Font(), QStringLiteral("KL03"), tu.btnGroup->ButtonWidth() - 25, false));
    // The captions would be equal after a rebuild too, so the button's address is compared to show
    // that the objects were kept.
    TGrpButtonItem* first = tu.btnGroup->Item(0);
    tu.SetKLCount(8);
    EXPECT_EQ(tu.btnGroup->Item(0), first) << "the same count rebuilds nothing";

    // Two clicks leave one record. Index 2 becomes relay number 3, while the click on index 7
    // records no command but still moves HotIndex there.
    tu.btnGroup->ClickButton(2);
    tu.btnGroup->ClickButton(7);
    ASSERT_EQ(tu.KL.size(), 1);
    EXPECT_EQ(tu.KL[0], qMakePair(3, false));
    EXPECT_EQ(tu.HotIndex(), 7);
}

TEST(KV61RemoteControl, BreakerButtonsReportTheirPictureAndThePictureFollowsTheState)
{
    TRecordingTU tu;
    EXPECT_EQ(tu.QImgResName(), "ImgMesQNone");
    EXPECT_FALSE(tu.GetBtnQOnOffState(0)); // no picture yet
    // Sets the picture of the second button and leaves the first without one. The clicks below
    // then cover both sides: the picture with index 1 is reported as true, a missing picture as
    // false.
    tu.SetBtnQOnOffState(1, true);
    EXPECT_EQ(tu.btnQGroup->Item(1)->ImageIndex(), 1);
    // The second button is clicked first, so the recorded order shows that entries follow the
    // clicks and not the position of the buttons.
    tu.btnQGroup->ClickButton(1);
    tu.btnQGroup->ClickButton(0);
    ASSERT_EQ(tu.Q.size(), 2);
    EXPECT_EQ(tu.Q[0], qMakePair(1, true));
    EXPECT_EQ(tu.Q[1], qMakePair(0, false));
    for (auto [state, name] : {std::pair{QOn, "ImgMesQOn"}, std::pair{QOff, "ImgMesQOff"}, std::pair{QNone, "ImgMesQNone"}}) {
        tu.SetQStatus(state);
        EXPECT_EQ(tu.QImgResName(), name);
        // The expected picture is loaded from the resources by name and compared by content, so a
        // right name with a wrong image on screen would still fail.
        QImage expected;
        TKVImages::GetResource(&expected, QString::fromLatin1(name));
        EXPECT_EQ(tu.imgQ->Picture()->Image(), expected);
    }
    tu.ShowGroupButtonFeedBack(3); // runs an empty procedure; nothing to see
}

TEST_F(KV61MeasPanels, RemoteControlCaptionsFromTheLanguageTableAndReadsItsRegisters)
{
    // The program holds its settings database in memory from its start on: the language row is changed
    // there, as the program itself would change it, not in the file it started from.
    TFDConnection* prog = KVLib->Lang()->DBConnection();
    ASSERT_NE(prog, nullptr);
    // Appended to the statements below, so that an UPDATE or DELETE reaches the row of this one
    // element and leaves the other language rows alone.
    const QString where = QStringLiteral(" WHERE DevName = 'KV61Forms' AND FormName = 'frmTU' AND "
                                         "ElementName = 'btnQGroupCaptions' AND Name = 'Items'");
    struct Case
    {
        const char* Sql; // run before the window is made; empty for the shipped row
        QString First, Second;
    };
    // The cases share one database and run in this order, with the shipped row first. The row is
    // split at the bars and its first two texts are used, so a third is ignored. The DELETE has to
    // be last, since a later UPDATE would find no row to change.
    const Case cases[] = {
        {"", QStringLiteral("Включить"), QStringLiteral("Отключить")},
        {"UPDATE Language SET Ru = 'Включить|Отключить|Лишнее'", QStringLiteral("Включить"),
         QStringLiteral("Отключить")},
        {"DELETE FROM Language", QStringLiteral("Error"), QStringLiteral("Error")},
    };
    for (const Case& c : cases) {
        if (*c.Sql) prog->ExecSQL(QString::fromUtf8(c.Sql) + where);
        // Made after the statement has run, so that InitForm reads the row as this case left it.
        TRecordingTU tu;
        tu.InitForm(fInfo.get());
        EXPECT_EQ(tu.btnQGroup->Item(0)->Caption(), c.First) << c.Sql;
        EXPECT_EQ(tu.btnQGroup->Item(1)->Caption(), c.Second) << c.Sql;
    }

    TRecordingTU noBreaker;
    // The box is hidden before InitForm, which sizes the window. With it hidden the height ends at
    // the bottom of grpOscil plus the panel's top offset and 5.
    noBreaker.grpQ->SetVisible(false);
    noBreaker.InitForm(fInfo.get());
    EXPECT_EQ(noBreaker.ClientHeight(),
              noBreaker.grpOscil->Top() + noBreaker.grpOscil->Height() + noBreaker.pnlLeft->Top() + 5);
}

TEST_F(KV61MeasPanels, MeasurementListShowsPrimaryAndSecondaryValuesWithoutANewRead)
{
    TKV61_frmTeleMeasurment w;
    // The query text and the column captions are compared before Init, so they must be ready when
    // the constructor returns.
    const QStringList expected{"SELECT", "AnalogChannels.Id,", "AnalogChannels.IndexInTeleMease,",
                               "AnalogChannels.RegName,", "AnalogChannels.Caption_Ru as RegCaption,",
                               "AnalogChannels.KTRegName,", "AnalogChannels.UnitPrim_Ru,",
                               "AnalogChannels.UnitPrimFormat,", "AnalogChannels.UnitSec_Ru,",
                               "AnalogChannels.UnitSecFormat,", "AnalogChannels.KUnit,", "AnalogChannels.KUnit_S,",
                               "AnalogChannels.Phase,", "AnalogChannels.Chanel,", "AnalogChannels.Visible",
                               "FROM", "AnalogChannels", "ORDER by AnalogChannels.IndexInTeleMease;"};
    EXPECT_EQ(w.QueryLines(), expected);
    EXPECT_EQ(w.lv->Column(0)->Caption(), "Канал");
    EXPECT_EQ(w.lv->Column(2)->Caption(), "Ед. изм.");
    w.Init(fInfo.get());
    // Meas_Ib is in the list of registers although its channel is missing from the captions below:
    // hiding a channel does not take its register out of the read.
    EXPECT_EQ(w.ValueRegNamesArray(), QStringList({"Meas_Ia", "Meas_Ib", "Meas_Ua", "CONFIG_KTT1"}));
    EXPECT_EQ(Captions(w.lv), QStringList({"Ia", "Ua", "Calc", "Spare"}));
    Read(w);
    ASSERT_FALSE(HasFatalFailure());
    // The same reading gives 30.00 here and 1.500 as the secondary value further down, a factor of
    // 20. The number of decimals differs too, as each side has its own format column.
    EXPECT_EQ(Row(w.lv, 0), QStringList({"Ia", "30.00", "А"}));
    EXPECT_EQ(Row(w.lv, 1), QStringList({"Ua", "100.0", "кВ"}));
    // A channel without a value gets a dash for the unit as well, unlike a channel whose value is
    // marked as missing, which keeps its unit.
    EXPECT_EQ(Row(w.lv, 2), QStringList({"Calc", "-", "-"}));
    EXPECT_EQ(Row(w.lv, 3), QStringList({"Spare", "-", "-"}));

    // The secondary values come from the same read.
    w.DBLetter->Regs()->GetItemByName(QStringLiteral("Meas_Ia"))->SetDataAr(QByteArray(2, char(0)));
    // The Ia register was zeroed just above, so a list that went back to the registers would now
    // show zero. Getting 1.500 proves that the values kept from the read are used.
    w.rbSecondery->setChecked(true);
    EXPECT_EQ(Row(w.lv, 0), QStringList({"Ia", "1.500", "А"}));
    EXPECT_EQ(Row(w.lv, 1), QStringList({"Ua", "50.0", "В"}));
    w.rbPrimary->setChecked(true);
    EXPECT_EQ(Row(w.lv, 0)[1], "30.00");

    // The list's columns share its width; the last leaves room for the scroll bar.
    w.lv->SetAlign(alNone);
    w.lv->SetWidth(400);
    // 400 divided by 3 is 133 with the rest dropped, which the first two columns get. The third
    // gets what is left less the scroll bar and 1: 400 - 266 - 0 - 1 = 133.
    w.lvResize();
    EXPECT_EQ(w.lv->Column(0)->Width(), 133);
    EXPECT_EQ(w.lv->Column(1)->Width(), 133);
    EXPECT_EQ(w.lv->Column(2)->Width(), 400 - 266 - 0 - 1); // no scroll bar on a hidden list
}

TEST_F(KV61MeasPanels, MeasurementListMarksMissingValuesAndZeroDivisors)
{
    TNoUaTele noUa;
    noUa.Init(fInfo.get());
    Read(noUa);
    ASSERT_FALSE(HasFatalFailure());
    // The mark hides the number but not the unit, so the user can still see which quantity is
    // missing.
    EXPECT_EQ(Row(noUa.lv, 1), QStringList({"Ua", "-", "кВ"}));

    // A model row with a zero divisor shows no primary value instead of "inf".
    ExecModel("UPDATE AnalogChannels SET KUnit = 0 WHERE RegName = 'Meas_Ia'");
    // A second window is needed because the first one loaded its channel rows before the divisor
    // was changed.
    TKV61_frmTeleMeasurment w;
    w.Init(fInfo.get());
    Read(w);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(Row(w.lv, 0)[1], "-");
    // KUnit takes part in the primary value alone, so the secondary one must still come out as
    // before.
    w.rbSecondery->setChecked(true);
    EXPECT_EQ(Row(w.lv, 0)[1], "1.500");
}

TEST_F(KV61MeasPanels, MeasurementListRaisesForBrokenRows)
{
    {
        // A value register the group does not hold.
        TKV61_frmTeleMeasurment w;
        w.Init(fInfo.get());
        // Taken out after Init, so the channel row still names a register that the group no longer
        // holds. ProcessRegsAfterRead is then called directly, without a read.
        ASSERT_TRUE(w.DBLetter->Regs()->DeleteByName(QStringLiteral("Meas_Ua")));
        try {
            w.ProcessRegsAfterRead();
            ADD_FAILURE() << "ValueReg not assigned";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), "ValueReg not assigned: Meas_Ua");
        }
    }
    // Starts over with a new window, since the one above has lost a register and would raise the
    // first error again.
    TKV61_frmTeleMeasurment w;
    w.Init(fInfo.get());
    // Puts a row into the value table whose Id no channel has, so the lookup of the channel for
    // this value fails.
    w.tblValue->Append();
    w.tblValue->FieldByName(QStringLiteral("Id"))->SetAsInteger(99);
    w.tblValue->Post();
    // The inner catch checks the text and throws again. Without that second throw EXPECT_THROW
    // would see no exception and fail.
    EXPECT_THROW(
        {
            try {
                w.ProcessRegsAfterRead();
            } catch (const Exception& e) {
                EXPECT_EQ(e.Message(), "Id not in table: 99");
                throw;
            }
        },
        Exception);
    // The opposite mismatch: a list item whose Id has no row behind it. The two empty subitems
    // give it the value and unit cells of a regular item, so that the missing Id is what
    // UpdateListView trips over.
    w.lv->Items()->Add()->SetData(77);
    w.lv->Items()->Item(w.lv->Items()->Count() - 1)->SubItems()->Add(QString());
    w.lv->Items()->Item(w.lv->Items()->Count() - 1)->SubItems()->Add(QString());
    try {
        w.UpdateListView();
        ADD_FAILURE();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "Id not found");
    }
}

TEST_F(KV61MeasPanels, RawValuesWindowListsTheValueRegistersAndUnchecksWhenClosed)
{
    TKV61_frmTeleMeasurment w;
    w.Init(fInfo.get());
    // The window is opened before the read, so its lines are filled by that read.
    w.mniShowRawValues->Click();
    ASSERT_TRUE(w.mniShowRawValues->Checked());
    ASSERT_NE(w.RawValuesWindow(), nullptr);
    EXPECT_EQ(w.RawValuesWindow()->Caption(), "MeasRawValues: " + fInfo->DeviceName());
    Read(w);
    ASSERT_FALSE(HasFatalFailure());
    TStrings* lines = w.RawValuesWindow()->meValues->Lines();
    ASSERT_EQ(lines->Count(), 4);
    EXPECT_EQ(lines->Get(0), "Meas_Ia=" + w.GetRawValue(QStringLiteral("Meas_Ia")));
    // A name without a register keeps its line and shows N/A, the same answer that GetRawValue
    // gives below for an unknown name.
    EXPECT_EQ(lines->Get(3), "#Spare=N/A");
    EXPECT_EQ(w.GetRawValue(QStringLiteral("Meas_Nowhere")), "N/A");
    // Closed from the window itself and not through the menu, so the check mark has to be cleared
    // by the close.
    w.RawValuesWindow()->close();
    EXPECT_FALSE(w.mniShowRawValues->Checked());
}

TEST_F(KV61MeasPanels, VisibilityDialogHidesChannelsAtOnceAndGroupsThemByChannelAndPhase)
{
    TKV61_frmTeleMeasurment w;
    w.Init(fInfo.get());
    int changes = 0;
    TfrmTeleMeaseView* seen = nullptr;
    // actViewExecute does not return until the dialog is closed. The steps are therefore queued
    // first and run from the dialog's own event loop while it is open.
    QTimer::singleShot(0, [&] {
        TfrmTeleMeaseView* d = w.ViewDialog();
        // Kept for the check after the dialog. An assertion that fails inside this lambda leaves
        // the lambda only, and the pointer is later compared with null and not followed.
        seen = d;
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->Caption(), "Видимость каналов");
        EXPECT_EQ(d->lstLeft->Count(), 4);
        EXPECT_EQ(d->lstRight->Count(), 1); // Ib
        // Tree: I (A: Ia, B: Ib), U (A: Ua), Calc, Spare.
        TTreeNode* chanelI = d->tv->Items()->GetFirstNode();
        ASSERT_EQ(chanelI->Text(), "I");
        EXPECT_EQ(chanelI->StateIndex(), 2);
        EXPECT_EQ(chanelI->Item(0)->Text(), "A");
        EXPECT_EQ(chanelI->Item(0)->StateIndex(), 1);
        EXPECT_EQ(chanelI->Item(1)->StateIndex(), 3);
        auto previous = d->OnViewChange;
        // Wraps the window's own handler to count the changes. The earlier handler must still be
        // called, because it is what brings the list up to date while the dialog is open.
        d->OnViewChange = [&](QObject* S, TDataSet* T) {
            ++changes;
            previous(S, T);
        };
        // A group partly marked shows all its leaves.
        d->ClickNodeState(chanelI);
        EXPECT_EQ(chanelI->StateIndex(), 1);
        // Ib comes back between Calc and Spare and not next to Ia, because the list keeps the
        // order of IndexInTeleMease.
        EXPECT_EQ(Captions(w.lv), QStringList({"Ia", "Ua", "Calc", "Ib", "Spare"}));
        d->lstLeft->SetSelected(0, true); // Ia
        d->btnRightClick();
        EXPECT_EQ(Captions(w.lv), QStringList({"Ua", "Calc", "Ib", "Spare"}));
        EXPECT_EQ(chanelI->Item(0)->StateIndex(), 3);
        EXPECT_EQ(chanelI->StateIndex(), 2);
        // Ends the dialog's event loop. Without it actViewExecute would not return and the test
        // would hang.
        d->btnClose->Click();
    });
    w.actViewExecute();
    ASSERT_NE(seen, nullptr);
    // One change for the click on the group and one for the move of Ia to the hidden list.
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(Captions(w.lv), QStringList({"Ua", "Calc", "Ib", "Spare"}));
    // The change reached the model's table.
    TFDQuery q;
    // Asks the model's database and not the window. Ib started hidden, so a true here can only
    // come from the click in the dialog.
    q.SetConnection(fMap->DBCon);
    q.Open(QStringLiteral("SELECT Visible FROM AnalogChannels WHERE RegName = 'Meas_Ib'"));
    EXPECT_TRUE(q.Fields(0)->AsBoolean());
}

TEST(KV61TeleMeaseView, PluckTblRecRestoresTheRecordAndRaisesANewException)
{
    TFDMemTable t;
    t.FieldDefs().Add(QStringLiteral("Id"), ftInteger);
    t.CreateDataSet();
    for (int i = 1; i <= 3; ++i) {
        t.Append();
        t.FieldByName(QStringLiteral("Id"))->SetAsInteger(i);
        t.Post();
    }
    // Starts on the middle record, so a cursor left at either end after the walk would be noticed.
    t.SetRecNo(2);
    QList<int> seen;
    TfrmTeleMeaseView::PluckTblRec(&t, true, [&](TDataSet* D) { seen << D->FieldByName(QStringLiteral("Id"))->AsInteger(); });
    EXPECT_EQ(seen, QList<int>({1, 2, 3}));
    EXPECT_EQ(t.RecNo(), 2);
    try {
        // Each record is put into edit mode, and the error comes on the last one while it is being
        // edited. This leaves the table in the worst state to recover from: wrong record, open
        // edit, controls disabled.
        TfrmTeleMeaseView::PluckTblRec(&t, true, [](TDataSet* D) {
            D->Edit();
            if (D->FieldByName(QStringLiteral("Id"))->AsInteger() == 3) throw Exception(QStringLiteral("boom"));
        });
        ADD_FAILURE();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "boom");
    }
    EXPECT_EQ(t.RecNo(), 2);
    // The callback does not post or cancel, so leaving edit mode is the work of PluckTblRec, as is
    // enabling the controls again.
    EXPECT_NE(t.State(), dsEdit);
    EXPECT_FALSE(t.ControlsDisabled());
}

TEST_F(KV61MeasPanels, ProtectionLinesBindTheirBlockingInputsAndPlaceTheTripCurrent)
{
    TTestProtectionStatus w;
    w.Init(fInfo.get());
    // The first letter of the crash code register is a Cyrillic С. Typed with a Latin C it is a
    // different name, here and in the lookups below.
    const QStringList first{"MTZ1_DI_Block", "MTZ2_DI_Block", "TO1_DI_Block", "TO2_DI_Block", "ZNZ1_DI_Block",
                            "ZNZ2_DI_Block", "APV_DI_Block", "3I0Dev", "Сrash_Code", "I_Last_Crash"};
    EXPECT_EQ(w.FirstReadRegs(), first);
    TStringList* names = w.DBAutoFill->RegNameList();
    // The ten registers above come first, and the four inputs that can block a protection follow
    // from index 10 on.
    ASSERT_GE(names->Count(), 14);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(names->Get(10 + i), QStringLiteral("Status_DI%1").arg(i + 1));
    const QList<TKV61_ProtectionStatusLine*> lines = w.Lines();
    ASSERT_EQ(lines.size(), 10);
    EXPECT_EQ(lines[0]->Name(), "KV61_ProtectionStatusLineMTZ1_Work");
    EXPECT_EQ(lines[9]->Name(), "KV61_ProtectionStatusLineAChR_Work");
    EXPECT_EQ(lines[0]->lblName->Caption(), "МТЗ-1");

    w.KVUpdate();
    // Waits for two separate signs, a known state on one lamp and an enabled blocking lamp, since
    // the blocking lamp is bound to its input only after the settings were read.
    ASSERT_TRUE(SpinUntil([&] { return lines[0]->VDKvit->IOState() >= 0 && lines[0]->VDBlock->IOEnable(); }, 5000));
    // The setting read from the device picks the input. The first line gets Status_DI2 inverted
    // and the fourth Status_DI3 not inverted, so both senses are covered.
    EXPECT_EQ(lines[0]->VDBlock->RegName(), "Status_DI2");
    EXPECT_TRUE(lines[0]->VDBlock->IORevers());
    EXPECT_TRUE(lines[1]->VDBlock->RegName().isEmpty()); // 5: unchanged
    EXPECT_TRUE(lines[2]->VDBlock->RegName().isEmpty()); // 0: unbound and off
    EXPECT_FALSE(lines[2]->VDBlock->IOEnable());
    EXPECT_EQ(lines[3]->VDBlock->RegName(), "Status_DI3");
    EXPECT_FALSE(lines[3]->VDBlock->IORevers());
    EXPECT_EQ(lines[4]->lblI->Caption(), "7.5");
    // APV_Work is 2: bold; the caption's Tag is 2.
    EXPECT_TRUE(lines[6]->lblName->Font()->Style().testFlag(fsBold));

    struct Crash
    {
        int Code;
        int Line;
    };
    // The code is not the line index: 4 belongs to the second line, МТЗ-2, while 2 and 3 belong to
    // ТО-1 and ТО-2.
    for (const Crash& c : {Crash{1, 0}, Crash{2, 2}, Crash{3, 3}, Crash{4, 1}}) {
        // Builds the two bytes of the register, high byte first: a zero and then the code, so code
        // 4 becomes 00 04. The length of 1 is given because a zero byte would otherwise end the
        // string.
        w.DBLetter->Regs()->GetItemByName(QStringLiteral("Сrash_Code"))->SetDataAr(QByteArray::fromRawData("\0\0", 1) + char(c.Code));
        w.CrashValue();
        EXPECT_EQ(lines[c.Line]->lblI->Caption(), "30") << c.Code;
    }
    // Code 6 belongs to the sixth line, ЗНЗ-2. With 3I0Dev at zero that line shows a dash and no
    // number.
    w.DBLetter->Regs()->GetItemByName(QStringLiteral("Сrash_Code"))->SetDataAr(QByteArray("\x00\x06", 2));
    w.DBLetter->Regs()->GetItemByName(QStringLiteral("3I0Dev"))->SetDataAr(QByteArray(2, char(0)));
    w.CrashValue();
    EXPECT_EQ(lines[5]->lblI->Caption(), "-");

    // APV captions: 1 keeps the style, 2 bold, 0 italic with the block lamp freed.
    TKV61_ProtectionStatusLine* apv = lines[7];
    // Binds the lamp first, so that the empty name at the end shows that the zero value freed it.
    apv->VDBlock->SetRegName(QStringLiteral("Status_DI1"));
    TMBReg reg;
    reg.SetDataAr(QByteArray("\x00\x01", 2));
    reg.SetValue(TRegValue{QString(), 1, 1});
    // Clears the style left by the read, so that the value 1 can be seen to add nothing.
    apv->lblName->Font()->SetStyle(TFontStyles());
    apv->lblNameRegValue(reg);
    EXPECT_EQ(apv->lblName->Font()->Style(), TFontStyles());
    reg.SetValue(TRegValue{QString(), 0, 0});
    apv->lblNameRegValue(reg);
    EXPECT_TRUE(apv->lblName->Font()->Style().testFlag(fsItalic));
    EXPECT_TRUE(apv->VDBlock->RegName().isEmpty());

    TTestProtectionStatus headerOnly;
    // Emptied before Init, as the lines are made there. Without captions the window must still
    // come up, just without lines.
    headerOnly.Status.clear();
    headerOnly.Init(fInfo.get());
    EXPECT_TRUE(headerOnly.Lines().isEmpty());
}

TEST_F(KV61MeasPanels, BitGridLaysItselfOutFromStorageAndLightsTheStateBits)
{
    TKV61_frmProtectStatus w;
    w.Init(fInfo.get());
    ASSERT_EQ(w.grd->ColCount(), 4);
    ASSERT_EQ(w.grd->RowCount(), 4);
    EXPECT_EQ(w.grd->Cells(0, 1), "МТЗ 1");
    EXPECT_EQ(w.grd->Cells(0, 3), "ТО");
    EXPECT_EQ(w.grd->Cells(1, 0), "Пуск");
    // There is one name per column. The first is empty because column 0 holds the captions, so
    // index and column number agree.
    EXPECT_EQ(w.RegNames(), QStringList({"", "Status_Start", "Status_Work", "Status_Block"}));
    EXPECT_FALSE(w.grd->HasImage(0, 1));
    int done = 0;
    w.OnUpdateStatus = [&done](QObject*, TUpdateStatusKind Kind) {
        if (Kind == TUpdateStatusKind::usAfter) ++done;
        return true;
    };
    w.KVUpdate();
    ASSERT_TRUE(SpinUntil([&] { return done == 1; }, 5000));
    // The lit picture depends on the column: 1 under Status_Start, 2 under Status_Work, and 0
    // stands for a bit that is off. The second row has both bits set and so reads 1, 2, 0.
    const int pictures[3][3] = {{1, 0, 0}, {1, 2, 0}, {0, 0, 0}}; // [row][col - 1]
    for (int row = 1; row <= 3; ++row)
        for (int col = 1; col <= 3; ++col)
            EXPECT_EQ(w.grd->ImageIdx(col, row), pictures[row - 1][col - 1]) << col << "," << row;
    const int width = w.width();
    // Asks for a larger window and expects the old width, since the window keeps the size it took
    // from its grid.
    w.resize(width + 100, w.height() + 40);
    EXPECT_EQ(w.width(), width);
}

TEST(KV61StatusGrid, PictureCellsChangeInPlace)
{
    TStringGrid grid;
    grid.SetColCount(2);
    grid.SetRowCount(2);
    EXPECT_EQ(grid.ImageIdx(1, 1), -1);
    grid.SetImageIdx(1, 1, 2); // no picture there: nothing
    EXPECT_EQ(grid.ImageIdx(1, 1), -1);
    // Only this call creates a picture. SetImageIdx changes one that exists, which is why the same
    // call did nothing two lines earlier and works now.
    grid.AddImageIdx(1, 1, 0);
    grid.SetImageIdx(1, 1, 2);
    EXPECT_EQ(grid.ImageIdx(1, 1), 2);
    EXPECT_TRUE(grid.Cells(1, 1).isEmpty());
}

// The measurement list and the bit grid share the page's status queue with the panel windows: a turn
// must end even when the window cannot show its data or has nothing to put on the line, or no other
// window would read again.
TEST_F(KV61MeasPanels, StatusTurnEndsWhenTheListCannotShowItsDataOrTheGridHasNothingToRead)
{
    // Declared before the windows, so it is destroyed after them. Their handlers refer to it.
    TStatusQueue queue;
    const auto toQueue = [&queue](QObject* Sender, TUpdateStatusKind Kind) { return queue.UpdateStatus(Sender, Kind); };
    EnableAutoUpdate(0); // every registered window may start a read

    TKV61_frmTeleMeasurment list;
    list.Init(fInfo.get());
    // The register is removed after Init, so the error is raised while the reply is being
    // processed, when the window already holds the turn.
    ASSERT_TRUE(list.DBLetter->Regs()->DeleteByName(QStringLiteral("Meas_Ua"))); // "ValueReg not assigned"
    list.OnUpdateStatus = toQueue;
    queue.AddStatusObject(&list);

    TKV61_frmProtectStatus grid;
    grid.Init(fInfo.get());
    // With its three registers gone the grid has nothing to put into a request, so no reply will
    // ever come to end its turn.
    for (const char* name : {"Status_Start", "Status_Work", "Status_Block"})
        ASSERT_TRUE(grid.DBLetter->Regs()->DeleteByName(QString::fromLatin1(name)));
    grid.OnUpdateStatus = toQueue;
    queue.AddStatusObject(&grid);
    queue.CountStatusObjects();

    // The list holds the turn and its reply arrives.
    ASSERT_TRUE(queue.UpdateStatus(&list, TUpdateStatusKind::usUpdate));
    // The reply is delivered by hand. The exception must still reach the caller, and the queue
    // must be empty in spite of it.
    EXPECT_THROW(list.DBLetterReadAllRegs(list.DBLetter), Exception);
    EXPECT_TRUE(queue.StatusQueueIsEmpty());
    EXPECT_TRUE(queue.EnableStatusQueue(-1));

    grid.KVUpdate();
    // Checked without waiting: with nothing to read, the turn has to begin and end within
    // KVUpdate.
    EXPECT_TRUE(queue.StatusQueueIsEmpty());
    EXPECT_TRUE(queue.EnableStatusQueue(-1));
    EXPECT_FALSE(grid.IsBusy());
}
