/*
 * Builds a list of mask settings, each item with its own data module, and the page that shows an
 * item's boxes and writes its bit registers. Init only stores the device and its connections; the
 * items are built once, at the first activation or at a later one if the tables could not be
 * computed yet. On the page, SetDM creates the controls, LocateGroupBox sizes and centres the
 * panel, and SaveChange writes and then refreshes.
 */
#include "uKV610LNb_MaskList.h"

#include "Exception.h"
#include "ExtCtrls.h"
#include "Format.h"
#include "KV610/KV610Forms/Units/uKV610_DB_KV610Forms.h"
#include "KV610/KV610Forms/Units/uKV610_RootInfo.h"
#include "StdCtrlsExt.h"
#include "StdCtrls.h"
#include "TKVComboBox.h"
#include "TMBReg.h"
#include "TMBRegs.h"
#include "TStrings.h"
#include "uBasicLib.h"
#include "uDM.h"
#include "uDBAutoFill.h"
#include "uKVControlsLib.h"
#include "uLanguage.h"
#include "uMBLetters.h"
#include "relays/uKV610LNb_KLListItems.h"
#include "uKV610Pattern_Model.h"

#include <QResizeEvent>

namespace KV610Pattern {

// Both ends are included: register R with 0 to 2 gives R[0], R[1] and R[2]. From above To gives an
// empty list.
QStringList BitNames(const QString& Reg, int From, int To)
{
    QStringList names;
    for (int b = From; b <= To; ++b) names << QStringLiteral("%1[%2]").arg(Reg).arg(b);
    return names;
}

QStringList IndexedNames(const QString& Mask, int From, int To)
{
    QStringList names;
    for (int k = From; k <= To; ++k) names << Format(Mask, {k});
    return names;
}

TKV610LNb_MaskList::TKV610LNb_MaskList(const QString& ClassName, TfrmFunctionPage* Page, QObject* AOwner)
    : TfrmFunctionLst(AOwner), fClassName(ClassName)
{
    SetfrmKLPage(Page);
    pnlMainDemention();
}

void TKV610LNb_MaskList::Init(TKV610_RootInfo* Info)
{
    fDevInfo = Info;
    // Tables that are already set are kept, so they take precedence over those of the device's
    // model.
    if (!fTables) fTables = ModelTablesOf(Info);
    if (!Info) return;
    KVPassword = Info->KVPassword;
    TlstFrame::Init(Info->GetClient(), Info->GetMBTypeInfo(), Info->GetDevDBCon());
}

QString TKV610LNb_MaskList::ListText(const QString& Element, const QString& Name) const
{
    // Without the database the list is still built, only its texts stay empty.
    if (!DB_KV610_Connected() || !DB_KV610Forms->Lang) return QString();
    const QString dev = fDevInfo ? fDevInfo->DevIdentName() : QString();
    return DB_KV610Forms->Lang->LangReadStr(dev, fClassName, Element, Name, QString());
}

QString TKV610LNb_MaskList::ItemCaption(int Index, const QStringList& Parts) const
{
    // A caption text with fewer parts than items leaves the rest uncaptioned.
    return Parts.value(Index);
}

QString TKV610LNb_MaskList::ItemGroupCaptions(int, const TKV610ListItem& Item) const
{
    return ListText(Item.GroupKey, QStringLiteral("Value"));
}

void TKV610LNb_MaskList::FirstActive()
{
    TfrmFunctionLst::FirstActive();
    Build();
}

void TKV610LNb_MaskList::KVActive()
{
    TfrmFunctionLst::KVActive();
    // Retries a build that was given up at the first activation; fBuilt keeps finished lists from
    // being built again.
    if (!fBuilt && !IsFirstActive()) Build();
}

void TKV610LNb_MaskList::ItemChange(TlstFrame* Sender, int ItemIndex)
{
    TfrmFunctionLst::ItemChange(Sender, ItemIndex);
    // The list is brought to its parent's full size first, so that pnlMainDemention works from the
    // new bounds.
    if (QWidget* parent = parentWidget(); parent && Align() == alClient)
        SetBounds(0, 0, parent->width(), parent->height());
    pnlMainDemention();
}

void TKV610LNb_MaskList::resizeEvent(QResizeEvent* e)
{
    TfrmFunctionLst::resizeEvent(e);
    pnlMainDemention();
}

void TKV610LNb_MaskList::Build()
{
    // With neither a device nor tables there is nothing to build from; fBuilt stays false, so a
    // later activation can try again.
    if (fBuilt || (!fDevInfo && !fTables)) return;
    std::vector<TKV610ListItem> items;
    std::vector<TKV610BuiltItem> built;
    try {
        built = TableItems();
        if (built.empty()) items = Items();
    } catch (const Exception&) {
        // The table needs what the device has not told yet (its firmware version): built next time.
        return;
    }
    // Set only once the contents are known without an exception, and before the first item is
    // added, so that another activation cannot add the items twice.
    fBuilt = true;
    if (!built.empty()) {
        for (const TKV610BuiltItem& b : built) AddBuiltItem(this, b);
        SetSelectIndex(0);
        return;
    }
    const QStringList captions = ListText(QStringLiteral("CaptionAr"), QStringLiteral("Items")).split(u'|');
    for (int i = 0; i < int(items.size()); ++i) {
        const TKV610ListItem& item = items[size_t(i)];
        Tdm* dm = AddItem(ItemCaption(i, captions));
        dm->DBAutoFill->SetChanelID(ChanelID);
        for (const QString& r : item.Registers) dm->DBAutoFill->RegNameList()->Add(r);
        // A group-caption text with fewer parts than boxes leaves the rest uncaptioned.
        QStringList groupCaptions = ItemGroupCaptions(i, item).split(u'|');
        while (groupCaptions.size() < item.Groups.size()) groupCaptions << QString();
        dm->RegGroupNames = groupCaptions.join(u'|');
        dm->RegGroups = item.Groups;
        FillItemRegs(dm);
    }
    SetSelectIndex(0);
}

TKV610LNb_MaskPage::TKV610LNb_MaskPage(QObject* AOwner) : TfrmFunctionPage(AOwner) {}

void TKV610LNb_MaskPage::SetDM(Tdm* Value)
{
    TfrmFunctionPage::SetDM(Value);
    CreateCntrl(Value);
}

// The panel is as wide as its boxes together plus 5: two boxes of 200 give 405. The height follows
// the first box, or is a fixed 200 below pnlTop when there are none.
void TKV610LNb_MaskPage::LocateGroupBox()
{
    int width = 0;
    for (TGroupBox* box : std::as_const(GroupBoxes)) {
        box->SetParent(pnlMain);
        width += box->Width();
    }
    // An aligned panel would get its bounds from the parent, undoing the width and the centring
    // set here.
    pnlMain->SetAlign(alNone);
    pnlMain->SetWidth(width + 5);
    pnlMain->SetHeight(GroupBoxes.isEmpty() ? pnlTop->Height() + 200
                                            : pnlTop->Height() + GroupBoxes.first()->Height() + 5);
    CentrePanel();
}

void TKV610LNb_MaskPage::CentrePanel()
{
    // A 405 wide panel in an 800 wide parent starts at 197. The lower limit of 0 keeps the left
    // edge visible when the panel is wider than its parent.
    if (QWidget* parent = pnlMain->parentWidget())
        pnlMain->SetLeft(std::max(0, (parent->width() - pnlMain->Width()) / 2));
}

void TKV610LNb_MaskPage::resizeEvent(QResizeEvent* e)
{
    TfrmFunctionPage::resizeEvent(e);
    CentrePanel();
}

// Writes the binary registers that have at least one combo box under pnlMain. The boxes are
// compared by bare register name, without a bit number, so a box for one bit is enough. A register
// that belongs to the item but has no box on the page is left unwritten, as the user could not
// have changed it here.
void TKV610LNb_MaskPage::WriteBitRegisters()
{
    if (!DM()) return;
    TMBRegs* regs = DM()->DBLetter->Regs();
    for (int i = 0; i < regs->Count(); ++i) {
        TMBReg* reg = regs->GetItem(i);
        if (!reg || reg->RegType() != rtBin) continue;
        bool shown = false;
        TKVControlsLib::ChildProcControl(pnlMain, [&](TControl* c) {
            if (auto* cb = qobject_cast<TKVComboBox*>(c); cb && cb->RegName() == reg->Name()) shown = true;
        });
        if (shown) TBasicLib::WriteBinRegToDev(pnlMain, reg->Name(), reg->DataAr(), 0);
    }
}

// Only bit registers are written from here; the refresh comes after the last write.
void TKV610LNb_MaskPage::SaveChange()
{
    WriteBitRegisters();
    KVUpdate();
}

} // namespace KV610Pattern
