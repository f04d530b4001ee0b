#pragma once

// The channel windows of the KV24-SOLK measurement page: inputs, outputs and LEDs, one row per channel
// with its name and an indicator of one bit of the window's state register, in columns of rows. A window
// reads only when the package's status queue gives it the turn, and only while the measurement tab is
// the one shown.

#include "Forms.h"
#include "KV61/KV61Forms/Measurement/uTeleMeaseView.h"
#include "uBasicLib.h"
#include "uKVDevInfo.h"

#include <QList>

class TDBMBRegsAutoFill;
class TFDConnection;
class TKVRegImage;
class TKVRegLable;
class TLabel;
class TMBClient;
class TMBLetter;
class TMBLetterAutoFill;
class TMBTypeInfo;
class TPanel;
class TStatusQueue;

class TKV61Common_Info;

namespace KV24 {

// The window's captions from the program's language table, form FormName of "KV61Forms".
void LoadSOLKFormCaptions(TForm* Form, const QString& FormName);
// Placements kept in the device's model storage.
void BindFormStorage(TFormPlacementStore& Store, TKV61Common_Info* Info);

} // namespace KV24

// One channel row: its name in bold and the indicator.
class TKV24SOLK_ChanelFrame : public TFrame
{
    Q_OBJECT
public:
    // Takes Indicator as its own.
    TKV24SOLK_ChanelFrame(QObject* AOwner, TKVRegImage* Indicator);
    TLabel* lbl;
    TKVRegImage* img;
    // Binds the indicator to the window's group and filler; the row becomes ChanelHeight high.
    virtual void Init(TMBLetterAutoFill* DBLetter, TDBMBRegsAutoFill* DBAutoFill, int ChanelHeight);
};

// An LED row, whose second label shows the name of the LED's bit from the register's type.
class TKV24SOLK_VDChanelFrame : public TKV24SOLK_ChanelFrame
{
    Q_OBJECT
public:
    TKV24SOLK_VDChanelFrame(QObject* AOwner, TKVRegImage* Indicator);
    TKVRegLable* lblName;
    void Init(TMBLetterAutoFill* DBLetter, TDBMBRegsAutoFill* DBAutoFill, int ChanelHeight) override;
};

class TKV24SOLK_frmStatus : public TForm, public IUpdateStatus, public IMDIMeasurment
{
    Q_OBJECT
    Q_INTERFACES(IUpdateStatus IMDIMeasurment)
public:
    explicit TKV24SOLK_frmStatus(QObject* AOwner = nullptr);
    ~TKV24SOLK_frmStatus() override;

    TPanel* pnlMain;
    TMBLetterAutoFill* DBLetter;
    TDBMBRegsAutoFill* DBAutoFill;
    // Size and place under "<window name>\" of the model's storage.
    TFormPlacementStore frmStorage;
    int ChanelHeight = 28;
    int ChanelWidth = 210;

    // The filler reads the model database DBCon, the group talks to Client with TypeInfo; the registers
    // the indicators named are made, the panel sized to the columns, and a first read asked for.
    void Init(TMBClient* Client, TMBTypeInfo* TypeInfo, TFDConnection* DBCon);
    // Width: the columns times ChanelWidth; height: the longest column's rows times ChanelHeight, plus 2.
    void pnlMainAutoSize();
    QList<TPanel*> Columns() const { return fColumns; }
    QList<TKV24SOLK_ChanelFrame*> Chanels() const { return fChanels; }

    // IMDIMeasurment
    void KVUpdate() override;
    void KVAutoUpdate() override { KVUpdate(); }
    // IUpdateStatus: the measurement page owning the window shows its tab, and the window is showing.
    bool IsUpdatePossible() override;
    void PostUpdateStatusMessage() override;

    // A step of the window's turn, asked of the package's queue (every step is allowed without one).
    bool UpdateStatus(TUpdateStatusKind Kind);

protected:
    // A column of the rows First..Last (numbered from 1), each made by Make and named Prefix + number.
    using TChanelMaker = std::function<TKV24SOLK_ChanelFrame*(int Number)>;
    void AddColumn(int First, int Last, const TChanelMaker& Make);
    virtual void ProcessRegsAfterRead() {}
    void DBLetterReadAllRegs(TMBLetter* Sender);
    void pnlMainResize();

    bool event(QEvent* e) override;
    void showEvent(QShowEvent* event) override;

private:
    QList<TPanel*> fColumns;
    QList<TKV24SOLK_ChanelFrame*> fChanels;
};
