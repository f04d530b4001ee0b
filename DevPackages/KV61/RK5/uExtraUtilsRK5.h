#pragma once

// The relay variant on the ZNZ stage pages. Character 7 of the relay's type code selects the list of
// work modes and the operating-current range of a ZNZ stage; for one variant the range also follows the
// work mode chosen. The mode box and the current edit are found by their register names in the first
// group of the page, with the small regular-expression helpers below.

#include "Events.h"

#include <QRegularExpression>
#include <QString>
#include <memory>

class TDBMBRegsAutoFill;
class TKV61RK5_Info;
class TKVComboBoxRK5;
class TKVSpinEditRK5;
class TWinControl;

namespace KV61RK5 {

using TRegExPtr = std::unique_ptr<QRegularExpression>;

// A compiled, case-sensitive expression owned by the caller. An invalid pattern raises.
TRegExPtr CreateRegEx(const QString& Pattern);
// Frees R; true when there was one.
bool FreeRegEx(TRegExPtr& R);
// R is given, Text is not empty and R matches somewhere in Text.
bool MatchRegEx(const QRegularExpression* R, const QString& Text);

// The seventh character of the relay's type code as a digit; 0 when it is no digit or the code is shorter.
int CodeDigit7(TKV61RK5_Info* Info);

// For the codes 1, 2 and 5: the first ZNZ mode box among Parent's direct children gets the code's list
// type, the first ZNZ current edit the code's number type, both OnChange; the box is linked to the edit
// and the edit's Tag holds the code. Other codes leave the page as it is.
void Apply_Code_Digit_7(TWinControl* Parent, TKV61RK5_Info* Info, TDBMBRegsAutoFill* DBAutoFill,
                        const TNotifyEvent& OnChange);
// A change of a linked mode box on code 2: the current edit's range follows the mode chosen.
void Combo_Change_Event(TDBMBRegsAutoFill* DBAutoFill, TKVComboBoxRK5* Combo);
// The current edit a mode box was linked to; nullptr when none was or it is gone.
TKVSpinEditRK5* LinkedCurrentEdit(const TKVComboBoxRK5* Combo);

// The register of Edit (in DBAutoFill's group) and Edit take the number type TypeName: from the
// register's own types, else loaded from the model database into the model's types. A register on
// other types only gets a copy of the loaded type. False when nothing changed.
bool SetNumberTypeOf(TDBMBRegsAutoFill* DBAutoFill, TKVSpinEditRK5* Edit, const QString& TypeName);
// The same for a box and a list type.
bool SetListTypeOf(TDBMBRegsAutoFill* DBAutoFill, TKVComboBoxRK5* Combo, const QString& TypeName);

} // namespace KV61RK5
