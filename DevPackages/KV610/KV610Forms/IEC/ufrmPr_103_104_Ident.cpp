/*
 * Shows two stored identification values beside their register captions and sends them to the
 * board on a click. The constructor builds the controls without device data. Init then loads the
 * data module, binds the captions and places the values, so it has to run before the window is of
 * use. The data module is the source of both the shown values and the written ones.
 */
#include "ufrmPr_103_104_Ident.h"

#include "ExceptionGuard.h"
#include "KV610/KV610Forms/IEC/udmComInit_103_104.h"
#include "StdCtrls.h"
#include "TKVRegLable.h"
#include "TMBReg.h"
#include "TMBRegs.h"
#include "uDBAutoFill.h"
#include "uDM.h"
#include "uMBLetters.h"

#include <QPushButton>
#include <algorithm>

namespace {

// Pixels between the wider caption and the column of values.
constexpr int cValueGap = 15;

// Creates a caption label that knows just its register's name; the databases that supply the
// caption text are attached in Init.
TKVRegLable* RegLabel(QObject* Owner, TWinControl* Parent, const QString& Name, const QString& RegName, int Top)
{
    auto* label = new TKVRegLable(Owner);
    label->SetName(Name);
    label->SetParent(Parent);
    label->SetRegName(RegName);
    label->SetShowRegCaption(true);
    label->SetAutoSize(true);
    label->SetLeft(16);
    label->SetTop(Top);
    return label;
}

// The left edge is left unset here because it depends on the caption widths, which Init measures.
TLabel* ValueLabel(QObject* Owner, TWinControl* Parent, const QString& Name, int Top)
{
    auto* label = new TLabel(Owner);
    label->SetName(Name);
    label->SetParent(Parent);
    label->SetAutoSize(true);
    label->SetTop(Top);
    return label;
}

} // namespace

TfrmPr_103_104_Ident::TfrmPr_103_104_Ident(QObject* AOwner) : TForm(AOwner), dm(new TdmComInit_103_104(this))
{
    SetName(QStringLiteral("frmPr_103_104_Ident"));
    SetCaption(QStringLiteral("Идентификация"));
    SetBorderStyle(bsDialog);
    SetPosition(poOwnerFormCenter);
    SetClientWidth(314);
    SetClientHeight(137);
    grpIdent = new TGroupBox(this);
    grpIdent->SetName(QStringLiteral("grpIdent"));
    grpIdent->SetParent(this);
    grpIdent->SetCaption(QStringLiteral("Идентификация устройства протокола 103/104:"));
    grpIdent->SetBounds(8, 8, 298, 82);
    lblDevName = RegLabel(this, grpIdent, QStringLiteral("lblDevName"), QStringLiteral("COM_103_DevName"), 28);
    lblFuncType = RegLabel(this, grpIdent, QStringLiteral("lblFuncType"), QStringLiteral("COM_103_FuncType"), 52);
    lblDevNameValue = ValueLabel(this, grpIdent, QStringLiteral("lblDevNameValue"), 28);
    lblFuncTypeValue = ValueLabel(this, grpIdent, QStringLiteral("lblFuncTypeValue"), 52);
    btnWrite = new TButton(this);
    btnWrite->SetName(QStringLiteral("btnWrite"));
    btnWrite->SetParent(this);
    btnWrite->SetCaption(QStringLiteral("Записать"));
    // Centred in the client width: (314 - 82) / 2 = 116.
    btnWrite->SetBounds(116, 100, 82, 27);
    btnWrite->SetOnClick(TNotifyEvent([this](QObject*) { Guarded([this] { btnWriteClick(); }); }));
}

TfrmPr_103_104_Ident::~TfrmPr_103_104_Ident() = default;

void TfrmPr_103_104_Ident::Init(TKV610_RootInfo* DevInfo)
{
    // Has to come first: the loop below uses dm->dmForms, and the values are read from dm.
    dm->Init(DevInfo);
    // The captions are the board registers' in the family forms database.
    for (TKVRegLable* label : {lblDevName, lblFuncType}) {
        label->SetMBLetterAutoFill(dm->dmForms->DBLetter);
        label->SetMBRegsAutoFill(dm->dmForms->DBAutoFill);
        // A register name that is not found is skipped, and the label then gets no type
        // information.
        if (TMBReg* reg = dm->dmForms->DBLetter->Regs()->GetItemByName(label->RegName())) label->SetRegTypeInfo(*reg);
    }
    lblDevNameValue->SetCaption(QStringLiteral(":  ") + dm->DevName());
    lblFuncTypeValue->SetCaption(QStringLiteral(":  ") + QString::number(dm->DevFunction()));
    // Measured after the captions are bound, since the labels size themselves to their text. With
    // both captions at 16 and widths of 120 and 90, right is 136 and both values start at 151.
    const int right = std::max(lblDevName->Left() + lblDevName->Width(), lblFuncType->Left() + lblFuncType->Width());
    lblDevNameValue->SetLeft(right + cValueGap);
    lblFuncTypeValue->SetLeft(right + cValueGap);
}

void TfrmPr_103_104_Ident::btnWriteClick()
{
    // The name goes first; if writing it raises, the function type is not sent.
    dm->WriteDevNameToDev();
    dm->WriteDevFuncIdToDev();
}
