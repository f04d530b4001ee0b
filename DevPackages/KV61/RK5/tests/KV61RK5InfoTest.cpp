// The device object on an emulated client over a copy of the built model database: what it reads for the
// scan list, how it shows the identity registers, the virtual type code, its handler list, the
// user-info message to its window and the model's translations.

#include "RK5Fixture.h"

#include "uKV61RK5_Info.h"
#include "uKV61RK5_ModBusMap.h"
#include "uKV61_LibRK5.h"
#include "uCtrlUtilsRK5.h"

#include "Exception.h"
#include "ExtCtrls.h"
#include "Forms.h"
#include "Menus.h"
#include "ModalDriver.h"
#include "TMBClient.h"
#include "uBaseInputQuery.h"
#include "TMBReg.h"
#include "TMBRegs.h"
#include "uDBAutoFill.h"
#include "uKVMessages.h"
#include "uMBErrorForm.h"
#include "StdCtrlsExt.h"
#include "TStrings.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QEvent>
#include <QPointer>
#include <QThread>
#include <QWidget>
#include <memory>

namespace {

template <class F> bool SpinUntil(F Done, int Ms = 3000)
{
    QElapsedTimer t;
    t.start();
    while (!Done() && t.elapsed() < Ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(1);
    }
    return Done();
}

// Counts the user-info messages it gets.
class TCountingWindow : public QWidget
{
public:
    bool event(QEvent* e) override
    {
        if (e->type() == QEvent::Type(WM_UPDATE_USER_INFO)) {
            ++Received;
            DevObj = static_cast<TUpdateUserInfoEvent*>(e)->DevObj;
            return true;
        }
        return QWidget::event(e);
    }
    int Received = 0;
    QObject* DevObj = nullptr;
};

class KV61RK5Info : public RK5Program
{
protected:
    void TearDown() override
    {
        fInfo.reset();
        delete KV61RK5_ModBusMap;
        KV61RK5_ModBusMap = nullptr;
        DestroyKV61_LibRK5();
        RK5Program::TearDown();
    }
    // The package's library and map, and a device object at address 5.
    void StartInfo(bool Emul = true)
    {
        StartProgram();
        CreateKV61_LibRK5();
        KV61RK5_ModBusMap = new TKV61RK5_ModBusMap(nullptr);
        fInfo = std::make_unique<TKV61RK5_Info>();
        fInfo->SetEmul(Emul);
        fInfo->SetAdres(5);
    }
    // The language row of the type-code input query.
    void AddTypeCodeQuery()
    {
        Run(ProgFile("LangData.db"), "INSERT INTO Storage VALUES ('MainProg', 'AssignSpecValue', "
                                     "'Код исполнения|Введите код исполнения', 'Type code|Enter the type code', "
                                     "'Код виконання|Введіть код виконання')");
    }
    void SetData(const char* Name, const char* Hex)
    {
        TMBReg* reg = fInfo->DBLetter->Regs()->GetItemByName(QString::fromLatin1(Name));
        ASSERT_NE(reg, nullptr) << Name;
        reg->SetDataAr(QByteArray::fromHex(Hex));
    }
    QByteArray StoredSpec(const QString& Path)
    {
        TSQLiteConnection db;
        db.Open(Path, TSQLiteConnection::TOpenMode::ReadOnly);
        TSQLiteStatement st(db, "SELECT EmulData FROM RegData WHERE RegName = 'INFO_COD'");
        return st.Step() ? st.Column(0).toByteArray().toHex(' ').toUpper() : QByteArray("none");
    }
    std::unique_ptr<TKV61RK5_Info> fInfo;
};

} // namespace

TEST_F(KV61RK5Info, ReadsTheIdentityForTheScanList)
{
    StartInfo();
    EXPECT_EQ(fInfo->DBLetter->Regs()->Count(), 9);
    EXPECT_EQ(fInfo->Client->CountPendingTransactions(), 0);
    EXPECT_EQ(fInfo->GetAdres(), 5);
    EXPECT_EQ(fInfo->DeviceName(), "KV61-RK5");
    EXPECT_EQ(fInfo->DevType(), "KV61_RK5");

    int calls = 0;
    QObject* sender = nullptr;
    fInfo->SetOnAdditionalRegResive(TNotifyEvent([&](QObject* s) {
        ++calls;
        sender = s;
    }));
    fInfo->GetAdditionalReg();
    ASSERT_TRUE(SpinUntil([&] { return calls > 0; }));
    QCoreApplication::processEvents();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(sender, fInfo.get());
    EXPECT_EQ(fInfo->Spec(), "21431120");
    EXPECT_EQ(fInfo->Serial(), "00000123");
    EXPECT_EQ(fInfo->SubStation(), "Б-3");
    EXPECT_EQ(fInfo->Fider(), "Ф-12");
    EXPECT_EQ(fInfo->POVers(), "1.36");
    EXPECT_TRUE(fInfo->Need_KTN0());
    QString caption, value;
    EXPECT_TRUE(fInfo->GetRegValues(TRK5InfoRegValueType::irvSerial, caption, value));
    EXPECT_EQ(value, "00000123");
    EXPECT_EQ(caption, "Серийный номер");
}

TEST_F(KV61RK5Info, SerialAndVersionAsTheListShowsThem)
{
    StartInfo();
    const struct
    {
        const char* Serial;
        const char* SerialText;
        const char* Version;
        const char* VersionText;
        bool NeedKTN0;
    } cases[] = {{"0000007B", "00000123", "0103", "1.03", false},
                 {"075BCD15", "123456789", "0122", "1.34", false},
                 {"00000000", "00000000", "0123", "1.35", true},
                 {"", "00000000", "01", "1.00", false}}; // too short: absent bytes count as 0
    for (const auto& c : cases) {
        SetData("INFO_SN", c.Serial);
        SetData("INFO_VERPO", c.Version);
        EXPECT_EQ(fInfo->Serial(), c.SerialText) << c.Serial;
        EXPECT_EQ(fInfo->POVers(), c.VersionText) << c.Version;
        EXPECT_EQ(fInfo->Need_KTN0(), c.NeedKTN0) << c.Version;
    }
}

TEST_F(KV61RK5Info, WithoutTheVersionRegisterNothingIsReadOutside)
{
    Run(Model(), "DELETE FROM AddressMap WHERE Name = 'INFO_VERPO'");
    StartInfo();
    EXPECT_EQ(fInfo->DBLetter->Regs()->Count(), 8);
    EXPECT_EQ(fInfo->POVers(), "<Error>");
    EXPECT_FALSE(fInfo->Need_KTN0());
}

TEST_F(KV61RK5Info, AVirtualTypeCodeLandsInTheDataFoldersCopy)
{
    StartInfo();
    const QByteArray shipped = StoredSpec(Model());
    fInfo->SetVirtualSpec("12A4");
    // The register's text ends at its trailing blanks.
    ASSERT_TRUE(SpinUntil([&] { return fInfo->Spec() == "12 4"; })) << fInfo->Spec().toStdString();
    QDirIterator copies(fData.path(), {"KV61_RK5.db"}, QDir::Files, QDirIterator::Subdirectories);
    ASSERT_TRUE(copies.hasNext());
    const QString copy = copies.next();
    EXPECT_TRUE(copy.endsWith("/DevMap/KV61/KV61_RK5.db")) << copy.toStdString();
    EXPECT_EQ(StoredSpec(copy), "31 32 20 34 20 20 20 20");
    EXPECT_EQ(StoredSpec(Model()), shipped);
}

TEST_F(KV61RK5Info, AVirtualTypeCodeNeedsItsRegister)
{
    Run(Model(), "DELETE FROM AddressMap WHERE Name = 'INFO_COD'");
    StartInfo();
    try {
        fInfo->SetVirtualSpec("1");
        ADD_FAILURE() << "no exception";
    } catch (const ERegNotFoundException& e) {
        EXPECT_EQ(e.Message(), "Reg with name 'INFO_COD' not found in ModBus map");
    }
    EXPECT_EQ(fInfo->Spec(), "<Error>");
}

TEST_F(KV61RK5Info, HandlersAreKeptOnceAndClearedByAnEmptyOne)
{
    StartInfo();
    int calls = 0;
    const TNotifyEvent handler([&](QObject*) { ++calls; });
    fInfo->SetOnAdditionalRegResive(handler);
    fInfo->SetOnAdditionalRegResive(handler);
    fInfo->GetAdditionalReg();
    ASSERT_TRUE(SpinUntil([&] { return calls > 0; }));
    QCoreApplication::processEvents();
    EXPECT_EQ(calls, 1);

    fInfo->SetOnAdditionalRegResive(TNotifyEvent());
    fInfo->GetAdditionalReg();
    SpinUntil([] { return false; }, 200);
    EXPECT_EQ(calls, 1);
}

TEST_F(KV61RK5Info, UserInfoGoesOnlyToTheWindowOfARealRelay)
{
    StartInfo(true);
    auto* window = new TCountingWindow();
    fInfo->SetDevRootCtl(window);
    fInfo->UpdateUserInfo();
    QCoreApplication::processEvents();
    EXPECT_EQ(window->Received, 0);

    fInfo->SetEmul(false);
    fInfo->SetDevRootCtl(nullptr);
    fInfo->UpdateUserInfo();
    fInfo->SetDevRootCtl(window);
    fInfo->UpdateUserInfo();
    QCoreApplication::processEvents();
    EXPECT_EQ(window->Received, 1);
    EXPECT_EQ(window->DevObj, fInfo.get());

    // The window goes first: nothing is posted to it.
    delete window;
    EXPECT_EQ(fInfo->DevRootCtl(), nullptr);
    fInfo->UpdateUserInfo();
    QCoreApplication::processEvents();
}

TEST_F(KV61RK5Info, TranslationsOfTheModel)
{
    Run(Model(), "INSERT INTO Storage (Section, Key, Value) VALUES ('Translations;Ru', 'Strings', 'Пуск=Start');");
    StartInfo();
    fInfo->ReadLangTranslations();
    EXPECT_EQ(fInfo->GetLangTranslation("Пуск"), "Start");
    EXPECT_EQ(fInfo->GetLangTranslation(""), "");
    EXPECT_EQ(fInfo->GetLangTranslation("Стоп"), "Стоп");
}

TEST_F(KV61RK5Info, AnExceptionAnswerIsRaisedBeforeItIsReported)
{
    StartInfo();
    QObject* sender = nullptr;
    int raised = 0;
    fInfo->OnMBConError = TNotifyEvent([&](QObject* s) {
        ++raised;
        sender = s;
        // Reported afterwards.
        EXPECT_EQ(frmMBError(), nullptr);
    });
    // A missing answer is only reported.
    fInfo->Client->OnNoneAnswer(fInfo->Client, srNone, 3, 0x0100);
    EXPECT_EQ(raised, 0);
    delete frmMBError();
    fInfo->Client->OnExeptionAnswer(fInfo->Client, srExceptionReply, 3, 0x0100);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(sender, fInfo.get());
    ASSERT_NE(frmMBError(), nullptr);
    EXPECT_EQ(frmMBError()->mm->Lines()->Count(), 1);
    delete frmMBError();
}

// The menu item of an emulated relay's type code: accepted, the code lands in the data folder's copy;
// cancelled, or after the device object went, nothing is written.
TEST_F(KV61RK5Info, TheTypeCodeMenuItemGivesTheEmulatedRelayAnotherCode)
{
    AddTypeCodeQuery();
    StartInfo();
    fInfo->GetAdditionalReg();
    ASSERT_TRUE(SpinUntil([&] { return fInfo->Spec() == "21431120"; })) << fInfo->Spec().toStdString();
    TPopupMenu menu(nullptr);
    auto* device = new TMenuItem(&menu);
    menu.Items()->Add(device);
    TMenuItem* item = KV61RK5::CreateMenuForSpecValueAssignment(device, "mnuAssignSpecValue", "Type code",
                                                                fInfo.get(), {});
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->Caption(), "Назначить спецификацию ..."); // the model's row, not the caption given
    EXPECT_EQ(item->Owner(), &menu);

    QString offered;
    WhenModal<TfmBaseInputQuery>([&](TfmBaseInputQuery* f) {
        offered = f->lbeValue->Text();
        f->lbeValue->SetText("21431150");
        f->OKBtn->Click();
    });
    item->OnClick()(item);
    ASSERT_TRUE(SpinUntil([&] { return fInfo->Spec() == "21431150"; })) << fInfo->Spec().toStdString();
    EXPECT_EQ(offered, "21431120");
    QDirIterator copies(fData.path(), {"KV61_RK5.db"}, QDir::Files, QDirIterator::Subdirectories);
    ASSERT_TRUE(copies.hasNext());
    const QString copy = copies.next();
    EXPECT_EQ(StoredSpec(copy), "32 31 34 33 31 31 35 30");

    WhenModal<TfmBaseInputQuery>([](TfmBaseInputQuery* f) {
        f->lbeValue->SetText("11111111");
        f->CancelBtn->Click();
    });
    EXPECT_FALSE(KV61RK5::AssignSpecValueFunc(item));
    EXPECT_EQ(StoredSpec(copy), "32 31 34 33 31 31 35 30");

    fInfo.reset();
    EXPECT_FALSE(KV61RK5::AssignSpecValueFunc(item)); // no dialog: it would wait for an answer
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    int clicks = 0;
    TMenuItem* own = KV61RK5::CreateMenuForSpecValueAssignment(device, "mnuOwn", "Own", nullptr,
                                                               TNotifyEvent([&](QObject*) { ++clicks; }));
    own->OnClick()(own);
    EXPECT_EQ(clicks, 1);
}

// The type-code item in a window's main menu, where the device window puts it: under the device's menu
// of the window's menu bar, owned by the window; chosen there, it gives the relay the code typed.
TEST_F(KV61RK5Info, TheTypeCodeItemWorksFromTheWindowsMainMenu)
{
    AddTypeCodeQuery();
    StartInfo();
    fInfo->GetAdditionalReg();
    ASSERT_TRUE(SpinUntil([&] { return fInfo->Spec() == "21431120"; })) << fInfo->Spec().toStdString();
    TForm window;
    TMainMenu mm(&window);
    auto* device = new TMenuItem(&window);
    device->SetName("mmDevName");
    device->SetCaption("KV61-RK5");
    mm.Items()->Add(device);
    TMenuItem* item = KV61RK5::CreateMenuForSpecValueAssignment(device, "mnuAssignSpecValue",
                                                                "Назначить спецификацию ...", fInfo.get(), {});
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->Owner(), &window);
    EXPECT_EQ(mm.FindItem("mnuAssignSpecValue"), item);
    ASSERT_NE(mm.MenuBar(), nullptr);
    const QList<QAction*> bar = mm.MenuBar()->actions();
    ASSERT_FALSE(bar.isEmpty());
    EXPECT_EQ(bar[0]->text(), "KV61-RK5");
    ASSERT_NE(bar[0]->menu(), nullptr);
    EXPECT_TRUE(bar[0]->menu()->actions().contains(item->Action()));

    WhenModal<TfmBaseInputQuery>([](TfmBaseInputQuery* f) {
        f->lbeValue->SetText("21431150");
        f->OKBtn->Click();
    });
    item->Action()->trigger();
    EXPECT_TRUE(SpinUntil([&] { return fInfo->Spec() == "21431150"; })) << fInfo->Spec().toStdString();
}

// A page's fill and group bound to the device: the model's database and types, the device's client.
TEST_F(KV61RK5Info, APagesRegisterGroupIsBoundToTheDevice)
{
    StartInfo();
    TMBLetterAutoFill letter, other, filled;
    TDBMBRegsAutoFill fill, filling;
    KV61RK5::InitAutoFillObjects_RK5(fInfo.get(), &fill, &letter, 7, false);
    EXPECT_EQ(fill.DBConnection(), fInfo->GetDevDBCon());
    EXPECT_NE(fill.DBConnection(), nullptr);
    EXPECT_EQ(fill.MBLetter(), &letter);
    EXPECT_EQ(fill.ChanelID(), 7);
    EXPECT_EQ(letter.Client(), fInfo->Client);
    EXPECT_EQ(letter.Regs()->MBTypeInfo(), fInfo->GetMBTypeInfo());
    EXPECT_EQ(letter.Regs()->Count(), 0); // no registers without DoFill

    // A fill that has its group keeps it; the other group still gets the client.
    KV61RK5::InitAutoFillObjects_RK5(fInfo.get(), &fill, &other, 0, false);
    EXPECT_EQ(fill.MBLetter(), &letter);
    EXPECT_EQ(other.Client(), fInfo->Client);

    filling.RegNameList()->Add("INFO_COD");
    KV61RK5::InitAutoFillObjects_RK5(fInfo.get(), &filling, &filled, 0, true);
    EXPECT_NE(filled.Regs()->GetItemByName("INFO_COD"), nullptr);

    EXPECT_THROW(KV61RK5::InitAutoFillObjects_RK5(nullptr, &fill, &letter, 0, false), Exception);
}
