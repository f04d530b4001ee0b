#pragma once

// The output-relay status window of the KV610-LNb measurement page: ten relays a group, as many groups
// as the relay's type code gives (its relay count div 10), the assignment lists hidden; a menu
// chooses between the physical and the logical assignments.

#include "KV610/KV610Forms/Measurement/uKV610_frmMeasIOStatus.h"

#include <QPointer>

class TMenuItem;
class TPopupMenu;
class TSpeedButton;

namespace KV610Pattern {

class TKV610LNb_frmKLStatus : public TfrmMeasIOStatus
{
    Q_OBJECT
public:
    explicit TKV610LNb_frmKLStatus(QObject* AOwner = nullptr);
    // Binds the window to the device's line and model database and builds its groups.
    void Init(TKV610_RootInfo* Info);
    // Relays refresh by reading their states only; with the lists shown, each visible tile's list then
    // gets the physical or the logical assignments, as "Назначения" has it checked.
    void KVUpdate() override;

    // A model with fixed groups (W4, W5): that many groups of ten at the first showing, whatever the
    // type code, the lists shown or not.
    int FixedGroups = 0;
    bool ListsShown = false;

    // "Назначения" right of "Вид": physical or logical assignments, one of the two checked.
    TSpeedButton* btnType;
    TPopupMenu* pmType;
    TMenuItem* pmPhis;
    TMenuItem* pmLogic;
    void ChooseType(TMenuItem* Item);

protected:
    // The type code may arrive after the window was made: the groups follow it at the first showing.
    void FirstInit() override;

private:
    QPointer<TKV610_RootInfo> fInfo;
};

} // namespace KV610Pattern
