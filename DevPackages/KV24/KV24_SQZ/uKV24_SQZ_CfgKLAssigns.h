#pragma once

// The dialog that sets which functions, inputs or remote commands drive one output relay (KL1 to KL5) or
// LED (VD1 to VD7), and what resets it. It has no fixed register layout: the model's configuration text
// ("KLAssigns\Config", kept by the device object) names per dialog type the register masks and the bits
// its boxes edit. Created invisibly, it also tells which registers and bits belong to an output.

#include "Forms.h"
#include "uBasicLib.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>

class TButton;
class TDBMBRegsAutoFill;
class TGroupBox;
class TKV61Common_Info;
class TKVComboBox;
class TMBLetter;
class TMBLetterAutoFill;
class TPageControl;
class TPanel;
class TRegsListContainer;
class TRegsListContainers;
class TTabSheet;

// The dialog types; a type's name is its key in the configuration text.
enum TKLType : std::uint8_t
{
    KLToOff,
    KLToOn,
    KL4,
    KL4Reset,
    KLDeshunt,
    KLVD_Set,
    KLVD_DI_Set,
    KL_Uknown
};
QString KLTypeName(TKLType Type);

// Called for every box the dialog binds: the box, its register and bit (-1: the whole register).
using TKLRegNameProc = std::function<void(QObject* Control, const QString& RegName, int BitNumber)>;

class TKV24_SQZ_CfgKLAssigns : public TForm, public IKVFrame
{
    Q_OBJECT
    Q_INTERFACES(IKVFrame)
public:
    Q_INVOKABLE explicit TKV24_SQZ_CfgKLAssigns(QObject* AOwner = nullptr);
    ~TKV24_SQZ_CfgKLAssigns() override;

    static constexpr int cRunWorkCount = 12;
    static constexpr int cRemoteCount = 8;

    void Init(TKV61Common_Info* Info, int Tag, bool Adjust, bool Design, bool Access, TKLType Type);

    // IKVFrame
    void KVUpdate() override;
    void KVAccess(bool Value) override;
    bool IsChange() override;
    void SaveChange() override;

    TKLType KLType() const { return fKLType; }
    int KLNumber() const { return fKLNumber; }
    int ActiveWidth() const { return fActiveWidth; }
    int ActiveHeight() const { return fActiveHeight; }
    TGroupBox* ActiveGroup() const { return fActiveGroup; }
    // The boxes of a group in their order.
    QList<TKVComboBox*> Combos(TGroupBox* Group) const;
    TKLRegNameProc RegNameProc;

    TPanel* pnlButtons;
    TButton* btnSave;
    TButton* btnClose;
    TPageControl* pcPages;
    TTabSheet* tsRunWorkAssigns;
    TGroupBox* gbxRunWorkAssigns;
    TTabSheet* tsRemoteControl;
    TGroupBox* gbxRemoteControl;
    TMBLetterAutoFill* DBLetter;
    TDBMBRegsAutoFill* DBAutoFill;

    void btnSaveClick(QObject* Sender);
    void btnCloseClick(QObject* Sender);

protected:
    void closeEvent(QCloseEvent* event) override;
    // A shown dialog keeps its placement in the register map's storage ("frmKLAssigns\FormSize").
    void hideEvent(QHideEvent* event) override;

private:
    QStringList RegNamesOf(TKLType Type) const;
    QString ChannelName(const QString& Mask) const;
    void SetCaptionByType();
    QString PlacementKey() const;
    void RestorePlacement();
    // Binds the boxes of Type's page; with OnlyPage that page's tab is the only one shown.
    void InitKVControls(TKLType Type, bool OnlyPage);
    void AdjustGroup(TGroupBox* Group, int LastBound);
    void WritePage(TKLType Type);
    void OnValueChange(QObject* Sender);
    void UpdateSaveButton();
    bool CanClose();
    static bool UsesRemotePage(TKLType Type);

    QPointer<TKV61Common_Info> fInfo;
    TKLType fKLType = KL_Uknown;
    TGroupBox* fActiveGroup = nullptr;
    std::unique_ptr<TRegsListContainers> fContainers;
    TRegsListContainer* fContainer = nullptr;
    QList<TKVComboBox*> fRunWork;
    QList<TKVComboBox*> fRemote;
    int fActiveWidth = 0;
    int fActiveHeight = 0;
    int fKLNumber = 0;
    int fTag = 0;
    bool fAccess = false;
    bool fDesignMode = false;
    bool fDoAdjust = false;
    bool fClosing = false;
    bool fValuesRead = false; // the relay's values of the registers are in
};

// The one dialog at a time. Creates it (freeing one left over) for the output or LED of Tag (tag mod 100 is
// its number, above 100 an LED); raises what the binding raises, with the dialog freed.
TKV24_SQZ_CfgKLAssigns* CreateKLAssignsDlg(TKV61Common_Info* Info, int Tag, TKLType Type, bool Adjust, bool Design,
                                           bool Access, const TKLRegNameProc& RegNameProc);
// Shows the dialog modally; with FreeAfter it is freed afterwards, also on error. The modal result, or -1
// without a dialog.
int ShowModalKLAssignsDlg(bool FreeAfter);
void FreeKLAssignsDlg();
TKV24_SQZ_CfgKLAssigns* KLAssignsDlg();
