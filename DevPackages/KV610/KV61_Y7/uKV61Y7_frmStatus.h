#pragma once

// The status windows of the KV61-Y7 measurement page: one base reading its own small register group
// and showing one bit of a state register per lamp row, and the windows over it: inputs with what each
// input does in the present configuration and the BCD drive position, relays, LEDs, the tap-changer
// position and the three condition lists.

#include "Forms.h"
#include "uBasicLib.h"

#include <QPointer>
#include <QStringList>

class TButton;
class TComboBox;
class TDBMBRegsAutoFill;
class TGroupBox;
class TKV61Y7_Info;
class TKVRegImage;
class TLabel;
class TListBox;
class TMBLetter;
class TMBLetterAutoFill;
class TMBReg;
class TPanel;

namespace KV61Y7 {

class TfrmStatus : public TForm, public IMDIMeasurment
{
    Q_OBJECT
    Q_INTERFACES(IMDIMeasurment)
public:
    static constexpr int ChanelHeight = 28;
    static constexpr int ChanelWidth = 250;

    explicit TfrmStatus(QObject* AOwner = nullptr);
    ~TfrmStatus() override;

    TPanel* pnlMain;
    TMBLetterAutoFill* DBLetter;
    TDBMBRegsAutoFill* DBAutoFill;

    // Binds the group to the device's line and model database and fills it with the window's names.
    virtual void Init(TKV61Y7_Info* Info);
    // A read of the group, unless the window is hidden or its previous read is still out.
    void KVUpdate() override;
    void KVAutoUpdate() override { KVUpdate(); }
    TMBReg* Reg(const QString& Name) const;
    // The lamp row at Index (from 0) in the order made.
    TLabel* RowLabel(int Index) const { return Index >= 0 && Index < fRowLabels.size() ? fRowLabels[Index] : nullptr; }
    TKVRegImage* RowLamp(int Index) const { return Index >= 0 && Index < fRowLamps.size() ? fRowLamps[Index] : nullptr; }
    int RowCount() const { return int(fRowLamps.size()); }

protected:
    // Names the group holds besides those of the lamps.
    QStringList fExtraRegs;
    // The child of the stored caption replacements ("GlobalOptions\Replacements", on while
    // "GlobalOptions\DoReplace" is 1) that renames this window's rows; none when empty.
    QString fReplaceChild;
    void ApplyReplacements();
    // A row of a caption and a lamp on bit Bit of RegName, at column Column and row Row.
    TKVRegImage* AddLampRow(TKVRegImage* Lamp, const QString& Caption, const QString& RegName, int Bit, int Column,
                            int Row, int Width = ChanelWidth);
    // Sizes the window to its rows: Columns × Width wide, Rows × ChanelHeight + 2 high.
    void SizeToRows(int Columns, int Rows, int Width = ChanelWidth);
    virtual void AfterRead() {}
    QPointer<TKV61Y7_Info> fInfo;

private:
    QList<TLabel*> fRowLabels;
    QList<TKVRegImage*> fRowLamps;
};

// DI 01 … DI 16 of MEAS_DI, what DI 05 … DI 09 do in the present configuration, and the BCD position of
// DI 10 … DI 15.
class TfrmDIStatus : public TfrmStatus
{
    Q_OBJECT
public:
    explicit TfrmDIStatus(QObject* AOwner = nullptr);
    void Init(TKV61Y7_Info* Info) override;

    TComboBox* cbbDI05;
    QList<TLabel*> lblFunction; // DI 06 … DI 09
    TLabel* lblBCD;
    QString EmptyText;

protected:
    void AfterRead() override;
};

// KL 01 … KL 04 left and KL 05 … KL 08 right, bits 0 … 7 of MEAS_KL.
class TfrmKLStatus : public TfrmStatus
{
    Q_OBJECT
public:
    explicit TfrmKLStatus(QObject* AOwner = nullptr);
};

// VD 01 … VD 16 of MEAS_VD, VD 17 and VD 18 from bits 3 and 2 of MEAS_DI; VD 01, 02, 03 and 08 green.
class TfrmVDStatus : public TfrmStatus
{
    Q_OBJECT
public:
    explicit TfrmVDStatus(QObject* AOwner = nullptr);
};

// The logical and the physical position of the tap changer.
class TfrmRPN : public TfrmStatus
{
    Q_OBJECT
public:
    explicit TfrmRPN(QObject* AOwner = nullptr);
    TLabel* lblLogCaption;
    TLabel* lblLog;
    TLabel* lblPhisCaption;
    TLabel* lblPhis;

protected:
    void AfterRead() override;
};

// The events waiting for acknowledgement, the blockings and the device's condition: the names of the set
// bits of MEAS_Reset, MEAS_Block and MEAS_Dev.
class TfrmCondition : public TfrmStatus
{
    Q_OBJECT
public:
    explicit TfrmCondition(QObject* AOwner = nullptr);
    void Init(TKV61Y7_Info* Info) override;
    // The group captions from a text "a|b|c"; parts missing keep the captions there are.
    void SetGroupCaptions(const QString& Text);

    TGroupBox* grp[3];
    TListBox* lst[3];

protected:
    void AfterRead() override;
};

// Remote control: "Вкл." of relays 1 and 2 (raise and lower) and "Квитировать", each after the device
// password; a wrong or cancelled password sends nothing. The relay states come with the window's read.
class TfrmTU : public TfrmStatus
{
    Q_OBJECT
public:
    explicit TfrmTU(QObject* AOwner = nullptr);
    void Init(TKV61Y7_Info* Info) override;

    TButton* btnKL[2];
    TButton* btnKvit;
    // The command's coil switched on once the password was read and typed right; then a read. Nothing
    // in emulation.
    void SendCommand(const QString& RegName);

private:
    TMBLetterAutoFill* fCmdLetter;
    TDBMBRegsAutoFill* fCmdFill;
};

} // namespace KV61Y7
