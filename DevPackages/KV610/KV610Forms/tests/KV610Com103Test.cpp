// The IEC 60870-5-103/104 data of the communication board over the emulated test model with three
// tagged channels: the stored identification, the analog table and the rows it cannot build.
#include "KV610Model.h"

#include "Exception.h"
#include "KV610/KV610Forms/IEC/udmComInit_103_104.h"
#include "KV610Test.h"
#include "TFDConnection.h"
#include "TFDMemTable.h"
#include "TField.h"
#include "TMBClient.h"

#include <ostream>

namespace {

// Shared base of the plain and the parameterised tests here, which both build their device through
// it.
class KV610Com103 : public KV610Model
{
protected:
    // The emulated relay on the model with the 103 patch and Extra run after it.
    std::unique_ptr<TKV610_RootInfo> Device(const QString& Extra = {})
    {
        // The patch and the extra SQL have to be in the model file before StartModel, since the
        // relay is created from the model as it then stands.
        ApplyPatch(Model(), QStringLiteral("Board103.sql"));
        if (!Extra.isEmpty()) {
            // The connection lives only in this block, so it is gone before the model starts.
            TSQLiteConnection db;
            db.Open(Model(), TSQLiteConnection::TOpenMode::ReadWrite);
            db.ExecScript(Extra);
        }
        StartModel();
        TKV610Test_DevInfo descriptor(true);
        descriptor.ModBusMap = fMap.get();
        // The caller owns the device. The cast is unchecked and relies on the descriptor creating
        // a TKV610_RootInfo.
        return std::unique_ptr<TKV610_RootInfo>(static_cast<TKV610_RootInfo*>(descriptor.CreateDevInfo(0)));
    }
    // The table's rows as "Item|RegName|Adres|RegCaption|Tag|NormValue|StrData".
    static QStringList Rows(TFDMemTable* Table)
    {
        QStringList rows;
        // Walking the rows moves the table's cursor, so the position is remembered and put back;
        // the test that checks the selected row depends on it. An empty table has no position to
        // restore.
        const int recNo = Table->RecNo();
        for (Table->First(); !Table->Eof(); Table->Next()) {
            QStringList cells;
            for (const char* name : {"Item", "RegName", "Adres", "RegCaption", "Tag", "NormValue", "StrData"})
                cells << Table->FieldByName(QString::fromLatin1(name))->AsString();
            rows << cells.join(u'|');
        }
        if (recNo > 0) Table->SetRecNo(recNo);
        return rows;
    }
};

// An empty string stands for no exception, which lets the accepted cases below compare with an
// empty error.
QString Raised(const std::function<void()>& Call)
{
    try {
        Call();
    } catch (const Exception& e) {
        return e.Message();
    }
    return {};
}

} // namespace

TEST_F(KV610Com103, InitTakesTheStoredNameAndAcceptsOnlyFunctionTypesOfTheProtocol)
{
    const auto info = Device();
    TdmComInit_103_104 init;
    init.Init(info.get());
    EXPECT_EQ(init.DevName(), "KV610-T1");
    EXPECT_EQ(init.DevFunction(), 162);

    struct TCase
    {
        int Stored;
        bool Accepted;
    };
    // The refused and accepted values alternate closely: 160 is refused and 162 taken, 176 refused
    // and 178 taken, 207 taken and 208 refused. The accepted ones come last, so the storage ends
    // with 207 and the later Init calls don't raise.
    for (const TCase& c : {TCase{160, false}, TCase{176, false}, TCase{193, false}, TCase{208, false},
                           TCase{162, true}, TCase{178, true}, TCase{207, true}}) {
        SCOPED_TRACE(c.Stored);
        info->SetMapStorageIntValue("ComInit_103_104\\DevFunction", c.Stored);
        // Init reads the stored values anew each time, so one object can be initialised
        // repeatedly.
        const QString error = Raised([&] { init.Init(info.get()); });
        EXPECT_EQ(error, c.Accepted ? QString() : QStringLiteral("103, 104 protocol device function not in range"));
        if (c.Accepted) EXPECT_EQ(init.DevFunction(), c.Stored);
    }
    info->SetMapStorageStrValue("ComInit_103_104\\DevName", "ABCDEFGHIJ");
    init.Init(info.get());
    // A stored name is cut to eight characters on reading.
    EXPECT_EQ(init.DevName(), "ABCDEFGH");
    init.SetDevName("Рел-5 длинное");
    // The limit counts characters, not encoded bytes: the Cyrillic name also keeps eight. The
    // setter stores the name already cut.
    EXPECT_EQ(init.DevName(), "Рел-5 дл");
    EXPECT_EQ(info->GetMapStorageStrValue("ComInit_103_104\\DevName"), "Рел-5 дл");
}

TEST_F(KV610Com103, TheAnalogTableHoldsTheTaggedChannelsInTagOrder)
{
    const auto info = Device();
    TdmComInit_103_104 init;
    init.Init(info.get());
    TFDMemTable* table = init.GetBinDataTbl();
    // Rows come by tag: 3, 5, 7. In StrData the first byte is the tag and the last four hold the
    // value, low byte first: 1000 is $03E8, written $E8 $03, and 12.5 appears as $0C80, which is
    // 12.5 * 256.
    const QStringList expected = {
        "1|T103_U|0230|Напряжение U|3|1000|$03 $30 $01 $02 $E8 $03 $00 $00",
        "2|T103_I|0231|Ток I|5|12.5|$05 $31 $00 $83 $80 $0C $00 $00",
        "3|T103_Mode|0233|Режим|7|3|$07 $33 $00 $02 $02 $00 $00 $00",
    };
    EXPECT_EQ(Rows(table), expected);
    // Selects the second row and asks for the table again: rebuilding must keep the user's row and
    // must not duplicate any.
    table->Locate("Item", 2);
    init.GetBinDataTbl();
    EXPECT_EQ(table->FieldByName("Item")->AsInteger(), 2);
    EXPECT_EQ(Rows(table), expected);

    // Emulated, nothing goes to the board.
    init.WriteBinDataTblToDev();
    init.WriteDevNameToDev();
    init.WriteDevFuncIdToDev();
    EXPECT_EQ(info->Client->CountPendingTransactions(), 0);
}

// A row that cannot be built stops the table; the rows before it keep their items.
struct TBadRowCase
{
    // Also becomes part of the test's name, so it may hold only letters, digits and underscores.
    const char* Name;
    const char* Sql;
    const char* Error;
    // The number of rows that have their complete eight-byte item when the table stops.
    int Filled;
};

// Test names and failure lines show the case's name.
void PrintTo(const TBadRowCase& Case, std::ostream* Out)
{
    *Out << Case.Name;
}

class KV610Com103BadRow : public KV610Com103, public ::testing::WithParamInterface<TBadRowCase>
{
};

TEST_P(KV610Com103BadRow, IsReportedWithTheRowsBeforeItFilled)
{
    const TBadRowCase& c = GetParam();
    const auto info = Device(QString::fromUtf8(c.Sql));
    TdmComInit_103_104 init;
    init.Init(info.get());
    EXPECT_EQ(Raised([&] { init.GetBinDataTbl(); }), QString::fromUtf8(c.Error));
    int filled = 0;
    // The table is read through the member because GetBinDataTbl raised and returned nothing. Each
    // comparison adds 1 for a complete item and 0 otherwise.
    for (init.tblBin->First(); !init.tblBin->Eof(); init.tblBin->Next())
        filled += init.tblBin->FieldByName("Data")->AsBytes().size() == 8;
    EXPECT_EQ(filled, c.Filled);
}

// Filled follows from the tag order. An added channel with tag 6 comes after tags 3 and 5, so two
// rows are ready. A fault in T103_U, the first row, leaves none, and one in T103_I, the second,
// leaves one; its number type is made 4 + 1 = 5 bytes long, over the limit of 4.
INSTANTIATE_TEST_SUITE_P(
    Rows, KV610Com103BadRow,
    ::testing::Values(
        TBadRowCase{"MissingRegister",
                    "INSERT INTO AnalogChannels (Id, IndexInTeleMease, RegName, Caption_Ru, Prot_103_104_Tag) "
                    "VALUES (106, 106, 'T103_X', 'X', 6)",
                    "Reg not found:T103_X", 2},
        TBadRowCase{"MissingNumberType", "DELETE FROM TypeNumber WHERE NumName = 'NUM_U[1]'",
                    "TypyNumber not found: NUM_U[1]", 0},
        TBadRowCase{"TextRegister",
                    "INSERT INTO AnalogChannels (Id, IndexInTeleMease, RegName, Caption_Ru, Prot_103_104_Tag) "
                    "VALUES (106, 106, 'SET_LINK', 'Фидер', 6)",
                    "Unnoun data type: ", 2},
        TBadRowCase{"NumberLongerThanTheItemsValue",
                    "UPDATE TypeNumber SET IntPart = 4, realPart = 1 WHERE NumName = 'NUM_T103_S21'",
                    "Number type longer than 4 bytes: T103_I", 1}),
    [](const ::testing::TestParamInfo<TBadRowCase>& Info) { return std::string(Info.param.Name); });

TEST_F(KV610Com103, WithoutTheBoardsRegistersInTheFormsDatabaseTheWritesSayWhichIsMissing)
{
    InstallForms();
    // The registers are removed after the forms database is installed and before the device is
    // created, so the device never sees them.
    Run(Forms(), "DELETE FROM AddressMap WHERE Name LIKE 'COM_103_%'");
    const auto info = Device();
    TdmComInit_103_104 init;
    init.Init(info.get());
    init.GetBinDataTbl();
    // The table itself still builds without these registers; only the writes need them. Each looks
    // its register up even when emulated, and the error names the one it lacks.
    EXPECT_EQ(Raised([&] { init.WriteBinDataTblToDev(); }), "Reg not found: COM_103_Tbl_AI");
    EXPECT_EQ(Raised([&] { init.WriteDevNameToDev(); }), "Reg not found: COM_103_DevName");
    EXPECT_EQ(Raised([&] { init.WriteDevFuncIdToDev(); }), "Reg not found: COM_103_FuncType");
}
