#pragma once

// The device types of the main program: the loaded packages, the dictionaries that pair each library
// ID with its descriptor, device objects and device windows, and the message boxes of the program.

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

class QLibrary;
class QWidget;
class TKVDevInfo;

// The loaded device packages by library ID. An ID that failed to load keeps a null handle and is never
// tried again. Packages are unloaded in the reverse order of loading.
class TLibHandleList
{
public:
    TLibHandleList();
    ~TLibHandleList();
    TLibHandleList(const TLibHandleList&) = delete;
    TLibHandleList& operator=(const TLibHandleList&) = delete;

    // True at once for a known ID (loaded or failed). Otherwise loads the file when the path names one
    // and records the ID either way; true when the package is loaded now.
    bool LoadLibHandle(int ID, const QString& LibPath);
    // Unloads the package of the ID and keeps the ID with a null handle.
    void FreeLibHandle(int ID);
    bool Contains(int ID) const { return fHandles.count(ID) != 0; }
    // True when the ID has a loaded package.
    bool IsLoaded(int ID) const;
    int Count() const { return int(fHandles.size()); }

private:
    std::map<int, std::unique_ptr<QLibrary>> fHandles;
    std::vector<int> fLoadOrder;
};

struct TAddressIDRec
{
    int Address = 0;
    int ID = 0;
};

// One device of a type: its slave address, the device object the descriptor made for it and its window.
struct TKVDevInfoItem
{
    int Address = 0;
    QPointer<QObject> DevObj;
    QPointer<QWidget> Child;
};
using TKVDevInfoItems = std::vector<TKVDevInfoItem>;

struct TKVDevInfoRec
{
    TKVDevInfo* Info = nullptr;
    TKVDevInfoItems Items; // at most one per address
};

// The number of device windows attached per library ID; never below 0.
class TRefCountList
{
public:
    // Raises "Error in ChangeRefCount: ..." for a step other than -1, 0, 1, for a negative step of an
    // unknown ID and for a count that would go below 0; the count is then unchanged.
    void ChangeRefCount(int ID, int Delta);
    // True when the ID is absent or its count is 0.
    bool IsRefCountZero(int ID) const;
    int RefCount(int ID) const;

private:
    std::map<int, int> fCounts;
};

// Library ID to device type, with the device objects and windows made for it. Device objects belong to
// the dictionary (Clear frees them); windows belong to the window owner given at creation, and a window
// that is destroyed elsewhere leaves the dictionary by itself.
class TKVDevInfoDic : public QObject
{
    Q_OBJECT
public:
    // AppObj owns the windows the dictionary makes.
    explicit TKVDevInfoDic(QObject* AppObj);
    ~TKVDevInfoDic() override;

    bool FindDevInfo(int ID, TKVDevInfo*& DevInfo) const;
    // ID -1 when the descriptor is not known.
    bool FindDevInfo(const TKVDevInfo* DevInfo, int& ID) const;
    TKVDevInfo* GetDevInfo(int ID) const;
    TKVDevInfo* GetDevInfo(const QObject* Obj) const;
    bool FindAddressRec(const QObject* Obj, TAddressIDRec& ARec) const;
    bool DevInfoItemExists(int ID, int Address) const;
    QWidget* FindChildInItems(int ID, int Address) const;
    bool Contains(int ID) const { return fItems.count(ID) != 0; }
    const TKVDevInfoRec* Record(int ID) const;
    std::vector<int> IDs() const;
    int Count() const { return int(fItems.size()); }

    // Nothing for a present ID. Otherwise a record with the descriptor; for an address of 0 or more also
    // the device object and, with CreateChild, its window. Item gets the last item when given.
    void AddDevInfo(int ID, TKVDevInfo* DevInfo, int Address, bool CreateChild,
                    TKVDevInfoItem* Item = nullptr);
    // The device object of the address, made when missing; nullptr for a negative address or an ID
    // without descriptor. Raises "TKVDevInfoDic: Failed to assign Base Owner" when the descriptor
    // refuses the object (which is then freed).
    QObject* CreateDevObject(int ID, int Address);
    // The window of the address, made (with its device object) when missing.
    QWidget* CreateChildControl(int ID, int Address);
    QObject* CreateDevObjectOrChild(int ID, int Address, bool CreateChild, TKVDevInfoItem* Item = nullptr);
    // Attaches a window made elsewhere; the item's index, -1 when a window is attached or the ID unknown.
    int AddChildControl(int ID, int Address, QWidget* AChild);
    // A new ID with one item holding only the window; -1 when the ID is present.
    int AddChildControlWithInfo(int ID, int Address, TKVDevInfo* DevInfo, QWidget* Child);
    bool RemoveChildControl(int ID, int Address, bool DoDelete);
    bool RemoveChildControl(QWidget* Child, bool DoDelete);
    // Frees a known window when DoFree, then detaches it.
    bool ClearChildControl(QWidget* Child, bool DoFree);
    bool ClearChildControl(int ID, int Address);
    // Drops the ID and its items without freeing anything.
    void RemoveDevInfo(int ID);
    void RemoveDevInfo(const TKVDevInfo* DevInfo);
    // Frees the device objects and/or the windows of every item and empties the dictionary.
    void Clear(bool ClearDevObj, bool ClearChild);

    TRefCountList& RefCountList() { return fRefCountList; }
    QObject* AppObj() const { return fAppObj; }

private:
    TKVDevInfoItem* FindItem(int ID, int Address);
    TKVDevInfoItem& FindOrAddItem(TKVDevInfoRec& Rec, int Address);
    void RecordChild(QWidget* Child, int Address, int ID);
    void OnChildDestroyed(QObject* Child);

    QPointer<QObject> fAppObj;
    std::map<int, TKVDevInfoRec> fItems;
    TRefCountList fRefCountList;
    std::map<const QObject*, TAddressIDRec> fReverseList;
    std::map<const QObject*, TAddressIDRec> fDevObjList;
    std::map<const TKVDevInfo*, int> fDevIDList;
};
using TKVDevInfoList = TKVDevInfoDic;

// Program-wide objects, made by InitMainProgram and freed by DoneMainProgram.
extern TLibHandleList* LibHandleList;
extern TKVDevInfoList* EmulTypeList;
extern TKVDevInfoList* ScanTypeList;
// Owner of the device windows the dictionaries and lists make (the application object).
QObject* AppObject();

// Creates the service object, the package list and both dictionaries; runs once.
void InitMainProgram();
// Closes and frees every device window left, frees the device objects, unloads the packages and frees
// the service object, in that order, so no code of an unloaded package runs; runs once.
void DoneMainProgram();
bool MainProgramReady();

// Loads the package of ID (the current device ID set first, so its descriptors register under it) and
// answers the emulation descriptor it registered: the last entry of the emulation registry only when
// the registry grew during this load. A package that is missing, fails to load, was tried before, or
// registers nothing gets a placeholder TKVDevInfo_Empty, appended to the emulation registry.
TKVDevInfo* LoadPackageEmulInfo(int ID, const QString& LibPath);
// Adds the package's emulation type to EmulTypeList with its device object for address 0; the
// descriptor taken, or nullptr when the ID was there already.
TKVDevInfo* AddEmulType(int ID, const QString& LibPath);

// Message boxes from language texts "caption|message"; "%1", "%2", ... are the arguments.
void ShowLangErrorBox(const QString& Key, const QStringList& Args);
void ShowLangInfoBox(const QString& Key, const QStringList& Args);
// Replaces each "%n" (n counted from 1) by the n-th argument.
QString ReplaceMsgArgs(const QString& Text, const QStringList& Args);
void ShowLangNotReady(const QString& DevName, const QString& LangName);
void ShowDatabaseNotFound(const QString& Path);
void ShowLibModuleNotFound(const QString& Path);
void ShowReplaceDevModule(const QStringList& Args);

// "<name> <emulation text>" for address 0, "<name> <address text with the address>" otherwise.
QString EmulDevCaption(const QString& DevName, int Address);
// Shows a device window, restoring a minimised one; a maximised one stays so.
void ShowChildForm(QWidget* Form);
// Frees a device window, with its sub-window frame when it sits in the MDI area.
void FreeChildForm(QWidget* Form);
// Stops the window's traffic (DoOnClose), so no reply reaches it once freed, then frees it.
void CloseAndFreeChildForm(QWidget* Form);
// Ctrl and Shift held now: device windows open their service form.
bool IsSecretKeyState();
