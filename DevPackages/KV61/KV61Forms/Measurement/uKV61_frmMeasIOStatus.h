#pragma once

// The tile-group status window of a measurement page: discrete inputs, output relays or LEDs in groups
// of tiles side by side, each tile with its lamp and its assignment list; the "Вид" menu shows and hides
// whole groups. The model package names the registers (GroupRegNameMask) and refreshes the lamps in
// KVAutoUpdate.

#include "KV61/KV61Forms/Measurement/uKV61_frmMeasIOChanel.h"
#include "KV61/KV61Forms/Measurement/uKV61_frmMeasIOGroup.h"
#include "uBasicLib.h"
#include "uIO.h"
#include "uKVDevInfo.h"

#include <QList>
#include <cstdint>

class TFDConnection;
class TMBClient;
class TMBTypeInfo;
class TMenuItem;
class TPanel;
class TPopupMenu;
class TSpeedButton;
class TStrings;

class TKV61_MeasIOStatus : public TfrmIO, public IMDIMeasurment
{
    Q_OBJECT
    Q_INTERFACES(IMDIMeasurment)
public:
    explicit TKV61_MeasIOStatus(QObject* AOwner = nullptr);

    TPanel* pnlTop;
    TSpeedButton* btnView;
    TPanel* pnlGroups;
    TPopupMenu* pm;

    QList<TfrmMeasIOGroup*> GroupList;
    TfrmMeasIOChanelClass ChanelClas = MeasIOChanelClass<TfrmMeasDIChanel>();
    // The kind of tile ChanelClas makes: DI and KL tiles come four to a group by default.
    enum class TTileKind { DI, KL, VD, Other };
    TTileKind ChanelKind = TTileKind::DI;
    QString GroupRegNameMask;
    QString GroupCaptionMask;
    QString NoAppointmentStr;

    bool IsInit() const { return fIsInit; }
    int DIKLCount() const { return fDIKLCount; }
    void SetDIKLCount(int Value);

    void InitIOState(TMBClient* MBClient, TMBTypeInfo* MBTypeInfo, TFDConnection* DBCon);
    // Raises "GroupRegNameMask not set" without a mask.
    void CreateIOGroups(int DIGroupCount, int DIChanelInGroup, bool ApointmentVisible, int HeightShift);
    // The lines of List (the no-assignment text for an empty one) in the combo box of channel ChanelNumber
    // (from 1); a channel beyond the tiles is ignored.
    void SetChanelList(int ChanelNumber, const TStrings* List);
    void ClearAllChanelsList();
    void SetFormSize(bool ShowInfo);
    TMenuItem* CreateViewMenuItem(const QString& Name, const QString& Caption, int Tag);
    void DelAllIOGroups();
    int GetVisibleGroupCount() const;
    // (height << 16) | width of the first tile's combo box / lamp.
    std::uint32_t MaxSizeForChannelCombo(TControl* Control) const;
    std::uint32_t MaxSizeForChannelImage(TControl* Control) const;
    QSize GetSizeForChannel(TControl* Control, int GroupCount, int ChanelInGroup) const;
    void btnViewClick();
    void OnViewClick(QObject* Sender);
    // The tile of a channel (from 1), or nullptr.
    TfrmMeasIOChanel* Chanel(int ChanelNumber) const;

    // IMDIMeasurment
    void KVUpdate() override;
    void KVAutoUpdate() override = 0;

protected:
    virtual void FirstInit() {}
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

    int fDIKLCount = -1;
    bool fIsInit = false;
    bool fApointmentVisible = true;
    std::uint8_t fDIGroupCount = 0;
    std::uint8_t fDIChanelInGroup = 0;
    // Hiding a group keeps the window as wide as all groups (the KV610 family's windows).
    bool fKeepWidthOnHide = false;
};
