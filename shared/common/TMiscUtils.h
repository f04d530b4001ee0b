#pragma once

#include "uBaseTypes.h"

#include <QByteArray>
#include <QList>
#include <QPoint>
#include <QRect>

class QObject;

// Small helpers that fit no other utility class.
class TMiscUtils
{
public:
    TMiscUtils() = delete;

    // The index of the first interface identifier (the GUID text an interface is declared with,
    // Q_DECLARE_INTERFACE) that C supports; -1 when none or C is nil.
    static int IndexOfSupportedGUID(QObject* C, const QList<QByteArray>& IIDs);

    // --- column kinds and import errors of the export grid ---
    // The four region captions joined with "|" in kind order (three bars even when all are empty).
    static QString JoinRegCaptions(const TRegCaptions& RegCaptions);
    // The parts of Source split at "|" in order; missing ones empty.
    static void FillRegCaptions(const QString& Source, TRegCaptions& RegCaptions);
    // For each kind, 1 + the position of its column name in HeaderNames (case ignored); 0 when absent.
    static void FillColOrders(TColOrders& ColOrders, const QStringList& HeaderNames);
    // DstTitles: SrcTitles[kind] of the kinds whose order is above 0, in kind order (a kind without a
    // title gives an empty one).
    static void RebuildColTitles(const TColOrders& ColOrders, const QStringList& SrcTitles, QStringList& DstTitles);
    static QString GoodColumnKindValue(TColumnKind Value);           // "Index" .. "BinValue"
    static QString GoodImportErrorValue(TExcelImportError Value);    // "Good" .. "NoAddress"
    static QString RectToStr(const QRect& Rect);  // "L: 1; T: 2; R: 3; B: 4"
    static QString PointToStr(const QPoint& P);   // "X: 5; Y: 6"
};
