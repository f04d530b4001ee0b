#pragma once

#include "Controls.h"

#include <QImage>

// A flat button without focus that draws its glyph and caption; a click fires OnClick. The glyph holds
// NumGlyphs equally wide pictures side by side: up, disabled, down (missing ones fall back to the first).
class TSpeedButton : public TGraphicControl
{
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(bool Flat READ Flat WRITE SetFlat)
    Q_PROPERTY(bool Down READ Down WRITE SetDown)
    Q_PROPERTY(int GroupIndex READ GroupIndex WRITE SetGroupIndex)
    Q_PROPERTY(bool AllowAllUp READ AllowAllUp WRITE SetAllowAllUp)
    Q_PROPERTY(int NumGlyphs READ NumGlyphs WRITE SetNumGlyphs)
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
    const QImage& Glyph() const { return fGlyph; }
    void SetGlyph(const QImage& value);
    int NumGlyphs() const { return fNumGlyphs; }
    // 1 to 4, as the platform allows.
    void SetNumGlyphs(int value);
    // The part of the glyph drawn in the button's present state (null without a glyph).
    QImage StateGlyph() const;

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
    QImage fGlyph;
    int fNumGlyphs = 1;
};
