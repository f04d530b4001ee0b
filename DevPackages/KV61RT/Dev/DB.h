#pragma once

#include "KV61RT/Lib/DB.h"
#include "KV61RT/Lib/RegInfo/Routines.h"

namespace KV61RT {

// The database of one device model: its clusters, structures, types, images and names.
class TKV61RT_Dev_DB : public TKV61RT_Lib_DB
{
    Q_OBJECT
public:
    explicit TKV61RT_Dev_DB(QObject* AOwner = nullptr);

    // Reads the model's names from the settings store; "<Error>" for each one missing.
    virtual void Init();
    void InitDB(const QString& Path) override;
    const TDevName& DevName() const { return fDevName; }
    void SetDevName(const TDevName& Value) { fDevName = Value; }

public slots:
    void conAfterConnect() { Init(); }

private:
    TDevName fDevName;
};

} // namespace KV61RT
