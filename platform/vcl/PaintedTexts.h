#pragma once

#include <QStringList>

class QImage;
class QPaintDevice;

// The texts drawn onto a paint device, kept so that whatever shows the drawing can tell what it shows
// (the language check reads them through the showing widget's "PaintedTexts" property; a drawing's pixels
// no longer say which words made them).
//
// On an image the texts travel with the image, as one of its text entries: a copy handed to another
// widget carries them, and a fresh image starts without any. A widget that paints itself collects them
// through TPaintedTextSink for the paint under way. A text that is the relay's or the user's data (a
// name it was given, a value it holds) is recorded as data and kept apart from the interface's own texts.
namespace PaintedTexts {

enum class TKind
{
    Interface,
    Data
};

// Adds Text to what Device shows; devices that keep no record ignore it. A text already there is not
// added again, so a drawing repeated on the same surface keeps one entry per text.
void Record(QPaintDevice* Device, const QString& Text, TKind Kind = TKind::Interface);
// The interface texts drawn on Image, in drawing order.
QStringList Of(const QImage& Image);
// The data texts drawn on Image.
QStringList DataOf(const QImage& Image);
// Forgets what was drawn on Image (its pixels are being cleared).
void Clear(QImage& Image);
// Image without the entries above, for writing it to a file.
QImage Stripped(const QImage& Image);

} // namespace PaintedTexts

// A widget that paints itself and keeps the texts of its last paint.
class TPaintedTextSink
{
public:
    virtual ~TPaintedTextSink() = default;
    virtual void AddPaintedText(const QString& Text, PaintedTexts::TKind Kind) = 0;
};

// The record a self-painting widget keeps: cleared when a paint starts, filled while it runs.
class TPaintedTextRecord
{
public:
    void Restart() { fTexts.clear(); fData.clear(); }
    void Add(const QString& Text, PaintedTexts::TKind Kind);
    const QStringList& Texts() const { return fTexts; }
    const QStringList& Data() const { return fData; }

private:
    QStringList fTexts;
    QStringList fData;
};
