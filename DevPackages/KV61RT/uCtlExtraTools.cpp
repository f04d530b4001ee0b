#include "KV61RT/uCtlExtraTools.h"

#include "Controls.h"
#include "Exception.h"
#include "Grids.h"
#include "TStringUtils.h"
#include "TStrings.h"
#include "TypInfo.h"
#include "uLibTypes.h"
#include "uPropUtils.h"

#include <QList>
#include <QObject>
#include <exception>

namespace uCtlExtraTools_impl {

enum class TTokenKind
{
    Empty,
    Prop,
    Local,
    Total,
    Cells,
    Index,
    Dest,
    Text,
};

struct TToken
{
    TTokenKind Kind = TTokenKind::Empty;
    QString Source;  // as written (the name the equal-sign option puts before the value)
    QString Text;    // property path, or the literal text of "@X"
    int Column = -1; // "@Cells=n", "@Index=n", "@Dest=n"; -1 when no number was given
};

// The column layout the tokens ask for; -1 for a column that was not asked for.
struct TLayout
{
    QList<TToken> Tokens;
    int CellsCol = -1;
    int IndexCol = -1;
    int DestCol = -1;
};

bool IsAtToken(const QString& Token, QLatin1String Name)
{
    return Token.compare(Name, Qt::CaseInsensitive) == 0;
}

// "@Name" or "@Name=n": true for the name; Column takes n (-1 without a valid one).
bool ParseNumbered(const QString& Token, QLatin1String Name, int& Column)
{
    const qsizetype eq = Token.indexOf(u'=');
    if (!IsAtToken(eq < 0 ? Token : Token.left(eq).trimmed(), Name)) return false;
    Column = -1;
    if (eq >= 0) {
        bool ok = false;
        const int n = Token.mid(eq + 1).trimmed().toInt(&ok);
        if (ok && n >= 0) Column = n;
    }
    return true;
}

TLayout ParseTokens(const QString& PropNames)
{
    TLayout layout;
    if (PropNames.trimmed().isEmpty()) return layout;
    const QStringList parts = PropNames.split(u';');
    for (int pos = 0; pos < parts.size(); ++pos) {
        TToken t;
        t.Source = parts[pos].trimmed();
        int n = -1;
        if (t.Source.isEmpty()) {
            t.Kind = TTokenKind::Empty;
        } else if (!t.Source.startsWith(u'@')) {
            t.Kind = TTokenKind::Prop;
            t.Text = t.Source;
        } else if (IsAtToken(t.Source, QLatin1String("@Local"))) {
            t.Kind = TTokenKind::Local;
        } else if (IsAtToken(t.Source, QLatin1String("@Total"))) {
            t.Kind = TTokenKind::Total;
        } else if (ParseNumbered(t.Source, QLatin1String("@Cells"), n)) {
            t.Kind = TTokenKind::Cells;
            layout.CellsCol = pos;
            if (n >= 0) layout.IndexCol = n;
        } else if (ParseNumbered(t.Source, QLatin1String("@Index"), n)) {
            t.Kind = TTokenKind::Index;
            layout.IndexCol = n >= 0 ? n : pos;
        } else if (ParseNumbered(t.Source, QLatin1String("@Dest"), n)) {
            t.Kind = TTokenKind::Dest;
            if (n >= 0) layout.DestCol = n;
        } else {
            t.Kind = TTokenKind::Text;
            t.Text = t.Source.mid(1);
        }
        layout.Tokens.append(t);
    }
    // Columns beyond the line are ignored rather than written past its end.
    const int count = int(layout.Tokens.size());
    for (int* col : {&layout.CellsCol, &layout.IndexCol, &layout.DestCol})
        if (*col >= count) *col = -1;
    return layout;
}

QString Number8(int Value)
{
    return QStringLiteral("%1").arg(Value, 8, 10, QChar(u'0'));
}

// What a property path of a component holds: a plain value, or an object (a string list apart).
struct TPropRead
{
    QString Value;
    QObject* Obj = nullptr;
    TStrings* List = nullptr;
    bool HoldsObject() const { return Obj || List; }
};

// Reads only; a property that cannot be read as text gives an empty value.
TPropRead ReadProp(QObject* C, const QString& Path)
{
    TPropRead r;
    try {
        const qsizetype dot = Path.lastIndexOf(u'.');
        QObject* holder = dot < 0 ? C : GetObjectPropLong(C, Path.left(dot), true);
        const QString last = dot < 0 ? Path : Path.mid(dot + 1);
        const PPropInfo prop = holder ? GetPropInfo(holder, last) : PPropInfo();
        if (prop.isValid() && PropKind(prop) == tkClass) {
            if (IsStringsProp(prop))
                r.List = GetStringsProp(holder, prop);
            else
                r.Obj = GetObjectProp(holder, prop);
            return r;
        }
        r.Value = GetObjPropString(C, Path);
    } catch (const std::exception&) {
        r = TPropRead();
    }
    return r;
}

// One component's columns before grid cells or list items are put in.
struct TCompColumns
{
    TStringDynArray Values;
    TStrings* ListSource = nullptr;
    int ListCol = -1;
    bool AnyValue = false;
};

TCompColumns WorkOutColumns(QObject* C, const TLayout& L, int Local, int Total)
{
    TCompColumns cols;
    cols.Values = TStringDynArray(L.Tokens.size());
    const bool hashControl = qobject_cast<IHashControl*>(C) != nullptr;
    bool objectTaken = false;
    for (int i = 0; i < L.Tokens.size(); ++i) {
        const TToken& t = L.Tokens[i];
        QString v;
        switch (t.Kind) {
        case TTokenKind::Prop: {
            const TPropRead r = ReadProp(C, t.Text);
            v = r.Value;
            if (r.HoldsObject() && !hashControl) {
                if (objectTaken) throw Exception(QStringLiteral("Object property is already assigned!"));
                objectTaken = true;
                if (r.List) {
                    cols.ListSource = r.List;
                    cols.ListCol = i;
                }
            }
            break;
        }
        case TTokenKind::Local:
            v = Number8(Local);
            break;
        case TTokenKind::Total:
            v = Number8(Total);
            break;
        case TTokenKind::Text:
            v = t.Text;
            break;
        default:
            break;
        }
        if (!v.isEmpty()) cols.AnyValue = true;
        cols.Values[i] = v;
    }
    if (L.DestCol >= 0 && cols.ListSource) cols.ListCol = L.DestCol;
    return cols;
}

QString FormatValue(const TToken& T, const QString& Value, bool UseEqualSign, bool UseQuotes)
{
    if (UseEqualSign) return T.Source + u'=' + Value;
    if (UseQuotes) {
        QString inner = Value;
        return u'\'' + inner.replace(u'\'', QStringLiteral("''")) + u'\'';
    }
    return Value;
}

void SetLocal(TStringDynArray& Values, const TLayout& L, int Local)
{
    for (int i = 0; i < L.Tokens.size(); ++i)
        if (L.Tokens[i].Kind == TTokenKind::Local) Values[i] = Number8(Local);
}

// The walk over one set of items, with the settings every item shares.
class TCollector
{
public:
    TCollector(TStrings* List, const TLayout& Layout, const TCompValuesEnableFunc& EnableFunc, QChar Delim,
               bool UseEqualSign, bool UseQuotes)
        : fList(List), fLayout(Layout), fEnableFunc(EnableFunc), fDelim(Delim), fEqual(UseEqualSign),
          fQuotes(UseQuotes)
    {}

    int Counted() const { return fCounted; }

    void Collect(QObject* C, int Total)
    {
        TCompColumns cols = WorkOutColumns(C, fLayout, fCounted + 1, Total);
        bool gridDone = false;
        if (auto* grid = qobject_cast<TStringGrid*>(C); grid && fLayout.CellsCol >= 0) {
            AddCells(grid, cols.Values);
            gridDone = true;
        }
        const int itemLines = cols.ListSource ? AddItems(C, cols) : 0;
        if (!gridDone && itemLines == 0 && cols.AnyValue && AddLine(C, cols.Values)) ++fCounted;
    }

private:
    // Grid cells are listed but not counted.
    void AddCells(TStringGrid* Grid, const TStringDynArray& Base)
    {
        const int textCol = fLayout.DestCol >= 0 ? fLayout.DestCol : fLayout.CellsCol;
        int k = 0;
        for (int row = 0; row < Grid->RowCount(); ++row)
            for (int col = 0; col < Grid->ColCount(); ++col) {
                TStringDynArray values = Base;
                if (fLayout.IndexCol >= 0)
                    values[fLayout.IndexCol] = QString::asprintf("C%.3d_R%.3d", col, row);
                values[textCol] = Grid->Cells(col, row);
                SetLocal(values, fLayout, fCounted + ++k);
                AddLine(Grid, values);
            }
    }

    // Every item line counts, whether added or not.
    int AddItems(QObject* C, const TCompColumns& Cols)
    {
        const int count = Cols.ListSource->Count();
        for (int i = 0; i < count; ++i) {
            TStringDynArray values = Cols.Values;
            if (fLayout.IndexCol >= 0) values[fLayout.IndexCol] = QString::asprintf("I%.3d", i);
            values[Cols.ListCol] = Cols.ListSource->Strings(i);
            SetLocal(values, fLayout, fCounted + 1);
            AddLine(C, values);
            ++fCounted;
        }
        return count;
    }

    bool AddLine(QObject* C, const TStringDynArray& Raw)
    {
        TStringDynArray values(Raw.size());
        for (int i = 0; i < Raw.size(); ++i)
            values[i] = FormatValue(fLayout.Tokens[i], Raw[i], fEqual, fQuotes);
        if (fEnableFunc && !fEnableFunc(C, values)) return false;
        fList->AddObject(TStringUtils::JoinArrayItems(values, fDelim), C);
        return true;
    }

    TStrings* fList;
    const TLayout& fLayout;
    const TCompValuesEnableFunc& fEnableFunc;
    QChar fDelim;
    bool fEqual;
    bool fQuotes;
    int fCounted = 0;
};

// Empties the list and fills it, under one update that also ends when Walk throws.
void CollectInto(TStrings* AList, const QString& PropNames,
                 const std::function<void(const TLayout& Layout, TStrings* List)>& Walk)
{
    if (!AList) return;
    const TLayout layout = ParseTokens(PropNames);
    AList->BeginUpdate();
    struct TEndUpdate
    {
        TStrings* L;
        ~TEndUpdate() { L->EndUpdate(); }
    } endUpdate{AList};
    AList->Clear();
    if (!layout.Tokens.isEmpty()) Walk(layout, AList);
}

} // namespace uCtlExtraTools_impl

namespace KV61RT {

int CollectComponentCaptionsTotal(QObject* AOwner, TStrings* AList, const TCompValuesEnableFunc& EnableFunc,
                                  QChar Delim, bool UseEqualSign, bool UseQuotes, const QString& PropNames,
                                  const TIntProgressProc& ProgressProc)
{
    using namespace uCtlExtraTools_impl;
    int counted = 0;
    CollectInto(AList, PropNames, [&](const TLayout& Layout, TStrings* List) {
        if (!AOwner) return;
        TComponentArray comps;
        TVclUtils::EnumComponents(AOwner, [&comps](QObject* c) { comps.append(c); });
        if (ProgressProc && !comps.isEmpty()) ProgressProc(-int(comps.size()));
        TCollector collector(List, Layout, EnableFunc, Delim, UseEqualSign, UseQuotes);
        for (int i = 0; i < comps.size(); ++i) {
            collector.Collect(comps[i], i + 1);
            counted = collector.Counted();
            if (ProgressProc) ProgressProc(i + 1);
        }
    });
    return counted;
}

int CollectControlCaptionsTotal(TControl* AControl, TStrings* AList, const TCompValuesEnableFunc& EnableFunc,
                                QChar Delim, bool UseEqualSign, bool UseQuotes, const QString& PropNames,
                                const TIntProgressProc& ProgressProc)
{
    using namespace uCtlExtraTools_impl;
    int counted = 0;
    CollectInto(AList, PropNames, [&](const TLayout& Layout, TStrings* List) {
        if (!AControl) return;
        if (ProgressProc) ProgressProc(-TVclUtils::GetNestedChildrenCount(AControl));
        TCollector collector(List, Layout, EnableFunc, Delim, UseEqualSign, UseQuotes);
        int total = 0;
        TVclUtils::EnumNestedChildren(AControl, [&](TControl* c) {
            collector.Collect(c, ++total);
            counted = collector.Counted();
            if (ProgressProc) ProgressProc(total);
            return false;
        });
    });
    return counted;
}

} // namespace KV61RT
