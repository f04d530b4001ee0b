/*
 * Keeps a caption label beside an editor by watching the editor's events. Moves and resizes lead
 * to Place, which works out the label's position; changes of parent, visibility, enabled state or
 * direction lead to Follow, which copies them and then calls Place. The label can vanish on its
 * own, so the methods test the guarded pointer before using it.
 */
#include "uKVCaptionLabel.h"

#include "StdCtrls.h"

#include <QEvent>

TKVCaptionLabel::TKVCaptionLabel(TControl* Control) : QObject(Control), fControl(Control), fLabel(new TLabel(nullptr))
{
    fLabel->SetAlignment(taRightJustify);
    fLabel->SetLayout(tlCenter);
    fLabel->SetFocusControl(Control);
    fLabel->setObjectName(QStringLiteral("lbl") + Control->objectName());
    connect(Control, &QObject::objectNameChanged, this, [this](const QString& Name) {
        if (fLabel) fLabel->setObjectName(QStringLiteral("lbl") + Name);
    });
    Control->installEventFilter(this);
    Follow();
}

TKVCaptionLabel::~TKVCaptionLabel()
{
    // The label belongs to the editor's parent, not to this object, so it must be deleted here. If
    // it is already gone the pointer is null and the delete does nothing.
    delete fLabel.data();
}

void TKVCaptionLabel::SetPosition(TLabelPosition Value)
{
    fPosition = Value;
    Place();
}

void TKVCaptionLabel::SetIdent(int Value)
{
    fIdent = Value;
    Place();
}

void TKVCaptionLabel::SetShown(bool Value)
{
    fShown = Value;
    Follow();
}

QString TKVCaptionLabel::Text() const
{
    return fLabel ? fLabel->Caption() : QString();
}

void TKVCaptionLabel::SetText(const QString& Value)
{
    if (!fLabel) return;
    fLabel->SetCaption(Value);
    // The new text may change the label's width, which Place uses for the position.
    Place();
}

int TKVCaptionLabel::SideWidth() const
{
    return fLabel && (fPosition == lpLeft || fPosition == lpRight) ? fLabel->Width() : 0;
}

void TKVCaptionLabel::Place()
{
    if (!fLabel) return;
    const int L = fControl->Left(), T = fControl->Top(), W = fControl->Width(), H = fControl->Height();
    const int w = fLabel->Width(), h = fLabel->Height(), d = fIdent;
    int x = L, y = T;
    switch (fPosition) {
    case lpAbove:
    case lpBelow:
        y = fPosition == lpAbove ? T - h - d : T + H + d;
        if (fLabel->Alignment() == taRightJustify)
            x = L + W - w;
        else if (fLabel->Alignment() == taCenter)
            x = L + (W - w) / 2;
        break;
    case lpLeft:
    case lpRight:
        // With the editor at left 100, a label 40 wide and a gap of 5, the label starts at 100 -
        // 40 - 5 = 55.
        x = fPosition == lpLeft ? L - w - d : L + W + d;
        y = T + (H - h) / 2;
        break;
    }
    fLabel->SetBounds(x, y, w, h);
}

void TKVCaptionLabel::Follow()
{
    if (!fLabel) return;
    // The parent comes first, since the bounds that Place sets at the end are relative to it.
    if (fLabel->Parent() != fControl->Parent()) fLabel->SetParent(fControl->Parent());
    fLabel->SetVisible(fShown && fControl->Visible());
    fLabel->SetEnabled(fControl->Enabled());
    fLabel->setLayoutDirection(fControl->layoutDirection());
    Place();
}

bool TKVCaptionLabel::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Watched == fControl) {
        switch (Event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
            Place();
            break;
        case QEvent::ParentChange:
        case QEvent::ShowToParent:
        case QEvent::HideToParent:
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::EnabledChange:
        case QEvent::LayoutDirectionChange:
            Follow();
            break;
        default:
            break;
        }
    }
    // The events are only observed; the base filter returns false, so the editor still receives
    // them.
    return QObject::eventFilter(Watched, Event);
}
