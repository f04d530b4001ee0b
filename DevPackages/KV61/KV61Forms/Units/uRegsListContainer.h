#pragma once

// What the family's page frames use to tie registers to controls: a container per page of its
// registers and the controls bound to each (changed or not, read-only, written in one pass), the
// containers of a window by page name, a list of notify events with their owners, a register data
// module with a name index, and the collector of assignment entries from a three-level list.

#include "Events.h"
#include "QueryList.h"
#include "TObject.h"
#include "uCommonObj.h"
#include "uDM.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>

class QObject;
class TControl;
class TKV61Common_Info;
class TMBLetter;
class TMBLetterAutoFill;
class TMBReg;
class TMBRegs;
class TWinControl;

// Adjusts a register's composed value: on reading it (Reading True) and before it is written.
using TRegValueFunc = std::function<std::uint32_t(TMBReg* Reg, std::uint32_t Value, bool Reading)>;

using TMBRegPtrList = QList<TMBReg*>;
using TAddressList = QList<std::uint32_t>;

class TRegsListContainer : public TObject
{
public:
    TRegsListContainer();
    ~TRegsListContainer() override;

    TMBRegPtrList RegsList;
    // One child list per register name: "@Reg" with the register, then the bound controls.
    TQueryList QList;
    int WriteCount = 0;
    bool EnableWriteCount = false;
    // Registers written high byte first.
    bool NeedByteSwap = false;

    void InitQueryList(TWinControl* AParent, const TMBRegs* Regs, bool DoClear);
    void InitRegListFast();
    // RegNames nullptr: the names of QList.
    void InitRegList(const TMBLetter* MBLetter, const QStringList* RegNames, bool DoClear);
    bool IsValueChanged() const;
    // The registers of RegsList none of whose controls holds an unsaved change.
    TMBRegPtrList RegsWithoutChange() const;
    void SetReadOnly(bool Value);
    TControl* FindFirstComp(const QString& RegName) const;

    void ClearWriteCount() { WriteCount = 0; }
    void IncWriteCount();
    // Both answer the length of the sorted address list.
    int InsertAddress(std::uint32_t Addr);
    int RemoveAddress(std::uint32_t Addr);
    const TAddressList& Addresses() const { return fAddresses; }
    void AddChangedReg(TMBReg* Reg);
    void InitChangedRegsFast();
    const TMBRegPtrList& ChangedRegsPtr() const { return fChangedRegs; }

    // The value of one register composed from its changed controls; CompCount the controls that
    // contributed. Raises "Invalid BitNumber in : " + name for a bit number above 31.
    static std::uint32_t GetValueByCompList(TStrings* List, int& CompCount, const TRegValueFunc& ValueFunc);
    // Writes every changed register of the page: bit and structure registers as one composed value in
    // their own byte count (up to four), the others through their changed controls.
    void WriteToDevAllControls(TMBLetter* MBLetter, const TRegValueFunc& ValueFunc);

private:
    void ClearChanges();
    // A bound control freed while the page lives is dropped from the lists.
    void WatchControls();
    void ForgetControl(const QObject* Control);

    // Context of the controls' destruction watches: they end with the container.
    std::unique_ptr<QObject> fWatch;
    TAddressList fAddresses;
    TMBRegPtrList fChangedRegs;
};

// A window's containers by page name, the name's letter case aside. Owns them.
class TRegsListContainers : public TUpCaseStringList
{
public:
    TRegsListContainers() : TUpCaseStringList(true) {}

    TRegsListContainer* GetContainer(const QString& AName) const;
    TRegsListContainer* AddContainer(const QString& AName, const TMBLetter* MBLetter,
                                     const QStringList* RegNames, bool DoFind, bool DoClear);
    TRegsListContainer* AddContainerWithRegNames(TWinControl* AOwner, const TMBLetter* MBLetter, bool DoFind,
                                                 bool DoClear);
};

struct TNotifyEventData
{
    TNotifyEvent Event;
    QObject* Owner = nullptr;
};

class TNotifyEventList : public QList<TNotifyEventData>
{
public:
    void AddEvent(const TNotifyEvent& Event, QObject* Owner);
    // Every event with its owner as sender; with AOwner only that owner's.
    void Execute(QObject* AOwner) const;
};

// What a page hands over when it creates its run-time control groups.
struct TCreateGroupRec
{
    TNotifyEventList* EventList = nullptr;
    TNotifyEvent OnDisableEvents;
    // The page's format hook: the query-list node of an item and its register.
    std::function<void(TQueryList* List, TMBReg* Reg)> HandleObjProc;
    TQueryList* Handle_QList = nullptr;
    TQueryList* CustomRegList = nullptr;
    TControl* SpecialControl = nullptr;
    TStrings* HiFirstList = nullptr;
    int AButtonID = 0;
    QString Lang;
    bool Access = false;
    QString AFrameParentName;
};

// A register data module bound to a device, with a name index rebuilt after every complete read.
class TKV61_RegList : public Tdm
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TKV61_RegList(QObject* AOwner = nullptr);
    ~TKV61_RegList() override;

    static TKV61_RegList* CreateAndInit(QObject* AOwner, TKV61Common_Info* Info);
    virtual void Init(TKV61Common_Info* Info);
    using Tdm::Init;

    void ReadAllRegs(const TNotifyEvent& ReadAllRegsEvent);
    TMBReg* GetRegObject(const QString& AName) const;
    TMBReg* GetRegObject(int Index, bool DoCheck) const;
    std::int32_t GetRegValue(const QString& AName) const;
    int RegNameCount() const { return int(fIndex.size()); }

private:
    void DBLetterReadAllRegs(TMBLetter* Sender);

    std::map<QString, TMBReg*> fIndex;
    QList<TMBReg*> fByIndex;
    TNotifyEvent fReadAllRegsEvent;
};

class TKV61_QueryGroupList : public TQueryGroupList
{
public:
    using TQueryGroupList::TQueryGroupList;

    // Lines "<source>;<text>" under (Key, number) for every "Key@text@number" entry of the
    // third-level lists, 0 < number <= MaxNum, from item Start on; the source is item SrcIndex.
    void FillValuesByKey(TQueryList* Values, const QString& Key, int MaxNum, int Start, int SrcIndex);
};
