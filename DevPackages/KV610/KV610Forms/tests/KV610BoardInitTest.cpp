// The communication board's settings registers and its initialisation: the register families against the
// family forms database, the initialisation's traffic over a line in its order, what stops it before
// anything is sent, and the emulated board.
#include "KV610Model.h"

#include "Exception.h"
#include "KV610/KV610Forms/IEC/udmCOMInit.h"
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
    TSQLiteStatement st(db, QStringLiteral("SELECT printf('%06X', Address), Count, ValueType, TypeName, FuncRead, "
                                           "FuncWrite FROM AddressMap WHERE Name = ?1"));
    st.Bind(1, Name);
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
    EXPECT_EQ(bits.mid(0, 2), QStringList({"COM_Virtual_Bit_DI_Start", "COM_Virtual_Bit_DI_End"}));
    EXPECT_EQ(bits.last(), "COM_Virtual_Bit_KvitEvent_End");
    EXPECT_EQ(TdmCOMInit::Get_COM_Ntp_RegNames().size(), 17);
    EXPECT_EQ(TdmCOMInit::Get_Virtual_Offset_RegNames().size(), 11);
    EXPECT_EQ(TdmCOMInit::Get_COM_103_RegNames().size(), 6);
    EXPECT_EQ(TdmCOMInit::Get_Virtual_Byte_RegNames().size(), 40);
    EXPECT_EQ(TdmCOMInit::Get_COM_MMS_Settings_Byte(), QStringList{"COM_MMS_SettingsByte"});

    // Every name is described once, read with 0x43 and written with 0x65.
    InstallForms();
    QStringList all = TdmCOMInit::Get_COM_Ether_RegNames(1) + ether + TdmCOMInit::Get_COM_RS485_RegNames(2) + rs +
                      TdmCOMInit::Get_COM_Ntp_RegNames() + TdmCOMInit::Get_Virtual_Offset_RegNames() +
                      TdmCOMInit::Get_COM_103_RegNames() + bits + TdmCOMInit::Get_Virtual_Byte_RegNames() +
                      TdmCOMInit::Get_COM_MMS_Settings_Byte();
    for (const QString& name : all) {
        const QString row = FormsRow(Forms(), name);
        EXPECT_TRUE(row.endsWith("|67|101")) << name.toStdString() << " " << row.toStdString();
    }
    // The layout the board's memory has.
    struct TCase
    {
        const char* Name;
        const char* Row;
    };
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

class KV610BoardInit : public KV610Model
{
protected:
    void TearDown() override
    {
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
        if (!Extra.isEmpty()) {
            TSQLiteConnection db;
            db.Open(Model(), TSQLiteConnection::TOpenMode::ReadWrite);
            db.ExecScript(Extra);
        }
        StartModel();
        TKV610Test_DevInfo descriptor(!OverALine);
        descriptor.ModBusMap = fMap.get();
        fInfo.reset(static_cast<TKV610_RootInfo*>(descriptor.CreateDevInfo(OverALine ? 5 : 0)));
        if (!OverALine) return;
        const QString why = TPtyModbusSlave::RelaySimUnavailable();
        if (!why.isEmpty()) FAIL() << why.toStdString();
        const QString copy = fSim.filePath("KV610Test.db");
        ASSERT_TRUE(QFile::copy(Model(), copy));
        QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
        // The board's memory: versions, the 103/104 area and the settings area.
        const QJsonObject scenario{{"memory", QJsonObject{{"0x500000", "00 7B 00 17 2A 01 00 65"},
                                                          {"0x520000", QString(QByteArray(1280, 0).toHex())},
                                                          {"0x530000", QString(QByteArray(0x300, 0).toHex())}}}};
        TPtyModbusSlave::TOptions options = TPtyModbusSlave::RelaySimOptions({copy}, scenario, fSim.path());
        options.SlaveAddress = 5;
        ASSERT_TRUE(fLine.Start(options)) << fLine.Error().toStdString();
        fRtu.SetComSettings(TComSet{fLine.MasterPath(), br115200, psNone, db8, sb1, 3, 400});
        fRtu.Open();
        fInfo->Client->Connection()->SetRTU(&fRtu);
    }
    QStringList Frames() const { return TPtyModbusSlave::WithoutRetries(fLine.RelaySimRequests()); }

    QTemporaryDir fSim;
    TPtyModbusSlave fLine;
    TMBRTUConnection fRtu;
    std::unique_ptr<TKV610_RootInfo> fInfo;
};

struct TInitCase
{
    const char* Name;
    const char* Extra;
    bool Settings;
};

class KV610BoardInitOnTheLine : public KV610BoardInit, public ::testing::WithParamInterface<TInitCase>
{
};

} // namespace

TEST_P(KV610BoardInitOnTheLine, FactorySettingsThe103DataTheDefaultsThenTheReload)
{
    Start(true, QString::fromLatin1(GetParam().Extra));
    TScopedRecordingMessageBoxes boxes;
    TdmCOMInit::InitDezUdivu(nullptr, fInfo.get());
    ASSERT_TRUE(ProcessEventsUntil([&] { return dmCOMInit.isNull(); }, 20000)) << Frames().join('\n').toStdString();
    ProcessEventsUntil([&] { return fInfo->Client->CountPendingTransactions() == 0; }, 5000);

    QStringList board;
    for (const QString& frame : Frames())
        if (frame.startsWith("05 68") || frame.startsWith("05 65")) board << frame;
    ASSERT_GE(board.size(), 5) << Frames().join('\n').toStdString();
    EXPECT_EQ(board.first(), "05 68 33 12 15 C9");
    EXPECT_TRUE(board[1].startsWith("05 65 52 00 00 20 ")) << board[1].toStdString();
    QStringList rest = board.mid(1);
    while (!rest.isEmpty() && rest.first().startsWith("05 65 52 00")) rest.removeFirst();
    QStringList expected{"05 65 52 04 01 08 4B 56 36 31 30 2D 54 31 52 5A", "05 65 52 04 00 01 A2 7F 20"};
    if (GetParam().Settings) expected << "05 65 53 00 10 04 C0 A8 00 FE 7D 5C" << "05 65 53 00 42 01 02 E3 BC";
    expected << "05 68 33 11 55 C8";
    EXPECT_EQ(rest, expected);
    EXPECT_TRUE(boxes.Requests().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Defaults, KV610BoardInitOnTheLine,
    ::testing::Values(TInitCase{"Marked", "", true},
                      TInitCase{"NoneMarked", "UPDATE RegData SET DevUst_ComDefault = 0;", false}),
    [](const ::testing::TestParamInfo<TInitCase>& Info) { return std::string(Info.param.Name); });

// An initialisation that cannot be built sends nothing: the board keeps its settings.
TEST_F(KV610BoardInit, AnErrorInTheBuildSendsNothing)
{
    Start(true, QStringLiteral("DELETE FROM Storage WHERE Section = 'ComInit_103_104' AND \"Key\" = 'DevFunction';"));
    EXPECT_EQ(RaisedBy([&] { TdmCOMInit::InitDezUdivu(nullptr, fInfo.get()); }),
              QStringLiteral("103, 104 protocol device function not in range"));
    EXPECT_TRUE(dmCOMInit.isNull());
    SpinUntil([] { return false; }, 500);
    for (const QString& frame : Frames())
        EXPECT_FALSE(frame.startsWith("05 68") || frame.startsWith("05 65")) << frame.toStdString();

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
    const int right = std::max(w.lblDevName->Left() + w.lblDevName->Width(), w.lblFuncType->Left() + w.lblFuncType->Width());
    EXPECT_EQ(w.lblDevNameValue->Left(), right + 15);
    EXPECT_EQ(w.lblFuncTypeValue->Left(), right + 15);

    w.btnWrite->Click();
    ASSERT_TRUE(ProcessEventsUntil([&] { return Frames().contains("05 65 52 04 00 01 A2 7F 20"); }, 5000))
        << Frames().join('\n').toStdString();
    const QStringList frames = Frames();
    EXPECT_LT(frames.indexOf("05 65 52 04 01 08 4B 56 36 31 30 2D 54 31 52 5A"), frames.indexOf("05 65 52 04 00 01 A2 7F 20"));
    EXPECT_GE(frames.indexOf("05 65 52 04 01 08 4B 56 36 31 30 2D 54 31 52 5A"), 0);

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
    EXPECT_FALSE(w.btnWrite->Enabled());
    w.SetDevInfo(fInfo.get());
    ASSERT_TRUE(w.btnWrite->Enabled());
    const auto row = [&w](int Row) {
        QStringList cells;
        for (int c = 0; c < w.grdTbl->ColCount(); ++c)
            cells << w.grdTbl->Cells(c, Row);
        return cells.join(u'|');
    };
    ASSERT_EQ(w.grdTbl->RowCount(), 4);
    EXPECT_EQ(row(0), QStringLiteral("№|Тэг|Адрес|Канал|Знач. нор.|Данные"));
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
    auto* group = new TGroupBox(&form);
    group->SetParent(&form);
    auto* nested = new TPanel(&form);
    nested->SetParent(group);
    auto* outside = new TKVComboBox(&form);
    outside->SetParent(&form);
    QList<TKVComboBox*> boxes;
    int changes = 0;
    for (TWinControl* parent : {static_cast<TWinControl*>(group), static_cast<TWinControl*>(group),
                                static_cast<TWinControl*>(nested)}) {
        auto* box = new TKVComboBox(&form);
        box->SetParent(parent);
        boxes << box;
    }
    for (TKVComboBox* box : boxes + QList<TKVComboBox*>{outside}) {
        box->Items()->Add(QStringLiteral("Откл."));
        box->Items()->Add(QStringLiteral("Вкл."));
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
    EXPECT_GE(changes, 3);
    buttons->btnOffAll->Click();
    for (TKVComboBox* box : boxes)
        EXPECT_EQ(box->ItemIndex(), 0);
}
