#pragma once

// "Логическая схема КС": a dialog with the fixed drawing of the control-circuit logic, opened above the
// "КС" button of the breaker-control frame.

#include "Forms.h"

#include <QPoint>
#include <QStringList>

class TQBPanel;

namespace KV610Pattern {

class TfrmConfigVV_KC : public TForm
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmConfigVV_KC(QObject* AOwner = nullptr);

    TQBPanel* pnlMain;
    QStringList CaptionAr;     // eleven texts of the input, output and timer boxes

    QPoint LocationCenter() const { return fLocationCenter; }
    // Stands the dialog above P, centred on it.
    void SetLocationCenter(const QPoint& P);

private:
    void pnlMainPaint();
    QPoint fLocationCenter;
};

} // namespace KV610Pattern
