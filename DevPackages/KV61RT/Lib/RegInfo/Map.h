#pragma once

// What one device's register model needs in one place: the libraries of structures, register types,
// clusters and Modbus access descriptions, and the transfer component. Register values are found by
// full name: cluster name, "\" and register path.

#include "Classes.h"
#include "KV61RT/Lib/RegInfo/RegPath.h"

#include <QVariant>
#include <memory>
#include <vector>

namespace KV61RT {

class TCluster;
class TClusterLib;
class TDevModBus;
class TMBInfoLib;
class TRegTypeLib;
class TRegWithData;
class TStructurLib;

class TMap : public TComponent
{
    Q_OBJECT
public:
    explicit TMap(QObject* AOwner = nullptr);
    ~TMap() override;

    // Runs the factories; called right after construction (NewKV61RTMap) so that overrides take part.
    void Create();

    static QString ClusterNameDelim() { return cClusterNameDelim; }
    static TFullClusterPath ParseFullRegPath(const QString& Value);

    TMBInfoLib* MBInfoLib() const { return fMBInfoLib; }
    // The global database fills the library; the map only uses it.
    void SetMBInfoLib(TMBInfoLib* Value) { fMBInfoLib = Value; }
    TDevModBus* ModBus() const { return fModBus; }
    void SetModBus(TDevModBus* Value) { fModBus = Value; }
    TStructurLib* StructurLib() const { return fStructurLib.get(); }
    TRegTypeLib* RegTypeLib() const { return fRegTypeLib.get(); }
    TClusterLib* ClusterLib() const { return fClusterLib; }

    TCluster* FindCluster(const QString& ClusterName) const;
    QVariant GetVarValueOfReg(const QString& ClusterName, const QString& RegPath) const;
    bool TryGetRegValueByName(const QString& RegName, QVariant& Value) const;
    QVariant GetRegValueByName(const QString& RegName) const;
    QString GetRegStrValue(const QString& RegName) const;
    bool TryGetDirRegsWithData(const QString& DirName, std::vector<TRegWithData*>& Value) const;
    bool TryGetDirRegsWithData(const TFullClusterPath& ClusterPath, std::vector<TRegWithData*>& Value) const;
    QString GetDirStrValue(const QString& DirName) const;
    // The client's server address is 0: the device is emulated.
    bool Emul() const;
    bool IsConnectionActive() const;

protected:
    virtual void CreateStructurLib();
    virtual void CreateRegTypeLib();
    virtual void CreateClusterLib();
    virtual void CreateModBus();
    virtual void DestroyClassVar();

    TMBInfoLib* fMBInfoLib = nullptr;
    TDevModBus* fModBus = nullptr;              // owned as a child
    std::shared_ptr<TStructurLib> fStructurLib; // may be shared with other maps
    std::shared_ptr<TRegTypeLib> fRegTypeLib;
    TClusterLib* fClusterLib = nullptr; // owned as a child
};

template <class T> T* NewKV61RTMap(QObject* AOwner = nullptr)
{
    auto* map = new T(AOwner);
    map->Create();
    return map;
}

} // namespace KV61RT
