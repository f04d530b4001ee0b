#pragma once

#include "Forms.h"
#include "uBasicLib.h"
#include "uKVDevInfo.h"

#include <QDateTime>
#include <QPointer>
#include <functional>

class QTimer;
class TDBMBRegsAutoFill;
class TFDConnection;
class TGroupBox;
class TJvSpinEdit;
class TLabel;
class TMBClient;
class TMBLetter;
class TMBLetterAutoFill;
class TMBTypeInfo;
class TPanel;
class TRadioGroup;
class TSpeedButton;
class TButton;
class TToolButton;
class TStringList;
class TFormDateTime;

using TFormDateTimeProc = std::function<void(TFormDateTime* Form)>;
// The computer's clock; tests put their own in.
using TNowFunc = std::function<QDateTime()>;

// Shows the date and time the device holds and offers a value to write, from the computer's clock or
// typed in. The device package names, decodes (into DevDate) and writes the registers.
class TFormDateTime : public TForm, public IMDIMeasurment
{
    Q_OBJECT
    Q_INTERFACES(IMDIMeasurment)
public:
    Q_INVOKABLE explicit TFormDateTime(QObject* AOwner = nullptr);
    ~TFormDateTime() override;

    TGroupBox* grpDevice;
    TLabel* lblDate;
    TLabel* lblTime;
    TToolButton* btnSinhron;
    TPanel* pnlSetDate;
    TRadioGroup* rg;
    TGroupBox* grpDateTime;
    TJvSpinEdit* edtDay;
    TJvSpinEdit* edtMonth;
    TJvSpinEdit* edtYear;
    TJvSpinEdit* edtHour;
    TJvSpinEdit* edtMin;
    TJvSpinEdit* edtSec;
    TButton* btnSave; // its handler belongs to the device package
    QTimer* tmr;
    TDBMBRegsAutoFill* DBAutoFill;
    TMBLetterAutoFill* DBLetter;

    QDateTime DevDate;
    TNowFunc Now;

    void Init(TMBClient* Client, TMBTypeInfo* MBTypeInfo, TFDConnection* DBCon,
              const QStringList& RegNameList, const TFormDateTimeProc& OnAllRegsRead);
    void KVUpdate() override;
    void KVAutoUpdate() override;
    // The six fields as a date-time; an impossible date raises the conversion error.
    QDateTime ReadDate() const;
    void FillFields(const QDateTime& Value);
    // The source chosen in the radio group and the toggle's state take effect.
    void SourceChanged();
    // The year field back into its range, as when it loses the focus.
    void CropYear();

protected:
    virtual void AllRegsRead();
    virtual void AllRegsWritten() {}
    void ShowLabels();
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    TFormDateTimeProc fOnAllRegsRead;
};

// The clock window as one of the status windows that take turns on the line.
class TUpdDateTimeFrame : public TFormDateTime, public IUpdateStatus
{
    Q_OBJECT
    Q_INTERFACES(IMDIMeasurment IUpdateStatus)
public:
    Q_INVOKABLE explicit TUpdDateTimeFrame(QObject* AOwner = nullptr);
    ~TUpdDateTimeFrame() override;

    TUpdateStatusEvent OnUpdateStatus;

    void KVUpdate() override;
    void PostUpdateStatusMessage() override;
    bool IsUpdatePossible() override { return isVisible(); }
    // When the client drops its queued transactions the outstanding read will never be answered.
    void WatchClientQueue(TMBClient* Client, const std::function<void()>& OnDiscarded);

protected:
    void AllRegsRead() override;
    void AllRegsWritten() override;
    void showEvent(QShowEvent* event) override;
    bool event(QEvent* e) override;

private:
    bool Ask(TUpdateStatusKind Kind);
    QPointer<TMBClient> fWatched;
};
