#pragma once

// Building the KV24-SOLK page trees in code: a page of the page list, a register editor bound to the
// page's register group, laid out one per row with its caption on the left.

#include "JvPageList.h"
#include "KV61/KV61Forms/Units/uKV61Common_Info.h"
#include "KV61/KV61Forms/Units/uKV61_Password.h"
#include "KV61/KV61Forms/ufrm61_DBTreePage.h"
#include "uDBAutoFill.h"

namespace KV24 {

constexpr int cEditorLeft = 340;
constexpr int cEditorWidth = 200;
constexpr int cRowHeight = 28;

inline TJvStandardPage* AddTreePage(Tfrm61_DBTreePage* Frame, const QString& Name, int Tag)
{
    auto* page = new TJvStandardPage(Frame);
    page->SetName(Name);
    page->SetPageList(Frame->pgPageList);
    page->SetTag(Tag);
    return page;
}

template <class T> T* AddEditor(Tfrm61_DBTreePage* Frame, TWinControl* Page, const QString& Name,
                                const QString& RegName, int Row)
{
    auto* editor = new T(Frame);
    editor->SetName(Name);
    editor->SetParent(Page);
    editor->SetRegName(RegName);
    editor->SetMBRegsAutoFill(Frame->DBAutoFill);
    editor->SetMBLetterAutoFill(Frame->DBLetter);
    editor->setGeometry(cEditorLeft, 12 + Row * cRowHeight, cEditorWidth, 22);
    return editor;
}

// The page's key becomes the device object's current one and the page joins that password's pages, so
// that its editors follow the password's access.
inline void JoinPagePassword(Tfrm61_DBTreePage* Page, TKV61Common_Info* Info)
{
    if (!Info || Page->GetKVPasswordKey() <= 0) return;
    Info->KVPasswordKey = Page->GetKVPasswordKey();
    if (TKV61_Password* password = Info->GetKVPassword()) password->AddPage(Page);
}

} // namespace KV24
