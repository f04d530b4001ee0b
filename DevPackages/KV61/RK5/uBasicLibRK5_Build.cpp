// Controls made from register names, group boxes of them, and the package's layout helpers.

#include "uBasicLibRK5.h"

#include "Exception.h"
#include "MBRegTypeItems.h"
#include "StdCtrls.h"
#include "SysUtils.h"
#include "TMBReg.h"
#include "TMBRegs.h"
#include "TMBTypeInfo.h"
#include "uDBAutoFill.h"
#include "uDM.h"
#include "uKVComboBoxRK5.h"
#include "uKVControlsLib.h"
#include "uKVEditRK5.h"
#include "uKVLibRoutines.h"
#include "uKVSpinEditRK5.h"
#include "uMBAutoFillIntf.h"

#include <algorithm>
#include <functional>

namespace {

// One entry taken apart. The mask is cut first, so a bracket list written after the braces is lost.
struct TEntry
{
    // The name as the register list knows it, with the channel number already filled in. A "%" may
    // still be in it; that one is resolved for control names only.
    QString Name;
    QString Mask;
    // Tells an empty mask "{}" from no braces at all, which Mask alone cannot: BuildEx and
    // StructureBox switch the caption mask on for both "{}" and "{x}".
    bool HasMask = false;
    // Bit numbers for a bit-name register, item offsets for a structure, running numbers for
    // number and text registers. Kept in written order, duplicates included.
    QList<int> Indexes;
};

// Takes the entry apart from the back: mask, then index list, then name. With ChanelID 2,
// "Ust!_A[1,3]{x}" gives Name "Ust2_A", Indexes 1 and 3, Mask "x". Text is a by-value copy, so
// cutting it down leaves the caller's list alone.
TEntry ParseEntry(QString Text, int ChanelID)
{
    TEntry e;
    if (Text.contains(QLatin1Char('{')) && Text.contains(QLatin1Char('}'))) {
        e.Mask = TBasicLib::GetBetween(Text, QStringLiteral("{"), QStringLiteral("}"), scmDel);
        e.HasMask = true;
        Text = Text.left(Text.indexOf(QLatin1Char('{'))).trimmed();
    }
    if (Text.contains(QLatin1Char('[')) && Text.contains(QLatin1Char(']'))) {
        const QString list = TBasicLib::GetBetween(Text, QStringLiteral("["), QStringLiteral("]"), scmDel);
        // Empty brackets still yield one empty part, so "Name[]" ends in the conversion error and
        // does not mean "no indexes".
        for (const QString& part : list.split(QLatin1Char(',')))
            e.Indexes.append(StrToInt(part)); // a bad index raises the conversion error
        Text = Text.left(Text.indexOf(QLatin1Char('['))).trimmed();
    }
    // Done last, on the bare name, so a "!" inside the mask stays as written. Each "!" in the name
    // is replaced, not just the first.
    e.Name = Text.replace(QLatin1Char('!'), QString::number(ChanelID));
    return e;
}

// The register of the entry, or nullptr when building has to stop there (logged: a page that silently
// loses its later settings is hard to diagnose).
TMBReg* LookUp(const TEntry& e, TWinControl* Parent, TMBLetterAutoFill* DBLetter)
{
    // A register without a type counts as missing, because the type decides which control is
    // built. Callers leave their loop on nullptr but keep what they have built so far.
    TMBReg* reg = DBLetter->Regs()->GetItemByName(e.Name);
    if (!reg || reg->RegType() == rtNone) {
        // The log names the owning page when it has an object name, otherwise the container
        // itself.
        QObject* page = OwnerOf(Parent);
        WriteLogMessage(QStringLiteral("TBasicLibRK5.AddKVControls - register %1 is not in the model; the "
                                       "controls of %2 end before it")
                            .arg(e.Name, page && !page->objectName().isEmpty() ? page->objectName()
                                                                               : Parent->objectName()));
        return nullptr;
    }
    return reg;
}

// Without type information the result is empty; GetStrucItemSize then answers 0 for any index and
// the entry makes no boxes, with no error and no log line.
TMBRegTypeStructureArray StructureItems(TMBLetterAutoFill* DBLetter, const TMBReg& Reg)
{
    TMBTypeInfo* types = DBLetter->Regs()->MBTypeInfo();
    if (!types || !types->TypeStructurs()) return {};
    return types->TypeStructurs()->ItemsByStructurName(Reg.RegTypeName());
}

// Size picks the prefix: register "R" at index 4 gives "cbBitR4" for size 1 and "cbLstR4" for size
// 3. A list item of size 1 therefore also gets "cbBit". A negative index stands for the whole
// register, "cbR".
QString StructureBoxName(const QString& Name, int Index, int Size)
{
    if (Index < 0) return QStringLiteral("cb") + Name;
    return (Size == 1 ? QStringLiteral("cbBit") : QStringLiteral("cbLst")) + Name + QString::number(Index);
}

// The running layout of one column of controls.
struct TColumn
{
    TWinControl* Parent;
    // Bottom edge of the control placed last; it starts at the caller's StartTop.
    int Top;
    int RightSpace;
    int Width;
    int Between;

    // Puts the control below the previous one and moves Top on. With Top 10, Between 7 and a
    // height of 22 it lands at 17, Top becomes 39 and the next control starts at 46. The gap is
    // also added above the first control. Parent and final height must be set beforehand, since
    // both are read here.
    void Place(TControl* c)
    {
        c->SetAnchors(TAnchors(akTop | akRight));
        c->SetTop(Top + Between);
        Top = c->Top() + c->Height();
        c->SetWidth(Width);
        // Comes after SetWidth because it uses the new width: a parent 300 wide, a control of 100
        // and a RightSpace of 10 give a left edge of 190.
        c->SetLeft((c->Parent() ? c->Parent()->Width() : Parent->Width()) - c->Width() - RightSpace);
    }
};

// Binds a register control to the page's letter and filler through its own setters. A pointer property
// written by name would go through a meta type of the pointer that this library registers with Qt; the
// record stays behind, dead, when the package library is unloaded with the program's package list, and the
// package loaded again in the same process gets no valid meta type: every such write fails, so the controls
// are never bound, never get the device's values and show blank.
template <class T>
bool BindAs(QObject* C, TMBLetterAutoFill* DBLetter, TDBMBRegsAutoFill* DBAutoFill, bool Access)
{
    // A failed cast is the normal way of saying "not this kind"; BindControl then tries the next
    // one.
    auto* typed = qobject_cast<T*>(C);
    if (!typed) return false;
    typed->SetMBLetterAutoFill(DBLetter);
    typed->SetMBRegsAutoFill(DBAutoFill);
    typed->SetReadOnly(!Access);
    typed->SetShowRegCaption(true);
    return true;
}

// Tries the three control kinds in turn and stops at the first that fits. A control of none of
// these kinds is left unbound without any message.
void BindControl(QObject* C, TMBLetterAutoFill* DBLetter, TDBMBRegsAutoFill* DBAutoFill, bool Access)
{
    if (BindAs<TKVRegComboBox>(C, DBLetter, DBAutoFill, Access)) return;
    if (BindAs<TKVSpinEdit>(C, DBLetter, DBAutoFill, Access)) return;
    BindAs<TKVEdit>(C, DBLetter, DBAutoFill, Access);
}

// A structure field box bound to the page and through its register interface.
TKVComboBoxRK5* StructureBox(TWinControl* Parent, const TEntry& e, const TMBReg& Reg, int Index, int Size,
                             TDBMBRegsAutoFill* DBAutoFill, TMBLetterAutoFill* DBLetter, bool Access)
{
    auto* cb = new TKVComboBoxRK5(Parent);
    cb->SetName(StructureBoxName(e.Name, Index, Size));
    // Mask and bit number are set before the box is bound, so they are in place when the register
    // type arrives.
    if (e.HasMask) {
        cb->SetUseMask(true);
        cb->SetRegCaptionMask(e.Mask);
    }
    cb->SetBitNumber(Index);
    cb->SetParent(Parent);
    BindControl(cb, DBLetter, DBAutoFill, Access);
    auto* af = qobject_cast<IMBAutoFill*>(cb);
    af->SetRegNames(e.Name);
    // Last step on purpose: the caller counts the items right after this and throws an empty box
    // away.
    af->SetRegTypeInfo(Reg);
    return cb;
}

// What the two Ex builders share; OnCombo is bound to combo boxes only.
TControlArray BuildEx(TWinControl* Parent, const QStringList& RegNameList, TDBMBRegsAutoFill* DBAutoFill,
                      TMBLetterAutoFill* DBLetter, const TNotifyEvent& OnCombo, bool Access, int StartTop,
                      int RightSpace, int CntrlWidth, int CntrlHeight, int BetweenCntrlSpace)
{
    TControlArray result;
    // Missing parts give an empty array, not an error.
    if (!Parent || !DBAutoFill || !DBLetter || !DBLetter->Regs()) return result;
    // One column serves the whole list, so the controls of an entry continue below those of the
    // entry before.
    TColumn column{Parent, StartTop, RightSpace, CntrlWidth, BetweenCntrlSpace};
    for (const QString& text : RegNameList) {
        const TEntry e = ParseEntry(text, DBAutoFill->ChanelID());
        TMBReg* reg = LookUp(e, Parent, DBLetter);
        // Ends the whole list, not just this entry; controls already made stay in the result.
        if (!reg) break;
        auto settle = [&](TControl* c) {
            // Shared finish for every kind. The order matters: parent, binding, register name and
            // type, then the test for items, then height and placement. A control reaches the
            // column and the result only after it has passed that test.
            c->SetParent(Parent);
            BindControl(c, DBLetter, DBAutoFill, Access);
            if (auto* af = qobject_cast<IMBAutoFill*>(c)) {
                af->SetRegNames(e.Name);
                af->SetRegTypeInfo(*reg);
            }
            // Can be judged only after the register type is set. The box is dropped before Place,
            // so it leaves no gap in the column.
            if (auto* cb = qobject_cast<TKVComboBoxRK5*>(c); cb && cb->Items()->Count() == 0) {
                delete c; // the next control takes its place
                return;
            }
            // Raised before Place, which advances the column by the height it finds; raising it
            // later would make the next control overlap.
            if (c->Height() < CntrlHeight) c->SetHeight(CntrlHeight);
            column.Place(c);
            result.append(c);
        };
        auto combo = [&](const QString& Name, int Bit) {
            // Bit -1 is passed for a list register, whose box covers the whole value; bit and
            // structure boxes pass their index.
            auto* cb = new TKVComboBoxRK5(Parent);
            cb->SetName(Name);
            cb->SetBitNumber(Bit);
            if (e.HasMask) {
                cb->SetUseMask(true);
                cb->SetRegCaptionMask(e.Mask);
            }
            // AddKVControlsEx1 comes here with an empty event, and its boxes are then left without
            // a handler.
            if (OnCombo.Assigned()) cb->SetOnChange(OnCombo);
            settle(cb);
        };
        // "%" in the name is the listed index; 0 leaves it.
        auto numbered = [&](const QString& Prefix, int n) {
            // "T%_Max" with prefix "sedt" and n 3 becomes "sedtT3_Max"; only the first "%" is
            // replaced. This concerns the control's name alone: settle still binds e.Name with its
            // "%". An entry with several indexes needs the "%" for its controls to get distinct
            // names.
            QString name = e.Name;
            const int percent = name.indexOf(QLatin1Char('%'));
            if (n > 0 && percent >= 0) name.replace(percent, 1, QString::number(n));
            return Prefix + name;
        };
        // Without an index list one pass with 0 is made, so number and text entries still get a
        // single control. Bit and structure entries loop over e.Indexes directly and make nothing
        // without a list.
        const QList<int> perIndex = e.Indexes.isEmpty() ? QList<int>{0} : e.Indexes;
        switch (reg->RegType()) {
        case rtList:
            combo(QStringLiteral("cb") + e.Name, -1);
            break;
        case rtBin:
            for (int bit : e.Indexes)
                combo(QStringLiteral("cbBit") + e.Name + QString::number(bit), bit);
            break;
        case rtStructur: {
            const TMBRegTypeStructureArray items = StructureItems(DBLetter, *reg);
            for (int k : e.Indexes) {
                const int size = TBasicLibRK5::GetStrucItemSize(items, k);
                // An index that falls inside a list item but not on its start has size 0 and is
                // passed over.
                if (size > 0) combo(StructureBoxName(e.Name, k, size), k);
            }
            break;
        }
        case rtNum:
            for (int n : perIndex) {
                auto* sed = new TKVSpinEditRK5(Parent);
                sed->SetName(numbered(QStringLiteral("sedt"), n));
                // For number entries the text in braces goes to the range mask, empty when there
                // were no braces.
                sed->SetRegCaptionRangeMask(e.Mask);
                sed->SetCheckMinValue(true);
                sed->SetCheckMaxValue(true);
                settle(sed);
            }
            break;
        case rtStr:
            for (int n : perIndex) {
                auto* ed = new TKVEditRK5(Parent);
                ed->SetName(numbered(QStringLiteral("edt"), n));
                ed->SetText(QString());
                settle(ed);
            }
            break;
        default:
            break;
        }
    }
    return result;
}

} // namespace

// The first matching item decides. A list item at offset 4 with size 3 answers 3 for index 4 but 0
// for 5 and 6, as one box edits the whole field. A bit item at offset 8 with size 4 answers 1 for
// 8 to 11, as each bit has its own box.
int TBasicLibRK5::GetStrucItemSize(const TMBRegTypeStructureArray& StrucItems, int Index)
{
    for (const TMBRegTypeStructure* item : StrucItems) {
        if (!item) continue;
        if (dynamic_cast<const TMBRegTypeList*>(item->MBRegTypeItem) && item->Offset == Index) return item->Size;
        if (dynamic_cast<const TMBRegTypeBin*>(item->MBRegTypeItem) && Index >= item->Offset &&
            Index < item->Offset + int(item->Size))
            return 1;
    }
    return 0;
}

// Works like BuildEx, with differences to keep in mind: it sets OnControlChange on number and text
// controls too, drops only structure boxes for lack of items, and passes FormKeyPress on to the
// number controls.
TControlArray TBasicLibRK5::AddKVControls(TWinControl* Parent, const QStringList& RegNameList,
                                          TDBMBRegsAutoFill* DBAutoFill, TMBLetterAutoFill* DBLetter,
                                          const TNotifyEvent& OnControlChange, bool Access, int StartTop,
                                          int RightSpace, int CntrlWidth, int BetweenCntrlSpace,
                                          bool /*NeedHiFirst*/, const TKeyEvent& FormKeyPress)
{
    TControlArray result;
    if (!Parent || !DBAutoFill || !DBLetter || !DBLetter->Regs()) return result;
    TColumn column{Parent, StartTop, RightSpace, CntrlWidth, BetweenCntrlSpace};

    // Binding, events and placement every kind but the structure boxes shares.
    auto place = [&](TControl* c, const TMBReg& reg, auto* typed) {
        // The parent has to be set first, as column.Place measures the width of the control's own
        // parent.
        c->SetParent(Parent);
        typed->SetReadOnly(!Access);
        typed->SetMBLetterAutoFill(DBLetter);
        typed->SetMBRegsAutoFill(DBAutoFill);
        typed->SetOnChange(OnControlChange);
        column.Place(c);
        typed->SetRegTypeInfo(reg);
        // Right-aligns again with the width the control has after SetRegTypeInfo. The top is not
        // redone: the column has already moved on by the height the control had before its type
        // was set.
        c->SetLeft(Parent->Width() - c->Width() - RightSpace);
    };

    for (const QString& text : RegNameList) {
        const TEntry e = ParseEntry(text, DBAutoFill->ChanelID());
        TMBReg* reg = LookUp(e, Parent, DBLetter);
        if (!reg) break;
        switch (reg->RegType()) {
        case rtList: {
            // Owned by the owner of Parent, while the other kinds here belong to Parent itself.
            // Its name therefore shares a space with controls outside this container.
            auto* cb = new TKVComboBoxRK5(OwnerOf(Parent));
            cb->SetName(QStringLiteral("cb") + e.Name);
            cb->SetRegName(e.Name);
            place(cb, *reg, cb);
            result.append(cb);
            break;
        }
        case rtBin: {
            TControl* last = nullptr;
            for (int bit : e.Indexes) {
                auto* cb = new TKVComboBoxRK5(Parent);
                cb->SetName(QStringLiteral("cbBit") + e.Name + QString::number(bit));
                // Unlike in BuildEx, empty braces do not switch the mask on here.
                if (e.HasMask && !e.Mask.isEmpty()) {
                    cb->SetUseMask(true);
                    cb->SetRegCaptionMask(e.Mask);
                }
                cb->SetRegName(e.Name);
                cb->SetBitNumber(bit);
                // Set for the bit boxes of this builder only; BuildEx leaves the control's own
                // default.
                cb->SetHiFirst(true);
                place(cb, *reg, cb);
                last = cb;
            }
            // All boxes of the entry are created and placed, but the array gets just the last one,
            // and nothing when no bit was listed.
            if (last) result.append(last);
            break;
        }
        case rtNum: {
            auto* sed = new TKVSpinEditRK5(Parent);
            sed->SetName(QStringLiteral("sedt") + e.Name);
            sed->SetRegName(e.Name);
            sed->SetRegCaptionRangeMask(e.Mask);
            sed->SetCheckMinValue(true);
            sed->SetCheckMaxValue(true);
            sed->SetOnKeyDown(FormKeyPress);
            place(sed, *reg, sed);
            result.append(sed);
            break;
        }
        case rtStr: {
            auto* ed = new TKVEditRK5(Parent);
            ed->SetName(QStringLiteral("edt") + e.Name);
            ed->SetRegName(e.Name);
            ed->SetText(QString());
            place(ed, *reg, ed);
            result.append(ed);
            break;
        }
        case rtStructur: {
            const TMBRegTypeStructureArray items = StructureItems(DBLetter, *reg);
            for (int k : e.Indexes) {
                const int size = GetStrucItemSize(items, k);
                if (size <= 0) continue;
                TKVComboBoxRK5* cb = StructureBox(Parent, e, *reg, k, size, DBAutoFill, DBLetter, Access);
                // Checked before Place and append, so a dropped box neither takes room nor leaves
                // a dead pointer in the result.
                if (cb->Items()->Count() == 0) {
                    delete cb;
                    continue;
                }
                // Attached only after StructureBox has filled the box, so nothing that happens
                // during the filling reaches OnControlChange.
                cb->SetOnChange(OnControlChange);
                // Fixed minimum height, where the Ex builders take CntrlHeight from the caller.
                if (cb->Height() < 22) cb->SetHeight(22);
                column.Place(cb);
                result.append(cb);
            }
            break;
        }
        default: // collections have no control of their own
            break;
        }
    }
    return result;
}

TControlArray TBasicLibRK5::AddKVControlsEx(TWinControl* Parent, const QStringList& RegNameList,
                                            TDBMBRegsAutoFill* DBAutoFill, TMBLetterAutoFill* DBLetter,
                                            const TNotifyEvent& OnControlChange, bool Access, int StartTop,
                                            int RightSpace, int CntrlWidth, int CntrlHeight, int BetweenCntrlSpace)
{
    return BuildEx(Parent, RegNameList, DBAutoFill, DBLetter, OnControlChange, Access, StartTop, RightSpace,
                   CntrlWidth, CntrlHeight, BetweenCntrlSpace);
}

TControlArray TBasicLibRK5::AddKVControlsEx1(TWinControl* Parent, const QStringList& RegNameList,
                                             TDBMBRegsAutoFill* DBAutoFill, TMBLetterAutoFill* DBLetter,
                                             bool Access, int StartTop, int RightSpace, int CntrlWidth,
                                             int CntrlHeight, int BetweenCntrlSpace)
{
    return BuildEx(Parent, RegNameList, DBAutoFill, DBLetter, TNotifyEvent(), Access, StartTop, RightSpace,
                   CntrlWidth, CntrlHeight, BetweenCntrlSpace);
}

// ItemIndex counts from 1, tag and tab order from 0: "Stage" with 2 gives a box named and
// captioned "Stage2" with tag 1 and tab order 1.
TGroupBox* TBasicLibRK5::CreateGBKVControls(const QString& Caption, int ItemIndex, TWinControl* Parent)
{
    // Declared outside the try so that the handler can free a half-prepared box; it is still null,
    // and the delete harmless, if the constructor itself throws.
    TGroupBox* box = nullptr;
    try {
        box = new TGroupBox(OwnerOf(Parent));
        box->SetParent(Parent);
        box->setContentsMargins(5, 5, 5, 5);
        box->SetLeft(0);
        box->SetName(Caption + QString::number(ItemIndex));
        box->SetCaption(box->Name());
        box->SetTag(ItemIndex - 1);
        box->SetTabOrder(ItemIndex - 1);
        return box;
    } catch (const std::exception&) {
        // The box goes before the new exception is raised, so no unfinished box stays in Parent.
        // The text of the first exception is replaced by the model's.
        delete box;
        throw Exception(LangText(QStringLiteral("Except_msg"), QStringLiteral("exmsg"), QStringLiteral("eCreateItem")));
    }
}

void TBasicLibRK5::AddGroupBoxesWithKVControls(TControlArray& CntlLst, QPoint& TotalSize, TWinControl* Parent,
                                               Tdm* Source, Tdm* Dest, int StageCount, QPoint Start,
                                               std::uint16_t SizeLo, std::uint16_t SizeHi,
                                               const QString& MainTitle, const QStringList& TypeValues,
                                               const TNotifyEvent& OnChange, bool Access, bool StagesAsSteps,
                                               bool GbxToLine, const TKeyEvent& FormKeyPress)
{
    // Freed now, not later: the new boxes take the same names in the same owner.
    qDeleteAll(CntlLst);
    // The pointers are dead after the delete. This runs before the argument checks, so a call that
    // builds nothing still removes the old boxes and leaves TotalSize as it was.
    CntlLst.clear();
    if (!Parent || !Source || !Dest || StageCount <= 0 || !Source->DBAutoFill->RegNameList()) return;
    QStringList names;
    for (int i = 0; i < Source->DBAutoFill->RegNameList()->Count(); ++i)
        names.append(Source->DBAutoFill->RegNameList()->Strings(i));
    const int n = int(names.size());
    const int q = n / StageCount, r = n % StageCount;
    // Fewer names than stages builds nothing.
    if (q == 0) return;
    const int extra = r > 0 ? 1 : 0;
    // Steps mode puts StageCount names in a box; otherwise there is one box per stage. For 10
    // names and 4 stages q is 2 and r is 2: steps give 3 boxes holding 4, 4 and 2 names, the other
    // mode 4 boxes holding 3, 3, 3 and 1.
    const int boxes = StagesAsSteps ? q + extra : StageCount;
    const int perBox = StagesAsSteps ? StageCount : (n - r) / StageCount + extra;
    // Computed from a full box, so a last box with fewer names is just as high: 3 names with
    // SizeLo 30 and SizeHi 20 give 110.
    TotalSize.setY(SizeLo * perBox + SizeHi);
    // Runs along the direction of layout, x for a line of boxes and y for a stack; the other
    // coordinate stays at Start.
    int pos = GbxToLine ? Start.x() : Start.y();
    TGroupBox* previous = nullptr;
    for (int k = 0; k < boxes; ++k) {
        auto* box = new TGroupBox(OwnerOf(Parent));
        box->SetParent(Parent);
        box->SetName(QStringLiteral("GroupBox") + QString::number(k));
        box->SetTop(GbxToLine ? Start.y() : pos);
        box->SetHeight(TotalSize.y());
        // With fewer type values than boxes, the remaining boxes show MainTitle alone.
        box->SetCaption(MainTitle + (k < TypeValues.size() ? TypeValues[k] : QString()));
        // Both ends are clamped to n. With 5 names, 4 stages and one box per stage, perBox is 2
        // and the last box starts at 5 with length 0: it is created, but empty.
        const int first = std::min(k * perBox, n);
        const QStringList part = names.mid(first, std::min((k + 1) * perBox, n) - first);
        // The names come from Source, but the registers, the values and the channel put in for "!"
        // are those of Dest.
        const TControlArray made = AddKVControls(box, part, Dest->DBAutoFill, Dest->DBLetter, OnChange, Access,
                                                 10, 10, 100, 7, false, FormKeyPress);
        int width = TKVControlsLib::MaxWidthAllKVControls(box, 1.2);
        if (previous) {
            // A box is never narrower than the one before it.
            width = std::max(width, previous->Width());
            if (previous->Width() < width) previous->SetWidth(width);
        }
        box->SetWidth(width);
        // The controls were aligned to the width the box had while they were built; now that the
        // final width is set, they go back to 10 from its right edge.
        for (TControl* c : made)
            c->SetLeft(box->Width() - c->Width() - 10);
        CntlLst.append(box);
        box->SetLeft(GbxToLine ? pos : Start.x());
        pos += (GbxToLine ? box->Width() : box->Height()) + 10;
        previous = box;
    }
    // previous is set here, as the checks above guarantee at least one box. In a line, pos already
    // includes the gap after the last box. In a stack, the last box is the widest, because widths
    // do not shrink from box to box.
    TotalSize.setX(GbxToLine ? pos + 10 : previous->Width() + Start.x());
}

int TBasicLibRK5::AutoHigth(TWinControl* Parent)
{
    int r = 0;
    if (!Parent) return r;
    for (int i = 0; i < Parent->ControlCount(); ++i) {
        TControl* c = Parent->Controls(i);
        // An aligned child takes its size from the parent, so counting it would feed the parent's
        // present height back into the result.
        if (c->Align() == alNone) r = std::max(r, c->Top() + c->Height());
    }
    return r;
}

void TBasicLibRK5::CntrlAlign(TWinControl* Owner, int kTop, int kRight, int kBetween, const TControlArray& CntrlAr)
{
    if (!Owner) return;
    int i = 0;
    for (TControl* c : CntrlAr) {
        // Skipped controls do not advance i, so hidden ones leave no hole in the stack.
        if (!c || !c->Visible()) continue;
        c->SetLeft(Owner->Width() - kRight - c->Width());
        // The step uses this control's own height, so even spacing relies on equal heights: kTop
        // 10, kBetween 5 and height 22 give 10, 37 and 64.
        c->SetTop(kTop + i * (kBetween + c->Height()));
        ++i;
    }
}

TControl* TBasicLibRK5::FindControlByName(TWinControl* AParent, const QString& AName)
{
    TControl* found = nullptr;
    if (!AParent) return found;
    std::function<void(TWinControl*)> walk = [&](TWinControl* w) {
        for (int i = 0; i < w->ControlCount(); ++i) {
            TControl* c = w->Controls(i);
            // Descends before comparing and never stops early, and each match overwrites found. A
            // box named "A" that contains a control "A" is therefore the one returned. AParent
            // itself is not compared.
            if (auto* inner = qobject_cast<TWinControl*>(c)) walk(inner);
            if (c->Name().compare(AName, Qt::CaseInsensitive) == 0) found = c;
        }
    };
    walk(AParent);
    return found;
}

QString TBasicLibRK5::GetTextOfControl(TControl* Control)
{
    return Control ? Control->Text() : QString();
}

QString TBasicLibRK5::FindTextOfControlByName(TWinControl* AParent, const QString& AName, const QString& Default)
{
    TControl* c = FindControlByName(AParent, AName);
    // Default stands in for a missing control only; a control that exists with empty text gives
    // the empty text.
    return c ? GetTextOfControl(c) : Default;
}
