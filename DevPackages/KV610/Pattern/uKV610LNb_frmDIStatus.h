#pragma once

// The discrete-input status window of the KV610-LNb measurement page: eleven inputs a group, as many
// groups as the relay's type code gives (its input count div 11), the assignment lists hidden.

#include "KV610/KV610Forms/Measurement/uKV610_frmMeasIOStatus.h"

#include <QPointer>

namespace KV610Pattern {

class TKV610LNb_DIStatus : public TfrmMeasIOStatus
{
    Q_OBJECT
public:
    explicit TKV610LNb_DIStatus(QObject* AOwner = nullptr);
    // Binds the window to the device's line and model database and builds its groups.
    void Init(TKV610_RootInfo* Info);
    // Reads the states and clears the tiles' lists, then the device's input assignments: each visible
    // tile's list gets the functions that act on its input once the global read is in.
    void KVUpdate() override;

    // A model with fixed groups (W4, W5): that many groups of eleven at the first showing, whatever the
    // type code, the lists shown or not.
    int FixedGroups = 0;
    bool ListsShown = false;
    // A refresh reads the states only after the whole-device assignment registers (with the lists), not
    // before them.
    bool StatesAfterGlobal = false;
    // Whether a refresh asks the device for the inputs' assignments (GHT asks none).
    bool AsksAssignments = true;

protected:
    // The type code may arrive after the window was made: the groups follow it at the first showing.
    void FirstInit() override;

private:
    QPointer<TKV610_RootInfo> fInfo;
};

} // namespace KV610Pattern
