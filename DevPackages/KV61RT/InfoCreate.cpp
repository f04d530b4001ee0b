#include "KV61RT/InfoCreate.h"

#include "KV61RT/DevHolder.h"

#include "Exception.h"
#include "Forms.h"
#include "KV61RT/Dev.h"
#include "KV61RT/Dev/Info.h"
#include "KV61RT/Dev/Map.h"
#include "KV61RT/MainForm.h"
#include "MBRegTypes.h"
#include "TMBReg.h"

#include <QMetaObject>
#include <exception>

namespace KV61RT {

TKV61RT_InfoCreate::TKV61RT_InfoCreate()
{
    try {
        CreateAndFillHeadReg();
    } catch (const std::exception&) {
        throw Exception(QStringLiteral("Error in TKV61RT_InfoCreate.Create: CreateAndFillHeadReg Failed"));
    }
    try {
        DetectDeviceAndIdentNames();
    } catch (const std::exception&) {
        throw Exception(
            QStringLiteral("Error in TKV61RT_InfoCreate.Create: DetectDeviceAndIdentNames Failed"));
    }
}

TKV61RT_InfoCreate::~TKV61RT_InfoCreate() = default;

QString TKV61RT_InfoCreate::DeviceName() const
{
    return Device_Name().isEmpty() ? QStringLiteral("<Error>") : Device_Name();
}

QString TKV61RT_InfoCreate::DevIdentName() const
{
    return Ident_Name().isEmpty() ? QStringLiteral("<Error>") : Ident_Name();
}

void TKV61RT_InfoCreate::CreateAndFillHeadReg()
{
    // Report server ID (function 17): 16 one-byte registers, the ident text ended by $FF.
    fHeadReg = std::make_unique<TMBReg>();
    fHeadReg->SetName(QStringLiteral("KV61RT_HeadReg"));
    fHeadReg->SetAdress(0);
    fHeadReg->SetMBFuncRead(17);
    fHeadReg->SetMBFuncWrite(0);
    fHeadReg->SetBytesInOneReg(1);
    fHeadReg->SetCount(16);
    fHeadReg->SetRegType(rtStr);
}

bool TKV61RT_InfoCreate::CheckHeadReg(const QByteArray& RegValue) const
{
    if (RegValue.size() <= 1 || quint8(RegValue.back()) != 0xFF) return false;
    // An unknown ident must not match a reply that happens to spell the placeholder.
    if (Ident_Name().isEmpty()) return false;
    return QString::fromLatin1(RegValue.left(RegValue.size() - 1)) == Ident_Name();
}

TKV61RT_Dev* TKV61RT_InfoCreate::CreateDev(const QMetaObject* MapClass)
{
    std::unique_ptr<TKV61RT_Dev> dev;
    try {
        dev = std::make_unique<TKV61RT_Dev>(nullptr, this);
    } catch (const std::exception&) {
        throw Exception(
            QStringLiteral("Error in TKV61RT_InfoCreate.CreateDev: TKV61RT_InfoCreate.CreateDev failed"));
    }
    if (MapClass) {
        try {
            dev->CreateMap(MapClass, Device_ID());
        } catch (const std::exception&) {
            throw Exception(QStringLiteral("Error in TKV61RT_InfoCreate.CreateDev: fDev.CreateMap failed"));
        }
    }
    fCurrentDev = dev.get();
    fDevList.push_back(std::move(dev));
    return fCurrentDev;
}

QObject* TKV61RT_InfoCreate::CreateDevInfo(std::uint8_t Adres)
{
    TKV61RT_Dev* dev = nullptr;
    try {
        dev = CreateDev(fMapClass);
    } catch (const std::exception&) {
        throw Exception(QStringLiteral("Error in TKV61RT_InfoCreate.CreateDevInfo: CreateDev failed"));
    }
    try {
        dev->CreateInfo(Adres);
    } catch (const std::exception&) {
        throw Exception(QStringLiteral("Error in TKV61RT_InfoCreate.CreateDevInfo: fDev.CreateInfo failed"));
    }
    try {
        dev->Init();
    } catch (const std::exception&) {
        throw Exception(QStringLiteral("Error in TKV61RT_InfoCreate.CreateDevInfo: fDev.Init failed"));
    }
    return dev->Info() ? static_cast<QObject*>(dev->Info()->Basic()) : nullptr;
}

TKV61RT_Dev* TKV61RT_InfoCreate::FindDevObjByDevInfo(QObject* DevInfo) const
{
    if (!DevInfo) return nullptr;
    for (const auto& dev : fDevList)
        if (dev->Info() && static_cast<QObject*>(dev->Info()->Basic()) == DevInfo) return dev.get();
    return nullptr;
}

TKV61RT_MainForm* TKV61RT_InfoCreate::CreateMainForm(QObject*)
{
    // The window class is the model's (it fills the abstract parts); the platform has none to offer.
    return nullptr;
}

QWidget* TKV61RT_InfoCreate::CreateDevForm(QObject* AOwner, QObject* DevInfo)
{
    TKV61RT_Dev* dev = FindDevObjByDevInfo(DevInfo);
    if (!dev) return nullptr;
    QWidget* form = OpenDevForm(AOwner, dev);
    fChild = form;
    return form;
}

QWidget* TKV61RT_InfoCreate::OpenDevForm(QObject* AOwner, TKV61RT_Dev* Dev)
{
    return InitDevForm(CreateMainForm(AOwner), Dev);
}

QWidget* TKV61RT_InfoCreate::CreateCustomForm(QObject* AOwner, QObject* DevInfo, std::int32_t Option)
{
    if (Option != KVServiceCode) return nullptr;
    return CreateComForm(AOwner, FindDevObjByDevInfo(DevInfo));
}

QWidget* TKV61RT_InfoCreate::CreateComForm(QObject*, TKV61RT_Dev* Dev)
{
    if (!Dev) return nullptr;
    // The module dialog is modal: nothing stays open once it returns.
    TDevHolder holder;
    holder.Init(Dev);
    holder.EditComModuleSettings();
    return nullptr;
}

bool TKV61RT_InfoCreate::DBConnected()
{
    return fCurrentDev && fCurrentDev->DBConnected();
}

QWidget* TKV61RT_InfoCreate::Child() const
{
    return fChild.data();
}

void TKV61RT_InfoCreate::DestroyChildEvent(QObject* Sender)
{
    if (Sender && Sender == fChild.data()) fChild.clear();
}

} // namespace KV61RT
