/*
 * Turns form text into tab-separated page-item lines, each with a component's identity, a kind, an
 * index, a caption key and a text. CollectLangItems parses the text into a tree,
 * ExportLangItemsNested walks it depth first, and ExportComponent writes the lines of one
 * component, followed by those of its item list. Caption keys and item entries come from the
 * installed bit list handler, so it has to be set before collecting; without it keys stay "?" and
 * lists with a template are left out. The number detection settings shared with the dictionary
 * code are also defined here.
 */
#include "uDFMTreeBuilder.h"

#include "Exception.h"
#include "QueryList.h"
#include "uDesignTypes.h"

namespace IntfDesign {

// Must stay above DetLangParams: globals of one file are initialised in order, and
// InitDetLangParams copies this list.
const TStringDynArray cPreWords = {QStringLiteral("от"), QStringLiteral("від"), QStringLiteral("from")};

namespace uDFMTreeBuilder_LangItems_impl {

TDetectLangParams InitDetLangParams()
{
    TDetectLangParams p;
    p.LangIdx = 0;
    p.PreWords = cPreWords;
    p.NumTitleMark = u'#';
    p.OneNumberChar = u'*';
    p.MaskDelim = u'$';
    p.IntFormat = QStringLiteral("%d");
    return p;
}

TBitListHandler& BitListHandler()
{
    static TBitListHandler handler;
    return handler;
}

// Which texts a component contributes. A mask goes before a title and a title before a caption;
// only mask and caption together give two lines.
enum TCaptionValueType
{
    vtNone,
    vtMask,
    vtTitle,
    vtCaption,
    vtMaskAndCaption
};

bool InTypes(const QString& Type, std::initializer_list<const char*> Types)
{
    for (const char* t : Types)
        if (Type.compare(QLatin1String(t), Qt::CaseInsensitive) == 0) return true;
    return false;
}

// These types are dropped entirely unless they have a caption mask, whereas those of
// InTypesToSkipCaption only have their caption ignored.
bool InTypesToSkip(const QString& Type)
{
    return InTypes(Type, {"TRegPanel"});
}

bool InTypesToSkipCaption(const QString& Type)
{
    return InTypes(Type, {"TRegEmbPnl", "TRegImgList"});
}

// Fills the first seven fields of a marker line, so that the mark the caller appends lands in the
// eighth, the Key field, where GetBitIndex looks for "@BitsBegin".
QString MakePrefix(const QString& Kind)
{
    return QStringLiteral("-\t-\t-\t-\t-\t") + Kind + QStringLiteral("\t-1\t");
}

// One leading and one trailing single quote off, doubled quotes inside kept.
QString StripQuotes(QString s)
{
    if (s.startsWith(u'\'')) s.remove(0, 1);
    if (s.endsWith(u'\'')) s.chop(1);
    return s;
}

// Handler answers are split strictly at line feeds: captions hold blanks, which must not split them.
QStringList SplitEntries(const QString& Value)
{
    QStringList res;
    // Splitting an empty string would yield one empty entry and upset the count checks of the
    // callers.
    if (Value.isEmpty()) return res;
    for (QString e : Value.split(u'\n')) {
        if (e.endsWith(u'\r')) e.chop(1);
        if (e.size() >= 2 && e.startsWith(u'"') && e.endsWith(u'"')) e = e.mid(1, e.size() - 2);
        res.append(e);
    }
    return res;
}

bool IsInteger(const QString& s)
{
    bool ok = false;
    s.trimmed().toLongLong(&ok);
    return ok && !s.trimmed().isEmpty();
}

// "index|key|caption" against the form's item: the form text, and the stored caption after "`" when
// they differ.
QString EntryLine(const QString& Prefix, const QString& Kind, const QString& Entry, const QString* Item)
{
    const QStringList a = Entry.split(u'|');
    const QString a0 = a.value(0), a1 = a.value(1);
    const QString t = StripQuotes(a.value(2));
    // A whole number is quoted in the output, while the comparison below uses the bare t, so
    // quoting alone never counts as a difference.
    const QString h = IsInteger(t) ? u'\'' + t + u'\'' : t;
    const QString v = Item ? StripQuotes(*Item) : QString();
    QString text = h;
    // With entry "3|cap7|Open" and item 'Opened' the text becomes "Opened`Open"; with item 'Open'
    // it is just "Open".
    if (!v.isEmpty() && v != t && !t.isEmpty()) text = v + u'`' + h;
    return Prefix + Kind + u'\t' + a0 + u'\t' + a1 + u'\t' + text;
}

// Written only when every item has its entry.
void SaveDequotedFast(const QStringList& Entries, const TStrings& Items, TStrings* Dst, const QString& Prefix,
                      const QString& Kind, const QString& BeginMark = {}, const QString& EndMark = {})
{
    // Returns before the marks, so a begin mark is never written without its end mark.
    if (Entries.size() != Items.Count()) return;
    if (!BeginMark.isEmpty()) Dst->Add(MakePrefix(Kind) + BeginMark);
    for (int i = 0; i < Items.Count(); ++i) {
        const QString item = Items.Get(i);
        Dst->Add(EntryLine(Prefix, Kind, Entries.at(i), &item));
    }
    if (!EndMark.isEmpty()) Dst->Add(MakePrefix(Kind) + EndMark);
}

void SaveSimpleList(const TStrings& Items, TStrings* Dst, const QString& Prefix)
{
    Dst->Add(MakePrefix(QStringLiteral("@L")) + QStringLiteral("@ListBegin"));
    QString pre = Prefix;
    pre.replace(QLatin1String("$T"), QLatin1String("?"));
    // No stored entries exist here, so the position serves as index, counted from 1 with three
    // digits ("001"), and the key is "?".
    for (int i = 0; i < Items.Count(); ++i)
        Dst->Add(pre + QStringLiteral("@L\t%1\t?\t").arg(i + 1, 3, 10, QChar(u'0')) +
                 StripQuotes(Items.Get(i)));
    Dst->Add(MakePrefix(QStringLiteral("@L")) + QStringLiteral("@ListEnd"));
}

// Writes the lines of the "Items" property, if it holds any. Template "?" means there is none to
// ask about and gives a simple list; otherwise the handler's ItemKind chooses between a list, a
// bit with two states and, for other kinds, the simple list.
void TryAppendItemList(TQueryList* Props, TStrings* Dst, const QString& Template, int BitIndex,
                       const QString& Prefix)
{
    TQueryList* itemsProp = Props->GetItemList(QStringLiteral("Items"));
    TStrings* items = itemsProp ? itemsProp->GetItemStrings(QStringLiteral("@Strings")) : nullptr;
    if (!items || items->Count() == 0) return;
    if (Template == QLatin1String("?")) {
        SaveSimpleList(*items, Dst, Prefix);
        return;
    }
    const TBitListHandler& handler = BitListHandler();
    if (!handler) return;
    TDBCaptionInfo info;
    info.Lang = QStringLiteral("Ru");
    info.Template = Template;
    info.UseItems = true;
    info.BitIndex = BitIndex;
    handler(info);
    if (info.ItemKind == QLatin1String("lst")) {
        Dst->Add(MakePrefix(QStringLiteral("@L")) + QStringLiteral("@ListBegin"));
        SaveDequotedFast(SplitEntries(info.Value), *items, Dst, Prefix, QStringLiteral("@L"));
        Dst->Add(MakePrefix(QStringLiteral("@L")) + QStringLiteral("@ListEnd"));
    } else if (info.ItemKind == QLatin1String("bin")) {
        Dst->Add(MakePrefix(QStringLiteral("@B")) + QStringLiteral("@BitsBegin"));
        // A bit's answer has its own entry on the first line and the two states after it.
        // "5|cap9|Alarm", CR LF, "0|capA|Off", CR LF, "1|capB|On" gives own "5|cap9|Alarm" and two
        // states; trimming removes the line feed left after the cut. An answer without a CR has no
        // states and throws.
        const qsizetype cr = info.Value.indexOf(u'\r');
        const QString own = (cr < 0 ? info.Value : info.Value.left(cr)).trimmed();
        const QString rest = cr < 0 ? QString() : info.Value.mid(cr + 1).trimmed();
        const QStringList states = SplitEntries(rest);
        if (states.size() != 2)
            throw Exception(QStringLiteral("BitList Count must be 2, Info.Value=") + info.Value);
        // Must directly follow "@BitsBegin", because GetBitIndex reads the bit number from the
        // line after that mark.
        Dst->Add(EntryLine(Prefix, QStringLiteral("@BI"), own, nullptr));
        SaveDequotedFast(states, *items, Dst, Prefix, QStringLiteral("@BL"), QStringLiteral("@Beg"),
                         QStringLiteral("@End"));
        Dst->Add(MakePrefix(QStringLiteral("@B")) + QStringLiteral("@BitsEnd"));
    } else {
        SaveSimpleList(*items, Dst, Prefix);
    }
}

// Key and type name of a template's caption; the key is "?" when the template has no caption.
void TryGetItemCaption(const QString& Template, QString& Key, QString& TypeName)
{
    // The defaults are set first, so a missing handler leaves "?" and an empty type name.
    Key = QStringLiteral("?");
    TypeName.clear();
    const TBitListHandler& handler = BitListHandler();
    if (!handler) return;
    TDBCaptionInfo info;
    info.Lang = QStringLiteral("Ru");
    info.Template = Template;
    info.UseItems = false;
    info.BitIndex = -1;
    handler(info);
    // "cap7|Voltage|TVolt|x" gives key "cap7" and type name "TVolt|x". With a blank caption the
    // type name is still taken, but the key remains "?".
    const QStringList parts = info.Value.split(u'|');
    const QString caption = parts.value(1).trimmed();
    // the type name keeps what was answered after the second "|"
    TypeName = parts.size() > 2 ? QStringList(parts.mid(2)).join(u'|').trimmed() : QString();
    if (!caption.isEmpty()) Key = parts.value(0).trimmed();
}

void ExportComponent(const QString& CompName, TQueryList* Obj, TStrings* Dst, TStrings* FormKeys)
{
    const QString compType = Obj->GetValueByKey(QStringLiteral("@Type"), {});
    TQueryList* props = Obj->GetItemList(QStringLiteral("@Props"));
    // Only the frame's own line is left out; ExportLangItemsNested still goes on to its children.
    if (compType == QLatin1String("TDesignFrame") || !props) return;
    bool ok = false;
    int bitIndex = props->GetValueByKey(QStringLiteral("BitIndex"), QStringLiteral("-1")).toInt(&ok);
    // A BitIndex that is not a number is treated like a missing one.
    if (!ok) bitIndex = -1;
    const QString mask = props->DequoteValueByKey(QStringLiteral("CaptionMask"), {});
    if (mask.isEmpty() && InTypesToSkip(compType)) return;
    const QString linkID = props->DequoteValueByKey(QStringLiteral("LinkID"), QStringLiteral("?"));
    const QString templ = props->DequoteValueByKey(QStringLiteral("Template"), QStringLiteral("?"));
    const QString target = props->DequoteValueByKey(QStringLiteral("TargetStr"), QStringLiteral("?"));
    if (target != QLatin1String("?") && FormKeys) {
        // Target keys must be unique among all entries of FormKeys, including those the caller had
        // in it, since CollectLangItems does not clear that list.
        if (FormKeys->IndexOf(target) >= 0)
            throw Exception(QStringLiteral("ExportLangItemsNested: Duplicate Target Key: ") + target);
        FormKeys->Add(target);
    }
    const QString title = props->DequoteValueByKey(QStringLiteral("Title"), {});
    const QString caption =
        InTypesToSkipCaption(compType) ? QString() : props->DequoteValueByKey(QStringLiteral("Caption"), {});
    TCaptionValueType kind = vtNone;
    if (!mask.isEmpty())
        kind = caption.isEmpty() ? vtMask : vtMaskAndCaption;
    else if (!title.isEmpty())
        kind = vtTitle;
    else if (!caption.isEmpty())
        kind = vtCaption;

    QString key, typeName;
    TryGetItemCaption(templ, key, typeName);
    const QString prefix =
        CompName + u'\t' + compType + u'\t' + linkID + u'\t' + templ + u'\t' + typeName + u'\t';
    // The index is written as -1, which GetBitIndex requires of an item line. The item list
    // follows each line at once, so with both mask and caption either line has its bit block right
    // behind it.
    auto line = [&](const QString& k, const QString& text) {
        Dst->Add(prefix + k + QStringLiteral("\t-1\t") + key + u'\t' + StripQuotes(text));
        TryAppendItemList(props, Dst, templ, bitIndex, prefix);
    };
    switch (kind) {
    case vtNone:
        // A component without any text still gets a line, with "<>" in place of the text.
        line(QStringLiteral("\"\""), QStringLiteral("<>"));
        break;
    case vtMask:
        line(QStringLiteral("@M"), mask);
        break;
    case vtTitle:
        line(QStringLiteral("@T"), title);
        break;
    case vtCaption:
        line(QStringLiteral("@C"), caption);
        break;
    case vtMaskAndCaption:
        line(QStringLiteral("@M"), mask);
        line(QStringLiteral("@C"), caption);
        break;
    }
}

void ExportLangItemsNested(TQueryList* Src, TStrings* Dst, TStrings* FormKeys)
{
    for (int i = 0; i < Src->Count(); ++i) {
        const QString name = Src->Get(i);
        // Entries starting with "@" hold the object's own data and are not components.
        if (name.startsWith(u'@')) continue;
        TQueryList* obj = Src->GetDataList(i);
        if (!obj) continue;
        ExportComponent(name, obj, Dst, FormKeys);
        ExportLangItemsNested(obj, Dst, FormKeys);
    }
}

} // namespace uDFMTreeBuilder_LangItems_impl

TDetectLangParams DetLangParams = uDFMTreeBuilder_LangItems_impl::InitDetLangParams();
TDetectNumParams DetNumParams;

void SetBitListHandler(const TBitListHandler& Event)
{
    uDFMTreeBuilder_LangItems_impl::BitListHandler() = Event;
}

void CollectLangItems(TStrings* DFMList, TStrings* LangItems, TStrings* FormKeys)
{
    if (!LangItems) return;
    // LangItems must not be the same list as DFMList, as it is emptied before the parse. If the
    // parse throws, no lines of an earlier call remain.
    LangItems->Clear();
    TQueryList tree;
    ParseDFMList(DFMList, &tree, nullptr);
    LangItems->Clear();
    uDFMTreeBuilder_LangItems_impl::ExportLangItemsNested(&tree, LangItems, FormKeys);
}

} // namespace IntfDesign
