#include "uStateMonTools.h"

#include <QRegularExpression>

namespace KV61RT {

const QStringList& TStateMonContainer::ValidKeys()
{
    static const QStringList keys{QStringLiteral("DI"), QStringLiteral("KL"), QStringLiteral("VD")};
    return keys;
}

bool TStateMonContainer::ParseLine(const QString& Line, TStateMonParseRec& Rec)
{
    // Three words: before the first space, between the first and the second, and the rest.
    const qsizetype first = Line.indexOf(u' ');
    if (first < 0) return false;
    if (Line.left(first).trimmed() != QStringLiteral("DSEG")) return false;
    const qsizetype second = Line.indexOf(u' ', first + 1);
    const QString word2 = (second < 0 ? Line.mid(first + 1) : Line.mid(first + 1, second - first - 1)).trimmed();
    const QString word3 = second < 0 ? QString() : Line.mid(second + 1).trimmed();

    Rec = TStateMonParseRec();
    const qsizetype slash = word2.indexOf(u'\\');
    if (slash >= 0 && slash + 1 < word2.size()) {
        Rec.ClsName = word2.left(slash).trimmed();
        Rec.RegName = word2.mid(slash + 1).trimmed();
    } else {
        Rec.ClsName = QStringLiteral("GlobalState");
        Rec.RegName = word2;
    }
    for (const QString& key : ValidKeys())
        if (Rec.RegName.contains(key)) {
            Rec.RegKey = key;
            break;
        }
    Rec.HexAddr = word3;
    return !Rec.RegKey.isEmpty();
}

void TStateMonContainer::ParseStateMonStr(const QString& Text)
{
    ParseStateMonList(Text.split(QRegularExpression(QStringLiteral("\r\n|\n|\r"))));
}

void TStateMonContainer::ParseStateMonList(const QStringList& Lines)
{
    fRecs.clear();
    for (const QString& line : Lines) {
        TStateMonParseRec rec;
        if (ParseLine(line, rec)) fRecs.push_back(rec);
    }
}

int TStateMonContainer::IndexOfRecByEnding(const QString& Ending) const
{
    for (size_t i = 0; i < fRecs.size(); ++i)
        if (fRecs[i].RegName.endsWith(Ending)) return int(i);
    return -1;
}

const TStateMonParseRec* TStateMonContainer::FindRecByEnding(const QString& Ending) const
{
    const int i = IndexOfRecByEnding(Ending);
    return i < 0 ? nullptr : &fRecs[size_t(i)];
}

void TStateMonContainer::EnumRecs(const TRecProc& Proc) const
{
    if (!Proc) return;
    for (const TStateMonParseRec& rec : fRecs)
        Proc(rec);
}

void TStateMonContainer::EnumRecPtrs(const TRecPtrProc& Proc)
{
    if (!Proc) return;
    for (TStateMonParseRec& rec : fRecs)
        Proc(&rec);
}

} // namespace KV61RT
