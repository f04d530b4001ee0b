#pragma once

#include "Forms.h"

class TQBPanel;

// A frame that keeps its drawing panel at the aspect ratio it was designed with, centred, as large as
// the frame allows.
class TfrmDiagram : public TFrame
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmDiagram(QObject* AOwner = nullptr);

    // Sizes and centres the panel for the frame's size.
    void FitPanel();

    TQBPanel* pnl;
    double pnlRatio;

protected:
    void resizeEvent(QResizeEvent* event) override;
};
