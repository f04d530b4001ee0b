// The relay's communication hardware: an older communication board served by the board commands, or a
// newer communication module with a settings dialog of its own. The window finds out which one it is
// talking to and offers the matching menu.

#include "KV610/KV610Forms/ufrmDevMain.h"

#include "KV610/KV610Forms/Units/uKV610_RootInfo.h"
#include "Menus.h"
#include "uKVLib.h"

namespace {

// The board submenus a module relay has no use for; made by the board commands' package, so looked up by name.
TMenuItem* FindSubItem(TMenuItem* Parent, const QString& Name)
{
    if (!Parent) return nullptr;
    for (int i = 0; i < Parent->Count(); ++i)
        if (Parent->Items(i)->Name() == Name) return Parent->Items(i);
    return nullptr;
}

QString ServiceText(const QString& Element)
{
    return KVLib ? KVLib->LangStrFunc(Element, QStringLiteral("Caption")) : QString();
}

} // namespace

void TfrmDevMain::Show_Old_Or_New_ComModule_Menus()
{
    if (!fInfo) return;
    if (fInfo->IsEmul()) {
        // An emulated relay has both: the board for the board pages and the module's stored images. The
        // board check is made by the board detection, once the relay's type code is known to it.
        AddComModuleMenuItem();
    }
    // A relay over a line is probed through the device proxy; without one nothing is decided here.
}

void TfrmDevMain::HideComDevMenuItems()
{
    if (!mmS2 || !mmS2->Visible()) return;
    const bool emul = fInfo && fInfo->IsEmul();
    TMenuItem* board = FindSubItem(mmKV610, QStringLiteral("mmComBoard"));
    mmS2->SetVisible(emul);
    if (board) board->SetVisible(emul);
    const bool boardVisible = board ? board->Visible() : emul;
    if (TMenuItem* iec = FindSubItem(mmKV610, QStringLiteral("mmIEC618501"))) iec->SetVisible(boardVisible);
    mnuExportUstToPC->SetVisible(boardVisible);
    mnuImportUstFromPC->SetVisible(boardVisible);
}

void TfrmDevMain::AddComModuleMenuItem()
{
    if (mnuComModule || !fInfo || fInfo->GetStorageIntValue(QStringLiteral("IEC60870\\EnableComModule")) == 0) return;
    mnuComModule = AddItem(mm->Items(), QStringLiteral("mnuComModule"), ServiceText(QStringLiteral("mnuComModule")));
    mnuComModuleSettings = AddItem(mnuComModule, QStringLiteral("mnuComModuleSettings"),
                                   ServiceText(QStringLiteral("mnuComModuleSettings")));
    // The module's settings dialog is not bound to the window's memory access yet: the item stays
    // unavailable rather than doing nothing.
    mnuComModuleSettings->SetEnabled(false);
}
