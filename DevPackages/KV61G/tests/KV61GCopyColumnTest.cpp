// Copying a settings stage or a whole setting group between the two groups of the test model's settings
// tree (grids pSettings_grd_MTZ1 and pSettings_grd_MTZ2, the stages MTZ1 and MTZ2 as their columns).

#include "KV61GRelayWindowFixture.h"

#include "ComCtrls.h"
#include "Grids.h"
#include "JvPageList.h"
#include "KV61G/Forms/CopyColumn.h"
#include "KV61RT/GlobalVars.h"
#include "KV61RT/Dev/Info.h"
#include "KV61RT/uKV61RT_Password.h"
#include "Spin.h"
#include "StdCtrls.h"
#include "TestWait.h"
#include "TreeView.h"

namespace {

class KV61GCopyColumn : public KV61GRelayWindowFixture
{
protected:
    void TearDown() override
    {
        KV61G::FreeCopyColumnDlg();
        KV61GRelayWindowFixture::TearDown();
    }
    bool Prepare(KV61GDemo::TKV61G_TestForm* W)
    {
        if (!W || !SpinUntil([W] { return W->Loaded(); }, 10000)) return false;
        W->pgcMain->SetActivePage(W->pSettings);
        W->DevObj()->Info()->pswd()->SetAccess(true);
        Tree = W->findChild<KV61G::TfrmTreeBig*>("frmTreeBig_pSettings");
        Grid1 = W->findChild<KV61G::TfrmPage_Grid*>("pSettings_grd_MTZ1");
        Grid2 = W->findChild<KV61G::TfrmPage_Grid*>("pSettings_grd_MTZ2");
        return Tree && Grid1 && Grid2;
    }
    // Selects the node (group from 1; child -1: the group's own node) and shows its page.
    void Select(int Group, int Child)
    {
        TTreeNode* node = Tree->tv->Items()->TopItem(Group - 1);
        if (Child >= 0) node = node->Item(Child);
        Tree->tv->SetSelected(node);
        Tree->ActivatePageByNode(node);
    }
    KV61G::TfrmCopyColumn* Open(int Group, int Child, int Stage)
    {
        Select(Group, Child);
        KV61G::TfrmPage_Grid* grid = Group == 1 ? Grid1 : Grid2;
        grid->grd()->SetCol(Stage);
        return KV61G::ShowCopyColumnDlg(Window, Tree, grid);
    }
    static QStringList Column(const KV61G::TfrmPage_Grid* G, int Col)
    {
        QStringList out;
        for (int r = 1; r < G->grd()->RowCount(); ++r)
            out << G->grd()->DisplayText(Col, r);
        return out;
    }
    static QString Panel(const KV61G::TfrmCopyColumn* D, int I) { return D->sbNodeInfo->Panel(I)->Text(); }
    QString LastBox() const
    {
        return Boxes->Requests().empty() ? QString()
                                         : Boxes->Requests().back().Caption + " / " + Boxes->Requests().back().Text;
    }

    QPointer<KV61G::TfrmTreeBig> Tree;
    QPointer<KV61G::TfrmPage_Grid> Grid1, Grid2;
};

} // namespace

TEST_F(KV61GCopyColumn, OpeningTakesTheNodeAndTheGrid)
{
    ASSERT_TRUE(Prepare(OpenWindow()));
    KV61G::TfrmCopyColumn* d = Open(1, 0, 1);
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(d->Caption(), "Копирование ступени");
    EXPECT_EQ(Panel(d, 1).toStdString(), "2x4");
    EXPECT_EQ(Panel(d, 5).toStdString(), "MT3");
    EXPECT_TRUE(d->btnCopyColumn->Enabled());
    EXPECT_EQ(d->seFromGroup->Value(), 1);
    EXPECT_EQ(d->seFromGroup->MaxValue(), 2);
    EXPECT_EQ(d->seFromColumn->Value(), 1);
    EXPECT_EQ(d->seToGroup->Value(), 1);
    EXPECT_EQ(d->seToColumn->Value(), 1);
    EXPECT_EQ(d->seToColumn->MaxValue(), 2);
    EXPECT_TRUE(d->cbxSaveToDevice->Checked());

    // A group's own node has no group: nothing can be copied; the same dialog serves the next call.
    EXPECT_EQ(Open(2, -1, 1), d);
    EXPECT_FALSE(d->btnCopyColumn->Enabled());
    EXPECT_EQ(Panel(d, 3), "(Не выбр. узел)");
}

TEST_F(KV61GCopyColumn, StageCopyWithoutSavingChangesOnlyTheShownValues)
{
    ASSERT_TRUE(Prepare(OpenWindow()));
    const QStringList group1 = Column(Grid1, 2), group2Stage1 = Column(Grid2, 1);
    ASSERT_NE(group1, Column(Grid2, 2));
    KV61G::TfrmCopyColumn* d = Open(1, 0, 2);
    d->cbxSaveToDevice->SetChecked(false);
    d->seToGroup->SetValue(2);
    d->seToColumn->SetValue(2);
    d->btnCopyColumn->Click();
    EXPECT_EQ(Panel(d, 3), "Готово");
    EXPECT_EQ(Panel(d, 1).toStdString(), "2x4");
    EXPECT_EQ(Column(Grid2, 2), group1);
    EXPECT_EQ(Column(Grid2, 1), group2Stage1);
    EXPECT_EQ(Column(Grid1, 2), group1);
    // Applied, not saved: the page keeps the cells whose values changed until its own save.
    EXPECT_EQ(Grid2->ExtraList().count({2, 1}), 1u);
    for (int r = 1; r < Grid2->grd()->RowCount(); ++r)
        EXPECT_EQ(Grid2->ExtraList().count({1, r}), 0u) << r;
    EXPECT_TRUE(Boxes->Requests().empty());
}

TEST_F(KV61GCopyColumn, GroupCopyTakesEveryStage)
{
    ASSERT_TRUE(Prepare(OpenWindow()));
    KV61G::TfrmCopyColumn* d = Open(1, 0, 1);
    d->cbxAllColumns->SetChecked(true);
    EXPECT_EQ(d->btnCopyColumn->Caption(), "Копировать группу");
    EXPECT_FALSE(d->seFromColumn->Enabled());
    EXPECT_FALSE(d->seToColumn->Enabled());
    d->cbxSaveToDevice->SetChecked(false);
    d->seToGroup->SetValue(2);
    d->btnCopyColumn->Click();
    EXPECT_EQ(Panel(d, 3), "Готово");
    EXPECT_EQ(Column(Grid2, 1), Column(Grid1, 1));
    EXPECT_EQ(Column(Grid2, 2), Column(Grid1, 2));
    d->cbxAllColumns->SetChecked(false);
    EXPECT_EQ(d->btnCopyColumn->Caption(), "Копировать ступень");
    EXPECT_TRUE(d->seFromColumn->Enabled());
}

TEST_F(KV61GCopyColumn, RefusalsAndFailures)
{
    ASSERT_TRUE(Prepare(OpenWindow()));
    KV61G::TfrmCopyColumn* d = Open(1, 0, 1);
    const QStringList before2 = Column(Grid2, 1);

    d->btnCopyColumn->Click();
    EXPECT_EQ(LastBox().toStdString(), "Недопустимые параметры / Источник и назначение совпадают");
    d->CopyGroup(1, 2, 1, 2);
    EXPECT_EQ(LastBox().toStdString(), "Недопустимые параметры / Источник и назначение совпадают");
    // Stage counts that differ are refused before any value changes.
    d->CopyGroup(1, 2, 2, 3);
    EXPECT_EQ(LastBox().toStdString(), "Недопустимые параметры / Размеры источника и назначения не совпадают");
    EXPECT_EQ(Column(Grid2, 1), before2);

    // The destination must be the same function with the same rows.
    Select(2, 0);
    d->SetNodeText("MT4");
    d->btnTakeDest->Click();
    EXPECT_EQ(LastBox().toStdString(), "Недопустимые параметры / Узлы источника и назначения не совпадают");
    d->AcceptParams(Tree, Grid1, 1, 2, 1, 2, 5, "MT3");
    d->btnTakeDest->Click();
    EXPECT_EQ(LastBox().toStdString(), "Недопустимые параметры / Размеры источника и назначения не совпадают");
    d->AcceptParams(Tree, Grid1, 1, 2, 1, 2, 4, "MT3");
    d->btnTakeDest->Click();
    EXPECT_EQ(d->seToGroup->Value(), 2);

    // A group without a grid: the copy fails and says so.
    const size_t boxes = Boxes->Requests().size();
    d->CopyColumn(1, 1, 3, 1);
    EXPECT_EQ(Panel(d, 3), "Ошибка");
    EXPECT_EQ(Panel(d, 1), "");
    EXPECT_EQ(Boxes->Requests().size(), boxes + 1);
    EXPECT_EQ(LastBox().toStdString(), "Ошибка / Ошибка копирования данных");

    // The pages rebuilt under the open dialog: the next copy fails, no freed grid is touched.
    delete Tree.data();
    d->CopyColumn(1, 1, 2, 1);
    EXPECT_EQ(LastBox().toStdString(), "Ошибка / Ошибка копирования данных");
}

// With "Сохр. в устройство" the destination is written at once: one settings write to the relay.
TEST_F(KV61GCopyColumn, SavingCopyWritesTheRelayOnce)
{
    ASSERT_TRUE(StartLine());
    KV61GDemo::TKV61G_TestForm* w = OpenRelayWindow();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(SpinUntil([w] { return w->Loaded(); }, 15000));
    ASSERT_TRUE(Prepare(w));
    KV61G::TfrmCopyColumn* d = Open(1, 0, 2);
    d->seToGroup->SetValue(2);
    d->seToColumn->SetValue(2);
    ASSERT_TRUE(SpinUntil([] { return !KV61RT::RequestIsRunning(); }, 10000));
    w->DevObj()->Info()->pswd()->SetAccess(true);
    const qsizetype before = Frames().size();
    d->btnCopyColumn->Click();
    EXPECT_EQ(Panel(d, 3), "Готово");
    ASSERT_TRUE(SpinUntil([&] {
        for (const QString& f : Frames().mid(before))
            if (f.startsWith("01 66") || f.startsWith("01 65")) return true;
        return false;
    }, 8000)) << Frames().mid(before).join('\n').toStdString();
    SpinUntil([] { return false; }, 500);
    // One write of the copied settings, then the image's CRC and the confirmation, each once.
    QStringList writes;
    for (const QString& f : Frames().mid(before))
        if (f.startsWith("01 66") || f.startsWith("01 65") || f.startsWith("01 67")) writes << f.left(14);
    EXPECT_EQ(writes, QStringList({"01 66 01 00 18", "01 66 01 04 00", "01 67 02 FE FF"}))
        << Frames().mid(before).join('\n').toStdString();
}
