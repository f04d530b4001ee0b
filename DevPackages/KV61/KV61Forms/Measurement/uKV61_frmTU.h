#pragma once

// The remote-control child window of a KV61 or KV24 measurement page: a grid of relay buttons, two
// breaker buttons with the breaker's picture, an oscillograph group and an acknowledgement group. The
// window only lays the buttons out; the model windows turn the presses into commands.

#include "Forms.h"
#include "uBasicLib.h"

#include <QPointer>

#include <functional>

class TButton;
class TButtonGroup;
struct TGrpButtonEvent;
class TDBMBRegsAutoFill;
class TFDConnection;
class TGroupBox;
class TImage;
class TImageList;
class TKV61Common_Info;
class TLabel;
class TMBClient;
class TMBLetterAutoFill;
class TMBTypeInfo;
class TPanel;

// The breaker state shown.
enum TQStatus
{
    QOn,
    QOff,
    QNone
};

class TKV61_frmTU : public TForm, public IMDIMeasurment
{
    Q_OBJECT
    Q_INTERFACES(IMDIMeasurment)
public:
    explicit TKV61_frmTU(QObject* AOwner = nullptr);
    ~TKV61_frmTU() override;

    TPanel* pnlLeft;
    TGroupBox* grpOscil;
    TButton* btnOscilStart;
    TPanel* pnlOscilInfo;
    TLabel* lblOscilInfo;
    TLabel* lblOscilRecTime;
    TLabel* lblOscilRecUnit;
    TGroupBox* grpQ;
    TImage* imgQ;
    TButtonGroup* btnQGroup;
    TGroupBox* grpKvit;
    TButton* btnKvit;
    TPanel* pnlRigth;
    TGroupBox* grpKL;
    TButtonGroup* btnGroup;
    TDBMBRegsAutoFill* DBAutoFill;
    TMBLetterAutoFill* DBLetter;
    TImageList* il;

    virtual void Init(TMBClient* MBClient, TMBTypeInfo* MBTypeInfo, TFDConnection* DBCon);
    void InitForm(TKV61Common_Info* Info);

    int KLCount() const { return fKLCount; }
    // Rebuilds the relay buttons for N relays (nothing when N is unchanged).
    void SetKLCount(int N);
    int KLColumns() const { return fKLCols; }
    int KLRows() const { return fKLRows; }
    TQStatus QStatus() const { return fQState; }
    void SetQStatus(TQStatus Value);
    void SetQImg(TQStatus Status);
    // The resource the breaker picture shows.
    QString QImgResName() const { return fQImgResName; }
    void LoadQBtnCaption();
    // A breaker button is on when it shows the checked picture (image 1); no picture or 0 is off.
    bool GetBtnQOnOffState(int Index) const;
    void SetBtnQOnOffState(int Index, bool Value);
    virtual bool GetKLStatus(int) { return false; }
    virtual void SetKLStatus(int, bool) {}
    // Every relay but KL08 takes a command.
    virtual bool EnableKLNumber(int Number) { return Number != 8; }
    // The models flash the relay last pressed; the base runs an empty procedure on a worker thread.
    void ShowGroupButtonFeedBack(int Number);
    int HotIndex() const { return fHotIndex; }

    // IMDIMeasurment
    void KVUpdate() override { KVAutoUpdate(); }
    void KVAutoUpdate() override;
    virtual void FirstActive();

    void btnGroupButtonClicked(int Index);
    void btnQGroupButtonClicked(int Index);

protected:
    // A button group's click handler calling Handler with the button's index, exceptions kept inside.
    static TGrpButtonEvent GroupClickEvent(QObject* Owner, std::function<void(int)> Handler);
    // Columns and rows of the relay grid; 0 leaves the choice to the window.
    virtual void GetKLColRowCount(int& Cols, int& Rows)
    {
        Cols = 0;
        Rows = 0;
    }
    virtual void SendComandKL(int, bool) {}
    virtual void SendComandQ(int, bool) {}
    virtual void Fill_TU_Regs();
    virtual QString GetButtonCaption(int) { return QString(); }

    void showEvent(QShowEvent* event) override;

    int fBtnReady = 0;
    int fHotIndex = -1;

private:
    void BuildLeftPanel();
    void BuildRightPanel();

    int fKLCount = -1;
    int fKLCols = 0;
    int fKLRows = 0;
    TQStatus fQState = QNone;
    QString fQImgResName;
};
