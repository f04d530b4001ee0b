#pragma once

// The register map of a KV61G device: the KV61RT map over the KV61G databases. Its global database is the
// platform's global file, opened once per process by a KV61G access object of its own; its model database
// is the file the program's variables name for the model's device-map key, opened without the interface
// database the KV61RT map asks for (the KV61G window reads none).

#include "KV61RT/Dev/Map.h"

namespace KV61G {

class TKV61G_Dev_Map : public KV61RT::TKV61RT_Dev_Map
{
    Q_OBJECT
public:
    explicit TKV61G_Dev_Map(QObject* AOwner = nullptr);

protected:
    // The program variable ("NVL_N4", "InfoCreate", "Global_DB_Path").
    QString GlobalDBFileName() const override;
    // The program variable (DevCode, "-", "DevMapPath").
    QString DevDBFileName(int DevID) const override;
    std::weak_ptr<KV61RT::TKV61RT_Dev_DB_Global>& SharedGlobalDB() const override;
    KV61RT::TKV61RT_CaptionRule DBCaptionRule() const override;
    bool DevDBNeedsCompanion() const override { return false; }
};

} // namespace KV61G
