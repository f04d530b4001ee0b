#include "KV61RT/Forms/AddData.h"
#include "KV61RT/Dev.h"
#include "KV61RT/Dev/Map.h"
#include "KV61RT/EventExtraData.h"
#include "KV61RT/Forms/Pages/Grids.h"
#include "KV61RT/Forms/Pages/TreeGrid.h"
#include "KV61RT/Lib/RegInfo/Cluster.h"
#include "KV61RT/Lib/RegInfo/Exceptions.h"
#include "KV61RTWindowFixture.h"

#include "ComCtrls.h"
#include "ExtCtrls.h"
#include "Grids.h"
#include "JvPageList.h"
#include "TreeView.h"

namespace {

const char* const AddDataExtra =
    "5=MapSetingsB_UST\\ToAI_Ix_GRP1[@MTZ1|Ступень 1\\Mask=.;Cap=Уставки ступени]\r\n"
    "7=MapSetingsB_UST\\ToAI_Ix_GRP2_MTZ1[Ступень 1\\Mask=.;Cap=Уставки ступени]\r\n"
    "8=MapSetingsB_UST\\Nope[X\\Mask=.]";
// The old state, then the new one.
const quint8 AddDataRecord[10] = {0x02, 0x0C, 0x80, 0x0A, 0x01, 0x01, 0x19, 0x80, 0x0A, 0x01};

class AddDataWindow : public KV61RTWindowFixture
{
protected:
    void TearDown() override
    {
        Form.reset();
        KV61RTWindowFixture::TearDown();
    }
    void Open(const QList<quint8>& Hidden = {}, bool Virtual = false)
    {
        DevStorage("EventPage\\ExtraData", QString::fromUtf8(AddDataExtra));
        // Two groups of two stages of protection settings after the first 258 bytes: mode, setting (a byte
        // and a 1/256 part), time and configuration, 5 bytes a stage.
        ExecFile(ModelDB(),
                 // The model's own stage groups behind byte 258 give way to these.
                 "UPDATE tblStructure SET LengthInByte = 258 WHERE Name = 'ToAI' AND ParentType = 'tpUST';"
                 "DELETE FROM tblStructure WHERE ParentType = 'tpToAI' AND \"Offset\" >= 258;"
                 "INSERT INTO tblStructure (Name, TypeName, ParentType, DataType, Count, \"Offset\", "
                 "LengthInByte, "
                 "NameFirstIndex, CaptionName) VALUES "
                 "('ToAI_Ix_GRP', 'tpAddGrp', 'tpUST', 'struc', 2, 258, 10, 1, 'capRes'),"
                 "('Spare2', 'tsText', 'tpUST', 'str', 22, 278, 1, 0, 'capRes'),"
                 "('MTZ', 'tpAddMtz', 'tpAddGrp', 'struc', 2, 0, 5, 1, 'capRes'),"
                 "('Mode', 'tlAddTrip', 'tpAddMtz', 'lst', 1, 0, 1, 0, 'capMode'),"
                 "('Ust', 'tnAddUst', 'tpAddMtz', 'num', 1, 1, 2, 0, 'capIset'),"
                 "('T', 'tnByte', 'tpAddMtz', 'num', 1, 3, 1, 0, 'capRes'),"
                 "('Cfg', 'tnByte', 'tpAddMtz', 'num', 1, 4, 1, 0, 'capRes');"
                 "INSERT INTO tblTypeNumber (Name, MinValue, MaxValue, Step, Multiplier, ExtraKey, Format, "
                 "RealPart, "
                 "IntPart) VALUES ('tnAddUst', 0, 255, 0.5, 1, 0, '', 1, 1);"
                 "INSERT INTO tblTypeList (Name, Value, CaptionName) VALUES ('tlAddTrip', 1, 'capAddSig'), "
                 "('tlAddTrip', 2, 'capAddTrip');"
                 "INSERT INTO tblCaptions (Name, Value, Lang, En, Ua) VALUES "
                 "('capAddSig', 'Сигнал', 'Ru', 'Signal', 'Сигнал'),"
                 "('capAddTrip', 'Отключение', 'Ru', 'Trip', 'Вимкнення');");
        MakeDescriptor();
        Dev = Descriptor->FindDevObjByDevInfo(Descriptor->CreateDevInfo(0));
        ASSERT_NE(Dev, nullptr);
        Form = std::make_unique<KV61RT::TfrmKV61RT_AddData>(nullptr, Hidden, Virtual);
        Form->Init(Dev, "Доп. данные");
    }
    // "name=value" of the first grid of a side, data rows only.
    QStringList Cells(bool NewData) const
    {
        QStringList r;
        KV61RT::TfrmTreeGridBig* tg = Form->GetExtDataGrid(NewData);
        if (!tg || tg->FrameList().isEmpty()) return r;
        TStringGrid* g = tg->FrameList()[0]->grd();
        for (int row = 1; row < g->RowCount(); ++row) {
            QStringList cells;
            for (int col = 0; col < g->ColCount(); ++col)
                cells << g->Cells(col, row);
            r << cells.join("=");
        }
        return r;
    }
    static std::string Text(const QStringList& L) { return L.join(" | ").toStdString(); }

    KV61RT::TKV61RT_Dev* Dev = nullptr;
    std::unique_ptr<KV61RT::TfrmKV61RT_AddData> Form;
};

} // namespace

TEST_F(AddDataWindow, OldAndNewStateSideBySide)
{
    Open();
    int len = -1;
    Form->ShowAddData(len, AddDataRecord, 10, 5, 3);
    EXPECT_EQ(len, 300);
    EXPECT_TRUE(Form->VisibleAddData());
    EXPECT_EQ(Form->sbStatus->Panel(0)->Text(), "Код: 5");
    EXPECT_EQ(Form->sbStatus->Panel(1)->Text(), "Размер: 5");
    EXPECT_EQ(Form->sbStatus->Panel(2)->Text(), "Индекс: 4");
    KV61RT::TfrmTreeGridBig* oldSide = Form->GetExtDataGrid(false);
    KV61RT::TfrmTreeGridBig* newSide = Form->GetExtDataGrid(true);
    ASSERT_NE(oldSide, nullptr);
    ASSERT_NE(newSide, nullptr);
    EXPECT_EQ(Text(Cells(false)), "Режим=Отключение | Уставка по току=12.5 | Резерв=10 | Резерв=1");
    EXPECT_EQ(Text(Cells(true)), "Режим=Сигнал | Уставка по току=25.5 | Резерв=10 | Резерв=1");
    EXPECT_EQ(oldSide->GetNodeObject(0)->Text(), "Ступень 1");
    EXPECT_EQ(oldSide->GetNodeObject(1)->Text(), "Уставки ступени");
    EXPECT_FALSE(newSide->GetTreeControl()->Visible());

    // The old side drives the new one: its node, and a row change in either grid moves the partner.
    oldSide->GetTreeControl()->SetSelected(oldSide->GetNodeObject(1));
    EXPECT_EQ(newSide->GetTreeControl()->Selected(), newSide->GetNodeObject(1));
    TStringGrid* oldGrid = oldSide->FrameList()[0]->grd();
    TStringGrid* newGrid = newSide->FrameList()[0]->grd();
    oldGrid->SetRow(3);
    EXPECT_EQ(newGrid->Row(), 3);
    newGrid->SetRow(2);
    EXPECT_EQ(oldGrid->Row(), 2);

    // Without a stored position the left panel takes two thirds, the tree view a third of it; closing the
    // window stores them.
    EXPECT_EQ(Form->pnlOldState->Width(), 706 * 2 / 3);
    EXPECT_EQ(oldSide->GetTreeControl()->Width(), 706 * 2 / 3 / 3);
    Form.reset();
    EXPECT_EQ(DevStored("AddData\\SplitterPos"), QString("%1|%2").arg(706 * 2 / 3 / 3).arg(706 * 2 / 3));
}

TEST_F(AddDataWindow, HiddenUnknownAndBadDescriptions)
{
    Open({7});
    int len = -1;
    // Code 7: the new state is hidden; its path has no suffix, the options go whole.
    Form->ShowAddData(len, AddDataRecord, 10, 7, 0);
    ASSERT_NE(Form->GetExtDataGrid(false), nullptr);
    EXPECT_EQ(Form->GetExtDataGrid(false)->GetNodeObject(0)->Text(), "Ступень 1");
    EXPECT_EQ(Text(Cells(false)), "Режим=Отключение | Уставка по току=12.5 | Резерв=10 | Резерв=1");
    EXPECT_EQ(Form->GetExtDataGrid(true), nullptr);

    // No description: both sides empty.
    Form->ShowAddData(len, AddDataRecord, 10, 9, 0);
    EXPECT_FALSE(Form->VisibleAddData());
    EXPECT_EQ(Form->GetExtDataGrid(false), nullptr);
    EXPECT_EQ(Form->GetExtDataGrid(true), nullptr);
    EXPECT_EQ(Form->sbStatus->Panel(0)->Text(), "Код: 9");

    try {
        Form->ShowAddData(len, AddDataRecord, 10, 8, 0);
        FAIL() << "no exception";
    } catch (const KV61RT::TKV61RT_Exception& e) {
        EXPECT_EQ(e.Message(), "Error: DataPath 'MapSetingsB_UST' is not found");
    }
}

TEST_F(AddDataWindow, ShortRecordShowsOnlyWhatItHolds)
{
    Open();
    int len = -1;
    // Only the old state's five bytes: the new side stays empty, nothing is read past the record.
    Form->ShowAddData(len, AddDataRecord, 5, 5, 0);
    EXPECT_EQ(len, 300);
    EXPECT_EQ(Text(Cells(false)), "Режим=Отключение | Уставка по току=12.5 | Резерв=10 | Резерв=1");
    EXPECT_EQ(Form->GetExtDataGrid(true), nullptr);
}

TEST_F(AddDataWindow, StoredSplitterAndVirtualMode)
{
    DevStorage("AddData\\SplitterPos", "120|400");
    Open();
    int len = -1;
    Form->ShowAddData(len, AddDataRecord, 10, 5, 0);
    EXPECT_EQ(Form->pnlOldState->Width(), 400);
    EXPECT_EQ(Form->GetExtDataGrid(false)->GetTreeControl()->Width(), 120);
    Form.reset();
    EXPECT_EQ(DevStored("AddData\\SplitterPos"), "120|400");

    // A window that is never shown builds both sides and stores nothing when it goes.
    Form = std::make_unique<KV61RT::TfrmKV61RT_AddData>(nullptr, QList<quint8>(), true);
    Form->Init(Dev, QString());
    Form->ShowAddData(len, AddDataRecord, 10, 5, 0);
    EXPECT_EQ(Text(Cells(true)), "Режим=Сигнал | Уставка по току=25.5 | Резерв=10 | Резерв=1");
    EXPECT_TRUE(Form->GetExtDataGrid(true)->GetTreeControl()->Visible());
    Form->pnlOldState->SetWidth(333);
    Form.reset();
    EXPECT_EQ(DevStored("AddData\\SplitterPos"), "120|400");
}

#include "AddDataTest.moc"

// One reading of "EventPage\ExtraData" for the event-states view and the additional-data form: the code
// is a decimal number, and the options run to the description's last "]".
TEST(KV61RTEventExtraData, CodesAndDescriptions)
{
    const QHash<int, QString> codes = KV61RT::ReadEventExtraData("007=A\\B[x]\r\n12 = C\\D\n\nx=E\\F\n=G\\H");
    EXPECT_EQ(codes.size(), 2);
    EXPECT_EQ(codes.value(7), "A\\B[x]");
    EXPECT_EQ(codes.value(12), " C\\D");
    struct Case
    {
        const char* text;
        const char* cluster;
        const char* path;
        const char* options;
    };
    const Case cases[] = {
        {"Map\\Grp_1[@MTZ1|Ступень\\Mask=[1];Cap=У]", "Map", "Grp_1", "@MTZ1|Ступень\\Mask=[1];Cap=У"},
        {" Map \\ Grp [opts", "Map", "Grp", "opts"},
        {"Map\\Grp", "Map", "Grp", ""},
        {"Map[o]", "Map", "", "o"},
    };
    for (const Case& c : cases) {
        const KV61RT::TEventExtraData d = KV61RT::SplitEventExtraData(QString::fromUtf8(c.text));
        EXPECT_EQ(d.ClusterName, QString::fromUtf8(c.cluster)) << c.text;
        EXPECT_EQ(d.RegPath, QString::fromUtf8(c.path)) << c.text;
        EXPECT_EQ(d.Options, QString::fromUtf8(c.options)) << c.text;
    }
}
