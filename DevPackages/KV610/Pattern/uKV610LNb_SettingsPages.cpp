/*
 * Builds and arranges the register editors of the settings pages. Binding a data module clears the
 * old editors and creates new ones, either in one column or spread over three group boxes by mask
 * number. Every editor's change event leads to OnChange, which sets the save button's state. On
 * the mode page it also picks a column of a layout table from the selected mode and shape, and
 * shows or hides each listed editor accordingly. KVUpdate reads the registers from the device once
 * a client and registers exist.
 */
#include "uKV610LNb_SettingsPages.h"

#include "Exception.h"
#include "ExceptionGuard.h"
#include "ExtCtrls.h"
#include "Forms.h"
#include "KV610/KV610Forms/Units/uKV610_DB_KV610Forms.h"
#include "ScrollBox.h"
#include "StdCtrls.h"
#include "TKVComboBox.h"
#include "TStrings.h"
#include "uDBAutoFill.h"
#include "uDM.h"
#include "uKV610LNb_SettingsChanels.h"
#include "uKVControlsLib.h"
#include "uMBLetters.h"

#include <QPointer>
#include <algorithm>

namespace KV610Pattern {

namespace {

// Drawing held back while a page is rebuilt or laid out, restored on every path.
class TPageHold
{
public:
    // A null control is accepted and makes the hold do nothing.
    explicit TPageHold(TWinControl* Control) : fControl(Control)
    {
        if (fControl) {
            fControl->setUpdatesEnabled(false);
            fControl->DisableAlign();
        }
    }
    ~TPageHold()
    {
        // The guarded pointer turns null if the control is destroyed during the hold, so nothing
        // is restored on a dead object.
        if (!fControl) return;
        // Undone in reverse order: alignment settles first, then painting resumes.
        fControl->EnableAlign();
        fControl->setUpdatesEnabled(true);
    }
    TPageHold(const TPageHold&) = delete;
    TPageHold& operator=(const TPageHold&) = delete;

private:
    QPointer<TWinControl> fControl;
};

// Uses the layout's own text if it has one, else the family text 1294, or "-" when the family's
// text database object does not exist.
[[noreturn]] void RaiseInvalidMode(const TModeLayout& Layout)
{
    if (Layout.InvalidText) throw Exception(QString::fromUtf8(Layout.InvalidText));
    throw Exception(DB_KV610Forms ? DB_KV610Forms->getLangValue(1294) : QStringLiteral("-"));
}

// Mode item 3 is split by shape into columns 3 to 5, which pushes mode item 4 to column 6. So M=3,
// C=1 gives 4. A mode out of range, or mode 3 with no shape selected, gives -1; mode 3 with a
// shape above 2 gives -2.
int ZNZColumn(int M, int C)
{
    if (M >= 0 && M <= 2) return M;
    if (M == 4) return 6;
    if (M != 3 || C < 0) return -1;
    return C <= 2 ? 3 + C : -2;
}

// The shape plays no part here, and every mode outside 0 to 2, an empty selection (-1) included,
// is refused with -2.
int OBRColumn(int M, int)
{
    return M >= 0 && M <= 2 ? M : -2;
}

// All mode items from 2 up share the shape columns: M=2 or M=3 with C=1 both give 3. Without a
// shape the result is -1, and a shape above 2 gives -2.
int OZColumn(int M, int C)
{
    if (M == 0 || M == 1) return M;
    if (M < 2 || C < 0) return -1;
    return C <= 2 ? 2 + C : -2;
}

} // namespace

// Every Shown string needs exactly seven characters, since ZNZColumn returns up to 6 and
// LayoutByMode indexes the string without a check. Column 0 is '-' throughout, so the first mode
// item hides all listed editors. The object is static because pages keep a reference to it.
const TModeLayout& ZNZLayout()
{
    //                                        M=0  1  2  3/C0 3/C1 3/C2 4
    static const TModeLayout layout{"UST_GRP!_ToAI_ZNZ%_",
                                    {{"CH", "---+++-"},     {"IsrbL", "------+"},   {"Zsrb", "---++--"},
                                     {"K", "----+--"},      {"Xy", "-----+-"},      {"Rpr", "-----+-"},
                                     {"Fpr", "-----+-"},    {"Isrb", "-+-+++-"},    {"FL[1]", "-+-+--+"},
                                     {"Fms", "-+-++++"},    {"Fw", "-+-+-++"},      {"T_Sr", "-++++++"},
                                     {"FL[0]", "-++++++"},  {"T_VAU", "-++++++"},   {"T_SrAU", "-++++++"},
                                     {"T_SrOU", "-++++++"}, {"FL[2]", "-+-+++-"},   {"FL[3]", "-+----+"},
                                     {"3Uo", "-++---+"},    {"BlocBNN", "-++++++"}, {"BlocU", "-+-++++"}},
                                    true,
                                    ZNZColumn};
    return layout;
}

// Three characters per row, one for each mode item. There is no shape row, and a shape change does
// not trigger a new layout.
const TModeLayout& OBRLayout()
{
    static const TModeLayout layout{"UST_GRP!_ToAI_OBR%_",
                                    {{"I2", "-+-"},
                                     {"I2I1", "--+"},
                                     {"T_Sr", "-++"},
                                     {"FL[0]", "-++"},
                                     {"T_VAU", "-++"},
                                     {"T_SrAU", "-++"},
                                     {"T_SrOU", "-++"}},
                                    false,
                                    OBRColumn};
    return layout;
}

// Five characters per row: mode items 0 and 1, then the three shapes. As in the other tables,
// column 0 hides everything listed.
const TModeLayout& OZLayout()
{
    //                                       M=0  1  C0 C1 C2
    static const TModeLayout layout{
        "UST_GRP!_ToAI_OZ%_",
        {{"CH", "--+++"},    {"Zsrb", "--++-"},    {"K", "---+-"},      {"Xy", "----+"},
         {"Rpr", "----+"},   {"Fpr", "----+"},     {"FL[4]", "--+++"},  {"Zsz", "--+++"},
         {"FL[5]", "-++++"}, {"Isrb", "-++++"},    {"FL[1]", "-++--"},  {"Fms", "-++++"},
         {"Fw", "-++-+"},    {"T_Sr", "--+++"},    {"Tmtz", "-++++"},   {"FL[0]", "-++++"},
         {"T_VAU", "-++++"}, {"T_SrAU", "-++++"},  {"T_SrOU", "-++++"}, {"FL[2]", "-++++"},
         {"FL[6]", "-+---"}, {"BlocBNN", "-++++"}, {"BlocU", "-++++"},  {"FL[3]", "--+++"},
         {"BlocSw", "--+++"}},
        true,
        OZColumn};
    return layout;
}

// --- single column ---

TSettingsColumnPage::TSettingsColumnPage(QObject* AOwner) : TfrmSettingsPage(AOwner)
{
    // The appointment panel lets go of its area first, so that the settings panel can take the
    // left side at its width; the appointment panel then fills what remains.
    pnlAppointment->SetAlign(alNone);
    pnlSettings->SetAlign(alLeft);
    pnlSettings->SetWidth(249);
    pnlAppointment->SetAlign(alClient);
    btnSave->SetEnabled(false);
}

// The event may outlive the page, hence the guarded pointer. The call runs inside Guarded because
// OnChange can throw: the mode page raises for a mode that has no column.
TNotifyEvent TSettingsColumnPage::ChangeEvent()
{
    return TNotifyEvent([self = QPointer<TSettingsColumnPage>(this)](QObject* Sender) {
        if (self) Guarded([&] { self->OnChange(Sender); });
    });
}

QString TSettingsColumnPage::RegOf(const QString& Mask) const
{
    const Tdm* dm = DM();
    // With no module bound there is no group or stage to fill in, so the mask comes back
    // unchanged.
    if (!dm) return Mask;
    return TfrmSettingsChanel::ExpandRegMask(Mask, dm->GroupIndex, dm->IndexInList);
}

void TSettingsColumnPage::BuildColumn(bool OnlyFirst)
{
    {
        TPageHold hold(pnlSettings);
        // Cleared before the module is checked, so that unbinding leaves an empty column.
        ClearCntlLst();
        Tdm* dm = DM();
        if (!dm) return;
        CntlLst = TBasicLib::AddKVControls(sb, dm->DBAutoFill->RegNameList()->ToStringList(), dm->DBAutoFill,
                                           dm->DBLetter, ChangeEvent(), Access(), 7, 10, 100, 7);
        if (CntlLst.isEmpty()) return;
        pnlSettings->SetWidth(TKVControlsLib::MaxWidthAllKVControls(pnlSettings, 1.3));
        // Held at the left: the column stays where it is put when the scroll box's area resizes.
        for (TControl* c : std::as_const(CntlLst))
            c->SetAnchors(TAnchors(akTop | akLeft));
        // Hides by position, so the mode's register has to be the first name in the module's list
        // for the mode page to start correctly.
        if (OnlyFirst)
            for (int i = 1; i < CntlLst.size(); ++i)
                CntlLst[i]->SetVisible(false);
    }
    // Placed once the panel has its width, so that the scroll box no longer moves them.
    for (TControl* c : std::as_const(CntlLst))
        c->SetLeft(pnlSettings->Width() - c->Width() - 25);
}

void TSettingsColumnPage::SetDM(Tdm* Value)
{
    TfrmSettingsPage::SetDM(Value);
    BuildColumn(false);
}

void TSettingsColumnPage::KVUpdate()
{
    TfrmSettingsPage::KVUpdate();
    // There is nothing to read without a client, or before any register has been created.
    if (DM() && DM()->DBLetter->Client() && DM()->DBLetter->Regs()->Count() > 0)
        DM()->DBLetter->ReadAllRegs();
}

void TSettingsColumnPage::OnChange(QObject*)
{
    // Worked out afresh on each change, so the button can also go back to disabled.
    btnSave->SetEnabled(IsChange());
}

// --- by mode ---

TSettingsModePage::TSettingsModePage(const TModeLayout& Layout, QObject* AOwner)
    : TSettingsColumnPage(AOwner), fLayout(Layout)
{}

void TSettingsModePage::SetDM(Tdm* Value)
{
    // Goes past the column page's SetDM to the base one, because the column page would build the
    // column with all editors visible.
    TfrmSettingsPage::SetDM(Value);
    // Only the mode until the relay's answer tells which editors it needs.
    BuildColumn(true);
}

TKVComboBox* TSettingsModePage::ComboByMask(const QString& Mask)
{
    TControl* c = nullptr;
    // Null both when no editor has this mask and when the editor is not a combo box, which callers
    // take as "not selectable".
    if (!CntrlByRegMask(Mask, c)) return nullptr;
    return qobject_cast<TKVComboBox*>(c);
}

void TSettingsModePage::OnChange(QObject* Sender)
{
    // The button is updated first, so its state is right even if the layout below throws.
    TSettingsColumnPage::OnChange(Sender);
    auto* box = qobject_cast<TKVComboBox*>(Sender);
    // Edits in other kinds of editor never change the layout. Past this point box is not null, so
    // a missing mode or shape editor cannot match it.
    if (!box || !DM()) return;
    const QString prefix = QString::fromLatin1(fLayout.Prefix);
    // By the editor itself: a bit selector shares its register name with the register's other bits.
    if (box == ComboByMask(prefix + QStringLiteral("Mode")) ||
        (fLayout.ReactsToShape && box == ComboByMask(prefix + QLatin1String(fLayout.Shape))))
        LayoutByMode();
}

void TSettingsModePage::LayoutByMode()
{
    const QString prefix = QString::fromLatin1(fLayout.Prefix);
    TKVComboBox* mode = ComboByMask(prefix + QStringLiteral("Mode"));
    if (!mode) return;
    TKVComboBox* shape = ComboByMask(prefix + QLatin1String(fLayout.Shape));
    // For ZNZ, mode item 3 with shape item 1 gives column 4: "Zsrb" (---++--) and "K" (----+--)
    // are shown, "Xy" (-----+-) is hidden. A missing shape editor counts as -1.
    const int column = fLayout.Column(mode->ItemIndex(), shape ? shape->ItemIndex() : -1);
    // Thrown before the loop, so a refused mode leaves the previous arrangement as it was.
    if (column == -2) RaiseInvalidMode(fLayout);
    if (column < 0) return;
    // The listed editors start right below the mode selector, which itself is not in the tables
    // and stays visible.
    int fromTop = mode->Top() + mode->Height();
    TPageHold hold(sb);
    for (const TModeLayoutRow& row : fLayout.Rows)
        CntrlVisibleByRegMask(prefix + QString::fromLatin1(row.Ending), row.Shown[column] == '+', fromTop);
}

// --- three boxes ---

TSettingsBoxPage::TSettingsBoxPage(QStringList (*Regs)(), std::vector<TBoxPlan> Plan, QObject* AOwner)
    : TfrmSettingsPage(AOwner), fRegs(Regs), fPlan(std::move(Plan))
{
    pnlSB = new TPanel(this);
    pnlSB->SetName(QStringLiteral("pnlSB"));
    pnlSB->SetParent(sb);
    pnlSB->SetCaption(QString());
    pnlSB->SetBounds(0, 0, 339, 249);
    pnlSettingsMain = new TPanel(this);
    pnlSettingsMain->SetName(QStringLiteral("pnlSettingsMain"));
    pnlSettingsMain->SetParent(pnlSB);
    pnlSettingsMain->SetCaption(QString());
    pnlSettingsMain->SetAlign(alLeft);
    pnlSettingsProtWork = new TPanel(this);
    pnlSettingsProtWork->SetName(QStringLiteral("pnlSettingsProtWork"));
    pnlSettingsProtWork->SetParent(pnlSB);
    pnlSettingsProtWork->SetCaption(QString());
    pnlSettingsProtWork->SetAlign(alLeft);
    const auto box = [this](TWinControl* Parent, const char* Name, const QString& Caption) {
        auto* g = new TGroupBox(this);
        g->SetName(QString::fromLatin1(Name));
        g->SetParent(Parent);
        g->SetCaption(Caption);
        g->SetAlign(alTop);
        return g;
    };
    grpSettingsMain = box(pnlSettingsMain, "grpSettingsMain", QStringLiteral("Основные настройки:"));
    grpSettingsDF = box(pnlSettingsMain, "grpSettingsDF", QStringLiteral("Пуск по Д.Ф.:"));
    grpSettingsProtect = box(pnlSettingsProtWork, "grpSettingsProtect", QStringLiteral("Пуск по защитам:"));
    // Both boxes are aligned to the top; putting this one below the main box fixes their order.
    grpSettingsDF->SetTop(grpSettingsMain->Top() + grpSettingsMain->Height() + 1);
    btnSave->SetEnabled(false);
}

void TSettingsBoxPage::SetDM(Tdm* Value)
{
    TfrmSettingsPage::SetDM(Value);
    TPageHold hold(pnlSettings);
    ClearCntlLst();
    if (!Value || !fRegs) return;
    const QStringList masks = fRegs();
    // Mask numbers count from 1. A number outside the function's list gives an empty name, which
    // is removed below, so a shorter list in the model only means fewer editors.
    const auto expand = [&](int k) {
        return k >= 1 && k <= masks.size()
                   ? TfrmSettingsChanel::ExpandRegMask(masks[k - 1], Value->GroupIndex,
                                                       Value->DBAutoFill->ChanelID())
                   : QString();
    };
    TGroupBox* boxes[] = {grpSettingsMain, grpSettingsDF, grpSettingsProtect};
    const TNotifyEvent change([self = QPointer<TSettingsBoxPage>(this)](QObject* Sender) {
        if (self) Guarded([&] { self->OnChange(Sender); });
    });
    for (const TBoxPlan& plan : fPlan) {
        QStringList names;
        for (int k : plan.Masks)
            names << expand(k);
        // A plan with First at 0 skips this loop and uses its explicit list alone.
        for (int k = plan.First; k >= 1 && k <= plan.Last; ++k)
            names << expand(k);
        names.removeAll(QString());
        // Box indexes the array above unchecked, so plans may only use 0 to 2.
        CntlLst += TBasicLib::AddKVControls(boxes[plan.Box], names, Value->DBAutoFill, Value->DBLetter,
                                            change, Access(), 10, 10, 100, plan.Gap);
    }
    if (CntlLst.isEmpty()) return;
    // The two boxes in the left column share the width of the wider one.
    pnlSettingsMain->SetWidth(std::max(TKVControlsLib::MaxWidthAllKVControls(grpSettingsDF, 1.2),
                                       TKVControlsLib::MaxWidthAllKVControls(grpSettingsMain, 1.2)));
    pnlSettingsProtWork->SetWidth(TKVControlsLib::MaxWidthAllKVControls(grpSettingsProtect, 1.2));
    pnlSB->SetWidth(pnlSettingsMain->Width() + pnlSettingsProtWork->Width() + 15);
    pnlSettings->SetWidth(pnlSB->Width());
    grpSettingsMain->SetHeight(TBasicLib::AutoHigth(grpSettingsMain) + 6);
    grpSettingsDF->SetHeight(TBasicLib::AutoHigth(grpSettingsDF) + 5);
    grpSettingsProtect->SetHeight(TBasicLib::AutoHigth(grpSettingsProtect) + 5);
    // The taller column decides: boxes of 200 and 100 on the left need 305, one of 250 on the
    // right needs 255, so the height is 305.
    pnlSB->SetHeight(
        std::max(grpSettingsMain->Height() + grpSettingsDF->Height() + 5, grpSettingsProtect->Height() + 5));
    pnlSettingsMain->SetLeft(0);
}

void TSettingsBoxPage::KVUpdate()
{
    TfrmSettingsPage::KVUpdate();
    if (DM() && DM()->DBLetter->Client() && DM()->DBLetter->Regs()->Count() > 0)
        DM()->DBLetter->ReadAllRegs();
}

void TSettingsBoxPage::OnChange(QObject*)
{
    btnSave->SetEnabled(IsChange());
}

// --- the named pages ---

TfrmZNZSettingsPage::TfrmZNZSettingsPage(QObject* AOwner) : TSettingsModePage(ZNZLayout(), AOwner) {}

TfrmOBRSettingsPage::TfrmOBRSettingsPage(QObject* AOwner) : TSettingsModePage(OBRLayout(), AOwner) {}

// The three ranges cover masks 1 to 33 once each: 27-33 main, 19-26 DF, 1-18 protections. They
// depend on the order of masks in the model's table.
TfrmAPVSettingsPage::TfrmAPVSettingsPage(QObject* AOwner)
    : TSettingsBoxPage(&TfrmAPVSettingsChanel::APVRegs,
                       {{0, 27, 33, {}, 7}, {1, 19, 26, {}, 7}, {2, 1, 18, {}, 4}}, AOwner)
{}

// Covers masks 1 to 30 once each. The main box takes 1, 2, 29 and 30 from both ends of the table,
// which is why it uses a list instead of a range.
TfrmUROVSettingsPage::TfrmUROVSettingsPage(QObject* AOwner)
    : TSettingsBoxPage(&TfrmUROVSettingsChanel::Regs,
                       {{0, 0, -1, {1, 2, 29, 30}, 7}, {2, 3, 20, {}, 7}, {1, 21, 28, {}, 4}}, AOwner)
{}

} // namespace KV610Pattern
