#pragma once

#include "Controls.h"

// A flat button without focus that draws its caption; a click fires OnClick.
class TSpeedButton : public TGraphicControl
{
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(bool Flat READ Flat WRITE SetFlat)
    Q_PROPERTY(bool Down READ Down WRITE SetDown)
    Q_PROPERTY(int GroupIndex READ GroupIndex WRITE SetGroupIndex)
    Q_PROPERTY(bool AllowAllUp READ AllowAllUp WRITE SetAllowAllUp)
public:
    Q_INVOKABLE explicit TSpeedButton(QObject* AOwner = nullptr);

    void SetText(const QString& value) override;
    bool Flat() const { return fFlat; }
    void SetFlat(bool value);
    bool Down() const { return fDown; }
    void SetDown(bool value);
    int GroupIndex() const { return fGroupIndex; }
    void SetGroupIndex(int value) { fGroupIndex = value; }
    bool AllowAllUp() const { return fAllowAllUp; }
    void SetAllowAllUp(bool value) { fAllowAllUp = value; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool fFlat = false;
    bool fDown = false;
    bool fPressed = false;
    int fGroupIndex = 0;
    bool fAllowAllUp = false;
};
