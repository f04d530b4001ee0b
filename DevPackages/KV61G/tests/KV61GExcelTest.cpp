// The settings workbook of the KV61G window in emulation, read back with openpyxl.

#include "KV61GWindowFixture.h"
#include "KV61GWorkbook.h"

#include "ComCtrls.h"
#include "FileDialogs.h"
#include "KV61RT/Dev/DB.h"
#include "KV61RT/Dev/Info.h"
#include "KV61RT/uKV61RT_Password.h"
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
#include <QSet>
#include <QTemporaryDir>

namespace {

using KV61GWorkbook::ReadSheet;
using KV61GWorkbook::Row;

// The sheet: the four lines of the device-information block, an empty row, the titles, the registers.
constexpr int cKV61GTitleRow = 5;
// Row indexes here count from 0, as in the JSON array that ReadSheet gives. Sheet edits count rows
// from 1, so the first register, index 6 here, is row 7 in an edit.
constexpr int cKV61GFirstRegRow = 6;

// Each test gets its own fixture object, so its own window, error text and output folder. A test
// opens the window first; the helpers below work on that window.
class KV61GExcelExchange : public KV61GWindowFixture
{
protected:
    // The order matters: the page storage is filled before the window opens and reads it, while
    // password access and the flag bits need the open window's objects. Returns null when no
    // window opens, so callers assert on the result before using it.
    KV61GDemo::TKV61G_TestForm* OpenWithDatabasePages(bool ShowMode = false)
    {
        // UseDatabasePages is a free function, so the fixture hands it its two storage writers as
        // callbacks.
        KV61GWorkbook::UseDatabasePages([this](const QString& K, const QVariant& V) { DevStorage(K, V); },
                                        [this](const QString& K, const QVariant& V) { GlobalStorage(K, V); },
                                        ShowMode);
        KV61GDemo::TKV61G_TestForm* w = OpenWindow();
        if (!w) return nullptr;
        // Opens the password gate for the imports. With access off, the menu import asks for the
        // relay's password first.
        w->DevObj()->Info()->pswd()->SetAccess(true);
        KV61GWorkbook::AddFlagBits(w);
        return w;
    }
    // Raw bytes of the settings cluster, taken before and after an import to show exactly what it
    // wrote. Needs an open window, since it goes through the fixture's Window without a null
    // check.
    QByteArray UstImage() const
    {
        return Window->Map()->FindCluster(QStringLiteral("MapSetingsB_UST"))->Data()->Bytes();
    }
    void SetUp() override
    {
        KV61GWindowFixture::SetUp();
        // The model's own identifier, as the settings text of an import names it.
        ExecFile(TKVPaths::ProgramDir() + QStringLiteral("/ProgSet.db"),
                 "UPDATE LibNames SET Ident = 'KV61G-JR6' WHERE LibID = 70;");
    }
    // No error window may exist at this point; deleting a null pointer does nothing.
    void TearDown() override
    {
        // The application error window outlives a window; the next test must not find this one's.
        delete frmAppError();
        KV61GWindowFixture::TearDown();
    }
    // The folder is removed with the fixture, so workbooks of one test can't be picked up by
    // another.
    QTemporaryDir Out;
};

} // namespace

// The offset is shown as eight upper-case hex digits, the bit as two decimal digits in brackets.
// Offset 26 with bit 3 gives 0x0000001A[03], and bit 12 stays [12], not [0C].
TEST(KV61GExcelAddress, OffsetAndBitAsTheSheetShowsThem)
{
    const struct
    {
        // A Bit of -1 stands for a whole register and leaves the brackets out.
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
    // Without registers the loop below would check nothing and still pass.
    ASSERT_GT(w->RegSorter().Count(), 0);
    const QString file = Out.filePath("set.xlsx");
    ASSERT_TRUE(w->ExportMainClusterToExcel(file));

    const QJsonValue book = ReadSheet(file);
    EXPECT_EQ(book["name"].toString(), w->DevName());
    const QJsonArray rows = book["rows"].toArray();
    // Guards the fixed row indexes used below; at least one register row must follow the titles.
    ASSERT_GE(rows.size(), cKV61GFirstRegRow + 1);
    EXPECT_EQ(Row(rows[0]).mid(0, 3), QStringList({"", "Устройство", w->DevName()}));
    EXPECT_EQ(Row(rows[2]).mid(1, 1), QStringList({"Подстанция"}));
    EXPECT_EQ(Row(rows[4]).join(""), "");
    // Cells are joined into one string so that a mismatch prints the whole row as readable text.
    EXPECT_EQ(Row(rows[cKV61GTitleRow]).join("/").toStdString(),
              QStringList(
                  {"№", "№", "Адрес", "Группа", "Защита", "Параметр", "Значение", "Диапазон", "Путь", "Код"})
                  .join("/")
                  .toStdString());
    // The first register as the engineer reads it.
    EXPECT_EQ(Row(rows[cKV61GFirstRegRow]).join("/").toStdString(),
              QString("1/1/0x00000000/1/МТЗ1/Уставка/5.00/Min: 0; Max: 255/ToAI_Ix_GRP1_MTZ1_Ust/0x0500").toStdString());

    // The data rows follow the sorter, numbered from 1; captions starting with "?" are left out.
    int expected = 0;
    // Collects the rows of the flag bits on the way, to be checked after the loop.
    QStringList bits;
    for (const auto& item : w->RegSorter().Items) {
        const QString caption = item.Reg->RegInfo()->ShortCaption().GetCaption();
        // The same rule the export must follow. A skipped register takes neither a row nor a
        // number, so expected stays as it is.
        if (caption.isEmpty() || caption.startsWith('?')) continue;
        ASSERT_LT(cKV61GFirstRegRow + expected, rows.size());
        const QStringList row = Row(rows[cKV61GFirstRegRow + expected]);
        // Raised after the row is fetched: the old value is the index from the first register row,
        // the new one the printed number. The first register is read at index 6 + 0 and must show
        // 1.
        ++expected;
        KV61RT::TRegInfo* info = item.Reg->RegInfo();
        EXPECT_EQ(row[0], QString::number(expected));
        EXPECT_EQ(row[1], QString::number(expected));
        // BitNumber is negative for a whole register, and the address text then has no brackets.
        EXPECT_EQ(row[2], KV61G::TKV61G_MainForm::ExcelAddressText(int(info->Offset()), info->BitNumber()));
        EXPECT_EQ(row[5], caption);
        EXPECT_EQ(row[6], item.Reg->ValueAsString());
        EXPECT_EQ(row[7], info->ConstraintStr());
        EXPECT_EQ(row[8], info->FullPath());
        // A bit shows its own value, the other registers their data bytes.
        if (info->BitNumber() < 0) EXPECT_TRUE(row[9].startsWith("0x")) << row[9].toStdString();
        if (info->FullPath().startsWith("ToAI_Ix_GRP2_")) EXPECT_EQ(row[3], "2");
        if (info->FullPath().startsWith("CGroup_Flags")) bits << row.join("/");
    }
    // Equal counts show that the sheet has no extra rows after the last register.
    EXPECT_EQ(rows.size(), cKV61GFirstRegRow + expected);
    // The flags' byte at offset 57 gives one row per bit, its number after the address.
    ASSERT_EQ(bits.size(), 4);
    // F4 is bit 3, as bits count from 0. The empty cell between the address and the caption of the
    // protection is the group, which the flags don't have.
    EXPECT_EQ(bits[3].toStdString(),
              QString("13/13/0x00000039[03]//Управление/Флаг 4/Откл/0: Откл; 1: Вкл/CGroup_Flags[F4]/0").toStdString());
    EXPECT_EQ(w->Map()->DBDev()->GetStorageStrValue("MainForm\\ExportFileName"), file);
    EXPECT_EQ(w->Map()->DBDev()->GetStorageStrValue("MainForm\\ShowExportDlg"), "0");
}

// Pages built from the model's tree tables list their settings registers too: each once, in address order.
TEST_F(KV61GExcelExchange, SettingsFromTreeTablesAreExported)
{
    KV61GDemo::TKV61G_TestForm* w = OpenWindow();
    ASSERT_NE(w, nullptr);
    ASSERT_GT(w->RegSorter().Count(), 0);
    QStringList paths;
    // Starts below zero so that a register at offset 0 passes the first comparison.
    int lastOffset = -1;
    for (const auto& item : w->RegSorter().Items) {
        KV61RT::TRegInfo* info = item.Reg->RegInfo();
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(item.Reg->Cluster()->objectName(), "MapSetingsB_UST");
        // Equal offsets are allowed, because bits of one byte share an address.
        EXPECT_GE(item.Offset, lastOffset) << info->FullPath().toStdString();
        lastOffset = item.Offset;
        const QString caption = info->ShortCaption().GetCaption();
        if (!caption.isEmpty() && !caption.startsWith('?')) paths << info->FullPath();
    }
    // The set drops duplicates, so a smaller size would mean that some register is listed twice.
    EXPECT_EQ(QSet<QString>(paths.cbegin(), paths.cend()).size(), paths.size());
    const QString file = Out.filePath("tree.xlsx");
    ASSERT_TRUE(w->ExportMainClusterToExcel(file));
    const QJsonArray rows = ReadSheet(file)["rows"].toArray();
    // Must stop the test on a mismatch, since the loop indexes the rows by the number of paths.
    ASSERT_EQ(rows.size(), cKV61GFirstRegRow + paths.size());
    for (int i = 0; i < paths.size(); ++i)
        EXPECT_EQ(Row(rows[cKV61GFirstRegRow + i]).value(8), paths[i]);
    EXPECT_TRUE(Boxes->Requests().empty());
    EXPECT_EQ(w->Map()->DBDev()->GetStorageStrValue("MainForm\\ExportFileName"), file);
}

namespace {

// Gives an empty string while no error window exists, so it can be used in any check or failure
// message.
QString KV61GAppErrorText()
{
    return frmAppError() ? frmAppError()->mm->Text() : QString();
}

} // namespace

// In emulation the model's image is the relay: the edited sheet is written there, its CRC computed anew.
TEST_F(KV61GExcelExchange, AnEditedSheetIsWrittenAsASettingsLoad)
{
    KV61GDemo::TKV61G_TestForm* w = OpenWithDatabasePages();
    ASSERT_NE(w, nullptr);
    const QString file = Out.filePath("set.xlsx");
    ASSERT_TRUE(w->ExportMainClusterToExcel(file));
    // The row is the sheet's own, counted from 1: the first register is found at 7.
    const int row = KV61GWorkbook::RowOfPath(file, "ToAI_Ix_GRP1_MTZ1_Ust");
    ASSERT_EQ(row, cKV61GFirstRegRow + 1);
    // An edit reads row, column, text, with both numbers from 1. "7,7,6.00" puts 6.00 in the value
    // column, which is index 6 in a row read back.
    KV61GWorkbook::EditSheet(file, {QString("%1,7,6.00").arg(row)});

    ASSERT_TRUE(w->ImportMainClusterFromExcel(file)) << KV61GAppErrorText().toStdString();
    const QStringList& text = w->ImportedSettings;
    ASSERT_GE(text.size(), 6);
    // The import turns the sheet into settings text first. The edited 6.00 appears there as the
    // register's data bytes, $0600.
    EXPECT_EQ(text.mid(0, 5), QStringList({"[DevInfo]", "Ident=" + Descriptor->DevIdentName(), "",
                                           "[MapSetingsB_UST]", "ToAI_Ix_GRP1_MTZ1_Ust=$0600"}));
    // The flag bits were not edited, yet they are loaded too, one line per bit: the whole sheet is
    // imported, not just the changes.
    EXPECT_TRUE(text.contains("CGroup_Flags[F3]=1")) << text.join(" | ").toStdString();
    EXPECT_TRUE(text.contains("CGroup_Flags[F4]=0")) << text.join(" | ").toStdString();
    // The CRC section is named but has no value line; the checksum in the image is checked
    // separately below.
    EXPECT_EQ(text.mid(text.size() - 2), QStringList({"", "[MapSetingsB_UstCRC16]"}));

    QByteArray image = QByteArray::fromHex("0500004D0100000000000000078000800000000000000000060001000100000000000000"
                                           "080001800000000000000000006400640064003C0005000000000000");
    // The edit turns 0x0500 into 0x0600, so just the first byte may differ. Any other difference
    // means the load disturbed a neighbouring register.
    image[0] = 0x06;
    EXPECT_EQ(UstImage().toHex(), image.toHex());
    EXPECT_EQ(w->Map()->FindCluster("MapSetingsB_UstCRC16")->Data()->Bytes().toHex(), "5761");
    ASSERT_EQ(Boxes->Requests().size(), 1u);
    EXPECT_EQ(Boxes->Requests()[0].Caption, "Импорт уставок устройства");
    EXPECT_TRUE(Boxes->Requests()[0].Text.startsWith("Уставки устройства импортированы из XLS файла.\rВремя загрузки"))
        << Boxes->Requests()[0].Text.toStdString();
    EXPECT_EQ(w->Map()->DBDev()->GetStorageStrValue("MainForm\\ExportFileName"), file);
    EXPECT_TRUE(w->MenuItem("mnuFile")->Enabled());

    // Without the password the menu command asks for the relay's one; refused, it asks for no file and
    // writes nothing.
    w->DevObj()->Info()->pswd()->SetAccess(false);
    // Drops the success box of the import above, so that the later check for no boxes sees this
    // attempt alone.
    Boxes->Service().Requests.clear();
    auto old = TFileDialog::SetRunner([](TFileDialog&) {
        ADD_FAILURE() << "no workbook is asked through a closed gate";
        return false;
    });
    AnswerPassword(false);
    w->MenuItem("mnuImportFromExcel")->Click();
    // The runner is shared by all file dialogs, so the former one is put back before the checks.
    TFileDialog::SetRunner(old);
    EXPECT_EQ(AskedPasswords, QStringList({RelayPassword(w)}));
    EXPECT_TRUE(Boxes->Requests().empty());
    EXPECT_EQ(UstImage().toHex(), image.toHex());
}

TEST_F(KV61GExcelExchange, RefusedSheetsWriteNothing)
{
    KV61GDemo::TKV61G_TestForm* w = OpenWithDatabasePages();
    ASSERT_NE(w, nullptr);
    const QString exported = Out.filePath("set.xlsx");
    ASSERT_TRUE(w->ExportMainClusterToExcel(exported));
    // One baseline serves all cases, as none of them may change the image.
    const QByteArray image = UstImage();
    // A valid edit, put before the faulty one in most cases. If an import wrote values before it
    // had checked the whole sheet, this one would show up in the image.
    const QString value = QString::number(cKV61GFirstRegRow + 1) + ",7,6.00";
    // The title row counted from 1, so 6; an edit with no text after the last comma blanks the
    // cell.
    const QString title = QString::number(cKV61GTitleRow + 1);
    const struct
    {
        const char* Name;
        // Applied in order to a fresh copy. In the last case sheet row 6 + 4 = 10 is the fourth
        // register, and the message names it by that number, 4, not by its sheet row.
        QStringList Edits;
        int Answer;       // the answer to a question box, 0 for none
        const char* Text; // found in the error window or a box
    } cases[] = {
        {"too few rows", {"rows=5"}, 0, "В листе слишком мало строк"},
        {"no value title", {value, title + ",7,"}, 0, "Нет столбца значений"},
        {"another device", {value, "1,3,Другое"}, IDNO, "Файл создан для другого устройства. Продолжить?"},
        {"no device name", {value, "1,3,"}, 0, "В файле не найдено имя устройства"},
        {"bad value", {value, QString::number(cKV61GFirstRegRow + 4) + ",7,abc"}, 0, "Строка 4: значение 'abc'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const QString file = Out.filePath(QString(c.Name) + ".xlsx");
        // QFile::copy does not overwrite an existing file.
        QFile::remove(file);
        ASSERT_TRUE(QFile::copy(exported, file));
        KV61GWorkbook::EditSheet(file, c.Edits);
        Boxes->Service().Requests.clear();
        // An answer is prepared just for the case that asks a question; IDNO there must end the
        // import like an error.
        if (c.Answer) Boxes->Answer({c.Answer});
        // The error window is kept from case to case; old text left in it could satisfy the next
        // case's check.
        if (frmAppError()) frmAppError()->mm->Clear();
        // A marker in the list makes the check for emptiness meaningful: a refused import must
        // clear what an earlier one left.
        w->ImportedSettings = QStringList{"kept?"};
        EXPECT_FALSE(w->ImportMainClusterFromExcel(file));
        EXPECT_TRUE(w->ImportedSettings.isEmpty());
        EXPECT_EQ(UstImage().toHex(), image.toHex());
        // A refusal may be reported in the error window or in a box, so both texts are gathered
        // before the search.
        QString shown = KV61GAppErrorText();
        for (const auto& box : Boxes->Requests()) {
            shown += box.Text;
            EXPECT_NE(box.Caption, "Импорт уставок устройства");
        }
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
    // Stands in for the user: notes the proposed name, then picks the test's file and accepts.
    auto old = TFileDialog::SetRunner([&](TFileDialog& d) {
        proposals << d.FileName();
        d.SetFileName(file);
        return true;
    });
    w->MenuItem("mnuExportToExcel")->Click();
    TFileDialog::SetRunner(old);
    // Exactly one dialog may appear, and the next line needs its entry.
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
    // Fills all the register's bytes with 0xFF, a code outside the list's entries. This changes
    // the data held by the window, so it comes after the good export.
    reg->SetData(TBytes(int(reg->RegInfo()->Count()), char(0xFF)));
    const QString bad = Out.filePath("bad.xlsx");
    EXPECT_FALSE(w->ExportMainClusterToExcel(bad));
    // A failed export must not leave a partly written workbook behind.
    EXPECT_FALSE(QFileInfo::exists(bad));
    const QString shown = KV61GAppErrorText();
    EXPECT_TRUE(shown.contains(reg->RegInfo()->FullPath())) << shown.toStdString();
    // The message ends with the allowed range on a line of its own; either line ending is
    // accepted.
    EXPECT_TRUE(shown.contains("вне диапазона\r\n" + reg->RegInfo()->ConstraintStr()) ||
                shown.contains("вне диапазона\n" + reg->RegInfo()->ConstraintStr()))
        << shown.toStdString();
}
