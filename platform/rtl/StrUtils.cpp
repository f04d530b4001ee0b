#include "StrUtils.h"

#include <algorithm>

namespace {

bool IsWordChar(const QString& s, qsizetype i, qsizetype len)
{
    return i >= 0 && i < len && s[i].isLetterOrNumber();
}

} // namespace

int SearchBuf(const QString& buf, int bufLen, int selStart, int selLength, const QString& search,
              TStringSearchOptions options)
{
    const qsizetype len = std::clamp<qsizetype>(bufLen, 0, buf.size());
    const qsizetype n = search.size();
    if (n == 0 || n > len) return -1;
    const Qt::CaseSensitivity cs = options.Contains(soMatchCase) ? Qt::CaseSensitive : Qt::CaseInsensitive;
    const bool wholeWord = options.Contains(soWholeWord);
    const QStringView text = QStringView(buf).left(len);
    auto accept = [&](qsizetype at) {
        return !wholeWord || (!IsWordChar(buf, at - 1, len) && !IsWordChar(buf, at + n, len));
    };

    if (options.Contains(soDown)) {
        qsizetype from = std::max<qsizetype>(0, qsizetype(selStart) + std::max(selLength, 0));
        while (from <= len - n) {
            const qsizetype at = text.indexOf(search, from, cs);
            if (at < 0) return -1;
            if (accept(at)) return int(at);
            from = at + 1;
        }
        return -1;
    }
    qsizetype from = std::min<qsizetype>(qsizetype(selStart) - 1, len - n);
    while (from >= 0) {
        const qsizetype at = text.lastIndexOf(search, from, cs);
        if (at < 0) return -1;
        if (accept(at)) return int(at);
        from = at - 1;
    }
    return -1;
}
