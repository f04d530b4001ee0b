/*
 * Pastes blocks of form text, either into a live parent control or into the text of a form. The
 * text path finds the parent's closing end and inserts the block just before it, with the
 * indentation fitted by InsertDFMLines; PasteComponent creates the children directly. Names
 * already taken travel in a TNameOwner, whose list grows as new names are given out. Where objects
 * are renamed, the caller's Paste lines change in place, except in PasteCompLines, which works on
 * a copy.
 */
#include "Controls.h"
#include "Exception.h"
#include "Forms.h"
#include "QuotedStrings.h"
#include "SysUtils.h"
#include "TCRCUtils.h"
#include "TStrings.h"
#include "uCommonObj.h"
#include "uDynaForm.h"

#include <QHash>
#include <QSet>

namespace {

// A link identifier that points nowhere; stored texts rely on this exact spelling.
const QString NullLinkID = QStringLiteral("'$00000000'");

bool IsTaken(const TNameOwner& owner, const QString& name)
{
    return FindObjPtrByName(owner, name, GetFindOption(owner));
}

// The paste lines renamed against the names an owner component holds, each new name also avoided by
// the later ones (the component does not own them yet).
void RenameAgainstComponent(QObject* owner, TStrings* paste)
{
    TUpCaseStringList names;
    CollectOwnerCompNames(owner, &names);
    // The null component makes GetFindOption choose the list, which SetNewObjectLines extends as
    // it goes.
    SetNewObjectLines(TNameOwner{nullptr, &names}, paste);
}

// The closing end of every parent in the form lines (-1 for one not found).
std::vector<int> ParentEnds(const std::vector<QObject*>& parents, TStrings* formLines)
{
    std::vector<int> ends;
    for (QObject* parent : parents) {
        int first = -1, last = -1;
        if (parent) ExtractChildRange(formLines, parent, false, true, first, last);
        // A missing parent still gets an entry, so that ends[i] belongs to parents[i].
        ends.push_back(last);
    }
    return ends;
}

} // namespace

// A component takes precedence over a list of names; with neither, the search is global.
int GetFindOption(const TNameOwner& Owner)
{
    if (Owner.Component && AsComponent(Owner.Component)) return 1;
    if (Owner.Names) return 2;
    return 0;
}

bool FindObjPtrByName(const TNameOwner& Owner, const QString& Name, int Option)
{
    switch (Option) {
    case 0:
        return FindGlobalComponent(Name) != nullptr;
    case 1:
        return FindOwnedComponent(Owner.Component, Name) != nullptr;
    case 2:
        return Owner.Names && Owner.Names->IndexOf(Name) >= 0;
    default:
        return false;
    }
}

// The number is the lowest free one: with Button1 and Button2 taken, the base Button gives
// Button3.
QString GetUniqueName(const TNameOwner& Owner, const QString& BaseName, const QString& CurName)
{
    if (!CurName.isEmpty() && !IsTaken(Owner, CurName)) return CurName;
    for (int n = 1;; ++n) {
        const QString candidate = BaseName + QString::number(n);
        if (!IsTaken(Owner, candidate)) return candidate;
    }
}

void SetNewObjectName(const TNameOwner& Owner, TDfmLineInfo& Info, const TNewObjectNameFunc& NameFunc)
{
    // The first letter of the class is dropped, so TButton gives the base Button. A name from
    // NameFunc is taken without a check that it is free.
    const QString base = Info.Info.inf.c2.mid(1);
    Info.Info.inf.c1 = NameFunc ? NameFunc(base) : GetUniqueName(Owner, base, QString());
}

QString GetNewObjectLine(const TNameOwner& Owner, TDfmLineInfo& Info, const TNewObjectNameFunc& NameFunc)
{
    SetNewObjectName(Owner, Info, NameFunc);
    return GetObjectLine(Info);
}

// Renames the object lines, nested ones included, even where the old name was free; other lines
// that mention an old name are not changed. Given a NameProc, new names go there and not into
// Owner.Names, so the caller has to remember them.
void SetNewObjectLines(const TNameOwner& Owner, TStrings* Paste, const TObjectNameProc& NameProc,
                       const TNewObjectNameFunc& NameFunc)
{
    if (!Paste) return;
    TDfmLineInfo info;
    for (int i = 0; i < Paste->Count(); ++i) {
        if (!SplitDFMLine(Paste->Get(i), info) || info.Info.typ != dfmObject) continue;
        Paste->Put(i, GetNewObjectLine(Owner, info, NameFunc));
        if (NameProc)
            NameProc(info.Info.inf.c1);
        else if (Owner.Names && GetFindOption(Owner) == 2)
            Owner.Names->Add(info.Info.inf.c1);
    }
}

void CollectOwnerCompNames(QObject* Owner, TStrings* Names)
{
    const TComponentBase* owner = AsComponent(Owner);
    if (!owner || !Names) return;
    for (int i = 0; i < owner->ComponentCount(); ++i)
        Names->Add(owner->Components(i)->objectName());
}

// LinkNames holds the identifier property and, after a semicolon, the reference property. With
// "ID;Ref", an ID of '$A1' gets a new value, a Ref of '$a1' gets the same one, and a Ref of '$B2'
// without a matching ID gets NullLinkID. If the block has no identifiers, references stay as they
// are.
void ReplaceLinkNames(TStrings* Lines, const QString& LinkNames)
{
    if (!Lines) return;
    const qsizetype semicolon = LinkNames.indexOf(u';');
    const QString idProp = Trim(semicolon < 0 ? LinkNames : LinkNames.left(semicolon));
    const QString refProp = semicolon < 0 ? QString() : Trim(LinkNames.mid(semicolon + 1));
    if (idProp.isEmpty()) return;

    // Old value (compared without regard to case) -> line; the first occurrence of a value wins.
    struct TEntry
    {
        QString value;
        int line;
    };
    QHash<QString, TEntry> ids, refs;
    // QHash has no fixed order, so the keys are also kept in line order.
    std::vector<QString> idOrder, refOrder;
    for (int i = 0; i < Lines->Count(); ++i) {
        const QString line = Lines->Get(i);
        const qsizetype eq = line.indexOf(u'=');
        if (eq < 0) continue;
        const QString name = Trim(line.left(eq));
        const QString value = Trim(line.mid(eq + 1));
        if (value.isEmpty()) continue;
        const QString key = value.toUpper();
        if (name == idProp && !ids.contains(key)) {
            ids.insert(key, {value, i});
            idOrder.push_back(key);
        }
        if (!refProp.isEmpty() && name == refProp && !refs.contains(key)) {
            refs.insert(key, {value, i});
            refOrder.push_back(key);
        }
    }
    if (ids.isEmpty()) return;

    // The new identifiers are complete before references are rewritten, because a reference can
    // stand above the identifier it names.
    QHash<QString, QString> renewed;
    for (const QString& key : idOrder) {
        const TEntry& e = ids[key];
        const QString id = QuotedStr(TCRCUtils::NewLinkIDStr());
        renewed.insert(key, id);
        Lines->Put(e.line, IndentStr(Lines->Get(e.line)) + idProp + QStringLiteral(" = ") + id);
    }
    // Links inside the group follow it; links to objects outside it are cut.
    for (const QString& key : refOrder) {
        const TEntry& e = refs[key];
        const QString value = renewed.contains(key) ? renewed[key] : NullLinkID;
        Lines->Put(e.line, IndentStr(Lines->Get(e.line)) + refProp + QStringLiteral(" = ") + value);
    }
}

// Returns the index of Parent's closing end, where an insert lands inside Parent after its other
// contents. If Parent is not found, the form is written again and its last line serves instead.
int PrepareParentForPaste(QObject* Owner, QObject* Parent, TStrings* FormLines)
{
    if (!Owner || !Parent || !FormLines) return -1;
    WriteComponentToList(Owner, FormLines, true);
    int first = -1, last = -1;
    ExtractChildRange(FormLines, Parent, false, true, first, last);
    if (last >= 0) return last;
    WriteComponentToList(Owner, FormLines, false);
    return FormLines->Count() - 1;
}

void PrepareParentsForPaste(QObject* Owner, const std::vector<QObject*>& Parents, TStrings* FormLines,
                            std::vector<int>& Indexes, bool Clear)
{
    if (!FormLines) return;
    if (Clear && Owner) WriteComponentToList(Owner, FormLines, true);
    Indexes = ParentEnds(Parents, FormLines);
}

// Returns the number of pasted lines or a reason: -5 no parent, -4 no lines, -3 a single line, -2
// an owner that is not a form, -10 an exception. Paste may already be renamed when -10 comes back.
int PasteComponent(TWinControl* Parent, TStrings* Paste, const QString& LinkNames)
{
    if (!Parent) return -5;
    if (!Paste || Paste->Count() == 0) return -4;
    if (Paste->Count() < 2) return -3;
    QObject* owner = qobject_cast<TForm*>(Parent) ? Parent : OwnerOf(Parent);
    if (!qobject_cast<TForm*>(owner)) return -2;
    try {
        RenameAgainstComponent(owner, Paste);
        ReplaceLinkNames(Paste, LinkNames);
        CreateChildrenForParent(Parent, owner, Paste);
    } catch (const std::exception&) {
        return -10;
    }
    return Paste->Count();
}

int PasteComponentToForm(QObject* Owner, QObject* Parent, TStrings* Paste, TStrings* FormLines,
                         const QString& LinkNames, bool OnlyChildren)
{
    // FormLines is rewritten before Paste is checked, so it has changed even when -4 is returned.
    const int start = PrepareParentForPaste(Owner, Parent, FormLines);
    if (start <= 0) return -5;
    if (!Paste || Paste->Count() < 2) return -4;
    try {
        RenameAgainstComponent(Owner, Paste);
        ReplaceLinkNames(Paste, LinkNames);
        InsertDFMLines(Paste, FormLines, start);
        if (OnlyChildren) ExtractChildItemsFast(FormLines, Owner, true, true);
    } catch (const std::exception&) {
        return -10;
    }
    return Paste->Count();
}

// Names and links go in as they are, so the caller must see to it that they do not clash with the
// form's.
int PurePasteLines(QObject* Owner, QObject* Parent, TStrings* Paste, TStrings* FormLines, bool OnlyChildren)
{
    const int start = PrepareParentForPaste(Owner, Parent, FormLines);
    if (start <= 0) return -5;
    if (!Paste || Paste->Count() < 2) return -4;
    try {
        InsertDFMLines(Paste, FormLines, start);
        if (OnlyChildren) ExtractChildItemsFast(FormLines, Owner, true, true);
    } catch (const std::exception&) {
        return -10;
    }
    return Paste->Count();
}

int PasteComponentsToFormEx(QObject* Form, const std::vector<QObject*>& Parents, TStrings* Paste,
                            TStrings* FormLines, const QString& LinkNames, bool Clear, bool OnlyChildren,
                            const TParentHandler& Handler)
{
    (void)LinkNames;
    if (!Paste || !FormLines || Paste->Count() <= 2) return 0;
    std::vector<int> ends;
    PrepareParentsForPaste(Form, Parents, FormLines, ends, Clear);
    if (std::all_of(ends.begin(), ends.end(), [](int e) { return e < 0; })) return 0;
    TUpCaseStringList names;
    CollectCompNames(FormLines, &names);
    int served = 0;
    int inserted = 0;
    for (size_t i = 0; i < Parents.size(); ++i) {
        if (ends[i] < 0) continue;
        SetNewObjectLines(TNameOwner{nullptr, &names}, Paste);
        if (Handler) Handler(Parents[i], Paste);
        // The ends were measured before inserting, so they are shifted by the lines added so far:
        // ends 10 and 20 with a block of 5 lines are used as 10 and 25. This needs Parents in the
        // order of their closing ends.
        InsertDFMLines(Paste, FormLines, ends[i] + inserted);
        inserted += Paste->Count();
        ++served;
    }
    if (OnlyChildren) ExtractChildItemsFast(FormLines, Form, true, true);
    return served;
}

int PasteManyComponentsToFormEx(QObject* Form, QObject* Parent, TStrings* Paste, TStrings* FormLines,
                                int Count, bool OnlyChildren, const TCompListHandler& Handler)
{
    if (!Form || !Paste || !FormLines || Paste->Count() < 3) return 0;
    WriteComponentToList(Form, FormLines, true);
    int first = -1, end = -1;
    if (Parent) ExtractChildRange(FormLines, Parent, false, true, first, end);
    if (end < 0) return 0;
    TUpCaseStringList names;
    CollectCompNames(FormLines, &names);
    int inserted = 0;
    int done = 0;
    for (; done < Count; ++done) {
        // The same lines are renamed again in each round, and names remembers the earlier results,
        // so the copies differ.
        SetNewObjectLines(TNameOwner{nullptr, &names}, Paste);
        if (Handler) Handler(Parent, Paste);
        // With end at 12 and a block of 4 lines, the copies land at 12, 16 and 20.
        InsertDFMLines(Paste, FormLines, end + inserted);
        inserted += Paste->Count();
    }
    if (OnlyChildren) ExtractChildItemsFast(FormLines, Form, true, true);
    return done;
}

bool PasteCompLines(TStrings* FormLines, QObject* Dest, TStrings* Paste, const QString& LinkNames, bool Flag)
{
    if (!Flag || !FormLines || !Dest || !Paste) return false;
    int first = -1, last = -1;
    ExtractChildRange(FormLines, Dest, false, false, first, last);
    // Index 0 is refused too, so Dest cannot be an object that opens on the first line.
    if (first <= 0 || first >= last) return false;
    TStringList copy;
    copy.Assign(*Paste);
    RenameAgainstComponent(OwnerOf(Dest), &copy);
    ReplaceLinkNames(&copy, LinkNames);
    // The copy joins the block's contents; the block's closing end stays where it closes.
    InsertDFMLines(&copy, FormLines, last);
    return true;
}
