// The measurement list of the "RT-Demo" model in emulation: rows, units, settings, column widths,
// debug commands and the channel selection dialog.

#include "KV61RTTestSupport.h"
#include "KV61RTWindowFixture.h"

#include "ComCtrls.h"
#include "Grids.h"
#include "KV61RT/Dev/DB.h"
#include "KV61RT/Dev/Map.h"
#include "KV61RT/Forms/Pages/MeasGrid.h"
#include "KV61RT/Forms/Pages/Meas_Grid.h"
#include "KV61RT/Forms/Trees/Basic.h"
#include "KV61RT/Lib/RegInfo/Cluster.h"
#include "KV61RT/Lib/RegInfo/DevModBus.h"
#include "KV61RT/LibInfo.h"
#include "KV61RT/MeasChSelect.h"
#include "KV61RT/MeasChView.h"
#include "ListView.h"
#include "StdCtrlsExt.h"
#include "TMBClient.h"
#include "TStrings.h"
#include "TreeView.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QScrollBar>
#include <QStyle>
#include <QTreeWidget>
#include <memory>

namespace {

using KV61RT::TfrmMeasChSelect;
using KV61RT::TfrmMeasChView;

class KV61RTMeasView : public KV61RTWindowFixture
{
protected:
    void SetUp() override
    {
        KV61RTWindowFixture::SetUp();
        DevStorage("Meas\\LoadData", 1);
    }
    void TearDown() override
    {
        View.reset();
        KV61RTWindowFixture::TearDown();
    }
    // A view on the demo device in emulation, with the measurement clusters loaded.
    TfrmMeasChView* NewView()
    {
        if (!Window) {
            EXPECT_TRUE(OpenWindow());
            for (const char* name : {"MapSetingsB_UST", "MapStatic_EROtherData", "MapRamAIRx_vrIOAI_RX"})
                EXPECT_TRUE(Window->Map()->LoadClusterFromDevDB(QString::fromLatin1(name))) << name;
        }
        View = std::make_unique<TfrmMeasChView>();
        View->Init(Window->Map(), Window->Map()->DevExt());
        return View.get();
    }
    QStringList Rows() const
    {
        QStringList rows;
        TListItems* items = View->lv->Items();
        for (int i = 0; i < items->Count(); ++i)
            rows << items->Item(i)->Caption() + u'|' + items->Item(i)->SubItems()->Strings(0) + u'|' +
                        items->Item(i)->SubItems()->Strings(1);
        return rows;
    }
    int RowOf(const QString& Caption) const
    {
        for (int i = 0; i < View->lv->Items()->Count(); ++i)
            if (View->lv->Items()->Item(i)->Caption() == Caption) return i;
        return -1;
    }
    static QString LinkValue(const QString& File, int ID, const char* Column)
    {
        TSQLiteConnection db;
        db.Open(File, TSQLiteConnection::TOpenMode::ReadOnly);
        TSQLiteStatement st(db, QStringLiteral("SELECT %1 FROM MeasEthLinks WHERE ID = ?1").arg(Column));
        st.Bind(1, ID);
        return st.Step() ? st.Column(0).toString() : QString();
    }
    QString LinkNow(int ID, const char* Column) const
    {
        return LinkValue(Window->Map()->GetDevDB()->GetDBPath(), ID, Column);
    }

    KV61RTDecimalScope Dot{u'.'};
    std::unique_ptr<TfrmMeasChView> View;
};

const QStringList cPrimaryRows = {"Ua|11.00|кВ",   "Угол Ua|0|°", "Ub|11.00|кВ",
                                  "Угол Ub|240|°", "Ia|240.0|А",  "Частота|49.00|Гц"};

TEST_F(KV61RTMeasView, ListsVisibleChannelsAndSwitchesUnits)
{
    TfrmMeasChView* v = NewView();
    EXPECT_EQ(v->lv->Column(0)->Caption(), "Канал");
    EXPECT_EQ(v->lv->Column(1)->Caption(), "Значение");
    EXPECT_EQ(v->lv->Column(2)->Caption(), "Ед. изм.");
    EXPECT_EQ(Rows(), cPrimaryRows);
    EXPECT_FALSE(v->Secondary());

    v->actSecondExecute();
    EXPECT_TRUE(v->actSecond->Down());
    EXPECT_EQ(Rows(), QStringList({"Ua|100.0|В", "Угол Ua|0|°", "Ub|100.0|В", "Угол Ub|240|°", "Ia|4.000|А",
                                   "Частота|49.00|Гц"}));
    v->SaveSettings();
    EXPECT_EQ(DevStored("Meas\\IsPrimUnit"), "0");

    // Emulation refreshes at once and always hands back to the caller.
    int done = 0;
    v->UpdateMeasValues([&done] { ++done; });
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(v->Busy());
}

TEST_F(KV61RTMeasView, StoredSettingsShapeTheView)
{
    const struct
    {
        const char* Key;
        const char* Value;
        bool SecondShown;
        bool Secondary;
        QString Frequency; // "" when nothing is listed
    } cases[] = {
        {"Meas\\HiddenActions", "vaSecond", false, false, "Частота|49.00|Гц"},
        {"Meas\\AltRegList", "-", true, false, "Частота|50.00|Гц"},
        {"Meas\\LoadData", "0", true, false, ""},
    };
    NewView();
    KV61RT::TKV61RT_Dev_DB* db = Window->Map()->GetDevDB();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Key);
        db->SetStorageStrValue(QString::fromLatin1(c.Key), QString::fromLatin1(c.Value));
        TfrmMeasChView* v = NewView();
        EXPECT_EQ(v->actSecond->Visible(), c.SecondShown);
        EXPECT_EQ(v->Secondary(), c.Secondary);
        const QStringList rows = Rows();
        EXPECT_EQ(rows.isEmpty() ? QString() : rows.last(), c.Frequency);
        // Back to the shipped state for the next case.
        db->SetStorageStrValue(QStringLiteral("Meas\\HiddenActions"), QString());
        db->SetStorageStrValue(QStringLiteral("Meas\\AltRegList"),
                               QStringLiteral("MapStatic_EROtherData\\Meas_F_v"));
        db->SetStorageStrValue(QStringLiteral("Meas\\LoadData"), QStringLiteral("1"));
    }
}

TEST_F(KV61RTMeasView, HiddenSecondaryActionKeepsTheStoredMode)
{
    DevStorage("Meas\\HiddenActions", "[vaSecond]");
    DevStorage("Meas\\IsPrimUnit", 0);
    TfrmMeasChView* v = NewView();
    EXPECT_FALSE(v->actSecond->Visible());
    EXPECT_TRUE(v->Secondary());
    EXPECT_EQ(Rows().first(), "Ua|100.0|В");
}

TEST_F(KV61RTMeasView, ColumnsShareTheListWidth)
{
    TfrmMeasChView* v = NewView();
    v->Show();
    const struct
    {
        int Width;
        int Last;
    } cases[] = {{400, 133}, {401, 134}};
    for (const auto& c : cases) {
        v->SetBounds(0, 0, c.Width, 300);
        ASSERT_EQ(v->lv->Width(), c.Width);
        v->lvResize();
        EXPECT_EQ(v->lv->Column(0)->Width(), 133);
        EXPECT_EQ(v->lv->Column(1)->Width(), 133);
        EXPECT_EQ(v->lv->Column(2)->Width(), c.Last) << c.Width;
    }
    // With a vertical scroll bar the last column leaves room for it.
    v->lv->TreeWidget()->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    v->lv->TreeWidget()->verticalScrollBar()->setVisible(true);
    v->SetBounds(0, 0, 400, 300);
    v->lvResize();
    const int bar = v->lv->TreeWidget()->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    EXPECT_EQ(v->lv->Column(2)->Width(), 133 - bar);
}

TEST_F(KV61RTMeasView, DebugCommandsReorderAndSaveRows)
{
    TfrmMeasChView* v = NewView();
    v->ShowSecretCommands(true);

    // On a relay the rows stay as they are.
    Window->Map()->ModBus()->MBClient()->SetServerAddress(1);
    v->lv->SetItemIndex(RowOf("Ub"));
    v->MoveRowUp();
    Window->Map()->ModBus()->MBClient()->SetServerAddress(0);
    ASSERT_EQ(Boxes->Requests().size(), 1u);
    EXPECT_EQ(Boxes->Requests()[0].Caption, "TfrmMeasChView.CustomMoveRow");
    EXPECT_EQ(Boxes->Requests()[0].Text, "This feature works only in emulation mode");
    EXPECT_EQ(Rows(), cPrimaryRows);

    v->lv->SetItemIndex(RowOf("Ub"));
    v->MoveRowUp();
    EXPECT_EQ(Rows().mid(0, 3), QStringList({"Ua|11.00|кВ", "Ub|11.00|кВ", "Угол Ua|0|°"}));
    EXPECT_EQ(v->lv->ItemIndex(), 1);
    v->SaveRowsOrder();
    EXPECT_EQ(Boxes->Requests().size(), 1u); // no error
    EXPECT_EQ(LinkNow(5, "SortIdx"), "20");
    EXPECT_EQ(LinkNow(6, "SortIdx"), "30");
    EXPECT_EQ(LinkNow(7, "SortIdx"), "10");

    // With Ctrl held the number of rows is asked first.
    HoldCtrl = true;
    Inputs = {QStringLiteral("2")};
    v->lv->SetItemIndex(RowOf("Ua"));
    v->MoveRowDown();
    HoldCtrl = false;
    EXPECT_EQ(Rows().mid(0, 3), QStringList({"Ub|11.00|кВ", "Угол Ua|0|°", "Ua|11.00|кВ"}));
    EXPECT_EQ(v->lv->ItemIndex(), 2);

    v->CopyLinkColNames();
    const QString names = "ID\tSortIdx\tRegLink\tRegName\tEnabled\tVisible";
    EXPECT_EQ(QGuiApplication::clipboard()->text(), names);
    ASSERT_EQ(Boxes->Requests().size(), 2u);
    EXPECT_EQ(Boxes->Requests()[1].Text, QStringLiteral("Copied to Clipboard: %1 chars").arg(names.size()));
}

TEST_F(KV61RTMeasView, VisibilityIsWrittenToTheRowOfEachChannel)
{
    TfrmMeasChView* v = NewView();
    // Reordered first: the rows must still be found by their own keys.
    v->lv->SetItemIndex(RowOf("Ub"));
    v->MoveRowUp();
    v->SaveRowsOrder();
    v->SelectRunner = [](TfrmMeasChSelect* Dlg) {
        for (int i = 0; i < Dlg->lstLeft->Count(); ++i)
            Dlg->lstLeft->SetSelected(i, Dlg->lstLeft->Items()->Strings(i) == "Ub");
        Dlg->btnRightClick();
    };
    v->actViewExecute();
    EXPECT_EQ(RowOf("Ub"), -1);
    for (int id = 1; id <= 9; ++id)
        EXPECT_EQ(LinkNow(id, "Visible"), id == 5 || id == 2 ? "0" : "1") << id;
    // Closing the dialog ends the change; a read is then possible again.
    int done = 0;
    v->UpdateMeasValues([&done] { ++done; });
    EXPECT_EQ(done, 1);
}

TEST_F(KV61RTMeasView, MeasurementGridsNameTheirRows)
{
    // The global database names phase currents once it knows them.
    ExecFile(GlobalDB(), "INSERT INTO Meas_Units (Name, MeasType, SubName, Link) VALUES ('I', 'A', 'mag', 1);"
                         "INSERT INTO Meas_Captions (Link, Caption, Lang) VALUES (1, 'Ток фазы A', 'Ru');");
    NewView();
    TForm form;
    KV61RT::TMainTreeInfo tree;
    KV61RT::TTreeInfoRec rec;
    rec.AMask = QStringLiteral(".");
    rec.Included = QStringLiteral("mag");
    auto* meas = new KV61RT::TfrmPage_MeasGrid(&form);
    EXPECT_EQ(meas->MeasCompareStr(), "Llbp");
    auto* grid = new KV61RT::TfrmPage_Meas_Grid(&form);
    for (KV61RT::TfrmPage_Grid* page :
         {static_cast<KV61RT::TfrmPage_Grid*>(meas), static_cast<KV61RT::TfrmPage_Grid*>(grid)}) {
        page->SetParent(&form);
        page->Init(Window->DevObj());
        page->ApplyTreeInfoRec(tree, rec, {}, QStringLiteral("MapRamAIRx_vrIOAI_RX\\Meas_I_A."),
                               QStringLiteral("MapRamAIRx_vrIOAI_RX"), true, 0, false);
        EXPECT_FALSE(page->grd()->ActiveCellShow());
    }
    ASSERT_FALSE(grid->LineItems().empty());
    EXPECT_EQ(grid->GetRowCaptionStr(0), "модуль, Ток фазы A");
    EXPECT_EQ(grid->GetRowCaptionStr(99), grid->TfrmPage_Grid::GetRowCaptionStr(99)); // no row: plain rule
}

// --- the selection dialog on records of its own ---

class KV61RTMeasSelect : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const struct
        {
            int ID;
            const char* Caption;
            const char* Channel;
            const char* Phase;
            bool Visible;
        } recs[] = {
            {10, "Ua", "U", "A", true},    {20, "Угол Ua", "U", "A", true},
            {30, "Ub", "U", "B", true},    {40, "Угол Ub", "U", "B", true},
            {50, "Ia", "I", "A", true},    {60, "Угол Ia", "I", "A", false},
            {70, "Частота", "", "", true}, {80, "Ph", "", "B", true},
        };
        for (const auto& r : recs) {
            KV61RT::TMeasViewDataRec* rec = Data.NewDataRec();
            rec->ID = r.ID;
            rec->ACaption = QString::fromUtf8(r.Caption);
            rec->Channel = QString::fromLatin1(r.Channel);
            rec->Phase = QString::fromLatin1(r.Phase);
            rec->Visible = r.Visible;
        }
        Dlg.pnlTree->SetVisible(true);
        Dlg.InitWithMVRec(Data);
    }
    TTreeNode* Node(const QString& Path) const
    {
        TTreeNode* n = nullptr;
        for (const QString& part : Path.split(u'/')) {
            TTreeNode* found = nullptr;
            if (!n) {
                for (int i = 0; i < Dlg.tv->Items()->TopCount() && !found; ++i)
                    if (Dlg.tv->Items()->TopItem(i)->Text() == part) found = Dlg.tv->Items()->TopItem(i);
            } else {
                for (int i = 0; i < n->Count() && !found; ++i)
                    if (n->Item(i)->Text() == part) found = n->Item(i);
            }
            if (!found) return nullptr;
            n = found;
        }
        return n;
    }
    int Mark(const QString& Path) const { return Node(Path) ? Node(Path)->StateIndex() : -1; }
    static QStringList Texts(TListBox* L)
    {
        QStringList s;
        for (int i = 0; i < L->Count(); ++i)
            s << L->Items()->Strings(i);
        return s;
    }

    KV61RT::TMeasViewDataArrayRec Data;
    TfrmMeasChSelect Dlg;
};

TEST_F(KV61RTMeasSelect, TreeGroupsChannelsByQuantityAndPhase)
{
    QStringList tops;
    for (int i = 0; i < Dlg.tv->Items()->TopCount(); ++i)
        tops << Dlg.tv->Items()->TopItem(i)->Text();
    EXPECT_EQ(tops, QStringList({"U", "I", "Частота", "Ph"})); // a phase without channel is a plain leaf
    EXPECT_EQ(Node("U")->Count(), 2);
    EXPECT_EQ(Node("U/A")->Count(), 2);
    EXPECT_EQ(Mark("U"), 1);
    EXPECT_EQ(Mark("U/B/Ub"), 1);
    EXPECT_EQ(Mark("I"), 2);
    EXPECT_EQ(Mark("I/A"), 2);
    EXPECT_EQ(Mark("I/A/Угол Ia"), 3);
    EXPECT_EQ(Mark("Частота"), 1);
    EXPECT_EQ(Texts(Dlg.lstRight), QStringList({"Угол Ia"}));
}

TEST_F(KV61RTMeasSelect, ClicksOnMarksHideAndShow)
{
    Dlg.tv->SetSelected(Node("U"));
    Dlg.tvClick(false); // on the caption
    EXPECT_EQ(Mark("U"), 1);
    EXPECT_TRUE(Data.FindDataRec(10)->Visible);

    Dlg.tvClick(true);
    for (const char* leaf : {"U", "U/A", "U/B", "U/A/Ua", "U/A/Угол Ua", "U/B/Ub", "U/B/Угол Ub"})
        EXPECT_EQ(Mark(QString::fromUtf8(leaf)), 3) << leaf;
    for (int id : {10, 20, 30, 40})
        EXPECT_FALSE(Data.FindDataRec(id)->Visible) << id;
    EXPECT_EQ(Texts(Dlg.lstLeft), QStringList({"Ia", "Частота", "Ph"}));

    Dlg.tv->SetSelected(Node("I")); // partly shown: a click shows all
    Dlg.tvClick(true);
    EXPECT_EQ(Mark("I"), 1);
    EXPECT_TRUE(Data.FindDataRec(60)->Visible);
}

TEST_F(KV61RTMeasSelect, ListButtonsMoveChannelsAndKeepPositions)
{
    Dlg.lstLeft->SetItemIndex(6); // "Ph", the last visible one
    Dlg.lstLeft->SetSelected(6, true);
    Dlg.btnRightClick();
    EXPECT_FALSE(Data.FindDataRec(80)->Visible);
    EXPECT_EQ(Dlg.lstLeft->ItemIndex(), 5); // out of range now: the last item
    EXPECT_EQ(Mark("Ph"), 3);

    Dlg.btnAllRightClick();
    EXPECT_EQ(Dlg.lstLeft->Count(), 0);
    for (int i = 0; i < Dlg.tv->Items()->Count(); ++i)
        EXPECT_EQ(Dlg.tv->Items()->Item(i)->StateIndex(), 3);

    Dlg.lstRight->SetItemIndex(2);
    Dlg.btnAllLeftClick();
    EXPECT_EQ(Dlg.lstRight->Count(), 0);
    EXPECT_EQ(Mark("U"), 1);
    EXPECT_THROW(Dlg.UpdateVisible(99, true), std::exception);
}

} // namespace
