#pragma once

// The configuration window of a KV610-pattern model: the model's tabs in their order, each frame created
// on the window's first activation in the model's frame order, placed on its tab and initialised with the
// device object.

#include "KV610/KV610Forms/Units/ufrmDevConfig.h"

#include <QHash>
#include <QPointer>

class TTabSheet;
struct TKV610PatternModel;

namespace KV610Pattern {

class TfrmConfig : public TfrmDevConfig
{
    Q_OBJECT
public:
    TfrmConfig(const TKV610PatternModel& Model, QObject* AOwner = nullptr);

    TTabSheet* Tab(const QString& Name) const { return fTabs.value(Name); }
    // The frame of that object name ("frmConfigBasic"), once created.
    TfrmPage* Frame(const QString& Name) const;

    void FirstActive() override;

private:
    const TKV610PatternModel& fModel;
    QHash<QString, TTabSheet*> fTabs;
    QHash<QString, QPointer<TfrmPage>> fFrames;
};

} // namespace KV610Pattern
