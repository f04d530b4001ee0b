/*
 * Adapts the shared configuration frame to the E58 by giving it its own frame builder, child
 * configuration and custom group class, so that nested frames and groups are again E58 ones. Init
 * takes one digit from the relay's type code. RegUpdateEventProc later walks the controls of a
 * group and uses that digit to choose the number type of the matching spin edits, and in the same
 * pass looks for the combo that governs the group's list.
 */
#include "ufrmKV61_E58_Cfg_DI3.h"

#include "udmKV61_E58_Config.h"
#include "uKV61_E58_CustomGroup.h"

#include "KV61/KV61Forms/Units/uKV61Common_Info.h"

#include "MBRegTypeCollections.h"
#include "TKVSpinEdit.h"
#include "TMBReg.h"
#include "TMBRegs.h"
#include "TMBTypeInfo.h"
#include "uDBAutoFill.h"
#include "uMBLetters.h"

#include <QRegularExpression>

namespace {

// Made when the package is loaded, released when it is unloaded.
const QRegularExpression cZNZCurrent(QStringLiteral("ZNZ[1,2]_[1,2]_I_Work"));

// The number of the "F4_I_ZNZ<n>_Work" type of a rated-current code; 0 for none.
int ZNZTypeNumber(int Code)
{
    // The code is first turned into an index into numbers: 5 gives index 0 and so type 3, 2 gives
    // 1 and type 2, 1 gives 3 and type 1. Zero and negative codes are the index with its sign
    // changed, so 0 also gives type 3. Codes such as 3 or 4 keep -1 and return 0.
    int index = -1;
    if (Code <= 0)
        index = -Code;
    else if (Code == 1)
        index = 3;
    else if (Code == 2)
        index = 1;
    else if (Code == 5)
        index = 0;
    static const int numbers[] = {3, 2, 4, 1};
    return index >= 0 && index < 4 ? numbers[index] : 0;
}

TKV61_E5P_CustomGroup* NewE58CustomGroup()
{
    return new TKV61_E58_CustomGroup(nullptr);
}

} // namespace

namespace KV61E58 {
const QRegularExpression& ZNZCurrentRegEx()
{
    return cZNZCurrent;
}
} // namespace KV61E58

TfrmKV61_E58_Cfg_DI3::TfrmKV61_E58_Cfg_DI3(QObject* AOwner, TdmKV61_E5P_Config* AConfig)
    : TfrmKV61_E5P_Cfg_DI3(AOwner, AConfig)
{
    SetName(QStringLiteral("frmKV61_E58_Cfg_DI3"));
    GroupFrameBuilder = CreateGroupFrame_E58;
}

TfrmKV61_E58_Cfg_DI3::~TfrmKV61_E58_Cfg_DI3()
{
    TdmKV61_E58_ConfigUnit::FreeDataModule();
}

void TfrmKV61_E58_Cfg_DI3::Init()
{
    TfrmKV61_E5P_Cfg_DI3::Init();
    const QString spec = dmConfig && dmConfig->Info() ? dmConfig->Info()->Spec() : QString();
    // The size is tested before the seventh character is read. A short code or a non-digit there
    // leaves 0, which ZNZTypeNumber still maps to type 3.
    FCode7 = spec.size() >= 7 && spec[6].isDigit() ? spec[6].digitValue() : 0;
}

void TfrmKV61_E58_Cfg_DI3::RegUpdateEventProc(TWinControl* Group, bool& Found)
{
    Found = false;
    if (!Group) return;
    // Once fComboTracker is set, later calls skip the search and leave Found false, so the list is
    // joined only in the call that finds the combo.
    const bool searchTracker = !(dmConfig && dmConfig->MultiLevelTree()) && !fComboTracker;
    TControl* tracker = nullptr;
    for (QObject* child : Group->children()) {
        auto* c = qobject_cast<TControl*>(child);
        if (!c) continue;
        if (auto* spin = qobject_cast<TKVSpinEdit*>(c)) {
            int matches = 0;
            for (auto it = cZNZCurrent.globalMatch(spin->RegName()); it.hasNext(); it.next())
                ++matches;
            if (matches == 1) Apply_Num_Type_By_Code(spin, FCode7);
        }
        if (searchTracker && !Found && IsTrackerCombo(c)) {
            tracker = c;
            fComboTracker = c;
            Found = true;
        }
    }
    if (Found) JoinGovernedList(Group, tracker);
}

void TfrmKV61_E58_Cfg_DI3::Apply_Num_Type_By_Code(TKVSpinEdit* SpinEdit, int Code)
{
    const int n = ZNZTypeNumber(Code);
    if (n == 0 || !SpinEdit || !DBLetter) return;
    const QString typeName = QStringLiteral("F4_I_ZNZ%1_Work").arg(n);
    TMBReg* reg = DBLetter->Regs()->GetItemByName(SpinEdit->RegName());
    TMBTypeInfo* types = reg ? reg->TypeInfo() : nullptr;
    if (!types) return;
    // The type must be in the register's type info before the register is named after it. If
    // loading fails, both register and editor stay as they were.
    if (!types->TypeNumbers()->GetItemByName(typeName) && !DBAutoFill->LoadType(rtNum, typeName, types)) return;
    reg->SetTypeName(typeName);
    SpinEdit->SetRegTypeInfo(*reg);
}

TdmKV61_E5P_Config* TfrmKV61_E58_Cfg_DI3::NewChildConfig(QObject* AOwner)
{
    return new TdmKV61_E58_Config(AOwner);
}

void TfrmKV61_E58_Cfg_DI3::RunCustomGroup(TCreateGroupRec& Rec, const QString& Caption)
{
    ShowCustomGroup_E58(GroupFrameBuilder, ChildConfig, Rec, {}, Caption);
}

void CreateGroupFrame_E58(TdmKV61_E5P_Config* AConfig, TWinControl* APage, TMBLetterAutoFill* ALetter,
                          TCreateGroupRec& AGroupRec, TStrings* AHiFirstList)
{
    CreateGroupFrameOfClass(&NewGroupFrame<TfrmKV61_E58_Cfg_DI3>, CreateGroupFrame_E58, AConfig, APage, ALetter,
                            AGroupRec, AHiFirstList);
}

void ShowCustomGroup_E58(const TCreateGroupFrameFunc& Builder, TdmKV61_E5P_Config* AConfig,
                         TCreateGroupRec& AGroupRec, const TCustomGroupCallback& Callback, const QString& Caption)
{
    ShowCustomGroupOfClass(&NewE58CustomGroup, Builder, AConfig, AGroupRec, Callback, Caption);
}
