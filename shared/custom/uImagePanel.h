#pragma once

#include "ExtCtrls.h"

class QPainter;
class TPicture;

// A panel that paints a picture: plain at (FStartX, FStartY), stretched over the client area, or with
// the panel sized to the picture. Descendants paint under the picture in PaintBackground.
class TImagePanel : public TPanel
{
    Q_OBJECT
    Q_PROPERTY(bool AutoSize READ AutoSize WRITE SetAutoSize)
    Q_PROPERTY(bool AutoStretch READ AutoStretch WRITE SetAutoStretch)
    Q_PROPERTY(bool Transparent READ Transparent WRITE SetTransparent)
public:
    Q_INVOKABLE explicit TImagePanel(QObject* AOwner = nullptr);
    ~TImagePanel() override;

    TPicture* Picture() const { return FPicture; }
    // Copies Value into the panel's picture.
    void SetPicture(const TPicture* Value);
    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool Value);
    bool AutoStretch() const { return FAutoStretch; }
    void SetAutoStretch(bool Value);
    bool Transparent() const { return FTransParent; }
    void SetTransparent(bool Value);
    void SetText(const QString& value) override;

protected:
    void paintEvent(QPaintEvent* event) override;
    // The inherited painting is done; draws the picture as the flags say.
    virtual void Paint(QPainter& Canvas);
    // Empty here; descendants draw under the picture.
    virtual void PaintBackground(QPainter& Canvas);
    // Fills the client area with the panel's colour, then PaintBackground.
    void DefaultPaint(QPainter& Canvas);
    void PaintBackGnd(QPainter& Canvas);
    void PictureChanged();
    void FontChanged() override;

    int FStartX = 0;
    int FStartY = 0;

private:
    TPicture* FPicture;
    bool FAutoSize = false;
    bool FTransParent = false;
    bool FAutoStretch = false;
};
