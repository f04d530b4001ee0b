// The family's test model package "KV61-Test": its device object, descriptor and a plain window standing in
// for the model's device main window, with the settings and configuration frames on tabs. Loading the package
// registers the two descriptors over the model's register map; unloading takes them back.
#include "Forms.h"
#include "KV61/KV61Forms/Units/uKV61Common_Info.h"
#include "KV61/KV61Forms/Units/uKV61_DevInfo.h"
#include "KV61/KV61Forms/Units/uKV61_ModBusMap.h"
#include "KV61/KV61Forms/Units/uKV61_Password.h"
#include "KV61/KV61Forms/tests/testpackage/KV61TestInfo.h"
#include "KV61/KV61Forms/tests/testpackage/KV61TestSettings.h"
#include "TStrings.h"
#include "uDBAutoFill.h"
#include "uKVMessages.h"

#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

namespace {

// Shows the relay's identity once it has been read.
class TfrmKV61Test_Main : public TForm
{
public:
    TfrmKV61Test_Main(QObject* AOwner, TKV61Common_Info* DevInfo) : TForm(AOwner), fInfo(DevInfo)
    {
        SetCaption(DevInfo->DeviceName());
        fText = new QLabel(this);
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(fText);
        layout->addWidget(new TKV61TestFrameTabs(this, DevInfo));
        // Changed names are told to this window, which passes them on.
        DevInfo->SetDevRootCtl(this);
        // The device object may outlive its window.
        const QPointer<QWidget> self(this);
        DevInfo->InitDevInfo(this, TNotifyEvent([self, this](QObject*) {
                                 if (self) ShowIdentity();
                             }),
                             {}, {}, {});
        DevInfo->ReadAllRegs();
    }

protected:
    // A changed station or feeder name goes on to the main window.
    bool event(QEvent* e) override
    {
        if (int(e->type()) != WM_UPDATE_USER_INFO) return TForm::event(e);
        PostUpdateUserInfo(static_cast<TUpdateUserInfoEvent*>(e)->DevObj);
        return true;
    }

private:
    void ShowIdentity()
    {
        if (!fInfo) return;
        fText->setText(QStringList{fInfo->Spec(), fInfo->Serial(), fInfo->GetPoVersion(), fInfo->SubStation(),
                                   fInfo->Fider()}
                           .join(QLatin1Char('\n')));
    }

    QPointer<TKV61Common_Info> fInfo;
    QLabel* fText;
};

class TKV61Test_DevInfo : public TKV61Common_DevInfo
{
public:
    explicit TKV61Test_DevInfo(bool IsEmul) : TKV61Common_DevInfo(IsEmul)
    {
        cKV61Common_Info = KV61Common_InfoClass<TKV61Test_Info>();
        cKV61_DevMain = KV61_DevMainClass<TfrmKV61Test_Main>();
    }
};

const TDev61_Registration Registration(KV61_ModBusMapClass<TKV61_ModBusMap>(),
                                       KV61Common_DevInfoClass<TKV61Test_DevInfo>());

} // namespace
