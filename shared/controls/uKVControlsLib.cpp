/*
 * Binds editors to their register group and database fill, and runs operations over the register
 * controls below a parent. TKVControlBinding signs its control on and off with both partners, so
 * that changing or dropping a partner leaves no entry behind. The TKVControlsLib functions walk
 * the control tree through ChildProcControl, and ForEachWriter narrows that walk to controls
 * offering IMBWrite. Register names are compared with case; a control may carry several, separated
 * by commas, and some functions look at the first one while CntrlByRegName compares the whole
 * text.
 */
#include "uKVControlsLib.h"

#include "Controls.h"
#include "SysUtils.h"
#include "TMBLib.h"
#include "TMBReg.h"
#include "TMBRegs.h"
#include "uDBAutoFill.h"

#include <cmath>

TKVControlBinding::~TKVControlBinding()
{
    Unbind();
}

TMBLetterAutoFill* TKVControlBinding::Letter() const
{
    return fLetter.data();
}

TDBMBRegsAutoFill* TKVControlBinding::Fill() const
{
    return fFill.data();
}

void TKVControlBinding::SetLetter(TMBLetterAutoFill* Value)
{
    // Setting the same group again must not add the control a second time.
    if (fLetter.data() == Value) return;
    // The guarded pointer is null once the group has been freed, so a dead group is not asked to
    // remove anything.
    if (fLetter) fLetter->RemoveKVControl(fControl);
    fLetter = Value;
    if (fLetter) fLetter->AddKVControl(fControl);
}

void TKVControlBinding::SetFill(TDBMBRegsAutoFill* Value)
{
    if (fFill.data() == Value) return;
    if (fFill) fFill->RemoveKVControl(fControl);
    fFill = Value;
    if (fFill) fFill->AddKVControl(fControl);
}

void TKVControlBinding::Unbind()
{
    SetLetter(nullptr);
    SetFill(nullptr);
}

TMBReg* TKVControlBinding::FindReg(const QString& RegNames) const
{
    return TKVControlsLib::RegByExactName(fLetter, TKVControlsLib::FirstRegName(RegNames));
}

// ---------------------------------------------------------------------------------------------------

namespace uKVControlsLib_impl {

QString ReplaceToken(QString Text, const QString& Token, const QString& Value)
{
    return Text.replace(Token, Value, Qt::CaseInsensitive);
}

IMBWrite* WriterOf(QObject* Control)
{
    return qobject_cast<IMBWrite*>(Control);
}

// Every control under Owner that can be written, in visiting order.
template <class F> void ForEachWriter(TWinControl* Owner, F&& Proc)
{
    TKVControlsLib::ChildProcControl(Owner, [&](TControl* c) {
        if (IMBWrite* w = WriterOf(c)) Proc(c, w);
    });
}

} // namespace uKVControlsLib_impl

QString TKVControlsLib::SpinEditMaskToStr(const QString& Mask, double Min, double Max, double Step)
{
    using namespace uKVControlsLib_impl;
    QString s = ReplaceToken(Mask, QStringLiteral("@min"), FloatToStr(Min));
    s = ReplaceToken(s, QStringLiteral("@max"), FloatToStr(Max));
    return ReplaceToken(s, QStringLiteral("@step"), FloatToStr(Step));
}

QString TKVControlsLib::ComboBoxMaskToStr(const QString& Mask, const QString& RegCaption, const QString& BitCaption)
{
    using namespace uKVControlsLib_impl;
    // The register caption goes in first, so a "@BitStr" inside that caption is replaced as well.
    return ReplaceToken(ReplaceToken(Mask, QStringLiteral("@RegStr"), RegCaption), QStringLiteral("@BitStr"),
                        BitCaption);
}

void TKVControlsLib::ChildProcComponent(QObject* Owner, const std::function<void(QObject*)>& Proc)
{
    TComponentBase* owner = AsComponent(Owner);
    if (!owner) return;
    // The loop goes by index, so Proc must not remove components from Owner: the next one would
    // move into the freed place and be passed over.
    for (int i = 0; i < owner->ComponentCount(); ++i) {
        QObject* c = owner->Components(i);
        ChildProcComponent(c, Proc);
        Proc(c);
    }
}

void TKVControlsLib::ChildProcControl(TWinControl* Owner, const std::function<void(TControl*)>& Proc)
{
    if (!Owner) return;
    for (TControl* c : Owner->ControlList()) {
        if (auto* w = qobject_cast<TWinControl*>(c)) ChildProcControl(w, Proc);
        Proc(c);
    }
}

void TKVControlsLib::WriteToDevAllKVControls(TWinControl* Owner)
{
    uKVControlsLib_impl::ForEachWriter(Owner, [](TControl*, IMBWrite* w) {
        if (w->IsValueChange()) w->WriteToDev();
    });
}

void TKVControlsLib::WriteToDevKVControlWithRegName(TWinControl* Owner, const QStringList& RegNames, int ChanelID)
{
    QStringList names = RegNames;
    if (ChanelID > 0)
        for (QString& n : names)
            n.replace(QLatin1Char('!'), QString::number(ChanelID));
    uKVControlsLib_impl::ForEachWriter(Owner, [&](TControl*, IMBWrite* w) {
        const QString first = FirstRegName(w->MBRegNames());
        if (first.isEmpty()) return;
        for (const QString& n : names)
            if (n == first && w->IsValueChange()) w->WriteToDev();
    });
}

// Gathers a bit-field value from the controls that each stand for one bit. With bits 0 and 5
// switched on the result is 0x21; a bit without a control stays 0. RegExists tells a register
// whose bits are all off from one that has no bit control here.
std::uint32_t TKVControlsLib::GetBinRegToWrite(TWinControl* Owner, const QString& RegName, bool& RegExists)
{
    std::uint32_t result = 0;
    RegExists = false;
    uKVControlsLib_impl::ForEachWriter(Owner, [&](TControl*, IMBWrite* w) {
        const int bit = w->GetRegBitNumber();
        if (FirstRegName(w->MBRegNames()) != RegName || bit < 0 || bit > 31) return;
        result = TMBLib::BitToCardinal(result, bit, w->GetRegValue() != 0);
        RegExists = true;
    });
    return result;
}

std::uint32_t TKVControlsLib::GetBinRegToWrite(TWinControl* Owner, const QString& RegName)
{
    bool exists = false;
    return GetBinRegToWrite(Owner, RegName, exists);
}

bool TKVControlsLib::ChekValToSave(TWinControl* Owner)
{
    bool changed = false;
    // Once a change is found, the remaining controls are visited but no longer asked.
    uKVControlsLib_impl::ForEachWriter(Owner, [&](TControl*, IMBWrite* w) { changed = changed || w->IsValueChange(); });
    return changed;
}

int TKVControlsLib::MaxWidthAllKVControls(TWinControl* Owner, double FreeSpaceK)
{
    // Stays -1 when no visible control reports a width, so the result is then negative for a
    // factor such as 1.5: -1.5 rounds to -2.
    int widest = -1;
    ChildProcControl(Owner, [&](TControl* c) {
        if (auto* s = qobject_cast<IMBSize*>(c); s && c->Visible()) widest = std::max(widest, s->MBWidth());
    });
    // Ties go to the even neighbour, as everywhere in the program's rounding.
    return int(std::nearbyint(widest * FreeSpaceK));
}

TControl* TKVControlsLib::CntrlByRegName(TWinControl* Parent, const QString& RegName)
{
    const int bit = TMBLib::BitValueFromRegName(RegName);
    const QString name = TMBLib::DeleteBitFromRegName(RegName);
    TControl* found = nullptr;
    uKVControlsLib_impl::ForEachWriter(Parent, [&](TControl* c, IMBWrite* w) {
        // The whole name list must match, so a control bound to "A,B" is not found by "A". A later
        // match replaces an earlier one, and a container is visited after its contents.
        if (w->MBRegNames() == name && (bit < 0 || w->GetRegBitNumber() == bit)) found = c;
    });
    return found;
}

bool TKVControlsLib::CntrlByRegMask(TWinControl* Parent, const QString& RegMask, int Group, int Chanel,
                                    TControl*& ResultCntrl)
{
    QString name = RegMask;
    // For the mask "R!_%" with group 3 and channel 12 the name becomes "R03_12".
    name.replace(QLatin1Char('!'), QStringLiteral("%1").arg(Group, 2, 10, QLatin1Char('0')));
    name.replace(QLatin1Char('%'), QString::number(Chanel));
    ResultCntrl = CntrlByRegName(Parent, name);
    return ResultCntrl != nullptr;
}

void TKVControlsLib::CntrlVisibleByRegMask(TWinControl* Parent, const QString& RegMask, int Group, int Chanel,
                                           bool CntrlVisible, int& FromTop)
{
    TControl* c = nullptr;
    if (!CntrlByRegMask(Parent, RegMask, Group, Chanel, c)) return;
    c->SetVisible(CntrlVisible);
    // A hidden control takes no room, so FromTop stays and the next control moves up into its
    // place.
    if (!c->Visible()) return;
    c->SetTop(FromTop + 5);
    // Calls in sequence stack the controls: from 10, a control 20 high is placed at 15 and FromTop
    // becomes 35.
    FromTop = c->Top() + c->Height();
}

QString TKVControlsLib::FirstRegName(const QString& RegNames)
{
    return RegNames.section(QLatin1Char(','), 0, 0);
}

TMBReg* TKVControlsLib::RegByExactName(const TMBLetterAutoFill* Letter, const QString& Name)
{
    if (!Letter || !Letter->Regs() || Name.isEmpty()) return nullptr;
    // The group's name index ignores case; bound controls name their registers exactly.
    TMBRegs* regs = Letter->Regs();
    if (TMBReg* r = regs->GetItemByName(Name); r && r->Name() == Name) return r;
    // The index may return a register whose name differs only in case, for example "Ab" for "AB";
    // the scan then looks for the exact one.
    for (int i = 0; i < regs->Count(); ++i)
        if (regs->GetItem(i)->Name() == Name) return regs->GetItem(i);
    return nullptr;
}
