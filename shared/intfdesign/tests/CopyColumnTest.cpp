/*
 * Drives the stage-copying dialog against the demo page database and checks, byte by byte, what it
 * does to a settings image. A test opens the dialog through the fixture, sets source and
 * destination, clicks a button and then compares the buffer, the recorded events, the status
 * panels and the message boxes. In the image the expectations describe, a stage takes 12 bytes, a
 * group's four stages are followed by its flags, and the second group starts at 100 with its flags
 * at 148. The dialog is shared between calls and released after each test.
 */
#include "Buttons.h"
#include "ComCtrls.h"
#include "MessageBoxService.h"
#include "Spin.h"
#include "StdCtrls.h"
#include "TFDConnection.h"
#include "uAdvProcs.h"
#include "ufrmCopyColumn.h"

#include <QHash>
#include <QTimer>
#include <gtest/gtest.h>

#include <vector>

namespace CopyColumnTest_impl {

// A group path, and on a tab-indented line below it the name of the flags, in which bit n belongs
// to stage n + 1.
const QString cBitList = QStringLiteral("MapSetingsB_UST\\Grp%\n\tFlags");

// A device window's settings image and the events it gives the dialog.
struct TWindow
{
    std::vector<std::uint8_t> Buffer;
    QList<TCopyStageRec> Prep, Copied;
    int Saves = 0;
    explicit TWindow(std::size_t size = 256) : Buffer(size)
    {
        // Bytes of the default 256-byte image equal their own offset, so a copied byte tells where
        // it came from.
        for (std::size_t i = 0; i < size; ++i)
            Buffer[i] = std::uint8_t(i);
    }
    TCopyEventParams Events(int ConfigID)
    {
        TCopyEventParams e;
        // The span and the lambdas refer to this object, so it has to stay in place, and its
        // buffer must not be reallocated, as long as the dialog may use them.
        e.MemSrc = std::span<std::uint8_t>(Buffer);
        e.PrepEvent = [this](const TCopyStageRec& r) { Prep << r; };
        e.CopyEvent = [this](const TCopyStageRec& r) { Copied << r; };
        e.SaveEvent = TNotifyEvent(std::function<void(QObject*)>([this](QObject*) { ++Saves; }));
        e.ConfigID = ConfigID;
        return e;
    }
};

QString LangText(const QString& Key)
{
    static const QHash<QString, QString> texts = {
        {"Copy_Config_Msgs\\Copy_WCR_Msgs", "Waiting|Changed|Done"},
        {"Copy_Config_Msgs\\Copy_Config_Names", "Stages|Groups"},
        {"Copy_Config_Msgs\\SameSrcDstParams", "Same|Source equals destination"},
        {"Copy_Config_Msgs\\OneGroupMsgs", "One|One group only"},
        {"Copy_Config_Msgs\\Copy_Btn_Hints", "Stage %1 to %2|Stage %1 to all %2|Group %1 to %2"},
        {"Copy_Config_Msgs\\Copy_Status_Names", "Size|State"},
        {"Copy_Config_Msgs\\Copy_Ctl_Captions", "Copy stage|Write"},
        {"Copy_Config_Msgs\\CopyGroupCaptions", "From group|To group"},
        {"Copy_Config_Msgs\\CopyStageCaptions", "From stage|To stage"},
        {"Copy_Config_Msgs\\CopySrcDstCaptions", "Source|Destination"},
        {"Copy_Config_Msgs\\CopyMaxPrmCaption", " (of %1)"},
    };
    // An unknown key gives an empty string. In the known texts a bar separates the parts, such as
    // a message's caption and its text.
    return texts.value(Key);
}

class CopyColumn : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(InitConnection(&con, VORNA_PAGEDEMO_DIR "/PageDemo.db")); }
    // Releasing the dialog here keeps its tree and values from leaking into the next test. The
    // connection is a fixture member and so is still alive at this point.
    void TearDown() override { FreeCopyColumnDlg(); }

    // GroupIdx and PageIdx count from 0, whereas the dialog's edits show them from 1.
    TCopyStageParams Params(TWindow& w, int GroupIdx, int GroupCount, int PageIdx, int PageCount,
                            const QString& Template = "MapSetingsB_UST\\Grp%\\Stg%", int ConfigID = 1)
    {
        TCopyStageParams p;
        p.Template = Template;
        p.GroupIdx = GroupIdx;
        p.GroupCount = GroupCount;
        p.PageIdx = PageIdx;
        p.PageCount = PageCount;
        p.Lang = "Ru";
        p.CopyBitStr = cBitList;
        p.ItemCaption = "Stage 1";
        p.LangStrFunc = LangText;
        p.EventParams = w.Events(ConfigID);
        return p;
    }
    TfrmCopyColumn* Open(TWindow& w, int GroupIdx, int GroupCount, int PageIdx, int PageCount)
    {
        return ShowCopyColumnDlg(nullptr, &con, Params(w, GroupIdx, GroupCount, PageIdx, PageCount));
    }
    static QString Panel(TfrmCopyColumn* d, int i) { return d->sbNodeInfo->Panel(i)->Text(); }

    TFDConnection con;
    // Records message box requests, so that a test can check the wording of a refusal.
    TScopedRecordingMessageBoxes boxes;
};

} // namespace CopyColumnTest_impl

using CopyColumnTest_impl::CopyColumn;
using CopyColumnTest_impl::TWindow;

TEST_F(CopyColumn, StageOneOfAGroupGoesToAllItsStagesWithItsBits)
{
    TWindow w;
    // Bit 0 set means that stage 1 of group 2 has its flag on; the other stages of the group start
    // with theirs off.
    w.Buffer[148] = 0x01;
    w.Buffer[149] = 0x00;
    const std::vector<std::uint8_t> before = w.Buffer;
    TfrmCopyColumn* d = Open(w, 1, 2, 0, 4);
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->isVisible());
    EXPECT_TRUE(boxes.Requests().empty());
    EXPECT_EQ(d->seFromGroup->Value(), 2);
    EXPECT_EQ(d->seFromColumn->Value(), 1);
    EXPECT_EQ(d->seToColumn->Value(), 2);
    // The second number runs 4096 ahead of the offset: 4096 + 100 = 4196.
    EXPECT_EQ(d->sbSrc->SimpleText(), "O: 100; A: 4196");
    EXPECT_EQ(Panel(d, 4), "Groups");
    EXPECT_EQ(d->BitRecCount(), 1);

    d->cbxSaveToDevice->SetChecked(true);
    d->sbnCopyAllCols->Click();
    // k goes through the other three stages, at 112, 124 and 136; the last one ends at 147, just
    // before the flags.
    for (int k = 1; k < 4; ++k)
        for (int i = 0; i < 12; ++i)
            EXPECT_EQ(w.Buffer[100 + 12 * k + i], before[100 + i]) << k << " " << i;
    // The source's bit 0 is spread to bits 1, 2 and 3, which turns 0x01 into 0x0F.
    EXPECT_EQ(w.Buffer[148], 0x0F);
    EXPECT_EQ(w.Buffer[149], 0x00);
    // 99 and 150 are the neighbours of the group's data and flags; a copy running over at either
    // end would change them.
    for (int i : {0, 99, 150, 255})
        EXPECT_EQ(w.Buffer[i], before[i]) << i;
    ASSERT_EQ(w.Prep.size(), 1);
    EXPECT_EQ(w.Prep[0].GroupIdx, 1);
    // -2 stands for all stages in place of a single index. The whole copy raises one event, and
    // its ChangeCount holds the three stages written.
    EXPECT_EQ(w.Prep[0].PageIdx, -2);
    ASSERT_EQ(w.Copied.size(), 1);
    EXPECT_EQ(w.Copied[0].ChangeCount, 3);
    EXPECT_EQ(w.Saves, 1);
    EXPECT_EQ(Panel(d, 3), "Done");
    // Calling the timer's handler directly saves waiting for it: the state falls back to "Waiting"
    // and the timer stops.
    d->tmrWaitTimer();
    EXPECT_EQ(Panel(d, 3), "Waiting");
    EXPECT_FALSE(d->tmrWait->isActive());

    // A new source stage shows its offsets and drops the hints, which are built again on demand.
    d->sbnCopyColumn->SetHint("old");
    d->seFromColumn->SetValue(2);
    EXPECT_EQ(d->sbSrc->SimpleText(), "O: 112; A: 4208");
    EXPECT_EQ(Panel(d, 1), "12");
    EXPECT_EQ(Panel(d, 3), "Changed");
    EXPECT_EQ(d->sbnCopyColumn->Hint(), "");
    d->ButtonHintEvent(d->sbnCopyColumn);
    // The destination edit still holds 2 from the opening, hence "2 to 2".
    EXPECT_EQ(d->sbnCopyColumn->Hint(), "Stage 2 to 2");
}

TEST_F(CopyColumn, OneStageAcrossGroupsWithItsBitAndNoSaveUnasked)
{
    TWindow w;
    w.Buffer[48] = 0x02; // bit 1: stage 2 of group 1
    w.Buffer[148] = 0x00;
    const std::vector<std::uint8_t> before = w.Buffer;
    TfrmCopyColumn* d = Open(w, 0, 2, 1, 4);
    d->seToGroup->SetValue(2);
    d->seToColumn->SetValue(3);
    d->sbnCopyColumn->Click();
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(w.Buffer[124 + i], before[12 + i]) << i;
    // The flag moves from the source's bit 1 to the destination's bit 2, so 0x02 in one group
    // becomes 0x04 in the other.
    EXPECT_EQ(w.Buffer[148], 0x04);
    EXPECT_EQ(w.Buffer[48], 0x02);
    // 123 and 136 are the bytes on either side of the destination stage.
    EXPECT_EQ(w.Buffer[123], before[123]);
    EXPECT_EQ(w.Buffer[136], before[136]);
    ASSERT_EQ(w.Copied.size(), 1);
    EXPECT_EQ(w.Copied[0].GroupIdx, 1);
    EXPECT_EQ(w.Copied[0].PageIdx, 2);
    EXPECT_EQ(w.Copied[0].ChangeCount, 1);
    // The save box was left unchecked, so the copy stays in the buffer and the save event is not
    // raised.
    EXPECT_EQ(w.Saves, 0);

    // A whole group: every stage, the flags left alone.
    w.Buffer = before;
    d->sbnCopyGroup->Click();
    for (int i = 0; i < 48; ++i)
        EXPECT_EQ(w.Buffer[100 + i], before[i]) << i;
    // Group 1's flags hold 0x02 and group 2's 0x00, so flags copied along with the stages would be
    // noticed here.
    EXPECT_EQ(w.Buffer[148], before[148]);
    EXPECT_EQ(w.Copied.last().ChangeCount, 4);
    EXPECT_EQ(w.Copied.last().GroupIdx, 1);
}

TEST_F(CopyColumn, DestinationDefaults)
{
    struct
    {
        int group, groups, stage, stages;
        int destGroup, destStage;
    } const cases[] = {
        {1, 1, 3, 4, 1, 1},
        {1, 1, 1, 4, 1, 2},
        {1, 2, 1, 1, 2, 1},
        {2, 2, 1, 1, 1, 1},
    };
    TWindow w;
    TfrmCopyColumn* d = Open(w, 0, 2, 0, 4);
    for (const auto& c : cases) {
        // AcceptParams counts from 1. With several stages the destination is the first stage other
        // than the source, in the same group; with a single stage it is the other group.
        d->AcceptParams(c.group, c.groups, c.stage, c.stages, 1, "");
        EXPECT_EQ(d->seToGroup->Value(), c.destGroup) << c.group << "/" << c.groups << " " << c.stage;
        EXPECT_EQ(d->seToColumn->Value(), c.destStage) << c.group << "/" << c.groups << " " << c.stage;
    }
    // In these calls the result is the lowest group that is not the source: 2 gives 1, and 1 gives
    // 2.
    EXPECT_EQ(TfrmCopyColumn::CalcDestGroup(2, 3, true, 1), 1);
    EXPECT_EQ(TfrmCopyColumn::CalcDestGroup(1, 2, true, 1), 2);
    EXPECT_EQ(TfrmCopyColumn::CalcDestGroup(2, 2, true, 2), 1);
}

TEST_F(CopyColumn, RefusedCopiesChangeNothing)
{
    TWindow w;
    const std::vector<std::uint8_t> before = w.Buffer;
    TfrmCopyColumn* d = Open(w, 0, 2, 0, 4);
    // Source and destination are now both stage 1 of group 1, which is refused with a message.
    d->seToGroup->SetValue(1);
    d->seToColumn->SetValue(1);
    d->sbnCopyColumn->Click();
    ASSERT_EQ(boxes.Requests().size(), 1u);
    EXPECT_EQ(boxes.Requests()[0].Caption, "Same");
    EXPECT_EQ(boxes.Requests()[0].Text, "Source equals destination");

    d->AcceptParams(1, 1, 1, 4, 1, "");
    d->sbnCopyGroup->Click();
    ASSERT_EQ(boxes.Requests().size(), 2u);
    EXPECT_EQ(boxes.Requests()[1].Caption, "One");
    EXPECT_EQ(w.Buffer, before);
    EXPECT_TRUE(w.Prep.isEmpty());

    // More stages than the flags have bits: nothing moves, the state says so.
    d->AcceptParams(1, 2, 1, 20, 1, "");
    d->sbnCopyAllCols->Click();
    EXPECT_EQ(w.Buffer, before);
    EXPECT_EQ(Panel(d, 3), "Ошибка");

    // A buffer too short for the second group: nothing moves either.
    TWindow small(120);
    const std::vector<std::uint8_t> smallBefore = small.Buffer;
    d = Open(small, 0, 2, 0, 4);
    d->seToGroup->SetValue(2);
    d->sbnCopyColumn->Click();
    // The source bytes 0..11 fit, but group 2's flags at 148 lie past the 120 bytes. The refusal
    // comes before the prepare event, so no half-done copy is announced.
    EXPECT_EQ(small.Buffer, smallBefore);
    EXPECT_EQ(Panel(d, 3), "Ошибка");
    EXPECT_TRUE(small.Prep.isEmpty());

    // A template the tree lacks: no offsets, nothing copied.
    TWindow lost;
    d = ShowCopyColumnDlg(nullptr, &con, Params(lost, 0, 1, 0, 4, "MapSetingsB_UST\\Nowhere%"));
    // Offset 0 with address -1 marks a node that was not found, and neither copy button goes ahead
    // from there.
    EXPECT_EQ(d->sbSrc->SimpleText(), "O: 0; A: -1");
    d->sbnCopyAllCols->Click();
    d->sbnCopyColumn->Click();
    EXPECT_TRUE(lost.Prep.isEmpty());

    // No template: the tree cannot be built, the dialog stays hidden.
    FreeCopyColumnDlg();
    TWindow none;
    d = ShowCopyColumnDlg(nullptr, &con, Params(none, 0, 1, 0, 4, ""));
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(boxes.Requests().back().Caption, "Error");
    EXPECT_EQ(boxes.Requests().back().Text, "Failed to Build DB Tree. Check Template");
}

TEST_F(CopyColumn, EveryWindowCopiesIntoItsOwnBufferWhileTheTreeIsKept)
{
    TWindow first, second;
    QStringList sql;
    con.SetOnTrace([&](const QString& s) { sql << s; });
    Open(first, 0, 2, 0, 4);
    EXPECT_FALSE(sql.isEmpty());
    sql.clear();
    TfrmCopyColumn* d =
        ShowCopyColumnDlg(nullptr, &con, Params(second, 0, 2, 0, 4, "MapSetingsB_UST\\Grp%\\Stg%", 0));
    // Just the buffer, the events and the configuration change with the second window. ConfigID 0
    // shows "Stages" where 1 shows "Groups".
    EXPECT_TRUE(sql.isEmpty()) << "the same cluster and device keep the tree";
    EXPECT_EQ(Panel(d, 4), "Stages");
    const std::vector<std::uint8_t> firstBefore = first.Buffer;
    d->sbnCopyColumn->Click();
    EXPECT_EQ(first.Buffer, firstBefore);
    // Offset 12, the first byte of stage 2, held 12 and now has the 0 from the start of stage 1.
    EXPECT_EQ(second.Buffer[12], 0);
    EXPECT_TRUE(first.Copied.isEmpty());
    EXPECT_EQ(second.Copied.size(), 1);
    // The trace lambda refers to the local list, while the connection outlives this function, so
    // it is removed before the list goes.
    con.SetOnTrace({});
}

TEST_F(CopyColumn, CaptionsDefaultOrFromLanguageTexts)
{
    // Without language texts the built-in Russian captions appear.
    TfrmCopyColumn* d = ShowCopyColumnDlg(nullptr, 0, 0, 0, 0, 0, "");
    EXPECT_EQ(d->Caption(), "Копирование ступени");
    EXPECT_EQ(d->gbxFromGroup->Caption(), "Источник_");
    EXPECT_EQ(d->lblFromGroup->Caption(), "Из группы");
    EXPECT_EQ(d->lblFromColumn->Caption(), "Из ступени");
    EXPECT_EQ(d->gbxToGroup->Caption(), "Назначение_");
    EXPECT_EQ(d->Label1->Caption(), "В группу");
    EXPECT_EQ(d->lblToColumn->Caption(), "В ступень");
    EXPECT_EQ(d->cbxSaveToDevice->Caption(), "Сохр. в устройство");
    const int widths[] = {50, 50, 70, 120, 100, 50};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(d->sbNodeInfo->Panel(i)->Width(), widths[i]) << i;
    EXPECT_EQ(d->sbNodeInfo->Panel(0)->Text(), "Размер");
    EXPECT_EQ(d->sbNodeInfo->Panel(2)->Text(), "Состояние");
    EXPECT_EQ(d->sbNodeInfo->Panel(4)->Text(), "Конфигурация");
    d->ShowCopyResult(4, 2);
    EXPECT_EQ(d->sbNodeInfo->Panel(1)->Text(), "3x1");
    EXPECT_EQ(d->sbNodeInfo->Panel(3)->Text(), "Готово");
    // A first argument of 0 means failure: the size panel is emptied and the state reads "Ошибка".
    d->ShowCopyResult(0, 2);
    EXPECT_EQ(d->sbNodeInfo->Panel(1)->Text(), "");
    EXPECT_EQ(d->sbNodeInfo->Panel(3)->Text(), "Ошибка");
    FreeCopyColumnDlg();

    TWindow w;
    d = Open(w, 0, 1, 0, 4);
    EXPECT_EQ(d->Caption(), "Copy stage");
    EXPECT_EQ(d->gbxToGroup->Caption(), "Destination");
    // The " (of %1)" text is filled with the maximum and appended to the label, so four stages
    // give "From stage (of 4)". With one group there is nothing to choose, and the source group's
    // label is disabled.
    EXPECT_EQ(d->lblFromColumn->Caption(), "From stage (of 4)");
    EXPECT_EQ(d->lblToColumn->Caption(), "To stage (of 4)");
    EXPECT_EQ(d->Label1->Caption(), "To group (of 1)");
    EXPECT_TRUE(d->lblFromColumn->Enabled());
    EXPECT_FALSE(d->lblFromGroup->Enabled());
    for (TLabel* l : {d->lblFromColumn, d->lblToColumn}) {
        auto* edit = qobject_cast<TControl*>(l->FocusControl());
        ASSERT_NE(edit, nullptr);
        // The label is placed from its edit: its right edge ends 5 pixels left of the edit and its
        // bottom 3 pixels above the edit's bottom, whatever the caption's length.
        EXPECT_EQ(l->Left() + l->Width(), edit->Left() - 5);
        EXPECT_EQ(l->Top() + l->Height(), edit->Top() + edit->Height() - 3);
    }
}
