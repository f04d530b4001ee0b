/*
 * Builds whole pages from the demo map and works them through their controls, as a user would. The
 * first test selects a group and stage, derives the copy parameters from the page, opens the copy
 * dialog and checks the settings bytes, the events and the status texts after a click. The second
 * changes a list and follows the effect on an image and a label. Page, dialog and tests share one
 * settings buffer, so a copy is visible directly in its bytes.
 */
#include "Buttons.h"
#include "ComCtrls.h"
#include "MessageBoxService.h"
#include "PageDemoHost.h"
#include "Spin.h"
#include "StdCtrls.h"
#include "TFDConnection.h"
#include "TFDQuery.h"
#include "TField.h"
#include "uAdvProcs.h"
#include "uCopyStageUtils.h"
#include "uRegControls.h"
#include "uRegForm.h"
#include "uRegImgList.h"
#include "uRegLabel.h"
#include "uRegList.h"
#include "uRegPager.h"
#include "ufrmCopyColumn.h"

#include <QVariant>
#include <gtest/gtest.h>

#include <vector>

namespace StageCopyEndToEndTest_impl {

class StageCopyPages : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The control classes have to be registered before a page can be created from its stored
        // description.
        RegisterControls();
        InitRegControls();
        ASSERT_TRUE(InitConnection(&map, VORNA_PAGEDEMO_DIR "/PageDemo.db"));
        settings.assign(256, 0);
        // Each byte holds its own index, so a copied byte tells where it came from. The size of
        // 256 is the most that allows this without repeats.
        for (std::size_t i = 0; i < settings.size(); ++i)
            settings[i] = std::uint8_t(i);
        // Only bit 0 is set in these two bytes, so bits copied from it to other places stand out.
        settings[148] = 0x01;
        settings[149] = 0x00;
        rec.FName = QStringLiteral("MapSetingsB_UST");
        // The record points into the vector's storage, so the vector must not be resized while a
        // page uses it.
        rec.FData = settings.data();
        rec.FSize = int(settings.size());
    }
    // The dialog outlives the test body that showed it. It is freed here, while the connection it
    // was given still exists.
    void TearDown() override { FreeCopyColumnDlg(); }

    // The stored bit list of the model, as the device window reads it from its storage.
    QString StoredBitList()
    {
        TFDQuery q(nullptr);
        q.SetConnection(&map);
        q.Open("SELECT Value FROM tblStorage WHERE Section = ? AND Key = ?", {"CopyParams", "CopyBitList"});
        return q.Fields(0)->AsString();
    }

    TPageDemoHost host;
    TFDConnection map;
    std::vector<std::uint8_t> settings;
    TDataSizeRec rec;
    TScopedRecordingMessageBoxes boxes;
};

} // namespace StageCopyEndToEndTest_impl

using StageCopyEndToEndTest_impl::StageCopyPages;

TEST_F(StageCopyPages, TheSecondGroupsFirstStageCopiedToAllItsStages)
{
    TWinControl parent;
    TRegForm* page = CreateRegFormFast(&parent, "FormKey=Settings", "", &host.Holder, rec, {});
    ASSERT_NE(page, nullptr);
    auto* pager = page->findChild<TRegPager*>("pgrGroups");
    ASSERT_NE(pager, nullptr);
    EXPECT_EQ(pager->Parent(), page);
    // Indexes count from 0: this is the second group, and the stage chosen below is its first.
    pager->SetCurIndex(1);
    auto* stages = page->findChild<TRegList*>("lstStages2");
    ASSERT_NE(stages, nullptr);
    stages->SetCurIndex(0);

    TCopyStageParams params;
    ASSERT_EQ(DefineCopyStageParams(page, params), cseNone);
    EXPECT_EQ(params.EventParams.ConfigID, 1);
    EXPECT_EQ(params.GroupIdx, 1);
    EXPECT_EQ(params.GroupCount, 2);
    EXPECT_EQ(params.PageIdx, 0);
    EXPECT_EQ(params.PageCount, 4);
    // With stage 0 as the source, the proposed target is the next stage, index 1.
    EXPECT_EQ(SelectCopyStageIndex(params, -1), 1);
    EXPECT_TRUE(boxes.Requests().empty());
    EXPECT_EQ(params.Template, "MapSetingsB_UST\\Grp%\\Stg%");

    // The copy works in the settings themselves, so the old bytes are kept for comparison.
    const std::vector<std::uint8_t> before = settings;
    QList<TCopyStageRec> prep, copied;
    int saves = 0;
    params.EventParams.MemSrc = std::span<std::uint8_t>(settings);
    params.EventParams.PrepEvent = [&](const TCopyStageRec& r) { prep << r; };
    params.EventParams.CopyEvent = [&](const TCopyStageRec& r) { copied << r; };
    params.EventParams.SaveEvent = TNotifyEvent(std::function<void(QObject*)>([&](QObject*) { ++saves; }));
    params.CopyBitStr = StoredBitList();
    params.Lang = "Ru";
    TfrmCopyColumn* dlg = ShowCopyColumnDlg(nullptr, &map, params);
    ASSERT_TRUE(dlg->isVisible());
    // The dialog counts from 1: group index 1 shows as 2, source stage 0 as 1 and target stage 1
    // as 2.
    EXPECT_EQ(dlg->seFromGroup->Value(), 2);
    EXPECT_EQ(dlg->seFromColumn->Value(), 1);
    EXPECT_EQ(dlg->seToColumn->Value(), 2);
    // The address is 4096 plus the offset: 4096 + 100 = 4196.
    EXPECT_EQ(dlg->sbSrc->SimpleText(), "O: 100; A: 4196");

    dlg->cbxSaveToDevice->SetChecked(true);
    dlg->sbnCopyAllCols->Click();
    // A stage takes 12 bytes. The source is 100 to 111, and the three other stages fill 112 to
    // 147; byte 125, for example, comes from 100 + 13 % 12 = 101.
    for (int i = 112; i < 148; ++i)
        EXPECT_EQ(settings[i], before[100 + (i - 112) % 12]) << i;
    // The source's bit 0 is repeated in bits 1 to 3, one for each other stage, which turns 0x01
    // into 0x0F.
    EXPECT_EQ(settings[148], 0x0F);
    EXPECT_EQ(settings[149], 0x00);
    for (int i = 0; i < 112; ++i)
        EXPECT_EQ(settings[i], before[i]) << i;
    for (int i = 150; i < 256; ++i)
        EXPECT_EQ(settings[i], before[i]) << i;
    ASSERT_EQ(prep.size(), 1);
    EXPECT_EQ(prep[0].GroupIdx, 1);
    // A copy to all stages is announced once with -2 in place of a stage index.
    EXPECT_EQ(prep[0].PageIdx, -2);
    ASSERT_EQ(copied.size(), 1);
    // Four stages less the source make three changes, reported in one event and followed by one
    // save.
    EXPECT_EQ(copied[0].ChangeCount, 3);
    EXPECT_EQ(saves, 1);

    // The status texts follow the source at once: the second stage starts 12 bytes later, at 112.
    dlg->seFromColumn->SetValue(2);
    EXPECT_EQ(dlg->sbSrc->SimpleText(), "O: 112; A: 4208");
    EXPECT_EQ(dlg->sbNodeInfo->Panel(1)->Text(), "12");
}

TEST_F(StageCopyPages, TheImageListFollowsItsListsAfterThePageIsBuilt)
{
    TWinControl parent;
    TRegForm* page = CreateRegFormFast(&parent, "FormKey=ImgList", "", &host.Holder, rec, {});
    ASSERT_NE(page, nullptr);
    auto* img = page->findChild<TRegImgList*>("imgScheme");
    auto* breaker = page->findChild<TRegList*>("lstBreaker");
    auto* state = page->findChild<TRegLabel*>("lblState");
    // Stops the test if a control is missing, since the lines below use all three pointers.
    ASSERT_TRUE(img && breaker && state);
    EXPECT_TRUE(img->Active());
    EXPECT_EQ(img->CurrentImageIndex(), 0);
    EXPECT_FALSE(img->Graphic().isNull());
    EXPECT_EQ(state->Caption(), "line open");
    EXPECT_EQ(page->findChild<TRegLabel*>("lblMark")->Left(), 10);
    // One selection must reach both the image list and the label, without rebuilding the page.
    breaker->SetCurIndex(1);
    EXPECT_EQ(img->CurrentImageIndex(), 2);
    EXPECT_EQ(state->Caption(), "line closed");
}
