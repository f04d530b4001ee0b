#include "uFrmDiagram.h"

#include "QBPanel.h"

#include <cmath>

TfrmDiagram::TfrmDiagram(QObject* AOwner) : TFrame(AOwner)
{
    setObjectName(QStringLiteral("frmDiagram"));
    SetAlign(alClient);
    pnl = new TQBPanel(this);
    pnl->setObjectName(QStringLiteral("pnl"));
    pnl->SetParent(this);
    pnl->SetCaption(QString());
    pnl->SetBounds(0, 0, 401, 241);
    pnlRatio = double(pnl->Width()) / pnl->Height();
}

void TfrmDiagram::FitPanel()
{
    const int w = width(), h = height();
    if (h <= 0 || w <= 0) return;
    int pw, ph;
    if (double(w) / h >= pnlRatio) {
        ph = h - 2;
        pw = int(std::lround(h * pnlRatio)) - 2;
    } else {
        pw = w - 2;
        ph = int(std::lround(w / pnlRatio)) - 2;
    }
    pnl->SetBounds(int(std::floor((w - pw) / 2.0)), int(std::floor((h - ph) / 2.0)), pw, ph);
}

void TfrmDiagram::resizeEvent(QResizeEvent* event)
{
    TFrame::resizeEvent(event);
    FitPanel();
}
