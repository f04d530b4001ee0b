#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <vector>

class QGroupBox;
class QListWidget;
class TfrmMain;
class TKVDevInfo;

// The list of emulated devices at the top of the scan panel: one entry per active device type, each
// opening that type's device window in emulation.
class TfrmVirtualList : public QWidget
{
    Q_OBJECT
public:
    TfrmVirtualList(QObject* AOwner, QWidget* AFormParent);
    // Stores the height.
    ~TfrmVirtualList() override;

    void Init(TfrmMain* AMainForm);
    void LoadHeightValue();
    bool OnlyOneDev() const { return fOnlyOneDev; }
    void SetOnlyOneDev(bool Value) { fOnlyOneDev = Value; }
    // Closes the emulated device windows and rebuilds the entries.
    void LoadDevList();
    // Rebuilds the entries from the active libraries, loading packages not yet loaded.
    void LoadDevItems();
    // Opens the window of the selected entry's device type in emulation, or brings it forward.
    void OpenDevForm();
    void UpdateUserDevInfo(QObject* Obj);
    // The entry of the object's descriptor; -1 without object, descriptor or entry.
    int FindDevObjIndex(QObject* Obj) const;
    void SelectDevInList(const QString& DevName, const QString& DevSpec);
    void ClearSelection();
    // The library ID of the selected entry; 0 when none.
    int GetCurID() const;
    // Frees the windows of real devices (address other than 0).
    void FreeDeviceForms();
    // How many times the entries were refreshed after device information arrived.
    int RefreshCount() const { return fRefreshCount; }
    QListWidget* List() const { return lst; }
    // The descriptor of entry Row; nullptr out of range.
    TKVDevInfo* EntryInfo(int Row) const;
    // Whether the entry's package is loaded and its database connected (drawn normally then).
    bool EntryLoaded(int Row) const;
    bool EntryDBConnected(int Row) const;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void AddEntry(const QString& Text, TKVDevInfo* Info);
    void ReadDevObjInfo();
    void OnEmulInfoReceived(QObject* Sender);
    QList<QWidget*> ChildForms() const;

    TfrmMain* fMainForm = nullptr;
    QPointer<QWidget> fFormParent;
    QList<QPointer<QObject>> fDevInfoList;
    std::vector<TKVDevInfo*> fEntryInfos; // one per list entry
    QGroupBox* grp;
    QListWidget* lst;
    bool fOnlyOneDev = false;
    int fRefreshCount = 0;
};
