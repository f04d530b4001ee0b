#pragma once

// What an SCD substation file says about GOOSE, held in memory: the communication section (sub-networks,
// connected access points and their GSE addresses), one item per logical device of every IED with its
// data sets, control blocks and inputs, the data type templates as a flat table, and for every input
// the sender's data set entry it refers to and the tree of the received signal down to the leaf that a
// relay input is assigned to. Names are kept as the file writes them and compared exactly unless said.

#include "Classes.h"
#include "DynArrays.h"
#include "Exception.h"
#include "Keys.h"
#include "VclTypes.h"

#include <QString>
#include <QStringList>
#include <map>
#include <memory>
#include <vector>

class QObject;
class TCSDTypeItem;
class TCSDTypeList;
class TListView;
class TValueListEditor;
class TIEDItem;
class TInputsFromInfo;

// The engineer chose to stop an import: the caller ends it without a further message.
class EScdImportAborted : public Exception
{
public:
    EScdImportAborted() : Exception(QStringLiteral("Operation aborted")) {}
};

// ---- Communication section -------------------------------------------------------------------

struct TGSEAdres
{
    QString MAC_Address;   // six hexadecimal pairs separated by "-"
    QString APPID;         // decimal text of the file's hexadecimal APPID
    QString VLAN_PRIORITY; // as in the file
    QString VLAN_ID;       // decimal text of the file's hexadecimal VLAN-ID

    // Each "-"-separated part read as one hexadecimal byte; "" gives none. A part that is not a
    // byte raises the conversion error.
    static TBytes MacAdressFromStrToByteAr(const QString& Value);
    TBytes MacAdressFromStrToByteAr() const { return MacAdressFromStrToByteAr(MAC_Address); }
};

struct TConGSE
{
    QString ldInst;
    QString cbName;
    QString MinTime;
    QString MaxTime;
    TGSEAdres GSEAdress;
};

struct TAddress
{
    QString SA, IP, IP_SUBNET, IP_GATEWAY, OSI_AP_Title, OSI_AE_Qualifier, OSI_TSEL, OSI_PSEL, OSI_SSEL;

    // Fills the field named after an SCL address type ("IP-SUBNET" → IP_SUBNET); false for an unknown type.
    bool SetField(const QString& SclType, const QString& Value);
};

struct TConnectionAP
{
    QString iedName;
    QString apName;
    TAddress Address;
    std::vector<TConGSE> GSE;

    bool TryGetConGSE(const QString& ldInst, const QString& cbName, TConGSE& ConGSE) const;
};

struct TSubNetwork
{
    QString name;
    QString snType;
    std::vector<TConnectionAP> Connections;

    bool TryGetConnection(const QString& iedName, const QString& apName, TConnectionAP& Connection) const;
};

// ---- Logical device contents -----------------------------------------------------------------

struct TInputItem;

struct TDataSetValue
{
    QString ldInst, prefix, lnClass, lnInst, doName, daName, fc;
    QString lnType;                     // type of the logical node the entry names
    TCSDTypeItem* TypeItem = nullptr;   // that type's table item, not owned

    // Same entry: the names and fc, and daName too when Value names one.
    bool IsEqual(const TDataSetValue& Value) const;
    // Does this entry carry the input's signal? An input without daName raises
    // "DAName of input signal must have value! (<doName>)". fc is not compared.
    bool IsEqual(const TInputItem& Value) const;
};

struct TDataSetItem
{
    QString dsName;
    std::vector<TDataSetValue> dsItems;
};

struct TGSEItem
{
    QString ItemName;
    QString datSet;
    QString confRev;
    QString appID;
    QStringList ToIEDName;
};

struct TRptCntrItem
{
    QString ItemName, rptID, datSet, confRev, bufTime, buffered, intgPd;
};

// ---- Data type table -------------------------------------------------------------------------

enum class TNodeType { LNodeType, DOType, DAType, ntUnKnown };

struct TCSDTypeInfo
{
    TNodeType NodeType = TNodeType::ntUnKnown;
    QString bType, prefix, desc, lnClass, cdc, fc, qchg;
};

struct TCSDChildInfo
{
    QString Name; // the child element's name
    QString Id;   // key of the child's type item
};

class TCSDTypeItem
{
public:
    explicit TCSDTypeItem(const QString& Id) : Id(Id) {}

    QString Id;
    std::vector<TCSDChildInfo> Child;
    TCSDTypeInfo Info;

    bool HaveChild() const { return !Child.empty(); }
    TCSDChildInfo& AddChildInfoToAr(const QString& Name, const QString& Id);
};

class TCSDTypeList : public TComponent
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TCSDTypeList(QObject* AOwner = nullptr);
    ~TCSDTypeList() override;

    std::map<QString, std::unique_ptr<TCSDTypeItem>> Items;

    // A new item under Id; nullptr for an empty Id; an Id already present raises the duplicate error.
    TCSDTypeItem* AppendValue(const QString& Id);
    // The item of that Id, nullptr when the table has none.
    TCSDTypeItem* Find(const QString& Id) const;
    // A type that contains itself, directly or through others, would expand for ever: raises
    // "type <Id> contains itself" for the first one met.
    void CheckNoCycle() const;
};

// Counts the items a walk over one data set's types produces and stops it before it passes what its
// target can hold. Shared types expand once per path, so a file of a few kilobytes can describe more
// items than any page or board could take; the bound keeps such a file from freezing the program.
class TScdItemBudget
{
public:
    // Holder names the target in the message ("the board", "the page").
    TScdItemBudget(const QString& DataSet, const QString& Holder, int Limit)
        : fDataSet(DataSet), fHolder(Holder), fLimit(Limit)
    {
    }

    // One more item of Type; past the limit raises
    // "data set <ds> expands to more than <N> items, <holder> holds at most <N> (type <Id>)".
    void Take(const QString& TypeId);
    int Count() const { return fCount; }

private:
    QString fDataSet;
    QString fHolder;
    int fLimit;
    int fCount = 0;
};

// ---- The received signal's tree --------------------------------------------------------------

class TToVDIInfo
{
public:
    QString Name;
    TCSDTypeItem* DataType = nullptr; // not owned
    std::vector<std::unique_ptr<TToVDIInfo>> Childs;
    // "" while unassigned, "-" for "not used", otherwise a relay input such as "DI17".
    QString ToVDI;

    bool IsLeaf() const { return Childs.empty(); }
    int AddChild(std::unique_ptr<TToVDIInfo> VDIInfo);
    // Leaves not marked "-"; an unassigned leaf raises "Сигнал не назначен на DI: <Name>".
    int SignalsCount() const;
    // Every leaf has an assignment.
    bool ChekSetVDI() const;
    // May VDI be assigned here: "-" always; otherwise no leaf below may hold it already.
    bool ChekAllowVDI(const QString& VDI) const;
    // Position from 1 of the child named Value among the children of this node's type; 0 when absent.
    int SignalNumberInStructur(const QString& Value) const;
    // The last node of the chain (the leaf of an input's tree).
    TToVDIInfo* LastLeaf();
};

struct TInputItem
{
    QString FromIEDName, ldInst, prefix, lnClass, lnInst, doName;
    QStringList daName;                 // the daName attribute split at "."
    TInputsFromInfo* FromInfo = nullptr; // not owned; nullptr while the sender is unresolved
    std::unique_ptr<TToVDIInfo> ToVDIInfo = std::make_unique<TToVDIInfo>();

    // A new, empty signal tree.
    void Create() { ToVDIInfo = std::make_unique<TToVDIInfo>(); }
    // The chain logical node → data object → one node per daName part, from the sender's entry type.
    void FiilToVDIStructur(const TCSDTypeList& DataTypeList);
};

// ---- IED items -------------------------------------------------------------------------------

// One logical device of one access point of one IED.
class TIEDItem : public TComponent
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TIEDItem(QObject* AOwner = nullptr);
    ~TIEDItem() override;

    QString ItemName;   // the IED name
    QString AccessPoint;
    QString LDevice;    // the logical device's inst
    std::map<QString, std::unique_ptr<TDataSetItem>> DataSetList;
    std::map<QString, std::unique_ptr<TGSEItem>> GSEList;
    std::map<QString, std::unique_ptr<TRptCntrItem>> RptCntrs;
    std::vector<std::unique_ptr<TInputItem>> Inputs;
    bool DevNvlSys = false;
    QString DevIdent;
    QString DevSirealNumber;

    // The data set of that name; raises "Item not found" when the item has none.
    TDataSetItem& DataSet(const QString& Name) const;
    bool TryGetDataSetByInputItem(const TInputItem& InputItem, TGSEItem*& GSEItem, TDataSetItem*& DataSetItem,
                                  TDataSetValue*& DataSetValue) const;
    std::vector<TInputItem*> GetInputsArInIEDNameGSEName(const QString& IEDName, const QString& GSEName) const;
    // Distinct subscriptions "<sender>|<ldInst>=<block>" without regard to case, sorted; copied into
    // ValueList when given.
    int InputsGSECount(QStringList* ValueList = nullptr) const;
    // Every signal assigned and at most three control blocks each way; the first failure is shown.
    bool ChekIEDData() const;

    static constexpr int cMaxGooseBlocks = 3;
};

class TInputsFromInfo : public TComponent
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TInputsFromInfo(QObject* AOwner = nullptr) : TComponent(AOwner) {}

    TIEDItem* IEDItem = nullptr;
    TGSEItem* GSEItem = nullptr;
    TDataSetItem* DataSetItem = nullptr;
    TDataSetValue* DataSetValue = nullptr;
};

class TIEDList : public TComponent
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TIEDList(QObject* AOwner = nullptr);
    ~TIEDList() override;

    // "<IED>|<access point>|<logical device>" → item; the items belong to their owner.
    std::map<QString, TIEDItem*> Items;

    static QString ItemKey(const QString& IED, const QString& AccessPoint, const QString& LDevice);
    void Add(TIEDItem* Item);
    bool TryGetItemsByName(const QString& ItemName, std::vector<TIEDItem*>& ResultItems) const;
    // Resolves every input to its sender; an unresolved one asks whether to go on and "Нет" raises
    // EScdImportAborted.
    void FillInputsFromInfo();
    void ClearAndFree();

private:
    // What the inputs were resolved to. Held here rather than as owned components: a station has tens of
    // thousands, and an owner's list forgets each freed one with a search.
    std::vector<std::unique_ptr<TInputsFromInfo>> fSenders;
};

// ---- Window helpers --------------------------------------------------------------------------

// Which page of the import window a sub-network is chosen on.
enum TSubNetworkSource { snsSendGOOSE, snsSendMMS, snsResieve };

// Control behaviour the import window and its pages share.
class TParserCntrlLib
{
public:
    TParserCntrlLib() = delete;

    // Empties the value column; the rows stay.
    static void ClearValueList(TValueListEditor* lst);
    // A value list without focus shows no selected cell.
    static void lstExit(QObject* Sender);
    // A value list that gains the focus selects its first value row.
    static void lstEnter(QObject* Sender);
    // Clears the selection when the list loses the focus and selects the first row when it gains it.
    static void BindFocusHandlers(TValueListEditor* lst);
    // Ctrl+C (no other modifier) copies the control's current text: a value list's current cell, a list
    // box's selected item, a combo box's text, a list view's selected row as "caption;sub;items".
    static void OnKeyDown(QObject* Sender, TKeyCode& Key, TShiftState Shift);
    // Shares the client width among a list view's columns; the last takes what is left less 3.
    static void lvResize(TListView* Sender);
    // Position from 1 of the first entry equal to DataSetValue; false and 0 when none.
    static bool ItemNumberInDataSet(const TDataSetItem& DataSet, const TDataSetValue& DataSetValue, int& Count);
};
