/*
 * Compiles script lines into blocks for four engines and runs them. Each line is sorted by
 * conditional block and engine mask, split at its delimiters, and resolved to variable cells and
 * object properties; CloseBlock then appends the finished block to the current engine. All engines
 * share the cells of the two variable lists, and blocks keep plain pointers to them, so cells and
 * blocks have to be cleared together. Components named in property statements are collected while
 * compiling, and SetOnChangeEvent, called afterwards, binds them so that a change runs the code
 * again.
 */
#include "uPropInfoCompiler.h"

#include "Classes.h"
#include "Controls.h"
#include "ExceptionGuard.h"
#include "MessageBoxService.h"
#include "SysUtils.h"
#include "uPropUtils.h"

#include <QObject>

// The position of a character plus one is its TOperType: "." gives 1 and "+" gives 5. CompileBlock
// converts this way and CompileOperation converts back, so the order here and in the enum must
// change together.
const QString OperChars = QStringLiteral(".=()+-*/&|^,");
// Numbered like OperChars, but for TLogicType: ">" gives 1 and "#" gives 4. Equality is written
// ":" because "=" separates the target from the expression.
const QString LogicChars = QStringLiteral("><:#");
// Entry i of this array, entry i of CompileMaskArray and engine i in Engines belong together;
// CompileEventStrEx and Execute rely on the same order.
const std::array<QString, 4> CompileMaskNames = {QStringLiteral("Normal"), QStringLiteral("Event"),
                                                 QStringLiteral("After"), QStringLiteral("Update")};
const std::array<quint8, 4> CompileMaskArray = {1, 2, 4, 8};

namespace uPropInfoCompiler_impl {

// The internal mark of jump variables.
constexpr QChar InternalMark = u'@';

// A part of a statement: its trimmed text and the delimiter that ended it (null at the end).
struct TCodeRec
{
    QString s;
    QChar d;
};
using TCodeRecArray = std::vector<TCodeRec>;

// The delimiters of statements: the operators without the parentheses, and the comparisons.
const QString& ValidChars()
{
    // Parentheses are left out so that a type cast such as "TEdit(Edit1)" stays in one part;
    // FindPropObject takes it apart later.
    static const QString chars = [] {
        QString c;
        for (QChar ch : OperChars)
            if (ch != u'(' && ch != u')') c += ch;
        return c + LogicChars;
    }();
    return chars;
}

// Returns the text from Pos to the next delimiter and moves Pos behind that delimiter. At the end
// of the text Delimiter is null and Pos lies past the size, which ends the loop in ExtractParts.
QString ExtractPart(const QString& Fields, int& Pos, QChar& Delimiter, const QString& CharSet)
{
    const QString& set = CharSet.isEmpty() ? ValidChars() : CharSet;
    int end = Pos;
    // Characters above code 255 count as text, whatever the set holds.
    while (end < Fields.size() && !(Fields[end].unicode() <= 255 && set.contains(Fields[end])))
        ++end;
    const QString part = Trim(Fields.mid(Pos, end - Pos));
    Delimiter = end < Fields.size() ? Fields[end] : QChar();
    Pos = end + 1;
    return part;
}

// "X = A + 5" gives the parts X with "=", A with "+", and 5 with a null delimiter.
TCodeRecArray ExtractParts(const QString& S, const QString& CharSet)
{
    TCodeRecArray parts;
    int pos = 0;
    while (pos < S.size()) {
        QChar d;
        const QString s = ExtractPart(S, pos, d, CharSet);
        // An empty text is kept when a delimiter ended it: "X = -5" needs the empty part before
        // "-", by which CompileOperation recognises a sign.
        if (!s.isEmpty() || !d.isNull()) parts.push_back({s, d});
    }
    return parts;
}

// The middle of an object path: the parts Index .. last - 1, each of which must end with ".".
QString GetPropInfoArg(const TCodeRecArray& A, int Index)
{
    QStringList texts;
    // The last part is the property name and is left out: for "X = Form.Panel.Color" and Index 2
    // the result is "Panel".
    for (int i = Index; i < int(A.size()) - 1; ++i) {
        // Any other delimiter empties the path. CompileStr then judges the statement by its number
        // of parts, so "X = A + B + C" ends in etExtraArgs.
        if (A[std::size_t(i)].d != u'.') return {};
        texts << A[std::size_t(i)].s;
    }
    return texts.join(u'.');
}

// The trimmed, non-empty pieces of S between any of the characters of Chars.
QStringList SplitPieces(const QString& S, const QString& Chars)
{
    QStringList pieces;
    QString cur;
    for (QChar ch : S) {
        if (Chars.contains(ch)) {
            pieces << Trim(cur);
            cur.clear();
        } else {
            cur += ch;
        }
    }
    pieces << Trim(cur);
    // "TEdit(Edit1)" leaves an empty piece behind ")". Without this removal the callers' test for
    // exactly two pieces would fail.
    pieces.removeAll(QString());
    return pieces;
}

// The comparison is case-sensitive; an unknown name gives 0, which callers take as no engine.
int EngineMask(const QString& Name)
{
    for (std::size_t i = 0; i < CompileMaskNames.size(); ++i)
        if (CompileMaskNames[i] == Name) return CompileMaskArray[i];
    return 0;
}

bool IsInteger(const QString& S)
{
    int v;
    return TryStrToInt(S, v);
}

// A cell of a variable list.
class TIntCell : public TObject
{
public:
    explicit TIntCell(int v) : Value(v) {}
    int Value;
};

} // namespace uPropInfoCompiler_impl

// ================================================================ TVarList

TVarList::TVarList(TRegFuncIntLists* AFuncList, TVarList* AExtVarList)
    : TUpCaseStringList(true), FFuncList(AFuncList), FExtVarList(AExtVarList)
{}

// Looks in this list alone; FindVar is the one that goes on to the outer list.
int* TVarList::OwnVar(const QString& VarName) const
{
    auto* cell = dynamic_cast<uPropInfoCompiler_impl::TIntCell*>(GetObject(VarName));
    return cell ? &cell->Value : nullptr;
}

// Each cell is an object of its own on the heap, so adding further names does not move it and the
// pointers held by blocks stay good until the list drops the cell.
int* TVarList::NewCell(const QString& VarName, int Value)
{
    auto* cell = new uPropInfoCompiler_impl::TIntCell(Value);
    AddObject(VarName, cell);
    FCreated = true;
    return &cell->Value;
}

int* TVarList::FindVar(const QString& VarName) const
{
    // An own variable hides one of the same name in the outer list.
    if (int* p = OwnVar(VarName)) return p;
    return FExtVarList ? FExtVarList->FindVar(VarName) : nullptr;
}

int* TVarList::FindExtVar(const QString& VarName) const
{
    return FExtVarList ? FExtVarList->FindVar(VarName) : nullptr;
}

// Finds or makes the cell of a name or number. FirstChar is ignored only when judging what kind of
// name it is: "@J01_2" counts as a name starting with "J" but is stored with its mark. FError
// tells why the result is nullptr, and FCreated whether a new cell was made.
int* TVarList::AddVar(const QString& VarName, bool DoCreate, QChar FirstChar)
{
    using uPropInfoCompiler_impl::IsInteger;
    FError = etNone;
    FCreated = false;
    QString body = VarName;
    if (!FirstChar.isNull() && body.startsWith(FirstChar)) body.remove(0, 1);
    int* cell = FindVar(VarName);
    if (!cell) {
        if (body.isEmpty()) {
            FError = etEmptyName;
            return nullptr;
        }
        const QChar first = body[0].toUpper();
        if (first >= u'A' && first <= u'Z') {
            // DoCreate matters only for names. A number gets its cell in any case, since its text
            // already fixes the value.
            if (!DoCreate) {
                FError = etVarNameNotFound;
                return nullptr;
            }
            cell = NewCell(VarName, 0);
        } else if (first.isDigit() || first == u'$' || first == u'+' || first == u'-') {
            int value = 0;
            // Text that starts like a number but does not parse, such as "12x", is reported as a
            // bad constant.
            if (!TryStrToInt(body, value)) {
                FError = etBadConst;
                return nullptr;
            }
            cell = NewCell(VarName, value);
        } else {
            FError = etBadArgName;
            return nullptr;
        }
    }
    // Judged by the text, so it also holds for a cell that was found. The error returns above
    // leave the earlier value, so FIsConst means something only after a non-null result.
    FIsConst = IsInteger(body);
    return cell;
}

int* TVarList::AddExtVar(const QString& VarName, int Value)
{
    int* cell = AddVar(VarName, true, QChar());
    if (cell && FIsConst) {
        // A constant's cell is shared by every use of that number.
        FError = etAssignConst;
        return nullptr;
    }
    // An existing variable is overwritten too, not only a new one.
    if (cell) *cell = Value;
    return cell;
}

// Variables of the outer list are not consulted and give DefValue.
int TVarList::GetValue(const QString& VarName, int DefValue) const
{
    const int* p = OwnVar(VarName);
    return p ? *p : DefValue;
}

// ================================================================ TCode

TCode::TCode(TPropInfoCompiler* AOwner, TRegFuncIntLists* AFuncList, TStrings* SourceList, const QString& AName)
    : FFuncList(AFuncList), FSrcList(SourceList), FName(AName), FOwner(AOwner)
{}

TCode::~TCode()
{
    Clear();
}

void TCode::Clear()
{
    FResValue = 0;
    FError = etNone;
    Code.clear();
}

// Runs the blocks from the first on until the end or the first error. The Do methods return -1 to
// go on with the next block, or the index to continue at; an index at or past the length ends the
// run.
void TCode::Execute()
{
    FResValue = 0;
    FError = etNone;
    const int count = GetCodeLength();
    int i = 0;
    while (i < count && FError == etNone) {
        const TBlock& b = Code[std::size_t(i)];
        int next;
        switch (b.Oper) {
        case opValue:
        case opBackValue:
        case opBackExtProp:
        case opExtProp:
            next = DoValue(b);
            break;
        case opLogic:
        case opLogicJump:
            next = DoLogic(b, b.Oper == opLogicJump);
            break;
        default:
            next = DoOperation(b);
        }
        if (next < 0)
            ++i;
        else if (next <= i)
            break; // the compiler only jumps forward: anything else would never end
        else
            i = next;
    }
}

// Moves one value between a cell and an object. opValue and opExtProp read the object into the
// cell, the two opBack forms write the cell to the object; the published pair uses the property,
// the other pair the accessor from FuncList.
int TCode::DoValue(const TBlock& b)
{
    const bool published = b.Oper == opValue || b.Oper == opBackValue;
    const bool read = b.Oper == opValue || b.Oper == opExtProp;
    try {
        // FResValue serves both directions, so for a write it has to hold the cell's value before
        // the call.
        if (!read) FResValue = *b.Res;
        // The object is asked for on each run rather than kept from compiling; if the reference
        // yields none, the run ends with an error.
        const TScriptObject obj = b.Obj.Get();
        if (published) {
            if (!obj.Object()) throw Exception(QStringLiteral("Object not found"));
            GetSetObjPropValueInt(obj.Object(), b.Prop, FResValue, read);
        } else {
            if (!FFuncList) throw Exception(QStringLiteral("FuncList not found"));
            if (!obj.Assigned() || !b.Func || !FFuncList->TryGetValue(b.Func, obj, FResValue, read))
                throw Exception(QStringLiteral("PropValue not found"));
        }
    } catch (...) {
        // Whatever was thrown, here or by an accessor, becomes an error code, so one failing
        // property ends this engine's run without an exception reaching the caller.
        FError = published ? etNotIntValue : etPropValueNotFound;
        return EndOfCode;
    }
    // Reached only after success, so a failed read leaves the variable at its old value.
    if (read) *b.Res = FResValue;
    return -1;
}

int TCode::DoOperation(const TBlock& b)
{
    // Arithmetic wraps around in 32 bits.
    const auto wrap = [](qint64 v) { return int(quint32(quint64(v))); };
    switch (b.Oper) {
    case opAssign:
        FResValue = *b.Arg1;
        break;
    case opPlus:
        // Computed in 64 bits and then cut, so 2147483647 + 1 gives -2147483648 without undefined
        // signed overflow.
        FResValue = wrap(qint64(*b.Arg1) + *b.Arg2);
        break;
    case opMinus:
        FResValue = wrap(qint64(*b.Arg1) - *b.Arg2);
        break;
    case opMult:
        FResValue = wrap(qint64(*b.Arg1) * *b.Arg2);
        break;
    case opDivide:
        if (*b.Arg2 == 0) {
            FError = etZeroDivide;
            return EndOfCode;
        }
        // The 64-bit division also covers -2147483648 / -1, which would overflow as int; it wraps
        // back to -2147483648. Results are cut toward zero: -7 / 2 is -3.
        FResValue = wrap(qint64(*b.Arg1) / *b.Arg2);
        break;
    case opAnd:
        FResValue = *b.Arg1 & *b.Arg2;
        break;
    case opOr:
        FResValue = *b.Arg1 | *b.Arg2;
        break;
    case opXor:
        FResValue = *b.Arg1 ^ *b.Arg2;
        break;
    case opJump:
        // For a jump Res holds the target index, so this returns before the common store below,
        // which would overwrite it.
        return *b.Res;
    case opConst:
        FResValue = b.Const;
        break;
    default:
        FError = etNotOper;
        return EndOfCode;
    }
    *b.Res = FResValue;
    return -1;
}

// With DoJump the comparison steers the run and Res holds the jump target; otherwise Res receives
// 1 or 0.
int TCode::DoLogic(const TBlock& b, bool DoJump)
{
    const int a1 = *b.Arg1;
    const int a2 = *b.Arg2;
    switch (b.Logic) {
    case ltMore:
        FResValue = a1 > a2;
        break;
    case ltLess:
        FResValue = a1 < a2;
        break;
    case ltEqual:
        FResValue = a1 == a2;
        break;
    case ltNotEqual:
        FResValue = a1 != a2;
        break;
    default:
        FError = etNotLogic;
        return EndOfCode;
    }
    if (!DoJump) {
        *b.Res = FResValue;
        return -1;
    }
    // The jump is taken when the condition is false, to skip the IF part. The target is read from
    // its cell at run time because ELSE or END fills it only after this block was compiled.
    return FResValue == 0 ? *b.Res : -1;
}

// ================================================================ TPropInfoCompiler

TPropInfoCompiler::TPropInfoCompiler(QObject* AOwner, TRegFuncIntLists* AFuncList)
    : ExtVarList(std::make_unique<TVarList>(AFuncList, nullptr)),
      VarList(std::make_unique<TVarList>(AFuncList, ExtVarList.get())),
      UsedComps(std::make_unique<TSortedStringList>(false)), FOwner(AOwner), FuncList(AFuncList),
      FSrcLines(std::make_unique<TStringList>()), Engines(std::make_unique<TObjStringList>(false)),
      FEventSink(std::make_unique<QObject>())
{
    // The codes keep a pointer to FSrcLines, which the initialiser list has already made.
    RunCode = std::make_unique<TCode>(this, AFuncList, FSrcLines.get(), CompileMaskNames[0]);
    EventCode = std::make_unique<TCode>(this, AFuncList, FSrcLines.get(), CompileMaskNames[1]);
    AfterCode = std::make_unique<TCode>(this, AFuncList, FSrcLines.get(), CompileMaskNames[2]);
    UpdateCode = std::make_unique<TCode>(this, AFuncList, FSrcLines.get(), CompileMaskNames[3]);
    CurCode = RunCode.get();
    // The unique_ptr members own the codes; Engines gives access to them by name and by index, in
    // the order of CompileMaskArray.
    for (TCode* code : {RunCode.get(), EventCode.get(), AfterCode.get(), UpdateCode.get()})
        Engines->AddObject(code->Name(), code);
    // The pointer stays usable across Clear, which empties VarList but leaves ExtVarList alone.
    PEnabledInt = ExtVarList->AddExtVar(QStringLiteral("Enabled"), 0);
    // An engine is no object with a handle; the variable is kept for scripts that test its presence.
    ExtVarList->AddExtVar(QStringLiteral("OnAfter"), 0);
}

TPropInfoCompiler::~TPropInfoCompiler()
{
    Clear();
    for (auto& watch : FCompWatches)
        QObject::disconnect(watch);
}

TCode* TPropInfoCompiler::Engine(int Index) const
{
    return dynamic_cast<TCode*>(Engines->GetObject(Index));
}

void TPropInfoCompiler::Clear()
{
    FIsReady = false;
    FError = etNone;
    FResValue = 0;
    JumpCount = 0;
    Jumps = {};
    FCondBlockState = 0;
    FCondBlockLevel = 0;
    FBadVarName.clear();
    FBadCompileStr.clear();
    // Has to come before UsedComps is emptied, since it walks that list to find the bound
    // components.
    ClearAllEvents();
    FSrcLines->Clear();
    for (auto& watch : FCompWatches)
        QObject::disconnect(watch);
    FCompWatches.clear();
    UsedComps->Clear();
    // The blocks of every engine point into these cells, so the engines are emptied right after
    // and nothing may run in between.
    VarList->Clear();
    for (int i = 0; i < Engines->Count(); ++i)
        Engine(i)->Clear();
}

void TPropInfoCompiler::SetError(TErrorType Error, const QString& BadName)
{
    FError = Error;
    FBadVarName = BadName;
}

// --- lines ---

void TPropInfoCompiler::CompileEventList(const TStrings& List, bool SetStatus)
{
    const QStringList lines = List.ToStringList();
    for (const QString& line : lines) {
        // Taken before the line is added, so it is the line's own index; CloseBlock stores it in
        // each block made from the line.
        FSrcLineIndex = FSrcLines->Count();
        FSrcLines->Add(line);
        CompileEvent(line);
        if (FError != etNone) break;
    }
    // Without SetStatus the earlier FIsCompiled stays, so a caller can compile several lists and
    // judge them at the last.
    if (SetStatus) FIsCompiled = FError == etNone;
}

// Passes the lines directly to CompileStr: there are no IF blocks or engine names here, and the
// blocks go into the current engine.
void TPropInfoCompiler::CompileStrList(const TStrings& List)
{
    for (const QString& line : List.ToStringList()) {
        CompileStr(line);
        if (FError != etNone) break;
    }
}

// Handles one line according to FCondBlockState: 0 is outside a conditional block, 1 in the IF
// part, 2 in the ELSE part. FCondBlockLevel is 1 from IF until GetConditionStr meets END and sets
// it to 0.
void TPropInfoCompiler::CompileEvent(const QString& Line)
{
    QString S = Trim(Line);
    if (S.isEmpty() || S.startsWith(u';')) return;
    if (FCondBlockState == 0) {
        S = GetConditionStr(S);
        if (FCondBlockState == 1) {
            // "IF A > 5 THEN (Event)" is compiled as "@J01_2=A > 5": a comparison whose target is
            // the jump variable. UseLogicJump makes CompileLogic emit a conditional jump, and
            // UseInternalVars lets the "@" name through.
            Jumps[0] = GetJumpVarName();
            UseInternalVars = true;
            UseLogicJump = true;
            CompileEventStrEx(QStringLiteral("=") + S, EventCompileMask, &TPropInfoCompiler::CompileStr, Jumps[0],
                              true);
            UseInternalVars = false;
            UseLogicJump = false;
            FCondBlockLevel = 1;
            return;
        }
    } else {
        S = GetConditionStr(S);
        if (S.isEmpty()) {
            if (FCondBlockState == 1 && FCondBlockLevel != 0) { // ELSE
                // The IF part jumps over the ELSE part to the end, which END fills in; until then
                // the jump leads past the code, so a list that never reaches END does not run the
                // ELSE part after the IF part.
                Jumps[1] = GetJumpVarName();
                UseInternalVars = true;
                CompileEventStrEx(QString(), EventCompileMask, &TPropInfoCompiler::CompileJump, Jumps[1], false);
                UseInternalVars = false;
                FCondBlockState = 2;
                // Must follow the jump compiled above, so that a false condition lands behind it.
                // With the condition at block 0, one IF statement at 1 and the jump at 2, "@J01_2"
                // becomes 3, the first ELSE block; with one ELSE statement, END later sets
                // "@J02_2" to 4.
                CompileEventStrEx(QString(), EventCompileMask, &TPropInfoCompiler::AssignJumpVar, Jumps[0], false);
            }
            if (FCondBlockLevel == 0 && FCondBlockState > 0) CloseEventList();
            return;
        }
    }
    const quint8 mask = GetCompileMask(S);
    UseCompileMask = mask != 0;
    CompileEventStrEx(S, mask, &TPropInfoCompiler::CompileStrWithSwap, QString(), false);
    if (FCondBlockLevel == 0 && FCondBlockState > 0) CloseEventList();
}

// Outside a block this recognises an IF line and returns its bare condition. Inside a block an
// empty result stands for ELSE or END, and FCondBlockLevel tells the caller which one it was.
QString TPropInfoCompiler::GetConditionStr(const QString& S)
{
    if (FCondBlockState == 0) {
        // Works on a copy because GetCompileMasks cuts off the parentheses; a line that is no IF
        // must come back whole, such as one with a type cast.
        QString rest = S;
        // Kept for the whole block: ELSE and END place their jumps in the same engines as the IF
        // line.
        EventCompileMask = GetCompileMasks(rest);
        if (EventCompileMask != 0 && rest.startsWith(QStringLiteral("IF "), Qt::CaseInsensitive) &&
            rest.endsWith(QStringLiteral(" THEN"), Qt::CaseInsensitive)) {
            FCondBlockState = 1;
            return Trim(rest.mid(3, rest.size() - 3 - 5));
        }
        return S;
    }
    if (FCondBlockState == 1 && S.compare(QStringLiteral("ELSE"), Qt::CaseInsensitive) == 0) return {};
    if (S.compare(QStringLiteral("END"), Qt::CaseInsensitive) == 0) {
        FCondBlockLevel = 0;
        return {};
    }
    return S;
}

// Reads the engine list in parentheses: "IF A > 5 THEN (Event, Update)" gives 2 | 8 = 10 and
// leaves S as "IF A > 5 THEN". Unknown names add nothing, and a line that does not split into
// exactly two pieces gives 0.
quint8 TPropInfoCompiler::GetCompileMasks(QString& S) const
{
    const QStringList parts = uPropInfoCompiler_impl::SplitPieces(S, QStringLiteral("()"));
    if (parts.size() != 2) return 0;
    int mask = 0;
    for (const QString& name : parts[1].split(u','))
        mask |= uPropInfoCompiler_impl::EngineMask(Trim(name));
    if (mask != 0) S = parts[0];
    return quint8(mask);
}

// Reads the single engine name after a comma: "Edit1.Left = X, Event" gives 2 and cuts S before
// the comma. Without exactly one comma the result is 0.
quint8 TPropInfoCompiler::GetCompileMask(QString& S) const
{
    const QStringList parts = S.split(u',');
    if (parts.size() != 2) return 0;
    const int mask = uPropInfoCompiler_impl::EngineMask(Trim(parts[1]));
    // An unknown name stays in S: "X = 5, Foo" is swapped to "5, Foo = X" and CompileStr then
    // reports etInvalidDelim.
    if (mask == 0) return 1;
    S = Trim(parts[0]);
    return quint8(mask);
}

void TPropInfoCompiler::CompileEventStrEx(const QString& S, quint8 CompileMask, TCompileProc Proc,
                                          const QString& JumpPrefix, bool AsPrefix)
{
    for (std::size_t i = 0; i < Engines->Count() && i < CompileMaskArray.size(); ++i) {
        const quint8 bit = CompileMaskArray[i];
        // Without a mask a statement goes to the Normal engine, but only outside a conditional
        // block.
        const bool chosen = (CompileMask & bit) || (bit == 1 && CompileMask == 0 && FCondBlockState == 0);
        if (!chosen) continue;
        // The compile methods append to CurCode, so it is switched for each chosen engine and a
        // statement is compiled once per engine.
        CurCode = Engine(int(i));
        (this->*Proc)(GetJumpName(S, JumpPrefix, bit, AsPrefix));
    }
    // Calls that do not choose an engine expect to compile into Normal.
    CurCode = RunCode.get();
}

QString TPropInfoCompiler::GetJumpName(const QString& S, const QString& JumpPrefix, quint8 Bit, bool AsPrefix) const
{
    if (FCondBlockState == 0 || JumpPrefix.isEmpty()) return S;
    // Every engine needs its own jump variable, such as "@J01_2" and "@J01_8", because the same
    // point in the script has a different block index in each.
    const QString jump = JumpPrefix + u'_' + QString::number(Bit);
    return AsPrefix ? jump + S : S + jump;
}

QString TPropInfoCompiler::GetJumpVarName()
{
    // Only Clear resets the counter, so the jump variables of successive conditional blocks stay
    // distinct.
    ++JumpCount;
    return QStringLiteral("@J%1").arg(JumpCount, 2, 10, QChar(u'0'));
}

// --- statements ---

void TPropInfoCompiler::CompileStrWithSwap(const QString& S)
{
    if (UseCompileMask) {
        const QStringList sides = S.split(u'=');
        if (sides.size() == 2) {
            // "Obj.Prop = X, Event": X is written into the property.
            DoBackAssign = true;
            // "Edit1.Left = X, Event" becomes "X = Edit1.Left", the form of a property read;
            // DoBackAssign then makes CloseBlock turn it into a write.
            CompileStr(Trim(sides[1]) + QStringLiteral(" = ") + Trim(sides[0]));
            DoBackAssign = false;
            return;
        }
    }
    CompileStr(S);
}

void TPropInfoCompiler::CompileStr(const QString& Source)
{
    using namespace uPropInfoCompiler_impl;
    const QString S = Trim(Source);
    if (S.isEmpty() || S.startsWith(u';')) return;
    FError = etNone;
    const TCodeRecArray A = ExtractParts(S, ValidChars());
    // The parts between the object and the property, empty for a plain "X = Edit1.Left". A
    // non-empty path permits more than three parts; otherwise there must be two or three.
    ObjPropName = GetPropInfoArg(A, 2);
    if (ObjPropName.isEmpty() && (A.size() < 2 || A.size() > 3))
        SetError(etExtraArgs, QString());
    else if (A.front().d != u'=' || (!A.back().d.isNull() && A.back().d != u')'))
        SetError(etInvalidDelim, QString());
    else if (A.size() == 2)
        CompileBlock(A[0].s, A[1].s, u'=', QString());
    else if (A[1].d != u'(')
        CompileBlock(A[0].s, A[1].s, A[1].d, A.back().s);
    if (FError != etNone) FBadCompileStr = S;
}

void TPropInfoCompiler::CompileBlock(const QString& Name, const QString& Arg1, QChar Delim, const QString& Arg2)
{
    FError = etNone;
    // indexOf gives -1 for a character that is absent, so 0 means not an operator and leads on to
    // the comparisons.
    const int oper = int(OperChars.indexOf(Delim)) + 1;
    if (oper == opValue)
        CompilePropInfo(Name, Arg1, Arg2);
    else if (oper > 0)
        CompileOperation(Name, Arg1, Arg2, TOperType(oper));
    else if (const int logic = int(LogicChars.indexOf(Delim)) + 1; logic > 0)
        CompileLogic(Name, Arg1, Arg2, TLogicType(logic));
    else
        SetError(etInvalidDelim, QString());
}

int* TPropInfoCompiler::AddVar(const QString& Name, bool DoCreate)
{
    TVarList* used = VarList.get();
    int* cell = nullptr;
    if (UseInternalVars) {
        // Jump names and the operands of an IF condition both come through here. VarList also
        // searches the outer list, so conditions see external variables as well.
        cell = VarList->AddVar(Name, DoCreate, uPropInfoCompiler_impl::InternalMark);
        // A jump target that nothing assigned yet leads past the code.
        if (cell && VarList->Created() && !VarList->IsConst()) *cell = EndOfCode;
    } else {
        used = ExtVarList.get();
        // DoCreate is false so that a new name is never made among the external variables. A
        // number not yet known is made here all the same.
        cell = ExtVarList->AddVar(Name, false, QChar());
        if (!cell) {
            used = VarList.get();
            cell = VarList->AddVar(Name, DoCreate, QChar());
        }
    }
    FIsConst = used->IsConst();
    // The error comes from the list tried last, so a name missing in ExtVarList but found or made
    // in VarList is no error.
    FError = used->Error();
    if (FError != etNone) FBadVarName = Name;
    return cell;
}

void TPropInfoCompiler::CloseBlock(TBlock& Block, const QString& Name, TOperType Oper, TLogicType Logic)
{
    // The target of an ordinary statement is made when it is new. In a directed statement it is
    // the source of the value and so must exist already.
    int* res = AddVar(Name, !DoBackAssign);
    if (!res) return;
    // A directed property statement only reads its constant; any other write into a constant's
    // shared cell would change every use of that number.
    const bool readsTarget = DoBackAssign && (Oper == opValue || Oper == opExtProp);
    if (FIsConst && !readsTarget) {
        SetError(etAssignConst, Name);
        return;
    }
    // "Edit1.Left = 5, Event" arrives here as a read into the cell of 5 and is stored as
    // opBackValue, which writes that cell to the property.
    if (DoBackAssign && Oper == opValue) Oper = opBackValue;
    if (DoBackAssign && Oper == opExtProp) Oper = opBackExtProp;
    Block.Res = res;
    Block.Oper = Oper;
    Block.Logic = Logic;
    Block.LineIndex = FSrcLineIndex;
    CurCode->AddBlock(Block);
}

void TPropInfoCompiler::CompileOperation(const QString& Name, QString Arg1, QString Arg2, TOperType Oper)
{
    // This covers signed numbers only: "X = -Y" looks up "-Y" and ends in etBadConst.
    if (Arg1.isEmpty()) {
        // "X = -5": the sign belongs to the constant.
        Arg1 = OperChars[Oper - 1] + Arg2;
        Arg2.clear();
        Oper = opAssign;
    }
    TBlock b;
    // Operands are not created, so a variable has to be external or assigned by a statement
    // compiled earlier.
    b.Arg1 = AddVar(Arg1, false);
    if (!b.Arg1) return;
    if (Oper != opAssign) {
        if (Arg2.isEmpty()) return SetError(etEmptyName, Arg2);
        b.Arg2 = AddVar(Arg2, false);
        if (!b.Arg2) return;
    }
    CloseBlock(b, Name, Oper, ltNone);
}

void TPropInfoCompiler::CompileLogic(const QString& Name, const QString& Arg1, const QString& Arg2, TLogicType Logic)
{
    TBlock b;
    b.Arg1 = AddVar(Arg1, false);
    if (!b.Arg1) return;
    b.Arg2 = AddVar(Arg2, false);
    if (!b.Arg2) return;
    // The same comparison stores its result in "B = X > 3" but becomes a conditional jump in an IF
    // line.
    CloseBlock(b, Name, UseLogicJump ? opLogicJump : opLogic, Logic);
}

void TPropInfoCompiler::CompilePropInfo(const QString& Name, const QString& ObjName, const QString& PropName)
{
    TClass cls = nullptr;
    TScriptObject obj = FindPropObject(ObjName, cls);
    if (!obj.Assigned()) return SetError(etCompNotFound, ObjName);
    // FindObject has just set DisableUsedComps, so only components found by name are collected,
    // not objects reached through a handle. With a path it is the first component that is watched,
    // not the object at its end.
    if (!DisableUsedComps && obj.Object()) AddUsedComp(obj.Object());
    bool moved = false;
    if (!ObjPropName.isEmpty()) {
        const TScriptObject walked = WalkObjPath(obj, cls, ObjPropName);
        if (!walked.Assigned()) return SetError(etPropObjNotFound, ObjPropName);
        moved = walked.Object() != obj.Object() || walked.Node() != obj.Node();
        obj = walked;
    }
    TBlock b;
    b.Obj = TScriptObjectRef(obj);
    TOperType oper;
    // A published property wins over a registered accessor of the same name.
    const PPropInfo prop = obj.Object() ? GetPropInfo(obj.Object(), PropName) : PPropInfo();
    if (prop.isValid()) {
        oper = opValue;
        b.Prop = prop;
    } else if (FuncList) {
        // The class of a type cast applies to the named object; once the path has led elsewhere,
        // the accessor is looked up under the class of the object reached.
        if (moved) cls = obj.Class();
        b.Func = FuncList->GetFuncPtr(cls, PropName);
        if (!b.Func) return SetError(etPropFuncNotFound, PropName);
        oper = opExtProp;
    } else {
        return SetError(etPropNotFound, PropName);
    }
    CloseBlock(b, Name, oper, ltNone);
}

TScriptObject TPropInfoCompiler::FindPropObject(const QString& ObjName, TClass& Class)
{
    Class = nullptr;
    TScriptObject obj;
    const QStringList parts = uPropInfoCompiler_impl::SplitPieces(ObjName, QStringLiteral("()"));
    if (parts.size() == 2) {
        // A type cast ClassName(ObjectName) names the class whose accessors apply.
        obj = FindObject(parts[1]);
        Class = FuncList ? FuncList->GetClass(parts[0]) : nullptr;
        // A cast to a class the object does not descend from is dropped, and the object's own
        // class is used below.
        if (Class && !obj.InheritsFrom(Class)) Class = nullptr;
    } else {
        obj = FindObject(ObjName);
    }
    if (obj.Assigned() && !Class) Class = obj.Class();
    return obj;
}

TScriptObject TPropInfoCompiler::FindObject(const QString& AName)
{
    // A component of the owner wins over a variable of the same name.
    if (QObject* comp = FindOwnedComponent(FOwner.data(), AName)) {
        DisableUsedComps = false;
        return TScriptObject(comp);
    }
    DisableUsedComps = true;
    // A variable holding an object's handle; a value that is no live handle names nothing.
    const int* cell = ExtVarList->FindVar(AName);
    if (!cell) cell = VarList->FindVar(AName);
    return cell ? TScriptObject::FromHandle(quint32(*cell)) : TScriptObject();
}

TScriptObject TPropInfoCompiler::WalkObjPath(TScriptObject Obj, TClass Class, const QString& Path) const
{
    // As the path walk of published properties, with the registry answering the other segments
    // (looked up under Class, the type cast's class) and nodes as well as objects on the way.
    // The registry is shared: its class for lookups is set only for this walk, also when an
    // accessor raises.
    struct TFromClassScope
    {
        TRegFuncIntLists* reg;
        ~TFromClassScope()
        {
            if (reg) reg->SetFromClass(nullptr);
        }
    } scope{FuncList};
    if (FuncList) FuncList->SetFromClass(Class);
    TScriptObject result;
    TScriptObject current = Obj;
    for (const QString& segment : Path.split(u'.')) {
        if (!current.Assigned()) break;
        const PPropInfo prop = current.Object() ? GetPropInfo(current.Object(), Trim(segment)) : PPropInfo();
        if (!prop.isValid() && FuncList) {
            // The registry answers 0 on success and delivers the object as an integer handle,
            // which is turned back into an object here.
            int handle = 0;
            if (FuncList->GetValue(Trim(segment), current, handle) == 0)
                current = TScriptObject::FromHandle(quint32(handle));
        } else if (prop.isValid() && PropKind(prop) == tkClass && !IsStringsProp(prop)) {
            current = TScriptObject(GetObjectProp(current.Object(), prop));
        } else {
            current = TScriptObject();
        }
        if (current.Assigned()) result = current;
    }
    return result;
}

// --- conditional blocks ---

void TPropInfoCompiler::CompileJump(const QString& S)
{
    if (!UseInternalVars) return;
    TBlock b;
    // CloseBlock creates the jump variable, whose first value leads past the code.
    CloseBlock(b, S, opJump, ltNone);
}

void TPropInfoCompiler::AssignJumpVar(const QString& S)
{
    // The current length is the index the next block will get, so the jump lands on whatever is
    // compiled next, or at the end.
    if (int* cell = VarList->FindVar(S)) *cell = CurCode->GetCodeLength();
}

void TPropInfoCompiler::CloseEventList()
{
    // Without ELSE the condition's jump, Jumps[0], is still open; after ELSE it is the jump that
    // ended the IF part, Jumps[1].
    if (FCondBlockState > 0)
        CompileEventStrEx(QString(), EventCompileMask, &TPropInfoCompiler::AssignJumpVar,
                          Jumps[std::size_t(FCondBlockState - 1)], false);
    // Reset last, because GetJumpName adds no jump name while the state is 0.
    FCondBlockState = 0;
}

// --- variables ---

int* TPropInfoCompiler::AddExtVar(const QString& VarName, int Value)
{
    int* cell = ExtVarList->AddExtVar(VarName, Value);
    if (!cell) SetError(ExtVarList->Error(), VarName);
    return cell;
}

int* TPropInfoCompiler::GetExtVar(const QString& VarName) const
{
    return ExtVarList->FindVar(VarName);
}

int TPropInfoCompiler::GetVarValue(const QString& VarName, int DefValue) const
{
    return VarList->GetValue(VarName, DefValue);
}

// --- running ---

void TPropInfoCompiler::Execute(const QString& EngineName)
{
    FResValue = 0;
    FIsReady = false;
    const int index = Engines->IndexOf(EngineName);
    // A name that belongs to no engine selects Normal.
    CurCode = index >= 0 ? Engine(index) : RunCode.get();
    // An error left by a compile or an earlier run stops everything until ExecuteCode clears it.
    if (FError != etNone) return;
    // Normal runs before any other engine, which can then use the variables it has set. If it
    // fails, the chosen engine does not run.
    if (CurCode != RunCode.get()) {
        RunCode->Execute();
        FError = RunCode->Error();
    }
    if (FError != etNone || CurCode->GetCodeLength() == 0) return;
    CurCode->Execute();
    // Set only when the chosen engine had code to run, even if that run failed; FError tells the
    // two apart.
    FIsReady = true;
    FError = CurCode->Error();
    if (FError == etNone) FResValue = CurCode->ResValue();
}

void TPropInfoCompiler::Execute(quint8 Level)
{
    if (Level < CompileMaskNames.size()) Execute(CompileMaskNames[Level]);
}

// Runs just this engine, without Normal before it, and clears an earlier error first.
void TPropInfoCompiler::ExecuteCode(int Index)
{
    FError = etNone;
    FIsReady = false;
    TCode* code = Engine(Index);
    if (!code) return;
    CurCode = code;
    if (code->GetCodeLength() == 0) return;
    code->Execute();
    FError = code->Error();
    FIsReady = true;
}

int TPropInfoCompiler::ExecuteCodes(const std::vector<quint8>& Levels)
{
    int count = 0;
    for (quint8 level : Levels) {
        ExecuteCode(level);
        // FIsReady is also true after a failed run, so both are tested. A failure does not stop
        // the later levels, and FError ends up as that of the last one.
        if (FIsReady && FError == etNone) ++count;
    }
    return count;
}

int TPropInfoCompiler::GetCodeLength(quint8 Level) const
{
    const TCode* code = Level < Engines->Count() ? Engine(Level) : nullptr;
    return code ? code->GetCodeLength() : 0;
}

// --- change events ---

void TPropInfoCompiler::AddUsedComp(QObject* Comp)
{
    int index;
    const QString name = Comp->objectName();
    // Components are told apart by name, so each name is entered and bound once however many
    // statements use it.
    if (UsedComps->Find(name, index)) return;
    UsedComps->AddObject(name, Comp);
    // A component that goes leaves the list, and its binding dies with it.
    FCompWatches.insert(Comp, QObject::connect(Comp, &QObject::destroyed, FEventSink.get(),
                                               [this](QObject* gone) { UsedCompDestroyed(gone); }));
}

void TPropInfoCompiler::UsedCompDestroyed(QObject* Comp)
{
    FCompWatches.remove(Comp);
    // Runs backwards because Delete shifts the entries behind it. The component is already being
    // destroyed, so only its address is compared.
    for (int i = UsedComps->Count() - 1; i >= 0; --i)
        if (UsedComps->QObjects(i) == Comp) UsedComps->Delete(i);
    // The count falls only for a component that had been bound.
    if (FBoundComps.remove(Comp)) --FUsedEventCount;
}

void TPropInfoCompiler::SetOnChangeEvent(const TNotifyEvent& AfterEvent, TStrings* UnUsedComps)
{
    FUsedEventCount = 0;
    FBoundComps.clear();
    FAfterEvent = AfterEvent;
    if (UnUsedComps) UnUsedComps->Clear();
    // The handlers may outlive this compiler. The sink is destroyed with it, which empties the
    // QPointer and makes late calls do nothing.
    const QPointer<QObject> sink(FEventSink.get());
    const TNotifyEvent handler([this, sink](QObject* sender) {
        if (sink) OnChangeEvent(sender);
    });
    for (int i = 0; i < UsedComps->Count(); ++i) {
        QObject* comp = UsedComps->QObjects(i);
        if (FuncList && FuncList->AssignEventToObject(comp, handler, FEventSink.get())) {
            ++FUsedEventCount;
            FBoundComps.insert(comp);
        } else if (UnUsedComps) {
            // The caller learns by name which components will not trigger a run.
            UnUsedComps->Add(UsedComps->Get(i));
        }
    }
}

void TPropInfoCompiler::ClearAllEvents()
{
    // Only the events this compiler bound: a component's own handler is not ours to remove.
    for (int i = 0; i < UsedComps->Count(); ++i) {
        QObject* comp = UsedComps->QObjects(i);
        if (!FBoundComps.contains(comp)) continue;
        if (FuncList && FuncList->ClearEventOfObject(comp)) {
            FBoundComps.remove(comp);
            --FUsedEventCount;
        }
    }
}

void TPropInfoCompiler::OnChangeEvent(QObject* Sender)
{
    // No engine is named, so Normal alone runs. The event that follows is called even when the run
    // failed.
    Execute(QString());
    if (FAfterEvent.Assigned()) FAfterEvent(Sender);
}

// --- setting a property at once ---

void TPropInfoCompiler::TestPropValue(const QString& s)
{
    QObject* comp = nullptr;
    bool done = false;
    try {
        const QStringList sides = Trim(s).split(u'=');
        QStringList segments = sides.size() == 2 ? Trim(sides[0]).split(u'.') : QStringList();
        for (QString& segment : segments)
            segment = Trim(segment);
        int value = 0;
        // Needs a component, at least one further name and an integer, as in "Edit1.Left = 5";
        // otherwise comp stays null and the message below appears.
        if (segments.size() >= 2 && TryStrToInt(Trim(sides[1]), value))
            comp = FindOwnedComponent(FOwner.data(), segments.front());
        TScriptObject obj(comp);
        // Only the names between the component and the property are walked: "Form.Panel.Left = 10"
        // passes "Panel".
        if (comp && segments.size() > 2)
            obj = WalkObjPath(obj, obj.Class(), segments.mid(1, segments.size() - 2).join(u'.'));
        if (obj.Assigned()) {
            const PPropInfo prop = obj.Object() ? GetPropInfo(obj.Object(), segments.back()) : PPropInfo();
            if (prop.isValid()) {
                GetSetObjPropValueInt(obj.Object(), prop, value, false);
                done = true;
            } else if (FuncList) {
                done = FuncList->GetSetValue(segments.back(), obj, value, false) == 0;
            }
        }
    } catch (...) {
        done = false;
    }
    if (!done) {
        MessageBox(QStringLiteral("Failed to set value"), ApplicationTitle(), MB_OK);
        return;
    }
    // Repaints the component named first, even when the property belongs to an object further down
    // the path.
    if (auto* control = qobject_cast<TControl*>(comp)) control->Invalidate();
}

// ================================================================ TPropInfoCompilers

TPropInfoCompiler* TPropInfoCompilers::AddCompiler(const QString& AName, QObject* AOwner, TRegFuncIntLists* AFuncList)
{
    auto compiler = std::make_unique<TPropInfoCompiler>(AOwner, AFuncList);
    TPropInfoCompiler* result = compiler.get();
    // Until this call the unique_ptr would free the compiler on an exception; from here on the
    // list holds it.
    AddObject(AName, compiler.release());
    return result;
}
