/*
 * Turns form text into a tree of nested query lists and writes such a tree back as form text.
 * ParseDFMList works from a line callback: a line is tested against the skip state, then against
 * an unfinished string value, then for a string list, and only then handled by its type. One
 * TTreeParseState carries what must survive between lines. The export reads the same "@Type",
 * "@Props" and "@Strings" keys the parser writes, so both sides must change together.
 */
#include "uDFMTreeBuilder.h"

#include "Exception.h"
#include "QueryList.h"
#include "QuotedStrings.h"
#include "TConvertUtils.h"
#include "uDynaForm.h"

#include <QHash>

namespace IntfDesign {

// The literal codec lives in one place; these names are what the design tools call it by.
void WriteStr2Uni(const QString& W, TStrings* Dst, const QString& Prefix)
{
    TConvertUtils::WriteStr2Uni(W, Dst, Prefix);
}

void SaveToUni(const TStrings* Src, TStrings* Dst, const QString& Prefix)
{
    TConvertUtils::SaveToUni(Src, Dst, Prefix);
}

QString Str2Uni(const QString& s)
{
    return TConvertUtils::Str2Uni(s);
}

QString Uni2Str(const QString& s, bool UseQuotes)
{
    return TConvertUtils::Uni2Str(s, UseQuotes);
}

void LoadFromUni(const TStrings* Src, TStrings* Dst)
{
    TConvertUtils::LoadFromUni(Src, Dst);
}

} // namespace IntfDesign

namespace IntfDesign {

namespace uDFMTreeBuilder_impl {

// State of one parse: where objects go and a value that spans lines.
struct TTreeParseState
{
    TQueryList* Root = nullptr;
    TQueryList* Parent = nullptr;
    TQueryList* Current = nullptr;
    QString PendingName;  // a property whose string value follows on the next lines
    QString PendingValue; // its literal so far, joints kept
    QChar SkipUntil;      // closing character of a binary or collection value being passed over
    // Counts the collections still open, the outermost included; unused for a binary value.
    int SkipDepth = 0;
    // Objects made so far per parent: a page holds hundreds of siblings, and looking each new one up
    // in its parent's list would make parsing quadratic.
    QHash<TQueryList*, QHash<QString, TQueryList*>> Known;
};

// A sorted parent does its own lookup. For others the hash answers, keyed in lower case unless the
// list is case-sensitive, so "Panel1" and "PANEL1" then share one child. A name met twice under
// one parent reuses the first child.
TQueryList* ObjectList(TTreeParseState& st, TQueryList* Parent, const QString& Name)
{
    if (Parent->CreateSorted()) return Parent->FindItemList(Name, true);
    const QString key = Parent->CaseSensitive() ? Name : Name.toLower();
    QHash<QString, TQueryList*>& known = st.Known[Parent];
    if (TQueryList* found = known.value(key)) return found;
    // the same child FindItemList would make
    auto* child = new TQueryList(Parent, Parent->NewAsQueryList(), Parent->CreateIfNil(), Parent->Encoding());
    // List and hash must be filled together: a child added to the list alone would not be found
    // here, and a second one of the same name would be made.
    Parent->AddObject(Name, child);
    known.insert(key, child);
    return child;
}

// Creates "@Props" on first use. Outside an object the result is null, and callers then drop the
// property.
TQueryList* PropsOf(TTreeParseState& st)
{
    return st.Current ? st.Current->FindItemList(QStringLiteral("@Props"), true) : nullptr;
}

bool EndsWithJoint(const QString& s)
{
    return s.endsWith(QLatin1String(" +"));
}

// Item lines continued with " +" are joined into one literal ("'a' +'b'"), read across the joint.
QStringList JoinItemLines(const TStrings& Items)
{
    // The lines "'a' +" and "'b'" give the single item "'a' +'b'", while a line without a joint
    // closes its item at once.
    QStringList res;
    QString acc;
    for (int i = 0; i < Items.Count(); ++i) {
        const QString line = Items.Get(i).trimmed();
        acc += line;
        if (!EndsWithJoint(line)) {
            res.append(acc);
            acc.clear();
        }
    }
    // A joint on the very last line leaves text waiting here; it is kept as an item.
    if (!acc.isEmpty()) res.append(acc);
    return res;
}

// Clearing PendingName is what ends the pending state, even when no object is open to take the
// value.
void FinishPending(TTreeParseState& st)
{
    if (TQueryList* props = PropsOf(st)) props->SetValueByKey(st.PendingName, Uni2Str(st.PendingValue, true));
    st.PendingName.clear();
    st.PendingValue.clear();
}

void NoteUnsupported(QString* Unsupported, const QString& Name, int LineNo)
{
    // The first report wins, so a caller that passes a string with text in it gets no new message.
    if (Unsupported && Unsupported->isEmpty())
        *Unsupported = QStringLiteral("ParseDFMList: multi-line value of %1 at line %2 is not supported")
                           .arg(Name)
                           .arg(LineNo);
}

// True while the line belongs to a binary or collection value being passed over.
bool SkipLine(TTreeParseState& st, const QString& Raw)
{
    if (st.SkipUntil.isNull()) return false;
    const QString t = Raw.trimmed();
    if (st.SkipUntil == u'>') {
        // collection items may hold nested collections
        if (t.endsWith(u'<')) ++st.SkipDepth;
        // With "Items = <" the depth starts at 1; a nested "<" makes it 2, its "end>" brings it
        // back to 1, and the outer "end>" reaches 0 and ends the skipping.
        if (t.endsWith(u'>') && --st.SkipDepth <= 0) st.SkipUntil = QChar();
    } else if (t.endsWith(u'}')) {
        st.SkipUntil = QChar();
    }
    // The closing line itself is also consumed.
    return true;
}

QString LiteralOf(const QString& Value)
{
    // The tree holds strings in plain quoted form ("'Вкл.'", quotes doubled), not as literals.
    if (Value == QLatin1String("''")) return Str2Uni(QString());
    // The quotes are undone before encoding, so 'It''s' is encoded from the text It's. Values
    // without quotes, such as numbers and identifiers, are returned as they stand.
    if (Value.size() >= 2 && Value.startsWith(u'\'') && Value.endsWith(u'\''))
        return Str2Uni(AnsiDequotedStr(Value, u'\''));
    return Value;
}

} // namespace uDFMTreeBuilder_impl

void ParseDFMList(TStrings* Src, TQueryList* Dst, const TDFMTreeProgress& ProgressEvent, QString* Unsupported)
{
    using namespace uDFMTreeBuilder_impl;
    if (!Src || !Dst) return;
    Dst->Clear();
    TTreeParseState st;
    st.Root = Dst;
    st.Parent = Dst;
    ParseDFMListWithProcEx(
        Src, [&](const QString& ObjName, const TDfmLineInfo& Info, TStrings* Items, int Count, int Index) {
            // An empty object name marks the call that brings the line count, not a line of text.
            if (ObjName.isEmpty()) {
                if (ProgressEvent) ProgressEvent(-Count);
                return;
            }
            // This must come before any other handling, or an "end" inside a skipped collection
            // could close the enclosing object.
            if (SkipLine(st, Src->Get(Index))) {
                if (ProgressEvent) ProgressEvent(Index + 1);
                return;
            }
            const TDfmCommonInfo& inf = Info.Info.inf;
            if (!st.PendingName.isEmpty()) {
                if (Info.Info.typ == dfmString) {
                    st.PendingValue += inf.c1.trimmed();
                    if (!EndsWithJoint(inf.c1.trimmed())) FinishPending(st);
                    if (ProgressEvent) ProgressEvent(Index + 1);
                    return;
                }
                // A line of another type ends the value; it is stored as read so far, and the line
                // is then handled normally.
                FinishPending(st);
            }
            // a string-list property arrives once, at its last line, with its item lines collected
            if (Items && Count > 0) {
                if (TQueryList* props = PropsOf(st)) {
                    TStrings* dst = props->FindItemList(inf.c1.trimmed(), true)
                                        ->FindItemStrings(QStringLiteral("@Strings"), true, qlNewStringList);
                    // A list property met again replaces the earlier items.
                    dst->Clear();
                    for (const QString& item : JoinItemLines(*Items))
                        dst->Add(Uni2Str(item, true));
                }
                if (ProgressEvent) ProgressEvent(Index + 1);
                return;
            }
            switch (Info.Info.typ) {
            case dfmObject:
                // With no object open, the next one goes to the top level.
                if (!st.Current) st.Parent = st.Root;
                st.Current = ObjectList(st, st.Parent, inf.c1);
                st.Current->SetValueByKey(QStringLiteral("@Type"), inf.c2);
                st.Parent = st.Current;
                break;
            case dfmProperty: {
                TQueryList* props = PropsOf(st);
                if (!props) break;
                const QString value = inf.c2.trimmed();
                if (value.startsWith(u'{') || value.startsWith(u'<')) {
                    const QChar close = value.front() == u'{' ? u'}' : u'>';
                    // A value closed on its own line, such as "<>", starts no skipping.
                    if (!value.endsWith(close)) {
                        st.SkipUntil = close;
                        st.SkipDepth = 1;
                        NoteUnsupported(Unsupported, inf.c1.trimmed(), Index + 1);
                    }
                } else if (EndsWithJoint(value)) {
                    st.PendingName = inf.c1.trimmed();
                    st.PendingValue = value;
                } else {
                    props->SetValueByKey(inf.c1.trimmed(), Uni2Str(value, true));
                }
                break;
            }
            case dfmEndObj: {
                if (!st.Current || !st.Parent || st.Parent == st.Root)
                    throw Exception(QStringLiteral("ParseDFMList: Parent is nil"));
                st.Parent = st.Parent->Owner();
                if (!st.Parent) throw Exception(QStringLiteral("ParseDFMList: Parent is nil"));
                // Back at the root there is no current object, so properties found there are
                // ignored until the next object starts.
                st.Current = st.Parent == st.Root ? nullptr : st.Parent;
                break;
            }
            case dfmNone: {
                // "Name =" with the string value on the lines after it
                const QString t = inf.c1.trimmed();
                if (st.Current && t.endsWith(u'=')) {
                    st.PendingName = t.left(t.size() - 1).trimmed();
                    st.PendingValue.clear();
                }
                break;
            }
            default:
                break;
            }
            if (ProgressEvent) ProgressEvent(Index + 1);
        });
    // The text may end inside a value; without this call its last part would be lost.
    if (!st.PendingName.isEmpty()) FinishPending(st);
}

void ExportAsDFMNested(TQueryList* Src, TStrings* Dst, int Level)
{
    using namespace uDFMTreeBuilder_impl;
    if (!Src || !Dst) return;
    const QString prefix(2 * Level, u' ');
    const QString indent = prefix + QStringLiteral("  ");
    for (int i = 0; i < Src->Count(); ++i) {
        const QString name = Src->Get(i);
        // Keys starting with "@" hold the object's own data and are not nested objects.
        TQueryList* obj = name.startsWith(u'@') ? nullptr : Src->GetDataList(i);
        if (!obj) continue;
        Dst->Add(prefix +
                 QStringLiteral("object %1: %2").arg(name, obj->GetValueByKey(QStringLiteral("@Type"), {})));
        if (TQueryList* props = obj->GetItemList(QStringLiteral("@Props"))) {
            for (int p = 0; p < props->Count(); ++p) {
                TQueryList* child = props->GetDataList(p);
                TStrings* strings = child ? child->GetItemStrings(QStringLiteral("@Strings")) : nullptr;
                if (strings) {
                    Dst->Add(indent + props->Get(p) + QStringLiteral(".Strings = ("));
                    for (int k = 0; k < strings->Count(); ++k)
                        Dst->Add(indent + QStringLiteral("  ") + LiteralOf(strings->Get(k)));
                    // The bracket joins the last line written. With no items that is the header
                    // itself, giving ".Strings = ()".
                    const int last = Dst->Count() - 1;
                    Dst->Put(last, Dst->Get(last) + u')');
                    continue;
                }
                const QString value = child && child->Count() > 0 ? child->Get(0) : QString();
                Dst->Add(indent + QStringLiteral("%1 = %2").arg(props->Get(p), LiteralOf(value)));
            }
        }
        // Nested objects follow the properties, two blanks deeper.
        ExportAsDFMNested(obj, Dst, Level + 1);
        Dst->Add(prefix + QStringLiteral("end"));
    }
}

void ExportAsDFMList(TQueryList* Src, TStrings* Dst, int Level)
{
    // Only Dst is checked here: a null Src still leaves Dst emptied.
    if (!Dst) return;
    Dst->BeginUpdate();
    Dst->Clear();
    ExportAsDFMNested(Src, Dst, Level);
    Dst->EndUpdate();
}

} // namespace IntfDesign
