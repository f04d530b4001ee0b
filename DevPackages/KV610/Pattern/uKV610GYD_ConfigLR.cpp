/*
 * Builds a settings page that lays six boxes of register editors over a stored scheme drawing. The
 * constructor makes the empty boxes at fixed places, and GroupRegs sorts the model's LR register
 * names, some of them as single bits, into one list per box. FirstActive then works in a set
 * order: it passes the names to the base frame, fills the registers, creates the editors and loads
 * the scheme last. Saving goes through the base frame with the same panel that holds the scheme.
 */
#include "uKV610GYD_ConfigLR.h"

#include "ExtCtrls.h"
#include "KV610/KV610Forms/Units/uKV610_DB_KV610Forms.h"
#include "KV610/KV610Forms/Units/uKV610_RootInfo.h"
#include "QBPanel.h"
#include "ScrollBox.h"
#include "StdCtrls.h"
#include "uBasicLib.h"
#include "uDBAutoFill.h"
#include "uKV610Pattern_Model.h"
#include "uLanguage.h"
#include "uMBLetters.h"

#include <QScopeGuard>
#include <QScrollArea>

namespace KV610GYD {

namespace {

const QStringList& GYDLRRegs()
{
    return KV610Pattern::ModelGYD().Appoint.LR;
}

// Builds the name of one bit of the fifth LR entry: if that entry were "R", bit 6 would give
// "R[6]". value() is used so that a short list yields an empty name part instead of an
// out-of-range access.
QString GYDLRBit(int B)
{
    return QStringLiteral("%1[%2]").arg(GYDLRRegs().value(4)).arg(B);
}

} // namespace

TfrmConfigLR::TfrmConfigLR(QObject* AOwner) : TConfigFrame({}, -1, AOwner)
{
    SetName(QStringLiteral("frmConfigLR"));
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
    pnlShem->SetBounds(0, 0, 1350, 700);
    // The boxes keep their places on the drawing; the scheme's gates sit between them.
    grpOn = NewGroup("grpOn", "Вкл. ЛР:", {20, 20, 250, 110});
    grpOff = NewGroup("grpOff", "Откл. ЛР:", {20, 200, 250, 110});
    gbxBlockNCELR = NewGroup("gbxBlockNCELR", "Блокировки НЦЭЛР:", {20, 330, 250, 90});
    grpGroundPrOffByDI = NewGroup("grpGroundPrOffByDI", "Отключ. земляной защиты", {20, 440, 250, 70});
    grpBKLR = NewGroup("grpBKLR", "БКЛР", {440, 420, 260, 100});
    gbxNCELR = NewGroup("gbxNCELR", "НЦЭЛР", {1060, 40, 260, 170});
}

TGroupBox* TfrmConfigLR::NewGroup(const char* Name, const char* Caption, const QRect& Bounds)
{
    auto* g = new TGroupBox(this);
    g->SetName(QLatin1String(Name));
    g->SetParent(pnlShem);
    g->SetCaption(QString::fromUtf8(Caption));
    g->SetBounds(Bounds.left(), Bounds.top(), Bounds.width(), Bounds.height());
    return g;
}

void TfrmConfigLR::Init(TKV610_RootInfo* Info)
{
    TConfigFrame::Init(Info);
    // Runs after the base Init and replaces the captions set in the constructor by those stored
    // for this device's ident name. Without a device object or a database connection the built-in
    // captions stay.
    if (Info && DB_KV610_Connected()) DB_KV610Forms->Lang->LangLoadFormClassCaptions(Info->DevIdentName(), this);
}

QList<QStringList> TfrmConfigLR::GroupRegs()
{
    const QStringList& r = GYDLRRegs();
    // The lists below index entries 0 to 7 directly, so a model with fewer than eight entries gets
    // an empty result. FirstActive reads the result with value(), which turns that into empty name
    // lists.
    if (r.size() < 8) return {};
    return {{r[0], GYDLRBit(4), GYDLRBit(6)}, {r[1], GYDLRBit(5), GYDLRBit(7)}, {GYDLRBit(1), GYDLRBit(0)}, {r[7]}, {r[2], r[3]},
            {GYDLRBit(2), r[5], GYDLRBit(3), r[6]}};
}

void TfrmConfigLR::FirstActive()
{
    TPnlFrame::FirstActive();
    SetNames(GYDLRRegs());
    // Without a client the page keeps its names but gets no editors and no scheme. This exit comes
    // before the panel is hidden, so nothing has to be restored.
    if (!DBLetter->Client()) return;
    DBAutoFill->FillRegs();
    pnlShem->setVisible(false);
    const auto shown = qScopeGuard([this] { pnlShem->setVisible(true); });
    pnlMain->SetWidth(1400);
    pnlMain->SetHeight(pnlBtn->Height() + 1000);
    const QList<TGroupBox*> boxes{grpOn, grpOff, grpGroundPrOffByDI, gbxBlockNCELR, grpBKLR, gbxNCELR};
    const QList<QStringList> groups = GroupRegs();
    // boxes has the earth-protection box ahead of the blocking box, while GroupRegs returns them
    // the other way round, so entries 3 and 2 are swapped here. A change to either order must be
    // matched in this list, or editors land in the wrong box.
    const QList<QStringList> ordered{groups.value(0), groups.value(1), groups.value(3), groups.value(2),
                                     groups.value(4), groups.value(5)};
    for (int i = 0; i < boxes.size(); ++i) {
        const int startTop = boxes[i] == grpBKLR || boxes[i] == gbxNCELR ? 20 : 10;
        TBasicLib::AddKVControls(boxes[i], ordered[i], DBAutoFill, DBLetter, ControlChangeEvent(), Access(), startTop,
                                 10, 100, 5);
    }
    LoadScheme(pnlShem);
}

void TfrmConfigLR::SaveAndConfirm()
{
    SaveSchemeThenConfirm(pnlShem);
}

} // namespace KV610GYD
