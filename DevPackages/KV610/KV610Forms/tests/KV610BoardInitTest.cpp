// The communication board's settings registers and its initialisation: the register families against the
// family forms database, the initialisation's traffic over a line in its order, what stops it before
// anything is sent, and the emulated board.
#include "KV610Model.h"

#include "Exception.h"
#include "ComCtrls.h"
#include "KV610/KV610Forms/IEC/udmCOMInit.h"
#include "KV610/KV610Forms/IEC/ufrmCOMEtherSettings.h"
#include "KV610/KV610Forms/IEC/ufrmCOMNtp.h"
#include "KV610/KV610Forms/IEC/ufrmCOMProt103.h"
#include "KV610/KV610Forms/IEC/ufrmCOMProt103_DI_KL.h"
#include "KV610/KV610Forms/IEC/ufrmCOMRS485Settings.h"
#include "KV610/KV610Forms/IEC/ufrmCOMVirtualOffset.h"
#include "KV610/KV610Forms/IEC/ufrmDezUdivuSettings.h"
#include "KV610/KV610Forms/IEC/ufrmIECWaitForm.h"
#include "ExceptionGuard.h"
#include <QTabBar>
#include "ModalDriver.h"
#include "TKVSpinEdit.h"
#include "KV610/KV610Forms/IEC/ufrmCOMPort103_DI_KL_CntrlBtn.h"
#include "ExtCtrls.h"
#include "Forms.h"
#include "TKVComboBox.h"
#include "TStrings.h"
#include "KV610/KV610Forms/IEC/ufrmPr_103_104_Ident.h"
#include "KV610/KV610Forms/IEC/ufrmPr_103_104_tblAI_Gen.h"
#include "ExternalTools.h"
#include "FileDialogs.h"
#include "Grids.h"
#include "TestImages.h"
#include "StdCtrls.h"
#include "TKVRegLable.h"
#include "KV610/KV610Forms/Units/uKV610_RootInfo.h"
#include "KV610Test.h"
#include "MessageBoxService.h"
#include "PtyModbusSlave.h"
#include "SQLite.h"
#include "TFDConnection.h"
#include "TMBClient.h"
#include "TMBRTUConnection.h"
#include "TestWait.h"
#include "uMBErrorForm.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonObject>
#include <QTemporaryDir>

namespace {

// Gives back the message of an Exception thrown by Call, or an empty string when nothing was
// thrown. An exception of another type is not caught here and fails the test that made the call.
QString RaisedBy(const std::function<void()>& Call)
{
    try {
        Call();
    } catch (const Exception& e) {
        return e.Message();
    }
    return {};
}

// Address, byte count and type of a register of the family forms database; empty when it has no row.
QString FormsRow(const QString& Path, const QString& Name)
{
    TSQLiteConnection db;
    db.Open(Path, TSQLiteConnection::TOpenMode::ReadOnly);
    // The row is built in SQL as six cells, the address as six upper-case hex digits, so one
    // string comparison checks a whole register. An Ethernet switch at 0x530000 comes out as
    // "530000|1|list|COM_OFFON|67|101".
    TSQLiteStatement st(db, QStringLiteral("SELECT printf('%06X', Address), Count, ValueType, TypeName, FuncRead, "
                                           "FuncWrite FROM AddressMap WHERE Name = ?1"));
    // The name is bound as a parameter, so it needs no quoting in the SQL text.
    st.Bind(1, Name);
    // No row gives an empty string, which fails both the suffix check and the whole-row
    // comparisons below.
    if (!st.Step()) return {};
    QStringList cells;
    for (int i = 0; i < 6; ++i)
        cells << st.Column(i).toString();
    return cells.join(u'|');
}

} // namespace

class KV610BoardFamilies : public KV610Model
{
};

TEST_F(KV610BoardFamilies, EveryFamilyNameIsARegisterOfTheFormsDatabaseAtItsAddress)
{
    const QStringList ether = TdmCOMInit::Get_COM_Ether_RegNames(2);
    // The position in the list matters as well as the count: entries 10 to 15 lie between the
    // start of the MAC address and the first IP byte at 16, which leaves room for six MAC bytes.
    ASSERT_EQ(ether.size(), 26);
    EXPECT_EQ(ether.first(), "COM_2Ether_OnOff");
    EXPECT_EQ(ether[10], "COM_2Ether_Mac0");
    EXPECT_EQ(ether[16], "COM_2Ether_IP0");
    EXPECT_EQ(ether.last(), "COM_2Ether_t3_104");
    const QStringList rs = TdmCOMInit::Get_COM_RS485_RegNames(3);
    ASSERT_EQ(rs.size(), 8);
    EXPECT_EQ(rs.last(), "COM_3RS485_E5h_103");
    const QStringList bits = TdmCOMInit::Get_Virtual_Bit_RegNames();
    ASSERT_EQ(bits.size(), 20);
    // The bit families come as pairs of a start and an end register, so 20 names describe ten
    // ranges.
    EXPECT_EQ(bits.mid(0, 2), QStringList({"COM_Virtual_Bit_DI_Start", "COM_Virtual_Bit_DI_End"}));
    EXPECT_EQ(bits.last(), "COM_Virtual_Bit_KvitEvent_End");
    EXPECT_EQ(TdmCOMInit::Get_COM_Ntp_RegNames().size(), 17);
    EXPECT_EQ(TdmCOMInit::Get_Virtual_Offset_RegNames().size(), 11);
    EXPECT_EQ(TdmCOMInit::Get_COM_103_RegNames().size(), 6);
    EXPECT_EQ(TdmCOMInit::Get_Virtual_Byte_RegNames().size(), 40);
    EXPECT_EQ(TdmCOMInit::Get_COM_MMS_Settings_Byte(), QStringList{"COM_MMS_SettingsByte"});

    // Every name is described once, read with 0x43 and written with 0x65.
    InstallForms();
    // Ethernet ports are numbered 1 and 2, the RS-485 ports 2 and 3. The second port of each kind
    // is already in ether and rs, so only the first is asked for here.
    QStringList all = TdmCOMInit::Get_COM_Ether_RegNames(1) + ether + TdmCOMInit::Get_COM_RS485_RegNames(2) + rs +
                      TdmCOMInit::Get_COM_Ntp_RegNames() + TdmCOMInit::Get_Virtual_Offset_RegNames() +
                      TdmCOMInit::Get_COM_103_RegNames() + bits + TdmCOMInit::Get_Virtual_Byte_RegNames() +
                      TdmCOMInit::Get_COM_MMS_Settings_Byte();
    for (const QString& name : all) {
        const QString row = FormsRow(Forms(), name);
        // The database holds the function codes in decimal: 67 is 0x43 and 101 is 0x65. A name
        // with no row gives an empty string and fails here too, with the name in the message.
        EXPECT_TRUE(row.endsWith("|67|101")) << name.toStdString() << " " << row.toStdString();
    }
    // The layout the board's memory has.
    struct TCase
    {
        const char* Name;
        const char* Row;
    };
    // The rows pin down how registers follow each other without gaps. COM_103_Watch_DI starts at
    // 520409 and takes 6 bytes, so COM_103_Watch_KL must start at 52040F; its 5 bytes lead to
    // COM_103_Query_DI at 520414. The two Ethernet ports are laid out 0x20 apart and the two
    // RS-485 ports 8 apart.
    for (const TCase& c : {TCase{"COM_1Ether_OnOff", "530000|1|list|COM_OFFON|67|101"},
                           TCase{"COM_2Ether_IP3", "530033|1|num|COM_BYTE|67|101"},
                           TCase{"COM_2Ether_ASDU_104", "530034|2|num|COM_ASDU|67|101"},
                           TCase{"COM_1Ether_t3_104", "53001E|2|num|COM_T_104|67|101"},
                           TCase{"COM_2RS485_Speed", "530042|1|list|COM_SPEED|67|101"},
                           TCase{"COM_3RS485_E5h_103", "53004F|1|list|COM_OFFON|67|101"},
                           TCase{"COM_NTP_Summer", "53005F|1|list|COM_OFFON|67|101"},
                           TCase{"COM_NTP_TimeSync", "530060|2|num|COM_TIMESYNC|67|101"},
                           TCase{"COM_Virtual_Offset_Log", "530084|2|num|COM_WORD|67|101"},
                           TCase{"COM_MMS_SettingsByte", "530090|1|num|COM_BYTE|67|101"},
                           TCase{"COM_Virtual_Bit_KvitEvent_End", "530126|2|num|COM_WORD|67|101"},
                           TCase{"COM_Virtual_Byte_OscilStart_End", "53024E|2|num|COM_WORD|67|101"},
                           TCase{"COM_103_Watch_DI", "520409|6|bit|COM_DI44|67|101"},
                           TCase{"COM_103_Watch_KL", "52040F|5|bit|COM_KL40|67|101"},
                           TCase{"COM_103_Query_DI", "520414|6|bit|COM_DI44|67|101"},
                           TCase{"COM_103_Query_KL", "52041A|5|bit|COM_KL40|67|101"}})
        EXPECT_EQ(FormsRow(Forms(), QString::fromLatin1(c.Name)), QString::fromLatin1(c.Row)) << c.Name;
}

// --- the initialisation ---

namespace {

// Base of all the tests below that need a device object. Start builds the relay either emulated
// from the model database or behind a pseudo-terminal line to a simulated slave, and Frames then
// tells what went over that line.
class KV610BoardInit : public KV610Model
{
protected:
    void TearDown() override
    {
        // Users go before what they use: an initialisation still running after a failed test, then
        // the error form, then the device object whose client points at fRtu, then the port, and
        // last the simulated slave. Deleting a null pointer is harmless, so a test that finished
        // normally passes through here as well.
        delete dmCOMInit.data();
        delete frmMBError();
        fInfo.reset();
        fRtu.Close();
        fLine.Stop();
        KV610Model::TearDown();
    }
    // The test model with the 103 data and Extra, over a line (slave 5) or emulated.
    void Start(bool OverALine, const QString& Extra = {})
    {
        ApplyPatch(Model(), QStringLiteral("Board103.sql"));
        // Extra is SQL run on the model file after the 103 patch and before StartModel, so a test
        // can change or delete rows that the patch has just put in.
        if (!Extra.isEmpty()) {
            TSQLiteConnection db;
            db.Open(Model(), TSQLiteConnection::TOpenMode::ReadWrite);
            db.ExecScript(Extra);
        }
        StartModel();
        // The descriptor's flag turns emulation on, the opposite of OverALine. The slave address
        // goes with it: 5 on the line, as in every expected frame, and 0 when emulated.
        TKV610Test_DevInfo descriptor(!OverALine);
        descriptor.ModBusMap = fMap.get();
        fInfo.reset(static_cast<TKV610_RootInfo*>(descriptor.CreateDevInfo(OverALine ? 5 : 0)));
        // An emulated relay is complete at this point; the rest of the method sets up the
        // simulated slave and the port.
        if (!OverALine) return;
        // A simulator that cannot run fails the test with its reason instead of skipping it. FAIL
        // and the ASSERT macros return without a value, which is why this method must stay void.
        const QString why = TPtyModbusSlave::RelaySimUnavailable();
        if (!why.isEmpty()) FAIL() << why.toStdString();
        // The slave works on its own copy of the model, so what is written over the line does not
        // reach the database the device object reads, and the two sides can differ as a real relay
        // and program can.
        const QString copy = fSim.filePath("KV610Test.db");
        ASSERT_TRUE(QFile::copy(Model(), copy));
        // QFile::copy carries over the permissions of the source, so a read-only model would give
        // a copy that cannot be written.
        QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
        // The board's memory: versions, the 103/104 area and the settings area.
        const QJsonObject scenario{{"memory", QJsonObject{{"0x500000", "00 7B 00 17 2A 01 00 65"},
                                                          {"0x520000", QString(QByteArray(1280, 0).toHex())},
                                                          {"0x530000", BoardSettingsMemory(copy)}}}};
        TPtyModbusSlave::TOptions options = TPtyModbusSlave::RelaySimOptions({copy}, scenario, fSim.path());
        options.SlaveAddress = 5;
        ASSERT_TRUE(fLine.Start(options)) << fLine.Error().toStdString();
        fRtu.SetComSettings(TComSet{fLine.MasterPath(), br115200, psNone, db8, sb1, 3, 400});
        fRtu.Open();
        // The client gets a plain pointer to the fixture's port, so fRtu has to live and stay in
        // place for as long as fInfo does.
        fInfo->Client->Connection()->SetRTU(&fRtu);
    }
    QStringList Frames() const { return TPtyModbusSlave::WithoutRetries(fLine.RelaySimRequests()); }
    // The board's settings area as the model's rows hold it, each at its forms-database address.
    QString BoardSettingsMemory(const QString& ModelPath) const
    {
        // The area is 0x300 bytes from 0x530000, the same range the query selects. Bytes that no
        // register with a RegData row covers stay zero.
        QByteArray memory(0x300, 0);
        TSQLiteConnection db;
        db.Open(ModelPath, TSQLiteConnection::TOpenMode::ReadOnly);
        TSQLiteStatement attach(db, QStringLiteral("ATTACH DATABASE ?1 AS forms"));
        attach.Bind(1, Forms());
        // ATTACH is a statement like any other and takes effect when stepped; the join below needs
        // the forms schema to be there.
        attach.Step();
        // Names and addresses come from the forms database, the values from the model's RegData.
        // COM_2RS485_Speed at 0x530042, for example, has its EmulData placed at offset 0x42.
        TSQLiteStatement st(db, QStringLiteral("SELECT f.Address - 0x530000, r.EmulData FROM forms.AddressMap f "
                                               "JOIN RegData r ON r.RegName = f.Name "
                                               "WHERE f.Address BETWEEN 0x530000 AND 0x5302FF"));
        while (st.Step()) {
            const int at = st.Column(0).toInt();
            const QByteArray data = st.Column(1).toByteArray();
            // The end has to be checked because the query limits only where a register starts, and
            // QByteArray::replace would lengthen the array. Two bytes at offset 0x2FF would end at
            // 0x301 and are left out.
            if (at >= 0 && at + data.size() <= memory.size()) memory.replace(at, data.size(), data);
        }
        return QString::fromLatin1(memory.toHex());
    }
    // The relay's identity and type code read, as the program does before a window opens.
    void ReadIdentity()
    {
        bool read = false;
        fInfo->SetOnAdditionalRegResive(TNotifyEvent([&read](QObject*) { read = true; }));
        fInfo->GetAdditionalReg();
        // The answer arrives through the event loop, so the loop has to run while waiting. A
        // timeout is recorded as a failure but does not end the test.
        if (!ProcessEventsUntil([&] { return read; }, 5000)) ADD_FAILURE() << "identity";
        fInfo->OnLetterReadAllRegs.clear();
    }

    // Members are destroyed in reverse order, so the device object goes first, then its port, the
    // slave, and last the directory with the slave's files. Keep this order when adding members.
    QTemporaryDir fSim;
    TPtyModbusSlave fLine;
    TMBRTUConnection fRtu;
    std::unique_ptr<TKV610_RootInfo> fInfo;
};

// One run of the initialisation test: SQL applied to the model, and whether the two writes of
// default settings are then expected.
struct TInitCase
{
    const char* Name;
    const char* Extra;
    bool Settings;
};

// Taking the parameter from WithParamInterface keeps KV610BoardInit usable by the plain TEST_F
// cases too.
class KV610BoardInitOnTheLine : public KV610BoardInit, public ::testing::WithParamInterface<TInitCase>
{
};

} // namespace

TEST_P(KV610BoardInitOnTheLine, FactorySettingsThe103DataTheDefaultsThenTheReload)
{
    Start(true, QString::fromLatin1(GetParam().Extra));
    TScopedRecordingMessageBoxes boxes;
    TdmCOMInit::InitDezUdivu(nullptr, fInfo.get());
    // InitDezUdivu returns while the exchange is still going on. The object behind dmCOMInit
    // disappears when the sequence is done, so its null pointer is the end signal; the client's
    // queue is then emptied before the traffic is judged.
    ASSERT_TRUE(ProcessEventsUntil([&] { return dmCOMInit.isNull(); }, 20000)) << Frames().join('\n').toStdString();
    ProcessEventsUntil([&] { return fInfo->Client->CountPendingTransactions() == 0; }, 5000);

    QStringList board;
    // Reads are dropped and only the commands (0x68) and writes (0x65) are compared, in the order
    // they were sent.
    for (const QString& frame : Frames())
        if (frame.startsWith("05 68") || frame.startsWith("05 65")) board << frame;
    // Five is the least a full sequence can have: the first command, one block of the analog
    // table, the device name, the function type and the closing command.
    ASSERT_GE(board.size(), 5) << Frames().join('\n').toStdString();
    EXPECT_EQ(board.first(), "05 68 33 12 15 C9");
    // After slave and function come three address bytes and a length, so this is a write of 0x20
    // bytes at 0x520000, the first block of the analog table.
    EXPECT_TRUE(board[1].startsWith("05 65 52 00 00 20 ")) << board[1].toStdString();
    // The table may take several blocks, and their number is not fixed here. Every leading write
    // to 0x5200xx is taken off; the loop stops at the device name because its address is 0x520401.
    QStringList rest = board.mid(1);
    while (!rest.isEmpty() && rest.first().startsWith("05 65 52 00")) rest.removeFirst();
    // The name goes out as eight ASCII bytes, 4B 56 36 31 30 2D 54 31 for "KV610-T1", to 0x520401.
    // The function type follows as one byte at 0x520400: A2 is 162. The last two bytes of a frame
    // are its CRC.
    QStringList expected{"05 65 52 04 01 08 4B 56 36 31 30 2D 54 31 52 5A", "05 65 52 04 00 01 A2 7F 20"};
    if (GetParam().Settings) expected << "05 65 53 00 10 04 C0 A8 00 FE 7D 5C" << "05 65 53 00 42 01 02 E3 BC";
    expected << "05 68 33 11 55 C8";
    EXPECT_EQ(rest, expected);
    EXPECT_TRUE(boxes.Requests().empty());
}

// With the marks cleared the name, the function type and the closing command must still be sent,
// so the second case shows that the default settings are a separate step.
INSTANTIATE_TEST_SUITE_P(
    Defaults, KV610BoardInitOnTheLine,
    ::testing::Values(TInitCase{"Marked", "", true},
                      TInitCase{"NoneMarked", "UPDATE RegData SET DevUst_ComDefault = 0;", false}),
    [](const ::testing::TestParamInfo<TInitCase>& Info) { return std::string(Info.param.Name); });

// An initialisation that cannot be built sends nothing: the board keeps its settings.
TEST_F(KV610BoardInit, AnErrorInTheBuildSendsNothing)
{
    // The function type is taken from this Storage entry, so without it the check of its range
    // fails while the sequence is being put together.
    Start(true, QStringLiteral("DELETE FROM Storage WHERE Section = 'ComInit_103_104' AND \"Key\" = 'DevFunction';"));
    EXPECT_EQ(RaisedBy([&] { TdmCOMInit::InitDezUdivu(nullptr, fInfo.get()); }),
              QStringLiteral("103, 104 protocol device function not in range"));
    EXPECT_TRUE(dmCOMInit.isNull());
    // The condition is never true, so this just runs the event loop for half a second. A frame
    // sent late would otherwise be missed.
    SpinUntil([] { return false; }, 500);
    for (const QString& frame : Frames())
        EXPECT_FALSE(frame.startsWith("05 68") || frame.startsWith("05 65")) << frame.toStdString();

    // A missing device object is refused as well, with its own message, before anything is done.
    EXPECT_EQ(RaisedBy([] { TdmCOMInit::InitDezUdivu(nullptr, nullptr); }), QStringLiteral("DevInfo not assigned"));
}

TEST_F(KV610BoardInit, AnEmulatedBoardTakesTheDefaultsIntoItsRegisters)
{
    Start(false);
    TdmCOMInit::InitDezUdivu(nullptr, fInfo.get());
    ASSERT_TRUE(ProcessEventsUntil([&] { return dmCOMInit.isNull(); }, 5000));
    ProcessEventsUntil([&] { return fInfo->Client->CountPendingTransactions() == 0; }, 5000);
    // The model's copy the device object works on.
    TFDConnection* db = fInfo->GetDevDBCon();
    // The hex function of SQLite gives two upper-case digits per byte, so the last IP byte 254
    // reads "FE". The expected values are the same defaults that the line test sees in its frames.
    const auto stored = [db](const char* Reg) {
        return db->ExecSQLScalar(QStringLiteral("SELECT hex(EmulData) FROM RegData WHERE RegName = ?1"),
                                 {QString::fromLatin1(Reg)})
            .toString();
    };
    EXPECT_EQ(stored("COM_2RS485_Speed"), "02");
    EXPECT_EQ(stored("COM_1Ether_IP3"), "FE");
    EXPECT_EQ(stored("COM_1Ether_IP2"), "00");
}

// --- the identification window ---

TEST_F(KV610BoardInit, TheIdentificationWindowShowsTheStoredValuesAndWritesNameThenFunction)
{
    Start(true);
    TfrmPr_103_104_Ident w;
    w.Init(fInfo.get());
    EXPECT_EQ(w.ClientWidth(), 314);
    EXPECT_EQ(w.ClientHeight(), 137);
    EXPECT_EQ(w.lblDevName->Caption(), QStringLiteral("Имя устройства 103"));
    EXPECT_EQ(w.lblFuncType->Caption(), QStringLiteral("Тип функции 103"));
    EXPECT_EQ(w.lblDevNameValue->Caption(), QStringLiteral(":  KV610-T1"));
    EXPECT_EQ(w.lblFuncTypeValue->Caption(), QStringLiteral(":  162"));
    // Both value labels start 15 pixels right of the wider caption, so they line up in one column
    // whatever the width of the font.
    const int right = std::max(w.lblDevName->Left() + w.lblDevName->Width(), w.lblFuncType->Left() + w.lblFuncType->Width());
    EXPECT_EQ(w.lblDevNameValue->Left(), right + 15);
    EXPECT_EQ(w.lblFuncTypeValue->Left(), right + 15);

    w.btnWrite->Click();
    // The function type is the second of the two writes, so once it has been seen the name must
    // already be in the list.
    ASSERT_TRUE(ProcessEventsUntil([&] { return Frames().contains("05 65 52 04 00 01 A2 7F 20"); }, 5000))
        << Frames().join('\n').toStdString();
    const QStringList frames = Frames();
    EXPECT_LT(frames.indexOf("05 65 52 04 01 08 4B 56 36 31 30 2D 54 31 52 5A"), frames.indexOf("05 65 52 04 00 01 A2 7F 20"));
    // indexOf gives -1 for a missing frame, which would pass the comparison above; this makes sure
    // that the name was really sent.
    EXPECT_GE(frames.indexOf("05 65 52 04 01 08 4B 56 36 31 30 2D 54 31 52 5A"), 0);

    // 160 lies outside the accepted range while the stored 162 lies inside it. A second window is
    // used because the value is checked in Init.
    fInfo->SetMapStorageIntValue("ComInit_103_104\\DevFunction", 160);
    TfrmPr_103_104_Ident refused;
    EXPECT_EQ(RaisedBy([&] { refused.Init(fInfo.get()); }), QStringLiteral("103, 104 protocol device function not in range"));
}

// --- the 104 analog table window ---

TEST_F(KV610BoardInit, TheAnalogTableWindowShowsWritesAndSavesTheTable)
{
    Start(true);
    TfrmPr_103_104_tblAI_Gen w;
    EXPECT_EQ(w.ClientWidth(), 441);
    EXPECT_EQ(w.ClientHeight(), 290);
    // Writing needs a device, so the button stays disabled until SetDevInfo has been called.
    EXPECT_FALSE(w.btnWrite->Enabled());
    w.SetDevInfo(fInfo.get());
    ASSERT_TRUE(w.btnWrite->Enabled());
    // Joins a grid row with the same separator that the Python script below prints, so that grid
    // and workbook can be compared as text.
    const auto row = [&w](int Row) {
        QStringList cells;
        for (int c = 0; c < w.grdTbl->ColCount(); ++c)
            cells << w.grdTbl->Cells(c, Row);
        return cells.join(u'|');
    };
    ASSERT_EQ(w.grdTbl->RowCount(), 4);
    EXPECT_EQ(row(0), QStringLiteral("№|Тэг|Адрес|Канал|Знач. нор.|Данные"));
    // The last column holds the eight bytes of the entry. In this row the value 1000, 0x03E8,
    // shows up as $E8 $03, low byte first.
    EXPECT_EQ(row(1), QStringLiteral("1|3|0230|Напряжение U|1000|$03 $30 $01 $02 $E8 $03 $00 $00"));
    EXPECT_EQ(row(3), QStringLiteral("3|7|0233|Режим|3|$07 $33 $00 $02 $02 $00 $00 $00"));

    w.btnWrite->Click();
    ASSERT_TRUE(ProcessEventsUntil(
        [&] {
            for (const QString& f : Frames())
                if (f.startsWith("05 65 52 00 00 20 ")) return true;
            return false;
        },
        5000))
        << Frames().join('\n').toStdString();

    // "В Excel": the save dialog, then a workbook of what the grid shows.
    const QString file = fSim.filePath(QStringLiteral("table.xlsx"));
    QString title, ext;
    // The runner takes the place of the dialog's modal loop: it notes what the dialog was given,
    // sets the file name and answers as if the user had accepted. It refers to local variables, so
    // the earlier runner is put back right after the click.
    const TFileDialog::TRunner previous = TFileDialog::SetRunner([&](TFileDialog& D) {
        title = D.Title();
        ext = D.DefaultExt();
        D.SetFileName(file);
        return true;
    });
    w.btnExcel->Click();
    TFileDialog::SetRunner(previous);
    EXPECT_EQ(title, QStringLiteral("В Excel"));
    EXPECT_EQ(ext, QStringLiteral("xlsx"));
    ASSERT_TRUE(QFile::exists(file));
    // The workbook is read back by a different library than the one that wrote it. Empty cells are
    // printed as empty text, as the grid gives them.
    const QByteArray out = TestTools::RunPython("import sys, openpyxl\n"
                                                "ws = openpyxl.load_workbook(sys.argv[1]).active\n"
                                                "for r in ws.iter_rows(values_only=True):\n"
                                                "    print('|'.join('' if v is None else str(v) for v in r))\n",
                                                {file});
    const QStringList lines = QString::fromUtf8(out).split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 4) << out.toStdString();
    EXPECT_EQ(lines[0], row(0));
    EXPECT_EQ(lines[2], row(2));

    w.resize(441, 290);
    // Lets the layout settle at the new size before the picture is taken.
    QCoreApplication::processEvents();
    QDir().mkpath(QStringLiteral(VORNA_BUILD_DIR "/artefacts"));
    const QImage grab = w.grab().toImage();
    EXPECT_TRUE(ImageNotBlank(grab));
    EXPECT_TRUE(grab.save(QStringLiteral(VORNA_BUILD_DIR "/artefacts/kv610-104-table.png")));
}

// --- the whole-board buttons ---

TEST_F(KV610BoardInit, TheBoardButtonsSwitchEveryChoiceOfTheirGroupAndOnlyThose)
{
    Start(false);
    TForm form;
    // Two combo boxes sit directly in the group, one on a panel inside it and one on the form. The
    // buttons therefore have to search through nested parents and yet stop at the border of their
    // own group.
    auto* group = new TGroupBox(&form);
    group->SetParent(&form);
    auto* nested = new TPanel(&form);
    nested->SetParent(group);
    auto* outside = new TKVComboBox(&form);
    outside->SetParent(&form);
    QList<TKVComboBox*> boxes;
    int changes = 0;
    // The casts give the list a single element type; a braced list of different pointer types
    // would not compile in a range for.
    for (TWinControl* parent : {static_cast<TWinControl*>(group), static_cast<TWinControl*>(group),
                                static_cast<TWinControl*>(nested)}) {
        auto* box = new TKVComboBox(&form);
        box->SetParent(parent);
        boxes << box;
    }
    for (TKVComboBox* box : boxes + QList<TKVComboBox*>{outside}) {
        box->Items()->Add(QStringLiteral("Откл."));
        box->Items()->Add(QStringLiteral("Вкл."));
        // The starting choice is set before the handler is attached, so it does not count as a
        // change.
        box->SetItemIndex(0);
        box->SetOnChange(TNotifyEvent([&changes](QObject*) { ++changes; }));
    }
    auto* buttons = new TfrmCntrlBtn(&form);
    buttons->SetParent(group);
    EXPECT_EQ(buttons->btnOffAll->Caption(), QStringLiteral("Откл. все"));
    EXPECT_EQ(buttons->btnOnAll->Caption(), QStringLiteral("Вкл. все"));

    buttons->btnOnAll->Click();
    for (TKVComboBox* box : boxes)
        EXPECT_EQ(box->ItemIndex(), 1);
    EXPECT_EQ(outside->ItemIndex(), 0);
    // Each of the three boxes must report its change at least once, because windows rely on that
    // event to notice an edit. How often it fires is left open.
    EXPECT_GE(changes, 3);
    buttons->btnOffAll->Click();
    for (TKVComboBox* box : boxes)
        EXPECT_EQ(box->ItemIndex(), 0);
}

// --- the settings window ---

namespace {

// The type codes of a board with GOOSE and of one without.
const char* const cWithGoose = "UPDATE RegData SET EmulData = X'0102020202030000' WHERE RegName = 'INFO_COD';";
// The two codes differ in the sixth byte alone, 03 against 02.
const char* const cWithoutGoose = "UPDATE RegData SET EmulData = X'0102020202020000' WHERE RegName = 'INFO_COD';";

// A user's choice of entry Index.
void Choose(TKVComboBox* Box, int Index)
{
    Box->SetItemIndex(Index);
    // The handler is called by hand after the index is set, so the window reacts as it does to a
    // user's pick. A box without a handler just takes the index.
    if (Box->OnChange().Assigned()) Box->OnChange()(Box);
}

// A click on Tab's tab.
void ClickTab(TPageControl* Pgc, TTabSheet* Tab)
{
    // The change goes through the tab bar so that the page control's own switching runs, and with
    // it the read of the new page. Picking the tab that is already current changes nothing and
    // starts no read.
    Pgc->TabBar()->setCurrentIndex(Tab->TabIndex());
}

int IndexOfText(TKVComboBox* Box, const QString& Text)
{
    // Needs an exact match and gives -1 when the text is not in the list.
    for (int i = 0; i < Box->Items()->Count(); ++i)
        if (Box->Items()->Strings(i) == Text) return i;
    return -1;
}

class KV610BoardSettings : public KV610BoardInit
{
protected:
    void TearDown() override
    {
        // The client's emulation handlers are given back while both the window and the client
        // exist. The window then has to go before the base class deletes the device object it is
        // bound to.
        if (fWindow) fWindow->SetOldEmulEvents();
        fWindow.reset();
        KV610BoardInit::TearDown();
    }
    // The window bound to the relay (type code with GOOSE unless Extra says otherwise) and shown.
    TfrmDezUdivuSettings& Open(bool OverALine, const QString& Extra = QString::fromLatin1(cWithGoose))
    {
        // The identity is read before SetInfo because the window decides by the type code which
        // protocols a port may have. A test that passes its own Extra replaces the default type
        // code, so it has to repeat cWithGoose if it needs it.
        Start(OverALine, Extra);
        ReadIdentity();
        fWindow = std::make_unique<TfrmDezUdivuSettings>();
        fWindow->SetInfo(fInfo.get());
        fWindow->show();
        return *fWindow;
    }
    bool Idle() const
    {
        const bool idle = ProcessEventsUntil([&] { return fInfo->Client->CountPendingTransactions() == 0; }, 5000);
        // An empty queue does not mean that the last answer has been shown, so events run for
        // another 50 ms. The result is that of the first wait: false when requests were still
        // pending after five seconds.
        SpinUntil([] { return false; }, 50);
        return idle;
    }
    // The requests of function 0x43 or 0x65 to the board's settings area, in order.
    QStringList SettingsFrames() const
    {
        QStringList out;
        // Commands of function 0x68 are kept too, so the reload can be placed among the reads and
        // writes.
        for (const QString& f : Frames())
            if (f.startsWith("05 43 53") || f.startsWith("05 65 53") || f.startsWith("05 68")) out << f;
        return out;
    }

    std::unique_ptr<TfrmDezUdivuSettings> fWindow;
};

} // namespace

// Over a line: the shown tab is read alone, each tab when picked; a change enables "Сохранить" and the
// relay's value disables it again; saving an Ethernet value writes both RS-485 ports whole and that
// value, reloads the board and reads the shown tab again.
TEST_F(KV610BoardSettings, OverALineTheShownTabIsReadChangedSavedAndReadBack)
{
    TScopedRecordingMessageBoxes boxes;
    TfrmDezUdivuSettings& w = Open(true);
    EXPECT_EQ(w.Caption(), QStringLiteral("Настройки COM платы"));
    EXPECT_EQ(w.ClientWidth(), 337);
    EXPECT_EQ(w.ClientHeight(), 568);
    QStringList tabs;
    for (int i = 0; i < w.pgc->PageCount(); ++i)
        tabs << w.pgc->Pages(i)->Caption();
    EXPECT_EQ(tabs, QStringList({"2 RS485 порт", "3 RS485 порт", "1 Ethernet", "2 Ethernet", "SNTP",
                                 "Виртуальные смещения", "Протокол 103"}));
    EXPECT_FALSE(w.btnSave->Enabled());
    ASSERT_TRUE(Idle());
    // One read of 8 bytes at 0x530040 fetches all the settings of port 2. The other tabs have not
    // been asked for yet.
    EXPECT_EQ(SettingsFrames(), QStringList{"05 43 53 00 40 08 64 C3"});
    TKVComboBox* speed = w.frm2RS485Settings->cbbSpeed;
    EXPECT_EQ(speed->Text(), QStringLiteral("115200"));
    EXPECT_EQ(w.frm2RS485Settings->cbbSpeed->RegName(), QStringLiteral("COM_2RS485_Speed"));
    EXPECT_FALSE(w.btnSave->Enabled());

    for (TTabSheet* tab : {w.ts3RS485, w.ts1Ether, w.tsNtp, w.tsVirtualOffset}) {
        ClickTab(w.pgc, tab);
        ASSERT_TRUE(Idle());
    }
    // Each tab is one block covering its whole family: 8 bytes at 0x48 for port 3, 0x20 at 0x00
    // for the first Ethernet port, 0x12 at 0x50 for SNTP, and 0x16 at 0x70 for the eleven two-byte
    // offsets.
    EXPECT_EQ(SettingsFrames(), QStringList({"05 43 53 00 40 08 64 C3", "05 43 53 00 48 08 63 03",
                                             "05 43 53 00 00 20 55 1D", "05 43 53 00 50 12 E8 C8",
                                             "05 43 53 00 70 16 F0 CB"}));
    EXPECT_EQ(w.frm1EtherSettings->cbbProtocol->Text(), QStringLiteral("МЭК 61850"));

    // A change on one tab enables saving, the relay's value again disables it.
    ClickTab(w.pgc, w.ts2RS485);
    ASSERT_TRUE(Idle());
    Choose(speed, IndexOfText(speed, QStringLiteral("57600")));
    EXPECT_TRUE(w.btnSave->Enabled());
    // The state of the button comes from comparing with the relay's value, not from the fact that
    // something was touched, so picking the old speed again must disable it.
    Choose(speed, IndexOfText(speed, QStringLiteral("115200")));
    EXPECT_FALSE(w.btnSave->Enabled());

    // An Ethernet value changed, then the speed: both ports' eight values go, changed or not.
    auto* ip3 = w.frm1EtherSettings->findChild<TKVSpinEdit*>(QStringLiteral("edtIP3"));
    ASSERT_NE(ip3, nullptr);
    EXPECT_EQ(ip3->Value(), 10);
    ip3->SetValue(11);
    EXPECT_TRUE(w.btnSave->Enabled());
    Choose(speed, IndexOfText(speed, QStringLiteral("57600")));
    // Marks the end of the traffic so far; the checks below look only at what saving adds.
    const int before = int(Frames().size());
    w.btnSave->Click();
    ASSERT_TRUE(ProcessEventsUntil([&] { return Frames().mid(before).contains("05 68 33 11 55 C8"); }, 5000));
    // The reload command is followed by a waiting window, and the tab is read again after it. All
    // three waits are needed before the frames and the controls are compared.
    ASSERT_TRUE(ProcessEventsUntil([&] { return frmIECWaitForm.isNull(); }, 10000));
    ASSERT_TRUE(Idle());
    const QStringList sent = Frames().mid(before);
    QStringList writes;
    for (const QString& f : sent)
        if (f.startsWith("05 65 53")) writes << f;
    // Two ports of eight one-byte registers make 16 writes, and the changed IP byte is the
    // seventeenth.
    EXPECT_EQ(writes.size(), 17) << sent.join('\n').toStdString();
    EXPECT_TRUE(writes.contains("05 65 53 00 42 01 03 22 7C")) << writes.join('\n').toStdString();
    EXPECT_EQ(writes.filter(QRegularExpression("^05 65 53 00 4[0-9A-F] 01 ")).size(), 16);
    // Address 0x530013 is the last IP byte of the first Ethernet port, and 0B is the 11 set above.
    // The other bytes of that address were not changed and are not sent.
    EXPECT_TRUE(writes.filter(QRegularExpression("^05 65 53 00 13 01 0B ")).size() == 1);
    const qsizetype reload = sent.indexOf("05 68 33 11 55 C8");
    EXPECT_GT(reload, sent.indexOf(writes.last()));
    // The last read of port 2 must come after the reload, so the text checked next is what the
    // board holds and not just what was picked.
    EXPECT_GT(sent.lastIndexOf("05 43 53 00 40 08 64 C3"), reload);
    EXPECT_EQ(speed->Text(), QStringLiteral("57600"));
    EXPECT_FALSE(w.btnSave->Enabled());
    EXPECT_TRUE(boxes.Requests().empty());

    QCoreApplication::processEvents();
    QDir().mkpath(QStringLiteral(VORNA_BUILD_DIR "/artefacts"));
    const QImage grab = w.grab().toImage();
    EXPECT_TRUE(ImageNotBlank(grab));
    EXPECT_TRUE(grab.save(QStringLiteral(VORNA_BUILD_DIR "/artefacts/kv610-board-settings-pty.png")));
}

// Saving with only the first tab shown: port 3 is read first and written its own values, so both
// ports go whole and port 3 keeps what it had.
TEST_F(KV610BoardSettings, APortNeverShownIsWrittenItsOwnValues)
{
    // Port 3 gets a speed that differs from both speeds used on port 2. Had the values of port 2
    // or untouched controls been written to it, the frame for 0x53004A would show it.
    TfrmDezUdivuSettings& w = Open(true, QString::fromLatin1(cWithGoose) +
                                             QStringLiteral("UPDATE RegData SET EmulData = X'02' "
                                                            "WHERE RegName = 'COM_3RS485_Speed';"));
    ASSERT_TRUE(Idle());
    TKVComboBox* speed = w.frm2RS485Settings->cbbSpeed;
    ASSERT_EQ(speed->Text(), QStringLiteral("115200"));
    Choose(speed, IndexOfText(speed, QStringLiteral("57600")));
    w.btnSave->Click();
    ASSERT_TRUE(ProcessEventsUntil([&] { return Frames().contains("05 68 33 11 55 C8"); }, 5000));
    ASSERT_TRUE(ProcessEventsUntil([&] { return frmIECWaitForm.isNull(); }, 10000));
    ASSERT_TRUE(Idle());
    const QStringList sent = SettingsFrames();
    const QStringList writes = sent.filter(QRegularExpression("^05 65 53 00 4[0-9A-F] 01 "));
    EXPECT_EQ(writes.size(), 16) << sent.join('\n').toStdString();
    EXPECT_TRUE(writes.contains("05 65 53 00 42 01 03 22 7C"));
    EXPECT_EQ(writes.filter(QRegularExpression("^05 65 53 00 4A 01 02 ")).size(), 1) << writes.join('\n').toStdString();
    // Port 3 has to be read before the first write, because until then its controls do not hold
    // the board's values.
    EXPECT_LT(sent.indexOf("05 43 53 00 48 08 63 03"), sent.indexOf(writes.first()));
    EXPECT_EQ(w.frm3RS485Settings->cbbSpeed->Text(), QStringLiteral("38400"));
}

// A board without GOOSE speaks 104 on both Ethernet ports: opening the window writes the protocol at
// once and leaves it read-only; a board with GOOSE is written nothing before "Сохранить".
TEST_F(KV610BoardSettings, ABoardWithoutGooseGetsProtocol104OnBothEthernetPortsAtOnce)
{
    TfrmDezUdivuSettings& w = Open(true, QString::fromLatin1(cWithoutGoose));
    ASSERT_TRUE(Idle());
    QStringList writes;
    for (const QString& f : Frames())
        if (f.startsWith("05 65")) writes << f;
    // The protocol register is the second byte of each port's block, so the two writes go to
    // 0x530001 and 0x530021, each with the value 1.
    EXPECT_EQ(writes, QStringList({"05 65 53 00 01 01 01 52 69", "05 65 53 00 21 01 01 53 A3"}));
    for (TfrmCOMEtherSettings* port : {w.frm1EtherSettings, w.frm2EtherSettings}) {
        EXPECT_EQ(port->cbbProtocol->ItemIndex(), 1);
        EXPECT_TRUE(port->cbbProtocol->ReadOnly());
    }
    ClickTab(w.pgc, w.ts1Ether);
    ASSERT_TRUE(Idle());
    EXPECT_EQ(w.frm1EtherSettings->cbbProtocol->Text(), QStringLiteral("МЭК 60870-5-104"));
    // The forced protocol has already been written, so it does not count as an unsaved change.
    EXPECT_FALSE(w.btnSave->Enabled());
}

// The RS-485 controls stack 5 pixels apart under the on/off choice, only those of the chosen protocol.
TEST_F(KV610BoardSettings, AnRS485PortShowsTheControlsOfItsProtocolStacked)
{
    TfrmDezUdivuSettings& w = Open(false);
    ASSERT_TRUE(Idle());
    TfrmCOMRS485Settings& p = *w.frm2RS485Settings;
    struct TCase
    {
        int On, Protocol;
        QList<TControl*> Shown;
    };
    // The order is that of the stack from top to bottom; the loop below depends on it when it
    // works out each position.
    const QList<TControl*> all{p.cbbProtocol, p.cbbSpeed, p.cbbParity, p.cbbStopBit,
                               p.edtAdresModBus, p.edtAdres103, p.cbbE5h103};
    // With the port off nothing shows, whichever protocol is set. With it on, protocol 0 brings
    // the ModBus address, protocol 1 the 103 address and the E5h choice.
    for (const TCase& c : {TCase{0, 0, {}}, TCase{0, 1, {}},
                           TCase{1, 0, {p.cbbProtocol, p.cbbSpeed, p.cbbParity, p.cbbStopBit, p.edtAdresModBus}},
                           TCase{1, 1, {p.cbbProtocol, p.cbbSpeed, p.cbbParity, p.cbbStopBit, p.edtAdres103,
                                        p.cbbE5h103}}}) {
        // The protocol is set without calling its handler, so the layout checked is the one made
        // by the single change of the on/off choice.
        p.cbbProtocol->SetItemIndex(c.Protocol);
        Choose(p.cbbOn, c.On);
        EXPECT_TRUE(p.cbbOn->Visible());
        int top = p.cbbOn->Top() + p.cbbOn->Height();
        for (TControl* control : all) {
            const bool shown = c.Shown.contains(control);
            EXPECT_EQ(control->Visible(), shown) << control->Name().toStdString() << " " << c.On << c.Protocol;
            // A hidden control takes no room, so top stays where it was. With protocol 1 the 103
            // address comes 5 pixels under the stop bits, although the ModBus address stands
            // between them in the list.
            if (!shown) continue;
            EXPECT_EQ(control->Top(), top + 5) << control->Name().toStdString();
            top = control->Top() + control->Height();
        }
    }
}

// The address panel shows while the port is on, the 104 group 5 pixels under it while the port speaks
// 104, or whenever it is on when 104 is the only protocol offered (param).
class KV610BoardSettingsEthernet : public KV610BoardSettings, public ::testing::WithParamInterface<bool>
{
};

TEST_P(KV610BoardSettingsEthernet, AnEthernetPortShowsItsAddressesAndThe104GroupByProtocol)
{
    const bool oneProtocol = GetParam();
    InstallForms();
    // Taking the entry out of the forms database before the window is opened leaves its protocol
    // box with a single choice.
    if (oneProtocol) Run(Forms(), "DELETE FROM TypeList WHERE ListName = 'COM_ETH_PROT' AND Value = 0");
    TfrmDezUdivuSettings& w = Open(false);
    ClickTab(w.pgc, w.ts1Ether);
    ASSERT_TRUE(Idle());
    TfrmCOMEtherSettings& p = *w.frm1EtherSettings;
    ASSERT_EQ(p.cbbProtocol->Items()->Count(), oneProtocol ? 1 : 2);
    struct TCase
    {
        int On, Protocol;
        bool TCP, With104;
    };
    // The second case is the one that depends on the parameter: protocol 0 hides the 104 group
    // when there are two protocols, but with one the only entry left is 104. The last case repeats
    // the first, to show that everything returns after the port was off.
    for (const TCase& c : {TCase{1, 1, true, true}, TCase{1, 0, true, oneProtocol}, TCase{0, 0, false, false},
                           TCase{1, 1, true, true}}) {
        // With one protocol the box has just index 0, so a wanted index of 1 is cut down to 0.
        p.cbbProtocol->SetItemIndex(std::min(c.Protocol, p.cbbProtocol->Items()->Count() - 1));
        Choose(p.cbbOn, c.On);
        EXPECT_EQ(p.cbbProtocol->Visible(), c.TCP) << c.On << c.Protocol;
        EXPECT_EQ(p.pnlTCP->Visible(), c.TCP) << c.On << c.Protocol;
        EXPECT_EQ(p.grp104->Visible(), c.With104) << c.On << c.Protocol;
        // The position is checked even while the group is hidden, so it is right the moment the
        // group appears.
        EXPECT_EQ(p.grp104->Top(), p.pnlTCP->Top() + p.pnlTCP->Height() + 5);
    }
    // Only the run with both protocols saves the picture, so the two runs do not overwrite each
    // other's file.
    if (!oneProtocol) {
        QDir().mkpath(QStringLiteral(VORNA_BUILD_DIR "/artefacts"));
        const QImage grab = w.grab().toImage();
        EXPECT_TRUE(ImageNotBlank(grab));
        EXPECT_TRUE(grab.save(QStringLiteral(VORNA_BUILD_DIR "/artefacts/kv610-board-ethernet.png")));
    }
    EXPECT_EQ(p.edt104ASDU->RegName(), QStringLiteral("COM_1Ether_ASDU_104"));
    EXPECT_EQ(w.frm2EtherSettings->edt104T3->RegName(), QStringLiteral("COM_2Ether_t3_104"));
}

INSTANTIATE_TEST_SUITE_P(Protocols, KV610BoardSettingsEthernet, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& Info) {
                             return std::string(Info.param ? "OnlyOne" : "Two");
                         });

// Offsets: eleven hexadecimal spin edits of four characters at most, 100 wide and 10 pixels apart; the
// SNTP servers show while the client is on; the window's emulation handlers go back to the client.
TEST_F(KV610BoardSettings, TheOffsetAndSntpTabsAndTheEmulationHandlers)
{
    TfrmDezUdivuSettings& w = Open(false);
    ASSERT_TRUE(Idle());
    QList<TKVSpinEdit*> offsets = w.frmCOMVirtualOffset->grpVirtualOffset->findChildren<TKVSpinEdit*>();
    ASSERT_EQ(offsets.size(), 11);
    // findChildren promises nothing about positions on the form, so the edits are put in order
    // from top to bottom before the gaps are measured.
    std::sort(offsets.begin(), offsets.end(), [](TKVSpinEdit* a, TKVSpinEdit* b) { return a->Top() < b->Top(); });
    EXPECT_EQ(offsets.first()->Top(), 10);
    for (int i = 0; i < offsets.size(); ++i) {
        EXPECT_EQ(offsets[i]->Width(), 100);
        EXPECT_EQ(offsets[i]->ValueType(), vtHex);
        // Four hexadecimal digits are just enough for the two bytes of an offset register, up to
        // FFFF.
        EXPECT_EQ(offsets[i]->MaxLength(), 4);
        if (i > 0) EXPECT_EQ(offsets[i]->Top(), offsets[i - 1]->Top() + offsets[i - 1]->Height() + 10);
    }
    EXPECT_EQ(offsets.last()->RegName(), QStringLiteral("COM_Virtual_Offset_Log"));
    EXPECT_EQ(w.frmCOMVirtualOffset->grpVirtualOffset->Caption(), QStringLiteral("Смещения виртуальных регистров"));

    Choose(w.frmNtp->cbbOn, 1);
    EXPECT_TRUE(w.frmNtp->pnlAdition->Visible());
    Choose(w.frmNtp->cbbOn, 0);
    EXPECT_FALSE(w.frmNtp->pnlAdition->Visible());
    EXPECT_EQ(w.frmNtp->grpServer2->Caption(), QStringLiteral("IP адрес  сервера 2:"));

    // The placement is the family's, kept under the window's name.
    ClickTab(w.pgc, w.tsNtp);
    w.hide();
    // Hiding the window stores the active page. Pages count from 0, so SNTP, the fifth tab, is 4;
    // the default of -1 shows when nothing was stored.
    EXPECT_EQ(DB_KV610Forms->StorageIntValueDef(QStringLiteral("frmDezUdivuSettings\\pgc.TabIndex"), -1), 4);
    w.show();
    EXPECT_EQ(w.pgc->ActivePage(), w.tsNtp);

    // The window's handlers stand in for the client's while it is bound.
    int own = 0;
    // This handler plays the one the client had before a window came. It is set before the second
    // window is bound, so that window has to put it aside and later restore it.
    fInfo->Client->OnGetEmulData = [&own](TMBReg*, TBytes&) { ++own; };
    auto other = std::make_unique<TfrmDezUdivuSettings>();
    other->SetInfo(fInfo.get());
    other->frm2RS485Settings->KVUpdate();
    ASSERT_TRUE(Idle());
    // The second window reads its port from its own emulation handler, so the counter must not
    // move, and yet the control shows a value.
    EXPECT_EQ(own, 0);
    EXPECT_EQ(other->frm2RS485Settings->cbbSpeed->Text(), QStringLiteral("115200"));
    other->SetOldEmulEvents();
    other.reset();
    // With the second window gone, a read through the first window's registers has to reach the
    // counting handler again.
    w.frm2RS485Settings->dm->DBLetter->ReadAllRegs();
    ASSERT_TRUE(Idle());
    EXPECT_GT(own, 0);
}

// An emulated board register without its RegData row is named in the error.
TEST_F(KV610BoardSettings, AnEmulatedRegisterWithoutItsRowIsNamed)
{
    TScopedRecordingMessageBoxes boxes;
    TfrmDezUdivuSettings& w = Open(false, QString::fromLatin1(cWithGoose) +
                                              QStringLiteral("DELETE FROM RegData WHERE RegName = 'COM_NTP_Summer';"));
    ClickTab(w.pgc, w.tsNtp);
    // The outcome of the wait is not checked, because this read is meant to fail; what counts is
    // the message box it leaves behind.
    Idle();
    QStringList texts;
    for (const auto& box : boxes.Requests())
        texts << box.Text;
    // Exactly one box must name the register: the error has to be reported, and not once for every
    // register of the tab.
    EXPECT_EQ(texts.filter(QStringLiteral("RegName 'COM_NTP_Summer' is not found in table 'RegData'")).size(), 1)
        << texts.join('\n').toStdString();
}

// The 103 tab's buttons open the selection of watched or queried inputs and outputs: a board's bits
// in its group, the whole-board buttons, saving the shown tab's register alone, then the reload and
// the register read again.
TEST_F(KV610BoardSettings, The103ListsAreChosenPerBoardAndSavedPerTab)
{
    TfrmDezUdivuSettings& w = Open(true);
    ASSERT_TRUE(Idle());
    TfrmCOMProt103& p = *w.frmCOMProt103;
    EXPECT_EQ(p.btnWatch->Caption(), QStringLiteral("Отслеживаемые DI/KL"));
    EXPECT_EQ(p.btnQuery->Caption(), QStringLiteral("Опрашиваемые DI/KL"));
    EXPECT_EQ(p.btnWatch->Top(), 30);
    EXPECT_EQ(p.btnQuery->Top(), p.btnWatch->Top() + p.btnWatch->Height() + 20);
    EXPECT_EQ(p.btnWatch->Left(), 10);
    EXPECT_EQ(p.btnQuery->Width(), p.grp103->Width() - 20);
    EXPECT_FALSE(p.IsChanged());
    {
        // This copy is made just for its size, in a block of its own, so it is gone before the
        // button opens the real window.
        TfrmCOMProt103_DI_KL fresh;
        EXPECT_EQ(fresh.ClientWidth(), 753);
        EXPECT_EQ(fresh.ClientHeight(), 446);
    }

    bool shown = false;
    // Has to be set up before the click at the end, because the click stays in the modal loop
    // until the window closes. The flag shown proves that the steps in here ran at all.
    WhenModal<TfrmCOMProt103_DI_KL>([&](TfrmCOMProt103_DI_KL* s) {
        shown = true;
        EXPECT_EQ(frmCOMProt103_DI_KL.data(), s);
        EXPECT_EQ(s->btnSave->Caption(), QStringLiteral("Сохранить"));
        EXPECT_EQ(s->btnClose->Caption(), QStringLiteral("Закрыть"));
        ProcessEventsUntil([&] { return fInfo->Client->CountPendingTransactions() == 0; }, 5000);
        // Opening reads only the register of the shown tab: 6 bytes at 0x520409, the watched
        // inputs.
        EXPECT_TRUE(Frames().contains("05 43 52 04 09 06 92 AA")) << Frames().join('\n').toStdString();
        QList<TKVComboBox*> di2 = s->grpDI[1]->findChildren<TKVComboBox*>();
        ASSERT_EQ(di2.size(), 11);
        for (int i = 0; i < di2.size(); ++i) {
            EXPECT_EQ(di2[i]->RegName(), QStringLiteral("COM_103_Watch_DI"));
            // All the boxes share one register and differ by bit. A board has 11 inputs, so the
            // second board starts at bit 11 and ends at bit 21.
            EXPECT_EQ(di2[i]->BitNumber(), 11 + i);
        }
        EXPECT_EQ(s->grpKL[3]->findChildren<TKVComboBox*>().size(), 10);
        EXPECT_FALSE(s->btnSave->Enabled());

        ClickTab(s->pgc, s->tsKL);
        ProcessEventsUntil([&] { return fInfo->Client->CountPendingTransactions() == 0; }, 5000);
        s->grpKL[2]->findChild<TfrmCntrlBtn*>()->btnOnAll->Click();
        const QList<TKVComboBox*> kl3 = s->grpKL[2]->findChildren<TKVComboBox*>();
        ASSERT_EQ(kl3.size(), 10);
        for (int i = 0; i < kl3.size(); ++i) {
            // Outputs come ten to a board, so the third board has bits 20 to 29.
            EXPECT_EQ(kl3[i]->BitNumber(), 20 + i);
            EXPECT_EQ(kl3[i]->ItemIndex(), 1);
        }
        EXPECT_TRUE(s->btnSave->Enabled());
        QDir().mkpath(QStringLiteral(VORNA_BUILD_DIR "/artefacts"));
        const QImage grab = s->grab().toImage();
        EXPECT_TRUE(ImageNotBlank(grab));
        EXPECT_TRUE(grab.save(QStringLiteral(VORNA_BUILD_DIR "/artefacts/kv610-board-103-lists.png")));
        const int before = int(Frames().size());
        s->btnSave->Click();
        ProcessEventsUntil([&] { return frmIECWaitForm.isNull() && Frames().mid(before).contains("05 43 52 04 0F 05 D1 0B"); },
                           10000);
        const QStringList sent = Frames().mid(before);
        QStringList board;
        // Reads of the settings area belong to the window underneath and are left out. What
        // remains must be one write, the reload and one read, with no write of the inputs.
        for (const QString& f : sent)
            if (!f.startsWith("05 43 53")) board << f;
        ASSERT_EQ(board.size(), 3) << sent.join('\n').toStdString();
        // Bits 20 to 29 of the 5-byte register, lowest byte first: 20 to 23 are the upper half of
        // the third byte, F0, and 24 to 29 the lower six bits of the fourth, 3F. The bits of the
        // other boards stay zero.
        EXPECT_TRUE(board[0].startsWith("05 65 52 04 0F 05 00 00 F0 3F 00 ")) << board[0].toStdString();
        EXPECT_EQ(board[1], "05 68 33 11 55 C8");
        EXPECT_EQ(board[2], "05 43 52 04 0F 05 D1 0B");

        // The page switched without the change's refresh: the refresh itself is what is asked.
        auto* other = new TTabSheet(s);
        other->SetPageControl(s->pgc);
        const TNotifyEvent change = s->pgc->OnChange();
        // Without its handler the page control switches silently, so the error is raised by the
        // direct KVUpdate call inside RaisedBy and not in the middle of the page change.
        s->pgc->SetOnChange(TNotifyEvent());
        s->pgc->SetActivePage(other);
        s->pgc->SetOnChange(change);
        EXPECT_EQ(RaisedBy([s] { s->KVUpdate(); }), QStringLiteral("Error page index"));
        // Goes back to a page the window knows before closing it. The close ends the modal loop
        // and lets the click below return.
        ClickTab(s->pgc, s->tsDI);
        s->btnClose->Click();
    });
    p.btnWatch->Click();
    EXPECT_TRUE(shown);
    // The global pointer follows the window's life: it was the shown window during the modal loop
    // and is null once the click has returned.
    EXPECT_TRUE(frmCOMProt103_DI_KL.isNull());
}
