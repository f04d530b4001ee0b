#pragma once

#include <QObject>
#include <QString>
#include <memory>
#include <vector>

class TKVDevInfo;
class TQueryGroupList;

// The main program's device types: it loads the device packages at creation, keeps the list of
// device types the scan looks for and knows which devices have texts in the current language.
class TKVMainLib : public QObject
{
    Q_OBJECT
public:
    // Reads the language readiness list and loads every active package.
    explicit TKVMainLib(QObject* AOwner = nullptr);
    ~TKVMainLib() override;

    // Descriptors the scan looks for, in the order of the library list; not owned.
    const std::vector<TKVDevInfo*>& DevListForScan() const { return fDevListForScan; }
    // Rebuilds the scan types from the active libraries (and ScanTypeList).
    void LoadDevListForScan();
    void SaveDevListForScan();
    bool CheckDevInListForScan(const QString& DevName) const;
    // The first registered descriptor of that device name; nullptr when none.
    static TKVDevInfo* DevInfoByName(const QString& DevName);
    // Whether the device has its texts in the current language; a device that has not gets the
    // "LangNotReady" message when its name is given.
    bool LangIsReady(int ID, const QString& DevName);
    // The number of emulation descriptors after the last loading.
    int LoadedCount() const { return fLoadedCount; }

private:
    int LoadLibraries();

    std::vector<TKVDevInfo*> fDevListForScan;
    std::unique_ptr<TQueryGroupList> fLangReadyList;
    int fLoadedCount = 0;
};

// The one main library object of the run, made by the main window; nullptr before and after.
extern TKVMainLib* MainLib;
