// The settings workbook of the KV61G window in emulation, read back with openpyxl.

#include "KV61GWindowFixture.h"

#include "ComCtrls.h"
#include "FileDialogs.h"
#include "KV61RT/Dev/DB.h"
#include "KV61RT/Dev/Map.h"
#include "KV61RT/Lib/RegInfo/RegInfoDesc.h"
#include "KV61RT/Lib/RegInfo/RegTypes.h"
#include "KV61RT/Lib/RegInfo/RegWithData.h"
#include "KV61RT/LibInfo.h"
#include "Menus.h"
#include "StdCtrlsExt.h"
#include "uAppErrorForm.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryDir>

namespace {

QJsonValue KV61GPythonJson(const QString& Code, const QStringList& Args)
{
    QProcess p;
    p.start(QStringLiteral("/usr/bin/python3"), QStringList{QStringLiteral("-c"), Code} + Args);
    p.waitForFinished(30000);
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    return QJsonDocument::fromJson("{\"v\":" + p.readAllStandardOutput() + "}")[QStringLiteral("v")];
}

QStringList KV61GJsonRow(const QJsonValue& Row)
{
    QStringList cells;
    for (const QJsonValue& v : Row.toArray())
        cells << v.toString();
    return cells;
}

const char* const cKV61GReadSheet = R"(
import json, sys, openpyxl
wb = openpyxl.load_workbook(sys.argv[1])
ws = wb.worksheets[0]
rows = [[("" if v is None else str(v)) for v in row] for row in ws.iter_rows(values_only=True)]
print(json.dumps({"name": ws.title, "rows": rows}))
)";

class KV61GExcelExchange : public KV61GWindowFixture
{
protected:
    // Settings pages from the database, so that the sorter holds their registers.
    KV61GDemo::TKV61G_TestForm* OpenWithDatabasePages(bool ShowMode = false)
    {
        DevStorage("Settings\\LoadFrame", 1);
        DevStorage("Settings\\TreeView", "Группа $N\r\n\tМТЗ\r\n");
        DevStorage("Settings\\Items",
                   QString("$N\r\n\tМТЗ\r\n\t\t@MTZ{2}\r\n\t\t\tUst\r\n\t\t\tT\r\n\t\t\t") +
                       (ShowMode ? "Mode" : "?Mode|"));
        DevStorage("Settings\\ItemVars", "");
        DevStorage("Global\\ItemVars", "@MTZ=$G_MTZ");
        GlobalStorage("DevInfoPage\\ColOrder",
                      "Index\r\nAddress\r\nGroup\r\nProtection\r\nParameter\r\nTextValue\r\nConstraint\r\n"
                      "ParamPath\r\nBinValue");
        GlobalStorage("DevInfoPage\\ColWidths", "40,90,40,120,160,80,160,220,80");
        return OpenWindow();
    }
    QTemporaryDir Out;
};

} // namespace

TEST(KV61GExcelAddress, OffsetAndBitAsTheSheetShowsThem)
{
    const struct
    {
        int Offset, Bit;
        const char* Text;
    } cases[] = {{0, -1, "0x00000000"},
                 {26, 3, "0x0000001A[03]"},
                 {57, 3, "0x00000039[03]"},
                 {0x12AB, 12, "0x000012AB[12]"}};
    for (const auto& c : cases)
        EXPECT_EQ(KV61G::TKV61G_MainForm::ExcelAddressText(c.Offset, c.Bit), c.Text) << c.Text;
}

TEST_F(KV61GExcelExchange, ExportWritesTheBlockTitlesAndOneRowPerRegister)
{
    KV61GDemo::TKV61G_TestForm* w = OpenWithDatabasePages();
    ASSERT_NE(w, nullptr);
    ASSERT_GT(w->RegSorter().Count(), 0);
    const QString file = Out.filePath("set.xlsx");
    ASSERT_TRUE(w->ExportMainClusterToExcel(file));

    const QJsonValue book = KV61GPythonJson(cKV61GReadSheet, {file});
    EXPECT_EQ(book["name"].toString(), w->DevName());
    const QJsonArray rows = book["rows"].toArray();
    ASSERT_GE(rows.size(), 6);
    EXPECT_EQ(KV61GJsonRow(rows[0]).mid(0, 3), QStringList({"", "Устройство", w->DevName()}));
    EXPECT_EQ(KV61GJsonRow(rows[2]).mid(1, 1), QStringList({"Подстанция"}));
    EXPECT_EQ(KV61GJsonRow(rows[4]).join("/").toStdString(),
              QStringList(
                  {"№", "№", "Адрес", "Группа", "Защита", "Параметр", "Значение", "Диапазон", "Путь", "Код"})
                  .join("/")
                  .toStdString());

    // The data rows follow the sorter, numbered from 1; captions starting with "?" are left out.
    int expected = 0;
    for (const auto& item : w->RegSorter().Items) {
        const QString caption = item.Reg->RegInfo()->ShortCaption().GetCaption();
        if (caption.isEmpty() || caption.startsWith('?')) continue;
        ASSERT_LT(5 + expected, rows.size());
        const QStringList row = KV61GJsonRow(rows[5 + expected]);
        ++expected;
        KV61RT::TRegInfo* info = item.Reg->RegInfo();
        EXPECT_EQ(row[0], QString::number(expected));
        EXPECT_EQ(row[1], QString::number(expected));
        EXPECT_EQ(row[2], KV61G::TKV61G_MainForm::ExcelAddressText(int(info->Offset()), info->BitNumber()));
        EXPECT_EQ(row[5], caption);
        EXPECT_EQ(row[6], item.Reg->ValueAsString());
        EXPECT_EQ(row[7], info->ConstraintStr());
        EXPECT_EQ(row[8], info->FullPath());
        EXPECT_TRUE(row[9].startsWith("0x")) << row[9].toStdString();
        if (info->FullPath().startsWith("ToAI_Ix_GRP2_")) EXPECT_EQ(row[3], "2");
    }
    EXPECT_GT(expected, 0);
    EXPECT_EQ(rows.size(), 5 + expected);
    EXPECT_EQ(w->Map()->DBDev()->GetStorageStrValue("MainForm\\ExportFileName"), file);
    EXPECT_EQ(w->Map()->DBDev()->GetStorageStrValue("MainForm\\ShowExportDlg"), "0");
}

TEST_F(KV61GExcelExchange, SettingsFromTreeTablesExportNothing)
{
    KV61GDemo::TKV61G_TestForm* w = OpenWindow();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->RegSorter().Count(), 0);
    const QString file = Out.filePath("none.xlsx");
    EXPECT_FALSE(w->ExportMainClusterToExcel(file));
    EXPECT_FALSE(QFileInfo::exists(file));
    EXPECT_TRUE(Boxes->Requests().empty());
    EXPECT_EQ(w->Map()->DBDev()->GetStorageStrValue("MainForm\\ExportFileName"), "");
}

namespace {

// Edits cells of the first sheet: arguments are the file, then "row,col,value" triples (1-based; an
// empty value clears the cell); "rows=N" keeps only the first N rows.
const char* const cKV61GEditSheet = R"(
import sys, openpyxl
wb = openpyxl.load_workbook(sys.argv[1])
ws = wb.worksheets[0]
for a in sys.argv[2:]:
    if a.startswith("rows="):
        ws.delete_rows(int(a[5:]) + 1, ws.max_row)
        continue
    r, c, v = a.split(",", 2)
    ws.cell(int(r), int(c)).value = v if v else None
wb.save(sys.argv[1]); print(1)
)";

QString KV61GAppErrorText()
{
    return frmAppError() ? frmAppError()->mm->Text() : QString();
}

} // namespace

TEST_F(KV61GExcelExchange, ImportTurnsTheEditedSheetIntoSettingsText)
{
    KV61GDemo::TKV61G_TestForm* w = OpenWithDatabasePages();
    ASSERT_NE(w, nullptr);
    const QString file = Out.filePath("set.xlsx");
    ASSERT_TRUE(w->ExportMainClusterToExcel(file));
    // The first register row (sheet row 6) gets the top of its range.
    KV61RT::TRegWithData* first = nullptr;
    for (const auto& item : w->RegSorter().Items) {
        const QString caption = item.Reg->RegInfo()->ShortCaption().GetCaption();
        if (!caption.isEmpty() && !caption.startsWith('?')) {
            first = item.Reg;
            break;
        }
    }
    ASSERT_NE(first, nullptr);
    double lo = 0, hi = 0;
    ASSERT_TRUE(first->RegInfo()->RegType()->GetMinMaxValues(lo, hi));
    const QString top = QString::number(hi);
    KV61GPythonJson(cKV61GEditSheet, {file, "6,7," + top});

    ASSERT_TRUE(w->ImportMainClusterFromExcel(file)) << KV61GAppErrorText().toStdString();
    const QStringList& text = w->ImportedSettings;
    ASSERT_GE(text.size(), 6);
    EXPECT_EQ(text.mid(0, 2), QStringList({"[DevInfo]", "Ident=" + Descriptor->DevIdentName()}));
    EXPECT_EQ(text[3], "[MapSetingsB_UST]");
    EXPECT_EQ(text.mid(text.size() - 2), QStringList({"", "[MapSetingsB_UstCRC16]"}));
    QString expected;
    first->RegInfo()->RegType()->TryStrToHex(top, expected, quint8(first->RegInfo()->Count()));
    EXPECT_EQ(text[4], first->RegInfo()->FullPath() + "=" + expected);
    QString current;
    first->RegInfo()->RegType()->TryStrToHex(first->ValueAsString(), current,
                                             quint8(first->RegInfo()->Count()));
    EXPECT_NE(expected, current);
    EXPECT_EQ(w->Map()->DBDev()->GetStorageStrValue("MainForm\\ExportFileName"), file);
}

TEST_F(KV61GExcelExchange, RefusedSheetsGiveNoSettings)
{
    KV61GDemo::TKV61G_TestForm* w = OpenWithDatabasePages();
    ASSERT_NE(w, nullptr);
    const QString exported = Out.filePath("set.xlsx");
    ASSERT_TRUE(w->ExportMainClusterToExcel(exported));
    const struct
    {
        const char* Name;
        QStringList Edits;
        int Answer;       // the answer to a question box, 0 for none
        const char* Text; // found in the error window or a box
    } cases[] = {
        {"too few rows", {"rows=5"}, 0, "В листе слишком мало строк"},
        {"no value title", {"5,7,"}, 0, "Нет столбца значений"},
        {"another device", {"1,3,Другое"}, IDNO, "Файл создан для другого устройства. Продолжить?"},
        {"no device name", {"1,3,"}, 0, "В файле не найдено имя устройства"},
        {"bad value", {"9,7,abc"}, 0, "Строка 4: значение 'abc'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const QString file = Out.filePath(QString(c.Name) + ".xlsx");
        QFile::remove(file);
        ASSERT_TRUE(QFile::copy(exported, file));
        KV61GPythonJson(cKV61GEditSheet, QStringList{file} + c.Edits);
        Boxes->Service().Requests.clear();
        if (c.Answer) Boxes->Answer({c.Answer});
        if (frmAppError()) frmAppError()->mm->Clear();
        w->ImportedSettings = QStringList{"kept?"};
        EXPECT_FALSE(w->ImportMainClusterFromExcel(file));
        EXPECT_TRUE(w->ImportedSettings.isEmpty());
        QString shown = KV61GAppErrorText();
        for (const auto& box : Boxes->Requests())
            shown += box.Text;
        EXPECT_TRUE(shown.contains(QString::fromUtf8(c.Text))) << shown.toStdString();
    }
}

TEST_F(KV61GExcelExchange, MenuExportAndAValueItsTypeCannotShow)
{
    KV61GDemo::TKV61G_TestForm* w = OpenWithDatabasePages(true);
    ASSERT_NE(w, nullptr);
    // Through the menu: the dialog proposes a file named after the device; the status bar shows the file.
    QStringList proposals;
    const QString file = Out.filePath("menu.xlsx");
    auto old = TFileDialog::SetRunner([&](TFileDialog& d) {
        proposals << d.FileName();
        d.SetFileName(file);
        return true;
    });
    w->MenuItem("mnuExportToExcel")->Click();
    TFileDialog::SetRunner(old);
    ASSERT_EQ(proposals.size(), 1);
    EXPECT_TRUE(proposals[0].startsWith("Settings_")) << proposals[0].toStdString();
    EXPECT_TRUE(QFileInfo::exists(file));
    EXPECT_TRUE(static_cast<TStatusPanel*>(w->StatusBar()->Panels()->Items(2))->Text() == file);

    // A list register holding an entry its type does not know stops the export with the error window.
    KV61RT::TRegWithData* reg = nullptr;
    for (const auto& item : w->RegSorter().Items)
        if (item.Reg->RegInfo()->RegType()->TypeIdent() == tiList) {
            reg = item.Reg;
            break;
        }
    ASSERT_NE(reg, nullptr);
    reg->SetData(TBytes(int(reg->RegInfo()->Count()), char(0xFF)));
    const QString bad = Out.filePath("bad.xlsx");
    EXPECT_FALSE(w->ExportMainClusterToExcel(bad));
    EXPECT_FALSE(QFileInfo::exists(bad));
    const QString shown = KV61GAppErrorText();
    EXPECT_TRUE(shown.contains(reg->RegInfo()->FullPath())) << shown.toStdString();
    EXPECT_TRUE(shown.contains("вне диапазона\r\n" + reg->RegInfo()->ConstraintStr()) ||
                shown.contains("вне диапазона\n" + reg->RegInfo()->ConstraintStr()))
        << shown.toStdString();
}
