#pragma once

// A family tree page holding pages named by the test, bound to an emulated KV61-E5P (or KV61-E58) device
// object on the program's copy of the model database with the layout fixture's rows; its frames are built
// by the model's page builder with a configuration module of the key the test names. What the emulated
// relay stores lands in the emulation data of that copy.

#include "E5PFixture.h"

#include "KV61/KV61Forms/Units/uKV61_Lib.h"
#include "KV61/KV61Forms/ufrm61_DBTreePage.h"
#include "ufrmKV61_E58_Cfg_DI3.h"
#include "ufrmKV61_E5P_Cfg_DI3.h"
#include "uKV61_E58_DevInfo.h"
#include "uKV61_E5P_CustomGroup.h"
#include "uKV61_E5P_DevInfo.h"
#include "udmKV61_E58_Config.h"
#include "udmKV61_E5P_Config.h"

#include "Exception.h"
#include "ExceptionGuard.h"
#include "Forms.h"
#include "JvPageList.h"
#include "MessageBoxService.h"
#include "ModalDriver.h"
#include "QueryList.h"
#include "TFDConnection.h"
#include "TMBReg.h"
#include "TStrings.h"

#include <QFile>
#include <memory>

// A device object whose type code is given by the test.
class TPagesSpecInfo : public TKV61_E5P_Info
{
public:
    QString Spec() override { return SpecCode; }
    QString SpecCode = QStringLiteral("11000020");
};

// The tree page of the test: one page per name, each given its frame at the first activation.
class TE5PHostPage : public Tfrm61_DBTreePage
{
public:
    TE5PHostPage(QObject* AOwner, TdmKV61_E5P_Config* Config, const QStringList& Pages,
                 const TCreateGroupFrameFunc& Builder)
        : Tfrm61_DBTreePage(AOwner), fConfig(Config), fPages(Pages), fBuilder(Builder)
    {
        SetName(QStringLiteral("frmHost"));
        LoadOptionsList = false;
    }
    void CreateRunTimeComponents() override
    {
        for (const QString& name : fPages) {
            auto* page = new TJvStandardPage(this);
            page->SetName(name);
            page->SetPageList(pgPageList);
        }
    }
    void CreateGroupsForAllPages() override
    {
        Rec.EventList = EventList();
        Rec.Access = true;
        Rec.HiFirstList = &HiFirst;
        Rec.Lang = QStringLiteral("Ru");
        Rec.CustomRegList = &CustomRegList;
        for (int i = 0; i < pgPageList->PageCount(); ++i) {
            Rec.AFrameParentName.clear();
            Build(pgPageList->Pages(i));
        }
        for (int i = 0; i < HiFirst.Count(); ++i)
            AddRegAsHiFirst(HiFirst.Strings(i));
    }
    void Build(TWinControl* Page)
    {
        fBuilder(fConfig, Page, DBLetter, Rec, nullptr);
        Special[Page->Name()] = Rec.SpecialControl;
    }
    std::uint32_t GetSetRegValueFunc(TMBReg* Reg, std::uint32_t Value, bool Flag) override
    {
        return TKV61_E5P_CustomGroup::GetSetRegValue(Reg && IsRegHiFirst(Reg->Name()), Value, Flag);
    }
    TWinControl* Page(const QString& Name) const { return qobject_cast<TWinControl*>(FindComponent(Name)); }
    template <class T = TfrmKV61_E5P_Cfg_DI3> T* FrameOn(const QString& PageName) const
    {
        TWinControl* page = Page(PageName);
        return page ? page->findChild<T*>() : nullptr;
    }

    TCreateGroupRec Rec;
    TStringList HiFirst;
    TQueryList CustomRegList;
    QHash<QString, TControl*> Special;

private:
    TdmKV61_E5P_Config* fConfig;
    QStringList fPages;
    TCreateGroupFrameFunc fBuilder;
};

class E5PPages : public E5PProgram
{
protected:
    void SetUp() override
    {
        E5PProgram::SetUp();
        fPreviousHandler = SetApplicationExceptionHandler([this](const Exception& e) { Errors.append(e.Message()); });
    }
    void TearDown() override
    {
        SetApplicationExceptionHandler(fPreviousHandler);
        SetDefShowChartViewDialog(fPreviousChart);
        fWindow.reset();
        fConfig.reset();
        Info.reset();
        fMap.reset();
        KV61::DestroyKV61_Lib();
        E5PProgram::TearDown();
        EXPECT_TRUE(Errors.isEmpty()) << Errors.join('\n').toStdString();
    }

    // The device object of DeviceID (303 KV61-E5P, 304 KV61-E58) in emulation, after the fixture rows and
    // Sql ran on the program's copy of its model database.
    void StartDevice(int DeviceID = 303, const QString& Sql = QString(), const QString& Spec = QStringLiteral("11000020"))
    {
        const char* db = DeviceID == 303 ? "DevMap/KV61/KV61_E5P.db" : "DevMap/KV61/KV61_E58.db";
        QFile sql(QStringLiteral(VORNA_E5P_LAYOUT_SQL));
        ASSERT_TRUE(sql.open(QIODevice::ReadOnly));
        Run(ProgFile(db), QString::fromUtf8(sql.readAll()) + Sql);
        StartProgram(DeviceID);
        KV61::CreateKV61_Lib();
        fMap = DeviceID == 303 ? KV61_E5X_ModBusMapClass<TKV61_E5P_ModBusMap>()()
                               : KV61_E5X_ModBusMapClass<TKV61_E58_ModBusMap>()();
        Info = std::make_unique<TPagesSpecInfo>();
        Info->SpecCode = Spec;
        Info->SetEmul(true);
        Info->SetAdres(0);
        Info->AssignModBusMap(fMap.get());
        Info->AddLangTranslations(QStringLiteral("MTZ=МТЗ"), false);
        fE58 = DeviceID == 304;
        if (fE58)
            fConfig.reset(new TdmKV61_E58_Config());
        else
            fConfig.reset(new TdmKV61_E5P_Config());
        fConfig->Init(Info.get());
    }
    // The host with Pages on a window, its frames built (KeyName "frmSettings" or "frmConfig").
    TE5PHostPage* Host(const QStringList& Pages, const QString& KeyName = QStringLiteral("frmConfig"))
    {
        fConfig->SetKeyName(KeyName);
        fWindow = std::make_unique<TForm>();
        fWindow->SetBounds(0, 0, 1200, 900);
        auto* host = new TE5PHostPage(fWindow.get(), fConfig.get(), Pages,
                                      fE58 ? TCreateGroupFrameFunc(CreateGroupFrame_E58)
                                           : TCreateGroupFrameFunc(CreateGroupFrame));
        host->SetParent(fWindow.get());
        host->SetAlign(alClient);
        host->Init(Info.get());
        return host;
    }
    // The host's frames built and page Name shown and read.
    TE5PHostPage* Shown(const QStringList& Pages, const QString& Name, const QString& KeyName = QStringLiteral("frmConfig"))
    {
        TE5PHostPage* host = Host(Pages, KeyName);
        host->FirstActive();
        host->ActivatePageByName(Name, true);
        Read(host);
        return host;
    }
    static bool Read(Tfrm61_DBTreePage* Host)
    {
        SpinUntil([Host] { return !Host->IsBusy(); }, 5000);
        Host->KVUpdate();
        return SpinUntil([Host] { return !Host->IsBusy(); }, 5000);
    }
    // The emulation bytes of a register in the model database the device object works on.
    QString EmulHex(const QString& RegName) const
    {
        return fMap->DBCon->ExecSQLScalar(QStringLiteral("SELECT hex(EmulData) FROM RegData WHERE RegName = ?"),
                                          {RegName})
            .toString();
    }
    void Exec(const QString& Sql) const { fMap->DBCon->ExecSQL(Sql); }

    std::unique_ptr<TPagesSpecInfo> Info;
    std::unique_ptr<TKV61_ModBusMap> fMap;
    std::unique_ptr<TdmKV61_E5P_Config> fConfig;
    std::unique_ptr<TForm> fWindow;
    QStringList Errors;
    bool fE58 = false;
    TExceptionHandler fPreviousHandler;
    TShowChartViewFunc fPreviousChart = GetDefShowChartViewDialog();
};
