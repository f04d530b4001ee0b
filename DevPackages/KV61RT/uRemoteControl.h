#pragma once

// The remote-control page of the device window: buttons sending the relay's commands (acknowledge, reset,
// switch off and on, output-relay commands, further command groups) as the model's layout text arranges
// them, the switch and output-relay states read back into the state image, and the oscillograph's start
// parameters from the settings. The relay guards its commands itself (key blocks, error codes in the
// reply), so nothing is asked before a command goes out.

#include "Forms.h"
#include "Graphics.h"
#include "uBaseTypes.h"
#include "uControlGrid.h"

#include <QHash>
#include <QList>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

class TButtonGroup;
class TDevModBusProxyExt;
class TGroupBox;
class TImageList;
class TLabel;
class TPanel;
class TQueryList;
class TStrings;
class TWinControl;

namespace KV61RT {

class TCluster;
class TKV61RT_Dev_Map;
class TRegWithData;

enum TControlMoveType
{
    cmtEnter,
    cmtExit
};

// The remote-control reply errors. Their own namespace: the log grid has a TErrorType of its own in
// this package.
namespace uRemoteControl {
enum TErrorType
{
    etNotImplemented,
    etDisabledByOptions,
    etBlockedByKey,
    etWrongValue,
    etUknownError
};
} // namespace uRemoteControl

// One group of the layout text.
struct TRemContInfo
{
    QPointer<TWinControl> Cnt; // the group box "gbx" + Name
    int Address = 0;           // register of the group's commands; -1 hides the group
    int Count = 0;             // buttons
    QPoint Start, Space, Margin, BtnSize;
    TSizeMetric Metric;
    TColor ButtonColor = 0;
    TColor EnterColor = 0;
    QString Name;
    QString Title;
    QString Caption;
    QList<int> Values; // command parameters per button
    bool AddButtons = false;
};

struct TCmdFuncInfo
{
    quint8 FunNum = 0;   // the Modbus function of every command
    quint16 Command = 0; // the command word
};

// A state block of the state cluster: where the relay keeps it and where the image holds it.
struct TRemContStateBlock
{
    int Addr = -1; // device address, -1 not found
    int Offset = 0;
    int Size = 0;
};

class TfrmRemCont : public TFrame
{
    Q_OBJECT
public:
    enum TCommandKind
    {
        ckSingle,
        ckRelay,
        ckSwitch,
        ckGroup
    };

    Q_INVOKABLE explicit TfrmRemCont(QObject* AOwner = nullptr);
    ~TfrmRemCont() override;

    // Builds the page from the map's stored layout; raises "FillKLStateAddr: Failed to get KLStatePtr"
    // when the physical map names no output-relay block.
    void Init(TKV61RT_Dev_Map* Map);
    // The oscillograph start parameters from the settings image; no device traffic.
    void ReadOscilParams();

    // The five request bytes a command of the group sends for the button (kind decides the third byte).
    TBytes CommandRequest(TCommandKind Kind, int Group, int Button) const;
    static QString RequestText(const TBytes& Request);
    // A register of the cluster by its path, else the first whose path ends in "_" + Name (settings keep
    // their registers inside structures).
    static TRegWithData* FindClusterReg(const TCluster* Cluster, const QString& Name);
    // The oscillograph labels of a remote control, shared by both platforms' frames: the duration (register
    // OSC_TZAP through TimeMask) and the start permission (EnsTC[OSC]: its value, or with StartBitName its
    // first bit's name); "<Not found>" for a register the settings lack.
    static void ShowOscilLabels(const TCluster* Settings, TLabel* Time, TLabel* Start, const QString& TimeMask,
                                bool StartBitName);

    // --- what the page holds, for the window and tests ---
    const std::vector<TRemContInfo>& RCA() const { return fRCA; }
    const TCmdFuncInfo& CmdInfo() const { return fCmdInfo; }
    const TRemContStateBlock& KLState() const { return fKL; }
    const TRemContStateBlock& SWState() const { return fSW; }
    int SWIndex(int i) const { return i == 0 || i == 1 ? fSWIndexes[i] : -1; }
    TControlGrid* KLGrid() const { return fKLGrid.get(); }
    int KLButtonDelay() const { return fKLButtonDelay; }
    TColor KLButtonColor() const { return fKLButtonColor; }
    bool SaveCluster() const { return fSaveCluster; }
    QString PropDic(const QString& Key) const { return fPropDic.value(Key); }
    QString ErrorDic(const QString& Key) const { return fErrorDic.value(Key); }

    TPanel* pnlLeft = nullptr;
    TGroupBox* gbxAckn = nullptr;
    TPanel* btnAckn = nullptr;
    TGroupBox* gbxOsc = nullptr;
    TLabel* lblDuration = nullptr;
    TLabel* lbl_Oscil_Time = nullptr;
    TLabel* lblStart = nullptr;
    TLabel* lblStartEnabled = nullptr;
    TPanel* btn_Oscil_Start = nullptr;
    TGroupBox* gbxSwitch = nullptr;
    TButtonGroup* btgSwitch = nullptr;
    TGroupBox* gbxReset = nullptr;
    TPanel* btnReset = nullptr;
    TGroupBox* gbxKLCont = nullptr;
    TPanel* pnlGrid = nullptr;
    TImageList* Images = nullptr;

    // Hover colours of the form's panel buttons (bound by the form text).
    Q_INVOKABLE void PanelMouseEnter(QObject* Sender);
    Q_INVOKABLE void PanelMouseLeave(QObject* Sender);

protected:
    void showEvent(QShowEvent* Event) override;

private:
    void LoadImages();
    void FillStateBlocks();
    bool FindStateBlock(const QString& Name, TRemContStateBlock& Block, bool Switch);
    void FillRCA();
    void FillGroup(int Index, const QString& Key, TQueryList* Entry, TColor EnterColor, TColor ExitColor);
    void ApplyProps(QObject* Control, TStrings* Props, const TRemContInfo& Info);
    void InitGroups();
    void LoadCaptions();
    int GroupOfTag(const QObject* Control) const;

    void SingleClick(QObject* Sender);
    void RelayClick(QObject* Sender);
    void RelayEnter(QObject* Sender);
    void RelayExit(QObject* Sender);
    void ButtonGroupClick(QObject* Sender, int Index);
    void SendCommand(TCommandKind Kind, int Group, int Button, QObject* Sender);
    void CommandDone(TCommandKind Kind, int Group, int Button, QPointer<QObject> Sender);
    void EmulCommand(TCommandKind Kind, int Group, int Button, QObject* Sender, const TBytes& Request);
    void ShowErrorMessage(int Code, int Group);
    void ShowKeyMessage(const QString& Key, TCustomDialogType Type);
    void TransferFailed();
    // One request through the proxy; OnReply gets DataSize bytes after the function code, later on the
    // main thread. A failed or short reply shows the device error instead.
    void RunRequest(const TBytes& Request, int DataSize, std::function<void(const TBytes& Data)> OnReply);

    void ReadKLState(int Relay, QPointer<QObject> Button);
    void ReadSWState(bool ShowDone);
    void ShowSwitch();
    void FlashButton(QObject* Button, bool Lowered);
    // The state image bytes of a block; empty when the cluster no longer holds them.
    TMemBlock BlockBytes(const TRemContStateBlock& Block) const;
    // The maker's memory read (0x44) of Count bytes at a 24-bit address.
    static TBytes StateReadRequest(int Addr, int Count);
    static bool BlockBit(const TMemBlock& Bytes, int Bit);
    static void SetBlockBit(const TMemBlock& Bytes, int Bit, bool Value);
    bool Emul() const;

    QPointer<TKV61RT_Dev_Map> fMap;
    TDevModBusProxyExt* fDevExt = nullptr;
    QPointer<TCluster> fCluster; // GlobalState
    std::unique_ptr<TQueryList> fQList;
    QHash<QString, QString> fPropDic;
    QHash<QString, QString> fErrorDic;
    std::vector<TRemContInfo> fRCA;
    TCmdFuncInfo fCmdInfo;
    TRemContStateBlock fKL, fSW;
    int fSWIndexes[2] = {-1, -1};
    std::unique_ptr<TControlGrid> fKLGrid;
    TColor fKLButtonColor = clGreen;
    int fKLButtonDelay = 800;
    TColor fBtnEnterColor = 16511461;
    TColor fBtnExitColor = 14803425;
    bool fSaveCluster = false;
    struct TFlashState
    {
        QPointer<QObject> Button;
        int Bevel = 0;
        TColor Color = 0;
        int Style = 0;
        int Generation = 0; // the latest flash; an earlier one's end leaves the button alone
    };
    std::vector<TFlashState> fFlashing;
};

} // namespace KV61RT
