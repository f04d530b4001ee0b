#pragma once

// The configuration window of a KV610-pattern model: the model's tabs in their order, each frame created
// on the window's first activation in the model's frame order, placed on its tab and initialised with the
// device object.

#include "KV610/KV610Forms/Units/ufrmDevConfig.h"

#include <QHash>
#include <QPointer>
#include <memory>

class TTabSheet;
struct TKV610PatternModel;

namespace DiagEdit {
class TDiagActionsList;
}

namespace KV610Pattern {

class TfrmConfig : public TfrmDevConfig
{
    Q_OBJECT
public:
    TfrmConfig(const TKV610PatternModel& Model, QObject* AOwner = nullptr);

    TTabSheet* Tab(const QString& Name) const { return fTabs.value(Name); }
    // The frame of that object name ("frmConfigBasic"), once created.
    TfrmPage* Frame(const QString& Name) const;

    ~TfrmConfig() override;
    void FirstActive() override;
    // The window's own list of scheme diagrams over the model's storage table, made on the first request
    // and saved and freed with the page: a second window of the model draws and frees its own modules.
    DiagEdit::TDiagActionsList* Diagrams();
    // Whether the model's storage holds the scheme of that frame: a scheme module reading a missing one
    // would append an empty row to the model database.
    bool HasStoredScheme(const QString& Frame);

private:
    const TKV610PatternModel& fModel;
    QHash<QString, TTabSheet*> fTabs;
    QHash<QString, QPointer<TfrmPage>> fFrames;
    std::unique_ptr<DiagEdit::TDiagActionsList> fDiagrams;
};

} // namespace KV610Pattern
