#pragma once

// The breaker-control inputs window of the KV610-GYD measurement tab: the states of the five
// breaker-control inputs DI45-DI49, the breaker's two coils KL41, KL42 and the analog part, beside a
// picture of the control circuit. The additional flags choose the picture (bit 5: the scheme) and mark
// DI46 and DI47 as inverted (bits 6 and 7), counted from the register's first byte.

#include "Forms.h"
#include "uBasicLib.h"

#include <QList>
#include <QPointer>

class TDBMBRegsAutoFill;
class TFDConnection;
class TImage;
class TKVRegImage;
class TKVRegLable;
class TKV610_RootInfo;
class TMBClient;
class TMBLetter;
class TMBLetterAutoFill;
class TMBTypeInfo;
class TPanel;

namespace KV610GYD {

class TfrmCntrl_BV_DI : public TForm, public IMDIMeasurment
{
    Q_OBJECT
    Q_INTERFACES(IMDIMeasurment)
public:
    explicit TfrmCntrl_BV_DI(QObject* AOwner = nullptr);
    ~TfrmCntrl_BV_DI() override;

    // One row of the status panel: its indicator and the label with its register's caption.
    struct TRow
    {
        TPanel* Panel;
        TKVRegImage* Indicator;
        TKVRegLable* Label;
    };

    TPanel* pnlMain;
    TImage* img;
    TPanel* pnlStatus;
    TMBLetterAutoFill* DBLetter;
    TDBMBRegsAutoFill* DBAutoFill;

    // Binds the window to the device's client, type information and model database (the registers once).
    void Init(TKV610_RootInfo* Info);
    void InitCntrl(TMBClient* MBClient, TMBTypeInfo* MBTypeInfo, TFDConnection* DBCon);
    // The rows top-down in the order of their tags (rows of one tag in the order of creation).
    void SortPnlStatusByTag();
    // The picture "Pic_BV_DI_1" for the scheme bit set, "Pic_BV_DI_2" otherwise; loaded only on a change.
    void LoadPic(bool Value);
    void DBLetterReadAllRegs(TMBLetter* Letter);

    // The rows by register name, in creation order.
    const QList<TRow>& Rows() const { return fRows; }
    TKVRegLable* LabelOf(const QString& RegName) const;
    // The picture's resource name as last loaded, and how often one was loaded.
    QString PicName() const { return fPicName; }
    int PicLoads() const { return fPicLoads; }

    // IMDIMeasurment
    void KVUpdate() override;
    void KVAutoUpdate() override { KVUpdate(); }

protected:
    void showEvent(QShowEvent* Event) override;

private:
    void AddRow(const char* Name, int Tag, TKVRegImage* Indicator, const QString& RegName);
    void SetLabel(const QString& RegName, bool Inverted);
    void SizeMain();

    QPointer<TKV610_RootInfo> fInfo;
    QList<TRow> fRows;
    bool fPicVaue = false;
    QString fPicName;
    int fPicLoads = 0;
    bool fFilled = false;
};

} // namespace KV610GYD
