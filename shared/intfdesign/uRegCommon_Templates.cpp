/*
 * Works with template paths whose parts, split at "\", may be tokens ending in "%", and with the
 * bar-separated size and value texts that belong to them. The values turn a template into a real
 * offset, a resolved path or a "name=value" text, all through the small parsers in
 * uRegCommon_tokens. Controls carry these texts in the properties Template, TokenSizeStr and
 * TokenValueStr, and GetTemplateRec climbs the parents to find the nearest set. The last part
 * creates and reads link IDs, where 0 means none.
 */
#include "uRegCommon.h"

#include "Controls.h"
#include "Exception.h"
#include "SysUtils.h"
#include "TCRCUtils.h"
#include "TConvertUtils.h"

// Used by GetTemplateRec when no control on the way up has a template.
const QString DefaultTemplate = QStringLiteral("MapSetingsB_UST");

namespace uRegCommon_tokens {

struct TSizeEntry
{
    QString Name;
    int Size = -1;
};

QStringList SplitBars(const QString& s)
{
    // Splitting an empty text would give one empty part, so it is caught here. Empty parts inside
    // a text are kept, because sizes and values are matched by position.
    return s.isEmpty() ? QStringList() : s.split(u'|');
}

// "name=size" entries; a bare number is a size without a name, a bare name has size -1.
QList<TSizeEntry> ReadSizes(const QString& s)
{
    // "Grp=16|4|Itm" gives Grp with 16, a nameless 4 and Itm with -1.
    QList<TSizeEntry> res;
    for (const QString& part : SplitBars(s)) {
        TSizeEntry e;
        const qsizetype eq = part.indexOf(u'=');
        int n = 0;
        if (eq >= 0) {
            e.Name = Trim(part.left(eq));
            e.Size = StrToInt(Trim(part.mid(eq + 1)));
        } else if (TryStrToInt(Trim(part), n)) {
            e.Size = n;
        } else {
            e.Name = Trim(part);
        }
        res.append(e);
    }
    return res;
}

// Accepts plain numbers and "name=number" alike and drops the names, so "Grp=2|1" gives 2 and 1.
QList<int> ReadValues(const QString& s)
{
    QList<int> res;
    for (const QString& part : SplitBars(s)) {
        const qsizetype eq = part.indexOf(u'=');
        res.append(StrToInt(Trim(eq >= 0 ? part.mid(eq + 1) : part)));
    }
    return res;
}

int IndexOfName(const QList<TSizeEntry>& sizes, const QString& name)
{
    for (int i = 0; i < sizes.size(); ++i)
        if (sizes[i].Name == name) return i;
    return -1;
}

// A template field that is a token ("Grp%"), with its name; false for plain path parts.
bool TokenName(const QString& field, QString& name)
{
    // At least one character must precede the "%", so a lone "%" is an ordinary path part.
    if (field.size() < 2 || !field.endsWith(u'%')) return false;
    name = field.left(field.size() - 1);
    return true;
}

QString JoinInts(const QList<int>& values)
{
    QStringList parts;
    for (int v : values)
        parts << QString::number(v);
    return parts.join(u'|');
}

[[noreturn]] void RaiseOffset(const char* what)
{
    throw Exception(QStringLiteral("Failed to Calculate Real Offset: ") + QString::fromLatin1(what));
}

QString PropText(const QObject* obj, const char* name)
{
    return obj ? obj->property(name).toString() : QString();
}

// The default covers a null object, a missing property and a value that is not a number.
int PropInt(const QObject* obj, const char* name, int def)
{
    if (!obj) return def;
    const QVariant v = obj->property(name);
    bool ok = false;
    const int n = v.toInt(&ok);
    return v.isValid() && ok ? n : def;
}

} // namespace uRegCommon_tokens

// --- offsets ---

bool CalcRealOffset(TInfoRec& Info, const QString& TokenSizeStr, const QString& TokenValueStr)
{
    using namespace uRegCommon_tokens;
    // No sizes means nothing to add, and the values are not even looked at.
    if (TokenSizeStr.isEmpty()) return true;
    const QList<TSizeEntry> sizes = ReadSizes(TokenSizeStr);
    const QList<int> values = ReadValues(TokenValueStr);
    if (values.isEmpty()) RaiseOffset("Param Values are empty");
    // Sizes and values pair up by position here, so unequal counts raise an error rather than
    // shift the offset.
    if (values.size() != sizes.size()) RaiseOffset("Param Values have invalid count");
    std::int64_t offset = Info.Offset;
    // Offset 100 with sizes "Grp=16|Itm=4" and values "2|1" gives 100 + 32 + 4 = 136. The sum is
    // kept in 64 bits and narrowed at the end.
    for (int i = 0; i < sizes.size(); ++i)
        offset += std::int64_t(sizes[i].Size) * values[i];
    Info.Offset = std::int32_t(offset);
    return true;
}

bool CalcRealOffsetByTemplate(std::int32_t& Offset, const QString& Template, const QString& TokenSizeStr,
                              const QString& TokenValueStr)
{
    using namespace uRegCommon_tokens;
    // Without a template all sizes count, as in CalcRealOffset. With one, only the tokens it names
    // do: for the sizes "Grp=16|Itm=4", values "2|1" and offset 100, "Main\Grp%" gives 132.
    if (Template.isEmpty()) {
        TInfoRec info;
        info.Offset = Offset;
        CalcRealOffset(info, TokenSizeStr, TokenValueStr);
        Offset = info.Offset;
        return true;
    }
    // A template without tokens is a fixed address, so the offset stays as it is.
    if (!Template.contains(u'%')) return true;
    const QList<int> values = ReadValues(TokenValueStr);
    const QList<TSizeEntry> sizes = ReadSizes(TokenSizeStr);
    if (values.isEmpty()) RaiseOffset("Param Values are empty");
    std::int64_t offset = Offset;
    QString name;
    for (const QString& field : Template.split(u'\\')) {
        if (!TokenName(field, name)) continue;
        const int pos = IndexOfName(sizes, name);
        // The name must be among the sizes and have a value at the same position; otherwise the
        // offset cannot be worked out and an exception is raised.
        if (pos < 0 || pos >= values.size()) RaiseOffset("Param Index is NOT correct");
        offset += std::int64_t(values[pos]) * sizes[pos].Size;
    }
    Offset = std::int32_t(offset);
    return true;
}

void CalcRealOffsetForInfoRec(TInfoRec& Info, const TTemplateRec& TemplateRec)
{
    // A ZeroOffset of 0 or more marks a record already done, which keeps a second call from adding
    // the tokens twice. The unshifted offset is saved there: 100 with a shift of 36 gives
    // ZeroOffset 100 and Offset 136.
    if (Info.ZeroOffset >= 0) return;
    // Calculated on a copy, so an exception leaves Info unchanged.
    TInfoRec tmp = Info;
    CalcRealOffset(tmp, TemplateRec.TokenSizeStr, TemplateRec.TokenValueStr);
    Info.ZeroOffset = Info.Offset;
    Info.Offset = tmp.Offset;
}

// --- paths and token texts ---

QString ResolveTemplate(const QString& Template, const QString& TokenSizeStr, const QString& TokenValueStr)
{
    using namespace uRegCommon_tokens;
    if (!Template.contains(u'%')) return Template;
    const QList<TSizeEntry> sizes = ReadSizes(TokenSizeStr);
    const QList<int> values = ReadValues(TokenValueStr);
    QString res = Template;
    for (int k = 0; k < std::min(sizes.size(), values.size()); ++k) {
        const QString token = sizes[k].Name + u'%';
        const qsizetype p = res.indexOf(token);
        // Values count from 0 while resolved paths count from 1: "Main\Grp%" with value 2 becomes
        // "Main\Grp3". Just the first match of each token is replaced, and tokens without a value
        // stay in the path.
        if (p >= 0) res.replace(p, token.size(), sizes[k].Name + QString::number(values[k] + 1));
    }
    return res;
}

// Gives "name=value" for the tokens the template uses. With "Grp%\Itm%", sizes "Grp=16|Itm=4" and
// values "2|1", AllTokens gives "Grp=2|Itm=1"; without it the result is "Itm=1".
QString ExtractTokenNameAndValue(const QString& Template, const QString& TokenSizeStr,
                                 const QString& TokenValueStr, bool AllTokens)
{
    using namespace uRegCommon_tokens;
    if (!Template.contains(u'%')) return {};
    const QList<int> values = ReadValues(TokenValueStr);
    if (values.isEmpty()) RaiseOffset("Param Values are empty");
    const QList<TSizeEntry> sizes = ReadSizes(TokenSizeStr);
    if (sizes.size() != values.size()) return {};
    QString all;
    int count = 0;
    int inUse = -1;
    QString name;
    for (const QString& field : Template.split(u'\\')) {
        if (!TokenName(field, name)) continue;
        const int pos = IndexOfName(sizes, name);
        if (pos >= 0) {
            ++count;
            if (AllTokens) all += u'|' + name + u'=' + QString::number(values[pos]);
        }
        // Met when as many known tokens have been seen as there are values. A template that uses
        // fewer leaves inUse at -1, and the result is empty.
        if (count == values.size() && pos >= 0) inUse = pos;
    }
    // Drops the bar that precedes the first pair.
    if (AllTokens) return all.mid(1);
    if (inUse < 0) return {};
    return sizes[inUse].Name + u'=' + QString::number(values[inUse]);
}

bool ExtractTemplateTokens(const QString& Template, QStringList& Tokens)
{
    Tokens.clear();
    QString name;
    for (const QString& field : Template.split(u'\\'))
        if (uRegCommon_tokens::TokenName(field, name)) Tokens << name;
    return !Tokens.isEmpty();
}

QString ReplaceTemplateTokens(const QString& Template, const QStringList& Tokens, const QList<int>& PIndex)
{
    QString res = Template;
    for (int i = 0; i < Tokens.size() && i < PIndex.size(); ++i) {
        const QString token = Tokens[i] + u'%';
        const qsizetype p = res.indexOf(token);
        // Counts from 1 like ResolveTemplate, but the indexes come in as a list matched to Tokens
        // by position. The shorter of the two lists sets the limit.
        if (p >= 0) res.replace(p, token.size(), Tokens[i] + QString::number(PIndex[i] + 1));
    }
    return res;
}

// Joins the path parts with Delim, giving values to tokens in the order they appear, not by name.
// The values go in as they are, without the added 1 of ResolveTemplate: value 2 makes "Grp2". A
// token with no value left keeps its bare name.
QString ReplaceValuesInTemplate(QObject* Component, QChar Delim)
{
    using namespace uRegCommon_tokens;
    const QString tmpl = PropText(Component, "Template");
    if (tmpl.isEmpty()) return {};
    const QList<int> values = ReadValues(PropText(Component, "TokenValueStr"));
    QStringList fields;
    int next = 0;
    QString name;
    for (const QString& field : tmpl.split(u'\\')) {
        if (!TokenName(field, name))
            fields << field;
        else
            fields << (next < values.size() ? name + QString::number(values[next++]) : name);
    }
    return fields.join(Delim);
}

QString CutTemplateByLastToken(const QString& Template)
{
    // Position (from 1) of the last "%" or "\".
    const qsizetype p = std::max(Template.lastIndexOf(u'%'), Template.lastIndexOf(u'\\')) + 1;
    // "Main\Grp%" has its last mark at 9 and becomes "Main\Grp"; "Main\Size" becomes "Main". A
    // mark at position 1 or 2 leaves the text whole.
    return p >= 3 ? Template.left(p - 1) : Template;
}

QString GetLocalTokenValue(const QString& TokenValues, int Index)
{
    if (TokenValues.isEmpty()) return {};
    QStringList parts = TokenValues.split(u'|', Qt::SkipEmptyParts);
    if (parts.isEmpty()) throw Exception(QStringLiteral("GetLocalTokenValue: Failed to get last array item"));
    QString& last = parts.last();
    const qsizetype eq = last.indexOf(u'=');
    // Replaces the last value and keeps its name if it has one: with Index 5, "Grp=2|Itm=1"
    // becomes "Grp=2|Itm=5" and "2|1" becomes "2|5". ReplaceLastTokenValue drops the names
    // instead.
    last = (eq >= 0 ? last.left(eq + 1) : QString()) + QString::number(Index);
    return parts.join(u'|');
}

QString BuildTokenStr(const QString& SizeStr, const QString& ValueStr)
{
    using namespace uRegCommon_tokens;
    const QList<TSizeEntry> sizes = ReadSizes(SizeStr);
    const QList<int> values = ReadValues(ValueStr);
    // A value without a name cannot be written, so the result is empty. Fewer values than names is
    // fine and leaves the last names out.
    if (values.size() > sizes.size()) return {};
    QStringList pairs;
    for (int i = 0; i < values.size(); ++i)
        pairs << sizes[i].Name + u'=' + QString::number(values[i]);
    return pairs.join(u'|');
}

QString ReplaceLastTokenValue(const QString& ValueStr, int LastValue)
{
    QList<int> values = uRegCommon_tokens::ReadValues(ValueStr);
    if (values.isEmpty()) return {};
    values.last() = LastValue;
    return uRegCommon_tokens::JoinInts(values);
}

// Overlays the tokens in TokenStr on the current values and returns plain numbers. With sizes
// "Grp=16|Itm=4" and values "2|1", the named form "Itm=3" gives "2|3", and the unnamed "5"
// replaces by position and gives "5|1".
QString BuildTokenValue(const QString& SizeStr, const QString& ValueStr, const QString& TokenStr)
{
    using namespace uRegCommon_tokens;
    const QList<TSizeEntry> sizes = ReadSizes(SizeStr);
    const QList<int> values = ReadValues(ValueStr);
    // One "=" anywhere makes the whole text count as named; parts without it are then ignored.
    const bool named = TokenStr.contains(u'=');
    const QStringList tokens = SplitBars(TokenStr);
    if (tokens.size() > sizes.size() || values.size() != sizes.size()) return {};
    QList<int> res;
    for (int i = 0; i < sizes.size(); ++i) {
        int v = values[i];
        if (named) {
            for (const QString& t : tokens) {
                const qsizetype eq = t.indexOf(u'=');
                if (eq >= 0 && Trim(t.left(eq)) == sizes[i].Name) v = StrToInt(Trim(t.mid(eq + 1)));
            }
        } else if (i < tokens.size()) {
            v = StrToInt(Trim(tokens[i]));
        }
        res << v;
    }
    return JoinInts(res);
}

QString ApplyReplaceTokens(const QString& TokenNameAndValue, const QString& ReplaceTokens)
{
    if (ReplaceTokens.isEmpty()) return TokenNameAndValue;
    try {
        QList<QPair<QString, QString>> renames;
        for (const QString& pair : ReplaceTokens.split(u'|')) {
            const qsizetype eq = pair.indexOf(u'=');
            // Both sides of a rename must be present; "Grp=" or "=Set" counts as broken.
            if (eq <= 0 || eq == pair.size() - 1) throw Exception(QStringLiteral("broken token pair"));
            renames.append({Trim(pair.left(eq)), Trim(pair.mid(eq + 1))});
        }
        QStringList entries = uRegCommon_tokens::SplitBars(TokenNameAndValue);
        for (QString& entry : entries) {
            const qsizetype eq = entry.indexOf(u'=');
            if (eq < 0) throw Exception(QStringLiteral("broken token entry"));
            const QString name = entry.left(eq);
            // The first matching rename wins and its result is not renamed again. "Grp=2" with the
            // rename "Grp=Set" gives "Set=2".
            for (const auto& r : renames)
                if (r.first == name) {
                    entry = r.second + entry.mid(eq);
                    break;
                }
        }
        return entries.join(u'|');
    } catch (...) {
        // One bad pair or entry voids the whole result, so a caller sees an empty text and never a
        // half-renamed one.
        return {};
    }
}

bool FillTemplateRec(TTemplateRec& Rec, const QObject* Component)
{
    using uRegCommon_tokens::PropText;
    const QString tmpl = PropText(Component, "Template");
    // Rec is untouched when there is no template, which lets GetTemplateRec try parent after
    // parent with the same record.
    if (tmpl.isEmpty()) return false;
    Rec.Template = tmpl;
    Rec.TokenSizeStr = PropText(Component, "TokenSizeStr");
    Rec.TokenValueStr = PropText(Component, "TokenValueStr");
    return true;
}

void SetTemplateRecParts(const TTemplateRec& Rec, QObject* Component)
{
    if (!Component) return;
    Component->setProperty("Template", Rec.Template);
    Component->setProperty("TokenSizeStr", Rec.TokenSizeStr);
    Component->setProperty("TokenValueStr", Rec.TokenValueStr);
}

void CopyTemplateRecParts(TTemplateRec& Rec, const QObject* Component, bool DoForce)
{
    using uRegCommon_tokens::PropText;
    // Takes token texts only from a component on the same template or one that begins with it. An
    // empty Rec.Template matches any component.
    if (!PropText(Component, "Template").startsWith(Rec.Template)) return;
    if (DoForce || Rec.TokenSizeStr.isEmpty()) Rec.TokenSizeStr = PropText(Component, "TokenSizeStr");
    if (DoForce || Rec.TokenValueStr.isEmpty()) Rec.TokenValueStr = PropText(Component, "TokenValueStr");
}

void CopyTokenParams(const QList<TControl*>& Pages)
{
    if (Pages.size() < 2) return;
    TTemplateRec rec;
    // The first page supplies template and tokens for the rest. Its last value is then replaced by
    // the page's place in the list: from "2|0", pages 1 and 2 get "2|1" and "2|2". The first page
    // itself is not written.
    GetTemplateRec(Pages[0], GetDesignOwner(), rec, false, false);
    QList<int> values = uRegCommon_tokens::ReadValues(rec.TokenValueStr);
    if (values.isEmpty()) return;
    for (int i = 1; i < Pages.size(); ++i) {
        values.last() = i;
        rec.TokenValueStr = uRegCommon_tokens::JoinInts(values);
        SetTemplateRecParts(rec, Pages[i]);
    }
}

bool GetTemplateRec(TControl* Control, QObject* AOwner, TTemplateRec& Rec, bool KeepControl, bool CutLast)
{
    TControl* c = Control;
    // A loadable control is skipped in favour of its parent unless KeepControl is set, so its own
    // template does not hide the one it sits in.
    if (c && !KeepControl && qobject_cast<ISmartLoadable*>(c)) c = c->Parent();
    bool found = false;
    // Stops at the owner without reading it. The nearest control with a template supplies all
    // three texts.
    for (; c && c != AOwner; c = c->Parent())
        if (FillTemplateRec(Rec, c)) {
            found = true;
            break;
        }
    // Only the template falls back to a default; the token texts in Rec stay as the caller passed
    // them. The function returns true in this case too, so the result does not tell whether a
    // template was found.
    if (!found) Rec.Template = DefaultTemplate;
    if (CutLast) Rec.Template = CutTemplateByLastToken(Rec.Template);
    return true;
}

QString GetTemplatePath(TControl* Control, QObject* AOwner, bool DoResolve)
{
    TTemplateRec rec;
    GetTemplateRec(Control, AOwner, rec, false, false);
    return DoResolve ? ResolveTemplate(rec.Template, rec.TokenSizeStr, rec.TokenValueStr) : rec.Template;
}

QString GetTemplateValue(TControl* Control, QObject* AOwner, bool DoExtract)
{
    TTemplateRec rec;
    GetTemplateRec(Control, AOwner, rec, false, false);
    return DoExtract ? ExtractTokenNameAndValue(rec.Template, rec.TokenSizeStr, rec.TokenValueStr, true)
                     : rec.TokenValueStr;
}

int GetControlParentIndex(TControl* Control)
{
    for (TControl* child = Control; child && child->Parent(); child = child->Parent()) {
        // Only a parent whose ApplyDataType is adCurIndex gives its children an index. Other
        // levels are passed over, as is a tab that reports a negative index.
        if (uRegCommon_tokens::PropInt(child->Parent(), "ApplyDataType", -1) != adCurIndex) continue;
        if (auto* tab = qobject_cast<ITabAware*>(child)) {
            const int index = tab->GetParentIndex();
            if (index >= 0) return index;
        }
    }
    return -1;
}

QString GetControlTemplateWithIndex(TControl* Control, bool DoException)
{
    const QString tmpl = uRegCommon_tokens::PropText(Control, "Template");
    if (tmpl.isEmpty()) return tmpl;
    const int index = GetControlParentIndex(Control);
    // Template "Main" on the tab with index 2 becomes "Main\2". FindEmbeddedControl looks controls
    // up by this form.
    if (index >= 0) return tmpl + u'\\' + QString::number(index);
    if (DoException) throw Exception(QStringLiteral("Error in GetControlTemplateWithIndex for: ") + tmpl);
    return tmpl;
}

QString GetTemplateAndBitIndex(const QObject* Component, bool UseBitIndex, QChar Delim)
{
    const QString tmpl = uRegCommon_tokens::PropText(Component, "Template");
    const int bit = uRegCommon_tokens::PropInt(Component, "BitIndex", -1);
    if (tmpl.isEmpty() || !UseBitIndex || bit < 0) return tmpl;
    // A null delimiter selects brackets: "Flags" with bit 3 gives "Flags[3]", or "Flags.3" with a
    // dot.
    if (Delim.isNull()) return tmpl + u'[' + QString::number(bit) + u']';
    return tmpl + Delim + QString::number(bit);
}

QString GetShortestPath(const QList<TControl*>& Controls, bool CutToPercent)
{
    QString best;
    for (TControl* c : Controls) {
        const QString t = uRegCommon_tokens::PropText(c, "Template");
        // Controls without a template do not count, and of equally short ones the first stays.
        if (!t.isEmpty() && (best.isEmpty() || t.size() < best.size())) best = t;
    }
    if (CutToPercent) {
        const qsizetype p = best.lastIndexOf(u'%');
        // Keeps the "%": "Main\Grp%\Size" is cut to "Main\Grp%". Without a token the path stays
        // whole.
        if (p >= 0) best = best.left(p + 1);
    }
    return best;
}

// --- link IDs ---

QString NewLinkID()
{
    return TCRCUtils::NewLinkIDStr(true);
}

// Draws IDs until one is neither 0, which means no link, nor already held by a component. The
// lookup function must be set first, as without it a clash could not be noticed.
int CreateLinkIDSafe()
{
    const TGetCompByHashFunc func = GetDefCompByHashFunc();
    if (!func) throw Exception(QStringLiteral("CreateLinkIDSafe: DefCompByHashFunc is not defined"));
    for (;;) {
        const int id = int(TCRCUtils::CreateLinkID());
        if (id != 0 && !func(id)) return id;
    }
}

QObject* GetCompByHash(int Hash)
{
    if (Hash == 0) return nullptr;
    const TGetCompByHashFunc func = GetDefCompByHashFunc();
    return func ? func(Hash) : nullptr;
}

int GetLinkIDInt(const QObject* Component)
{
    const QString s = Trim(uRegCommon_tokens::PropText(Component, "LinkID"));
    if (s.isEmpty()) return 0;
    bool ok = false;
    // Hex is read as unsigned because IDs above 7FFFFFFF do not fit a signed parse; "$FFFFFFFF"
    // then becomes -1. Text that cannot be read gives 0, the same as no ID.
    const quint32 v = s.startsWith(u'$') ? s.mid(1).toUInt(&ok, 16) : quint32(s.toInt(&ok));
    return ok ? int(v) : 0;
}

QString GetLinkIDValue(const QObject* Component, bool UseEmptyStr, bool UseNegOne)
{
    if (!Component) return UseNegOne ? QStringLiteral("$FFFFFFFF") : QString();
    const QString s = uRegCommon_tokens::PropText(Component, "LinkID");
    // Writes a missing ID as "$" and a hex zero, so callers that parse the text read 0 rather than
    // fail.
    if (s.isEmpty() && !UseEmptyStr) return QStringLiteral("$") + TConvertUtils::PtrToHex(0);
    return s;
}

// For a component, 0 means it has no usable hex ID, 1 that the ID leads to nothing or to another
// component, and 2 that the lookup returns this very component. PRes, if given, receives the ID
// text in all cases.
int HashStatus(QObject* Component, QString* PRes)
{
    const QString s = GetLinkIDValue(Component, false, true);
    if (PRes) *PRes = s;
    bool ok = false;
    const int v = s.startsWith(u'$') ? int(s.mid(1).toUInt(&ok, 16)) : 0;
    if (!ok || v == 0) return 0;
    return GetCompByHash(v) == Component ? 2 : 1;
}

QString PtrToStr(std::intptr_t Value)
{
    return TConvertUtils::PtrToStr(Value);
}

std::intptr_t StrToPtr(const QString& Text)
{
    return TConvertUtils::StrToPtr(Text);
}
