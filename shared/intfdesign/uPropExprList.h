#pragma once

// Property equations of a page: small formulas that compute integer properties of some controls
// (Visible, Enabled, ItemIndex, ...) from properties of other controls. The text is compiled once;
// afterwards a change of one control reruns only the equations of the controls that depend on it,
// through indexes resolved at compile time (no text is built or parsed when an equation runs).

#include "TypInfo.h"
#include "uLibTypes.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

class QObject;
class TExpressionParser;
class TQueryList;
class TStrings;

enum TPropValueType : std::uint8_t
{
    pvtInput,  // written only
    pvtOutput, // read only
    pvtBoth,   // read and written
};

// One published property bound to the double a parser variable reads.
struct TPropValueRec
{
    QPointer<QObject> Comp;
    QString PropName;
    PPropInfo PropInfo; // invalid when the component has no such property
    double* ValuePtr = nullptr;
    bool ValReady = false;
    TPropValueType ValueType = pvtBoth;

    void Init(QObject* AComp, const QString& APropName, TPropValueType AValueType);
    void SetValuePtr(double* AValuePtr) { ValuePtr = AValuePtr; }
    // Reads the property into the value (0 first); false without component, property or value.
    bool Update();
    // Writes the value, rounded as the equations round, to the property.
    bool Apply();
    // Writes AValue to the property (a Boolean property gets AValue != 0) and to the value.
    bool ApplyIntValue(std::int32_t AValue);
    void AssignValue(double AValue);
    double GetPropVal() const;
    void SetPropVal(double Value);
};

// Bound properties under their variable names ("V" + link ID in 8 hex digits + "_" + property, or the
// component's name + "_" + property without link ID). Values stay where they are as the list grows,
// so the parser may keep pointing at them.
class TPropRecList
{
public:
    explicit TPropRecList(int MaxLength = 0);

    int Count() const { return int(fPropRecs.size()); }
    // Empties the names and zeroes the values; the records stay for reuse.
    void Clear();
    TPropValueRec* CreatePropValueRec(QObject* AComp, const QString& APropName, QString& KeyName,
                                      bool* PExisted, int* PIndex, std::int32_t AHashValue);
    TPropValueRec* Items(int Index);
    int IndexOf(const QString& KeyName) const { return fPropDic.value(KeyName, -1); }
    bool UpdateRec(int AIndex);
    bool ApplyRec(int AIndex);
    bool ApplyIntValue(int AIndex, std::int32_t AValue);
    bool ApplyIntValue(const QString& KeyName, std::int32_t AValue);
    // Each answers how many records failed.
    int UpdateAllRecs();
    int ApplyAllRecs();

    static QString KeyNameOf(QObject* AComp, const QString& APropName, std::int32_t AHashValue);

private:
    bool ValidIndex(int AIndex) const { return AIndex >= 0 && AIndex <= fPropIndex; }

    QHash<QString, int> fPropDic;
    std::deque<TPropValueRec> fPropRecs;
    std::deque<double> fPropValues;
    int fPropIndex = -1;
};

// One compiled equation: the parser's expression, the property it writes and the properties it reads.
struct TExpressionInfoRec
{
    int ExpIdx = -1;
    int ResIdx = -1;
    std::vector<int> Args; // ascending, each once
};

class TPropExprList
{
public:
    TPropExprList();
    ~TPropExprList();
    TPropExprList(const TPropExprList&) = delete;
    TPropExprList& operator=(const TPropExprList&) = delete;

    void ImportCompCode(const TStrings* List, const TGetCompByHashFunc& Func);
    void LoadCodeList(const TStrings* List);
    void ParseCodeList(const TGetCompByHashFunc& Func);
    void ParseStartList();
    void ExecuteAllCodes(bool DoStart);
    // The event a server control calls with its key after every change of its value.
    void ExecuteServerChain(int ADataPos);
    void Clear();

    // What was compiled, for callers that inspect it.
    const std::vector<TExpressionInfoRec>* ClientRecs(QObject* Client) const;
    int ClientCount() const { return int(fClients.size()); }
    int ParentCount() const { return int(fExprParents.size()); }
    TPropRecList* PropRecs() const { return fPropRecs.get(); }
    TPropRecList* StartRecs() const { return fStartRecs.get(); }
    TExpressionParser* ExprParser() const { return fExprParser.get(); }

private:
    struct TClientBlock
    {
        QPointer<QObject> Client;
        std::vector<TExpressionInfoRec> Recs;
    };

    int CreatePropVariable(QObject* AComp, const QString& APropName, std::int32_t AHash);
    TExpressionInfoRec ParsePropCode(QObject* Client, int ResIdx, const TStrings* Lines,
                                     const TGetCompByHashFunc& Func);
    void AddClientToServer(QObject* Client, QObject* Server);
    void SaveInfoRecs(QObject* Client, std::vector<TExpressionInfoRec>&& Recs);
    void AssignServerPosValues();
    void ExecuteCode(int ADataPos);
    void ExecuteCodeByInfoRec(const TExpressionInfoRec& InfoRec);

    std::unique_ptr<TExpressionParser> fExprParser;
    std::unique_ptr<TPropRecList> fPropRecs;
    std::unique_ptr<TPropRecList> fStartRecs;
    std::unique_ptr<TQueryList> fCodeList;
    std::vector<TClientBlock> fClients;            // the client blocks, in creation order
    std::vector<std::vector<int>> fServers;        // per server: the blocks of its clients (-1: none)
    QHash<QObject*, int> fClnPtrDic;               // client -> its block
    QList<QPair<QPointer<QObject>, QList<QObject*>>> fCtlPtrDic; // server -> clients, first seen first
    QList<TQueryList*> fExprParents;
    double fTabIndex = 0;
    int fChainDepth = 0;
    // Servers hold the chain event beyond this list's life; the event checks this first.
    std::shared_ptr<bool> fAlive;
};

// The lists below Root (at any depth) that hold client items ("$" + a non-zero link ID), each once;
// a client item's own children are not searched.
void LoadExprParentsEx(TQueryList* Root, QList<TQueryList*>& ExprParents);
// Turns the first "$<link ID>.<property>" of an expression line into the variable name
// "V<LINK ID>_<property>"; Hash gets "$<LINK ID>", PropName the property when a blank, "=" or "<"
// ends it.
QString ReplaceLinkIDAndPropName(const QString& S, QString& Hash, QString& PropName);
// A start line "prefix.$<link ID>.<property><comparison><value>" in its parts; false when it has no
// comparison or not three parts before it.
bool GetEqnParts(const QString& S, QString& LinkID, QString& PropName, QString& Value);
// An equation's result as the integer a property gets: rounded half to even and reduced modulo 2^32;
// false for NaN and infinity.
bool RoundEquationResult(double Value, std::int32_t& Result);
