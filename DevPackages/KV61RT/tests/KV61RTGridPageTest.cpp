// Grid pages on an emulated device of the test model: the settings cluster and its checksum loaded,
// pages built on the two protection groups.

#include "KV61RT/Dev.h"
#include "KV61RT/Dev/DB.h"
#include "KV61RT/Dev/DB/Global.h"
#include "KV61RT/Dev/Info.h"
#include "KV61RT/Dev/Info/Basic.h"
#include "KV61RT/Dev/Map.h"
#include "KV61RT/Forms/Pages/Grids.h"
#include "KV61RT/Forms/Pages/GridsWithTopBtn.h"
#include "KV61RT/Forms/Pages/TreeGrid.h"
#include "KV61RT/Forms/TextViewer.h"
#include "KV61RT/Forms/Trees/Basic.h"
#include "KV61RT/Forms/Trees/Big.h"
#include "KV61RT/Lib/Common.h"
#include "ComCtrls.h"
#include "KV61RT/TreeBigContr.h"
#include "ExtCtrls.h"
#include "JvPageList.h"
#include "TreeView.h"
#include "KV61RT/LibInfo.h"
#include "KV61RT/Lib/RegInfo/Cluster.h"
#include "KV61RT/Lib/RegInfo/Structur.h"
#include "KV61RT/uKV61RT_Password.h"
#include "KV61RTDBSupport.h"
#include "ModalDriver.h"
#include "KV61RTTestSupport.h"

#include "Forms.h"
#include "KV61RT/GlobalVars.h"
#include "KV61RT/Lib/Num.h"
#include "KV61RT/Lib/RegInfo/RegInfoDesc.h"
#include "KV61RT/Lib/RegInfo/RegWithData.h"
#include "MessageBoxService.h"
#include "ModbusClient.h"
#include "ModbusConnection.h"
#include "PtyConnection.h"
#include "PtyModbusSlave.h"
#include "TestWait.h"
#include "KV61RT/Lib/RegInfo/DevModBus.h"
#include "StdCtrls.h"
#include "StdCtrlsExt.h"
#include "uJumpAllow.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QSet>
#include <QComboBox>
#include <QTimer>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QSpinBox>
#include <memory>

namespace {

// Stands in for a real device map by pointing both database files at the folders of the running
// test. The fixture hands CreateMap only the metaobject, so the paths cannot be given to an
// instance and have to be static; they must be set before a device is made.
class KV61RTGridTestMap : public KV61RT::TKV61RT_Dev_Map
{
    Q_OBJECT
public:
    // Qt can construct an object through its metaobject only if the constructor is marked
    // Q_INVOKABLE, and CreateMap gets nothing but that metaobject. Dropping the mark still
    // compiles, so the break would show only at run time.
    Q_INVOKABLE explicit KV61RTGridTestMap(QObject* AOwner = nullptr) : TKV61RT_Dev_Map(AOwner) {}
    QString DevCode() const override { return QStringLiteral("0000F001"); }
    // Shared by every map of this class. SetUp fills them anew for each test, and devices made
    // later in the same test read the same files, which is what the read-back tests build on.
    static inline QString GlobalPath, DevPath;

protected:
    QString GlobalDBFileName() const override { return GlobalPath; }
    // The argument is ignored: whatever number is asked for, the one test database answers.
    QString DevDBFileName(int) const override { return DevPath; }
};

// The least a device needs to exist: two names, and null for the head register, the info object
// and the form. Pages are therefore built by the tests themselves, never through CreateDevForm.
class KV61RTGridTestDescriptor : public KV61RT::TKV61RT_InfoBase
{
public:
    QString DeviceName() const override { return QStringLiteral("KV61RT-TEST"); }
    QString DevIdentName() const override { return QStringLiteral("KV61RT-TEST"); }
    TMBReg* GetHeadReg() override { return nullptr; }
    QObject* CreateDevInfo(std::uint8_t) override { return nullptr; }
    QWidget* CreateDevForm(QObject*, QObject*) override { return nullptr; }
};

// Gives each test an emulated device with both clusters loaded. Pages, Ust() and UstByte() go
// through Dev at the moment of the call, so a test that puts another device into Dev must do so
// before it builds its pages.
class KV61RTGridFixture : public KV61RTDBFolders
{
protected:
    void SetUp() override
    {
        KV61RTDBFolders::SetUp();
        // The paths come before NewDevice, because the map asks for them through its overrides
        // while the clusters are being loaded.
        KV61RTGridTestMap::GlobalPath = GlobalDB();
        KV61RTGridTestMap::DevPath = TestDB();
        ASSERT_TRUE(QFile::copy(KV61RT_TEST_INTF_DB, Prog.filePath("DevMap/KV61RT/F_KV61RT_Test.db")));
        Dev = NewDevice();
        // The window switches value updates on once it runs; pages refresh only then.
        KV61RT::SetUpdateValuesStatus(true);
    }
    void TearDown() override
    {
        // Undoes what SetUp switched on, since the status is global and would carry over into the
        // next test. The device goes before the base class cleans up the folders its databases lie
        // in.
        KV61RT::SetUpdateValuesStatus(false);
        Dev.reset();
        KV61RTDBFolders::TearDown();
    }
    // Made as the descriptor makes it, with the settings area and its checksum in the map.
    std::unique_ptr<KV61RT::TKV61RT_Dev> NewDevice(bool Access = true)
    {
        auto dev = std::make_unique<KV61RT::TKV61RT_Dev>(nullptr, &Descriptor);
        dev->CreateMap(&KV61RTGridTestMap::staticMetaObject, 60);
        // With 0 the device is emulated: a write ends in the database. The tests that talk over a
        // line, or that expect a missing connection to be reported, pass 1 instead.
        dev->CreateInfo(0);
        dev->Init();
        for (const char* name : {"MapSetingsB_UST", "MapSetingsB_UstCRC16"})
            dev->Map()->LoadClusterFromDevDB(QString::fromLatin1(name));
        dev->Info()->pswd()->SetAccess(Access);
        return dev;
    }
    // A record showing the groups as columns: "MapSetingsB_UST\ToAI_Ix_GRP1" ... GRP<Last>.
    static KV61RT::TTreeInfoRec GroupsRec(int Last = 2)
    {
        KV61RT::TTreeInfoRec rec;
        rec.AMask = QStringLiteral(".");
        rec.Digits = 1;
        rec.MinValue = 1;
        rec.MaxValue = qint16(Last);
        rec.ACaption = QStringLiteral("Группы");
        return rec;
    }
    // A page of the groups on Owner (the test's window), loaded and bound to the device.
    KV61RT::TfrmPage_Grid* NewGroupsPage(QWidget* Owner, bool ReadOnly = false, int Last = 2)
    {
        auto* page = new KV61RT::TfrmPage_Grid(Owner);
        page->SetParent(qobject_cast<TWinControl*>(Owner));
        page->Init(Dev.get());
        KV61RT::TTreeInfoRec rec = GroupsRec(Last);
        page->ApplyTreeInfoRec(Tree, rec, {}, QStringLiteral("MapSetingsB_UST\\ToAI_Ix_GRP?."),
                               QStringLiteral("MapSetingsB_UST"), ReadOnly, 0, false);
        return page;
    }
    // Looked up on every call and not kept, so that after a swap of Dev it gives the cluster of
    // the new device.
    KV61RT::TCluster* Ust() const { return Dev->Map()->FindCluster(QStringLiteral("MapSetingsB_UST")); }
    // Reads the image in memory, not the database or the relay. The cast keeps a byte such as 0x80
    // positive when it is compared. Offset must lie inside the loaded cluster: group 1 begins at 0
    // and group 2 at 8.
    quint8 UstByte(int Offset) const { return quint8(Ust()->Data()->Bytes()[Offset]); }

    KV61RTGridTestDescriptor Descriptor;
    std::unique_ptr<KV61RT::TKV61RT_Dev> Dev;
    KV61RT::TMainTreeInfo Tree;
};

// Rows of the groups page: one per register of a group.
enum KV61RTGridRow
{
    // Starts at 1 because grid row 0 holds the titles; seven registers and that row make the
    // RowCount of 8. The values are grid positions, so their order must match the database. On a
    // turned page the same numbers are used as columns.
    rowIset = 1,
    rowTset,
    // This row and the next two are bits of one mode byte, at offset 4 of the group, so an edit of
    // one of them must leave the others as they are.
    rowEn,
    rowTrip,
    rowBlock,
    rowCurve,
    rowShift
};

// Plays a register that will not take a new value: as a change handler it writes the old bytes
// back at once, so that the value read after a write differs from the value asked for.
struct KV61RTGridRefusal
{
    // SetData raises the change event again from inside the handler. The flag makes that inner
    // call return at once; without it PutBack would call itself without end.
    bool Busy = false;
    void PutBack(KV61RT::TRegWithData* Reg, KV61RT::TChangeSource)
    {
        if (Busy) return;
        Busy = true;
        // 012C is 300, the time group 1 has in the test model. An attempt to write 400 thus ends
        // with 300 in the register again.
        Reg->SetData(QByteArray::fromHex("012C"));
        Busy = false;
    }
};

// Collects a row as it is displayed, from the caption column on, so the first text is the row's
// title. The grid takes the column first and the row second.
QStringList GridRowTexts(KV61RT::TfrmPage_Grid* page, int Row)
{
    QStringList texts;
    for (int c = 0; c < page->grd()->ColCount(); ++c)
        texts << page->grd()->DisplayText(c, Row);
    return texts;
}

} // namespace

// Init must refuse a null device with an exception of its own instead of failing later on first
// use. The page is a local declared after the form, so it is destroyed first and has left the form
// by the time that goes.
TEST_F(KV61RTGridFixture, InitNeedsADevice)
{
    TForm form;
    KV61RT::TfrmPage_Grid page(&form);
    try {
        page.Init(nullptr);
        // Reached only when Init returns. ADD_FAILURE records the failure without throwing, so the
        // handler below cannot take it for the expected exception.
        ADD_FAILURE() << "no exception";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "Device is not Assigned");
    }
}

// Checks the layout and the texts that the other tests take for granted, against the values of the
// test model: 12.5 and 300 in group 1, 20.0 in group 2.
TEST_F(KV61RTGridFixture, LoadsRegistersAsRowsAndGroupsAsColumns)
{
    // Fixes the decimal separator for the length of the test. Otherwise "12.5" could be shown as
    // "12,5" under another locale.
    KV61RTDecimalScope dot(u'.');
    TForm form;
    KV61RT::TfrmPage_Grid* page = NewGroupsPage(&form);
    TStringGrid* grd = page->grd();
    ASSERT_EQ(grd->ColCount(), 3);
    ASSERT_EQ(grd->RowCount(), 8);
    EXPECT_EQ(GridRowTexts(page, 0), (QStringList{"Parameter", "Группа 1", "Группа 2"}));
    EXPECT_EQ(grd->DisplayText(1, rowIset), "12.5");
    EXPECT_EQ(grd->DisplayText(2, rowIset), "20.0");
    EXPECT_EQ(grd->DisplayText(1, rowTset), "300");
    // The curve byte is 01, and the texts of the list count from zero: 0 is "Независимая", 1 is
    // "Зависимая", 2 is "Крутая".
    EXPECT_EQ(grd->DisplayText(1, rowCurve), "Зависимая");
    // Mode 03 in group 1: the two low bits set, Block clear; each bit is a box.
    EXPECT_EQ(grd->CheckBoxState(1, rowEn), cbChecked);
    EXPECT_EQ(grd->CheckBoxState(1, rowTrip), cbChecked);
    EXPECT_EQ(grd->CheckBoxState(1, rowBlock), cbUnchecked);
    EXPECT_EQ(grd->CheckBoxState(2, rowBlock), cbChecked);
    EXPECT_TRUE(grd->Cells(0, rowIset).startsWith("Уставка по току")) << grd->Cells(0, rowIset).toStdString();
    // This method counts the registers from zero, without the title row, so 0 here is the row the
    // grid calls rowIset.
    EXPECT_EQ(page->GetRowCaptionStrEx(0, {}, false), page->GetRowCaptionStr(0));
    EXPECT_EQ(page->GetRowCaptionStrEx(0, {}, true), "Уставка по току"); // the short caption
    EXPECT_TRUE(grd->CellLook(1, rowEn).Alignment.testFlag(Qt::AlignHCenter));
    EXPECT_EQ(grd->CellLook(1, 1).FontSize, page->CellFontSize());
    EXPECT_EQ(page->SelectLineColor(), 15389333);

    int lo = 0, hi = 0;
    // The range is half open: lo is the address of the first byte, hi the one behind the last. Two
    // groups of 8 bytes from 8192 end at 8208, so hi - lo is the 16 bytes that a refresh asks for.
    ASSERT_NE(page->GetMinMaxOffset(lo, hi, true), nullptr);
    EXPECT_EQ(lo, 8192);
    EXPECT_EQ(hi, 8192 + 16);
    ASSERT_EQ(Tree.Items.size(), 1);
    EXPECT_EQ(Tree.Items[0].Frame, page);
}

// Each row offers the editor that fits its register, with limits and step from the register's
// description; the same cells must close when the access is taken away.
TEST_F(KV61RTGridFixture, EditorsFollowTheRegisterTypesAndTheAccess)
{
    TForm form;
    KV61RT::TfrmPage_Grid* page = NewGroupsPage(&form);
    TStringGrid* grd = page->grd();
    struct Case
    {
        int Row;
        TEditorType Editor;
        int Precision;
        // Compared only for the two spin editors. In the check box and list rows these numbers
        // just fill the table and expect nothing.
        double Min, Max, Step;
        int MaxLength;
        QStringList Items;
    } cases[] = {
        {rowIset, edFloatSpinEdit, 1, 0, 100, 0.5, 7, {}},
        {rowTset, edSpinEdit, 0, 0, 1000, 1, 4, {}},
        {rowEn, edCheckBox, 0, 0, 0, 1, 0, {}},
        {rowCurve, edComboList, 0, 0, 0, 1, 0, {"Независимая", "Зависимая", "Крутая"}},
        {rowShift, edSpinEdit, 0, -1000, 1000, 1, 4, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Row);
        EXPECT_TRUE(grd->CanEditCell(1, c.Row));
        EXPECT_EQ(grd->CellEditorType(1, c.Row), c.Editor);
        const TGridEditorProp prop = grd->CellEditorProp(1, c.Row);
        EXPECT_EQ(prop.Precision, c.Precision);
        EXPECT_EQ(prop.MaxLength, c.MaxLength);
        EXPECT_EQ(prop.ComboItems, c.Items);
        if (c.Editor == edSpinEdit || c.Editor == edFloatSpinEdit) {
            EXPECT_DOUBLE_EQ(prop.MinValue, c.Min);
            EXPECT_DOUBLE_EQ(prop.MaxValue, c.Max);
            EXPECT_DOUBLE_EQ(prop.Increment, c.Step);
        }
    }
    // The in-place editors are the Qt widgets set up that way.
    form.Show();
    // qobject_cast gives null for a widget of another class, so the assertion below checks the
    // kind of editor as well as its existence, and keeps the following lines from using a null
    // pointer.
    auto* spin = qobject_cast<QDoubleSpinBox*>(grd->ShowInplaceEditor(1, rowIset));
    ASSERT_NE(spin, nullptr);
    EXPECT_EQ(spin->decimals(), 1);
    EXPECT_DOUBLE_EQ(spin->maximum(), 100);
    EXPECT_DOUBLE_EQ(spin->singleStep(), 0.5);
    auto* combo = qobject_cast<QComboBox*>(grd->ShowInplaceEditor(1, rowCurve));
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->count(), 3);
    EXPECT_EQ(combo->currentText(), "Зависимая");

    // Without the password's access nothing can be edited or toggled.
    Dev->Info()->pswd()->SetAccess(false);
    EXPECT_EQ(grd->CellEditorType(1, rowIset), edNone);
    EXPECT_FALSE(grd->CanEditCell(1, rowIset));
    EXPECT_EQ(grd->ShowInplaceEditor(1, rowIset), nullptr);
    EXPECT_FALSE(grd->ToggleCheckBox(1, rowBlock));
    EXPECT_EQ(grd->CheckBoxState(1, rowBlock), cbUnchecked);
    EXPECT_FALSE(page->IsPageChanged());
}

// Follows one edit through its two stages. Until ApplyChange it is a pending value in ChangeList
// and the image is untouched; afterwards it is in the image and listed in ExtraList, the cells
// applied but not yet written to the device.
TEST_F(KV61RTGridFixture, EditMarksTheCellAndApplyWritesTheImage)
{
    KV61RTDecimalScope dot(u'.');
    TForm form;
    KV61RT::TfrmPage_Grid* page = NewGroupsPage(&form);
    TStringGrid* grd = page->grd();
    EXPECT_FALSE(grd->CellLook(2, rowIset).Bold);
    // The comma is typed on purpose although the separator is set to a dot: both must be accepted
    // as decimal marks, and the cell then shows the value with the dot.
    ASSERT_TRUE(grd->EditCellText(2, rowIset, "25,5"));
    EXPECT_TRUE(page->IsPageChanged());
    EXPECT_TRUE(page->IsCellChanged(2, rowIset));
    EXPECT_EQ(page->CellReg(2, rowIset)->NewValue().toDouble(), 25.5);
    const TGridCellLook look = grd->CellLook(2, rowIset);
    EXPECT_TRUE(look.Bold);
    EXPECT_EQ(look.Color, RGB(238, 254, 235));
    EXPECT_EQ(grd->DisplayText(2, rowIset), "25.5");
    // Text that is no number leaves the pending value.
    EXPECT_TRUE(grd->EditCellText(2, rowIset, "abc"));
    EXPECT_EQ(page->CellReg(2, rowIset)->NewValue().toDouble(), 25.5);

    page->ApplyChange();
    // The current is stored in 256ths, high byte first: 25.5 * 256 = 6528 = 0x1980, so byte 8 gets
    // 19 and byte 9 gets 80.
    EXPECT_EQ(UstByte(8), 0x19);
    EXPECT_EQ(UstByte(9), 0x80);
    EXPECT_FALSE(grd->CellLook(2, rowIset).Bold);
    EXPECT_FALSE(page->IsPageChanged());
    EXPECT_EQ(page->ExtraList().size(), 1u);
    // The key is column, then row, in the order of the grid's own methods.
    EXPECT_EQ(page->ExtraList().count({2, rowIset}), 1u);
}

// Two pending cells share one byte, and each must be applied on top of the other. If both started
// from the old 03, the later write would undo the earlier one and leave 0B or 02.
TEST_F(KV61RTGridFixture, BitsOfOneRegisterAreWrittenTogether)
{
    TForm form;
    KV61RT::TfrmPage_Grid* page = NewGroupsPage(&form);
    TStringGrid* grd = page->grd();
    ASSERT_TRUE(grd->ToggleCheckBox(1, rowBlock));
    ASSERT_TRUE(grd->ToggleCheckBox(1, rowEn));
    // Cells are counted, not registers: two entries for one byte.
    EXPECT_EQ(page->ChangeList().size(), 2u);
    page->ApplyChange();
    // In bits 0011 becomes 1010: En is the lowest bit and goes out, Trip keeps its 2, Block adds
    // 8.
    EXPECT_EQ(UstByte(4), 0x0A); // 03 -> Block set, En cleared
    EXPECT_EQ(grd->CheckBoxState(1, rowBlock), cbChecked);
    EXPECT_EQ(grd->CheckBoxState(1, rowEn), cbUnchecked);
}

// Cancelling only has to drop the pending values and show the registers again, because edits do
// not reach the image before ApplyChange. The two bytes at the end prove that nothing had been
// written in between.
TEST_F(KV61RTGridFixture, CancelShowsTheValuesAgain)
{
    TForm form;
    KV61RT::TfrmPage_Grid* page = NewGroupsPage(&form);
    TStringGrid* grd = page->grd();
    ASSERT_TRUE(grd->SelectComboItem(1, rowCurve, 2));
    ASSERT_TRUE(grd->ToggleCheckBox(1, rowBlock));
    EXPECT_EQ(page->ChangeList().size(), 2u);
    page->CancelChange();
    EXPECT_EQ(grd->DisplayText(1, rowCurve), "Зависимая");
    EXPECT_EQ(grd->CheckBoxState(1, rowBlock), cbUnchecked);
    EXPECT_FALSE(page->IsPageChanged());
    EXPECT_EQ(UstByte(5), 0x01);
    EXPECT_EQ(UstByte(4), 0x03);
}

// Applying is not all or nothing. Cells are handled one after another, and the first one whose
// value does not stay ends the run with an exception.
TEST_F(KV61RTGridFixture, ARejectedValueStopsTheApply)
{
    TForm form;
    KV61RT::TfrmPage_Grid* page = NewGroupsPage(&form);
    TStringGrid* grd = page->grd();
    ASSERT_TRUE(grd->EditCellText(1, rowIset, "13"));
    ASSERT_TRUE(grd->EditCellText(1, rowTset, "400"));
    // A register that refuses its new data: its bytes are put back as soon as they change.
    KV61RT::TRegWithData* tset = page->CellReg(1, rowTset);
    KV61RTGridRefusal refusal;
    // The event keeps the address of refusal, so the object must live as long as the register may
    // still change. It is attached after the edits, which are only pending and would not have
    // triggered it.
    tset->AddChangeEvent({&refusal, &KV61RTGridRefusal::PutBack});
    try {
        page->ApplyChange();
        ADD_FAILURE() << "no exception";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "Failed to write NewValue");
    }
    // The current is stored in 256ths, so the high byte alone holds the whole amperes: 13 is 0D
    // 00.
    EXPECT_EQ(UstByte(0), 13); // handled before the failure: applied
    // The refused cell stays pending and can be corrected or cancelled, while the one applied
    // before it has left the list and is not rolled back.
    EXPECT_EQ(page->ChangeList().count({1, rowTset}), 1u);
    EXPECT_EQ(page->ChangeList().count({1, rowIset}), 0u);
}

// Spreading copies the value of the current cell to the other value columns of its row and applies
// it at once: the image has it without ApplyChange, and nothing stays pending.
TEST_F(KV61RTGridFixture, SpreadGivesTheRowOneValue)
{
    TForm form;
    KV61RT::TfrmPage_Grid* page = NewGroupsPage(&form);
    TStringGrid* grd = page->grd();
    grd->SetCol(1);
    grd->SetRow(rowTset);
    EXPECT_TRUE(page->SpreadCurrentValue());
    // Group 2 begins at 8 and its time two bytes further, at 10 and 11. The 1000 stored there is
    // replaced by 012C, the 300 of group 1.
    EXPECT_EQ(UstByte(10), 0x01);
    EXPECT_EQ(UstByte(11), 0x2C);
    EXPECT_EQ(grd->DisplayText(2, rowTset), "300");
    EXPECT_FALSE(page->IsPageChanged());

    KV61RT::TfrmPage_Grid* single = NewGroupsPage(&form, false, 1);
    single->grd()->SetCol(1);
    single->grd()->SetRow(rowTset);
    // With one value column there is nowhere to spread to, which is reported by false and not by
    // an exception.
    EXPECT_FALSE(single->SpreadCurrentValue());
}

// A column may be copied between pages only if their rows match. The receiving page keeps the
// copied values as pending edits, so they can still be cancelled there.
TEST_F(KV61RTGridFixture, ColumnCopyNeedsEqualRowsAndCanStayPending)
{
    TForm form;
    KV61RT::TfrmPage_Grid* page = NewGroupsPage(&form);
    KV61RT::TfrmPage_Grid* other = NewGroupsPage(&form);
    KV61RT::TTreeInfoRec rec;
    rec.ARoot = QStringLiteral("ToAI_Ix_GRP1");
    rec.AMask = QStringLiteral("$Set");
    // Leaves two registers of the group, so this page has two data rows against the seven of the
    // source and the copy must be refused without marking a cell.
    rec.Included = QStringLiteral("Iset|Tset");
    auto* ratios = new KV61RT::TfrmPage_Grid(&form);
    ratios->Init(Dev.get());
    ratios->ApplyTreeInfoRec(Tree, rec, {}, {}, QStringLiteral("MapSetingsB_UST"), false, 0, false);
    EXPECT_FALSE(ratios->AssignColumnData(page, 1, 1, 2));
    EXPECT_FALSE(ratios->IsPageChanged());

    // Takes column 1 of page, the first group, into column 2 of other, the second. Both pages show
    // the same device, so the unchanged byte 8, still 0x14 for 20, tells that only the page was
    // touched.
    EXPECT_TRUE(other->AssignColumnData(page, 1, 2, 2));
    EXPECT_TRUE(other->IsCellChanged(2, rowIset));
    EXPECT_TRUE(other->grd()->CellLook(2, rowIset).Bold);
    EXPECT_EQ(UstByte(8), 0x14); // still pending
}

TEST_F(KV61RTGridFixture, ASingleValueColumnAndTitles)
{
    TForm form;
    KV61RT::TTreeInfoRec rec;
    rec.ARoot = QStringLiteral("ToAI_Ix_GRP1");
    rec.AMask = QStringLiteral("$Group");
    auto* page = new KV61RT::TfrmPage_Grid(&form);
    page->Init(Dev.get());
    page->ApplyTreeInfoRec(Tree, rec, {}, {}, QStringLiteral("MapSetingsB_UST"), false, 0, false);
    EXPECT_EQ(page->grd()->Cells(1, 0), "Группа 1");
    // The titles live in the register set, not in the grid, so the set has to be loaded again
    // before the change can be seen. With the group's caption gone, a general title takes its
    // place.
    page->DirMaskRegWithData()->Captions[0].Reset();
    page->LoadDirMaskRegWithData(page->DirMaskRegWithData());
    EXPECT_EQ(page->grd()->ColCount(), 2);
    // The value column's title comes from the language table ("Value" without one).
    EXPECT_EQ(page->grd()->Cells(0, 0), "Parameter");
    EXPECT_TRUE(QStringList({"Value", "Значение"}).contains(page->grd()->Cells(1, 0)))
        << page->grd()->Cells(1, 0).toStdString();
    EXPECT_EQ(page->grd()->RowCount(), 8);
    EXPECT_EQ(page->grd()->DisplayText(1, rowTset), "300");

    // Title texts: a width after "#", line breaks for "|", anything else kept.
    struct Case
    {
        const char* Title;
        const char* Shown;
        // -1 means that no width is expected and none is checked. "#120" is cut off and becomes
        // the width, while "#x" and "#0" give no positive number and so stay in the title.
        int Width;
    } cases[] = {
        {"Уставка#120", "Уставка", 120},
        {"Ток|фазы", "Ток\nфазы", -1},
        {"Итог#x", "Итог#x", -1},
        {"Итог#0", "Итог#0", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Title);
        // A new page for each case, so that a width or title set by one case cannot show in the
        // next.
        KV61RT::TfrmPage_Grid* groups = NewGroupsPage(&form);
        auto* set = groups->DirMaskRegWithData();
        set->CustomCaps = QStringList{QString::fromUtf8(c.Title), {}};
        groups->LoadDirMaskRegWithData(set);
        EXPECT_EQ(groups->grd()->Cells(1, 0), QString::fromUtf8(c.Shown).replace("\\n", "\n"));
        if (c.Width > 0) EXPECT_EQ(groups->grd()->ColWidths(1), c.Width);
    }
}

// FFFF in an integer register means no value to a reader, so a read-only page shows dashes. A page
// for editing must show the number really stored, 65535, although it lies above the limit of 1000
// the editor allows.
TEST_F(KV61RTGridFixture, ReadOnlyPagesShowDashesForAnAllOnesInteger)
{
    TForm form;
    // Bytes 2 and 3 are the time of group 1. They are set before the pages are built, so both
    // pages load the changed image and need no refresh.
    Ust()->Data()->SetData(2, 0xFF);
    Ust()->Data()->SetData(3, 0xFF);
    KV61RT::TfrmPage_Grid* ro = NewGroupsPage(&form, true);
    KV61RT::TfrmPage_Grid* rw = NewGroupsPage(&form, false);
    EXPECT_EQ(ro->grd()->DisplayText(1, rowTset), "----");
    EXPECT_EQ(rw->grd()->DisplayText(1, rowTset), "65535");
    EXPECT_FALSE(ro->grd()->CanEditCell(1, rowTset));
}

// Font size, texts for certain values and the layout of a page come from strings stored in the
// global and the device database. The test writes such strings and looks at pages built
// afterwards.
TEST_F(KV61RTGridFixture, SettingsOfTheDatabasesShapeThePage)
{
    KV61RT::TKV61RT_Dev_Map* map = Dev->Map();
    map->DBGlobal()->SetStorageStrValue("MainProg\\CellFontSize", "11");
    // The indented text gives one condition: when Tset holds 012C, which is 300, the text is shown
    // in place of the number. Tabs express the nesting, so they are part of the format.
    map->DBGlobal()->SetStorageStrValue(
        "RegInfoComp\\Conditions", "Conditions\n\tC\n\t\tRegName = Tset\n\t\tValue = 012C\n\t\tText = без выдержки\n");
    map->DBDev()->SetStorageStrValue("MainProg\\GridStyle",
                                     "MapSetingsB_UST\n\tGRP2_\n\t\tCheckAll = 0\n\t\tIsVert = 1\n");
    // Has to follow the stored strings and come before the pages, which take style and layout
    // while they are being built.
    map->UpdateStylesAndFeatures("MapSetingsB_UST");
    TForm form;
    KV61RT::TfrmPage_Grid* ro = NewGroupsPage(&form, true);
    KV61RT::TfrmPage_Grid* rw = NewGroupsPage(&form, false);
    EXPECT_EQ(rw->CellFontSize(), 11);
    EXPECT_EQ(rw->grd()->CellLook(1, rowTset).FontSize, 11);
    // The comparer's text only on a read-only page.
    EXPECT_EQ(ro->grd()->DisplayText(1, rowTset), "без выдержки");
    EXPECT_EQ(rw->grd()->DisplayText(1, rowTset), "300");
    // The rule names GRP2_ only. A page with both groups side by side is not turned by it,
    // although group 2 is one of its columns.
    EXPECT_FALSE(rw->Transposed());

    // A layout rule with IsVert turns the page of group 2: its registers become columns.
    auto* turned = new KV61RT::TfrmPage_Grid(&form);
    turned->Init(Dev.get());
    KV61RT::TTreeInfoRec rec;
    rec.ARoot = "ToAI_Ix_GRP2";
    rec.AMask = "$Group";
    turned->ApplyTreeInfoRec(Tree, rec, {}, {}, "MapSetingsB_UST", false, 0, false);
    EXPECT_TRUE(turned->Transposed());
    EXPECT_EQ(turned->grd()->RowCount(), 2);
    EXPECT_EQ(turned->grd()->ColCount(), 8);
    EXPECT_EQ(turned->grd()->Cells(0, 0), "Parameter");
    // On the turned page column and row change places, so the row number serves as the column and
    // 1 is the only row of values.
    EXPECT_EQ(turned->grd()->DisplayText(rowTset, 1), "1000");
}

// Another way to fill a page: a mask for the parents and a list of registers below each. "{2}"
// stands for the groups 1 and 2, and a "#" at the end turns the page.
TEST_F(KV61RTGridFixture, PagesFromAParentMaskAndChildren)
{
    TForm form;
    for (bool turned : {false, true}) {
        SCOPED_TRACE(turned);
        auto* page = new KV61RT::TfrmPage_Grid(&form);
        page->Init(Dev.get());
        // The mask names no cluster, so the page must be told one before it is loaded.
        page->SetClusterName("MapSetingsB_UST");
        TStringList children;
        children.Add("Iset");
        children.Add("Tset");
        page->LoadByParentMaskAndChildren(turned ? "ToAI_Ix_GRP{2}#" : "ToAI_Ix_GRP{2}", &children, false);
        EXPECT_EQ(page->Transposed(), turned);
        // Tset is the second child. Turned, that is column 2 in the row of group 1; upright, it is
        // column 1 and row 2, which is why 1 is added in the next line.
        const int tset = turned ? 2 : 1; // the data cell of group 1's Tset
        KV61RT::TRegWithData* reg = turned ? page->CellReg(tset, 1) : page->CellReg(1, tset + 1);
        ASSERT_NE(reg, nullptr);
        EXPECT_EQ(reg->RegInfo()->FullPath(), "ToAI_Ix_GRP1_Tset");
        // Two groups by two registers, with one title row and one title column, give 3 * 3 cells
        // in either direction.
        EXPECT_EQ(page->grd()->ColCount() * page->grd()->RowCount(), 9);
    }
}

// With the number list on, the cell keeps the text made while loading. The new value is set on the
// register itself, past the grid, and must not change what is shown.
TEST_F(KV61RTGridFixture, NumberListKeepsTheFirstTexts)
{
    TForm form;
    auto* page = new KV61RT::TfrmPage_Grid(&form);
    page->Init(Dev.get());
    // Set before ApplyTreeInfoRec, because the texts to be kept are made there.
    page->SetUseNumberList(true);
    KV61RT::TTreeInfoRec rec = GroupsRec();
    page->ApplyTreeInfoRec(Tree, rec, {}, "MapSetingsB_UST\\ToAI_Ix_GRP?.", "MapSetingsB_UST", false, 0, false);
    page->CellReg(1, rowTset)->SetNewValue(qint64(400));
    EXPECT_EQ(page->grd()->DisplayText(1, rowTset), "300");
}

// With updates off a refresh must do nothing at all: no new text, and no call of the completion
// handler, so a caller must not wait for that handler in this state.
TEST_F(KV61RTGridFixture, RefreshWhileUpdatesAreOffShowsNothing)
{
    TForm form;
    KV61RT::TfrmPage_Grid* page = NewGroupsPage(&form);
    // The low byte goes from 2C to 2D, which makes 301. The 300 still shown at the end is
    // therefore the old text and not a value read again.
    Ust()->Data()->SetData(3, 0x2D);
    int done = 0;
    KV61RT::SetUpdateValuesStatus(false);
    page->RefreshCellValues({}, TNotifyEvent([&](QObject*) { ++done; }), true, true);
    KV61RT::SetUpdateValuesStatus(true);
    EXPECT_EQ(done, 0);
    EXPECT_EQ(page->grd()->DisplayText(1, rowTset), "300");
}

// The diagnostic text of a cell gives its path, its bytes, its place and the request that would
// read it.
TEST_F(KV61RTGridFixture, RawDataOfTheCurrentCell)
{
    TForm form;
    KV61RT::TfrmPage_Grid* page = NewGroupsPage(&form);
    page->grd()->SetCol(1);
    page->grd()->SetRow(rowIset);
    const QString raw = page->GetRawData();
    EXPECT_TRUE(raw.startsWith("MapSetingsB_UST\\ToAI_Ix_GRP1_Iset|")) << raw.toStdString();
    EXPECT_TRUE(raw.contains("$0C $80")) << raw.toStdString();
    EXPECT_TRUE(raw.contains("; Offs=0, Addr=8192")) << raw.toStdString();
    // After the function code 44 come three address bytes, high byte first, and the length: 00 20
    // 00 is 8192, and 02 is the size of the register.
    EXPECT_TRUE(raw.endsWith("Reading request: 44 00 20 00 02")) << raw.toStdString();
    page->grd()->SetCol(0);
    // Column 0 holds captions and no register, so a fixed marker is returned in place of the data.
    EXPECT_EQ(page->GetRawData(), "<Uknown>");

    TStringList list;
    page->SetMainClusterName("MapSetingsB_UST");
    page->GetRawDataList(list, true);
    // One entry for each register and not for each cell: the two groups share the seven names.
    ASSERT_EQ(list.Count(), 7);
    EXPECT_EQ(list.Strings(0), "$G_Iset");
}

// In emulation a write goes to the database in the test's folder. Reading it with a second device
// proves that the data and the checksum were stored and not merely kept in memory.
TEST_F(KV61RTGridFixture, WriteInEmulationStoresDataAndChecksum)
{
    KV61RTDecimalScope dot(u'.');
    // Records message boxes in place of showing them. A real box would be modal and hold the test
    // up.
    TScopedRecordingMessageBoxes boxes;
    TForm form;
    KV61RT::TfrmPage_Grid* page = NewGroupsPage(&form);
    QList<QObject*> told;
    page->SetOnSaveDataToDevice(TNotifyEvent([&](QObject* s) { told << s; }));
    ASSERT_TRUE(page->grd()->EditCellText(2, rowIset, "25.5"));
    page->ApplyChange();
    page->SaveToDev();
    ASSERT_EQ(told.size(), 2);
    // The handler is called twice for one write: first with null, then with the cluster that was
    // saved. A handler must therefore cope with a null sender.
    EXPECT_EQ(told[0], nullptr);
    EXPECT_EQ(told[1], Ust());
    ASSERT_EQ(boxes.Requests().size(), 1u);
    EXPECT_EQ(boxes.Requests()[0].Text, "Уставки устройства сохранены в базу данных");
    EXPECT_EQ(boxes.Requests()[0].Caption, "Запись уставок устройства");
    EXPECT_TRUE(page->ExtraList().empty());

    // A fresh device reads the data folder's copy: the edit, and the checksum of the bytes behind the
    // checksum register, low byte first.
    auto fresh = NewDevice();
    KV61RT::TCluster* ust = fresh->Map()->FindCluster("MapSetingsB_UST");
    KV61RT::TCluster* crc = fresh->Map()->FindCluster("MapSetingsB_UstCRC16");
    const TBytes& image = ust->Data()->Bytes();
    EXPECT_EQ(quint8(image[8]), 0x19);
    EXPECT_EQ(quint8(image[9]), 0x80);
    // The first 22 bytes are left out of the checksum, and the length is reduced by the same 22;
    // otherwise the calculation would run past the end of the image.
    const quint16 expected = KV61RT::TLib_Num::CRC16_Of_Data(ConstMemBlock(image).subspan(22), image.size() - 22);
    ASSERT_EQ(crc->Data()->GetCount(), 2);
    // Low byte first, unlike the settings themselves: a checksum of 1234 hex is stored as 34 12.
    EXPECT_EQ(quint8(crc->Data()->Bytes()[0]), expected & 0xFF);
    EXPECT_EQ(quint8(crc->Data()->Bytes()[1]), expected >> 8);
}

// Two reasons for which a write cannot begin, a request already running and an unknown cluster.
// Each ends in one message box, without an exception and without a call of the save handler.
TEST_F(KV61RTGridFixture, AWriteThatCannotStartIsSaid)
{
    TScopedRecordingMessageBoxes boxes;
    TForm form;
    KV61RT::TfrmPage_Grid* page = NewGroupsPage(&form);
    bool told = false;
    page->SetOnSaveDataToDevice(TNotifyEvent([&](QObject*) { told = true; }));
    // The state is global and only pretends that a request is running. It is taken back right
    // after the call, because the second half must fail for its own reason and later tests must
    // find it clear.
    KV61RT::SetRequestState(true);
    page->SaveToDev();
    KV61RT::SetRequestState(false);
    ASSERT_EQ(boxes.Requests().size(), 1u);
    EXPECT_FALSE(told);

    page->SetClusterName("MapMissing");
    page->SaveToDev();
    ASSERT_EQ(boxes.Requests().size(), 2u);
    EXPECT_EQ(boxes.Requests()[1].Caption, "Ошибка записи уставок");
    EXPECT_EQ(boxes.Requests()[1].Text, "Cluster with name not found: MapMissing");
    EXPECT_FALSE(told);
}

// In emulation the refresh is finished when the call returns, so the handler's count can be
// checked at once; on a line it has to be waited for.
TEST_F(KV61RTGridFixture, RefreshShowsTheImageAgain)
{
    TForm form;
    KV61RT::TfrmPage_Grid* page = NewGroupsPage(&form);
    int done = 0;
    ASSERT_TRUE(page->grd()->EditCellText(1, rowTset, "500"));
    page->ApplyChange();
    // 500 is 01F4 and 301 is 012D. The high byte is the same, so changing the low one is enough.
    Ust()->Data()->SetData(3, 0x2D); // 301 in the image behind the page's back
    page->RefreshCellValues({}, TNotifyEvent([&](QObject*) { ++done; }), true, true);
    EXPECT_EQ(done, 1);
    // A refresh takes the cells off the list of applied but unwritten values, since what is shown
    // now comes from the source again.
    EXPECT_TRUE(page->ExtraList().empty());
}


namespace {

// Adds a builder for the page with buttons. It takes the same two groups and arguments as the
// plain page, so row numbers, offsets and values from the base fixture hold here too.
class KV61RTTopBtnFixture : public KV61RTGridFixture
{
protected:
    KV61RT::TfrmPage_GridsWithTopBtn* NewTopBtnPage(QWidget* Owner, bool ReadOnly = false)
    {
        auto* page = new KV61RT::TfrmPage_GridsWithTopBtn(Owner);
        page->SetParent(qobject_cast<TWinControl*>(Owner));
        page->Init(Dev.get());
        KV61RT::TTreeInfoRec rec = GroupsRec();
        page->ApplyTreeInfoRec(Tree, rec, {}, QStringLiteral("MapSetingsB_UST\\ToAI_Ix_GRP?."),
                               QStringLiteral("MapSetingsB_UST"), ReadOnly, 0, false);
        return page;
    }
};

} // namespace

// The buttons mirror the state of the page: hidden when it is read-only, apply and cancel enabled
// by an edit, and save enabled once there is something applied to write.
TEST_F(KV61RTTopBtnFixture, ButtonsFollowTheEdits)
{
    TForm form;
    KV61RT::TfrmPage_GridsWithTopBtn* ro = NewTopBtnPage(&form, true);
    EXPECT_FALSE(ro->btnApply->Visible());
    EXPECT_FALSE(ro->btnCancel->Visible());
    EXPECT_FALSE(ro->grd()->CanEditCell(1, rowIset));

    KV61RT::TfrmPage_GridsWithTopBtn* page = NewTopBtnPage(&form);
    int applied = 0;
    // Counts a call only if the page is its sender, so a handler called with the button or with
    // null would leave the count at 0.
    page->SetOnApplyChange(TNotifyEvent([&](QObject* s) { applied += s == page; }));
    EXPECT_FALSE(page->btnApply->Enabled());
    ASSERT_TRUE(page->grd()->EditCellText(1, rowTset, "310"));
    EXPECT_TRUE(page->btnApply->Enabled());
    EXPECT_TRUE(page->btnCancel->Enabled());
    page->btnApply->Click();
    EXPECT_EQ(applied, 1);
    EXPECT_FALSE(page->btnApply->Enabled());
    EXPECT_TRUE(page->btnSave->Enabled());
    // 310 is 0136, so only the low byte differs from the 012C of the model.
    EXPECT_EQ(UstByte(3), 0x36);
}

// Saving first applies the edits and then writes. If the device cannot be reached, the first step
// stands: the image holds the new value and nothing is pending, but save stays enabled for another
// try.
TEST_F(KV61RTTopBtnFixture, WriteWithoutConnectionAppliesAndSaysSo)
{
    TScopedRecordingMessageBoxes boxes;
    Dev = NewDevice();
    auto lineDev = std::make_unique<KV61RT::TKV61RT_Dev>(nullptr, &Descriptor);
    lineDev->CreateMap(&KV61RTGridTestMap::staticMetaObject, 60);
    lineDev->CreateInfo(1);
    lineDev->Init();
    for (const char* name : {"MapSetingsB_UST", "MapSetingsB_UstCRC16"})
        lineDev->Map()->LoadClusterFromDevDB(QString::fromLatin1(name));
    lineDev->Info()->pswd()->SetAccess(true);
    ASSERT_FALSE(lineDev->Map()->IsConnectionActive());
    // The page builder and UstByte() work on Dev, so the device without a connection has to be put
    // there before the page is made.
    Dev.swap(lineDev);
    TForm form;
    KV61RT::TfrmPage_GridsWithTopBtn* page = NewTopBtnPage(&form);
    ASSERT_TRUE(page->grd()->EditCellText(1, rowTset, "310"));
    page->SaveAllChanges();
    EXPECT_EQ(UstByte(3), 0x36); // applied to the image
    EXPECT_FALSE(page->IsPageChanged());
    ASSERT_EQ(boxes.Requests().size(), 1u);
    EXPECT_EQ(boxes.Requests()[0].Caption, "Ошибка записи уставок");
    EXPECT_EQ(boxes.Requests()[0].Text, "Нет связи с устройством");
    EXPECT_TRUE(page->btnSave->Enabled()); // enabled before: the edits had been typed
    // Puts the emulated device back. The other one is released with lineDev, which was declared
    // before the form and so is destroyed after the page bound to it.
    Dev.swap(lineDev);
}

// Apply comes first here, so the only work left for SaveAllChanges is the write, which the running
// request turns down.
TEST_F(KV61RTTopBtnFixture, WriteThatCannotStartGivesWriteBack)
{
    TScopedRecordingMessageBoxes boxes;
    TForm form;
    KV61RT::TfrmPage_GridsWithTopBtn* page = NewTopBtnPage(&form);
    ASSERT_TRUE(page->grd()->EditCellText(1, rowTset, "310"));
    page->btnApply->Click();
    ASSERT_TRUE(page->btnSave->Enabled());
    KV61RT::SetRequestState(true);
    page->SaveAllChanges();
    KV61RT::SetRequestState(false);
    EXPECT_EQ(boxes.Requests().size(), 1u); // wait for the running request
    EXPECT_TRUE(page->btnSave->Enabled());
    // The cell stays listed because nothing was written, and so a later save still knows what is
    // outstanding.
    EXPECT_EQ(page->ExtraList().size(), 1u);
}

// AllowFrameExit decides whether the user may leave a page. It asks only if edits are pending and
// a confirmation is wanted, and then acts on the answer itself: it applies, keeps or drops the
// edits.
TEST_F(KV61RTTopBtnFixture, LeavingAPageWithEdits)
{
    struct Case
    {
        const char* Name;
        bool Edit, Confirm;
        int Answer; // modal result of the question; 0: no question expected
        // 0 comes only from a cancelled question and keeps the user on the page. 1 is given when
        // nothing was pending or the edits were dropped, 2 when they were saved or no confirmation
        // was wanted.
        int Result;
        // Tells the cases with equal results apart: only "save" brings 310 (0136) into the image,
        // while "no confirm" also gives 2 but leaves 300 (012C).
        quint8 Byte3; // Tset low byte of group 1 afterwards
    } cases[] = {
        {"no confirm", true, false, 0, 2, 0x2C},
        {"nothing pending", false, true, 0, 1, 0x2C},
        {"save", true, true, mrOk, 2, 0x36},
        {"cancel", true, true, mrCancel, 0, 0x2C},
        {"do not save", true, true, mrIgnore, 1, 0x2C},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // The "save" case changes the image, so each case starts from a new device with 300
        // loaded. The form of the previous round, with its page, has been destroyed by then.
        Dev = NewDevice();
        TForm form;
        KV61RT::TfrmPage_GridsWithTopBtn* page = NewTopBtnPage(&form);
        if (c.Edit) ASSERT_TRUE(page->grd()->EditCellText(1, rowTset, "310"));
        bool asked = false;
        // The answer must be prepared beforehand, because the call below does not return while the
        // question is open. Without an expected question nothing is prepared, and asked stays
        // false.
        if (c.Answer)
            WhenModal<TfrmJumpAllow>([&](TfrmJumpAllow* f) {
                asked = true;
                f->SetModalResult(c.Answer);
            });
        // A value that is no valid result, so the check fails if the call leaves it untouched.
        int allow = -1;
        page->AllowFrameExit(allow, nullptr, c.Confirm);
        EXPECT_EQ(allow, c.Result);
        EXPECT_EQ(asked, c.Answer != 0);
        EXPECT_EQ(UstByte(3), c.Byte3);
        if (c.Answer == mrIgnore) {
            EXPECT_FALSE(page->IsPageChanged());
            EXPECT_EQ(page->grd()->DisplayText(1, rowTset), "300");
        }
        if (c.Answer == mrCancel) EXPECT_TRUE(page->IsPageChanged());
    }
}

// Puts two pages into a tree and checks both the ways to find a page from a node, a group or a
// number, and the guard that asks before a page with edits is left.
TEST_F(KV61RTTopBtnFixture, SettingsTreeGuardsPagesWithEdits)
{
    TForm form;
    auto* tree = new KV61RT::TfrmTreeBig(&form);
    tree->SetParent(&form);
    tree->SetAlign(alClient);
    KV61RT::TfrmPage_GridsWithTopBtn* first = NewTopBtnPage(tree);
    KV61RT::TfrmPage_GridsWithTopBtn* second = NewTopBtnPage(tree);
    KV61RT::TMainTreeInfo group = KV61RT::TMainTreeInfo::Create("Группа 1", {}, {}, nullptr);
    group.AddInfoItems("Первая", {}, {}, first);
    group.AddInfoItems("Вторая", {}, {}, second);
    // The root only holds the groups and gets no node of its own: one group with two leaves makes
    // the 3 items counted below.
    tree->TreeInfo() = KV61RT::TMainTreeInfo::Create("Уставки", {}, {}, nullptr, {group});
    tree->LoadTreeInfo();
    form.Show();
    EXPECT_EQ(tree->TreeItemCount(), 3);
    EXPECT_EQ(tree->GetFirstLevelCount(), 1);
    EXPECT_EQ(tree->GetLastLevelCount(), 2);
    EXPECT_EQ(tree->lst->PageCount(), 2);
    // The group node shows its first leaf's page.
    TTreeNode* groupNode = tree->tv->Items()->GetFirstNode();
    ASSERT_TRUE(tree->ActivatePageByNode(groupNode));
    EXPECT_EQ(tree->GetControlByClass(&KV61RT::TfrmPage_Grid::staticMetaObject), first);
    EXPECT_EQ(tree->GetGridControlByNode(groupNode->Item(1)), second);
    EXPECT_EQ(tree->FindControlByGroup(1, "Вторая", &KV61RT::TfrmPage_Grid::staticMetaObject), second);
    EXPECT_EQ(dynamic_cast<KV61RT::TfrmPage_Grid*>(tree->GetCurrentGrid()), first);
    // Pages are counted from 1 here, so 0 gives null. With -1 as the second argument the page
    // itself is returned, with 1 the grid on it.
    EXPECT_EQ(tree->GetGridControl(1, -1), first);
    EXPECT_EQ(tree->GetGridControl(2, 1), second->grd());
    EXPECT_EQ(tree->GetGridControl(0, 2), nullptr);
    // Moves the row on the second page while the first one is showing, so a page need not be
    // active to be positioned.
    tree->SetSelectionChanged(2, rowTset);
    EXPECT_EQ(second->RowValue(), rowTset);
    TStringList titles;
    first->AddHeadersOrTitles(titles, ">", true);
    ASSERT_EQ(titles.Count(), 7);
    EXPECT_TRUE(titles.Strings(1).startsWith("1.>Уставка по времени")) << titles.Strings(1).toStdString();

    // Edits pending and the answer "Отмена": the selection goes back and the page stays.
    ASSERT_TRUE(first->grd()->EditCellText(1, rowTset, "310"));
    WhenModal<TfrmJumpAllow>([](TfrmJumpAllow* f) { f->SetModalResult(mrCancel); });
    // Selecting the node runs the question inside this call. The answer had to be registered
    // before it, and when the call returns the outcome is already settled.
    tree->tv->SetSelected(groupNode->Item(1));
    EXPECT_EQ(tree->lst->ActivePageIndex(), 0);
    EXPECT_EQ(tree->tv->Selected(), groupNode);
    EXPECT_TRUE(first->IsPageChanged());
    // "Сохранить": applied, and the other page shows.
    WhenModal<TfrmJumpAllow>([](TfrmJumpAllow* f) { f->SetModalResult(mrOk); });
    tree->tv->SetSelected(groupNode->Item(1));
    EXPECT_EQ(tree->lst->ActivePageIndex(), 1);
    EXPECT_EQ(UstByte(3), 0x36);
}

// The text form of a tree has one line per node and one tab per level. The root's title is not
// written, and a loaded text must give the same text again.
TEST_F(KV61RTGridFixture, TreeTextKeepsNodesAndLevels)
{
    TForm form;
    KV61RT::TfrmTreeBig tree(&form);
    KV61RT::TMainTreeInfo group = KV61RT::TMainTreeInfo::Create("Группа 1", {}, {}, nullptr);
    group.AddInfoItems("Ступень 1", {}, {}, nullptr);
    tree.TreeInfo() = KV61RT::TMainTreeInfo::Create("Уставки", {}, {}, nullptr, {group});
    tree.TreeInfo().AddInfoItems("Группа 2", {}, {}, nullptr);
    tree.LoadTreeInfo();
    const QString text = tree.GetTreeText();
    EXPECT_EQ(text, "Группа 1\r\n\tСтупень 1\r\nГруппа 2\r\n");
    KV61RT::TfrmTreeBig copy(&form);
    copy.LoadTreeFromString(text);
    EXPECT_EQ(copy.GetTreeText(), text);
    // Levels count from zero, so 1 is a node below a group.
    EXPECT_EQ(copy.tv->Items()->Item(1)->Level(), 1);
    EXPECT_EQ(copy.GetFirstLevelCount(), 2);
    // Three top-level nodes: group 3 is the third.
    copy.LoadTreeFromString("A\nB\nC\n");
    // Group 3 exists but has no page, group 4 does not exist. Both give null, so a caller cannot
    // tell the two apart by the result.
    EXPECT_EQ(copy.FindControlByGroup(3, {}, &KV61RT::TfrmPage_Grid::staticMetaObject), nullptr);
    EXPECT_EQ(copy.FindControlByGroup(4, {}, &KV61RT::TfrmPage_Grid::staticMetaObject), nullptr);
}

// AssignPageListItems walks the leaves, gets a control for each from the first callback, puts it
// on a page of its own and hands it to the second. B has no children and so counts as a leaf
// itself.
TEST_F(KV61RTGridFixture, LeavesGetPagesAndControls)
{
    TForm form;
    KV61RT::TfrmTreeBig tree(&form);
    tree.LoadTreeFromString("A\n\tA1\n\tA2\nB\n");
    QStringList seen;
    const auto get = [&](const QStringList& path) -> QObject* {
        auto* panel = new TPanel(&tree);
        // The name is built from the path, so that a later pass can find the panel again instead
        // of making another.
        panel->setObjectName(path.join("_"));
        return panel;
    };
    const auto init = [&](QObject* c, const QStringList& path) { seen << c->objectName() + "=" + path.join("/"); };
    tree.AssignPageListItems(get, init, false);
    EXPECT_EQ(seen, QStringList({"A_A1=A/A1", "A_A2=A/A2", "B=B"}));
    ASSERT_EQ(tree.lst->PageCount(), 3);
    TTreeNode* a = tree.tv->Items()->GetFirstNode();
    EXPECT_EQ(TJvPageListTreeView::PageIndexOf(a), 0); // the group shows its first leaf
    EXPECT_EQ(TJvPageListTreeView::PageIndexOf(a->Item(1)), 1);
    EXPECT_EQ(TJvPageListTreeView::PageIndexOf(a->GetNextSibling()), 2);
    EXPECT_EQ(tree.lst->Pages(1)->Controls(0)->objectName(), "A_A2");
    // Pages made already: without DoEnum nothing more; with it every leaf is seen again, no page added.
    seen.clear();
    tree.AssignPageListItems(get, init, false);
    EXPECT_TRUE(seen.isEmpty());
    // This getter looks up the panels of the first pass and creates none. With DoEnum set, both
    // callbacks run again for every leaf, but the page count has to stay at 3.
    tree.AssignPageListItems([&](const QStringList& path) -> QObject* { return tree.findChild<TPanel*>(path.join("_")); },
                             init, true);
    EXPECT_EQ(seen.size(), 3);
    EXPECT_EQ(tree.lst->PageCount(), 3);
}

// In another language a loaded tree shows its nodes translated, while the pages are still built, and the
// tree still written, from the texts as loaded: they are the keys of the items and captions.
TEST_F(KV61RTGridFixture, LoadedNodesShowTranslatedAndKeepTheirSourceTexts)
{
    // Translates two texts and returns any other key unchanged, which is how a missing translation
    // looks to the tree.
    KV61RT::SetPropLangFunc([](const QString&, const QString& key) {
        return key == u"Группа 1" ? QStringLiteral("Group 1") : key == u"MT3" ? QStringLiteral("OC") : key;
    });
    TForm form;
    KV61RT::TfrmTreeBig tree(&form);
    tree.LoadTreeFromString("Группа 1\r\n\tMT3\r\n\tПрочее\r\n");
    // Taken back right after loading: the nodes keep the texts they got then, and the function is
    // global, so it must not reach other tests.
    KV61RT::SetPropLangFunc(nullptr);
    TTreeNode* group = tree.tv->Items()->GetFirstNode();
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->Text(), "Group 1");
    EXPECT_EQ(group->Item(0)->Text(), "OC");
    EXPECT_EQ(group->Item(1)->Text(), "Прочее"); // no translation: shown as written
    EXPECT_EQ(KV61RT::TfrmTreeBig::SourceText(group->Item(0)), "MT3");
    QStringList paths;
    // Collects the paths handed to the getter. A translated path such as "Group 1/OC" would not
    // find the items, which are stored under the texts as loaded. The second callback may be left
    // empty.
    tree.AssignPageListItems([&](const QStringList& path) -> QObject* {
        paths << path.join(u'/');
        return new TPanel(&tree);
    }, {}, false);
    EXPECT_EQ(paths, QStringList({"Группа 1/MT3", "Группа 1/Прочее"}));
    EXPECT_EQ(tree.GetTreeText(), "Группа 1\r\n\tMT3\r\n\tПрочее\r\n");
    // A node added by code has no source text of its own: its shown text stands for it.
    TTreeNode* added = tree.tv->Items()->AddChild(nullptr, "Добавлен");
    EXPECT_EQ(KV61RT::TfrmTreeBig::SourceText(added), "Добавлен");
}

// Builds a whole tree of pages from one line of options and checks who is told about a change of
// node: a selection in the tree calls the custom handler, while building and SetNodeIndex do not.
TEST_F(KV61RTGridFixture, TreeOfGridPagesFromAnOptionText)
{
    TForm form;
    KV61RT::TfrmTreeGridBig tree(&form);
    tree.SetParent(&form);
    int customChanges = 0;
    tree.Init(Dev.get(), TTVChangedEvent(TMethod()), {});
    tree.SetCustomTVChangedEvent(TTVChangedEvent([&] {
        TMethod m;
        m.Data = &form;
        m.Code = TMethodCode::Native([&](QObject*, const QVariantList&) {
            ++customChanges;
            return QVariant();
        });
        return m;
    }()));
    // The part before the backslash names the node above, "|" separates the pages and ";" the
    // settings of one page. The first page takes all registers under "Всё", the second only Tset
    // under "Время".
    const QString options = "Ступень 1\\Mask=.;Cap=Всё|Mask=$X;Inc=Tset;Cap=Время";
    // The second pass must replace the pages of the first: were they added, the counts would be 4.
    for (int pass = 0; pass < 2; ++pass) {
        tree.CreateLogPageFrame("MapSetingsB_UST\\ToAI_Ix_GRP1", options, false, 0, false);
        EXPECT_EQ(tree.FrameList().size(), 2);
        EXPECT_EQ(tree.GetPageCount(), 2);
    }
    EXPECT_EQ(customChanges, 0); // building the tree tells nobody
    ASSERT_EQ(tree.GetNodeCount(), 3);
    EXPECT_EQ(tree.GetNodeObject(0)->Text(), "Ступень 1");
    EXPECT_EQ(tree.GetNodeObject(1)->Text(), "Всё");
    EXPECT_EQ(tree.GetNodeObject(2)->Text(), "Время");
    EXPECT_EQ(tree.GetNodeObject(-1), nullptr);
    EXPECT_EQ(tree.GetNodeObject(3), nullptr);
    // Seven registers and the title row on the first page; on the second, Inc leaves one register
    // and the title row.
    EXPECT_EQ(tree.FrameList()[0]->grd()->RowCount(), 8);
    EXPECT_EQ(tree.FrameList()[1]->grd()->RowCount(), 2);
    tree.tv->SetSelected(tree.GetNodeObject(2));
    EXPECT_EQ(customChanges, 1);
    // Shows the first page, as the active index proves, without calling the handler, so code can
    // move through the tree without setting off the user's actions.
    tree.SetNodeIndex(1);
    EXPECT_EQ(customChanges, 1);
    EXPECT_EQ(tree.lst->ActivePageIndex(), 0);

    // A hidden tree view is neither read nor sized.
    tree.tv->SetVisible(false);
    int pos = 55;
    const int width = tree.tv->Width();
    // True reads the position into pos, false sets the width from it. Both have to leave things as
    // they are here: pos stays 55, and the tree keeps its width.
    tree.GetSetSplitterPos(pos, true);
    EXPECT_EQ(pos, 55);
    tree.GetSetSplitterPos(pos, false);
    EXPECT_EQ(tree.tv->Width(), width);
}

// The container is a single global object. A second request keeps the first one, and only
// FreeTreeBigContr gives it up, after which its tree is null as well. No device is needed, so this
// runs without the fixture.
TEST(KV61RTTreeBigContr, OneContainerAtMost)
{
    TForm owner;
    KV61RT::CreateTreeBigContr(&owner);
    KV61RT::TfrmTreeBigContr* first = KV61RT::GetTreeBigOwner();
    ASSERT_NE(first, nullptr);
    KV61RT::CreateTreeBigContr(&owner);
    EXPECT_EQ(KV61RT::GetTreeBigOwner(), first);
    EXPECT_EQ(KV61RT::GetTreeBigObject(), first->Virt_TreeBig);
    EXPECT_EQ(KV61RT::GetExtraWinControl(7), static_cast<TWinControl*>(first->tsExtra));
    KV61RT::FreeTreeBigContr();
    EXPECT_EQ(KV61RT::GetTreeBigObject(), nullptr);
}

// All row captions are offered in a text viewer, one per line, and are taken back only if it is
// closed with OK. The result is 0 after a cancel and positive when captions were changed.
TEST_F(KV61RTGridFixture, RowCaptionsAreEditedAsText)
{
    TForm form;
    KV61RT::TfrmPage_Grid* page = NewGroupsPage(&form);
    WhenModal<KV61RT::TKV61RT_TextViewer>([](KV61RT::TKV61RT_TextViewer* v) { v->SetModalResult(mrCancel); });
    EXPECT_EQ(page->EditGridCaptions("Ru"), 0);

    QStringList offered;
    QString title;
    WhenModal<KV61RT::TKV61RT_TextViewer>([&](KV61RT::TKV61RT_TextViewer* v) {
        title = v->Caption();
        // Empty parts are skipped so that a line feed at the end of the text does not count as an
        // eighth caption.
        offered = v->meTextViewer->Lines()->Text().split("\n", Qt::SkipEmptyParts);
        QStringList edited = offered;
        // Lines belong to rows by their position, so the edit replaces a line and leaves their
        // number and order alone.
        edited[0] = "Ток срабатывания";
        v->meTextViewer->Lines()->SetText(edited.join("\n"));
        v->SetModalResult(mrOk);
    });
    EXPECT_GT(page->EditGridCaptions("Ru"), 0);
    EXPECT_EQ(title, "Editing Captions of Rows");
    ASSERT_EQ(offered.size(), 7);
    EXPECT_TRUE(offered[0].startsWith("Уставка по току"));
    EXPECT_TRUE(page->grd()->Cells(0, rowIset).startsWith("Ток срабатывания"));
}

// The settings tree of a device window in emulation: two groups, an edit written and read back by a
// new device object; the window's picture is kept.
TEST_F(KV61RTTopBtnFixture, SettingsTreeWritesAndReadsBack)
{
    KV61RTDecimalScope dot(u'.');
    TScopedRecordingMessageBoxes boxes;
    TForm form;
    form.SetClientWidth(640);
    form.SetClientHeight(360);
    auto* tree = new KV61RT::TfrmTreeBig(&form);
    tree->SetParent(&form);
    tree->SetAlign(alClient);
    KV61RT::TMainTreeInfo settings = KV61RT::TMainTreeInfo::Create("Уставки", {}, {}, nullptr);
    QList<KV61RT::TfrmPage_GridsWithTopBtn*> pages;
    for (int g = 1; g <= 2; ++g) {
        auto* page = new KV61RT::TfrmPage_GridsWithTopBtn(tree);
        page->Init(Dev.get());
        KV61RT::TTreeInfoRec rec;
        rec.ARoot = QString("ToAI_Ix_GRP%1").arg(g);
        rec.AMask = "$Group";
        // ApplyTreeInfoRec enters the page in the tree it is given. A throwaway tree takes that
        // entry, so that settings holds only the items added here under their own titles.
        KV61RT::TMainTreeInfo scratch;
        page->ApplyTreeInfoRec(scratch, rec, {}, {}, "MapSetingsB_UST", false, 0, false);
        settings.AddInfoItems(QString("Группа %1").arg(g), {}, {}, page);
        pages << page;
    }
    tree->TreeInfo() = KV61RT::TMainTreeInfo::Create("Устройство", {}, {}, nullptr, {settings});
    tree->LoadTreeInfo();
    form.Show();
    EXPECT_EQ(pages[0]->grd()->DisplayText(1, rowIset), "12.5");
    EXPECT_EQ(pages[1]->grd()->DisplayText(1, rowIset), "20.0");
    ASSERT_TRUE(pages[0]->grd()->EditCellText(1, rowIset, "30"));
    pages[0]->btnApply->Click();
    pages[0]->SaveAllChanges();
    EXPECT_TRUE(boxes.Requests().empty()); // the write from the buttons shows no completion box
    EXPECT_FALSE(pages[0]->btnSave->Enabled());

    // QImage::save does not create folders, so the path has to exist beforehand.
    QDir().mkpath(VORNA_BUILD_DIR "/artefacts");
    const QImage shot = form.grab().toImage();
    EXPECT_TRUE(shot.save(VORNA_BUILD_DIR "/artefacts/kv61rt-grid-emul.png"));
    // Looks at every seventh pixel in both directions, which is enough to tell a drawn window from
    // an empty one: a blank picture would give one colour.
    QSet<QRgb> colours;
    for (int y = 0; y < shot.height(); y += 7)
        for (int x = 0; x < shot.width(); x += 7)
            colours.insert(shot.pixel(x, y));
    EXPECT_GT(colours.size(), 3);

    auto fresh = NewDevice();
    // The page builder takes Dev, so the new device goes there to show what it has read from the
    // database.
    Dev.swap(fresh);
    TForm again;
    auto* page = NewTopBtnPage(&again);
    EXPECT_EQ(page->grd()->DisplayText(1, rowIset), "30.0");
    // Needed for the lifetimes: fresh is destroyed before form, whose pages are still bound to the
    // first device. That device therefore has to be back in Dev by the end of the test.
    Dev.swap(fresh);
}

namespace {

// The test device at address 1 on a pty line to the relay simulator serving a copy of the test model.
class KV61RTGridLine : public KV61RTTopBtnFixture
{
protected:
    void SetUp() override
    {
        KV61RTTopBtnFixture::SetUp();
        // FAIL leaves SetUp at once, and the test body is not run after that. The members below
        // are still null then, which is why TearDown checks them.
        if (!TPtyModbusSlave::RelaySimUnavailable().isEmpty())
            FAIL() << TPtyModbusSlave::RelaySimUnavailable().toStdString();
        SimDB = Data.filePath("Relay.db");
        // The simulator works on its own copy, so its values stay apart from the files the device
        // reads, and a write cannot alter the model used by other tests.
        ASSERT_TRUE(QFile::copy(KV61RT_TEST_DB, SimDB));
        Line = std::make_unique<TPtyModbusSlave>();
        ASSERT_TRUE(Line->StartRelaySim({SimDB})) << Line->Error().toStdString();
        Connection = std::make_unique<TModbusConnection>();
        OpenOnPty(*Connection, *Line);
        // Keeps the emulated device alive beside the new one, while Dev, and with it the page
        // builders and Ust(), now means the device on the line.
        EmulDev = std::move(Dev);
        Dev = std::make_unique<KV61RT::TKV61RT_Dev>(nullptr, &Descriptor);
        Dev->CreateMap(&KV61RTGridTestMap::staticMetaObject, 60);
        Dev->CreateInfo(1);
        Dev->Init();
        // Connection and address are set before the clusters are loaded, because the loading
        // already sends requests.
        Dev->Map()->ModBus()->MBClient()->SetConnection(Connection.get());
        Dev->Map()->ModBus()->MBClient()->SetServerAddress(1);
        for (const char* name : {"MapSetingsB_UST", "MapSetingsB_UstCRC16"})
            Dev->Map()->LoadClusterFromDevDB(QString::fromLatin1(name));
        Dev->Info()->pswd()->SetAccess(true);
        // Loading on the line reads both clusters from the relay first.
        ASSERT_TRUE(Idle());
        // Waits until the reads caused by loading have been recorded. A late one would otherwise
        // be counted among the frames of the test itself.
        ASSERT_TRUE(SpinUntil([&] { return Frames().size() >= 4; }, 3000));
    }
    void TearDown() override
    {
        // The client lets go of the connection before that is closed, and the simulator stops
        // after it. The base class destroys the device last.
        if (Dev) Dev->Map()->ModBus()->MBClient()->SetConnection(nullptr);
        if (Connection) Connection->Close();
        if (Line) Line->Stop();
        KV61RTTopBtnFixture::TearDown();
    }
    // Runs the event loop until neither cluster has a request outstanding, and gives false after 5
    // seconds. Both are checked, since the checksum has requests of its own.
    bool Idle()
    {
        return SpinUntil([&] {
            return !Dev->Map()->ModBus()->IsOutstanding(Ust()) &&
                   !Dev->Map()->ModBus()->IsOutstanding(Dev->Map()->FindCluster("MapSetingsB_UstCRC16"));
        }, 5000);
    }
    // The simulator's request frames without address and CRC, upper-case hex with blanks.
    QStringList Frames() const
    {
        return Line->RelaySimRequests(true);
    }

    QString SimDB;
    std::unique_ptr<TPtyModbusSlave> Line;
    std::unique_ptr<TModbusConnection> Connection;
    std::unique_ptr<KV61RT::TKV61RT_Dev> EmulDev;
};

} // namespace

// A refresh must fetch exactly the bytes the page shows, in one request, and replace a wrong image
// by the values of the relay.
TEST_F(KV61RTGridLine, RefreshReadsThePageRange)
{
    KV61RTDecimalScope dot(u'.');
    TForm form;
    KV61RT::TfrmPage_GridsWithTopBtn* page = NewTopBtnPage(&form);
    // Puts 05 00, which is 5.0, into the image only. The relay still holds 12.5, so the return of
    // that value proves it came over the line.
    Ust()->Data()->SetData(0, 0x05);
    Ust()->Data()->SetData(1, 0x00);
    page->UpdateAllCellValues({ucvBoolean, ucvNotBoolean});
    EXPECT_EQ(page->grd()->DisplayText(1, rowIset), "5.0");
    const int before = int(Frames().size()); // the clusters' own reads when they were loaded
    int done = 0;
    page->RefreshCellValues({}, TNotifyEvent([&](QObject*) { ++done; }), true, true);
    ASSERT_TRUE(Idle());
    // The end of the request and the call of the handler are waited for separately, since the one
    // does not promise that the other has already happened.
    ASSERT_TRUE(SpinUntil([&] { return done > 0; }, 3000));
    // The address 00 20 00 is 8192, and the length 10 hex is 16, the bytes of both groups and not
    // the whole cluster.
    EXPECT_EQ(Frames().mid(before), QStringList{"44 00 20 00 10"});
    EXPECT_EQ(page->grd()->DisplayText(1, rowIset), "12.5");
    EXPECT_EQ(done, 1);
}

// A write takes three frames in a fixed order: the page's data, the checksum, then the
// confirmation. The box comes at the end of the sequence, so waiting for it means that all three
// have been sent.
TEST_F(KV61RTGridLine, WriteSendsDataChecksumAndConfirmation)
{
    KV61RTDecimalScope dot(u'.');
    TScopedRecordingMessageBoxes boxes;
    TForm form;
    KV61RT::TfrmPage_GridsWithTopBtn* page = NewTopBtnPage(&form);
    const int before = int(Frames().size());
    ASSERT_TRUE(page->grd()->EditCellText(2, rowIset, "25.5"));
    page->ApplyChange();
    page->SaveChange(false, nullptr);
    ASSERT_TRUE(SpinUntil([&] { return !boxes.Requests().empty(); }, 5000));
    const QStringList frames = Frames().mid(before);
    ASSERT_EQ(frames.size(), 3) << frames.join('\n').toStdString();
    // The frame carries the whole 16 byte range of the page and not just the edited cell: the
    // bytes of group 1 go out unchanged, and the new 19 80 follows at offset 8.
    EXPECT_TRUE(frames[0].startsWith("66 00 20 00 10 0C 80 01 2C 03 01 80 05 19 80")) << frames[0].toStdString();
    // The checksum covers the bytes behind its own register (here the active group and the rest).
    const TBytes& image = Ust()->Data()->Bytes();
    const quint16 crc = KV61RT::TLib_Num::CRC16_Of_Data(ConstMemBlock(image).subspan(22), image.size() - 22);
    // Low byte first, each as two digits: the fill character turns 5 into "05", and toUpper
    // matches the way the frames are written. The address 00 21 F4 belongs to the checksum
    // cluster, 02 is its length.
    EXPECT_EQ(frames[1], QString("66 00 21 F4 02 %1 %2").arg(crc & 0xFF, 2, 16, QChar('0')).arg(crc >> 8, 2, 16, QChar('0')).toUpper());
    EXPECT_EQ(frames[2], "67 02 FE FF 00");
    EXPECT_EQ(boxes.Requests()[0].Text, "Уставки сохранены и применены для устройства");
    EXPECT_EQ(boxes.Requests()[0].Caption, "Запись уставок устройства");
    EXPECT_TRUE(page->ExtraList().empty());
}

#include "KV61RTGridPageTest.moc"
