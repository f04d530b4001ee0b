#pragma once

// The frame that edits one channel of a channel list: its register-bound editors under pnlMain, "Сохранить"
// and copying the channel's settings to another channel or to all of them. Copies pair the registers of
// two channels by their names with the channel number exchanged, so a channel that lacks a register (or
// holds it with another size) is never written with the value of a different setting.

#include "uFrmPage.h"

#include <QStringList>

class TButton;
class TComboBox;
class TKVPassword;
class TKVRegLable;
class TLabel;
class TMBLetter;
class TMBReg;
class TPanel;
class TStrings;

class TChnlFrame : public TfrmPage
{
    Q_OBJECT
public:
    explicit TChnlFrame(QObject* AOwner = nullptr);

    TPanel* pnlTop;
    TKVRegLable* lblChnlName;
    TKVRegLable* lblChnlCaption;
    TButton* btnSave;
    TPanel* pnlBottom;
    TLabel* lblCopy;
    TLabel* lblNameCopy;
    TLabel* lblTo;
    TComboBox* cbbCopy;
    TButton* btnCopy;
    TPanel* pnlMain;

    TKVPassword* KVPassword = nullptr; // set by the owner, not owned
    int ChanelId() const { return fChanelId; }
    virtual void SetChanelId(int Value);

    // The other items of Value with their data modules, then "все"; nothing for a negative SelfItem.
    void LoadCopyList(TStrings* Value, int SelfItem);
    void SetDM(Tdm* Value) override;
    virtual void OnReadAllRegs(TMBLetter* Letter);
    virtual void OnWriteReg(TMBLetter*, TMBReg*) {}
    // Hand this to the editors as their change event.
    void OnCntrlChange(QObject* Sender);
    TNotifyEvent CntrlChangeEvent();
    void ChekChange();

    bool IsChange() override;
    void SaveChange() override;
    void KVUpdate() override;
    void btnSaveClick();
    void btnCopyClick();

    // Dest takes Source's value of every register both hold under the same mask; the names of Dest's
    // registers that had no partner are returned.
    virtual QStringList CopyDM(Tdm* Source, Tdm* Dest);
    // As CopyDM, bit SourceBitIndex of each source value going to bit DestBitIndex of the copy; both
    // modules end with the merged value.
    virtual QStringList CopyDMBit(Tdm* Source, Tdm* Dest, int SourceBitIndex, int DestBitIndex);
    // Settings kept outside the channel's data module; 0 after a copy to every channel.
    virtual void CopyAddidionData(int) {}
    virtual void CopyChnlData();

protected:
    // One warning naming the registers a copy skipped.
    void WarnSkipped(const QStringList& Skipped);

private:
    int fChanelId = 0;
};
