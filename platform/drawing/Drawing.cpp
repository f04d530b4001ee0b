/*
 * Turns SVG text into layers of measured shapes plus a renderer that paints the whole picture.
 * Parse first rewrites the document so that the elements below the root carry ids, and notes the
 * top-level structure. LoadFromData then builds the renderer from that rewritten text and asks it
 * for each shape's bounds by id. The layers describe the drawing, while painting goes through the
 * renderer alone.
 */
#include "Drawing.h"

#include <QFile>
#include <QPainter>
#include <QSet>
#include <QSvgRenderer>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace Drawing_impl {

// Elements that draw nothing themselves and are no shapes.
bool IsShapeTag(const QString& Tag)
{
    static const QStringList skip{QStringLiteral("defs"), QStringLiteral("title"), QStringLiteral("desc"),
                                  QStringLiteral("metadata"), QStringLiteral("style")};
    return !skip.contains(Tag);
}

// What Parse hands to LoadFromData. After a failed parse it may be partly filled and must be
// dropped.
struct TParsed
{
    QByteArray Svg; // with every element named
    // Top-level elements: id, tag, and for groups the ids and tags of their children.
    struct TTop
    {
        QString Id, Tag;
        QList<std::pair<QString, QString>> Children;
    };
    QList<TTop> Tops;
};

bool Parse(const QByteArray& Data, TParsed& Out, QString& Error)
{
    QXmlStreamReader r(Data);
    QXmlStreamWriter w(&Out.Svg);
    int depth = 0, counter = 0;
    QSet<QString> used;
    // Ids already in the document are kept; generated ones must not clash with them.
    {
        QXmlStreamReader scan(Data);
        while (!scan.atEnd())
            if (scan.readNext() == QXmlStreamReader::StartElement) {
                // A separate pass is needed because an id further down the document could equal
                // one generated earlier. Malformed XML just ends this scan; the main loop meets
                // the same error and reports it.
                const QString id = scan.attributes().value(QStringLiteral("id")).toString();
                if (!id.isEmpty()) used.insert(id);
            }
    }
    while (!r.atEnd()) {
        switch (r.readNext()) {
        case QXmlStreamReader::DTD:
            Error = QStringLiteral("Drawings with a document type are not read");
            return false;
        case QXmlStreamReader::EntityReference:
            Error = QStringLiteral("Drawings with entities are not read");
            return false;
        case QXmlStreamReader::StartElement: {
            ++depth;
            QXmlStreamAttributes attrs = r.attributes();
            QString id = attrs.value(QStringLiteral("id")).toString();
            // The root may stay without an id, as it is never measured as a shape. If the document
            // already uses shape1, the first generated id is shape2.
            if (depth > 1 && id.isEmpty()) {
                do
                    id = QStringLiteral("shape%1").arg(++counter);
                while (used.contains(id));
                used.insert(id);
                attrs.append(QStringLiteral("id"), id);
            }
            const QString tag = r.name().toString();
            if (depth == 1 && tag != QLatin1String("svg")) {
                Error = QStringLiteral("Not a drawing: the root element is <%1>").arg(tag);
                return false;
            }
            // Depth 1 is the root, so depth 2 holds the candidates for layers. Elements such as
            // defs are still copied to the output but not listed here.
            if (depth == 2 && IsShapeTag(tag)) Out.Tops.append({id, tag, {}});
            if (depth == 3 && !Out.Tops.isEmpty() && Out.Tops.last().Tag == QLatin1String("g") && IsShapeTag(tag))
                Out.Tops.last().Children.append({id, tag});
            w.writeStartElement(r.namespaceUri().toString(), tag);
            if (depth == 1) w.writeDefaultNamespace(r.namespaceUri().toString());
            for (const QXmlStreamNamespaceDeclaration& ns : r.namespaceDeclarations())
                if (!ns.prefix().isEmpty()) w.writeNamespace(ns.namespaceUri().toString(), ns.prefix().toString());
            w.writeAttributes(attrs);
            break;
        }
        case QXmlStreamReader::EndElement:
            --depth;
            w.writeEndElement();
            break;
        case QXmlStreamReader::Characters:
            w.writeCharacters(r.text().toString());
            break;
        default:
            break;
        }
    }
    // A malformed document also ends the loop, so only this check tells it from a complete one.
    if (r.hasError()) {
        Error = r.errorString();
        return false;
    }
    return true;
}

} // namespace Drawing_impl

TDrawing::TDrawing() = default;
// Defined here, where QSvgRenderer is a complete type; the header only declares it, and unique_ptr
// needs the full type to delete it.
TDrawing::~TDrawing() = default;

void TDrawing::Clear()
{
    fLayers.clear();
    fRenderer.reset();
}

QRectF TDrawing::ViewBox() const
{
    if (fRenderer && !fRenderer->viewBoxF().isEmpty()) return fRenderer->viewBoxF();
    // Uniting with a null rectangle gives the other one, so the first bounds set the start and a
    // drawing without shapes returns a null rectangle.
    QRectF all;
    for (const TDrawingLayer& l : fLayers)
        for (const TDrawingShape& s : l.Shapes)
            all = all.united(s.Bounds);
    return all;
}

void TDrawing::Paint(QPainter& Painter, const QRectF& Target) const
{
    if (fRenderer && fRenderer->isValid()) fRenderer->render(&Painter, Target);
}

bool TDrawingLoader::LoadFromData(const QByteArray& Data, TDrawing& Drawing, QString* Error)
{
    using namespace Drawing_impl;
    Drawing.Clear();
    TParsed parsed;
    QString error;
    if (!Parse(Data, parsed, error)) {
        if (Error) *Error = error;
        return false;
    }
    // Built from the rewritten text and not from Data, because generated ids exist only there and
    // the lookups by id below depend on them.
    auto renderer = std::make_unique<QSvgRenderer>(parsed.Svg);
    if (!renderer->isValid()) {
        if (Error) *Error = QStringLiteral("The drawing cannot be rendered");
        return false;
    }
    // boundsOnElement ignores the transforms of parent elements, so they are applied here: inside
    // a group moved right by 10, a shape's bounds also move by 10.
    auto shape = [&](const QString& Id, const QString& Tag) {
        return TDrawingShape{Id, Tag, renderer->transformForElement(Id).mapRect(renderer->boundsOnElement(Id))};
    };
    // Top-level groups are the layers; a drawing without any is one layer.
    bool grouped = !parsed.Tops.isEmpty();
    // One top-level shape beside the groups is enough to end the grouping: two groups and a rect
    // become a single layer of three shapes.
    for (const auto& top : parsed.Tops)
        grouped = grouped && top.Tag == QLatin1String("g");
    if (grouped) {
        for (const auto& top : parsed.Tops) {
            TDrawingLayer layer{top.Id, {}};
            for (const auto& [id, tag] : top.Children)
                layer.Shapes.append(shape(id, tag));
            Drawing.fLayers.append(layer);
        }
    } else {
        // A drawing with no shapes gets this layer too, so IsEmpty is false after any successful
        // load.
        TDrawingLayer layer{QStringLiteral("layer1"), {}};
        for (const auto& top : parsed.Tops)
            layer.Shapes.append(shape(top.Id, top.Tag));
        Drawing.fLayers.append(layer);
    }
    // This has to come last, since the shape lambda measures through the local renderer, which is
    // null once moved.
    Drawing.fRenderer = std::move(renderer);
    return true;
}

bool TDrawingLoader::LoadFromFile(const QString& FileName, TDrawing& Drawing, QString* Error)
{
    QFile f(FileName);
    if (!f.open(QIODevice::ReadOnly)) {
        // LoadFromData clears the drawing itself, but this early return never gets there, and the
        // old content would otherwise remain.
        Drawing.Clear();
        if (Error) *Error = QStringLiteral("Cannot open %1: %2").arg(FileName, f.errorString());
        return false;
    }
    return LoadFromData(f.readAll(), Drawing, Error);
}
