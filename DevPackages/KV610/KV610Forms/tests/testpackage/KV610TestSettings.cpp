#include "KV610TestSettings.h"

#include "KV610/KV610Forms/Units/uKV610_DB_KV610Forms.h"
#include "KV610/KV610Forms/Units/uKV610_RootInfo.h"
#include "KV610/KV610Forms/Units/uLstPage.h"
#include "ScrollBox.h"
#include "uBasicLib.h"
#include "uDBAutoFill.h"
#include "uDM.h"
#include "uMBLetters.h"

TKV610Test_SettingsChanel::TKV610Test_SettingsChanel(QObject* AOwner, const QStringList& Masks,
                                                     int StageCount)
    : TfrmSettingsChanel(AOwner), fMasks(Masks), fStageCount(StageCount)
{}

void TKV610Test_SettingsChanel::InitChanel(TKV610_RootInfo* Info, int GroupCount)
{
    Init(Info->GetClient(), Info->GetMBTypeInfo(), Info->GetDevDBCon(), GroupCount, fStageCount,
         QStringLiteral("Ступень !"), Info->KVPassword);
}

void TKV610Test_SettingsPage::SetDM(Tdm* Value)
{
    TfrmSettingsPage::SetDM(Value);
    ClearCntlLst();
    if (!Value) return;
    CntlLst =
        TBasicLib::AddKVControls(sb, Value->DBAutoFill->RegNameList()->ToStringList(), Value->DBAutoFill,
                                 Value->DBLetter, ControlChangeEvent(), Access(), 10, 10, 120, 5);
}

void TKV610Test_SettingsPage::KVUpdate()
{
    if (DM() && DM()->DBLetter->Client() && DM()->DBLetter->Regs()->Count() > 0)
        DM()->DBLetter->ReadAllRegs();
}

TfrmKV610TestMTZ_SettingsChanel::TfrmKV610TestMTZ_SettingsChanel(QObject* AOwner)
    : TKV610Test_SettingsChanel(AOwner,
                                {QStringLiteral("UST_GRP!_MTZ%_I"), QStringLiteral("UST_GRP!_MTZ%_Mode")}, 2)
{
    SetName(QStringLiteral("frmMTZ"));
}

TfrmKV610TestZNZ_SettingsChanel::TfrmKV610TestZNZ_SettingsChanel(QObject* AOwner)
    : TKV610Test_SettingsChanel(AOwner, {QStringLiteral("UST_GRP!_ZNZ%_I")}, 1)
{
    SetName(QStringLiteral("frmZNZ"));
}

void TfrmKV610Test_Settings::CreatelstPages()
{
    if (!fDevInfo) return;
    const auto add = [this](TKV610Test_SettingsChanel* Chanel, TKV610Test_SettingsPage* Page, int CaptionId) {
        Page->Init(fDevInfo);
        Chanel->InitChanel(fDevInfo, GetGroupCount());
        Chanel->SetfrmPage(Page);
        const QString caption = DB_KV610Forms ? DB_KV610Forms->getLangValue(CaptionId) : QStringLiteral("-");
        frmLstPage->AddItem(caption, Chanel);
    };
    add(new TfrmKV610TestMTZ_SettingsChanel(this), new TfrmKV610TestMTZ_SettingsPage(this), 5001);
    add(new TfrmKV610TestZNZ_SettingsChanel(this), new TfrmKV610TestZNZ_SettingsPage(this), 5002);
}
