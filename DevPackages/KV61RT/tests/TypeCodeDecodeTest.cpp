#include "KV61RT/TypeCodeDecode.h"
#include "KV61RT/Dev.h"
#include "KV61RT/Dev/Info.h"
#include "KV61RT/Dev/Info/Basic.h"
#include "KV61RT/Dev/Map.h"
#include "KV61RT/Forms/TextViewer.h"
#include "ModalDriver.h"
#include "KV61RTWindowFixture.h"

#include "Grids.h"
#include "Menus.h"
#include "MessageBoxService.h"
#include "StdCtrls.h"
#include "StdCtrlsExt.h"
#include "TMemIniFile.h"
#include "uKVPaths.h"
#include "uTwoPanels.h"

#include <QCryptographicHash>
#include <QFile>

namespace {

const char* const SpecDecodeTable =
    "[CodeNames]\r\n0=Код заказа\r\n1=Серия\r\n2=Исполнение|по току\r\n3=Тип\r\n"
    "13=Резерв\r\n[RowHeights]\r\n2=40\r\n[Code1]\r\n6=Серия 6\r\n[Code2]\r\n"
    "1=1 А\r\n5=5 А\r\n";

class SpecDecodePage : public KV61RTWindowFixture
{
protected:
    void TearDown() override
    {
        Page.reset();
        KV61RTWindowFixture::TearDown();
    }
    void Open(bool WithTable = true)
    {
        if (WithTable) {
            DevStorage("DevInfoSpec\\Spec.Ru", QString::fromUtf8(SpecDecodeTable));
            DevStorage("DevInfoSpec\\Titles.Ru", "Позиция|Значение");
            DevStorage("DevInfoSpec\\Error.Ru", " - нет расшифровки");
        }
        MakeDescriptor();
        Dev = Descriptor->FindDevObjByDevInfo(Descriptor->CreateDevInfo(0));
        ASSERT_NE(Dev, nullptr);
        NewPage();
    }
    void NewPage()
    {
        Page = std::make_unique<KV61RT::TfrmKV61RT_SpecDecode>();
        Page->Init(Dev, [this](QObject* Info) {
            ++Changes;
            ChangedInfo = Info;
        });
    }
    QStringList Rows() const
    {
        QStringList r;
        for (int row = 0; row < Page->lstSpec->RowCount(); ++row)
            r << Page->lstSpec->Cells(0, row) + "=" + Page->lstSpec->Cells(1, row);
        return r;
    }
    static std::string Text(const QStringList& L) { return L.join(" | ").toStdString(); }
    QByteArray ModelHash() const
    {
        QFile f(ModelDB());
        return f.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha1)
                                           : QByteArray();
    }
    KV61RT::TKV61RT_Dev* Dev = nullptr;
    std::unique_ptr<KV61RT::TfrmKV61RT_SpecDecode> Page;
    int Changes = 0;
    QObject* ChangedInfo = nullptr;
};

const QStringList SpecDecodeRows = {"Позиция=Значение",        "Код заказа=61RT-2205-A1", "Серия=Серия 6",
                                    "Исполнение\nпо току=1 А", "Тип=R - нет расшифровки", "Резерв="};

} // namespace

TEST(SpecDecodeTable, PositionsOfTheCode)
{
    // Key -> text for the code "61R": 0 and a key that is no number give the whole code, a listed
    // character its meaning, an unlisted one the fallback, a position past the code or below 0 nothing.
    TMemIniFile ini;
    ini.SetText(
        "[CodeNames]\n0=Все\nx=Икс\n1=П1\n2=П2\n3=П3\n4=П4\n-1=Минус\n[Code1]\n6=Шесть\n[Code2]\n1=Один\n");
    const QList<KV61RT::TSpecDecodedRow> rows =
        KV61RT::DecodeSpecTable(ini, "61R", [](QChar c) { return QString(c) + "?"; });
    QStringList got;
    for (const auto& r : rows)
        got << r.Key + ":" + r.Caption + "=" + r.Text;
    EXPECT_EQ(got, QStringList({"0:Все=61R", "x:Икс=61R", "1:П1=Шесть", "2:П2=Один", "3:П3=R?",
                                "4:П4=", "-1:Минус="}));
}

TEST_F(SpecDecodePage, DecodesTheDeviceCode)
{
    Open();
    EXPECT_EQ(Text(Rows()), Text(SpecDecodeRows));
    EXPECT_EQ(Page->lstSpec->RowHeights(3), 40);
    EXPECT_EQ(Page->lstSpec->ColWidths(0), 300);
    EXPECT_EQ(Page->lstSpec->ColWidths(1), 300);
    const TGridCellLook caption = Page->lstSpec->CellLook(0, 2), value = Page->lstSpec->CellLook(1, 2);
    EXPECT_TRUE(caption.Bold);
    EXPECT_FALSE(value.Bold);
    EXPECT_EQ(value.FontSize, 11);
    EXPECT_FALSE(Page->lstSpec->CanEditCell(1, 2));

    // An empty table leaves the titles only.
    Page.reset();
    DevStorage("DevInfoSpec\\Spec.Ru", "");
    NewPage();
    EXPECT_EQ(Page->lstSpec->RowCount(), 1);
    EXPECT_EQ(Page->lstSpec->Cells(0, 0), "Позиция");
}

TEST_F(SpecDecodePage, HiddenCommandsAndChangingTheCode)
{
    Open();
    for (TMenuItem* item :
         {Page->mnuEnableSizing, Page->mnuEditCell, Page->mnuSaveGridCells, Page->mnuSetSpecValue})
        EXPECT_FALSE(item->Visible()) << item->Caption().toStdString();
    Page->ShowSecretCommands(true);
    for (TMenuItem* item :
         {Page->mnuEnableSizing, Page->mnuEditCell, Page->mnuSaveGridCells, Page->mnuSetSpecValue})
        EXPECT_TRUE(item->Visible()) << item->Caption().toStdString();
    EXPECT_TRUE(Page->mnuSetSpecValue->Enabled());

    // Cancel (no answer) and an unchanged answer do nothing.
    Page->mnuSetSpecValue->Click();
    Inputs = {"61RT-2205-A1"};
    Page->mnuSetSpecValue->Click();
    EXPECT_TRUE(Inputs.empty());
    EXPECT_EQ(Changes, 0);
    EXPECT_TRUE(Boxes->Requests().empty());

    Inputs = {"65RT-2205-A1"};
    Page->mnuSetSpecValue->Click();
    EXPECT_EQ(Page->lstSpec->Cells(1, 3), "5 А");
    EXPECT_EQ(Changes, 1);
    EXPECT_EQ(ChangedInfo, Dev->Info());
    ASSERT_EQ(Boxes->Requests().size(), 1u);
    EXPECT_EQ(Boxes->Requests()[0].Caption, "Changing type code");
    EXPECT_EQ(Boxes->Requests()[0].Text, "Type code is changed to '65RT-2205-A1'");
}

TEST_F(SpecDecodePage, ChangingTheCodeIsRefusedOnARelay)
{
    MakeDescriptor();
    Descriptor->SetEmul(false);
    Dev = Descriptor->FindDevObjByDevInfo(Descriptor->CreateDevInfo(1));
    ASSERT_NE(Dev, nullptr);
    NewPage();
    Page->ShowSecretCommands(true);
    EXPECT_FALSE(Page->mnuSetSpecValue->Enabled());
    Inputs = {"65RT-2205-A1"};
    Page->SetSpecValue();
    EXPECT_EQ(Inputs.size(), 1u);
    EXPECT_EQ(Changes, 0);
    ASSERT_EQ(Boxes->Requests().size(), 1u);
    EXPECT_EQ(Boxes->Requests()[0].Caption, "Error in SetSpecValue");
    EXPECT_EQ(Boxes->Requests()[0].Text, "Changing type code is not enabled for real device");
}

TEST_F(SpecDecodePage, CopyListAndDivision)
{
    Open();
    QString caption, text;
    WhenModal<KV61RT::TKV61RT_TextViewer>([&](KV61RT::TKV61RT_TextViewer* v) {
        caption = v->Caption();
        text = v->meTextViewer->Lines()->Text();
        v->SetModalResult(mrOk);
    });
    Page->mnuCopySpecList->Click();
    EXPECT_EQ(caption, "Type code for 61RT-2205-A1");
    const QStringList lines = text.split("\r\n");
    EXPECT_EQ(lines.mid(0, 3),
              QStringList({"Позиция\tЗначение", "Код заказа\t61RT-2205-A1", "Серия\tСерия 6"}))
        << text.toStdString();
    EXPECT_TRUE(text.contains("Тип\tR - нет расшифровки\r\nРезерв\t")) << text.toStdString();

    TTwoPanelFrame panels(nullptr, nullptr, 50, true, -1, false);
    panels.SetBounds(0, 0, 1000, 500);
    Page->setParent(&panels);
    Page->mnuDivideByDefault->Click();
    EXPECT_EQ(panels.GetSharePos(), 70);
    Page->setParent(nullptr);
}

TEST_F(SpecDecodePage, EditedCellsAreStoredUntouchedOnesNever)
{
    Open();
    const QByteArray before = ModelHash();
    // Opening and closing without a change writes nothing and makes no data-folder copy.
    Page.reset();
    EXPECT_EQ(ModelHash(), before);
    EXPECT_EQ(TKVPaths::ProgramFilePath("DevMap/KV61RT/RTDemo.db"), ModelDB());

    NewPage();
    Page->ShowSecretCommands(true);
    Page->ClickedCell = QPoint(0, 3);
    WhenModal<KV61RT::TKV61RT_TextViewer>([&](KV61RT::TKV61RT_TextViewer* v) {
        EXPECT_EQ(v->Caption(), "EditGridCell: Col=0 ; Row=3");
        v->meTextViewer->Lines()->SetText("Исполнение\nпо напряжению");
        v->SetModalResult(mrOk);
    });
    Page->mnuEditCell->Click();
    EXPECT_EQ(Page->lstSpec->Cells(0, 3), "Исполнение\nпо напряжению");
    Page->mnuSaveGridCells->Click();
    EXPECT_TRUE(DevStored("DevInfoSpec\\Spec.Ru").contains("2=Исполнение|по напряжению"));

    // An edit not saved yet is stored with the layout when the page closes.
    Page->ClickedCell = QPoint(0, 2);
    WhenModal<KV61RT::TKV61RT_TextViewer>([&](KV61RT::TKV61RT_TextViewer* v) {
        v->meTextViewer->Lines()->SetText("Серия прибора");
        v->SetModalResult(mrOk);
    });
    ASSERT_TRUE(Page->EditCell());
    Page.reset();
    EXPECT_TRUE(DevStored("DevInfoSpec\\Spec.Ru").contains("1=Серия прибора"));
    EXPECT_EQ(DevStored("DevInfoSpec\\ColWidths"), "300|300");

    // A width changed on the page is stored when it closes.
    NewPage();
    Page->lstSpec->SetColWidths(1, 280);
    Page.reset();
    EXPECT_EQ(DevStored("DevInfoSpec\\ColWidths"), "300|280");
    EXPECT_TRUE(DevStored("DevInfoSpec\\Spec.Ru").contains("2=40"));
}

#include "TypeCodeDecodeTest.moc"
