#pragma once

// The descriptor every KV61RT model registers: it recognises the model's identification reply, makes a
// device object (with the model's map) per slave address and opens the device window for one of them.

#include "Forms.h"
#include "KV61RT/Dev/Info/Basic.h"

#include <QPointer>
#include <memory>
#include <vector>

class QWidget;
struct QMetaObject;
class TMBReg;

namespace KV61RT {

class TKV61RT_Dev;
class TKV61RT_MainForm;

class TKV61RT_InfoCreate : public TKV61RT_InfoBase
{
public:
    // Raises "Error in TKV61RT_InfoCreate.Create: ..." when the head register cannot be made or the
    // names cannot be read.
    TKV61RT_InfoCreate();
    ~TKV61RT_InfoCreate() override;

    // "<Error>" while the names are unknown.
    QString DeviceName() const override;
    QString DevIdentName() const override;
    TMBReg* GetHeadReg() override { return fHeadReg.get(); }
    // A reply is this model's when its last byte is $FF and the bytes before it are exactly the ident
    // (no trimming, case counts).
    bool CheckHeadReg(const QByteArray& RegValue) const override;
    // The basic information object of a new device object; the descriptor keeps the device object.
    QObject* CreateDevInfo(std::uint8_t Adres) override;
    // nullptr for a DevInfo this descriptor did not make. A window whose Init raises is freed and the
    // exception passed on.
    QWidget* CreateDevForm(QObject* AOwner, QObject* DevInfo) override;
    // With the service code: the communication module's settings dialog of that device, modal; nullptr
    // always (no window stays open).
    QWidget* CreateCustomForm(QObject* AOwner, QObject* DevInfo, std::int32_t Option) override;
    QWidget* CreateComForm(QObject* AOwner, TKV61RT_Dev* Dev);
    bool DBConnected() override;

    void SetEmul(bool Value) { fEmul = Value; }
    bool Emul() const { return fEmul; }
    // A TKV61RT_Dev_Map descendant with a Q_INVOKABLE (QObject*) constructor.
    void SetMapClass(const QMetaObject* Value) { fMapClass = Value; }
    const QMetaObject* MapClass() const { return fMapClass; }

    TKV61RT_Dev* FindDevObjByDevInfo(QObject* DevInfo) const;
    TKV61RT_Dev* CurrentDev() const { return fCurrentDev; }
    // The last window opened through this descriptor; nullptr once it is gone.
    QWidget* Child() const;
    // Forgets the child when Sender is it.
    void DestroyChildEvent(QObject* Sender);
    int DevCount() const { return int(fDevList.size()); }

protected:
    virtual void CreateAndFillHeadReg();
    // Every model overrides this to make its own window class.
    virtual TKV61RT_MainForm* CreateMainForm(QObject* AOwner);
    // The window of Dev, initialised (InitDevForm): the platform's window class by default; a platform
    // with another window class (KV61G) makes that one here.
    virtual QWidget* OpenDevForm(QObject* AOwner, TKV61RT_Dev* Dev);
    virtual TKV61RT_Dev* CreateDev(const QMetaObject* MapClass);
    // Runs Form's Init with Dev and makes it an MDI child; a window whose Init raises is freed and the
    // exception passed on, so a half-initialised window never stays among the owner's children.
    template <class TWindow> static TWindow* InitDevForm(TWindow* Form, TKV61RT_Dev* Dev)
    {
        if (!Form) return nullptr;
        try {
            Form->Init(Dev);
        } catch (...) {
            delete Form;
            throw;
        }
        Form->SetFormStyle(fsMDIChild);
        return Form;
    }

private:
    const QMetaObject* fMapClass = nullptr;
    bool fEmul = false;
    std::unique_ptr<TMBReg> fHeadReg;
    std::vector<std::unique_ptr<TKV61RT_Dev>> fDevList;
    QPointer<QWidget> fChild;
    TKV61RT_Dev* fCurrentDev = nullptr;
};

} // namespace KV61RT
