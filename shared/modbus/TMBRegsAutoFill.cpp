/*
 * Turns a list of names into registers of one group: a temporary register is filled for each name,
 * and only if the lookup reports it done is it cloned into the group. FillRegs strips the names,
 * skips registers that exist and announces the missing ones beforehand, while FillRegsFast takes
 * the trimmed names directly and reports progress. The group is not owned and is watched through a
 * guarded pointer.
 */
#include "TMBRegsAutoFill.h"

#include "Exception.h"
#include "SysUtils.h"
#include "TMBLib.h"
#include "TMBTypeInfo.h"
#include "TStrings.h"

#include <optional>

namespace {

std::function<void()>& BeepHook()
{
    // A local static is built on first use, so the hook can be set even while other globals are
    // still being initialised.
    static std::function<void()> hook;
    return hook;
}

void Beep()
{
    if (BeepHook()) BeepHook()();
}

const bool gTMBRegsAutoFillRegistered = [] {
    RegisterClass<TMBRegsAutoFill>();
    return true;
}();

} // namespace

TMBRegsAutoFill::TMBRegsAutoFill(QObject* AOwner)
    : TComponent(AOwner), fRegNameList(std::make_unique<TStringList>())
{}

// Defined here because the header only forward-declares TStringList, and unique_ptr needs the full
// type to delete it.
TMBRegsAutoFill::~TMBRegsAutoFill() = default;

void TMBRegsAutoFill::SetBeepHook(std::function<void()> Hook)
{
    BeepHook() = std::move(Hook);
}

void TMBRegsAutoFill::SetRegNameList(const TStrings& Value)
{
    fRegNameList->Assign(Value);
}

TStrings* TMBRegsAutoFill::RegNameListStrings() const
{
    return fRegNameList.get();
}

void TMBRegsAutoFill::SetRegNameListStrings(TStrings* Value)
{
    if (Value && Value != fRegNameList.get()) fRegNameList->Assign(*Value);
}

void TMBRegsAutoFill::Assign(QObject* Source)
{
    auto* source = qobject_cast<TMBRegsAutoFill*>(Source);
    // The cast gives null both for a null source and for an object of another class; the message
    // tells them apart.
    if (!source)
        throw Exception(
            QStringLiteral("Cannot assign a %1 to a TMBRegsAutoFill")
                .arg(Source ? QString::fromLatin1(Source->metaObject()->className()) : QStringLiteral("nil")),
            ExceptionKind::InvalidCast);
    fMBLetter = source->fMBLetter;
    fRegNameList->Assign(*source->fRegNameList);
}

void TMBRegsAutoFill::GetRegNameList() {}

void TMBRegsAutoFill::GetRegInfo(TMBReg*, bool&) {}

void TMBRegsAutoFill::GetRegInfoWithOutType(TMBReg*, bool&) {}

void TMBRegsAutoFill::CheckFill() const
{
    if (!fMBLetter) throw Exception(QStringLiteral("MBLetters not assigned"));
    if (!fMBLetter->Regs()->MBTypeInfo()) throw Exception(QStringLiteral("TypeInfo not assigned"));
}

void TMBRegsAutoFill::FillRegs(const TMBRegProc& OnReg)
{
    CheckFill();
    GetRegNameList();
    if (OnGetRegName) OnGetRegName(this, fRegNameList.get());
    CheckFill(); // the handlers may have let the group go
    TMBRegs* regs = fMBLetter->Regs();
    // The name a line stands for; none for a blank line.
    const auto nameAt = [this](int i) -> std::optional<QString> {
        const QString name = Trim(fRegNameList->Get(i));
        if (name.isEmpty()) return std::nullopt;
        return TMBLib::DeleteMaskFromRegName(TMBLib::DeleteBitFromRegName(name));
    };
    QStringList ahead;
    for (int i = 0; i < fRegNameList->Count(); ++i) {
        const std::optional<QString> name = nameAt(i);
        // Nothing is created in this pass, so a missing name listed twice is announced twice.
        if (name && !regs->GetItemByName(*name)) ahead << *name;
    }
    RegInfoAhead(ahead);
    struct TAheadDone
    {
        QPointer<TMBRegsAutoFill> Fill;
        // Runs on every way out of FillRegs, exceptions included, so the closing empty list is
        // still sent. The guarded pointer covers a handler that destroys this object.
        ~TAheadDone()
        {
            if (Fill) Fill->RegInfoAhead({});
        }
    } aheadDone{this};
    for (int i = 0; i < fRegNameList->Count(); ++i) {
        const std::optional<QString> line = nameAt(i);
        if (!line) continue;
        const QString& name = *line;
        // Asked again because an earlier line or a handler may have created the register since the
        // first pass.
        if (regs->GetItemByName(name)) continue;
        TMBReg temp;
        temp.SetName(name);
        temp.SetTypeInfo(regs->MBTypeInfo());
        bool done = false;
        GetRegInfo(&temp, done);
        if (OnGetRegInfo) OnGetRegInfo(this, &temp, done);
        // The beep only warns; a register marked done is still created.
        if (temp.BytesInOneReg() == 0) Beep();
        if (!done) continue;
        TMBReg* clone = regs->CloneReg(temp);
        if (OnReg) OnReg(clone);
    }
}

void TMBRegsAutoFill::FillRegsFast(const TMBRegProc& OnReg, bool AddColn)
{
    CheckFill();
    TMBRegs* regs = fMBLetter->Regs();
    // The negative count announces the total and positive steps follow: three names give -3, 1, 2,
    // 3.
    if (OnFillProgress) OnFillProgress(-fRegNameList->Count());
    int step = 0;
    for (int i = 0; i < fRegNameList->Count(); ++i) {
        const QString name = Trim(fRegNameList->Get(i));
        if (name.isEmpty()) continue;
        TMBReg temp;
        temp.SetName(name);
        bool done = false;
        if (AddColn)
            GetRegInfo(&temp, done);
        else
            GetRegInfoWithOutType(&temp, done);
        if (done && (temp.RegType() != rtCollection || AddColn)) {
            temp.SetTypeInfo(regs->MBTypeInfo());
            TMBReg* clone = regs->CloneReg(temp);
            if (OnReg) OnReg(clone);
        }
        if (OnFillProgress) OnFillProgress(++step);
    }
}
