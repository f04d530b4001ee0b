// Entries of assignments and targets shown with translated names, and layout helpers of the family's
// utility module.
#include "KV61/KV61Forms/Units/uCtrlUtils.h"

#include "Controls.h"
#include "RichEdit.h"
#include "TStrings.h"
#include "TVclUtils.h"
#include "uBasicLib.h"

namespace KV61 {

namespace {

// Entry holds up to three parts split by @, and missing ones read as empty. "KL@Y@2" gives the
// translated KL and Y followed by 2; "DI@X@3" gives the translated DI joined to 3, then the
// translated X; "DI@X@0" gives the translated X alone. Translate must be set, which the caller
// checks.
QString EntryText(const QString& Entry, const QString& Extra, const TTranslateFunc& Translate)
{
    const QStringList parts = Entry.split(u'@');
    const QString a = parts.value(0);
    const QString b = parts.value(1);
    const QString c = parts.value(2);
    QString text;
    if (a != QStringLiteral("DI")) {
        text = Translate(a) + u' ' + Translate(b);
        if (!c.isEmpty() && c != QStringLiteral("0")) text += u' ' + c;
    } else if (c != QStringLiteral("0")) {
        text = Translate(a) + c + u' ' + Translate(b);
    } else {
        text = Translate(b);
    }
    if (!Extra.isEmpty()) text += u' ' + Translate(Extra);
    return text;
}

} // namespace

void AddStringsWithFormat(TRichEdit* RichEdit, const TStrings* Source, TStrings* Dest, const QString& Text,
                          const TEntryStyleFunc& GetStyle, const TTranslateFunc& Translate)
{
    Q_UNUSED(Text);
    if (!Source || !Dest) return;
    for (int i = 0; i < Source->Count(); ++i) {
        QString value = Source->Strings(i);
        const bool bracketed = value.size() >= 2 && value.startsWith(u'[') && value.endsWith(u']');
        // The brackets come off before the split, or they would stick to the first and last parts;
        // they go back around the finished text. "[DI@X@3;Y]" yields the entry "DI@X@3", the extra
        // "Y" and the style query "X|3".
        if (bracketed) value = value.mid(1, value.size() - 2);
        const int semi = value.indexOf(u';');
        const QString entry = semi < 0 ? value : value.left(semi);
        const QString extra = semi < 0 ? QString() : value.mid(semi + 1);
        const QStringList parts = entry.split(u'@');
        const int style = GetStyle ? GetStyle(parts.value(1) + u'|' + parts.value(2)) : -1;
        QString shown = Translate ? EntryText(entry, extra, Translate) : value;
        if (bracketed && !shown.isEmpty()) shown = u'[' + shown + u']';
        if (style < 0 || !RichEdit) {
            Dest->Add(shown);
            continue;
        }
        // Style 1 is bold and 0 is italic; other non-negative values are reset to plain on the
        // next line.
        RichEdit->SelAttributes().Style = style == 1 ? TFontStyles(fsBold) : TFontStyles(fsItalic);
        if (style != 0 && style != 1) RichEdit->SelAttributes().Style = {};
        RichEdit->SetSelText(shown);
        // The empty row keeps Dest at one row per Source row, although the text went to the rich
        // edit.
        Dest->Add(QString());
    }
}

void SetAutoHeightForParent(TWinControl* Parent, int Extra)
{
    if (Parent) Parent->SetClientHeight(TBasicLib::AutoHigth(Parent) + Extra);
}

void AdjustParentSizeByControl(TWinControl* Parent, TWinControl* Control, int Margin)
{
    if (!Parent || !Control) return;
    // Control gets its height first because the parent's height below includes it.
    SetAutoHeightForParent(Control, Margin);
    // A direct child is left out of the children's total, since its own height is added
    // separately. With 40 from the others, Top 10, Height 100 and Margin 5, the parent gets 155.
    TControl* except = Control->Parent() == Parent ? Control : nullptr;
    Parent->SetClientHeight(GetTotalChildrenHeight(Parent, except) + Control->Top() + Control->Height() + Margin);
    Parent->SetClientWidth(Margin + GetAutoWidthForParent(Control) + Margin);
}

void CenterChildControls(TWinControl* Parent, const TKVCenter& Sides)
{
    if (!Parent) return;
    for (TControl* child : Parent->ControlList()) TBasicLib::ControlToCenter(child, Sides);
}

bool SaveLoadControlPos(QString& Text, TControl* Control, bool Save)
{
    return TVclUtils::SaveLoadControlPos(Text, Control, Save);
}

} // namespace KV61
