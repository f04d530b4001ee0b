/*
 * Builds a settings page of register editors in group boxes over a stored scheme, with the boxes
 * sized from the editors they hold. The constructor makes empty boxes; FirstActive fills the
 * registers, calls Build to add editors and place the boxes, and then loads the scheme. Build
 * works from the top down because a box is placed from the bottom edge of the one above it. One
 * register bit has an editor in two boxes, and SharedBitChanged keeps the pair equal before
 * passing the change to the base frame's handler. The resize rule takes effect once Build has
 * finished.
 */
#include "uKV610GYD_ConfigVV.h"

#include "ExtCtrls.h"
#include "QBPanel.h"
#include "ScrollBox.h"
#include "StdCtrls.h"
#include "TKVComboBox.h"
#include "TMBLib.h"
#include "KV610/KV610Forms/Units/uKV610_DB_KV610Forms.h"
#include "KV610/KV610Forms/Units/uKV610_RootInfo.h"
#include "uBasicLib.h"
#include "uDBAutoFill.h"
#include "uKV610Pattern_Model.h"
#include "uKVControlsLib.h"
#include "uLanguage.h"
#include "uMBLetters.h"

#include <QResizeEvent>
#include <QScopeGuard>
#include <QScrollArea>

#include <cmath>

namespace KV610GYD {

namespace {

const QStringList& GYDVVRegs()
{
    return KV610Pattern::ModelGYD().Appoint.VV;
}

QString GYDVVReg(int Position)
{
    return GYDVVRegs().value(Position);
}

QString GYDVVBit(int Position, int B)
{
    return QStringLiteral("%1[%2]").arg(GYDVVReg(Position)).arg(B);
}

// Both ends are included: positions 6, 0, 1 give two names, bit 0 and bit 1 of entry 6. A First
// above Last gives an empty list.
QStringList GYDVVBits(int Position, int First, int Last)
{
    QStringList out;
    for (int b = First; b <= Last; ++b) out << GYDVVBit(Position, b);
    return out;
}

QStringList GYDVVDecoded(const QString& Mask)
{
    return TMBLib::RegNameDecode(Mask, QStringLiteral("%"), QStringLiteral("|"), QStringLiteral("!"), -1,
                                 QStringLiteral("%d"));
}

int GYDVVWide(TWinControl* Box)
{
    return TKVControlsLib::MaxWidthAllKVControls(Box, 1.15);
}

int GYDVVBottom(TControl* C)
{
    return C->Top() + C->Height();
}

// This bit of VV entry 3 is edited both in the blocking box and in the emergency box, which is why
// those two boxes get the synchronizing handler.
constexpr int cGYDSharedBit = 4;

} // namespace

TfrmConfigVV::TfrmConfigVV(QObject* AOwner) : TConfigFrame({}, -1, AOwner)
{
    SetName(QStringLiteral("frmConfigVV"));
    scbShem = new TScrollBox(this);
    scbShem->SetName(QStringLiteral("scbShem"));
    scbShem->SetParent(pnlMain);
    scbShem->SetAlign(alClient);
    scbShem->ScrollArea()->setFrameShape(QFrame::NoFrame);
    pnlShem = new TQBPanel(this);
    pnlShem->SetName(QStringLiteral("pnlShem"));
    pnlShem->SetParent(scbShem);
    pnlShem->SetBevelOuter(bvNone);
    pnlShem->SetCaption(QString());
    pnlShem->SetBounds(0, 0, 1600, 900);
    grpVVOn = NewGroup("grpVVOn", "Включение ВВ по:", pnlShem);
    grpCrash = NewGroup("grpCrash", "Авар. откл.", pnlShem);
    grpVVOff = NewGroup("grpVVOff", "Отключение ВВ по:", pnlShem);
    grpProtect = NewGroup("grpProtect", "Аварийное отключение ВВ:", pnlShem);
    sbProtect = new TScrollBox(this);
    sbProtect->SetName(QStringLiteral("sbProtect"));
    sbProtect->SetParent(grpProtect);
    sbProtect->SetAlign(alClient);
    sbProtect->ScrollArea()->setFrameShape(QFrame::NoFrame);
    sbProtect->ScrollArea()->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grpBlocks = NewGroup("grpBlocks", "Блокировки:", pnlShem);
    grpBKV = NewGroup("grpBKV", "БКВ:", pnlShem);
    grpNCVO = NewGroup("grpNCVO", "НЦЭВО:", pnlShem);
    grpKVK = NewGroup("grpKVK", "КВКВО:", pnlShem);
}

TGroupBox* TfrmConfigVV::NewGroup(const char* Name, const char* Caption, TWinControl* Parent)
{
    auto* g = new TGroupBox(this);
    g->SetName(QLatin1String(Name));
    g->SetParent(Parent);
    g->SetCaption(QString::fromUtf8(Caption));
    return g;
}

void TfrmConfigVV::Init(TKV610_RootInfo* Info)
{
    TConfigFrame::Init(Info);
    if (Info && DB_KV610_Connected()) DB_KV610Forms->Lang->LangLoadFormClassCaptions(Info->DevIdentName(), this);
}

void TfrmConfigVV::FirstActive()
{
    TPnlFrame::FirstActive();
    QStringList names;
    // VV entries may carry a bracketed part, but the base frame is given plain register names. The
    // text from "[" on is cut off and repeats are dropped, so "R[0]" and "R" together give a
    // single "R"; empty entries are skipped.
    for (const QString& n : GYDVVRegs())
        if (!n.isEmpty() && !names.contains(n.section(QLatin1Char('['), 0, 0))) names << n.section(QLatin1Char('['), 0, 0);
    SetNames(names);
    if (!DBLetter->Client()) return;
    DBAutoFill->FillRegs();
    pnlShem->setVisible(false);
    // Runs on every way out, also when building throws. The resize handler is called by hand with
    // the unchanged size because its height rule was skipped while the editors were being built
    // and no real resize need follow.
    const auto shown = qScopeGuard([this] {
        pnlShem->setVisible(true);
        QResizeEvent resize(size(), size());
        resizeEvent(&resize);
    });
    Build();
    // Set after Build, so a resize arriving while the editors are being made cannot replace the
    // panel height that Build sets.
    fBuilt = true;
    LoadScheme(pnlShem);
}

// Needs Above in its final place and the editors already in Box, as the size is measured from
// them. Below a box with top 40 and height 400, the new top is 40 + 400 + 10 = 450. Extra widens
// the box beyond the measured width.
void TfrmConfigVV::PlaceBelow(TGroupBox* Box, TGroupBox* Above, int Extra)
{
    Box->SetBounds(Above->Left(), GYDVVBottom(Above) + 10, GYDVVWide(Box) + Extra, TBasicLib::AutoHigth(Box) + 10);
}

void TfrmConfigVV::Build()
{
    const TNotifyEvent changed = ControlChangeEvent();
    const auto add = [this](TWinControl* Box, const QStringList& Names, int RightSpace, int Spacing,
                            const TNotifyEvent& Event) {
        return TBasicLib::AddKVControls(Box, Names, DBAutoFill, DBLetter, Event, Access(), 10, RightSpace, 100,
                                        Spacing);
    };
    // Takes the place of the plain change handler in the two boxes that hold the shared bit. It
    // ends by calling that handler, so their other editors still report changes as usual.
    const TNotifyEvent shared([this](QObject* Sender) { SharedBitChanged(Sender); });

    add(grpVVOff, QStringList{GYDVVReg(5)} + GYDVVBits(6, 0, 1), 10, 3, changed);
    // The editors are added before this call because both width and height are measured from them.
    // The boxes that follow use this one's bottom edge.
    grpVVOff->SetBounds(10, 0, std::max(GYDVVWide(grpVVOff), 0) + 10, TBasicLib::AutoHigth(grpVVOff) + 10);
    add(grpVVOn, QStringList{GYDVVReg(2)} + GYDVVBits(3, 0, 3), 10, 3, changed);
    grpVVOn->SetBounds(0, GYDVVBottom(grpVVOff) + 10, GYDVVWide(grpVVOn) + 10, TBasicLib::AutoHigth(grpVVOn) + 10);
    const TControlArray blocks =
        add(grpBlocks, {GYDVVReg(4), GYDVVBit(3, 6), GYDVVBit(3, 5), GYDVVBit(3, cGYDSharedBit), GYDVVBit(3, 7)}, 10, 3, shared);
    grpBlocks->SetBounds(0, GYDVVBottom(grpVVOn) + 10, GYDVVWide(grpBlocks) + 10, TBasicLib::AutoHigth(grpBlocks) + 10);

    QStringList protect{GYDVVReg(7)};
    protect << GYDVVDecoded(GYDVVReg(8) + QStringLiteral("[%]|0|7")) << GYDVVDecoded(GYDVVReg(9) + QStringLiteral("[%]|0|13"));
    const TControlArray emergency = add(sbProtect, protect, 20, 3, changed);
    grpProtect->SetBounds(grpBlocks->Left() + grpBlocks->Width() + 110, 40,
                          GYDVVWide(sbProtect) + 25, 400);
    // Lines up the right edges of the editors 35 short of the box's width, so the box must be
    // sized first. In a box 300 wide, an editor 80 wide goes to 300 - 80 - 35 = 185 and ends at
    // 265.
    for (TControl* c : emergency) c->SetLeft(grpProtect->Width() - c->Width() - 35);
    // The editors have just been moved and the box resized, so the scroll range is worked out
    // again from the final positions.
    sbProtect->UpdateScrollRange();
    pnlMain->SetHeight(850);
    pnlMain->SetWidth(7 * grpProtect->Width());

    const TControlArray crash = add(grpCrash, {GYDVVBit(3, cGYDSharedBit)}, 10, 3, shared);
    PlaceBelow(grpCrash, grpProtect, 10);
    add(grpNCVO, QStringList{GYDVVBits(10, 1, 4)} << GYDVVReg(11), 20, 5, changed);
    PlaceBelow(grpNCVO, grpCrash, 0);
    // Entry 14 goes to the decoder as it stands in the model, unlike entries 8 and 9, which get
    // their bit range appended here.
    add(grpBKV, GYDVVDecoded(GYDVVReg(14)), 20, 3, changed);
    PlaceBelow(grpBKV, grpNCVO, 20);
    add(grpKVK, {GYDVVBit(10, 0), GYDVVReg(12)}, 20, 3, changed);
    PlaceBelow(grpKVK, grpBKV, 20);

    // The editor is found by its bit number and not by its position, so the names in the blocking
    // box can be reordered freely. The emergency box holds a single name, so its first control is
    // taken.
    for (TControl* c : blocks)
        if (auto* b = qobject_cast<TKVComboBox*>(c); b && b->BitNumber() == cGYDSharedBit) fBlocksBit4 = b;
    if (!crash.isEmpty()) fCrashBit4 = qobject_cast<TKVComboBox*>(crash.first());
    // The panel can grow here but not shrink. If the last box ends at 950 the height becomes 960,
    // while one ending at 700 leaves the constructor's 900.
    pnlShem->SetBounds(0, 0, std::max(pnlShem->Width(), pnlMain->Width()),
                       std::max(pnlShem->Height(), GYDVVBottom(grpKVK) + 10));
}

// Holds two editors after a full build and none before it; an editor that has been destroyed drops
// out, as the pointers are guarded.
QList<TKVComboBox*> TfrmConfigVV::SharedBitEditors() const
{
    QList<TKVComboBox*> out;
    if (fBlocksBit4) out << fBlocksBit4.data();
    if (fCrashBit4) out << fCrashBit4.data();
    return out;
}

void TfrmConfigVV::SharedBitChanged(QObject* Sender)
{
    // Mirrors the value when the sender is one of the pair and both exist. Setting the other
    // editor may raise its own change event and come back here; fSyncing then stops a second round
    // of mirroring, though the nested call still reaches the ordinary handler below.
    if (!fSyncing && fBlocksBit4 && fCrashBit4 && (Sender == fBlocksBit4 || Sender == fCrashBit4)) {
        TKVComboBox* other = Sender == fBlocksBit4 ? fCrashBit4.data() : fBlocksBit4.data();
        // The cast holds because the condition above has matched Sender to one of the two combo
        // boxes.
        const int index = static_cast<TKVComboBox*>(Sender)->ItemIndex();
        if (other->ItemIndex() != index) {
            fSyncing = true;
            const auto done = qScopeGuard([this] { fSyncing = false; });
            other->SetItemIndex(index);
        }
    }
    if (const TNotifyEvent changed = ControlChangeEvent(); changed.Assigned()) changed(Sender);
}

void TfrmConfigVV::SaveAndConfirm()
{
    SaveSchemeThenConfirm(pnlShem);
}

// Example: with the buttons ending at 870 and a frame 1000 high, 870 + 20 is below 1000 and the
// panel becomes 980 high. In a frame 880 high the panel keeps its height.
void TfrmConfigVV::resizeEvent(QResizeEvent* event)
{
    TConfigFrame::resizeEvent(event);
    // With room below the buttons the panel takes the frame's height, once the editors are built.
    if (fBuilt && pnlBtn->Top() + pnlBtn->Height() + 20 < Height()) pnlMain->SetHeight(Height() - 20);
}

} // namespace KV610GYD
