#pragma once

// The protection settings window of a KV610-pattern model: the group buttons, the model's protection
// functions in a list, and per function its stage tabs and settings page.

#include "KV610/KV610Forms/Units/ufrmDevSettings.h"

#include <QList>

struct TKV610PatternModel;
class TfrmSettingsChanel;
class TfrmSettingsPage;

namespace KV610Pattern {

class TfrmSettings : public TfrmDevSettings
{
    Q_OBJECT
public:
    TfrmSettings(const TKV610PatternModel& Model, QObject* AOwner = nullptr);

    int GetGroupCount() override;
    // One channel and one page per function of the model, in list order; raises "OZ info not assigned"
    // without a device object.
    void CreatelstPages() override;

    // The channel and page of function Index (list order); nullptr outside.
    TfrmSettingsChanel* Chanel(int Index) const
    {
        return Index >= 0 && Index < fChanels.size() ? fChanels[Index] : nullptr;
    }
    TfrmSettingsPage* Page(int Index) const
    {
        return Index >= 0 && Index < fPages.size() ? fPages[Index] : nullptr;
    }

private:
    const TKV610PatternModel& fModel;
    QList<TfrmSettingsChanel*> fChanels;
    QList<TfrmSettingsPage*> fPages;
};

} // namespace KV610Pattern
