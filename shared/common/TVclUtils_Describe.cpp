#include "TVclUtils.h"

#include "Classes.h"
#include "Controls.h"
#include "ObjectHandles.h"
#include "QueryList.h"
#include "TRttiUtils.h"
#include "TStringUtils.h"
#include "TStrings.h"
#include "TypInfo.h"
#include "uPropUtils.h"
#include "uRegExpUtils.h"

namespace uVclUtilsDescribe_impl {

const char* const cPropTypeNames[] = {"Parent",  "Owner", "Font",  "Handle",    "Name",   "ClassName",
                                      "Caption", "Text",  "Items", "Coord",     "Size",   "Place",
                                      "Color",   "Style", "Align", "MultiLine", "RegName"};
const char* const cSaveOptionNames[] = {"Name",  "Hash",   "Caption", "Text",
                                        "Title", "LinkID", "Tag",     "Visible"};

const QString cCRLF = QStringLiteral("\r\n");

QString ShownName(TControlPropType Kind)
{
    return std::size_t(Kind) < std::size(cPropTypeNames) ? QString::fromLatin1(cPropTypeNames[Kind])
                                                         : QString();
}

QString NameOrEmpty(QObject* C)
{
    const QString n = C->objectName();
    return n.isEmpty() ? QStringLiteral("$Empty") : n;
}

QString ClassNameOf(QObject* C)
{
    if (TComponentBase* comp = AsComponent(C)) return comp->ClassName();
    return QString::fromLatin1(C->metaObject()->className());
}

// Objects are written as their handle texts, never as addresses.
QString HandleOrEmpty(QObject* Obj)
{
    return Obj ? ObjectHandleText(Obj) : QString();
}

TStrings* ItemsOf(QObject* C)
{
    const PPropInfo prop = GetPropInfo(C, QStringLiteral("Items"));
    return prop.isValid() && IsStringsProp(prop) ? GetStringsProp(C, prop) : nullptr;
}

QString Coord(QObject* C)
{
    auto* w = qobject_cast<QWidget*>(C);
    return w ? QStringLiteral("x: %1; y: %2").arg(w->x()).arg(w->y()) : QString();
}

QString Size(QObject* C)
{
    auto* w = qobject_cast<QWidget*>(C);
    return w ? QStringLiteral("w: %1; h: %2").arg(w->width()).arg(w->height()) : QString();
}

QString ValueText(QObject* C, TControlPropType Kind)
{
    auto* control = qobject_cast<TControl*>(C);
    switch (Kind) {
    case cptParent:
        return HandleOrEmpty(control ? static_cast<QObject*>(control->Parent()) : nullptr);
    case cptOwner:
        return HandleOrEmpty(OwnerOf(C));
    case cptFont: {
        const PPropInfo prop = GetPropInfo(C, QStringLiteral("Font"));
        return HandleOrEmpty(prop.isValid() && PropKind(prop) == tkClass ? GetObjectProp(C, prop) : nullptr);
    }
    case cptHandle:
        return qobject_cast<TWinControl*>(C) ? ObjectHandleText(C) : QString();
    case cptName:
        return NameOrEmpty(C);
    case cptClassName:
        return ClassNameOf(C);
    case cptItems: {
        TStrings* items = ItemsOf(C);
        return items ? items->Text() : QString();
    }
    case cptCoord:
        return Coord(C);
    case cptSize:
        return Size(C);
    case cptPlace: {
        auto* w = qobject_cast<QWidget*>(C);
        return w ? QStringLiteral("%1; %2").arg(Coord(C), Size(C)) : QString();
    }
    case cptColor:
        return QString();
    default:
        return TRttiUtils::GetPropStr(C, ShownName(Kind));
    }
}

QString OptionName(TSaveParentProp Option)
{
    return std::size_t(Option) < std::size(cSaveOptionNames) ? QString::fromLatin1(cSaveOptionNames[Option])
                                                             : QString();
}

struct TTreeScan
{
    const TControlFunc& EnableFunc;
    const QString& PropNodeName;
    const QString& EmptyPropValue;
    TSaveParentProps SaveOptions;
    TSaveParentProp HeaderProp;

    QString Value(QObject* C, TSaveParentProp Option) const
    {
        const QString v = TRttiUtils::GetPropStr(C, OptionName(Option));
        return v.isEmpty() ? EmptyPropValue : v;
    }

    TQueryList* MakeNode(TControl* C, TQueryList* P) const
    {
        const QString key = C ? Value(C, HeaderProp) : QStringLiteral("<NULL>");
        return P->FindItemList(key, true);
    }

    void StoreProps(TControl* C, TQueryList* Node) const
    {
        if (SaveOptions.Empty() || !C) return;
        TQueryList* props = PropNodeName.isEmpty() ? Node : Node->FindItemList(PropNodeName, true);
        for (int o = spName; o <= spVisible; ++o) {
            const auto option = TSaveParentProp(o);
            if (SaveOptions.Contains(option) && option != HeaderProp)
                props->SetValueByKey(OptionName(option), Value(C, option));
        }
    }

    void Scan(TControl* AParent, TQueryList* P) const
    {
        auto* parent = qobject_cast<TWinControl*>(AParent);
        if (!parent) return;
        for (TControl* child : parent->ControlList()) {
            if (EnableFunc && !EnableFunc(child)) continue;
            TQueryList* node = MakeNode(child, P);
            StoreProps(child, node);
            Scan(child, node);
        }
    }
};

QString Quoted(const QString& S)
{
    QString r = S;
    return u'\'' + r.replace(u'\'', QStringLiteral("''")) + u'\'';
}

TStringDynArray SplitPropNames(const QString& SemiColPropNames)
{
    TStringDynArray names;
    for (const QString& n : SemiColPropNames.split(u';', Qt::SkipEmptyParts))
        names.append(n.trimmed());
    return names;
}

// Adds the value line of one item; true when a line was made.
bool AddValueLine(QObject* C, const TStringDynArray& Names, TStrings* List,
                  const TCompValuesEnableFunc& EnableFunc, QChar Delim, bool UseEqualSign, bool UseQuotes,
                  int Total)
{
    TStringDynArray values;
    const int filled =
        TVclUtils::CollectPropValues(C, Names, values, UseEqualSign, UseQuotes, List->Count() + 1, Total);
    if (filled == 0 || (EnableFunc && !EnableFunc(C, values))) return false;
    List->AddObject(TStringUtils::JoinArrayItems(values, Delim), C);
    return true;
}

// Empties List and fills it, under one update, with the lines Collect adds for the property names; the
// update ends also when Collect throws. Collect is not called without names. Returns Collect's count.
int CollectLines(TStrings* List, const QString& SemiColPropNames,
                 const std::function<int(const TStringDynArray& Names)>& Collect)
{
    if (!List) return 0;
    const TStringDynArray names = SplitPropNames(SemiColPropNames);
    List->BeginUpdate();
    int lines = 0;
    try {
        List->Clear();
        if (!names.isEmpty()) lines = Collect(names);
    } catch (...) {
        List->EndUpdate();
        throw;
    }
    List->EndUpdate();
    return lines;
}

} // namespace uVclUtilsDescribe_impl

QString TVclUtils::GetTextOfControl(TControl* Control)
{
    return Control ? Control->Text() : QString();
}

QString TVclUtils::GetControlText(TControl* Control)
{
    return GetTextOfControl(Control).trimmed();
}

QString TVclUtils::GetMinControlInfo(QObject* Control)
{
    if (!Control) return QStringLiteral("<Empty:Empty>");
    return uVclUtilsDescribe_impl::NameOrEmpty(Control) + u':' + uVclUtilsDescribe_impl::ClassNameOf(Control);
}

QString TVclUtils::GetControlPropStrDef(QObject* Control, const QString& Prefix)
{
    if (!Control) return QString();
    return QStringLiteral("%1%2: %3")
        .arg(Prefix, uVclUtilsDescribe_impl::NameOrEmpty(Control),
             uVclUtilsDescribe_impl::ClassNameOf(Control));
}

QString TVclUtils::GetPropTypeValueStr(QObject* Control, TControlPropType PropType, QChar PropDelim,
                                       bool SkipEmpty)
{
    if (!Control) return QString();
    const QString value = uVclUtilsDescribe_impl::ValueText(Control, PropType);
    if (value.isEmpty() && SkipEmpty) return QString();
    return uVclUtilsDescribe_impl::ShownName(PropType) + PropDelim + value;
}

QString TVclUtils::GetControlPropStr(QObject* Control, const TControlPropArray& PropTypes,
                                     const QString& Prefix, QChar PropDelim)
{
    if (!Control) return QString();
    QString s;
    for (TControlPropType kind : PropTypes)
        s += Prefix + GetPropTypeValueStr(Control, kind, PropDelim, true) + uVclUtilsDescribe_impl::cCRLF;
    while (!s.isEmpty() && s.back() <= u' ')
        s.chop(1);
    return s;
}

QString TVclUtils::GetControlPropStrWithLevel(QObject* Control, const TControlPropArray& PropTypes, int Level,
                                              QChar PropDelim, bool FirstIsName)
{
    if (!Control) return QString();
    QString indent(qMax(Level, 0), u'\t');
    QString s;
    if (FirstIsName) {
        s = indent + uVclUtilsDescribe_impl::NameOrEmpty(Control) + uVclUtilsDescribe_impl::cCRLF;
        indent += u'\t';
    }
    return s + GetControlPropStr(Control, PropTypes, indent, PropDelim);
}

void TVclUtils::GetControlPropList(QObject* Control, const TControlPropArray& PropTypes, TStrings* List,
                                   int Level, QChar PropDelim, bool FirstIsName, bool SkipEmpty)
{
    if (!Control || !List) return;
    QString indent(qMax(Level, 0), u'\t');
    if (FirstIsName) {
        List->Add(indent + GetMinControlInfo(Control));
        indent += u'\t';
    }
    for (TControlPropType kind : PropTypes) {
        if (kind == cptItems) {
            List->Add(indent + QStringLiteral("Items"));
            if (TStrings* items = uVclUtilsDescribe_impl::ItemsOf(Control))
                for (int i = 0; i < items->Count(); ++i)
                    List->Add(indent + u'\t' + items->Strings(i));
            continue;
        }
        if (FirstIsName && (kind == cptName || kind == cptClassName)) continue;
        const QString text = GetPropTypeValueStr(Control, kind, PropDelim, SkipEmpty);
        if (!(text.isEmpty() && SkipEmpty)) List->Add(indent + text);
    }
}

void TVclUtils::ScanParentWithQueryList(TWinControl* AParent, const TControlFunc& EnableFunc,
                                        TQueryList* QParent, const QString& PropNodeName,
                                        const QString& EmptyPropValue, TSaveParentProps SaveOptions,
                                        TSaveParentProp HeaderProp, bool SaveParent)
{
    if (!QParent) return;
    QParent->Clear();
    const uVclUtilsDescribe_impl::TTreeScan scan{EnableFunc, PropNodeName, EmptyPropValue, SaveOptions,
                                                 HeaderProp};
    TQueryList* list = QParent;
    if (SaveParent) {
        list = scan.MakeNode(AParent, QParent);
        scan.StoreProps(AParent, list);
    }
    scan.Scan(AParent, list);
}

QString TVclUtils::GetParentTreeStr(TWinControl* AParent, const TControlFunc& EnableFunc,
                                    const QString& PropNodeName, const QString& EmptyPropValue,
                                    TSaveParentProps SaveOptions, TSaveParentProp HeaderProp, bool SaveParent)
{
    TQueryGroupList tree;
    ScanParentWithQueryList(AParent, EnableFunc, &tree, PropNodeName, EmptyPropValue, SaveOptions, HeaderProp,
                            SaveParent);
    return tree.GetTextWithTabs();
}

void TVclUtils::GetTreeOfControl(TTreeView* Tree, TWinControl* Control, const TControlFunc& EnableFunc,
                                 const QString& PropNodeName, const QString& EmptyPropValue,
                                 TSaveParentProps SaveOptions, TSaveParentProp HeaderProp, bool SaveParent)
{
    LoadTreeFromString(Tree, GetParentTreeStr(Control, EnableFunc, PropNodeName, EmptyPropValue, SaveOptions,
                                              HeaderProp, SaveParent));
}

int TVclUtils::GetCompPropValues(const TComponentArray& Comps, TStrings* List, const QString& PropName)
{
    if (!List) return 0;
    int count = 0;
    for (QObject* c : Comps) {
        const QString v = c ? GetObjPropString(c, PropName) : QString();
        if (!v.isEmpty()) ++count;
        List->AddObject(v, c);
    }
    return count;
}

int TVclUtils::CollectPropValues(QObject* C, const TStringDynArray& PropNames, TStringDynArray& PropValues,
                                 bool UseEqualSign, bool UseQuotes, int Local, int Total)
{
    PropValues = TStringDynArray(PropNames.size());
    int count = 0;
    for (qsizetype i = 0; i < PropNames.size(); ++i) {
        const QString& name = PropNames[i];
        if (name.isEmpty()) continue;
        QString value;
        if (name.startsWith(u'@')) {
            if (name.compare(QLatin1String("@Local"), Qt::CaseInsensitive) == 0)
                value = QStringLiteral("%1").arg(Local, 8, 10, QChar(u'0'));
            else if (name.compare(QLatin1String("@Total"), Qt::CaseInsensitive) == 0)
                value = QStringLiteral("%1").arg(Total, 8, 10, QChar(u'0'));
            else
                value = name.mid(1);
        }
        if (value.isEmpty() && C) value = GetObjPropString(C, name);
        if (!value.isEmpty()) ++count;
        if (UseQuotes) value = uVclUtilsDescribe_impl::Quoted(value);
        if (UseEqualSign) value = name + u'=' + value;
        PropValues[i] = value;
    }
    return count;
}

int TVclUtils::CollectComponentCaptionsEx(QObject* AOwner, TStrings* List,
                                          const TCompValuesEnableFunc& EnableFunc, QChar Delim,
                                          bool UseEqualSign, bool UseQuotes, const QString& SemiColPropNames,
                                          const TIntProgressProc& ProgressProc)
{
    return uVclUtilsDescribe_impl::CollectLines(List, SemiColPropNames, [&](const TStringDynArray& names) {
        int lines = 0;
        if (!AOwner) return lines;
        TComponentArray comps;
        EnumComponents(AOwner, [&comps](QObject* c) { comps.append(c); });
        if (ProgressProc && !comps.isEmpty()) ProgressProc(-int(comps.size()));
        for (qsizetype i = 0; i < comps.size(); ++i) {
            if (uVclUtilsDescribe_impl::AddValueLine(comps[i], names, List, EnableFunc, Delim, UseEqualSign,
                                                     UseQuotes, int(i) + 1))
                ++lines;
            if (ProgressProc) ProgressProc(int(i) + 1);
        }
        return lines;
    });
}

int TVclUtils::CollectControlCaptionsEx(TControl* AParent, TStrings* List,
                                        const TCompValuesEnableFunc& EnableFunc, QChar Delim,
                                        bool UseEqualSign, bool UseQuotes, const QString& SemiColPropNames,
                                        const TIntProgressProc& ProgressProc)
{
    return uVclUtilsDescribe_impl::CollectLines(List, SemiColPropNames, [&](const TStringDynArray& names) {
        int lines = 0;
        if (!AParent) return lines;
        if (ProgressProc) ProgressProc(-GetNestedChildrenCount(AParent));
        int total = 0;
        EnumNestedChildren(AParent, [&](TControl* c) {
            ++total;
            if (uVclUtilsDescribe_impl::AddValueLine(c, names, List, EnableFunc, Delim, UseEqualSign,
                                                     UseQuotes, total))
                ++lines;
            if (ProgressProc) ProgressProc(total);
            return false;
        });
        return lines;
    });
}

void TVclUtils::ReplaceCaptionsOfControls(TControl* AParent, const QList<TRegExTask>& ATaskArray)
{
    if (!AParent) return;
    EnumNestedChildren(AParent, [&ATaskArray](TControl* c) {
        const QString caption = TRttiUtils::GetPropStr(c, QStringLiteral("Caption"));
        if (caption.isEmpty()) return false;
        int replaced = 0;
        const QString result = ReplaceStrWithTaskArray(caption, ATaskArray, &replaced);
        if (replaced > 0) SetObjPropString(c, QStringLiteral("Caption"), result);
        return false;
    });
}
