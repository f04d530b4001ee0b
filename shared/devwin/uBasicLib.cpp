#include "uBasicLib.h"

#include "ComCtrls.h"
#include "Exception.h"
#include "Forms.h"
#include "Grids.h"
#include "MBRegTypeCollections.h"
#include "MBRegTypeItems.h"
#include "MessageBoxService.h"
#include "ModbusErrors.h"
#include "StdCtrls.h"
#include "TKVComboBox.h"
#include "TKVEdit.h"
#include "TKVSpinEdit.h"
#include "TMBLib.h"
#include "TMBReg.h"
#include "TMBRegs.h"
#include "TMBTypeInfo.h"
#include "uDBAutoFill.h"
#include "uDM.h"
#include "uJumpAllow.h"
#include "uKVControlsLib.h"
#include "uMBAutoFillIntf.h"
#include "uWaitRWForm.h"

#include <QApplication>
#include <QStyle>
#include <memory>
#include <set>

namespace uBasicLib_impl {

TLangStrFunc& LangHook()
{
    static TLangStrFunc hook;
    return hook;
}

// An entry "Name[b1,b2]{mask}" taken apart; the bracket list is kept from the last entry that had one.
struct TDecoratedName
{
    QString Name;
    QString CaptionMask;
    bool HasMask = false;
};

TDecoratedName TakeDecorations(QString Entry, QList<int>& Numbers)
{
    TDecoratedName r;
    if (Entry.contains(QLatin1Char('}'))) {
        r.CaptionMask = TBasicLib::GetBetween(Entry, QStringLiteral("{"), QStringLiteral("}"), scmDel);
        r.HasMask = true;
        const int brace = Entry.indexOf(QLatin1Char('{'));
        Entry = (brace >= 0 ? Entry.left(brace) : Entry).trimmed();
    }
    if (Entry.contains(QLatin1Char(']'))) {
        const QString list = TBasicLib::GetBetween(Entry, QStringLiteral("["), QStringLiteral("]"), scmDel);
        Numbers.clear();
        for (const QString& part : list.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            bool ok = false;
            const int n = part.trimmed().toInt(&ok);
            if (ok) Numbers.append(n);
        }
        const int bracket = Entry.indexOf(QLatin1Char('['));
        Entry = (bracket >= 0 ? Entry.left(bracket) : Entry).trimmed();
    }
    r.Name = Entry;
    return r;
}

} // namespace uBasicLib_impl

// ---------------------------------------------------------------------------------------------------

bool TBasicLib::KVChangeConfirm(IKVFrame* KVFrame, const QString& AMessage)
{
    if (!KVFrame || !KVFrame->IsChange()) return true;
    switch (ShowSaveChangeForm(AMessage, nullptr)) {
    case jWithOutSave:
        return true;
    case jWithSave:
        KVFrame->SaveChange();
        return true;
    case jCancel:
        return false;
    }
    throw Exception(QStringLiteral("Not allowed answer!"));
}

bool TBasicLib::KVChangeConfirm(QObject* Control, const QString& AMessage)
{
    IKVFrame* frame = Control ? qobject_cast<IKVFrame*>(Control) : nullptr;
    return frame ? KVChangeConfirm(frame, AMessage) : true;
}

bool TBasicLib::KVChangeConfirmWithNeedRead(QObject* Control, const QString& AMessage, bool NeedRead)
{
    IKVFrame* frame = Control ? qobject_cast<IKVFrame*>(Control) : nullptr;
    if (!frame || !frame->IsChange()) return true;
    switch (ShowSaveChangeForm(AMessage, nullptr)) {
    case jWithOutSave:
        return true;
    case jWithSave:
        if (auto* aware = qobject_cast<INeedReadAware*>(Control)) aware->SetNeedRead(NeedRead);
        frame->SaveChange();
        return true;
    case jCancel:
        return false;
    }
    throw Exception(QStringLiteral("Not allowed answer!"));
}

TAllowJump TBasicLib::ShowSaveChangeForm(const QString& AMessage, QObject* AOwner)
{
    QObject* owner =
        AOwner ? AOwner : (Application() ? static_cast<QObject*>(Application()->MainForm()) : nullptr);
    std::unique_ptr<TfrmJumpAllow> form(new TfrmJumpAllow(owner));
    form->SetMessageText(AMessage);
    const int result = form->ShowModal();
    form.reset();
    switch (result) {
    case mrOk:
        return jWithSave;
    case mrCancel:
        return jCancel;
    case mrIgnore:
        return jWithOutSave;
    default:
        throw Exception(QStringLiteral("Not allow answer!"));
    }
}

bool TBasicLib::ShowConfirmUpdateDevUstForm()
{
    return MessageBox(QStringLiteral("Уставки в устройстве были изменены. Обновить текущую вкладку?"),
                      QStringLiteral("Внимание"), MB_YESNO | MB_ICONWARNING) == IDYES;
}

bool TBasicLib::ConfirmDefaultUstWriteToDev()
{
    const QString text = LangStrValue(
        QStringLiteral("MainProg\\ReplaceDefValues"),
        QStringLiteral(
            "Внимание|Все уставки в устройстве будут заменены заводскими значениями. Продолжить?"));
    const int bar = text.indexOf(QLatin1Char('|'));
    const QString caption = bar >= 0 ? text.left(bar) : QString();
    const QString message = bar >= 0 ? text.mid(bar + 1) : text;
    return MessageBox(message, caption, MB_YESNO | MB_ICONWARNING) == IDYES;
}

void TBasicLib::WaitFormShow(QObject* AOwner, TMBClient* Client)
{
    if (!Client || frmWaitRW()) return;
    std::unique_ptr<TfrmWaitRW> form(new TfrmWaitRW(AOwner, Client));
    form->ShowModal();
}

TControl* TBasicLib::ActivePageControl(TPageControl* Pgc)
{
    if (!Pgc || !Pgc->ActivePage() || Pgc->ActivePage()->ControlCount() == 0) return nullptr;
    return Pgc->ActivePage()->Controls(0);
}

void TBasicLib::KVUpdatePgc(TPageControl* Pgc)
{
    if (auto* frame = qobject_cast<IKVFrame*>(ActivePageControl(Pgc))) frame->KVUpdate();
}

void TBasicLib::KVActivePgc(TPageControl* Pgc, bool IsActivate)
{
    if (auto* active = qobject_cast<IKVActive*>(ActivePageControl(Pgc))) {
        if (IsActivate)
            active->KVActive();
        else
            active->KVDeActive();
    }
}

void TBasicLib::SetAccessToAllCntrl(TWinControl* Cntrl, bool Value)
{
    if (!Cntrl) return;
    if (auto* frame = qobject_cast<IKVFrame*>(Cntrl)) frame->KVAccess(Value);
    TKVControlsLib::ChildProcControl(Cntrl, [Value](TControl* c) {
        if (auto* frame = qobject_cast<IKVFrame*>(c)) frame->KVAccess(Value);
        AccessToKVCntrl(c, Value);
    });
}

void TBasicLib::AccessToKVCntrl(TControl* Cntrl, bool Value)
{
    // Every family's register combo box, not only the shared one.
    if (auto* cb = qobject_cast<TKVRegComboBox*>(Cntrl))
        cb->SetReadOnly(!Value);
    else if (auto* ed = qobject_cast<TKVEdit*>(Cntrl))
        ed->SetReadOnly(!Value);
    else if (auto* sed = qobject_cast<TKVSpinEdit*>(Cntrl))
        sed->SetReadOnly(!Value);
}

// ---------------------------------------------------------------------------------------------------

TControlArray TBasicLib::AddKVControls(TWinControl* Parent, const QStringList& RegNameList,
                                       TDBMBRegsAutoFill* DBAutoFill, TMBLetterAutoFill* DBLetter,
                                       const TNotifyEvent& OnControlChange, bool Access, int StartTop,
                                       int RightSpace, int CntrlWidth, int BetweenCntrlSpace)
{
    TControlArray result;
    if (!Parent || !DBAutoFill || !DBLetter || !DBLetter->Regs()) return result;
    int top = StartTop;
    QList<int> numbers;

    // Everything but the owner and the name is set the same way for every kind.
    auto place = [&](TControl* c, const TMBReg& reg, auto* typed) {
        typed->SetReadOnly(!Access);
        typed->SetMBLetterAutoFill(DBLetter);
        typed->SetMBRegsAutoFill(DBAutoFill);
        typed->SetOnChange(OnControlChange);
        typed->SetRegName(reg.Name());
        c->SetParent(Parent);
        c->SetAnchors(TAnchors(akTop | akRight));
        c->SetTop(top + BetweenCntrlSpace);
        c->SetWidth(CntrlWidth);
        c->SetLeft(Parent->Width() - c->Width() - RightSpace);
        top = c->Top() + c->Height();
        typed->SetRegTypeInfo(reg);
        result.append(c);
    };

    for (const QString& entry : RegNameList) {
        const uBasicLib_impl::TDecoratedName d = uBasicLib_impl::TakeDecorations(entry, numbers);
        QString name = d.Name;
        name.replace(QLatin1Char('!'), QString::number(DBAutoFill->ChanelID()));
        TMBReg* reg = DBLetter->Regs()->GetItemByName(name);
        if (!reg || reg->RegType() == rtNone) break;
        switch (reg->RegType()) {
        case rtList: {
            auto* cb = new TKVComboBox(OwnerOf(Parent));
            cb->SetName(QStringLiteral("cb") + name);
            place(cb, *reg, cb);
            break;
        }
        case rtBin:
            for (int bit : numbers) {
                auto* cb = new TKVComboBox(Parent);
                cb->SetName(QStringLiteral("cbBit") + name + QString::number(bit));
                cb->SetBitNumber(bit);
                if (d.HasMask) {
                    cb->SetUseMask(true);
                    cb->SetRegCaptionMask(d.CaptionMask);
                }
                place(cb, *reg, cb);
            }
            break;
        case rtNum: {
            auto* sed = new TKVSpinEdit(Parent);
            sed->SetName(QStringLiteral("sedt") + name);
            sed->SetRegCaptionRangeMask(d.CaptionMask);
            sed->SetCheckMinValue(true);
            sed->SetCheckMaxValue(true);
            place(sed, *reg, sed);
            break;
        }
        case rtStr: {
            auto* ed = new TKVEdit(Parent);
            ed->SetName(QStringLiteral("edt") + name);
            ed->SetText(QString());
            place(ed, *reg, ed);
            break;
        }
        default:
            break;
        }
    }
    return result;
}

namespace uBasicLib_impl {

// The size of the structure item at BitNumber: a list item's size when it starts there, 1 for a bit
// item whose bits cover it, else 0.
int GetStrucItemSize(const TMBRegTypeStructureArray& StrucItems, int BitNumber)
{
    for (const TMBRegTypeStructure* item : StrucItems) {
        if (!item) continue;
        if (dynamic_cast<const TMBRegTypeList*>(item->MBRegTypeItem) && item->Offset == BitNumber)
            return item->Size;
        if (dynamic_cast<const TMBRegTypeBin*>(item->MBRegTypeItem) && BitNumber >= item->Offset &&
            BitNumber < item->Offset + int(item->Size))
            return 1;
    }
    return 0;
}

} // namespace uBasicLib_impl

TControlArray TBasicLib::AddKVControlsEx(TWinControl* Parent, const QStringList& RegNameList,
                                         TDBMBRegsAutoFill* DBAutoFill, TMBLetterAutoFill* DBLetter,
                                         bool Access, int StartTop, int RightSpace, int CntrlWidth,
                                         int CntrlHeight, int BetweenCntrlSpace)
{
    return AddKVControlsWithBounds(Parent, RegNameList, DBAutoFill, DBLetter, Access, StartTop, RightSpace,
                                   CntrlWidth, CntrlHeight, BetweenCntrlSpace, {}, {});
}

TControlArray TBasicLib::AddKVControlsWithBounds(TWinControl* Parent, const QStringList& RegNameList,
                                                 TDBMBRegsAutoFill* DBAutoFill, TMBLetterAutoFill* DBLetter,
                                                 bool Access, int StartTop, int RightSpace, int CntrlWidth,
                                                 int CntrlHeight, int BetweenCntrlSpace,
                                                 const TSmallBoundObjFunc& BoundFunc,
                                                 const TRegUpdateProc& RegUpdateProc)
{
    TControlArray result;
    if (!Parent || !DBAutoFill || !DBLetter || !DBLetter->Regs()) return result;
    int top = StartTop;
    QList<int> numbers;

    for (int index = 0; index < RegNameList.size(); ++index) {
        const uBasicLib_impl::TDecoratedName d = uBasicLib_impl::TakeDecorations(RegNameList[index], numbers);
        QString name = d.Name;
        name.replace(QLatin1Char('!'), QString::number(DBAutoFill->ChanelID()));
        TMBReg* reg = DBLetter->Regs()->GetItemByName(name);
        if (!reg || reg->RegType() == rtNone) break;
        TSmallBound bound;
        const bool useBound = BoundFunc && BoundFunc(index, bound);
        if (!useBound) bound = TSmallBound();
        if (RegUpdateProc) RegUpdateProc(reg);
        bool firstOfReg = true;

        // The shared setting step of every control made for this register.
        auto settle = [&](TControl* c, const QString& regNames) {
            const int topBefore = top;
            c->SetParent(Parent);
            c->setProperty("MBLetterAutoFill", QVariant::fromValue(DBLetter));
            c->setProperty("MBRegsAutoFill", QVariant::fromValue(DBAutoFill));
            c->setProperty("ReadOnly", !Access);
            c->setProperty("ShowRegCaption", true);
            if (auto* af = qobject_cast<IMBAutoFill*>(c)) {
                af->SetRegNames(regNames);
                af->SetRegTypeInfo(*reg);
            }
            if (auto* cb = qobject_cast<TKVComboBox*>(c); cb && cb->Items()->Count() == 0) {
                delete c;
                top = topBefore;
                return;
            }
            if (bound.FHeight > 0)
                c->SetHeight(bound.FHeight);
            else if (c->Height() < CntrlHeight)
                c->SetHeight(CntrlHeight);
            c->SetTop(bound.FTop > 0 && firstOfReg ? bound.FTop : top + BetweenCntrlSpace);
            top = c->Top() + c->Height();
            c->SetWidth(bound.FWidth > 0 ? bound.FWidth : CntrlWidth);
            c->SetAnchors(TAnchors(akTop | akRight));
            c->SetLeft(bound.FLeft > 0 ? bound.FLeft : Parent->Width() - c->Width() - RightSpace);
            firstOfReg = false;
            result.append(c);
        };
        auto combo = [&](const QString& cname, int bit) {
            auto* cb = new TKVComboBox(Parent);
            cb->SetName(cname);
            cb->SetBitNumber(bit);
            if (d.HasMask) {
                cb->SetUseMask(true);
                cb->SetRegCaptionMask(d.CaptionMask);
            }
            settle(cb, d.Name);
        };
        // "%" in a name is the listed number; 0 and negative numbers leave it.
        auto numbered = [&](const QString& prefix, int n) {
            QString cname = d.Name;
            const int percent = cname.indexOf(QLatin1Char('%'));
            if (n > 0 && percent >= 0) cname.replace(percent, 1, QString::number(n));
            return prefix + cname;
        };
        const QList<int> perNumber = numbers.isEmpty() ? QList<int>{0} : numbers;
        switch (reg->RegType()) {
        case rtList:
            combo(QStringLiteral("cb") + name, -1);
            break;
        case rtBin:
            for (int bit : numbers)
                combo(QStringLiteral("cbBit") + name + QString::number(bit), bit);
            break;
        case rtNum:
            for (int n : perNumber) {
                auto* sed = new TKVSpinEdit(Parent);
                sed->SetName(numbered(QStringLiteral("sedt"), n));
                sed->SetRegCaptionRangeMask(d.CaptionMask);
                settle(sed, d.Name);
            }
            break;
        case rtStr:
            for (int n : perNumber) {
                auto* ed = new TKVEdit(Parent);
                ed->SetName(numbered(QStringLiteral("edt"), n));
                settle(ed, d.Name);
            }
            break;
        case rtStructur: {
            TMBTypeInfo* types = DBLetter->Regs()->MBTypeInfo();
            const TMBRegTypeStructureArray items =
                types && types->TypeStructurs()
                    ? types->TypeStructurs()->ItemsByStructurName(reg->RegTypeName())
                    : TMBRegTypeStructureArray();
            for (int bit : numbers) {
                const int size = uBasicLib_impl::GetStrucItemSize(items, bit);
                if (size <= 0) continue;
                combo((size > 1 ? QStringLiteral("cbLst") : QStringLiteral("cbBit")) + name +
                          QString::number(bit),
                      bit);
            }
            break;
        }
        default:
            break;
        }
    }
    return result;
}

void TBasicLib::AddGroupBoxesWithKVControls(TControlArray& CntlLst, QPoint& TotalSize, TWinControl* Parent,
                                            Tdm* Source, Tdm* Dest, int StageCount, QPoint Start,
                                            std::uint16_t SizeLo, std::uint16_t SizeHi,
                                            const QString& MainTitle, const QStringList& TypeValues,
                                            const TNotifyEvent& OnChange, bool Access, bool StagesAsSteps,
                                            bool GbxToLine)
{
    qDeleteAll(CntlLst);
    CntlLst.clear();
    if (!Parent || !Source || !Dest || StageCount <= 0) return;
    QStringList names;
    for (int i = 0; i < Source->DBAutoFill->RegNameList()->Count(); ++i)
        names.append(Source->DBAutoFill->RegNameList()->Strings(i));
    const int n = int(names.size());
    const int q = n / StageCount, r = n % StageCount;
    if (q == 0) return;
    const int perBox = StagesAsSteps ? StageCount : q + (r > 0 ? 1 : 0);
    const int boxes = StagesAsSteps ? q + (r > 0 ? 1 : 0) : StageCount;
    TotalSize.setY(SizeLo * perBox + SizeHi);
    int running = GbxToLine ? Start.x() : Start.y();
    TGroupBox* previous = nullptr;
    for (int k = 0; k < boxes; ++k) {
        auto* box = new TGroupBox(OwnerOf(Parent));
        box->SetParent(Parent);
        box->SetName(QStringLiteral("GroupBox%1").arg(k));
        box->SetTop(GbxToLine ? Start.y() : running);
        box->SetHeight(TotalSize.y());
        box->SetCaption(MainTitle + (k < TypeValues.size() ? TypeValues[k] : QString()));
        const QStringList part = names.mid(k * perBox, std::min((k + 1) * perBox, n) - k * perBox);
        const TControlArray made =
            AddKVControls(box, part, Dest->DBAutoFill, Dest->DBLetter, OnChange, Access, 10, 10, 100, 7);
        int width = TKVControlsLib::MaxWidthAllKVControls(box, 1.2);
        if (previous) {
            width = std::max(width, previous->Width());
            if (previous->Width() < width) previous->SetWidth(width);
        }
        box->SetWidth(width);
        for (TControl* c : made) {
            c->SetLeft(box->Width() - c->Width() - 10);
            CntlLst.append(c);
        }
        box->SetLeft(GbxToLine ? running : Start.x());
        running += (GbxToLine ? box->Width() : box->Height()) + 10;
        previous = box;
    }
    TotalSize.setX(GbxToLine ? running + 10 : Start.x() + (previous ? previous->Width() : 0));
}

// ---------------------------------------------------------------------------------------------------

void TBasicLib::WriteBinRegToDev(TWinControl* Owner, const QString& RegName, const TBytes& PreValue,
                                 int ChanelID)
{
    QString name = TMBLib::DeleteCountMaskFromRegName(TMBLib::DeleteBitFromRegName(RegName));
    if (ChanelID > 0) name.replace(QLatin1Char('!'), QString::number(ChanelID));
    if (!Owner) return;

    TBytes bytes;
    bool haveBytes = false;
    bool applied = false;
    TMBLetterAutoFill* letter = nullptr;
    TMBReg* reg = nullptr;
    QList<QPointer<TKVRegComboBox>> written;
    TKVControlsLib::ChildProcControl(Owner, [&](TControl* c) {
        auto* cb = qobject_cast<TKVComboBox*>(c);
        if (!cb || cb->RegName() != name || !cb->MBLetterAutoFill()) return;
        if (!letter) {
            letter = cb->MBLetterAutoFill();
            reg = TKVControlsLib::RegByExactName(letter, name);
        }
        if (!reg || reg->RegType() != rtBin || cb->MBLetterAutoFill() != letter) return;
        if (!haveBytes) {
            bytes = PreValue.isEmpty() ? reg->DataAr() : PreValue;
            haveBytes = true;
        }
        const int bit = cb->BitNumber();
        const int index = bit >= 0 ? bit / 8 : -1;
        if (index < 0 || index >= bytes.size()) {
            // A bit outside the register's bytes must not write beyond them.
            ReportModbusError(QStringLiteral("TBasicLib.WriteBinRegToDev - bit %1 is outside register %2")
                                  .arg(bit)
                                  .arg(name));
            return;
        }
        const std::uint32_t v = cb->GetRegValue();
        if (v != 0 && v != 1) return;
        bytes[index] = char(TMBLib::BitToByte(std::uint8_t(bytes[index]), bit % 8, v == 1));
        applied = true;
        written.append(cb);
    });
    if (!applied || !letter || !reg) return;
    TKVRegComboBox::WriteBitsOf(written, letter, reg, bytes);
}

void TBasicLib::WriteAllReg(TDBMBRegsAutoFill* DBAutoFill, TMBLetterAutoFill* DBLetter, TWinControl* Owner)
{
    if (!DBAutoFill || !DBLetter || !Owner || !DBAutoFill->RegNameList() || !DBLetter->Regs())
        throw Exception(QStringLiteral("TBasicLib.WriteAllReg - Writing error"));
    std::set<QString> names;
    for (int i = 0; i < DBAutoFill->RegNameList()->Count(); ++i) {
        QString n = DBAutoFill->RegNameList()->Strings(i);
        n = TMBLib::DeleteBitFromRegName(n);
        const int brace = n.indexOf(QLatin1Char('{'));
        if (brace >= 0) n = n.left(brace);
        n = TMBLib::DeleteCountMaskFromRegName(n).trimmed();
        if (!n.isEmpty()) names.insert(n);
    }
    QStringList others;
    for (const QString& n : names) {
        TMBReg* reg = DBLetter->Regs()->GetItemByName(n);
        if (reg && reg->RegType() == rtBin)
            WriteBinRegToDev(Owner, n, TBytes(), 0);
        else
            others.append(n);
    }
    if (!others.isEmpty()) TKVControlsLib::WriteToDevKVControlWithRegName(Owner, others, 0);
}

// ---------------------------------------------------------------------------------------------------

QString TBasicLib::CutBetween(const QString& InputString, const QString& StrTo, const QString& StrAfter,
                              TStrCutMode StrCutMode)
{
    const int from = InputString.indexOf(StrTo);
    if (from < 0) return InputString;
    const int to = InputString.indexOf(StrAfter, from + StrTo.size());
    if (to < 0) return InputString;
    const QString before = InputString.left(from);
    const QString after = InputString.mid(to + StrAfter.size());
    return StrCutMode == scmLeave ? before + StrTo + StrAfter + after : before + after;
}

QString TBasicLib::GetBetween(const QString& InputString, const QString& StrTo, const QString& StrAfter,
                              TStrCutMode StrCutMode)
{
    const int from = InputString.indexOf(StrTo);
    if (from < 0) return QString();
    const int start = from + StrTo.size();
    const int to = InputString.indexOf(StrAfter, start);
    if (to < 0) return QString();
    const QString inner = InputString.mid(start, to - start);
    return StrCutMode == scmLeave ? StrTo + inner + StrAfter : inner;
}

QString TBasicLib::FirstChrUpperCase(const QString& InputString)
{
    if (InputString.isEmpty()) return InputString;
    return InputString.left(1).toUpper() + InputString.mid(1);
}

bool TBasicLib::IsOnlyNumber(const QString& Value)
{
    for (QChar c : Value)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
    return true;
}

QStringList TBasicLib::JoinStringArrays(const QStringList& Src1, const QStringList& Src2, bool DoSort)
{
    // "Sort" puts the longer array first; nothing is sorted.
    if (DoSort && Src2.size() >= Src1.size()) return Src2 + Src1;
    return Src1 + Src2;
}

QStringList TBasicLib::ListToStrDynArrayByRange(const QStringList& List, int First, int Last)
{
    QStringList r;
    for (int i = std::max(First, 0); i <= Last && i < List.size(); ++i)
        r.append(List[i]);
    return r;
}

int TBasicLib::FormTitleBarHeight()
{
    return QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight);
}

int TBasicLib::FormFrameHorWidth()
{
    return QApplication::style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth);
}

int TBasicLib::FormFrameVerWidth()
{
    return QApplication::style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth);
}

void TBasicLib::GridColAutoWidth(TJvStringGrid* grd)
{
    if (!grd || grd->ColCount() <= 0) return;
    const int n = grd->ColCount();
    const int w = grd->Width() / n;
    int sum = 0;
    for (int c = 0; c < n - 1; ++c) {
        grd->SetColWidths(c, w);
        sum += w;
    }
    grd->SetColWidths(n - 1, grd->Width() - sum - 5);
}

int TBasicLib::AutoHigth(TWinControl* Parent)
{
    int r = 0;
    if (!Parent) return r;
    for (int i = 0; i < Parent->ControlCount(); ++i) {
        TControl* c = Parent->Controls(i);
        if (c->Visible() && c->Align() == alNone) r = std::max(r, c->Top() + c->Height());
    }
    return r;
}

void TBasicLib::ControlEquallyWidth(TWinControl* Control)
{
    if (!Control || Control->ControlCount() == 0) return;
    const int n = Control->ControlCount();
    const int w = Control->ClientWidth() / n;
    for (int i = 0; i < n; ++i) {
        TControl* c = Control->Controls(i);
        if (i < n - 1) {
            c->SetWidth(w);
        } else {
            const int prevRight =
                n > 1 ? Control->Controls(i - 1)->Left() + Control->Controls(i - 1)->Width() : 0;
            c->SetWidth(Control->ClientWidth() - prevRight);
        }
    }
}

void TBasicLib::ControlToCenter(TControl* Control, TKVCenter Center, TWinControl* Parent)
{
    if (!Control || !Control->Parent()) return;
    TWinControl* ref = Parent ? Parent : Control->Parent();
    if (Center.Hor)
        Control->SetLeft(Control->Width() < ref->Width() ? (ref->Width() - Control->Width()) / 2 : 0);
    if (Center.Vert)
        Control->SetTop(Control->Height() < ref->Height() ? (ref->Height() - Control->Height()) / 2 : 0);
}

void TBasicLib::SetLangStrFunc(const TLangStrFunc& LangFunc)
{
    uBasicLib_impl::LangHook() = LangFunc;
}

QString TBasicLib::LangStrValue(const QString& Key, const QString& Def)
{
    const TLangStrFunc& hook = uBasicLib_impl::LangHook();
    if (!hook) return Def;
    const QString text = hook(Key);
    return text.isEmpty() ? Def : text;
}
