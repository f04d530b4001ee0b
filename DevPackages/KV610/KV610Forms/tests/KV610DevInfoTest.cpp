// The information page of the test model in emulation: the decoded type code, the firmware versions
// of every board, the device version line and a board-version value that does not parse.
#include "KV610Model.h"

#include "Exception.h"
#include "ExceptionGuard.h"
#include "Grids.h"
#include "KV610/KV610Forms/Units/uDevCode.h"
#include "KV610/KV610Forms/Units/ufrmDevInfo.h"
#include "ModbusTestSlave.h"
#include "StdCtrls.h"
#include "TFDConnection.h"
#include "TMBClient.h"
#include "TMBReg.h"
#include "TMBRegs.h"
#include "uMBLetters.h"
#include "udmComCheck.h"

namespace {

using TRows = QList<QPair<QString, QString>>;

// Pairs column 0 with column 1 in row order, so comparing the result also catches a missing, extra
// or moved row.
TRows Rows(const TStringGrid* Grid)
{
    TRows rows;
    for (int r = 0; r < Grid->RowCount(); ++r)
        rows.append({Grid->Cells(0, r), Grid->Cells(1, r)});
    return rows;
}

QStringList Values(const TStringGrid* Grid)
{
    QStringList values;
    for (int r = 0; r < Grid->RowCount(); ++r)
        values.append(Grid->Cells(1, r));
    return values;
}

// Each test calls StartModel before Device, then builds the page on the object Device returns.
// Tests that read also call KVActive before the first Refresh.
class KV610DevInfo : public KV610Model
{
protected:
    // The returned object gets only a raw pointer to the fixture's map, so it has to be gone
    // before fMap is. The tests ensure this by holding it in a local.
    std::unique_ptr<TKV610_RootInfo> Device()
    {
        auto info = std::make_unique<TKV610Test_RootInfo>();
        info->SetKV610_ModBusMap(fMap.get());
        info->CreateAppointment();
        info->InitKV610_ModBusMap();
        info->SetEmul(true);
        info->SetAdres(0);
        return info;
    }
    // A refresh of the page with the identity read before it; waits for both groups.
    static bool Refresh(TKV610_RootInfo& Info, TfrmDevInfo& Page)
    {
        int heard = 0;
        Info.SetOnAdditionalRegResive(TNotifyEvent([&heard](QObject*) { ++heard; }));
        Info.GetAdditionalReg();
        Page.KVUpdate();
        return ProcessEventsUntil(
            [&] {
                // The identity callback alone is not enough, because the page reads a group of its
                // own. The row 3 check matters only on a new page: later the cell already holds
                // text and the other three conditions carry the wait.
                return heard > 0 && Info.Client->CountPendingTransactions() == 0 &&
                       !Page.DBLetter->RunActive() && Page.lstPoVer->Cells(1, 3) != "";
            },
            5000);
    }
};

} // namespace

TEST_F(KV610DevInfo, TheReadShowsTheDecodedTypeCodeAndEveryBoardsVersion)
{
    StartModel();
    const auto info = Device();
    TfrmDevInfo page;
    page.Init(info.get());
    // The decoding rules are loaded by Init, before anything is read. Each of the three parts
    // becomes one row below the specification row.
    EXPECT_EQ(page.CodeInfo->NumbersInfo.size(), 3);
    page.KVActive();
    ASSERT_TRUE(Refresh(*info, page));

    EXPECT_EQ(Rows(page.lstSpec), TRows({{"Спецификация", "12341100"},
                                         {"Платы KL", "3 платы"},
                                         {"Платы DI", "4 платы"},
                                         {"Плата связи", "Нет"}}));
    ASSERT_EQ(page.lstPoVer->RowCount(), 9);
    EXPECT_EQ(page.lstPoVer->Cells(0, 0), "Версия ПО CPU");
    EXPECT_EQ(page.lstPoVer->Cells(0, 1), "Версия ПО аналоговой платы");
    EXPECT_EQ(page.lstPoVer->Cells(0, 2), "Версия ПО платы питания");
    EXPECT_EQ(page.lstPoVer->Cells(0, 3), "Версии плат входов 1, 2");
    // Compares rows 0 to 7 of nine. Row 7 reads "Нет платы" because this type code decodes to no
    // communication board.
    EXPECT_EQ(Values(page.lstPoVer).mid(0, 8),
              QStringList({"1.23", "0.45", "1.26", "1.1", "3.0", "1.0", "-", "Нет платы"}));
    EXPECT_TRUE(page.lblDevVersion->Visible());
    EXPECT_EQ(page.lblDevVersion->Caption(), "Версия устройства: 01");
    EXPECT_FALSE(page.IsChange());

    // Another type code and a named module: the rows change in place.
    fMap->DBCon->ExecSQL("UPDATE RegData SET EmulData = X'0102020302030000' WHERE RegName = 'INFO_COD'");
    // Each byte of the new data is one digit: 01 02 02 03 02 03 00 00 reads as 12232300. The
    // module name then replaces "Нет платы" in row 7.
    page.SetCom_Mod_Name("MDL01");
    ASSERT_TRUE(Refresh(*info, page));
    EXPECT_EQ(Rows(page.lstSpec), TRows({{"Спецификация", "12232300"},
                                         {"Платы KL", "2 платы"},
                                         {"Платы DI", "3 платы"},
                                         {"Плата связи", "С GOOSE"}}));
    EXPECT_EQ(page.lstPoVer->Cells(1, 7), "MDL01");
}

// With a board in the type code the device object's board check gives rows 7 and 8 their keys and values;
// a board the check finds absent shows "Нет платы", and a named module still wins.
TEST_F(KV610DevInfo, TheBoardRowsComeFromTheDeviceObjectsBoardCheck)
{
    StartModel();
    // Reads as 12222300, with the same 23 in digits five and six as the code shown as "С GOOSE"
    // above. It is set before Device so that the first read already sees it.
    fMap->DBCon->ExecSQL("UPDATE RegData SET EmulData = X'0102020202030000' WHERE RegName = 'INFO_COD'");
    const auto info = Device();
    TfrmDevInfo page;
    page.Init(info.get());
    page.KVActive();
    ASSERT_TRUE(Refresh(*info, page));
    // No check yet: the keys stay "-", row 7 says there is no board.
    EXPECT_EQ(page.lstPoVer->Cells(0, 7), "-");
    EXPECT_EQ(page.lstPoVer->Cells(1, 7), "Нет платы");

    // Has to come before the request, which goes through ComCheckInDev.
    info->CreateChekComInDev();
    int calls = 0;
    info->ComCheckInDev->SendRequest([&calls](TdmComCheck*) { ++calls; });
    ASSERT_TRUE(ProcessEventsUntil([&] { return calls > 0; }, 5000));
    // Renews the keys of rows 7 and 8 from the finished check; the refresh after it brings the
    // values. Later refreshes in this test need no second call, as the keys stay the same.
    page.InitComCaptions();
    ASSERT_TRUE(Refresh(*info, page));
    EXPECT_EQ(Rows(page.lstPoVer).mid(7), TRows({{"Версия ПО платы связи", "1.23 (0.23.42.1)"},
                                                 {"Версия загрузчика платы связи", "1.01"}}));

    // Erased serial: the version alone.
    fMap->DBCon->ExecSQL("UPDATE RegData SET EmulData = X'FFFFFFFF' WHERE RegName = 'COM_SerialNumber'");
    // Without the reset the wait below would end at once on the count left by the first check.
    calls = 0;
    info->ComCheckInDev->SendRequest([&calls](TdmComCheck*) { ++calls; });
    ASSERT_TRUE(ProcessEventsUntil([&] { return calls > 0; }, 5000));
    ASSERT_TRUE(Refresh(*info, page));
    // A serial of all FF bytes is shown as a dash, while the parentheses stay.
    EXPECT_EQ(page.lstPoVer->Cells(1, 7), "1.23 (-)");
    page.SetCom_Mod_Name("MDL01");
    ASSERT_TRUE(Refresh(*info, page));
    EXPECT_EQ(page.lstPoVer->Cells(1, 7), "MDL01");
}

TEST_F(KV610DevInfo, VersionTextsShowAPointAndTwoDecimalsForZero)
{
    StartModel();
    const auto info = Device();
    TfrmDevInfo page;
    page.Init(info.get());
    page.KVActive();
    struct Case
    {
        const char* text;
        const char* shown;
    };
    // Zero gains two decimals, a decimal comma becomes a point, and a text already in that form
    // passes unchanged.
    for (const Case c : {Case{"0", "0.00"}, Case{"1,23", "1.23"}, Case{"2.05", "2.05"}}) {
        TMBReg* cpu = info->DBLetter->Regs()->GetItemByName("INFO_VERCPU");
        ASSERT_NE(cpu, nullptr);
        // Works on a copy of the whole value, so only the text differs when it is written back.
        TRegValue v = cpu->Value();
        v.Srt = QString::fromUtf8(c.text);
        cpu->SetValue(v);
        // Calls the handler directly instead of refreshing, since a real read would overwrite the
        // text just set.
        page.OnInfoReadAllReg(info.get());
        EXPECT_EQ(page.lstPoVer->Cells(1, 0), QString::fromUtf8(c.shown)) << c.text;
    }
}

TEST_F(KV610DevInfo, TheVersionLineNeedsAnIdentOfSixteenCharacters)
{
    StartModel();
    const auto info = Device();
    // These have 15 and 17 characters, one either side of the accepted length. KV610-TEST-DEV01
    // has 16.
    for (const char* ident : {"KV610-TEST-DEV1", "KV610-TEST-DEV012"}) {
        fMap->SetDevIdent("KV610-Test", QString::fromLatin1(ident), QString());
        TfrmDevInfo page;
        page.Init(info.get());
        // Shown by hand first, so the check below proves that KVUpdate hides the label and not
        // that it merely started hidden.
        page.lblDevVersion->SetVisible(true);
        page.KVUpdate();
        EXPECT_FALSE(page.lblDevVersion->Visible()) << ident;
        EXPECT_EQ(page.lblDevVersion->Caption(), "") << ident;
    }
}

TEST_F(KV610DevInfo, ABoardVersionWithoutItsPairIsReportedAndThePageGoesOn)
{
    StartModel();
    const auto info = Device();
    TfrmDevInfo page;
    page.Init(info.get());
    page.KVActive();
    ASSERT_TRUE(Refresh(*info, page));
    QStringList reported;
    // Collects what the page reports instead of letting it reach the usual handler, which is put
    // back before the checks.
    const TExceptionHandler old =
        SetApplicationExceptionHandler([&reported](const Exception& e) { reported << e.Message(); });
    // Board versions sit in the page's own group, unlike INFO_VERCPU, which is in the device
    // object's.
    TMBReg* di12 = page.DBLetter->Regs()->GetItemByName("MB_VERDI12");
    ASSERT_NE(di12, nullptr);
    TRegValue v = di12->Value();
    // One version where the register should carry two, so parsing fails; rows 3 and 4 keep the
    // texts of the last good read.
    v.Srt = "1.1";
    di12->SetValue(v);
    page.DBLetter->OnReadAllRegs(page.DBLetter);
    SetApplicationExceptionHandler(old);
    // Exactly one report is expected, naming the register.
    EXPECT_EQ(reported, QStringList({"MB_VERDI12 value parse error"}));
    EXPECT_EQ(page.lstPoVer->Cells(1, 3), "1.1");
    EXPECT_EQ(page.lstPoVer->Cells(1, 4), "3.0");
    // The next read puts it right.
    ASSERT_TRUE(Refresh(*info, page));
    EXPECT_EQ(Values(page.lstPoVer).mid(3, 4), QStringList({"1.1", "3.0", "1.0", "-"}));
}
