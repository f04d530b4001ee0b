#pragma once

// The DF function of the LNb settings window: eight stages (one per additional function) in every setting
// group, its registers given by the mask table below.

#include "uKV610LNb_SettingsChanels.h"

#include <QStringList>

struct TKV610SettingsFunc;

namespace KV610Pattern {

struct TKV610ModelTables;

// Its masks are LNb's unless the model's function table gives others; the page builds from the masks of
// the module it is bound to.
class TfrmDFSettingsChanel : public TSettingsChanel
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmDFSettingsChanel(QObject* AOwner = nullptr);

    // "!" the group (two digits), "%" the stage: signals 1-16, the two inversion registers, logic, timer;
    // InvVS: signals 1-16, the one inversion register "_InvVS", logic, timer (19 masks).
    static QStringList RegsName(bool InvVS = false);

    // Eight stages; the groups and tab caption of the model's DF table (the model's groups and text 162
    // without one), the masks of its page.
    void InitByModel(TKV610_RootInfo* Info);
};

// The DF entry of a model's settings functions: eight stages, list text 7, the tab caption and masks of
// the model's DF table.
TKV610SettingsFunc DFSettingsFunc(const TKV610ModelTables& Tables);

} // namespace KV610Pattern
