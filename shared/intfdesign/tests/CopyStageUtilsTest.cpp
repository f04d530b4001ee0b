/*
 * Builds small pages of registry controls in memory, checks how DefineCopyStageParams judges them
 * and how SelectCopyStageIndex then picks one embedded group. The two calls form a chain: the
 * parameters filled by the first are the input of the second. The choice is made once by index and
 * once through the dialog, on separate copies of the parameters, because the call rewrites
 * Template.
 */
#include "BitBtn.h"
#include "ExtCtrls.h"
#include "Forms.h"
#include "TStrings.h"
#include "uCopyStageUtils.h"
#include "uRegEmbPanel.h"
#include "uRegForm.h"
#include "uRegList.h"
#include "uRegPager.h"
#include "ufrmSelectItem.h"

#include <QApplication>
#include <QTimer>
#include <gtest/gtest.h>

namespace CopyStageUtilsTest_impl {

// A page holding a pager of one tab; the tab's panel holds a stage list with the given items.
struct TOneGroupPage
{
    // Owner passed to the pager, panel and list below, so those raw pointers are valid no longer
    // than the page.
    TRegForm Page;
    TRegPager* Pager;
    TRegTab* Tab;
    TRegList* List;
    explicit TOneGroupPage(const QStringList& items)
    {
        Pager = new TRegPager(&Page);
        Pager->SetParent(&Page);
        Tab = Pager->AddRegTab("Breaker");
        auto* panel = new TPanel(&Page);
        panel->SetParent(Tab);
        List = new TRegList(&Page);
        List->SetParent(panel);
        for (const QString& s : items)
            List->Items()->Add(s);
        // An empty list has no item 0 to make current.
        if (!items.isEmpty()) List->SetCurIndex(0);
    }
};

} // namespace CopyStageUtilsTest_impl

TEST(CopyStageUtils, OneGroupPagesAreJudgedByTheirStageTexts)
{
    using namespace CopyStageUtilsTest_impl;
    TRegForm bare;
    TCopyStageParams params;
    params.EventParams.ConfigID = 5;
    // ConfigID starts at 5, so the -1 below proves that the call wrote it even though it failed.
    EXPECT_EQ(DefineCopyStageParams(&bare, params), cseNoGroupOrStage);
    EXPECT_EQ(params.EventParams.ConfigID, -1);

    struct
    {
        QStringList items;
        TCopyStageError result;
    } const cases[] = {
        {{"Stage 1", "Stage 2", "Stage 3"}, cseNone},
        {{"A", "B", "C"}, cseBadGroupOrStage},
        {{"Stage 1", "Stage 2", "Step 3"}, cseBadGroupOrStage},
        {{}, cseNoGroupOrStage},
    };
    for (const auto& c : cases) {
        TOneGroupPage p(c.items);
        TCopyStageParams params;
        EXPECT_EQ(DefineCopyStageParams(&p.Page, params), c.result) << c.items.join(',').toStdString();
        // The parameters are filled for the failing rows too: a page with a group gives 0, in
        // contrast to the -1 of the bare page.
        EXPECT_EQ(params.EventParams.ConfigID, 0);
        EXPECT_EQ(params.GroupCount, 1);
        EXPECT_EQ(params.ItemCaption, "Breaker");
        EXPECT_EQ(params.PageCount, c.items.size());
    }
}

TEST(CopyStageUtils, EmbeddedGroupsOfAStageAreChosenByIndexOrByTheUser)
{
    using namespace CopyStageUtilsTest_impl;
    TOneGroupPage p({"Stage 1", "Stage 2"});
    for (int i = 0; i < 2; ++i) {
        auto* box = new TGroupBox(&p.Page);
        box->SetParent(p.Tab);
        box->SetCaption(i == 0 ? "Main" : "Reserve");
        auto* emb = new TRegEmbPnl(&p.Page);
        emb->SetParent(box);
        emb->SetTemplate(i == 0 ? "MapSetingsB_UST\\Stg%" : "MapSetingsB_UST\\Grp%\\Stg%");
        emb->NotifyServerOrClient(p.List, 1);
    }
    TCopyStageParams params;
    ASSERT_EQ(DefineCopyStageParams(&p.Page, params), cseNone);
    TCopyStageParams chosen = params;
    EXPECT_EQ(SelectCopyStageIndex(chosen, 1), 1);
    EXPECT_EQ(chosen.Template, "MapSetingsB_UST\\Grp%\\Stg%");
    EXPECT_EQ(chosen.ItemCaption, "Breaker|Reserve");

    // Without a default the user is asked; an empty language text gives the built-in question.
    QString caption;
    int width = 0;
    // Must be queued before the call below, which waits in the dialog. The timer fires inside that
    // wait and presses OK; if no dialog were visible, caption would stay empty and width 0.
    QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* f = qobject_cast<TfmSelectItem*>(w); f && f->isVisible()) {
                caption = f->Caption();
                width = f->ClientWidth();
                f->SetContainerItemIndex(0);
                f->bbOk->Click();
            }
    });
    TCopyStageParams asked = params;
    asked.LangStrFunc = [](const QString&) { return QString(); };
    EXPECT_EQ(SelectCopyStageIndex(asked, -1), 0);
    EXPECT_EQ(caption, "Select a group to copy");
    EXPECT_EQ(width, 350);
    EXPECT_EQ(asked.Template, "MapSetingsB_UST\\Stg%");
}
