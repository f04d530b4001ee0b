/*
 * Sets and clears the bold and error looks of an editor, touching the font only when its style
 * really changes.
 */
#include "uKVEditorState.h"

#include "Controls.h"

#include <QToolTip>

namespace KVEditorState {

void SetBold(TControl* Control, bool Bold)
{
    TFontStyles style = Control->Font()->Style();
    style.setFlag(fsBold, Bold);
    if (style != Control->Font()->Style()) Control->Font()->SetStyle(style);
}

void SetError(TControl* Control, const QString& Hint)
{
    Control->SetColor(ErrorColor);
    Control->SetHint(Hint);
    Control->SetShowHint(true);
    if (Control->isVisible()) QToolTip::showText(Control->mapToGlobal(QPoint(0, Control->height())), Hint, Control);
}

void ClearError(TControl* Control)
{
    Control->SetColor(clWindow);
    Control->SetShowHint(false);
    // The tooltip is shared by the application, so it is hidden only while it shows this control's
    // hint.
    if (QToolTip::isVisible() && QToolTip::text() == Control->Hint()) QToolTip::hideText();
}

} // namespace KVEditorState
