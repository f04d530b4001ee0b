#pragma once

#include "Classes.h"
#include "uMBLetters.h"

#include <QPointer>
#include <functional>
#include <memory>

class TStringList;

using TOnGetRegName = std::function<void(QObject* Sender, TStrings* List)>;
// Fills Reg (address, functions, sizes, type) and sets Done when the register exists.
using TOnGetRegInfo = std::function<void(QObject* Sender, TMBReg* Reg, bool& Done)>;
using TRefNotifyEvent = std::function<void(int Value)>;

// Creates a group's registers by name: the names come from RegNameList (and OnGetRegName), the data of
// each register from the register database that a descendant reads (GetRegInfo) or from OnGetRegInfo.
class TMBRegsAutoFill : public TComponent
{
    Q_OBJECT
    Q_PROPERTY(TMBLetter* MBLetter READ MBLetter WRITE SetMBLetter)
    Q_PROPERTY(TStrings* RegNameList READ RegNameListStrings WRITE SetRegNameListStrings)
public:
    Q_INVOKABLE explicit TMBRegsAutoFill(QObject* AOwner = nullptr);
    ~TMBRegsAutoFill() override;

    TMBLetter* MBLetter() const { return fMBLetter.data(); }
    void SetMBLetter(TMBLetter* Value) { fMBLetter = Value; }
    TStringList* RegNameList() const { return fRegNameList.get(); }
    void SetRegNameList(const TStrings& Value);
    // RegNameList as the published string list (form texts write its lines).
    TStrings* RegNameListStrings() const;
    void SetRegNameListStrings(TStrings* Value);

    // Source must be a TMBRegsAutoFill: its group and a copy of its names.
    void Assign(QObject* Source);

    // Creates every register of the name list the group does not have yet (bit suffixes and masks
    // removed from the names). Raises "MBLetters not assigned" without a group and "TypeInfo not
    // assigned" when the group's registers have no type container, before anything is created.
    void FillRegs(const TMBRegProc& OnReg = {});
    // Every non-empty name as it stands, without looking for an existing register first; reports
    // progress through OnFillProgress. Collection registers are taken only with AddColn.
    void FillRegsFast(const TMBRegProc& OnReg, bool AddColn);

    // The warning sound for a register whose data came back incomplete; the program sets it to the
    // application's beep (this library has no widgets).
    static void SetBeepHook(std::function<void()> Hook);

    TOnGetRegName OnGetRegName;
    TOnGetRegInfo OnGetRegInfo;
    TRefNotifyEvent OnFillProgress;

protected:
    virtual void GetRegNameList();
    virtual void GetRegInfo(TMBReg* Reg, bool& Done);
    virtual void GetRegInfoWithOutType(TMBReg* Reg, bool& Done);
    // Told the names FillRegs is about to look up one by one (those the group lacks), before the first,
    // and an empty list when it is done: a filler may fetch their information at once.
    virtual void RegInfoAhead(const QStringList& Names) { Q_UNUSED(Names); }

private:
    void CheckFill() const;

    QPointer<TMBLetter> fMBLetter;
    std::unique_ptr<TStringList> fRegNameList;
};
