#pragma once

// What the page value controls with a title label do the same way, whatever platform control they are
// built on: the label beside the control (created and freed with it, following its parent, place and
// enabled state), its position and spacing, the title text and the room both take. The control itself
// says how the title lines up and what it sets up when it is first parented; it declares the published
// properties (moc reads them from the control's own class) and lists the interfaces in Q_INTERFACES.
//
// The member definitions are in uRegTitledCtl.cpp, instantiated there for each control class a value
// control is built on.

#include "ExtCtrls.h"
#include "uRegCtlTypes.h"

#include <QPointer>

class TWinControl;

template <class TControlBase>
class TRegTitledCtl : public TControlBase, public ITitleAdjustable, public ITitleHolder, public IBoundsAware
{
public:
    TRegTitledCtl(QObject* AOwner, int LabelSpacing);
    ~TRegTitledCtl() override;
    TRegTitledCtl(const TRegTitledCtl&) = delete;
    TRegTitledCtl& operator=(const TRegTitledCtl&) = delete;

    TBoundLabel* EditLabel() const { return fEditLabel; }
    TLabelPosition LabelPosition() const { return fLabelPosition; }
    void SetLabelPosition(TLabelPosition Value);
    int LabelSpacing() const { return fLabelSpacing; }
    void SetLabelSpacing(int Value);

    // The label goes to the control's parent; the first parenting sets up how the control first shows.
    void SetParent(TWinControl* AParent) override;
    void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override;
    void SetEnabled(bool Value) override;

    // ITitleAdjustable, ITitleHolder, IBoundsAware
    void AdjustTitle() override;
    QString GetTitle() override;
    void SetTitle(const QString& Value) override;
    void SetTitleVisible(bool Value) override;
    QRect GetUnionRect() override;

protected:
    // How the label lines up with the control when it sits above or below it.
    virtual Qt::Alignment TitleAlignment() const { return Qt::AlignLeft; }
    // Called once, when the control first gets a parent; by default the label shows with the control.
    virtual void FirstParented();

    QPointer<TBoundLabel> fEditLabel;

private:
    TLabelPosition fLabelPosition = lpLeft;
    int fLabelSpacing;
    bool fParented = false;
};
