// The device window's texts: its menu, caption and name, the status bar, and the type-code item of an
// emulated relay.
#include "ufrmKV61RK5.h"

#include "uCtrlUtilsRK5.h"
#include "uKV61RK5_Info.h"
#include "uKV61RK5_ModBusMap.h"

#include "ComCtrls.h"
#include "Menus.h"
#include "uKVLib.h"
#include "uKVLibRoutines.h"
#include "uLanguage.h"

#include <QMetaObject>
#include <QPointer>

namespace ufrmKV61RK5_Captions_impl {

// Parent may be the root of the menu or another item. Items appear in the order of the calls, so
// the sequence in CreateMenu is the layout the user sees.
TMenuItem* AddItem(TfrmKV61RK5* Owner, TMenuItem* Parent, const char* Name, const QString& Caption)
{
    auto* item = new TMenuItem(Owner);
    item->SetName(QString::fromLatin1(Name));
    item->SetCaption(Caption);
    Parent->Add(item);
    return item;
}

// Walks depth first through everything below Item but leaves the caption of Item itself alone, so
// a caller that needs that one changed does it separately. The caption is copied into a new
// QString because replace works in place.
void ReplaceInItems(TMenuItem* Item, const QString& Token, const QString& Value)
{
    for (int i = 0; i < Item->Count(); ++i) {
        TMenuItem* sub = Item->Items(i);
        sub->SetCaption(QString(sub->Caption()).replace(Token, Value));
        ReplaceInItems(sub, Token, Value);
    }
}

} // namespace ufrmKV61RK5_Captions_impl

using namespace ufrmKV61RK5_Captions_impl;

// Captions are written with the token @DevName in place of the device's name, and
// ApplyDeviceNameToMenu fills it in later, so nothing here needs the device object. Image indexes
// 0 and 1 match the order listed for ilMainMenu: save, then open.
void TfrmKV61RK5::CreateMenu()
{
    mm = new TMainMenu(this);
    mm->SetName(QStringLiteral("mm"));
    mmDevName = AddItem(this, mm->Items(), "mmDevName", QStringLiteral("@DevName"));
    mmDevName->SetGroupIndex(1);
    mmSaveUstToPC = AddItem(this, mmDevName, "mmSaveUstToPC", QStringLiteral("Сохранить все уставки @DevName на ПК"));
    mmSaveUstToPC->SetImageIndex(0);
    mmLoadUstToKV610 =
        AddItem(this, mmDevName, "mmLoadUstToKV610", QStringLiteral("Записать все уставки с ПК в @DevName"));
    mmLoadUstToKV610->SetImageIndex(1);
    // A caption of a single dash is the menu convention for a separator line.
    AddItem(this, mmDevName, "N1", QStringLiteral("-"));
    mmDefaultUstToDev =
        AddItem(this, mmDevName, "mmDefaultUstToDev", QStringLiteral("Записать заводские уставки в @DevName"));
    // The gauge calibration is not offered by this model.
    mmKalibLog = AddItem(this, mmDevName, "mmKalibLog", QStringLiteral("Калибровка логометра"));
    AddItem(this, mmKalibLog, "mmSaveLog", QString());
    AddItem(this, mmKalibLog, "mmLoadLog", QString());
    mmKalibLog->SetVisible(false);

    // The second top-level item. Its own caption has no @DevName token but its children do, which
    // is why ApplyDeviceNameToMenu treats it apart.
    mmConfigurator = AddItem(this, mm->Items(), "mmConfigurator", QStringLiteral("Конфигуратор"));
    mmConfigurator->SetGroupIndex(2);
    mmSaveUstAsDefault = AddItem(this, mmConfigurator, "mmSaveUstAsDefault",
                                 QStringLiteral("Сохранить уставки @DevName как заводские"));
    mmDevDataToEmul = AddItem(this, mmConfigurator, "mmDevDataToEmul",
                              QStringLiteral("Записать уставки в эмулятор @DevName"));
    // Starts hidden, yet its two items get their click handlers below like the others, so showing
    // it is all that is needed to use them.
    mmConfigurator->SetVisible(false);

    // The handler is held as a member pointer and called through a weak pointer, so a click that
    // arrives after the window is destroyed does nothing. Calling through a member pointer still
    // dispatches virtually: a sister model that overrides mmDefaultUstToDevClick gets its own
    // version without wiring the menu again.
    auto click = [this](TMenuItem* Item, void (TfrmKV61RK5::*Handler)()) {
        Item->SetOnClick(TNotifyEvent(std::function<void(QObject*)>(
            [self = QPointer<TfrmKV61RK5>(this), Handler](QObject*) {
                if (self) (self.data()->*Handler)();
            })));
    };
    click(mmSaveUstToPC, &TfrmKV61RK5::mmSaveUstToPCClick);
    click(mmLoadUstToKV610, &TfrmKV61RK5::mmLoadUstToKV610Click);
    click(mmDefaultUstToDev, &TfrmKV61RK5::mmDefaultUstToDevClick);
    click(mmSaveUstAsDefault, &TfrmKV61RK5::mmSaveUstAsDefaultClick);
    click(mmDevDataToEmul, &TfrmKV61RK5::mmDevDataToEmulClick);
}

// Replaces the token in the first top-level item that carries it and in all its descendants.
// Replacement uses the token up, so a later call leaves captions already filled in as they are.
void TfrmKV61RK5::ApplyDeviceNameToMenu()
{
    const QString token = QStringLiteral("@DevName");
    const QString name = DevName();
    TMenuItem* root = mm->Items();
    for (int i = 0; i < root->Count(); ++i) {
        TMenuItem* item = root->Items(i);
        if (!item->Caption().contains(token)) continue;
        item->SetCaption(QString(item->Caption()).replace(token, name));
        ReplaceInItems(item, token, name);
        // Stopping here is enough because the one other branch with tokens, the configurator, is
        // handled after the loop.
        break;
    }
    ReplaceInItems(mmConfigurator, token, name);
}

// Only an emulated relay gets the item for assigning a type code; for a real one the menu stays as
// CreateMenu built it. The chosen value comes back through AssignSpecValueEvent.
void TfrmKV61RK5::AddConfigMenuItems()
{
    if (!fInfoRK5 || !fInfoRK5->Emul()) return;
    KV61RK5::CreateMenuForSpecValueAssignment(mmDevName, QStringLiteral("mnuAssignSpecValue"),
                                              QStringLiteral("Назначить спецификацию ..."), fInfoRK5,
                                              TNotifyEvent(this, &TfrmKV61RK5::AssignSpecValueEvent));
}

// Passes two gates: the assignment must succeed, then the user must agree to apply it. Declining
// the question only keeps the window open; it does not undo the assignment that has already
// returned true.
void TfrmKV61RK5::AssignSpecValueEvent(QObject* Sender)
{
    if (!KV61RK5::AssignSpecValueFunc(Sender)) return;
    if (KV61RK5::ShowCustomLangDlg(QStringLiteral("ApplyNewSpecValue"), dlgQuery) <= 0) return;
    // Posted: the window closes once the menu is done, and is reopened on the new type code.
    const QPointer<TfrmKV61RK5> self(this);
    QMetaObject::invokeMethod(
        this, [self] { if (self) self->close(); }, Qt::QueuedConnection);
}

// Expands MaskFormCaption, so that mask has to be set first; UpdateVisibleItems does so before it
// calls here.
void TfrmKV61RK5::UpdateCaption()
{
    if (!fInfoRK5) return;
    TKV61RK5_Info* info = fInfoRK5;
    SetCaption(TKVLibRoutines::KVMainFormCaption(MaskFormCaption, info->DeviceName(), info->GetAdres(), info->Spec(),
                                                 info->Fider(), info->SubStation()));
}

// Bit 0 of Mask rebuilds the window's name, caption mask and caption. Without that bit they stay
// untouched and only the status bar is refreshed.
void TfrmKV61RK5::UpdateVisibleItems(int Mask)
{
    if (!fInfoRK5) return;
    if (Mask & 1) {
        // Dashes become underscores so that the name has the form of an identifier. An identity of
        // "A-B" gives frmA_B_12 at address 12 and frmA_B_Emul when emulated, so windows of one
        // model at different addresses have different names.
        const QString ident = QString(fInfoRK5->DevIdentName()).replace(u'-', u'_');
        if (fInfoRK5->Emul()) {
            SetName(QStringLiteral("frm") + ident + QStringLiteral("_Emul"));
            MaskFormCaption = ModelText(FormKey(), QStringLiteral("ACaption"), QStringLiteral("Emul"));
        } else {
            SetName(QStringLiteral("frm") + ident + u'_' + QString::number(fInfoRK5->GetAdres()));
            MaskFormCaption = QStringLiteral("@Adres. @DevName_@Spec_@Fider_@Substation");
        }
        UpdateCaption();
    }
    FillStatusBar(Mask);
}

// Fills the panels from the three caption patterns kept in the window, without asking the language
// table again. A bar with fewer than three panels gets only the ones it has, and a pattern without
// its token is shown as it stands.
void TfrmKV61RK5::FillStatusBar1()
{
    if (!fInfoRK5 || !sb) return;
    TKV61RK5_Info* info = fInfoRK5;
    const QString values[] = {info->Spec(), info->Serial(), info->POVers()};
    const QString patterns[] = {fSpecCaption, fSerialCaption, fDevPOVerCaption};
    const char* const tokens[] = {"{Spec}", "{Serial}", "{CPU}"};
    for (int i = 0; i < 3 && i < sb->Panels()->Count(); ++i)
        sb->Panel(i)->SetText(QString(patterns[i]).replace(QString::fromLatin1(tokens[i]), values[i]));
}

void TfrmKV61RK5::FillStatusBar(int Mask)
{
    const QStringList items =
        ModelText(FormKey(), QStringLiteral("sbCaptAr"), QStringLiteral("strItemSB")).split(u'|');
    if (!sb || !fInfoRK5) return;
    TKV61RK5_Info* info = fInfoRK5;
    const char* const names[] = {"sbSpecCaption", "sbSerialCaption", "sbDevPOVerCaption"};
    const char* const tokens[] = {"{Spec}", "{Serial}", "{CPU}"};
    for (int i = 0; i < 3; ++i) {
        if ((Mask & (i + 1)) == 0) continue;
        // The software version is taken from GetPoVersionFNC here, whereas FillStatusBar1 takes it
        // from POVers.
        const QString value = i == 0 ? info->Spec() : i == 1 ? info->Serial() : info->GetPoVersionFNC();
        const QString token = QString::fromLatin1(tokens[i]);
        // The family's shared text is tried first and the model's own list is the fallback. The
        // fallback appends the token itself, so one replace below serves both sources: with a list
        // "A|B" and serial number 123, panel 1 gets the pattern "B {Serial}" and shows "B 123".
        QString pattern = KVLib && KVLib->Lang()
                              ? KVLib->Lang()->LangReadStr(QStringLiteral("KV61_Forms"), QStringLiteral("TfrmKV61"),
                                                           QString::number(i), QString::fromLatin1(names[i]), QString())
                              : QString();
        // A list of item captions shorter than three leaves the missing ones empty.
        if (pattern.isEmpty()) pattern = (i < items.size() ? items[i] : QString()) + u' ' + token;
        if (i < sb->Panels()->Count()) sb->Panel(i)->SetText(pattern.replace(token, value));
    }
}
