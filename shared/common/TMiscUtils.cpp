#include "TMiscUtils.h"

#include <QObject>
#include <QStringList>

#include <iterator>
#include <tuple>

int TMiscUtils::IndexOfSupportedGUID(QObject* C, const QList<QByteArray>& IIDs)
{
    if (!C) return -1;
    for (int i = 0; i < IIDs.size(); ++i)
        if (C->qt_metacast(IIDs[i].constData())) return i;
    return -1;
}

namespace uMiscUtils_impl {
const char* const cColumnKindNames[] = {"ckIndex",    "ckAddress",   "ckTabSheet",   "ckNode",
                                        "ckGroup",    "ckProtection", "ckParameter", "ckTextValue",
                                        "ckConstraint", "ckParamPath", "ckBinValue"};
const char* const cImportErrorNames[] = {"errGood",       "errBadRowCount", "errBadHeader", "errBadNumeration",
                                         "errNoNumber",   "errNoTextValue", "errNoParamPath", "errNoAddress"};
static_assert(std::size(cColumnKindNames) == std::tuple_size_v<TColOrders>);
} // namespace uMiscUtils_impl

QString TMiscUtils::JoinRegCaptions(const TRegCaptions& RegCaptions)
{
    return QStringList(RegCaptions.begin(), RegCaptions.end()).join(u'|');
}

void TMiscUtils::FillRegCaptions(const QString& Source, TRegCaptions& RegCaptions)
{
    const QStringList parts = Source.split(u'|');
    for (std::size_t i = 0; i < RegCaptions.size(); ++i)
        RegCaptions[i] = qsizetype(i) < parts.size() ? parts[qsizetype(i)] : QString();
}

void TMiscUtils::FillColOrders(TColOrders& ColOrders, const QStringList& HeaderNames)
{
    for (std::size_t k = 0; k < ColOrders.size(); ++k) {
        const QString name = GoodColumnKindValue(TColumnKind(k));
        ColOrders[k] = 0;
        for (qsizetype i = 0; i < HeaderNames.size(); ++i)
            if (HeaderNames[i].compare(name, Qt::CaseInsensitive) == 0) {
                ColOrders[k] = int(i) + 1;
                break;
            }
    }
}

void TMiscUtils::RebuildColTitles(const TColOrders& ColOrders, const QStringList& SrcTitles, QStringList& DstTitles)
{
    DstTitles.clear();
    for (std::size_t k = 0; k < ColOrders.size(); ++k)
        if (ColOrders[k] > 0)
            DstTitles.append(SrcTitles.value(qsizetype(k)));
}

QString TMiscUtils::GoodColumnKindValue(TColumnKind Value)
{
    if (std::size_t(Value) >= std::size(uMiscUtils_impl::cColumnKindNames))
        return QString();
    return QString::fromLatin1(uMiscUtils_impl::cColumnKindNames[Value]).mid(2);
}

QString TMiscUtils::GoodImportErrorValue(TExcelImportError Value)
{
    if (std::size_t(Value) >= std::size(uMiscUtils_impl::cImportErrorNames))
        return QString();
    return QString::fromLatin1(uMiscUtils_impl::cImportErrorNames[Value]).mid(3);
}

// Right and bottom as the platform's rectangles keep them: one past the last pixel.
QString TMiscUtils::RectToStr(const QRect& Rect)
{
    return QStringLiteral("L: %1; T: %2; R: %3; B: %4")
        .arg(Rect.left())
        .arg(Rect.top())
        .arg(Rect.left() + Rect.width())
        .arg(Rect.top() + Rect.height());
}

QString TMiscUtils::PointToStr(const QPoint& P)
{
    return QStringLiteral("X: %1; Y: %2").arg(P.x()).arg(P.y());
}
