#include "ufrmCOMProt103_DI_KL.h"

#include "ComCtrls.h"
#include "Exception.h"
#include "ExceptionGuard.h"
#include "ExtCtrls.h"
#include "KV610/KV610Forms/IEC/uCOMSettingsFrame.h"
#include "KV610/KV610Forms/IEC/ufrmCOMPort103_DI_KL_CntrlBtn.h"
#include "KV610/KV610Forms/Units/uKV610_DB_KV610Forms.h"
#include "KV610/KV610Forms/Units/uKV610_RootInfo.h"
#include "StdCtrls.h"
#include "TMBClient.h"
#include "TMBLib.h"
#include "TMBReg.h"
#include "TMBRegs.h"
#include "uBasicLib.h"
#include "uDBAutoFill.h"
#include "uDM.h"
#include "uKVControlsLib.h"
#include "uLanguage.h"
#include "uMBLetters.h"

#include <cmath>

QPointer<TfrmCOMProt103_DI_KL> frmCOMProt103_DI_KL;

namespace {

constexpr int cGroupGap = 8;
// The bits of each board: inputs eleven a board, outputs ten.
constexpr const char* cDIMasks[4] = {"[%]|0|10", "[%]|11|21", "[%]|22|32", "[%]|33|43"};
constexpr const char* cKLMasks[4] = {"[%]|0|9", "[%]|10|19", "[%]|20|29", "[%]|30|39"};

} // namespace

TfrmCOMProt103_DI_KL::TfrmCOMProt103_DI_KL(QObject* AOwner) : TForm(AOwner), dm(new Tdm(this))
{
    SetName(QStringLiteral("frmCOMProt103_DI_KL"));
    SetBorderStyle(bsDialog);
    SetPosition(poOwnerFormCenter);
    SetClientWidth(753);
    SetClientHeight(446);
    dm->SetName(QStringLiteral("dm"));
    dm->DBAutoFill->SetChanelID(-1);
    dm->DBAutoFill->SetChanelIDMask(QStringLiteral("%d"));
    dm->DBLetter->OnReadAllRegs = [this](TMBLetter*) { Guarded([this] { UpdateSaveState(); }); };

    const TSaveCloseBar bar = AddSaveCloseBar(this, 8, [this] { btnSaveClick(); });
    pnlBtn = bar.Panel;
    btnSave = bar.Save;
    btnClose = bar.Close;

    pgc = new TPageControl(this);
    pgc->SetName(QStringLiteral("pgc"));
    pgc->SetParent(this);
    pgc->SetAlign(alClient);
    tsDI = new TTabSheet(this);
    tsDI->SetName(QStringLiteral("tsDI"));
    tsDI->SetPageControl(pgc);
    tsDI->SetCaption(QStringLiteral("DI"));
    tsKL = new TTabSheet(this);
    tsKL->SetName(QStringLiteral("tsKL"));
    tsKL->SetPageControl(pgc);
    tsKL->SetCaption(QStringLiteral("KL"));
    pgc->SetActivePage(tsDI);
    for (int i = 0; i < 4; ++i) {
        grpDI[i] = BoardGroup(tsDI, QStringLiteral("grpDI%1").arg(i + 1),
                              QStringLiteral("Плата DI %1").arg(i + 1), i);
        grpKL[i] = BoardGroup(tsKL, QStringLiteral("grpKL%1").arg(i + 1),
                              QStringLiteral("Плата KL %1").arg(i + 1), i);
    }
    pgc->SetOnChange(TNotifyEvent([this](QObject*) { Guarded([this] { KVUpdate(); }); }));
}

TfrmCOMProt103_DI_KL::~TfrmCOMProt103_DI_KL()
{
    dm->DBLetter->OnReadAllRegs = nullptr;
}

TGroupBox* TfrmCOMProt103_DI_KL::BoardGroup(TTabSheet* Sheet, const QString& Name, const QString& Caption,
                                            int Index)
{
    auto* group = new TGroupBox(this);
    group->SetName(Name);
    group->SetParent(Sheet);
    group->SetCaption(Caption);
    group->SetBounds(cGroupGap + Index * (176 + cGroupGap), 8, 176, 380);
    auto* buttons = new TfrmCntrlBtn(this);
    buttons->SetName(Name + QStringLiteral("Btn"));
    buttons->SetParent(group);
    buttons->SetAlign(alBottom);
    return group;
}

void TfrmCOMProt103_DI_KL::SetInfo(TKV610_RootInfo* Value)
{
    fInfo = Value;
    if (fInfo && DB_KV610_Connected()) {
        dm->Init(fInfo->Client, DB_KV610Forms->ti, DB_KV610Forms->DBCon);
        if (DB_KV610Forms->Lang)
            DB_KV610Forms->Lang->LangLoadFormCaptions(QStringLiteral("DezUdivu"), Name(), this);
    }
}

void TfrmCOMProt103_DI_KL::CreateCntrl(const QString& DIRegName, const QString& KLRegName)
{
    fDIRegName = DIRegName;
    fKLRegName = KLRegName;
    const TNotifyEvent change([this](QObject*) { Guarded([this] { UpdateSaveState(); }); });
    const auto build = [&](TGroupBox* Group, const QString& RegName, const char* Mask) {
        const QStringList names =
            TMBLib::RegNameDecode(RegName + QLatin1String(Mask), QStringLiteral("%"), QStringLiteral("|"),
                                  QStringLiteral("!"), -1, QStringLiteral("%d"));
        return TBasicLib::AddKVControls(Group, names, dm->DBAutoFill, dm->DBLetter, change, true, 2, 10, 100,
                                        8);
    };
    TControlArray lastDI;
    for (int i = 0; i < 4; ++i) {
        const TControlArray made = build(grpDI[i], DIRegName, cDIMasks[i]);
        if (i == 3) lastDI = made;
        build(grpKL[i], KLRegName, cKLMasks[i]);
    }
    const int bottom = lastDI.isEmpty() ? 0 : lastDI.last()->Top() + lastDI.last()->Height();
    SetClientHeight(grpDI[3]->Top() + bottom + pnlBtn->Height() + 100);
    const int width = int(std::lround(1.3 * TKVControlsLib::MaxWidthAllKVControls(grpDI[0], 1.15)));
    for (int i = 0; i < 4; ++i) {
        for (TGroupBox* group : {grpDI[i], grpKL[i]})
            group->SetBounds(cGroupGap + i * (width + cGroupGap), group->Top(), width,
                             ClientHeight() - pnlBtn->Height() - 48);
    }
    SetClientWidth(grpDI[3]->Left() + grpDI[3]->Width() + 20);
    KVUpdate();
}

void TfrmCOMProt103_DI_KL::KVUpdate()
{
    QString name;
    if (pgc->ActivePage() == tsDI)
        name = fDIRegName;
    else if (pgc->ActivePage() == tsKL)
        name = fKLRegName;
    else
        throw Exception(QStringLiteral("Error page index"));
    if (fInfo && dm->DBLetter->Client()) dm->DBLetter->ReadRegsByName({name});
}

void TfrmCOMProt103_DI_KL::btnSaveClick()
{
    TTabSheet* sheet = nullptr;
    QString name;
    if (pgc->ActivePage() == tsDI) {
        sheet = tsDI;
        name = fDIRegName;
    } else if (pgc->ActivePage() == tsKL) {
        sheet = tsKL;
        name = fKLRegName;
    } else {
        throw Exception(QStringLiteral("Error page index"));
    }
    TMBReg* reg = dm->DBLetter->Regs()->GetItemByName(name);
    TBasicLib::WriteBinRegToDev(sheet, name, reg ? reg->DataAr() : TBytes(), -1);
    QPointer<TfrmCOMProt103_DI_KL> self(this);
    TfrmCOMSettingsFrame::ReloadBoard(fInfo, this, [self] {
        if (self) self->KVUpdate();
    });
}

void TfrmCOMProt103_DI_KL::UpdateSaveState()
{
    btnSave->SetEnabled(TKVControlsLib::ChekValToSave(this));
}
