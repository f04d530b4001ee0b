/*
 * Builds the group strip and the page list of a settings window and forwards page calls to that
 * list. The constructor makes only the strip; the list appears in Init, so the forwarding methods
 * test frmLstPage first. The selected list index is stored on destruction and restored by Init.
 */
#include "ufrmDevSettings.h"

#include "Exception.h"
#include "TMBClient.h"
#include "uGroupSettingsBtn.h"
#include "uKV610_DB_KV610Forms.h"
#include "uKV610_ModBusMap.h"
#include "uKV610_RootInfo.h"
#include "uLanguage.h"
#include "uLstPage.h"

TfrmDevSettings::TfrmDevSettings(QObject* AOwner) : TfrmPage(AOwner)
{
    SetAlign(alClient);
    GroupBtn = new TfrmSettingsGroupBtn(this);
    GroupBtn->SetParent(this);
    GroupBtn->SetAlign(alTop);
    GroupBtn->SetHeight(25);
}

TfrmDevSettings::~TfrmDevSettings()
{
    if (FrmStoreg.Bound() && frmLstPage)
        FrmStoreg.WriteInteger(QStringLiteral("ActiveSettings"), frmLstPage->SelectIndex());
}

QString TfrmDevSettings::FormName() const
{
    // The metaobject belongs to the most derived class, so each package's window keeps its
    // settings under its own name.
    return QString::fromLatin1(metaObject()->className());
}

void TfrmDevSettings::Init(TMBClient* MBClient, TKV_ModBusMap* Storage, int GroupCount)
{
    fMBClient = MBClient;
    FrmStoreg.Bind(Storage, FormName());
    if (GroupCount < 0) throw Exception(QStringLiteral("GroupCount < 0"));
    GroupBtn->Init(Storage, FormName());
    GroupBtn->SetGroupCount(GroupCount);
    frmLstPage = new TfrmLstPage(this);
    frmLstPage->SetParent(this);
    frmLstPage->SetAlign(alClient);
    CreatelstPages();
    GroupBtn->SetPage(frmLstPage);
    if (frmLstPage->Count() > 0) {
        const int stored = FrmStoreg.ReadInteger(QStringLiteral("ActiveSettings"), 0);
        // The stored index may come from a longer list: 7 with 5 pages fails 7 <= 4, and the list
        // keeps its own selection.
        if (stored <= frmLstPage->Count() - 1) frmLstPage->SetSelectIndex(stored);
    }
}

void TfrmDevSettings::Init(TKV610_RootInfo* Info)
{
    fDevInfo = Info;
    // fDevInfo is set before this virtual call, so an override can consult the device.
    const int count = GetGroupCount();
    Init(Info ? Info->GetClient() : nullptr, Info ? Info->KV610_ModBusMap() : nullptr, count);
    if (Info && DB_KV610_Connected())
        DB_KV610Forms->Lang->LangLoadFormClassCaptions(Info->DevIdentName(), this);
}

void TfrmDevSettings::SetPageIndex(int Value)
{
    TfrmPage::SetPageIndex(Value);
    if (!frmLstPage) return;
    // Hidden pages get the index too, so they already agree when selected.
    for (int i = 0; i < frmLstPage->Count(); ++i)
        if (TfrmPage* page = frmLstPage->GetPage(i)) page->SetPageIndex(Value);
}

void TfrmDevSettings::KVUpdate()
{
    if (frmLstPage) frmLstPage->KVUpdate();
}

bool TfrmDevSettings::IsChange()
{
    return frmLstPage && frmLstPage->IsChange();
}

void TfrmDevSettings::SaveChange()
{
    if (frmLstPage) frmLstPage->SaveChange();
}

void TfrmDevSettings::KVActive()
{
    TfrmPage::KVActive();
    if (frmLstPage) frmLstPage->KVActive();
}

void TfrmDevSettings::KVDeActive()
{
    if (frmLstPage) frmLstPage->KVDeActive();
}
