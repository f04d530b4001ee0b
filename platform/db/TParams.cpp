/*
 * Holds the ordered parameters of a statement and finds their names in its SQL text. ParseSQL
 * scans the text with ParamNamesOfSQL, rebuilds the list and carries old values over by name. The
 * list owns its TParam objects: their addresses survive further calls to Add, but Clear and
 * ParseSQL free them, so pointers obtained earlier must not be used afterwards.
 */
#include "TParams.h"

#include "DBTypes.h"
#include "Exception.h"

TParams::~TParams() = default;

TParam* TParams::Items(int index) const
{
    if (index < 0 || index >= Count()) throw Exception::ListIndexError(index);
    return fItems[size_t(index)].get();
}

TParam* TParams::Add(const QString& name)
{
    fItems.push_back(std::make_unique<TParam>(name));
    return fItems.back().get();
}

TParam* TParams::Find(const QString& name) const
{
    for (const auto& p : fItems)
        if (p->Name().compare(name, Qt::CaseInsensitive) == 0) return p.get();
    return nullptr;
}

TParam* TFDParams::ParamByName(const QString& name) const
{
    TParam* p = FindParam(name);
    if (!p) DatabaseError(QStringLiteral("Parameter '%1' not found").arg(name));
    return p;
}

void TFDParams::ParseSQL(const QString& sql)
{
    // Names and values are copied out first, since Clear frees the objects that hold them.
    std::vector<std::pair<QString, QVariant>> kept;
    for (int i = 0; i < Count(); ++i)
        kept.emplace_back(Items(i)->Name(), Items(i)->Value());
    Clear();
    for (const QString& name : ParamNamesOfSQL(sql)) {
        TParam* p = Add(name);
        // Going from ":ID, ?" to ":id, ?, :X" keeps the value of ID under the new spelling; the
        // "?" and X start out null, as a marker without a name has nothing to be matched by.
        for (const auto& [oldName, value] : kept)
            if (!name.isEmpty() && oldName.compare(name, Qt::CaseInsensitive) == 0) p->SetValue(value);
    }
}

static bool IsNameChar(QChar c)
{
    return c.isLetterOrNumber() || c == u'_' || c == u'$';
}

QStringList ParamNamesOfSQL(const QString& sql)
{
    QStringList names;
    const qsizetype n = sql.size();
    qsizetype i = 0;
    // Leaves i just past the closing character, or beyond n when there is none, which ends the
    // scan.
    auto skipTo = [&](QChar close) {
        for (++i; i < n && sql[i] != close; ++i) {
        }
        ++i;
    };
    while (i < n) {
        const QChar c = sql[i];
        if (c == u'\'' || c == u'"' || c == u'`') {
            skipTo(c); // a doubled quote is two adjacent literals: same result
        } else if (c == u'[') {
            skipTo(u']');
        } else if (c == u'-' && i + 1 < n && sql[i + 1] == u'-') {
            skipTo(u'\n');
        } else if (c == u'/' && i + 1 < n && sql[i + 1] == u'*') {
            const qsizetype end = sql.indexOf(QStringLiteral("*/"), i + 2);
            i = end < 0 ? n : end + 2;
        } else if (c == u'?') {
            names.append(QString()); // a positional marker: a parameter without a name
            for (++i; i < n && sql[i].isDigit(); ++i) {
            }
        } else if (c == u':' && i + 1 < n && IsNameChar(sql[i + 1]) && (i == 0 || sql[i - 1] != u':')) {
            qsizetype j = i + 1;
            while (j < n && IsNameChar(sql[j]))
                ++j;
            const QString name = sql.mid(i + 1, j - i - 1);
            bool present = false;
            for (const QString& s : names)
                present = present || (!s.isEmpty() && s.compare(name, Qt::CaseInsensitive) == 0);
            // The first spelling wins: "A = :Id OR B = ? OR C = :id" gives "Id" and one empty
            // name.
            if (!present) names.append(name);
            i = j;
        } else {
            ++i;
        }
    }
    return names;
}
