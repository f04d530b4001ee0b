#pragma once

// The stage copy dialog: copies the settings of one stage, of stage 1 onto all stages, or of a whole
// group onto another group inside the settings image of a device window, without device traffic. The
// byte ranges come from the register tree of the cluster the template names; bit registers whose bits
// belong to single stages are copied bit by bit. One non-modal dialog per process.

#include "Forms.h"
#include "uDBTreeParser.h"
#include "uDesignTypes.h"

#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class QTimer;
class TCheckBox;
class TFDConnection;
class TGroupBox;
class TLabel;
class TPanel;
class TSpeedButton;
class TSpinEdit;
class TStatusBar;

class TfrmCopyColumn : public TForm
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmCopyColumn(QObject* AOwner = nullptr);
    ~TfrmCopyColumn() override;

    // Builds the tree when the cluster or the device changed; the number of tree items, 0 without a
    // template or tree. Takes the events and the buffer of every call.
    int Init(TFDConnection* DBCon, const TCopyStageParams& Params);
    void AcceptParams(int GroupIdx, int GroupCount, int Stage, int StageCount, int RowCount,
                      const QString& NodeText);
    void SetConstParams(const TCopyStageParams& Params);
    void SetEventParams(const TCopyEventParams& EventParams);

    bool GetSizeAndOffset(int& Size, int& Offset, int GroupIdx, int GroupCount, int Stage, int StageCount);
    QString GetSizeAndOffsetStr(int GroupIdx, int GroupCount, int Stage, int StageCount,
                                int* PSize = nullptr);
    bool CalcCopyParams(int& Size, int& Offset1, int& Offset2, int Group1, int Column1, int Group2,
                        int Column2, int GroupCount, int StageCount);
    static int CalcDestGroup(int GroupIdx, int GroupCount, bool CheckForTwo, int DefValue);

    // The three buttons.
    void CopyColumn();
    void CopyAllCols();
    void CopyGroup();
    bool CopyColumnEx(int Group1, int Column1, int Group2, int Column2, int GroupCount, int StageCount,
                      bool UsePrepEvent, bool UseCopyEvent, bool UseCompleteMsg);

    void ShowCopyResult(int ColCount, int RowCount);
    void ShowCompleteMsg();
    void tmrWaitTimer();
    void ShowHideTemplate(bool DoShow);
    void SetNodeText(const QString& Text);
    bool DevRecDiffers(const TDevInfoRec& Rec) const;
    void ShowSizesAndOffsets(int GroupIdx, int GroupCount, int Stage, int StageCount);
    // A spin edit changed: the offsets of its box, the changed state, new button hints.
    void SizesAndOffsetsEvent(QObject* Sender);
    void ButtonHintEvent(QObject* Sender);

    TDBTreeParser& Parser() { return fParser; }
    QString Template() const { return fTemplate; }
    int StartAddr() const { return fStartAddr; }
    int BitRecCount() const { return int(fBitRecs.size()); }
    const QStringList& ConfigMsgs() const { return fСonfigMsgs; }

    TStatusBar* sbTemplate;
    TPanel* pnlControls;
    TSpeedButton* sbnCopyColumn;
    TSpeedButton* sbnCopyAllCols;
    TSpeedButton* sbnCopyGroup;
    TGroupBox* gbxFromGroup;
    TLabel* lblFromGroup;
    TLabel* lblFromColumn;
    TSpinEdit* seFromGroup;
    TSpinEdit* seFromColumn;
    TStatusBar* sbSrc;
    TGroupBox* gbxToGroup;
    TLabel* Label1;
    TLabel* lblToColumn;
    TSpinEdit* seToGroup;
    TSpinEdit* seToColumn;
    TStatusBar* sbDst;
    TCheckBox* cbxSaveToDevice;
    TStatusBar* sbNodeInfo;
    QTimer* tmrWait;

private:
    // A bit register copied bit by bit; InGroup: it repeats with the group, so it is read in the source
    // group and written in the destination group.
    struct TBitReg
    {
        TTreeItemRec Rec;
        bool InGroup = false;
    };

    void CreateControls();
    void InitStatusMessages();
    void InitCaptions();
    void InitCaption(TControl* Control, int Count);
    QString LangPart(const QString& Key, int Part) const;
    QStringList LangParts(const QString& Key) const;
    void ShowLangErrorDialog(const QString& MessageKey);
    void FillBitTemplates(const QString& Text);
    void InitTwoParents(int GroupIdx, int GroupCount, int Stage, int StageCount);
    void ReadBox(TGroupBox* Box, int& Group, int& GroupCount, int& Stage, int& StageCount) const;
    // The size of one group element of the template (0 when the template does not repeat by group).
    int GroupElementSize();
    // Whether Size bytes at Src and Dst and every bit operation lie inside the buffer.
    bool MoveFits(int Src, int Dst, int Size) const;
    bool BitsFit(int Group1, int Group2, int SrcBit, int DstBit, int Count);
    void DoCopy(int SrcOffset, int DstOffset, int Size);
    void DoCopyBits(int Group1, int Group2, int SrcBitShift, int DstBitShift, int Count);
    bool DoCopyWithEvents(int Group1, int Column1, int Group2, int Column2, int SrcOffset, int DstOffset,
                          int Size, int ACount, bool UsePrepEvent, bool UseCopyEvent, bool UseCompleteMsg);
    void InvokePrepEvent(int Group1, int Column1);
    void InvokeCopyEvent(int Group2, int Column2, int ACount);
    void InvokeSaveEvent();
    void ShowState(const QString& Text);

    TDBTreeParser fParser;
    std::span<std::uint8_t> fMemSrc;
    int fStartAddr = 0;
    TDevInfoRec fDevRec;
    QString fClusterName, fTemplate, fNodeText;
    QString fChangeMsg, fCompleteMsg, fWaitingMsg;
    QStringList fСonfigMsgs, fSamePrmMsgs, fOneGroupMsgs, fBtnHints;
    std::vector<TBitReg> fBitRecs;
    std::function<QString(const QString&)> fLangFunc;
    TCopyStageEvent fPrepEvent, fCopyEvent;
    TNotifyEvent fSaveEvent;
    bool fEnableEvents = false;
    bool fTreeBuilt = false;
};

// Creates the dialog once (with the language texts of Params), opens it on the template of Params and
// shows it; an error box when the tree cannot be built. Proc is told of the dialog before it shows.
TfrmCopyColumn* ShowCopyColumnDlg(QObject* Owner, TFDConnection* DBCon, const TCopyStageParams& Params,
                                  const std::function<void(TfrmCopyColumn*)>& Proc = {});
// Creates the dialog once without language texts and shows it.
TfrmCopyColumn* ShowCopyColumnDlg(QObject* Owner, int GroupIdx, int GroupCount, int Stage, int StageCount,
                                  int RowCount, const QString& NodeText);
void FreeCopyColumnDlg();
// The dialog while it exists.
TfrmCopyColumn* CopyColumnDlg();
