// Exports and column dialogs of the failure-log grid over the demo model in emulation: the files are
// read back with Python's csv module, openpyxl and pdftotext, the dialogs are driven as a user does.

#include "ExternalTools.h"
#include "FailGridLogImage.h"
#include "KV61RTWindowFixture.h"

#include "BitBtn.h"
#include "Buttons.h"
#include "ComCtrls.h"
#include "FileDialogs.h"
#include "Grids.h"
#include "KV61RT/Dev.h"
#include "KV61RT/Dev/Info.h"
#include "KV61RT/Forms/TextViewer.h"
#include "KV61RT/Lib/VclProcs.h"
#include "KV61RT/Log/uColumnStates.h"
#include "KV61RT/Log/ufrmKV61RT_LogFails.h"
#include "Menus.h"
#include "ModalDriver.h"
#include "StdCtrls.h"
#include "StdCtrlsExt.h"
#include "TStrings.h"
#include "uBaseTextViewer.h"
#include "ufrmOrderItems.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QPointer>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Runs a Python snippet; its standard output parsed as JSON.
QJsonValue PythonJson(const QString& Code, const QStringList& Args)
{
    // QJsonDocument takes an object or an array at the top level, so the output is wrapped to let
    // a script print a bare value such as 1. Output that is not valid JSON gives an undefined
    // value, which later reads as an empty array.
    const QByteArray out = TestTools::RunPython(Code, Args, 30000);
    return QJsonDocument::fromJson("{\"v\":" + out + "}")[QStringLiteral("v")];
}

// QJsonValue::toString() gives an empty string for a number or null, so the scripts must hand over
// cells that are already strings.
QStringList JsonRow(const QJsonValue& Row)
{
    QStringList cells;
    for (const QJsonValue& v : Row.toArray())
        cells << v.toString();
    return cells;
}

QString PdfText(const QString& File, int Page = 0)
{
    QProcess p;
    QStringList args;
    // Page 0 leaves the range out and gives the text of the whole document; a positive page is
    // passed as both first and last.
    if (Page > 0) args << "-f" << QString::number(Page) << "-l" << QString::number(Page);
    p.start(QStringLiteral("pdftotext"), args << File << "-");
    p.waitForFinished(30000);
    EXPECT_EQ(p.exitCode(), 0);
    return QString::fromUtf8(p.readAllStandardOutput());
}

class KV61RTFailGridExport : public KV61RTWindowFixture
{
protected:
    void SetUp() override
    {
        KV61RTWindowFixture::SetUp();
        ExecFile(ModelDB(), FailGridLogImageSql());
        KV61RT::TfrmKV61RT_Log::OpenExportedWorkbook = false;
        // The proposal is recorded before the answer is applied, so Dialogs holds what the user
        // would have seen. An empty Answer acts as Cancel. SetRunner returns the previous runner,
        // kept for TearDown.
        fOldRunner = TFileDialog::SetRunner([this](TFileDialog& d) {
            Dialogs << QStringList{d.Title(), d.Filter(), d.DefaultExt(), d.InitialDir(), d.FileName()};
            if (Answer.isEmpty()) return false;
            d.SetFileName(Answer);
            return true;
        });
    }
    void TearDown() override
    {
        // The installed runner captures this fixture, so it has to be gone before the fixture is
        // destroyed.
        TFileDialog::SetRunner(fOldRunner);
        // The form owns the frame. Deleting the frame first clears the QPointer and takes the
        // frame off the form while the device behind it still exists; with no frame opened this
        // deletes null, which does nothing.
        delete Frame.data();
        Form.reset();
        KV61RTWindowFixture::TearDown();
    }
    KV61RT::TfrmKV61RT_LogFails* OpenFrame()
    {
        // The descriptor is created here and not in SetUp, so a test can change the model database
        // first, as the file name test does with LibNames.
        if (!Descriptor) MakeDescriptor();
        auto* dev = Descriptor->FindDevObjByDevInfo(Descriptor->CreateDevInfo(0));
        Form = std::make_unique<TForm>();
        Form->SetClientWidth(900);
        Form->SetClientHeight(320);
        Frame = new KV61RT::TfrmKV61RT_LogFails(Form.get());
        Frame->SetParent(Form.get());
        Frame->SetAlign(alClient);
        Frame->InitLog(dev, TNotifyEvent());
        // In emulation the reading is finished when Click returns; callers look at the rows
        // straight away without waiting.
        Frame->btnGet->Click();
        return Frame.data();
    }
    // The grid as shown: visible columns, header row first.
    QList<QStringList> ShownCells() const
    {
        // Columns come in the order of VisibleColumns(), so the result follows both hiding and
        // reordering. Row 0 holds the captions.
        QList<QStringList> rows;
        const QList<int> cols = Frame->VisibleColumns();
        for (int r = 0; r < Frame->lvRecList->RowCount(); ++r) {
            QStringList row;
            for (int c : cols)
                row << Frame->lvRecList->Cells(c, r);
            rows << row;
        }
        return rows;
    }
    int KeyCol(const QString& Key) const
    {
        // The result is the column's present position. It goes stale once columns are moved, so
        // look the key up again after a reorder; an unknown key gives -1.
        for (int c = 0; c < Frame->lvRecList->ColCount(); ++c)
            if (Frame->ColStates()->GetKeyByIdx(c) == Key) return c;
        return -1;
    }
    QStringList Keys() const
    {
        TStringList keys;
        Frame->ColStates()->ExportColumnKeys(&keys);
        QStringList out;
        for (int i = 0; i < keys.Count(); ++i)
            out << keys.Get(i);
        return out;
    }
    QStringList VisibleKeys() const
    {
        QStringList keys;
        // Unlike Keys(), which takes the column states' own export, this walks the displayed
        // columns, so a hidden key is missing here.
        for (int c : Frame->VisibleColumns())
            keys << Frame->ColStates()->GetKeyByIdx(c);
        return keys;
    }
    QString Panel(int Index) const
    {
        return static_cast<TStatusPanel*>(Frame->sbStatus->Panels()->Items(Index))->Text();
    }

    QTemporaryDir Out;
    // One entry per dialog run: title, filter, default extension, initial folder, proposed file
    // name.
    QList<QStringList> Dialogs;
    QString Answer;
    std::unique_ptr<TForm> Form;
    QPointer<KV61RT::TfrmKV61RT_LogFails> Frame;

private:
    TFileDialog::TRunner fOldRunner;
};

// Empty cells become "" and other values become text, as JsonRow needs. Names are returned apart
// from the sheets because a QJsonObject does not keep the workbook's order. Rows are read from row
// 1, so sheet index r is worksheet row r + 1.
const char* const cReadXlsx = R"(
import json, sys, openpyxl
wb = openpyxl.load_workbook(sys.argv[1])
out = {}
for ws in wb.worksheets:
    out[ws.title] = [[("" if v is None else str(v)) for v in row] for row in ws.iter_rows(values_only=True)]
print(json.dumps({"names": wb.sheetnames, "sheets": out}))
)";

} // namespace

TEST_F(KV61RTFailGridExport, FileNamesAndCsvAsShown)
{
    ExecProg("UPDATE LibNames SET Name = 'A/B' WHERE LibID = 50");
    KV61RT::TfrmKV61RT_LogFails* f = OpenFrame();
    // Five failure records and the header row.
    ASSERT_EQ(f->lvRecList->RowCount(), 6);

    // Nothing stored: the data folder and the device's name, its "/" made harmless. Cancel changes nothing.
    f->actToCSV->Click();
    ASSERT_EQ(Dialogs.size(), 1);
    EXPECT_EQ(Dialogs[0], QStringList({"Сохранить данные в CSV файл", "Файлы CSV|*.csv", "csv",
                                       QDir(TKVPaths::DataDir()).absolutePath(), "A_B.csv"}));
    EXPECT_EQ(f->ExportFileProposal("pdf"), QDir(TKVPaths::DataDir()).filePath("A_B.pdf"));

    // A value holding the separator and a quote comes back as one cell.
    f->lvRecList->SetCells(KeyCol("COD"), 2, "a,b \"c\"");
    // Hidden after the reading and before the export, so the file must leave out a column that
    // still has data in the grid.
    f->lvRecList->HideColumn(KeyCol("NUst"));
    Answer = Out.filePath("log.csv");
    f->actToCSV->Click();
    QFile file(Answer);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The byte order mark is checked on the raw bytes, since the utf-8-sig codec used below drops
    // it without a trace.
    EXPECT_TRUE(file.read(3) == "\xEF\xBB\xBF");
    // With newline='' the csv module sees the line ends as written and handles quoted cells
    // itself.
    const QJsonValue rows =
        PythonJson("import csv, json, sys\n"
                   "print(json.dumps(list(csv.reader(open(sys.argv[1], encoding='utf-8-sig', newline='')))))",
                   {Answer});
    QList<QStringList> csvRows;
    for (const QJsonValue& row : rows.toArray())
        csvRows << JsonRow(row);
    EXPECT_EQ(csvRows, ShownCells());
    EXPECT_EQ(csvRows.size(), 6);
    EXPECT_FALSE(csvRows[0].contains(f->lvRecList->Cells(KeyCol("NUst"), 0)));

    // The next export of another kind proposes the stored file with its own extension.
    Answer.clear();
    f->actToExcel->Click();
    EXPECT_EQ(Dialogs.last(), QStringList({"Сохранить данные в Excel", "Файлы Excel|*.xlsx", "xlsx",
                                           Out.path(), "log.xlsx"}));
    // Answer was cleared, so this dialog was cancelled and proposing a name must not create the
    // file.
    EXPECT_FALSE(QFile::exists(Out.filePath("log.xlsx")));
    EXPECT_EQ(f->ExportFileProposal("csv"), Out.filePath("log.csv"));
}

TEST_F(KV61RTFailGridExport, XlsxGoesBelowTheLastRowAndKeepsOtherSheets)
{
    KV61RT::TfrmKV61RT_LogFails* f = OpenFrame();
    const QList<QStringList> shown = ShownCells();
    Answer = Out.filePath("log.xlsx");
    f->actToExcel->Click();
    // The second export goes to the same file and has to be appended, not written over the first.
    f->actToExcel->Click();
    const QJsonValue book = PythonJson(cReadXlsx, {Answer});
    const QJsonArray sheet = book["sheets"][book["names"][0].toString()].toArray();
    // Two blank rows and six grid rows, twice: 2 + 6 + 2 + 6 = 16.
    ASSERT_EQ(sheet.size(), 16);
    for (int r = 0; r < 6; ++r) {
        EXPECT_EQ(JsonRow(sheet[2 + r]), shown[r]) << r;  // rows 3..8
        EXPECT_EQ(JsonRow(sheet[10 + r]), shown[r]) << r; // rows 11..16
    }
    for (int r : {0, 1, 8, 9})
        EXPECT_EQ(JsonRow(sheet[r]).join(QString()), QString()) << r;

    // A workbook of the user's with a second sheet: both sheets' values stay.
    const QString own = Out.filePath("own.xlsx");
    // The closing print(1) gives PythonJson a value to parse. B4 makes row 4 the last used row of
    // the first sheet, which fixes where the export must start.
    PythonJson(R"(
import sys, openpyxl
wb = openpyxl.Workbook(); ws = wb.active; ws.title = "Main"; ws["A1"] = "mine"; ws["B4"] = "x"
wb.create_sheet("Notes")["C2"] = "kept"
wb.save(sys.argv[1]); print(1)
)",
               {own});
    Answer = own;
    f->actToExcel->Click();
    const QJsonValue mine = PythonJson(cReadXlsx, {own});
    EXPECT_EQ(mine["names"].toArray(), QJsonArray({"Main", "Notes"}));
    const QJsonArray main = mine["sheets"]["Main"].toArray();
    // Four rows in use, two blank ones and six exported: 4 + 2 + 6 = 12. The captions are
    // therefore in row 7, index 6.
    ASSERT_EQ(main.size(), 12);
    EXPECT_EQ(main[0][0].toString(), "mine");
    EXPECT_EQ(main[3][1].toString(), "x");
    EXPECT_EQ(JsonRow(main[6]), shown[0]);
    EXPECT_EQ(mine["sheets"]["Notes"][1][2].toString(), "kept");

    // A file the reader cannot take: an error box, the file untouched, the stored name unchanged.
    const QString bad = Out.filePath("bad.xlsx");
    {
        // The inner scope closes the file, so its bytes are on disk before the export tries to
        // read it.
        QFile b(bad);
        ASSERT_TRUE(b.open(QIODevice::WriteOnly));
        b.write("not a workbook");
    }
    Answer = bad;
    // Earlier boxes are dropped so that the count of one belongs to the failed export.
    Boxes->Service().Requests.clear();
    f->actToExcel->Click();
    ASSERT_EQ(Boxes->Requests().size(), 1u);
    QFile b(bad);
    ASSERT_TRUE(b.open(QIODevice::ReadOnly));
    EXPECT_EQ(b.readAll(), QByteArray("not a workbook"));
    EXPECT_EQ(f->ExportFileProposal("xlsx"), own);
}

TEST_F(KV61RTFailGridExport, PdfHoldsTheCaptionsAndRepeatsTheHeaderOnNewPages)
{
    KV61RT::TfrmKV61RT_LogFails* f = OpenFrame();
    Answer = Out.filePath("log.pdf");
    f->actToPDF->Click();
    ASSERT_GT(QFileInfo(Answer).size(), 0);
    const QString text = PdfText(Answer);
    const QStringList captions = ShownCells().first();
    for (const QString& caption : captions)
        EXPECT_TRUE(text.contains(caption)) << caption.toStdString();
    // An event name from a record, which shows that data rows are printed and not just captions.
    EXPECT_TRUE(text.contains("УРОВ"));
    EXPECT_TRUE(text.contains(Descriptor->DeviceName()));

    // 60 rows do not fit on one page: the second page starts with the header row again.
    f->lvRecList->SetRowCount(61);
    for (int r = 1; r <= 60; ++r)
        f->lvRecList->SetCells(1, r, QStringLiteral("row%1").arg(r));
    const QString second = f->lvRecList->Cells(1, 0);
    // Called directly, so no dialog is involved and the first PDF is replaced.
    f->WritePDF(Answer);
    const QString page2 = PdfText(Answer, 2);
    EXPECT_TRUE(page2.contains(second)) << page2.toStdString();
    EXPECT_TRUE(page2.contains("row60"));
    // The line break keeps row10 to row19 from matching "row1".
    EXPECT_FALSE(page2.contains("row1\n"));
}

TEST_F(KV61RTFailGridExport, VisibilityDialogAndTitleLists)
{
    KV61RT::TfrmKV61RT_LogFails* f = OpenFrame();
    const int nust = KeyCol("NUst");
    const QString nustCaption = f->lvRecList->Cells(nust, 0);
    // The handler is set up before the click because the dialog runs inside it; pressing OKBtn at
    // the end lets the click return.
    WhenModal<TForm>([&](TForm* w) {
        auto* shown = w->findChild<TListBox*>("SrcList");
        auto* hidden = w->findChild<TListBox*>("DstList");
        ASSERT_TRUE(shown && hidden);
        EXPECT_EQ(hidden->Count(), 0);
        shown->SetSelected(shown->Items()->IndexOf(nustCaption), true);
        w->findChild<TButton*>("IncBtn")->Click();
        EXPECT_EQ(hidden->Items()->Get(0), nustCaption);
        // The list item carries the grid column index along with the caption, so the choice does
        // not depend on the caption text.
        EXPECT_EQ(hidden->Items()->IntObjects(0), nust);
        w->findChild<TButton*>("OKBtn")->Click();
    });
    f->sbnVisibility->Click();
    EXPECT_TRUE(f->lvRecList->IsHiddenColumn(nust));
    EXPECT_EQ(f->lvRecList->NumHiddenColumns(), 1);
    EXPECT_TRUE(f->ColStates()->ToString().contains(QRegularExpression("NUst=I:\\d+;W:\\d+;V:0")));

    // The title lists of the viewer: with Shift the states, with Ctrl the bare titles; then the keys.
    QStringList lines;
    QString caption;
    // One call serves one viewer, so it is repeated before each command that opens the viewer.
    // Lines are trimmed to allow exact comparison.
    auto grab = [&] {
        WhenModal<KV61RT::TKV61RT_TextViewer>([&](KV61RT::TKV61RT_TextViewer* v) {
            lines = v->meTextViewer->Lines()->Text().split("\n", Qt::SkipEmptyParts);
            for (QString& l : lines)
                l = l.trimmed();
            caption = v->Caption();
            v->Close();
        });
    };
    grab();
    f->VisibilityClick(Qt::ShiftModifier);
    ASSERT_GT(lines.size(), 3);
    // A state line starts with position, key and visibility: column 0 is shown (=1), while NUst at
    // column 2 was hidden above (=0).
    EXPECT_TRUE(lines[0].startsWith("0.#=1|"));
    EXPECT_TRUE(lines[2].startsWith("2.NUst=0|")) << lines[2].toStdString();
    EXPECT_EQ(caption, "fManager.ExportColTitles(List, 1);");
    grab();
    // The button takes Ctrl from the fixture's flag, which has to be cleared again or later clicks
    // would count as Ctrl clicks.
    HoldCtrl = true;
    f->sbnVisibility->Click();
    HoldCtrl = false;
    EXPECT_EQ(lines[0], "#");
    EXPECT_EQ(lines[2], "NUst");
    grab();
    f->mnuShowColKeys->Click();
    EXPECT_EQ(lines, Keys());
    EXPECT_EQ(caption, "Show Col Keys");
}

TEST_F(KV61RTFailGridExport, OrderDialogMovesColumnsAndResetRestoresThem)
{
    KV61RT::TfrmKV61RT_LogFails* f = OpenFrame();
    const QStringList originalKeys = Keys();
    const QList<QStringList> original = ShownCells();
    // Hidden columns make visible positions differ from grid columns: NUst stood at column 2 in
    // the listing above, so visible position 2 is now a later column. The dialog has to translate
    // between the two.
    f->lvRecList->HideColumn(KeyCol("NUst"));
    f->lvRecList->HideColumn(KeyCol("DT"));
    const QString hiddenCaption = f->lvRecList->Cells(KeyCol("NUst"), 0);
    QStringList expected = VisibleKeys();
    const QString movedKey = expected[1];
    const QString movedFirstCell = f->lvRecList->Cells(KeyCol(movedKey), 1);
    expected.swapItemsAt(1, 2);

    WhenModal<TfrmOrderItems>([&](TfrmOrderItems* d) {
        TStrings* items = d->lbxOrder->Items();
        EXPECT_EQ(items->Count(), f->VisibleColumns().size());
        EXPECT_EQ(items->IndexOf(hiddenCaption), -1);
        EXPECT_FALSE(d->bbCancel->Visible());
        d->lbxOrder->SetItemIndex(1);
        d->sbnMoveDn->Click(); // visible position 1 goes to 2
        // The grid follows at once, cells with their key.
        EXPECT_EQ(VisibleKeys(), expected);
        // KeyCol is evaluated again after the move, so this compares the same key's cell at its
        // new place.
        EXPECT_EQ(f->lvRecList->Cells(KeyCol(movedKey), 1), movedFirstCell);
        d->bbOk->Click();
    });
    // With false the dialog offers the visible columns, with true the hidden ones as well.
    f->OrderItems(false);
    EXPECT_TRUE(f->lvRecList->IsHiddenColumn(KeyCol("NUst")));
    EXPECT_NE(Keys(), originalKeys);

    // With Ctrl every key is offered, hidden ones too.
    WhenModal<TfrmOrderItems>([&](TfrmOrderItems* d) {
        EXPECT_EQ(d->lbxOrder->Items()->Count(), originalKeys.size());
        d->bbOk->Click();
    });
    f->OrderItems(true);

    // Reset: asked first; "no" keeps the layout, "yes" brings back every column in the first order.
    Boxes->Answer({IDNO});
    f->sbnResetOrder->Click();
    EXPECT_NE(Keys(), originalKeys);
    // Clears the box answered with "no", so the single request checked below is that of the second
    // click.
    Boxes->Service().Requests.clear();
    Boxes->Answer({IDYES});
    f->sbnResetOrder->Click();
    ASSERT_EQ(Boxes->Requests().size(), 1u);
    EXPECT_EQ(Boxes->Requests()[0].Text, "Восстановить исходный порядок и показать все столбцы?");
    EXPECT_EQ(Keys(), originalKeys);
    EXPECT_EQ(f->lvRecList->NumHiddenColumns(), 0);
    // Compares record cells as well as captions, so data that failed to move back with its column
    // would show.
    EXPECT_EQ(ShownCells(), original);
    EXPECT_EQ(Panel(1), "Восстановить исходный порядок столбцов");
}
