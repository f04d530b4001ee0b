/*
 * Drives the signals frame as a user would, by clicking buttons, ticking tree nodes and typing
 * values, then checks the grid rows and region bytes that result. FrameOnForm builds a form with a
 * frame from the installed configuration and counts change reports. Values go in as an image made
 * by RegionImage, pass through the grid, where RowsOf and TypeIntoValueCell read and edit them,
 * and come back through RegionOf. Two tests need no frame: one checks window placement by plain
 * numbers, the other the number dictionary and an empty editor form.
 */
#include "ComModuleTestSupport.h"
#include "EtherGridSupport.h"
#include "ExtCtrls.h"
#include "Forms.h"
#include "Menus.h"
#include "StdCtrls.h"
#include "udmComModule.h"
#include "uEthData.h"
#include "uEtherFrame.h"
#include "uEtherGrid.h"
#include "uEtherTree.h"
#include "uEtherTreeDlg.h"
#include "uGenRndEditor.h"
#include "uInfNumDicList.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QTableWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <utility>
#include <vector>

using namespace EtherGridSupport;

namespace {

QString InstalledFrameConfig()
{
    // The configuration is read from a copy in this folder; declared before dm, the folder is
    // removed only after dm has gone.
    QTemporaryDir dir;
    const QString path = ComModuleTestSupport::CopyDb(ComModuleTestSupport::InstalledDb(), dir);
    TdmComModule dm;
    if (!dm.Init(path, QStringLiteral("En")))
        return {};
    return dm.Get_Config_List();
}

// A test form holding one frame laid out from the installed configuration, prepared as the settings
// dialog prepares it.
struct FrameOnForm
{
    EtherVarsGuard vars;
    // The frame gets a bare pointer to this list, so it is declared before the form and destroyed
    // after it.
    std::unique_ptr<TQueryList> config = ConfigFromText(InstalledFrameConfig());
    TForm form;
    TEtherFrame* frame = nullptr;
    int changes = 0;

    explicit FrameOnForm(const QString& btnCaption = {}, const QString& dlgCaption = {})
    {
        PrepareValueHints(*config);
        form.SetBounds(100, 400, 720, 300);
        TCreateEtherFrameParams params;
        params.AOwner = &form;
        params.FParent = &form;
        params.ConfigList = config.get();
        params.btnCaption = btnCaption;
        params.dlgCaption = dlgCaption;
        params.AParamsFunc = HostValueRows();
        params.ALangStrFunc = EnglishTexts();
        frame = CreateEtherFrameByConfigList(params);
        frame->OnChangeSignals = TNotifyEvent([this](QObject*) { ++changes; });
    }
    // The destructor body runs while the form and frame still exist, so the shared tree window is
    // reset before they go.
    ~FrameOnForm() { SetEtherTreeDlg(nullptr, false); }

    TEtherGrid* grid() const { return frame->Grid(); }
};

QByteArray RegionImage(const TInfDataArray& Entries, int RegID)
{
    QByteArray image;
    QBuffer buf(&image);
    buf.open(QIODevice::ReadWrite);
    SaveArrayToStream(Entries, buf, RegID);
    return image;
}

TInfDataArray RegionOf(QByteArray& Image, int RegID)
{
    QBuffer buf(&Image);
    buf.open(QIODevice::ReadOnly);
    TInfDataArray data;
    LoadArrayFromStream(data, buf, RegID);
    return data;
}

// "name|number|hint|value" of a group's rows.
QStringList RowsOf(const TEtherGrid& grid, const QString& Group)
{
    QStringList rows;
    const int parent = grid.FindParent(Group);
    // Child rows sit directly below their group row: a group at row 1 with two children is read
    // from rows 2 and 3.
    for (int r = parent + 1; r <= parent + grid.GetChildCount(parent); ++r)
        rows << QStringList{grid.Cells(ctgName, r), grid.Cells(ctgNumber, r), grid.Cells(ctgText, r),
                            grid.Cells(ctgValue, r)}
                    .join('|');
    return rows;
}

void TypeIntoValueCell(TEtherGrid& grid, int Row, const QString& Text)
{
    QTableWidget* table = grid.Table();
    table->setCurrentCell(Row, ctgValue);
    table->editItem(table->item(Row, ctgValue));
    auto* editor = table->findChild<QLineEdit*>();
    // A failed assertion leaves only this helper; the calling test goes on.
    ASSERT_NE(editor, nullptr);
    editor->setText(Text);
    // The text is committed through the delegate by hand, since setText alone leaves it in the
    // editor.
    table->itemDelegate()->setModelData(editor, table->model(), table->model()->index(Row, ctgValue));
}

} // namespace

TEST(EtherFrame, CaptionsAndButtons)
{
    {
        // The braces end the first fixture, and with it the tree window titled by default, before
        // a second frame asks for its own caption.
        FrameOnForm f;
        EXPECT_EQ(f.frame->btnEditSignals->Caption(), "Edit Signals...");
        EXPECT_EQ(f.frame->Width(), 720);
        EXPECT_EQ(f.frame->pnlControls->Height(), 80);
        EXPECT_EQ(QRect(f.frame->btnSave->Left(), f.frame->btnSave->Top(), f.frame->btnSave->Width(),
                        f.frame->btnSave->Height()),
                  QRect(592, 24, 105, 41));
        f.frame->EditSignals();
        EXPECT_EQ(f.frame->TreeDlg()->Caption(), "EtherTreeDlg");
        f.frame->ShowExtraButtons(false);
        EXPECT_FALSE(f.frame->btnClear->Visible());
        EXPECT_FALSE(f.frame->btnLoad->Visible());
        EXPECT_FALSE(f.frame->btnSave->Visible());
    }
    FrameOnForm f("Choose...", "Signals of the region");
    EXPECT_EQ(f.frame->btnEditSignals->Caption(), "Choose...");
    f.frame->btnEditSignals->Click();
    EXPECT_EQ(f.frame->TreeDlg()->Caption(), "Signals of the region");
}

TEST(EtherFrame, EditSignalsCreatesOneWindowAndPlacesItAboveTheOwner)
{
    FrameOnForm f;
    int edits = 0;
    f.frame->OnEditSignals = TNotifyEvent([&](QObject*) { ++edits; });
    f.form.Show();
    f.frame->btnEditSignals->Click();
    // QPointer turns null if the window is deleted, so the later comparison proves that the same
    // window is reused.
    QPointer<TEtherTreeDlg> dlg = f.frame->TreeDlg();
    ASSERT_TRUE(dlg);
    EXPECT_TRUE(dlg->isVisible());
    const auto placed = [&] {
        const QRect owner = f.form.geometry(), window = dlg->geometry();
        EXPECT_EQ(window.left(), owner.left() + (owner.width() - window.width()) / 2);
        // bottom() is the last pixel row inside the window, hence + 1: for an owner at top 400 the
        // window must end at 398, a gap of 2.
        EXPECT_EQ(window.bottom() + 1, owner.top() - 2);
    };
    placed();

    // Moved away first, so the second click has to place it again; the key then goes straight into
    // the layout, past the tree's own clicks.
    dlg->SetBounds(0, 0, dlg->Width(), dlg->Height());
    f.grid()->LayoutPtr()->RangeRecs.AddKeyToData(161, "DI");
    f.frame->btnEditSignals->Click();
    EXPECT_EQ(f.frame->TreeDlg(), dlg.data());
    // Two clicks, yet OnEditSignals was called once.
    EXPECT_EQ(edits, 1);
    placed();
    // Reloaded from the layout: the key chosen meanwhile is ticked.
    EXPECT_TRUE(dlg->Tree()->FindParentNode("DI")->Child(1)->DataBoolean());
}

TEST(EtherFrame, ClearLoadSaveAndCopyCell)
{
    FrameOnForm f;
    QByteArray image = RegionImage({{1, 160, 0}, {13, 1001, 3}}, 8);
    QBuffer buf(&image);
    buf.open(QIODevice::ReadOnly);
    f.frame->LoadFromStreamByRegID(buf, 8);
    const QStringList loaded = RowsOf(*f.grid(), "DI") + RowsOf(*f.grid(), "AV");
    EXPECT_EQ(loaded, (QStringList{"DI 01|160|DI 1|", "AV 02|1001|Ia|3"}));

    f.frame->btnClear->Click();
    EXPECT_EQ(f.changes, 1);
    EXPECT_EQ(f.grid()->GetChildCount(1), 0);
    EXPECT_TRUE(f.grid()->DstData().empty());
    // Clear emptied DstData too, so the rows that Load brings back cannot come from it.
    f.frame->btnLoad->Click();
    EXPECT_EQ(RowsOf(*f.grid(), "DI") + RowsOf(*f.grid(), "AV"), loaded);
    EXPECT_TRUE(f.frame->NodesLoaded());

    // "Save": the rows and values become the destination list.
    TypeIntoValueCell(*f.grid(), f.grid()->FindParent("AV") + 1, "7");
    // Clear was the first change and the typed value the second; Load itself is not reported.
    EXPECT_EQ(f.changes, 2);
    // Row 2 is the only DI child, under the group in row 1; with it gone, Save stores the AV entry
    // alone.
    f.grid()->RemoveChild(2, 0, "DI");
    f.frame->btnSave->Click();
    EXPECT_EQ(f.grid()->DstData(), (TInfDataArray{{13, 1001, 7}}));
    // Save fills the list in memory and leaves the changed mark; SaveToStreamWithRegID takes it
    // off, as the end-to-end test shows.
    EXPECT_TRUE(f.frame->DataChanged());

    f.grid()->Table()->setCurrentCell(f.grid()->FindParent("AV") + 1, ctgText);
    f.frame->mnuCopyCell->Click();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "Ia");
    f.frame->mnuCollapseAllRows->Click();
    EXPECT_TRUE(f.grid()->Table()->isRowHidden(f.grid()->FindParent("AV") + 1));
    f.frame->mnuExpandAllRows->Click();
    EXPECT_FALSE(f.grid()->Table()->isRowHidden(f.grid()->FindParent("AV") + 1));
}

TEST(EtherFrame, FormPositionNextToItsOwner)
{
    const QRect screen(0, 0, 1920, 1080);
    struct Case
    {
        const char* name;
        QRect owner;
        QSize size;
        int h, v;
        bool beside;
        QPoint expected;
    };
    // The first case would start at 802, 2 below the owner, but would end off the screen, so it
    // moves up to 1080 - 300 - 10 = 770. The second is 500 + (800 - 400) / 2 = 700 across and 600
    // - 300 - 2 = 298 down. The third overlaps the owner's left edge by 14 pixels, as 114 + 400 =
    // 514. The last would start at -202 and is held 10 pixels from the top.
    const Case cases[] = {
        {"below, kept on the screen", QRect(500, 100, 800, 700), {400, 300}, 1, 1, true, {900, 770}},
        {"above, centred", QRect(500, 600, 800, 300), {400, 300}, 0, -1, true, {700, 298}},
        {"left edge, over the owner", QRect(500, 400, 800, 300), {400, 300}, -1, 0, false, {114, 400}},
        {"alignment 5 keeps the coordinate", QRect(500, 400, 800, 300), {400, 300}, 5, 5, true, {33, 44}},
        {"above the screen's top", QRect(500, 100, 800, 300), {400, 300}, 0, -1, true, {700, 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QRect r = FormPositionBeside(c.owner, QRect(QPoint(33, 44), c.size), screen, c.h, c.v, c.beside);
        EXPECT_EQ(r.topLeft(), c.expected);
        EXPECT_EQ(r.size(), c.size);
    }
}

TEST(EtherFrame, NumberDictionaryAndGenRndEditor)
{
    TInfNumDicList dic;
    // The repeated 5 is kept once and the numbers come back sorted.
    for (std::uint16_t n : {5, 3, 5})
        dic.AddInfNum("DI", n);
    dic.AddInfNum("KL", 200);
    dic.AddInfNum("XX", 7); // no ID: never reported
    dic.AddID("DI", 1);
    // A key keeps its first ID: DI is still reported under 1, not 9.
    dic.AddID("DI", 9);
    dic.AddID("KL", 1);
    EXPECT_EQ(*dic.KeyList.Values("DI"), (TInfValueArray{3, 5}));
    const auto reported = [&] {
        std::vector<std::pair<int, int>> calls;
        dic.EnumKeyList([&](std::uint16_t ID, std::uint16_t InfNum) { calls.emplace_back(ID, InfNum); });
        return calls;
    };
    EXPECT_EQ(reported(), (std::vector<std::pair<int, int>>{{1, 3}, {1, 5}, {1, 200}}));
    // Removals leave the side tables alone: BackList still maps 3 to DI, and IDList keeps DI's ID
    // after the key has gone.
    dic.RemoveInfNum(3);
    EXPECT_EQ(dic.BackList.value(3), "DI");
    dic.RemoveKey("DI");
    EXPECT_EQ(reported(), (std::vector<std::pair<int, int>>{{1, 200}}));
    EXPECT_EQ(dic.IDList.value("DI"), 1);

    TfrmGenRndEditor form;
    EXPECT_EQ(form.Caption(), "frmGenRndEditor");
    EXPECT_EQ(QSize(form.ClientWidth(), form.ClientHeight()), QSize(885, 509));
    TPanel panel;
    // The form owns the grid as well, so the pointer is declared after the form and deletes the
    // grid first.
    std::unique_ptr<TEtherGrid> grid(CreateEtherGrid(&form, &panel, nullptr));
    EXPECT_EQ(grid->Parent(), nullptr);
    EXPECT_EQ(OwnerOf(grid.get()), &form);
    EXPECT_TRUE(grid->LayoutPtr()->ColTitles.isEmpty());
}

TEST(EtherFrameEndToEnd, RegionValuesChosenEditedAndWrittenBack)
{
    FrameOnForm f;
    f.form.Show();
    QByteArray image = RegionImage({{13, 1000, 12.5f}, {13, 1001, 3}}, 8);
    {
        QBuffer buf(&image);
        buf.open(QIODevice::ReadOnly);
        f.frame->LoadFromStreamByRegID(buf, 8);
    }
    EXPECT_EQ(RowsOf(*f.grid(), "AV"), (QStringList{"AV 01|1000|Ua|12.5", "AV 02|1001|Ia|3"}));

    f.frame->btnEditSignals->Click();
    TEtherTree* tree = f.frame->TreeDlg()->Tree();
    TAdvTreeViewNode* av = tree->FindParentNode("AV");
    ASSERT_NE(av, nullptr);
    EXPECT_TRUE(av->Child(0)->DataBoolean());
    EXPECT_TRUE(av->Child(1)->DataBoolean());
    EXPECT_FALSE(av->Child(2)->DataBoolean());

    tree->ClickAtIcon(av->Child(2));
    EXPECT_EQ(f.changes, 1);
    const int row = f.grid()->FindParent("AV") + 3;
    EXPECT_EQ(RowsOf(*f.grid(), "AV").value(2), "AV 03|1002|F|45");

    // The newly chosen row starts at 45; 60 is above the signal's limit and is brought down to 55,
    // which is also what reaches the stream.
    TypeIntoValueCell(*f.grid(), row, "60");
    EXPECT_EQ(f.grid()->Cells(ctgValue, row), "55");
    EXPECT_EQ(f.changes, 2);

    QByteArray written;
    {
        QBuffer out(&written);
        out.open(QIODevice::ReadWrite);
        f.frame->SaveToStreamWithRegID(out, 8);
    }
    EXPECT_EQ(RegionOf(written, 8), (TInfDataArray{{13, 1000, 12.5f}, {13, 1001, 3}, {13, 1002, 55}}));
    EXPECT_FALSE(f.frame->DataChanged());

    // The form with its tree window above it, as the engineer sees them.
    QApplication::processEvents();
    const QRect formRect = f.form.geometry(), dlgRect = f.frame->TreeDlg()->geometry();
    const QRect all = formRect.united(dlgRect);
    QImage shot(all.size(), QImage::Format_ARGB32);
    // A new QImage has undefined pixels, and the two grabs leave a gap between them.
    shot.fill(Qt::white);
    {
        QPainter p(&shot);
        p.drawPixmap(dlgRect.topLeft() - all.topLeft(), f.frame->TreeDlg()->grab());
        p.drawPixmap(formRect.topLeft() - all.topLeft(), f.form.grab());
    }
    // QImage::save does not create folders.
    QDir().mkpath(VORNA_BUILD_DIR "/artefacts");
    EXPECT_TRUE(shot.save(VORNA_BUILD_DIR "/artefacts/commodule-signals.png"));
}
