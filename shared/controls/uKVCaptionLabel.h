#pragma once

#include "VclTypes.h"

#include <QObject>
#include <QPointer>

class TControl;
class TLabel;

// The caption label an editor carries beside it. The label is a sibling of the editor on the editor's
// parent; it follows the editor's parent, place, visibility, enabled state and reading direction, and is
// freed with the editor. A label freed from outside is forgotten.
class TKVCaptionLabel : public QObject
{
    Q_OBJECT
public:
    explicit TKVCaptionLabel(TControl* Control);
    ~TKVCaptionLabel() override;

    TLabel* Label() const { return fLabel.data(); }
    TLabelPosition Position() const { return fPosition; }
    void SetPosition(TLabelPosition Value);
    int Ident() const { return fIdent; }
    void SetIdent(int Value);
    bool Shown() const { return fShown; }
    void SetShown(bool Value);
    QString Text() const;
    void SetText(const QString& Value);
    // The label's width when it sits left or right of the editor, else 0.
    int SideWidth() const;
    void Place();
    // Takes the editor's parent, visibility, enabled state and reading direction.
    void Follow();

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    TControl* fControl;
    QPointer<TLabel> fLabel;
    TLabelPosition fPosition = lpLeft;
    int fIdent = 5;
    bool fShown = true;
};
