/*
 * Fits the mode box and the current edit of a ZNZ stage to the relay's type code.
 * Apply_Code_Digit_7 finds the two controls, switches their types and leaves a link on the box and
 * the code digit in the edit's Tag. Combo_Change_Event works from that link and Tag alone, so it
 * does nothing until Apply_Code_Digit_7 has found both controls. Both paths end in SwitchType,
 * which changes the register first and then refills the control from it.
 */
#include "uExtraUtilsRK5.h"

#include "Controls.h"
#include "MBRegTypeCollections.h"
#include "TMBReg.h"
#include "TMBRegs.h"
#include "TMBTypeInfo.h"
#include "uBasicLibRK5.h"
#include "uDBAutoFill.h"
#include "uKV61RK5_Info.h"
#include "uKV61RK5_ModBusMap.h"
#include "uKVComboBoxRK5.h"
#include "uKVSpinEditRK5.h"
#include "uMBLetters.h"
#include "uRegExpUtils.h"

#include <QPointer>
#include <QVariant>
#include <array>

namespace KV61RK5 {

namespace {

// The mode box keeps its current edit here as a guarded pointer: the edit may go before the box.
constexpr const char* CurrentEditProperty = "ZNZCurrentEdit";

// The two patterns never claim the same name by accident of the shared start: "ZNZ1_2_Work" fits
// only the first, "ZNZ1_2_I_Work" only the second.
const QString ComboPattern = QStringLiteral("ZNZ[1,2]_[1,2]_Work");
const QString SpinPattern = QStringLiteral("ZNZ[1,2]_[1,2]_I_Work");

// Suffixes of the current's number types, by mode index; index 3 also stands for no mode chosen.
constexpr std::array<int, 4> CurrentTypeSuffix{1, 2, 3, 0};

// Index 0 gives "F4_I_ZNZ_Work_1" and index 3 gives "F4_I_ZNZ_Work_0". An index outside 0 to 3
// makes at() throw, so callers check it first.
QString CurrentTypeName(int Index)
{
    return QStringLiteral("F4_I_ZNZ_Work_%1").arg(CurrentTypeSuffix.at(std::size_t(Index)));
}

TMBReg* RegOf(TDBMBRegsAutoFill* DBAutoFill, const QString& RegName)
{
    TMBLetter* letter = DBAutoFill ? DBAutoFill->MBLetter() : nullptr;
    return letter ? letter->Regs()->GetItemByName(RegName) : nullptr;
}

// One routine serves number and list types: Collection picks the matching collection of a type
// set, Load fetches a type from the database, and Refill passes the changed register to the
// control.
template <class TItem, class TCollection>
bool SwitchType(TDBMBRegsAutoFill* DBAutoFill, const QString& RegName, const QString& TypeName,
                TCollection* (TMBTypeInfo::*Collection)() const, TItem* (*Load)(const QString&, TDBMBRegsAutoFill*),
                const std::function<void(const TMBReg&)>& Refill)
{
    TMBReg* reg = RegOf(DBAutoFill, RegName);
    if (!reg || TypeName.isEmpty()) return false;
    TMBTypeInfo* own = reg->TypeInfo();
    // The register's own types are tried first, so the database is asked only for a name they
    // lack.
    if (own && (own->*Collection)()->GetItemByName(TypeName)) {
        reg->SetTypeName(TypeName);
        Refill(*reg);
        return true;
    }
    TItem* loaded = Load(TypeName, DBAutoFill);
    // The loader answers a name the database lacks with an unnamed item.
    if (!loaded || loaded->Name() != TypeName) return false;
    // The loader adds to the model's types, so the new name can be used at once only by a register
    // that works on that very set.
    if (own && KV61RK5_ModBusMap && own == KV61RK5_ModBusMap->ti) {
        reg->SetTypeName(TypeName);
        Refill(*reg);
        return true;
    }
    // The register keeps its present type here, hence false, although its type set has grown by
    // one.
    if (own) (own->*Collection)()->Add()->Assign(*loaded);
    return false;
}

} // namespace

TRegExPtr CreateRegEx(const QString& Pattern)
{
    // The leading :: selects the library function; without it the lookup would also find this
    // function.
    return std::make_unique<QRegularExpression>(::CreateRegEx(Pattern));
}

bool FreeRegEx(TRegExPtr& R)
{
    const bool had = R != nullptr;
    R.reset();
    return had;
}

bool MatchRegEx(const QRegularExpression* R, const QString& Text)
{
    return R && !Text.isEmpty() && R->match(Text).hasMatch();
}

int CodeDigit7(TKV61RK5_Info* Info)
{
    if (!Info) return 0;
    const QString code = Info->Spec();
    if (code.size() < 7) return 0;
    const QChar c = code.at(6);
    // The range test admits only the characters 0 to 9, since digitValue also accepts digits of
    // other scripts. "1234567" gives 7, "123456" gives 0.
    return c >= QLatin1Char('0') && c <= QLatin1Char('9') ? c.digitValue() : 0;
}

bool SetNumberTypeOf(TDBMBRegsAutoFill* DBAutoFill, TKVSpinEditRK5* Edit, const QString& TypeName)
{
    if (!Edit) return false;
    return SwitchType<TMBRegTypeNumber>(DBAutoFill, Edit->RegName(), TypeName, &TMBTypeInfo::TypeNumbers,
                                        &TBasicLibRK5::AddRegTypeNumber,
                                        [Edit](const TMBReg& Reg) { Edit->SetRegTypeInfo(Reg); });
}

bool SetListTypeOf(TDBMBRegsAutoFill* DBAutoFill, TKVComboBoxRK5* Combo, const QString& TypeName)
{
    if (!Combo) return false;
    return SwitchType<TMBRegTypeList>(DBAutoFill, Combo->RegName(), TypeName, &TMBTypeInfo::TypeLists,
                                      &TBasicLibRK5::AddRegTypeList,
                                      [Combo](const TMBReg& Reg) { Combo->SetRegTypeInfo(Reg); });
}

void Apply_Code_Digit_7(TWinControl* Parent, TKV61RK5_Info* Info, TDBMBRegsAutoFill* DBAutoFill,
                        const TNotifyEvent& OnChange)
{
    const int d = CodeDigit7(Info);
    if (!Parent || (d != 1 && d != 2 && d != 5)) return;
    const QString listType = d == 1 ? QStringLiteral("lst_ZNZ_Work_2") : QStringLiteral("F3_Bit_in_list_ZNZ");
    // Digit 1 takes index 3 and so suffix 0, digit 2 takes index 1 and suffix 2, digit 5 takes
    // index 2 and suffix 3.
    const QString numberType = CurrentTypeName(d == 1 ? 3 : d == 2 ? 1 : 2);
    TRegExPtr comboRe = KV61RK5::CreateRegEx(ComboPattern);
    TRegExPtr spinRe = KV61RK5::CreateRegEx(SpinPattern);
    TKVComboBoxRK5* combo = nullptr;
    TKVSpinEditRK5* spin = nullptr;
    for (int i = 0; i < Parent->ControlCount(); ++i) {
        TControl* c = Parent->Controls(i);
        auto* cb = comboRe ? qobject_cast<TKVComboBoxRK5*>(c) : nullptr;
        auto* sed = !cb && spinRe ? qobject_cast<TKVSpinEditRK5*>(c) : nullptr;
        if (cb && MatchRegEx(comboRe.get(), cb->RegName())) {
            SetListTypeOf(DBAutoFill, cb, listType);
            // The handler is set whether or not the type switch succeeded, and after it, so a
            // newly attached handler does not see the refill.
            cb->SetOnChange(OnChange);
            combo = cb;
            FreeRegEx(comboRe); // only the first box is handled
        } else if (sed && MatchRegEx(spinRe.get(), sed->RegName())) {
            SetNumberTypeOf(DBAutoFill, sed, numberType);
            sed->SetOnChange(OnChange);
            spin = sed;
            FreeRegEx(spinRe);
        }
        // The link needs both controls. If only one is found it still has its type and handler,
        // but later mode changes do not reach the current edit.
        if (combo && spin) {
            combo->setProperty(CurrentEditProperty, QVariant::fromValue(QPointer<QObject>(spin)));
            spin->SetTag(d);
            break;
        }
    }
}

TKVSpinEditRK5* LinkedCurrentEdit(const TKVComboBoxRK5* Combo)
{
    if (!Combo) return nullptr;
    return qobject_cast<TKVSpinEditRK5*>(Combo->property(CurrentEditProperty).value<QPointer<QObject>>().data());
}

void Combo_Change_Event(TDBMBRegsAutoFill* DBAutoFill, TKVComboBoxRK5* Combo)
{
    TKVSpinEditRK5* spin = LinkedCurrentEdit(Combo);
    // Only digit 2 lets the range follow the mode; for 1 and 5 the range set by Apply_Code_Digit_7
    // stays.
    if (!spin || spin->Tag() != 2) return;
    int index = Combo->ItemIndex();
    if (index < 0) index = 3; // no mode chosen
    // A list may offer more modes than there are suffixes; those leave the range alone instead of
    // making at() throw. Mode 0 leads to suffix 1, and no mode to suffix 0.
    if (index >= int(CurrentTypeSuffix.size())) return;
    SetNumberTypeOf(DBAutoFill, spin, CurrentTypeName(index));
}

} // namespace KV61RK5
