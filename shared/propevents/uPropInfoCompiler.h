#pragma once

// Short scripts of integer statements about the controls of one form ("Enabled =
// TCustomCombo(cbb_Work).ItemIndex", "Enabled = Enabled > 0", "lbl1.Visible = 1, Event") compiled
// into four code lists ("engines": Normal, Event, After, Update) of one operation per block, and the
// interpreter that runs them. Everything is a 32-bit integer; objects travel as handles.

#include "TypInfo.h"
#include "uCommonObj.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <array>
#include <climits>
#include <memory>
#include <vector>

class TPropInfoCompiler;

enum TOperType : quint8
{
    opNone,
    opValue,  // "." read a published property into the result cell
    opAssign, // "="
    opLParen,
    opRParen,
    opPlus,
    opMinus,
    opMult,
    opDivide, // signed, truncated toward zero
    opAnd,
    opOr,
    opXor,
    opComma,
    opBackValue,   // write the result cell into a published property
    opBackExtProp, // write the result cell through a registered accessor
    opLogic,       // comparison, 1 or 0 into the result cell
    opLogicJump,   // comparison; when false, jump to the block index held in the result cell
    opExtProp,     // read through a registered accessor into the result cell
    opJump,        // jump to the block index held in the result cell
    opConst,       // result cell := the constant of the block
    opObjPropValue
};

enum TLogicType : quint8
{
    ltNone,
    ltMore,    // ">"
    ltLess,    // "<"
    ltEqual,   // ":"
    ltNotEqual // "#"
};

enum TErrorType : quint8
{
    etNone,
    etUnknown,
    etNotOper,
    etNotLogic,
    etNotIntValue,
    etZeroDivide,
    etPropNotFound,
    etCompNotFound,
    etInvalidDelim,
    etInvalidParen,
    etEmptyName,
    etExtraArgs,
    etAssignConst,
    etBadConst,
    etBadArgName,
    etBadStrConst,
    etNotStrConst,
    etVarNotFound,
    etCondNotFound,
    etOptionsNotFound,
    etPropFuncNotFound,
    etStrFuncNotFound,
    etPropValueNotFound,
    etVarNameNotFound,
    etPropObjNotFound,
    etBadCondStart
};

// The characters of operations 1..12 and of comparisons 1..4, in value order.
extern const QString OperChars;
extern const QString LogicChars;
// The engines, in this order, and their masks.
extern const std::array<QString, 4> CompileMaskNames;
extern const std::array<quint8, 4> CompileMaskArray;

// A block index that is past any code: a jump there ends the run.
constexpr int EndOfCode = INT_MAX;

// One operation. Cells belong to the compiler's variable lists and live as long as the code;
// objects are held without keeping them alive, so a block whose object is gone fails instead of
// touching freed memory.
struct TBlock
{
    TOperType Oper = opNone;
    TLogicType Logic = ltNone;
    int* Arg1 = nullptr; // operand cells
    int* Arg2 = nullptr;
    int* Res = nullptr; // result cell (jump target of opJump and opLogicJump)
    int Const = 0;      // opConst
    TScriptObjectRef Obj;  // opValue, opBackValue, opExtProp, opBackExtProp
    PPropInfo Prop;        // opValue, opBackValue
    TryPropToIntFunc Func; // opExtProp, opBackExtProp
    int LineIndex = 0;     // source line, for diagnostics
};

// Integer variables and constants by name (any letter case); each cell belongs to the list.
class TVarList : public TUpCaseStringList
{
public:
    TVarList(TRegFuncIntLists* AFuncList, TVarList* AExtVarList);

    int* FindVar(const QString& VarName) const; // here, else in the external list
    int* FindExtVar(const QString& VarName) const;
    // The cell of the name, creating a variable (letter first, only with DoCreate) or a numeric
    // constant (digit, "$", "+" or "-" first; always). A leading FirstChar (unless null) is an internal
    // mark skipped by the checks. nullptr on error, with Error() set.
    int* AddVar(const QString& VarName, bool DoCreate, QChar FirstChar);
    // Creates or updates a variable; a constant's name is refused (etAssignConst).
    int* AddExtVar(const QString& VarName, int Value);
    int GetValue(const QString& VarName, int DefValue) const; // this list's own names only

    bool IsConst() const { return FIsConst; }
    bool Created() const { return FCreated; }
    TErrorType Error() const { return FError; }
    TRegFuncIntLists* FuncList() const { return FFuncList; }

private:
    int* OwnVar(const QString& VarName) const;
    int* NewCell(const QString& VarName, int Value);

    bool FIsConst = false;
    bool FCreated = false;
    TErrorType FError = etNone;
    TRegFuncIntLists* FFuncList;
    TVarList* FExtVarList;
};

// The code of one engine.
class TCode : public TObject
{
public:
    TCode(TPropInfoCompiler* AOwner, TRegFuncIntLists* AFuncList, TStrings* SourceList, const QString& AName);
    ~TCode() override;

    void AddBlock(const TBlock& Block) { Code.push_back(Block); }
    int GetCodeLength() const { return int(Code.size()); }
    void Clear();
    // Runs the blocks from the first; a run ends at the end of the code, at the first error and at
    // any jump that does not lead forward.
    void Execute();

    // Each runs one block and gives the next index: -1 for the next block, EndOfCode after an error.
    int DoValue(const TBlock& b);
    int DoOperation(const TBlock& b);
    int DoLogic(const TBlock& b, bool DoJump);

    int ResValue() const { return FResValue; }
    TErrorType Error() const { return FError; }
    const QString& Name() const { return FName; }
    TStrings* SrcList() const { return FSrcList; }
    TPropInfoCompiler* Owner() const { return FOwner; }

    std::vector<TBlock> Code;

private:
    int FResValue = 0;
    TErrorType FError = etNone;
    TRegFuncIntLists* FFuncList;
    TStrings* FSrcList;
    QString FName;
    TPropInfoCompiler* FOwner;
};

class TPropInfoCompiler : public TObject
{
public:
    // AOwner's components are what scripts name; AFuncList (usually GetVclFuncList()) is not owned
    // and may be nullptr.
    TPropInfoCompiler(QObject* AOwner, TRegFuncIntLists* AFuncList);
    ~TPropInfoCompiler() override;

    void Clear();
    // Compiles the lines in order, appending to the engines; stops at the first error.
    void CompileEventList(const TStrings& List, bool SetStatus);
    // Each line into the current engine (normally Normal), without suffixes or conditional blocks.
    void CompileStrList(const TStrings& List);
    int* AddExtVar(const QString& VarName, int Value);
    int* GetExtVar(const QString& VarName) const;
    int GetVarValue(const QString& VarName, int DefValue) const;

    void Execute(const QString& EngineName);
    void Execute(quint8 Level);
    void ExecuteCode(int Index);
    int ExecuteCodes(const std::vector<quint8>& Levels);
    int GetCodeLength(quint8 Level) const;

    // Binds the change event of every component the scripts read to a re-run of the Normal engine,
    // followed by AfterEvent with the component as sender; names of components without a change
    // event go to UnUsedComps.
    void SetOnChangeEvent(const TNotifyEvent& AfterEvent, TStrings* UnUsedComps);
    void ClearAllEvents();
    // "comp.Path.Prop=Value": sets a property of an owned component at once; a failure is shown as
    // "Failed to set value".
    void TestPropValue(const QString& s);

    TErrorType Error() const { return FError; }
    int ResValue() const { return FResValue; }
    int UsedCompCount() const { return UsedComps->Count(); }
    int UsedEventCount() const { return FUsedEventCount; }
    bool IsEnabled() const { return FIsReady && FError == etNone; }
    bool IsReady() const { return FIsReady; }
    QString BadVarName() const { return FBadVarName; }
    QString BadCompileStr() const { return FBadCompileStr; }
    TObjStringList* CodeEngines() const { return Engines.get(); }
    TCode* Engine(int Index) const;
    bool IsCompiled() const { return FIsCompiled; }
    int EnabledInt() const { return *PEnabledInt; }
    TStrings* SrcLines() const { return FSrcLines.get(); }

    const std::unique_ptr<TVarList> ExtVarList; // external variables and every numeric constant
    const std::unique_ptr<TVarList> VarList;    // script and internal variables
    // Names of the components the scripts read, sorted, with the components as objects.
    const std::unique_ptr<TSortedStringList> UsedComps;

private:
    using TCompileProc = void (TPropInfoCompiler::*)(const QString&);

    void CompileEvent(const QString& Line);
    QString GetConditionStr(const QString& S);
    quint8 GetCompileMask(QString& S) const;
    quint8 GetCompileMasks(QString& S) const;
    void CompileEventStrEx(const QString& S, quint8 CompileMask, TCompileProc Proc, const QString& JumpPrefix,
                           bool AsPrefix);
    QString GetJumpName(const QString& S, const QString& JumpPrefix, quint8 Bit, bool AsPrefix) const;
    QString GetJumpVarName();
    void CompileStrWithSwap(const QString& S);
    void CompileStr(const QString& S);
    void CompileBlock(const QString& Name, const QString& Arg1, QChar Delim, const QString& Arg2);
    void CompilePropInfo(const QString& Name, const QString& ObjName, const QString& PropName);
    TScriptObject FindPropObject(const QString& ObjName, TClass& Class);
    TScriptObject FindObject(const QString& AName);
    TScriptObject WalkObjPath(TScriptObject Obj, TClass Class, const QString& Path) const;
    void CompileOperation(const QString& Name, QString Arg1, QString Arg2, TOperType Oper);
    void CompileLogic(const QString& Name, const QString& Arg1, const QString& Arg2, TLogicType Logic);
    void CloseBlock(TBlock& Block, const QString& Name, TOperType Oper, TLogicType Logic);
    int* AddVar(const QString& Name, bool DoCreate);
    void CompileJump(const QString& S);
    void AssignJumpVar(const QString& S);
    void CloseEventList();
    void SetError(TErrorType Error, const QString& BadName);
    void AddUsedComp(QObject* Comp);
    void UsedCompDestroyed(QObject* Comp);
    void OnChangeEvent(QObject* Sender);

    TErrorType FError = etNone;
    QPointer<QObject> FOwner;
    TRegFuncIntLists* FuncList;
    std::unique_ptr<TStringList> FSrcLines;
    std::unique_ptr<TCode> RunCode, EventCode, AfterCode, UpdateCode;
    TCode* CurCode;
    std::unique_ptr<TObjStringList> Engines;
    int FResValue = 0;
    bool FIsReady = false;
    bool FIsConst = false;
    bool UseCompileMask = false;
    int FCondBlockLevel = 0;
    int FCondBlockState = 0;
    int FSrcLineIndex = 0;
    // The engines of the conditional block being compiled (kept per compiler, so compilers of
    // different pages cannot disturb each other).
    quint8 EventCompileMask = 0;
    TNotifyEvent FAfterEvent;
    int FUsedEventCount = 0;
    QString FBadVarName;
    QString FBadCompileStr;
    std::array<QString, 2> Jumps;
    int JumpCount = 0;
    bool UseLogicJump = false;
    bool UseInternalVars = false;
    bool DisableUsedComps = false;
    bool FIsCompiled = false;
    bool DoBackAssign = false;
    QString ObjPropName;
    int* PEnabledInt;
    // Runs the change handlers; when the compiler goes, so does this object, and a binding left on a
    // component then does nothing.
    std::unique_ptr<QObject> FEventSink;
    QSet<QObject*> FBoundComps;
    QHash<QObject*, QMetaObject::Connection> FCompWatches;
};

// Named compilers, owned.
class TPropInfoCompilers : public TObjStringList
{
public:
    TPropInfoCompilers() : TObjStringList(true) {}
    TPropInfoCompiler* AddCompiler(const QString& AName, QObject* AOwner, TRegFuncIntLists* AFuncList);
};
