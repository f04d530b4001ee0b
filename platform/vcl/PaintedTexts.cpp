/*
 * Keeps the texts drawn onto a paint device. Record stores an image's texts as text entries of the
 * QImage itself, one key for each kind, and passes a widget's texts to its TPaintedTextSink if it
 * is one. Of, DataOf, Clear and Stripped then read, empty or leave out those entries.
 * TPaintedTextRecord follows the same rule, one entry per distinct non-empty line, for lists held
 * in memory.
 */
#include "PaintedTexts.h"

#include <QImage>
#include <QWidget>

namespace PaintedTexts {
namespace {

// The image's text entries that hold the record; one text per line (a drawn text is one line).
QString KeyOf(TKind Kind)
{
    return Kind == TKind::Data ? QStringLiteral("PaintedData") : QStringLiteral("PaintedTexts");
}

QStringList Read(const QImage& Image, TKind Kind)
{
    const QString joined = Image.text(KeyOf(Kind));
    // Splitting an empty string would give a list with one empty entry, so no record has to be
    // answered with an empty list.
    return joined.isEmpty() ? QStringList() : joined.split(u'\n');
}

void AddTo(QImage& Image, const QString& Text, TKind Kind)
{
    QStringList texts = Read(Image, Kind);
    // A text of several lines is recorded line by line.
    bool changed = false;
    for (const QString& line : Text.split(u'\n')) {
        // On a fresh image the text "A\n\nB\nA" is stored as "A\nB": the empty line and the second
        // A are skipped.
        if (line.isEmpty() || texts.contains(line)) continue;
        texts << line;
        changed = true;
    }
    if (changed) Image.setText(KeyOf(Kind), texts.join(u'\n'));
}

} // namespace

void Record(QPaintDevice* Device, const QString& Text, TKind Kind)
{
    if (!Device || Text.isEmpty()) return;
    if (Device->devType() == QInternal::Image) {
        AddTo(*static_cast<QImage*>(Device), Text, Kind);
        return;
    }
    if (Device->devType() == QInternal::Widget)
        if (auto* sink = dynamic_cast<TPaintedTextSink*>(static_cast<QWidget*>(Device)))
            sink->AddPaintedText(Text, Kind);
}

QStringList Of(const QImage& Image)
{
    return Read(Image, TKind::Interface);
}

QStringList DataOf(const QImage& Image)
{
    return Read(Image, TKind::Data);
}

void Clear(QImage& Image)
{
    // The key stays behind with an empty value, which Read takes for no record; Stripped still
    // finds it among the keys and drops it.
    for (TKind kind : {TKind::Interface, TKind::Data})
        if (!Image.text(KeyOf(kind)).isEmpty()) Image.setText(KeyOf(kind), QString());
}

QImage Stripped(const QImage& Image)
{
    const QStringList keys = Image.textKeys();
    if (Image.isNull() || (!keys.contains(KeyOf(TKind::Interface)) && !keys.contains(KeyOf(TKind::Data))))
        return Image;
    // A new image over the same pixels has no text entries; copy() then owns the pixels.
    QImage bare(Image.constBits(), Image.width(), Image.height(), Image.bytesPerLine(), Image.format());
    bare.setColorTable(Image.colorTable());
    bare.setDotsPerMeterX(Image.dotsPerMeterX());
    bare.setDotsPerMeterY(Image.dotsPerMeterY());
    for (const QString& key : keys)
        if (key != KeyOf(TKind::Interface) && key != KeyOf(TKind::Data)) bare.setText(key, Image.text(key));
    return bare.copy();
}

} // namespace PaintedTexts

void TPaintedTextRecord::Add(const QString& Text, PaintedTexts::TKind Kind)
{
    QStringList& list = Kind == PaintedTexts::TKind::Data ? fData : fTexts;
    for (const QString& line : Text.split(u'\n'))
        if (!line.isEmpty() && !list.contains(line)) list << line;
}
