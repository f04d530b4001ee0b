/*
 * Shows and edits the register bits assigned to one output relay or LED, one combo box per bit.
 * The model's configuration names the registers and bit numbers; Init puts those registers into
 * the read list, binds the boxes to them and, for an adjusted dialog, sizes the window and starts
 * a read. Saving needs one complete read first, then writes the pages' registers and reads them
 * back. A single global pointer holds the current dialog: the free functions at the end create it,
 * run it modally and release it, and creating one releases the previous.
 */
#include "uKV24_SQZ_CfgKLAssigns.h"

#include "ComCtrls.h"
#include "Exception.h"
#include "ExceptionGuard.h"
#include "ExtCtrls.h"
#include "KV61/KV61Forms/Units/uConfigStorage.h"
#include "KV61/KV61Forms/Units/uCtrlUtils.h"
#include "KV61/KV61Forms/Units/uKV61Common_Info.h"
#include "KV61/KV61Forms/Units/uKV61_Lib.h"
#include "KV61/KV61Forms/Units/uKV61_ModBusMap.h"
#include "KV61/KV61Forms/Units/uRegsListContainer.h"
#include "StdCtrls.h"
#include "TKVComboBox.h"
#include "TMBReg.h"
#include "TMBRegs.h"
#include "uDBAutoFill.h"
#include "uFormPlacement.h"
#include "uMBLetters.h"
#include "uWindowTexts.h"

#include <QCloseEvent>
#include <QHideEvent>
#include <QCoreApplication>
#include <algorithm>
#include <cmath>

namespace {

// A guarded pointer, so it turns null by itself if the dialog is destroyed elsewhere.
QPointer<TKV24_SQZ_CfgKLAssigns> gDialog;

const QString cChangedQuestion = QStringLiteral("Данные изменились. Сохранить?");
constexpr int cComboLeft = 142;
constexpr int cComboWidth = 200;
constexpr int cComboStep = 27;
constexpr int cLabelGap = 6;

// Both buttons start at left 0 and are spread over the panel when the dialog is created or shown.
TButton* NewButton(TKV24_SQZ_CfgKLAssigns* Form, TWinControl* Parent, const char* Name, const char* Caption)
{
    auto* b = new TButton(Form);
    b->SetName(QString::fromLatin1(Name));
    b->SetParent(Parent);
    b->SetCaption(QString::fromLatin1(Caption));
    b->SetBounds(0, 6, 75, 25);
    return b;
}

TGroupBox* NewGroup(TKV24_SQZ_CfgKLAssigns* Form, TTabSheet* Sheet, const char* Name)
{
    auto* g = new TGroupBox(Form);
    g->SetName(QString::fromLatin1(Name));
    g->SetParent(Sheet);
    g->SetCaption(QString());
    g->SetBounds(8, 8, cComboLeft + cComboWidth + 8, 40);
    return g;
}

// Makes the group's full set of boxes, named from 1 on and placed one step (27 pixels) apart.
// Binding later takes them in this order, so the list order is the order of the configured bits.
QList<TKVComboBox*> NewCombos(TKV24_SQZ_CfgKLAssigns* Form, TGroupBox* Group, const QString& Prefix, int Count)
{
    QList<TKVComboBox*> combos;
    for (int i = 0; i < Count; ++i) {
        auto* c = new TKVComboBox(Form);
        c->SetName(Prefix + QString::number(i + 1));
        c->SetParent(Group);
        c->SetStyle(csDropDownList);
        c->SetBounds(cComboLeft, 20 + i * cComboStep, cComboWidth, 21);
        c->SetAnchors(TAnchors(akTop) | akRight);
        c->SetRegCaptionPosition(lpLeft);
        c->SetRegCaptionIdent(cLabelGap);
        c->SetRegCaptionMask(QStringLiteral("@BitStr"));
        c->SetMBLetterAutoFill(Form->DBLetter);
        c->SetMBRegsAutoFill(Form->DBAutoFill);
        combos << c;
    }
    return combos;
}

} // namespace

QString KLTypeName(TKLType Type)
{
    static const char* const names[] = {"KLToOff",  "KLToOn",   "KL4",         "KL4Reset",
                                        "KLDeshunt", "KLVD_Set", "KLVD_DI_Set", "KL_Uknown"};
    // The names are indexed by the enumeration, so the array must keep its order; a value past the
    // end takes the last name. They are also the key prefixes in the configuration storage, so
    // changing one loses that type's settings.
    return QString::fromLatin1(names[std::min<int>(Type, KL_Uknown)]);
}

TKV24_SQZ_CfgKLAssigns::TKV24_SQZ_CfgKLAssigns(QObject* AOwner)
    : TForm(AOwner), fContainers(std::make_unique<TRegsListContainers>())
{
    SetName(QStringLiteral("frmKLAssigns"));
    SetCaption(QStringLiteral("KL Assigns"));
    SetClientWidth(366);
    SetClientHeight(526);
    SetPosition(poMainFormCenter);
    Font()->SetName(QStringLiteral("Tahoma"));
    Font()->SetHeight(-13);

    DBLetter = new TMBLetterAutoFill(this);
    DBLetter->SetName(QStringLiteral("DBLetter"));
    // Registers read together must follow each other.
    DBLetter->SetMaxHole(0);
    DBLetter->OnReadAllRegs = [this](TMBLetter* Letter) {
        Guarded([this, Letter] {
            // Set by the first read in which all registers came back normally, and not cleared by
            // a later failed one. Saving depends on it.
            if (Letter && Letter->RunAllNormal()) fValuesRead = true;
            UpdateSaveButton();
        });
    };
    DBAutoFill = new TDBMBRegsAutoFill(this);
    DBAutoFill->SetName(QStringLiteral("DBAutoFill"));
    DBAutoFill->SetMBLetter(DBLetter);
    DBAutoFill->SetChanelIDMask(QStringLiteral("%d"));

    pnlButtons = new TPanel(this);
    pnlButtons->SetName(QStringLiteral("pnlButtons"));
    pnlButtons->SetParent(this);
    pnlButtons->SetCaption(QString());
    pnlButtons->SetBevelOuter(bvNone);
    pnlButtons->SetHeight(37);
    pnlButtons->SetAlign(alBottom);
    btnSave = NewButton(this, pnlButtons, "btnSave", "Save");
    btnClose = NewButton(this, pnlButtons, "btnClose", "Close");
    btnSave->SetDefault(true);
    // Stays disabled until the values have been read and a box differs from them.
    btnSave->SetEnabled(false);
    btnSave->SetOnClick(TNotifyEvent(this, &TKV24_SQZ_CfgKLAssigns::btnSaveClick));
    btnClose->SetOnClick(TNotifyEvent(this, &TKV24_SQZ_CfgKLAssigns::btnCloseClick));

    pcPages = new TPageControl(this);
    pcPages->SetName(QStringLiteral("pcPages"));
    pcPages->SetParent(this);
    pcPages->SetAlign(alClient);
    tsRunWorkAssigns = new TTabSheet(this);
    tsRunWorkAssigns->SetName(QStringLiteral("tsRunWorkAssigns"));
    tsRunWorkAssigns->SetPageControl(pcPages);
    tsRunWorkAssigns->SetCaption(QStringLiteral("Назначения"));
    tsRunWorkAssigns->SetTag(1);
    tsRemoteControl = new TTabSheet(this);
    tsRemoteControl->SetName(QStringLiteral("tsRemoteControl"));
    tsRemoteControl->SetPageControl(pcPages);
    tsRemoteControl->SetCaption(QStringLiteral("Телеуправление"));
    gbxRunWorkAssigns = NewGroup(this, tsRunWorkAssigns, "gbxRunWorkAssigns");
    gbxRemoteControl = NewGroup(this, tsRemoteControl, "gbxRemoteControl");
    fRunWork = NewCombos(this, gbxRunWorkAssigns, QStringLiteral("cbbRunWork"), cRunWorkCount);
    fRemote = NewCombos(this, gbxRemoteControl, QStringLiteral("cbbRemote"), cRemoteCount);
    for (TGroupBox* g : {gbxRunWorkAssigns, gbxRemoteControl})
        g->SetHeight(20 + (g == gbxRunWorkAssigns ? cRunWorkCount : cRemoteCount) * cComboStep + 10);
}

TKV24_SQZ_CfgKLAssigns::~TKV24_SQZ_CfgKLAssigns()
{
    // The handler captures this object, while DBLetter is its child and goes later, in the base
    // destructor. Without the reset, a read ending in between would call into a half-destroyed
    // form.
    DBLetter->OnReadAllRegs = {};
}

QList<TKVComboBox*> TKV24_SQZ_CfgKLAssigns::Combos(TGroupBox* Group) const
{
    return Group == gbxRemoteControl ? fRemote : fRunWork;
}

// These three types use the remote control page; the rest, an unknown type included, use the
// assignments page.
bool TKV24_SQZ_CfgKLAssigns::UsesRemotePage(TKLType Type)
{
    return Type == KLToOn || Type == KL4Reset || Type == KLVD_DI_Set;
}

// The masks of a type are one string separated by ";", with empty parts dropped. Without a device
// object or its configuration the list is empty and nothing is bound.
QStringList TKV24_SQZ_CfgKLAssigns::RegNamesOf(TKLType Type) const
{
    TConfigStorage* cfg = fInfo ? fInfo->CfgStorage : nullptr;
    if (!cfg) return {};
    return cfg->GetValue(KLTypeName(Type) + QStringLiteral("\\RegNames")).split(u';', Qt::SkipEmptyParts);
}

// Puts the channel number in place of the "!" in a register mask: for channel 3, "A!_B" becomes
// "A3_B".
QString TKV24_SQZ_CfgKLAssigns::ChannelName(const QString& Mask) const
{
    return QString(Mask).replace(u'!', QString::number(fKLNumber)).trimmed();
}

// Binds the dialog to a device. The order matters: the register names must be in the auto-fill
// list before the letter is set up, the boxes look their registers up in that letter, and the
// window is sized from what the binding measured. Without Info the fields are set but nothing is
// bound.
void TKV24_SQZ_CfgKLAssigns::Init(TKV61Common_Info* Info, int Tag, bool Adjust, bool Design, bool Access,
                                  TKLType Type)
{
    fInfo = Info;
    fKLType = Type;
    fAccess = Access;
    fDesignMode = Design;
    fDoAdjust = Adjust;
    fTag = Tag;
    // Tags below 100 are relays and those above are LEDs, with the channel in the last two digits:
    // 5 is relay 5, 203 is channel 3.
    fKLNumber = Tag % 100;
    if (!Info) return;
    // An LED's dialog binds its inputs' page too.
    QStringList names = RegNamesOf(Type);
    if (Tag > 100) names = RegNamesOf(KLVD_DI_Set) + RegNamesOf(KLVD_Set);
    // A register the model lacks ends the binding there; it is not asked of the database.
    TKV61_ModBusMap* map = Info->ModBusMap();
    for (const QString& mask : names) {
        const QString name = ChannelName(mask);
        // The name is passed as a bound parameter. Without a map or a database connection no
        // register is added, so no box gets bound.
        if (map && map->DBCon &&
            map->DBCon->ExecSQLScalar(QStringLiteral("SELECT COUNT(*) FROM AddressMap WHERE Name = ?"), {name})
                    .toInt() > 0)
            DBAutoFill->RegNameList()->Add(name);
    }
    KV61::InitAutoFillObjects(Info, DBAutoFill, DBLetter, std::uint8_t(fKLNumber), true);
    if (Adjust) {
        SetCaptionByType();
        RestorePlacement();
    }
    if (Tag < 100) {
        InitKVControls(Type, true);
    } else {
        // The inputs' page is bound first, so the assignments page ends up as the active one and
        // its group gives the window its size. Passing false leaves both tabs visible.
        InitKVControls(KLVD_DI_Set, false);
        InitKVControls(KLVD_Set, false);
        // Marks the dialog as an LED's whatever type was passed in; SaveChange relies on this to
        // write both pages.
        fKLType = KLVD_Set;
    }
    if (Adjust) {
        TGroupBox* group = fActiveGroup;
        // The measured width and height are set by AdjustGroup, which runs only for an adjusted
        // dialog, hence the condition.
        SetClientWidth(group->Left() + fActiveWidth + 20);
        SetClientHeight(pnlButtons->Height() + fActiveHeight + 60);
        // Reading comes last, when the boxes are already bound to the registers.
        DBLetter->ReadAllRegs();
    }
}

QString TKV24_SQZ_CfgKLAssigns::PlacementKey() const
{
    return Name() + QStringLiteral("\\FormSize");
}

void TKV24_SQZ_CfgKLAssigns::RestorePlacement()
{
    const QString stored = fInfo ? fInfo->GetStorageStrValue(PlacementKey()) : QString();
    // Where the engineer left it last time, rather than centred again.
    if (!stored.isEmpty() && FormPlacement::Apply(this, stored)) SetPosition(poDesigned);
}

// Stores the placement when the program hides the dialog. Spontaneous events come from the window
// system, as on minimizing, and are left out.
void TKV24_SQZ_CfgKLAssigns::hideEvent(QHideEvent* event)
{
    // Only a dialog that was shown has a placement worth keeping; the invisible ones of the caption
    // collection are never shown.
    if (fDoAdjust && fInfo && !event->spontaneous())
        Guarded([this] { fInfo->SetMapStorageStrValue(PlacementKey(), FormPlacement::Text(this)); });
    TForm::hideEvent(event);
}

// Looks the title up in the model's language texts under a key chosen by type; only relay 5 of the
// deshunting type has its own key. An empty text leaves the present title.
void TKV24_SQZ_CfgKLAssigns::SetCaptionByType()
{
    QString name = QStringLiteral("KLCaption");
    if (fKLType == KLVD_Set)
        name = QStringLiteral("VDCaption");
    else if (fKLType == KLDeshunt && fKLNumber == 5)
        name = QStringLiteral("KLDeshunt");
    const QString alias = fInfo ? fInfo->AliasName() : QString();
    QString text = KV61::KV61_Lib ? KV61::KV61_Lib->LangReadStr(alias, QString::fromLatin1(metaObject()->className()),
                                                                Name(), name, QString())
                                  : QString();
    // "%s" stands for the channel number, so "KL%s" for channel 2 reads "KL2".
    if (text.contains(QStringLiteral("%s"))) text.replace(QStringLiteral("%s"), QString::number(fKLNumber));
    if (!text.isEmpty()) SetCaption(text);
}

// Binds the boxes of one page from two configured lists, register masks and bit numbers. A bit
// number takes the next free box; -1 takes no box and moves on to the next register. For channel
// 2, masks "A!;B!" with bits "0,1,-1,4" give box 1 bit 0 of A2, box 2 bit 1 of A2 and box 3 bit 4
// of B2. A register that is not in the letter ends the binding.
void TKV24_SQZ_CfgKLAssigns::InitKVControls(TKLType Type, bool OnlyPage)
{
    const bool remote = UsesRemotePage(Type);
    TTabSheet* sheet = remote ? tsRemoteControl : tsRunWorkAssigns;
    fActiveGroup = remote ? gbxRemoteControl : gbxRunWorkAssigns;
    pcPages->SetActivePage(sheet);
    if (OnlyPage) {
        tsRunWorkAssigns->SetTabVisible(!remote);
        tsRemoteControl->SetTabVisible(remote);
    }
    TConfigStorage* cfg = fInfo ? fInfo->CfgStorage : nullptr;
    // Unlike the masks, this list keeps empty parts, so the -1 marks and the positions in the
    // error text match the configuration.
    const QStringList bits = cfg ? cfg->GetValue(KLTypeName(Type) + QStringLiteral("\\BitNumbers")).split(u',')
                                 : QStringList();
    const QStringList masks = RegNamesOf(Type);
    const QList<TKVComboBox*> combos = Combos(fActiveGroup);
    int r = 0;
    QString name = ChannelName(masks.value(r));
    TMBReg* reg = name.isEmpty() ? nullptr : DBLetter->Regs()->GetItemByName(name);
    int next = 0; // the next box of the group
    // When the first register is named but not found, no box is bound and the bit list is not even
    // parsed.
    const bool missing = !name.isEmpty() && !reg;
    for (int i = 0; !missing && i < bits.size(); ++i) {
        bool ok = false;
        int b = bits[i].trimmed().toInt(&ok);
        // Text that is not a number, an empty entry included, becomes -2 and raises below, so it
        // cannot pass for the separator -1.
        if (!ok) b = -2;
        if (b == -1) {
            name = ChannelName(masks.value(++r));
            reg = name.isEmpty() ? nullptr : DBLetter->Regs()->GetItemByName(name);
            if (!reg) break;
            continue;
        }
        // The number reported counts every entry from 1, separators too.
        if (b < 0)
            throw Exception(QStringLiteral("TKV24_SQZ_CfgKLAssigns.InitKVControls: error for bit number ") +
                            QString::number(i + 1));
        // Bits beyond the boxes the group has are dropped without an error.
        if (!reg || next >= combos.size()) break;
        TKVComboBox* c = combos[next++];
        // A register of another type than rtBin is edited as a whole: its bit becomes -1, which
        // turns the mask off, and the configured number serves just to take a box.
        const int bit = reg->RegType() == rtBin ? b : -1;
        c->SetBitNumber(bit);
        c->SetHiFirst(true);
        c->SetUseMask(bit >= 0);
        c->SetRegName(name);
        c->SetRegTypeInfo(*reg);
        c->SetRegValue(*reg);
        c->SetReadOnly(!fAccess);
        c->SetOnChange(TNotifyEvent(this, &TKV24_SQZ_CfgKLAssigns::OnValueChange));
        if (fDesignMode) {
            c->SetHint(QStringLiteral("Bit Number: ") + QString::number(b));
            c->SetShowHint(true);
        }
        // The callback gets each bound box with its register name, and -1 as the bit for a whole
        // register.
        if (RegNameProc) RegNameProc(c, name, bit);
    }
    // Here next equals the number of boxes bound, so the boxes from that index on are hidden.
    if (fDoAdjust) AdjustGroup(fActiveGroup, next);
    fContainer = fContainers->AddContainerWithRegNames(fActiveGroup, DBLetter, true, true);
}

// Shows the first LastBound boxes, hides the rest and fits the group to them. With three boxes at
// their built places, the right edge is 142 + 200 = 342 and the width 342 * 1.2, rounded to 410;
// the bottom is 20 + 2 * 27 + 21 = 95 and the height 105.
void TKV24_SQZ_CfgKLAssigns::AdjustGroup(TGroupBox* Group, int LastBound)
{
    const QList<TKVComboBox*> combos = Combos(Group);
    int widest = 0;
    int bottom = 0;
    for (int i = 0; i < combos.size(); ++i) {
        TKVComboBox* c = combos[i];
        c->SetVisible(i < LastBound);
        if (i >= LastBound) continue;
        // A box counts with its caption label on its left.
        widest = std::max(widest, c->Width() + c->Left());
        bottom = std::max(bottom, c->Top() + c->Height());
    }
    fActiveWidth = int(std::lround(widest * 1.2));
    fActiveHeight = bottom + 10;
    // The boxes keep their place from the group's left edge while the group takes the measured size.
    for (TKVComboBox* c : combos)
        c->SetAnchors(TAnchors(akTop) | akLeft);
    Group->SetWidth(fActiveWidth);
    Group->SetHeight(fActiveHeight);
    // Moves the boxes to a margin of 12 pixels from the right edge: for a width of 410, left is
    // 198. The extra width thus goes to the captions on their left.
    for (TKVComboBox* c : combos)
        c->SetLeft(fActiveWidth - cComboWidth - 12);
}

void TKV24_SQZ_CfgKLAssigns::KVUpdate()
{
    DBLetter->ReadAllRegs();
}

// Access is applied by binding the boxes again, which also sets each box from its register. The
// pages follow the order used in Init, so the assignments page is again the active one.
void TKV24_SQZ_CfgKLAssigns::KVAccess(bool Value)
{
    fAccess = Value;
    const TKLType type = fKLType;
    if (fTag < 100) {
        InitKVControls(type, true);
    } else {
        InitKVControls(KLVD_DI_Set, false);
        InitKVControls(KLVD_Set, false);
    }
    fKLType = type;
}

bool TKV24_SQZ_CfgKLAssigns::IsChange()
{
    // Before the first binding there is no container, and that counts as unchanged.
    return fContainer && fContainer->IsValueChanged();
}

// Writes the registers of one type from the boxes of its page. Names missing from the letter are
// skipped, which covers the registers Init did not find in the model.
void TKV24_SQZ_CfgKLAssigns::WritePage(TKLType Type)
{
    TGroupBox* group = UsesRemotePage(Type) ? gbxRemoteControl : gbxRunWorkAssigns;
    for (const QString& mask : RegNamesOf(Type)) {
        // Only the first "!" stands for the channel.
        QString name = mask.trimmed();
        const qsizetype mark = name.indexOf(u'!');
        if (mark >= 0) name.replace(mark, 1, QString::number(fKLNumber));
        if (DBLetter->Regs()->GetItemByName(name)) KV61::WriteBinValuesByRegName(group, DBLetter, name);
    }
}

void TKV24_SQZ_CfgKLAssigns::SaveChange()
{
    // A box edits one bit of a register: the register's other bits come from the relay's value, which
    // must have been read, or they would be written as zeros.
    if (!fValuesRead) return;
    // An LED has its registers on two pages, and both are written.
    if (fKLType == KLVD_Set) {
        WritePage(KLVD_DI_Set);
        WritePage(KLVD_Set);
    } else {
        WritePage(fKLType);
    }
    // Reads back after writing, so the comparison for later changes rests on what the relay now
    // holds. The read handler updates the button once more when the read ends.
    DBLetter->ReadAllRegs();
    UpdateSaveButton();
}

void TKV24_SQZ_CfgKLAssigns::OnValueChange(QObject*)
{
    UpdateSaveButton();
}

void TKV24_SQZ_CfgKLAssigns::UpdateSaveButton()
{
    btnSave->SetEnabled(fValuesRead && IsChange());
}

void TKV24_SQZ_CfgKLAssigns::btnSaveClick(QObject*)
{
    SaveChange();
}

bool TKV24_SQZ_CfgKLAssigns::CanClose()
{
    return TBasicLib::KVChangeConfirm(static_cast<IKVFrame*>(this), cChangedQuestion);
}

void TKV24_SQZ_CfgKLAssigns::btnCloseClick(QObject*)
{
    if (!CanClose()) return;
    // Set before the modal result, so that closeEvent does not ask the question a second time.
    fClosing = true;
    SetModalResult(mrCancel);
}

void TKV24_SQZ_CfgKLAssigns::closeEvent(QCloseEvent* event)
{
    if (!fClosing) {
        // The close goes on unless CanClose answers false. This path serves closing by the window
        // frame, where btnCloseClick has not asked yet.
        bool allowed = true;
        Guarded([&] { allowed = CanClose(); });
        if (!allowed) {
            event->ignore();
            return;
        }
    }
    TForm::closeEvent(event);
}

// ---------------------------------------------------------------------------------------------------

TKV24_SQZ_CfgKLAssigns* CreateKLAssignsDlg(TKV61Common_Info* Info, int Tag, TKLType Type, bool Adjust, bool Design,
                                           bool Access, const TKLRegNameProc& RegNameProc)
{
    // The previous dialog goes first, as there is one global pointer. The new one stays in a
    // unique_ptr until it is complete: if Init raises on a bad bit number, it is destroyed and the
    // global pointer remains null.
    FreeKLAssignsDlg();
    auto dialog = std::make_unique<TKV24_SQZ_CfgKLAssigns>(nullptr);
    const QString alias = Info ? Info->AliasName() : QString();
    if (KV61::KV61_Lib) {
        QList<QObject*> components;
        for (QObject* c : dialog->findChildren<QObject*>())
            components << c;
        KV61::KV61_Lib->ReadLocalizedCaptions(alias, QString::fromLatin1(dialog->metaObject()->className()),
                                              components);
    }
    if (Adjust) {
        const QString text = KV61::KV61_Lib ? KV61::KV61_Lib->LangReadStr(
                                                  alias, QString::fromLatin1(dialog->metaObject()->className()),
                                                  QStringLiteral("tsRemoteControl"), QStringLiteral("Caption"),
                                                  QString())
                                            : QString();
        // The text may hold two titles: of "A|B" an LED's dialog takes B and a relay's takes A.
        // Without a "|" both take A.
        const QStringList parts = text.split(u'|');
        if (!text.isEmpty())
            dialog->tsRemoteControl->SetCaption(Type == KLVD_Set ? parts.value(1, parts[0]) : parts[0]);
    }
    // Must be set before Init, which calls it while binding the boxes.
    dialog->RegNameProc = RegNameProc;
    dialog->Init(Info, Tag, Adjust, Design, Access, Type);
    if (Adjust) {
        KV61::SpreadControlsWithEqualIntervals(dialog->pnlButtons, true, -1);
        KV61::CenterChildControls(dialog->pnlButtons, TKVCenter{false, true});
    }
    // What the model's localized captions leave in Russian (the tab titles, the captions of the registers'
    // lists) goes through the program's language, now and when the dialog shows.
    WindowTexts::Follow(dialog.get());
    gDialog = dialog.release();
    return gDialog;
}

// Returns the modal result, or -1 when no dialog exists. The dialog must have been made by
// CreateKLAssignsDlg before.
int ShowModalKLAssignsDlg(bool FreeAfter)
{
    if (!gDialog) return -1;
    int result = -1;
    try {
        KV61::SpreadControlsWithEqualIntervals(gDialog->pnlButtons, true, -1);
        KV61::CenterChildControls(gDialog->pnlButtons, TKVCenter{false, true});
        result = gDialog->ShowModal();
    } catch (...) {
        // With FreeAfter the dialog is released on an exception too, and the exception then goes
        // on to the caller.
        if (FreeAfter) FreeKLAssignsDlg();
        throw;
    }
    if (FreeAfter) FreeKLAssignsDlg();
    return result;
}

void FreeKLAssignsDlg()
{
    // The dialog may still be unwinding its modal loop: it goes once control is back in the event loop.
    if (TKV24_SQZ_CfgKLAssigns* d = gDialog.data()) {
        // Cleared before the deferred deletion, so a new dialog can take the pointer while the old
        // one still waits for the event loop. Hiding it also runs hideEvent, which stores the
        // placement of an adjusted dialog that was showing.
        gDialog = nullptr;
        d->hide();
        d->deleteLater();
    }
}

// Null when no dialog was created or the last one was released.
TKV24_SQZ_CfgKLAssigns* KLAssignsDlg()
{
    return gDialog.data();
}
