/*
 * Builds the discrete-input page and keeps its dependent option boxes consistent. The constructor
 * queues the registers, and the first activation creates sixteen group boxes, the left column
 * first because the right one copies its row positions and heights. Afterwards a change in a combo
 * box goes through OnControlChange to ApplyLocks, which finds the related boxes by their control
 * names. Saving runs the base class's save first and then writes the structure registers through a
 * byte-exchanging hook.
 */
#include "uKV61RK5_ConfigDI.h"

#include "ExtCtrls.h"
#include "StdCtrls.h"
#include "TMBLib.h"
#include "TMBRegs.h"
#include "uBasicLibRK5.h"
#include "uDBAutoFill.h"
#include "uKVComboBoxRK5.h"
#include "uKVControlsLib.h"
#include "uMBLetters.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int cCntrlWidth = 160;

QStringList DIDecode(const QString& Reg, const QString& Mask)
{
    return TMBLib::RegNameDecode(Reg + Mask, QStringLiteral("%"), QStringLiteral("|"), QStringLiteral("!"), -1,
                                 QStringLiteral("%d"));
}

int DIContent(TWinControl* Container)
{
    return TKVControlsLib::MaxWidthAllKVControls(Container, 1.15);
}

TKVComboBoxRK5* DIBox(TWinControl* Parent, const QString& Name)
{
    return qobject_cast<TKVComboBoxRK5*>(TBasicLibRK5::FindControlByName(Parent, Name));
}

// A control locked by another shows the neutral item.
void DILock(TKVComboBoxRK5* Cb, bool Enabled)
{
    // Locking discards the chosen item: enabling the box again leaves it at item 0 and does not
    // bring the earlier choice back.
    Cb->SetEnabled(Enabled);
    if (!Enabled && Cb->ItemIndex() != 0) Cb->SetItemIndex(0);
}

} // namespace

TfrmConfigDIRK5::TfrmConfigDIRK5(QObject* AOwner) : TKV61RK5_StageFrame(AOwner)
{
    SetName(QStringLiteral("frmConfigDIRK5"));
    pnlMain->SetLeft(50);
    pnlLeft->SetWidth(249);
    // The names are queued here so that the list is complete before CommonFirstSteps runs in
    // FirstActive.
    for (const QString& name : PageRegNames()) DBAutoFill->RegNameList()->Add(name);
}

QStringList TfrmConfigDIRK5::PageRegNames()
{
    QStringList names{QStringLiteral("Inversion_DI1"), QStringLiteral("Inversion_DI2"), QStringLiteral("DI_T_Dempf")};
    for (int n = 3; n <= 16; ++n)
        names << QStringLiteral("DI%1_Options").arg(n) << QStringLiteral("T_Work_DI%1").arg(n)
              << QStringLiteral("Action_DI%1_on_VD").arg(n) << QStringLiteral("Action_DI%1_on_KL").arg(n);
    return names;
}

QStringList TfrmConfigDIRK5::InputNames(int n)
{
    // For input 5 the first mask covers items 0 to 6 in one run; for input 3 it is split into 0 to
    // 3 and 5 to 6, which leaves item 4 out.
    const QString options = QStringLiteral("DI%1_Options").arg(n);
    const QString kl = QStringLiteral("Action_DI%1_on_KL").arg(n);
    QStringList names;
    // Only inputs 4 to 6 have option bit 4.
    if (n >= 4 && n <= 6)
        names << DIDecode(options, QStringLiteral("[%]|0|6"));
    else
        names << DIDecode(options, QStringLiteral("[%]|0|3")) << DIDecode(options, QStringLiteral("[%]|5|6"));
    names << options + QStringLiteral("[8]") << DIDecode(options, QStringLiteral("[%]|15|15"));
    names << QStringLiteral("T_Work_DI%1").arg(n) << QStringLiteral("Action_DI%1_on_VD").arg(n);
    names << DIDecode(kl, QStringLiteral("[%]|0|0")) << DIDecode(kl, QStringLiteral("[%]|2|3"))
          << DIDecode(kl, QStringLiteral("[%]|5|6")) << DIDecode(kl, QStringLiteral("[%]|8|15"));
    return names;
}

void TfrmConfigDIRK5::Init(TKV61RK5_Info* Info)
{
    TKV61RK5_StageFrame::Init(Info);
    // A panel as wide as the page or wider stays where it is.
    if (pnlMain->Width() < Width()) TBasicLibRK5::ControlToCenter(pnlMain, TKVCenter{true, false});
}

void TfrmConfigDIRK5::FirstActive()
{
    TKV61RK5_StageFrame::FirstActive();
    CommonFirstSteps();
    // The box captions are texts of the page's own class: each model carries its own.
    QString form = ClassName();
    // Reduces a qualified class name to its last part: in "A::B" the separator is at 1, the text
    // from 2 is ":B", and removing the colon gives "B". A plain name passes unchanged, since -1 +
    // 1 starts at 0.
    form = form.mid(form.lastIndexOf(QLatin1String("::")) + 1).remove(QLatin1Char(':'));
    auto fill = [&](TGroupBox* box, const QStringList& names) {
        box->SetCaption(TBasicLibRK5::LangText(form, QStringLiteral("grpBaseTag%1").arg(box->Tag()),
                                               QStringLiteral("Caption")));
        TBasicLibRK5::AddKVControls(box, names, DBAutoFill, DBLetter, ChangeEvent(), Access(), 10, 10, cCntrlWidth, 10);
    };
    int w = 0;
    // Tops and heights of the left boxes, indexed by tag 0 to 7; the second loop reads them to
    // line up the right column.
    int rowTop[8] = {};
    int rowHeight[8] = {};
    int nextTop = 0;
    TGroupBox* first = nullptr;
    for (int i = 1; i <= 8; ++i) {
        TGroupBox* box = TBasicLibRK5::CreateGBKVControls(QStringLiteral("grpBase"), i, pnlLeft);
        const int tag = box->Tag();
        box->SetTop(tag == 0 ? 0 : nextTop);
        fill(box, tag == 0 ? QStringList{QStringLiteral("Inversion_DI1"), QStringLiteral("Inversion_DI2")}
                           : InputNames(tag + 2));
        box->SetHeight(TBasicLibRK5::AutoHigth(box) + 10);
        // The maximum runs on through both columns, so a box is sized by the widest content met so
        // far and not just by its own.
        w = std::max(w, DIContent(box));
        box->SetWidth(w + (tag == 0 ? 50 : 10));
        // There is no gap below the first box and 10 below the others: a first box 60 high puts
        // the next at 60, and if that one is 200 high the third starts at 270.
        nextTop = box->Top() + box->Height() + (tag == 0 ? 0 : 10);
        rowTop[tag] = box->Top();
        rowHeight[tag] = box->Height();
        if (tag == 0) first = box;
    }
    pnlLeft->SetHeight(TBasicLibRK5::AutoHigth(pnlLeft) + 10);
    pnlLeft->SetWidth(DIContent(pnlLeft));
    int w8 = 0;
    for (int j = 9; j <= 16; ++j) {
        TGroupBox* box = TBasicLibRK5::CreateGBKVControls(QStringLiteral("grpBase"), j, pnlRight);
        const int tag = box->Tag();
        // Tag 12, which is input 13, gives row 4 and so stands beside the left box with tag 4,
        // which is input 6.
        const int row = tag - 8;
        box->SetTop(rowTop[row]);
        box->SetLeft(10);
        fill(box, tag == 8 ? QStringList{QStringLiteral("DI_T_Dempf")} : InputNames(tag + 1));
        box->SetHeight(rowHeight[row]);
        w = std::max(w, DIContent(box));
        box->SetWidth(w + 10);
        if (tag == 8) w8 = box->Width();
    }
    pnlRight->SetHeight(pnlLeft->Height());
    pnlRight->SetWidth(DIContent(pnlRight));
    pnlMain->SetWidth(int(std::nearbyint((DIContent(pnlLeft) + DIContent(pnlRight)) * 1.1)));
    // The last control created on the left is taken as the lowest one, which holds because the
    // boxes are stacked in order.
    if (pnlLeft->ControlCount() > 0) {
        TControl* last = pnlLeft->Controls(pnlLeft->ControlCount() - 1);
        pnlMain->SetHeight(last->Top() + last->Height() + pnlBtn->Height() + 20);
    }
    pnlMain->SetLeft(0);
    // The inversion box takes the width of the damping-time box beside it.
    if (first) first->SetWidth(w8);
}

void TfrmConfigDIRK5::OnControlChange(QObject* Sender)
{
    // Comes before the type check so that a change in a control other than a combo box also
    // updates the save button.
    btnSave->SetEnabled(IsChange());
    if (!qobject_cast<TKVComboBoxRK5*>(Sender)) return;
    for (int n = 3; n <= 16; ++n) ApplyLocks(Sender, n);
}

void TfrmConfigDIRK5::ApplyLocks(QObject* Sender, int n)
{
    // A box that does not exist comes back as null. Option 4 exists for inputs 4 to 6 alone, so
    // for the other inputs o4 is null and the relay action by itself rules option 0.
    TKVComboBoxRK5* o0 = DIBox(pnlMain, QStringLiteral("cbBitDI%1_Options0").arg(n));
    TKVComboBoxRK5* o4 = DIBox(pnlMain, QStringLiteral("cbBitDI%1_Options4").arg(n));
    TKVComboBoxRK5* k0 = DIBox(pnlMain, QStringLiteral("cbBitAction_DI%1_on_KL0").arg(n));
    const QString sender = Sender->objectName();
    if (k0 && sender.compare(k0->objectName(), Qt::CaseInsensitive) == 0) {
        // A relay action on bit 0 rules option 0, unless option 4 already rules all options.
        if (o0 && (!o4 || o4->ItemIndex() == 0)) DILock(o0, k0->ItemIndex() == 0);
        return;
    }
    if (!o4 || sender.compare(o4->objectName(), Qt::CaseInsensitive) != 0) return;
    // Nothing is locked or freed unless the option register is known to the page and is a
    // structure.
    TMBReg* reg = DBLetter->Regs()->FindInIndex(o4->RegName());
    if (!reg || reg->RegType() != rtStructur) return;
    const bool free = o4->ItemIndex() == 0;
    // Item 4 is absent because it is the ruling option. Choosing a non-neutral item in it sets the
    // listed boxes to item 0 and disables them. Item 8 has its own name pattern since it is a
    // list, not a bit.
    for (int item : {0, 1, 2, 3, 5, 6, 15, 8}) {
        const QString name = (item == 8 ? QStringLiteral("cbLstDI%1_Options%2") : QStringLiteral("cbBitDI%1_Options%2"))
                                 .arg(n)
                                 .arg(item);
        TKVComboBoxRK5* cb = DIBox(pnlMain, name);
        if (!cb) continue;
        // Option 0 keeps the lock its relay action set.
        if (cb == o0 && k0 && o0->ItemIndex() == 0 && k0->ItemIndex() != 0) continue;
        DILock(cb, free);
    }
}

void TfrmConfigDIRK5::SaveChange()
{
    // The base class saves first; the loop then offers each structure register in the group to the
    // writer.
    TKV61RK5_StageFrame::SaveChange();
    auto hook = [this](TMBReg* Reg, std::int32_t Value, bool DoGet) { return GetSetRegValueFunc(Reg, Value, DoGet); };
    for (const QString& name : DBLetter->Regs()->RegNameAr({rtStructur}))
        TBasicLibRK5::WriteStructurRegToDev(pnlMain, name, DBLetter, hook, false);
}

std::uint32_t TfrmConfigDIRK5::GetSetRegValueFunc(TMBReg* Reg, std::int32_t Value, bool DoGet) const
{
    if (DoGet && Reg && IsRegHiFirst(Reg->RegTypeName())) return std::uint32_t(Value);
    const std::uint32_t v = std::uint32_t(Value);
    // The high word is kept and the two low bytes change places: 0x12345678 becomes 0x12347856. A
    // second pass restores the value, so the same exchange serves both reading and writing.
    return (v & 0xFFFF0000u) | ((v & 0xFFu) << 8) | ((v >> 8) & 0xFFu);
}

bool TfrmConfigDIRK5::IsRegHiFirst(const QString&)
{
    return false;
}
