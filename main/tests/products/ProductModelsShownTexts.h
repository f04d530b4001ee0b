#pragma once

// The texts a widget shows beyond its own text properties, for the language walk's collector: what a chart
// draws (its title, the titles and category labels of its axes, the entries of its legend), what a
// custom-painted widget paints (read through its "PaintedTexts" property), and the tool tips of widgets and
// of the actions a menu or tool bar shows. Each text goes to Add with what it is.

#include <QAbstractAxis>
#include <QAction>
#include <QBarCategoryAxis>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QLegend>
#include <QLegendMarker>
#include <QStringList>
#include <QVariant>
#include <QWidget>
#include <functional>

namespace scantest {

using TAddShown = std::function<void(const QString& Text, const QString& What)>;

// A chart's title, its shown axes' titles and category labels, and the entries of its legend when the
// legend shows.
inline void CollectChartTexts(QWidget* W, const TAddShown& Add)
{
    auto* view = qobject_cast<QChartView*>(W);
    QChart* chart = view ? view->chart() : nullptr;
    if (!chart) return;
    if (!chart->title().isEmpty()) Add(chart->title(), QStringLiteral("chart title"));
    for (QAbstractAxis* axis : chart->axes()) {
        if (!axis->isVisible()) continue;
        if (axis->isTitleVisible() && !axis->titleText().isEmpty())
            Add(axis->titleText(), QStringLiteral("axis title"));
        if (!axis->labelsVisible()) continue;
        if (auto* bars = qobject_cast<QBarCategoryAxis*>(axis))
            for (const QString& c : bars->categories())
                Add(c, QStringLiteral("axis label"));
        else if (auto* ranges = qobject_cast<QCategoryAxis*>(axis))
            for (const QString& c : ranges->categoriesLabels())
                Add(c, QStringLiteral("axis label"));
    }
    QLegend* legend = chart->legend();
    if (!legend || !legend->isVisible()) return;
    for (QLegendMarker* marker : legend->markers())
        if (marker->isVisible()) Add(marker->label(), QStringLiteral("legend"));
}

// The texts a custom-painted widget paints, as it reports them. A widget that draws in its paint event
// reports its last paint: it is painted first, so that what it reports is what it shows now.
inline void CollectPaintedTexts(QWidget* W, const TAddShown& Add)
{
    if (W->metaObject()->indexOfProperty("PaintedTexts") < 0) return;
    W->grab();
    for (const QString& text : W->property("PaintedTexts").toStringList())
        Add(text, QStringLiteral("painted"));
}

inline void CollectToolTip(QWidget* W, const TAddShown& Add)
{
    if (!W->toolTip().isEmpty()) Add(W->toolTip(), QStringLiteral("tool tip"));
}

inline void CollectActionToolTip(QAction* A, const TAddShown& Add)
{
    if (!A->toolTip().isEmpty()) Add(A->toolTip(), QStringLiteral("tool tip"));
}

} // namespace scantest
