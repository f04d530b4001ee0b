// Registers through the page's controls, and strings in the model's storage.

#include "uCtrlUtilsRK5.h"

#include "Controls.h"
#include "Exception.h"
#include "QueryList.h"
#include "TMBReg.h"
#include "TMBRegs.h"
#include "TStrings.h"
#include "uDBAutoFill.h"
#include "uKV61RK5_Info.h"
#include "uKV61RK5_ModBusMap.h"
#include "uKVComboBoxRK5.h"
#include "uKVControlsLib.h"

namespace KV61RK5 {

QString GetStrValueByReg(TMBReg* Reg, int BitNum, bool HiFirst, std::int32_t* PValue)
{
    return TBasicLibRK5::GetStrValueByReg(Reg, BitNum, HiFirst, false, PValue);
}

int GetStrucItemSize(const TMBRegTypeStructureArray& Items, int Index)
{
    return TBasicLibRK5::GetStrucItemSize(Items, Index);
}

// HiFirst has three states: a negative value leaves the boxes as they were created, 1 turns the
// setting on, and 0 or any other positive value turns it off. Controls is replaced by the new
// array, not extended.
void CreateKVControls(TControlArray& Controls, TWinControl* Parent, const QStringList& RegNameList,
                      TDBMBRegsAutoFill* DBAutoFill, TMBLetterAutoFill* DBLetter, const TNotifyEvent& /*OnControlChange*/,
                      bool Access, int StartTop, int RightSpace, int CntrlWidth, int CntrlHeight, int BetweenCntrlSpace,
                      int HiFirst)
{
    Controls = TBasicLibRK5::AddKVControlsEx1(Parent, RegNameList, DBAutoFill, DBLetter, Access, StartTop, RightSpace,
                                              CntrlWidth, CntrlHeight, BetweenCntrlSpace);
    if (HiFirst < 0) return;
    // Only combo boxes take this setting; for other controls the cast gives null and they are
    // passed over.
    for (TControl* c : Controls)
        if (auto* cb = qobject_cast<TKVComboBoxRK5*>(c)) cb->SetHiFirst(HiFirst == 1);
}

// Builds an index from register name to the controls that edit it. Two controls A and B on
// register R give one sub-list R holding "@Reg", A and B.
void SaveChildRegNamesToQueryList(TWinControl* Parent, const TMBRegs* Regs, TQueryList* List, bool UseListAsRoot,
                                  bool ClearFirst)
{
    TQueryList* root = UseListAsRoot ? List : List->FindItemList(Parent->Name(), true);
    root->SetSorted(true);
    // Clears only the chosen root: with UseListAsRoot false that is Parent's own sub-list, so what
    // other parents stored in List stays.
    if (ClearFirst) root->Clear();
    TKVControlsLib::ChildProcControl(Parent, [&](TControl* c) {
        auto* w = qobject_cast<IMBWrite*>(c);
        // A control bound to several registers is filed under the first name only; one without a
        // register name is skipped.
        const QString name = w ? TKVControlsLib::FirstRegName(w->MBRegNames()) : QString();
        if (name.isEmpty()) return;
        TStrings* child = root->FindItemStrings(name, false, qlNewStringList);
        if (!child) {
            // Looked up before the sub-list is made, so a failed name leaves no list without its register.
            TMBReg* reg = Regs ? Regs->GetItemByName(name) : nullptr;
            // A missing Regs ends here just like an unknown name, but only for a name that has no
            // sub-list yet. Controls visited before the exception stay in the list.
            if (!reg)
                throw Exception(TBasicLibRK5::LangText(QStringLiteral("Except_msg"), QStringLiteral("exmsg"),
                                                       QStringLiteral("eMBRegNameNotF")) +
                                name);
            child = root->FindItemStrings(name, true, qlNewStringList);
            static_cast<TStringList*>(child)->SetSorted(true);
            child->AddObject(QStringLiteral("@Reg"), static_cast<TObject*>(reg));
        }
        // The check by control name keeps a second run without ClearFirst from entering the same
        // control twice.
        if (child->IndexOf(c->Name()) < 0) child->AddObject(c->Name(), static_cast<QObject*>(c));
    });
}

// DBAutoFill and DBLetter must both exist, as they are used without a check; only Info and its map
// are tested.
void InitAutoFillObjects_RK5(TKV61RK5_Info* Info, TDBMBRegsAutoFill* DBAutoFill, TMBLetterAutoFill* DBLetter,
                             std::uint8_t ChanelID, bool DoFill)
{
    if (!Info || !Info->ModBusMap()) throw Exception(QStringLiteral("ModBusMap not assigned"));
    DBAutoFill->SetDBConnection(Info->GetDevDBCon());
    // A letter already assigned is kept; DBLetter is attached only to a filler that has none.
    if (!DBAutoFill->MBLetter()) DBAutoFill->SetMBLetter(DBLetter);
    DBAutoFill->SetChanelID(ChanelID);
    DBLetter->SetClient(Info->Client);
    DBLetter->Regs()->SetMBTypeInfo(Info->GetMBTypeInfo());
    // Filling comes last because the connection, letter, channel, client and type set must be in
    // place before registers are read.
    if (DoFill) DBAutoFill->FillRegs();
}

// Section "A" with Key "B" reads the entry "A\B". Without a model map the result is a null string.
QString LoadStrFromDBStorage(const QString& Section, const QString& Key, QChar LineChar)
{
    if (!KV61RK5_ModBusMap) return QString();
    QString value = KV61RK5_ModBusMap->GetStorageStrValue(Section + QLatin1Char('\\') + Key);
    // A stored text may hold its line breaks as LineChar: with '|', "a|b" comes back as two lines.
    // A null LineChar leaves the text unchanged.
    if (!LineChar.isNull()) value.replace(LineChar, QChar(10));
    return value;
}

// Uses the same path as LoadStrFromDBStorage but stores Value as given, with no replacement of
// line breaks. Without a model map nothing is saved and the caller gets no sign of it.
void SaveStrToDBStorage(const QString& Section, const QString& Key, const QString& Value)
{
    if (KV61RK5_ModBusMap) KV61RK5_ModBusMap->SetStorageStrValue(Section + QLatin1Char('\\') + Key, Value);
}

} // namespace KV61RK5
