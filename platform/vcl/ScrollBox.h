#pragma once

#include "Controls.h"

class QScrollArea;

// A control whose children scroll: the scrollable area grows to hold every child.
class TScrollBox : public TWinControl
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TScrollBox(QObject* AOwner = nullptr);

    QWidget* ChildHost() override { return fHost; }
    QScrollArea* ScrollArea() const { return fArea; }
    // The scroll bars' positions (pixels from the top and the left).
    int VertPosition() const;
    void SetVertPosition(int value);
    // The visible part of the client area.
    QSize ViewportSize() const;
    // Sizes the scrollable area to the children; done on every change of a child.
    void UpdateScrollRange();

protected:
    void SizeChanged(const QSize& oldSize) override;
    void ControlsChanged() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QScrollArea* fArea;
    QWidget* fHost;
};
