// A device package for the tests. Its descriptors take the device name and identification text from
// the library row it is loaded for, so one source serves as several packages.
//
// Switches (environment): VORNA_TESTPLUGIN_LOG names a file that gets one line when the package is
// unloaded, with the number of its windows and device objects still alive; VORNA_TESTPLUGIN_LATE_MS
// delays the additional-information event of device objects by that many milliseconds.

#include "Forms.h"
#include "TFDConnection.h"
#include "TMBClient.h"
#include "TMBConnection.h"
#include "TMBReg.h"
#include "uKVDevInfo.h"
#include "uKVLib.h"

#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>
#include <atomic>

namespace {

std::atomic<int> gWindows{0};
std::atomic<int> gObjects{0};

// The identification register: function 3 at address 0, 8 registers of 2 bytes.
void SetupHeadReg(TMBReg& Reg)
{
    Reg.SetName(QStringLiteral("INFO_DEVNAME"));
    Reg.SetAdress(0);
    Reg.SetMBFuncRead(3);
    Reg.SetBytesInOneReg(2);
    Reg.SetCount(8);
}

class TTestDevObj : public TComponent, public IDevGlobalInfo, public IBaseOwner
{
    Q_OBJECT
    Q_INTERFACES(IDevGlobalInfo IBaseOwner)
public:
    TTestDevObj(std::uint8_t Adres, bool Emul, const QString& DevName, const QString& DBPath)
        : fAdres(Adres), fEmul(Emul), fDevName(DevName), fDBPath(DBPath)
    {
        ++gObjects;
        SetupHeadReg(fIdentReg);
    }
    ~TTestDevObj() override { --gObjects; }

    std::uint8_t GetAdres() override { return fAdres; }
    QString DeviceName() override { return fDevName; }
    QString SubStation() override { return QStringLiteral("Sub ") + QString::number(fAdres); }
    QString Fider() override { return QStringLiteral("Fider ") + QString::number(fAdres); }
    void SetOnAdditionalRegResive(const TNotifyEvent& Value) override { fOnInfo = Value; }
    // Reads one more register (the emulation reads the identification text from the model database),
    // then raises the event.
    void GetAdditionalReg() override
    {
        if (!KVLib) return;
        if (!fClient) {
            fClient = new TMBClient(this);
            fClient->SetConnection(fEmul ? KVLib->EmulConnection() : KVLib->Connection());
            fClient->SetAdres(fAdres);
            fClient->OnRead = [this](TMBClient*, TServerReply Reply, std::uint8_t, std::uint32_t,
                                     const TBytes& Values, TLetterOwner Owner) {
                if (Owner != this) return;
                if (Reply == srNormalReply && fEmul) {
                    fIdentReg.SetDataAr(Values);
                    fIdentText = fIdentReg.DataToStr();
                }
                RaiseInfo();
            };
            fClient->OnGetEmulData = [this](TMBReg* Reg, TBytes& Data) { ReadEmulData(Reg, Data); };
        }
        if (fEmul)
            fClient->ReadEmul(&fIdentReg, this);
        else
            fClient->Read(3, 8, 2, this);
    }
    QString Spec() override { return QStringLiteral("Spec"); }
    QString Serial() override { return QStringLiteral("Serial"); }
    void SetBaseOwner(TKVDevInfo* ABaseOwner) override { fOwner = ABaseOwner; }

    TKVDevInfo* BaseOwner() const { return fOwner; }
    QString IdentText() const { return fIdentText; }
    bool Emul() const { return fEmul; }

signals:
    void infoReceived();

private:
    void RaiseInfo()
    {
        const int late = qEnvironmentVariableIntValue("VORNA_TESTPLUGIN_LATE_MS");
        if (late <= 0) {
            RaiseInfoNow();
            return;
        }
        // A timer of the object's own, not a single shot: a single shot still pending outlives the object
        // and would run (or free) this library's code after the program unloaded the package.
        if (!fLateTimer) {
            fLateTimer = new QTimer(this);
            fLateTimer->setSingleShot(true);
            connect(fLateTimer, &QTimer::timeout, this, [this] { RaiseInfoNow(); });
        }
        fLateTimer->start(late);
    }

    void RaiseInfoNow()
    {
        QPointer<TTestDevObj> self(this);
        emit infoReceived();
        if (self && fOnInfo.Assigned()) fOnInfo(this);
    }

    void ReadEmulData(TMBReg* Reg, TBytes& Data)
    {
        TFDConnection con;
        con.Params().Add(QStringLiteral("DriverID=SQLite"));
        con.Params().Add(QStringLiteral("Database=") + fDBPath);
        con.Params().Add(QStringLiteral("OpenMode=ReadOnly"));
        con.Open();
        TKVLibRoutines::GetEmulData(Reg, Data, QStringLiteral("EmulData"), &con);
    }

    std::uint8_t fAdres;
    bool fEmul;
    QString fDevName;
    QString fDBPath;
    QString fIdentText;
    TMBReg fIdentReg;
    TNotifyEvent fOnInfo;
    QPointer<TMBClient> fClient;
    QTimer* fLateTimer = nullptr;
    TKVDevInfo* fOwner = nullptr;
};

class TTestDevForm : public TForm, public IDevFormInfo
{
    Q_OBJECT
    Q_INTERFACES(IDevFormInfo)
public:
    TTestDevForm(QObject* AOwner, TTestDevObj* Obj) : TForm(AOwner), fObj(Obj)
    {
        ++gWindows;
        setObjectName(QStringLiteral("frmTestDev"));
        setWindowTitle(Obj->DeviceName() + QLatin1Char(' ') + QString::number(Obj->GetAdres()));
        fLabel = new QLabel(this);
        fLabel->setObjectName(QStringLiteral("lblIdent"));
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(fLabel);
        connect(Obj, &TTestDevObj::infoReceived, this, [this] { fLabel->setText(fObj->IdentText()); });
        fLabel->setText(Obj->IdentText());
        if (Obj->Emul()) Obj->GetAdditionalReg();
        resize(300, 160);
    }
    ~TTestDevForm() override { --gWindows; }

    std::uint8_t DevAdres() override { return fObj ? fObj->GetAdres() : 0; }
    QString DevName() override { return fObj ? fObj->DeviceName() : QString(); }
    void DoOnClose() override { setProperty("DoOnCloseCalled", true); }

private:
    QPointer<TTestDevObj> fObj;
    QLabel* fLabel;
};

class TTestDevInfo : public TKVDevInfo_Base
{
public:
    explicit TTestDevInfo(bool Emul) : fEmul(Emul) { SetupHeadReg(fHeadReg); }
    TMBReg* GetHeadReg() override { return &fHeadReg; }
    QObject* CreateDevInfo(std::uint8_t Adres) override
    {
        return new TTestDevObj(Adres, fEmul, DeviceName(), GetDeviceDBName(Device_ID()));
    }
    QWidget* CreateDevForm(QObject* AOwner, QObject* DevInfo) override
    {
        auto* obj = qobject_cast<TTestDevObj*>(DevInfo);
        return obj ? new TTestDevForm(AOwner, obj) : nullptr;
    }

private:
    bool fEmul;
    TMBReg fHeadReg;
};

// Writes the unload record after the descriptors are gone.
struct TUnloadRecorder
{
    ~TUnloadRecorder()
    {
        const QString path = qEnvironmentVariable("VORNA_TESTPLUGIN_LOG");
        if (path.isEmpty()) return;
        QFile file(path);
        if (!file.open(QIODevice::Append | QIODevice::Text)) return;
        file.write(QStringLiteral("%1 unload windows=%2 objects=%3\n")
                       .arg(QStringLiteral(TESTPLUGIN_NAME))
                       .arg(gWindows.load())
                       .arg(gObjects.load())
                       .toUtf8());
    }
};

TUnloadRecorder gUnloadRecorder;
#ifndef TESTPLUGIN_REGISTERS_NOTHING
TDevInfoRegistration gRegistration(std::make_unique<TTestDevInfo>(false),
                                   std::make_unique<TTestDevInfo>(true));
#endif

} // namespace

#include "TestPlugin.moc"
