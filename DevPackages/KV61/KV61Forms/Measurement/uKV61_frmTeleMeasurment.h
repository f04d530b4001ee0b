#pragma once

// The analog measurement list of a KV61 or KV24 measurement page. The channels come from the model
// database's table AnalogChannels (caption, value register, ratio register, units, formats, divisors,
// visibility); the window reads the value and ratio registers when the status queue gives it the turn
// and shows each channel in primary or secondary units. A hidden menu (right click with Ctrl on the
// tool bar) opens a window of the registers' raw bytes.

#include "KV61/KV61Forms/Measurement/uMeasRawValues.h"
#include "KV61/KV61Forms/Measurement/uTeleMeaseView.h"
#include "uBasicLib.h"
#include "uKVDevInfo.h"
#include "uMBLetters.h"
#include "uTeleMeasurment.h"

#include <QPointer>
#include <QStringList>
#include <functional>
#include <memory>

class TDataSet;
class TFDMemTable;
class TFDQuery;
class TKV61Common_Info;
class TListView;
class TMBLetter;

class TMenuItem;
class TPopupMenu;
class TDBMBRegsAutoFill;
class TFDConnection;
class TLang;
class TMBClient;
class TMBLetterAutoFill;

// What the list asks of the device it shows: each model's device object answers through these.
struct TTeleMeasDevice
{
    QPointer<QObject> Object; // the device object; the list holds it weakly
    QPointer<TMBClient> Client;
    std::function<TFDConnection*()> DBCon; // the model database as it is now
    std::function<bool()> IsEmul;
    std::function<QString()> DeviceName;
    std::function<QString()> Spec;
    std::function<QString(const QString& Key)> ReadStorage;
    std::function<void(const QString& Key, const QString& Value)> WriteStorage;
    // Binds the window's register group and fill to the device.
    std::function<void(TDBMBRegsAutoFill* Fill, TMBLetterAutoFill* Letter)> BindLetter;
};

class TKV61_frmTeleMeasurment : public TfrmTeleMeasurment, public IUpdateStatus, public IMDIMeasurment
{
    Q_OBJECT
    Q_INTERFACES(IUpdateStatus IMDIMeasurment)
public:
    explicit TKV61_frmTeleMeasurment(QObject* AOwner = nullptr);
    ~TKV61_frmTeleMeasurment() override;

    TListView* lv;
    TFDMemTable* tblValue;
    TFDQuery* tbl;
    TPopupMenu* pmHidden;
    TMenuItem* mniShowRawValues;
    TFormPlacementStore frmStorage;
    // Asked at every step of the status cycle; without it every step is allowed.
    TUpdateStatusEvent OnUpdateStatus;
    // Fired after each read for the calculated ("-") channels, with tblValue on the channel's row.
    TNotifyEvent OnCalcValue;

    virtual void Init(TKV61Common_Info* Info);
    // Sets the window up over any model's device.
    void InitDevice(const TTeleMeasDevice& Device);
    // The window's and the list columns' captions from a language table: the form's rows of (DevName,
    // FormName) and the columns' texts split at "|".
    void LoadCaptions(TLang* Lang, const QString& DevName, const QString& FormName, const QString& ColumnsText);

    // IMDIMeasurment
    void KVUpdate() override;
    void KVAutoUpdate() override { KVUpdate(); }
    // IUpdateStatus
    bool IsUpdatePossible() override;
    void PostUpdateStatusMessage() override;

    void DBLetterReadAllRegs(TMBLetter* Sender);
    virtual void ProcessRegsAfterRead();
    void UpdateListView();
    void LoadFromTableToListView();
    void LoadRegNames();
    void LoadTblColumnCaptions();
    void SetValueUnitColNames(bool Primary);
    QString GetRawValue(const QString& RegName) const;
    virtual bool GetFloatValueByName(int Id, const QString& RegName, double& Value);
    // Extended-precision factor of a register's value for 'P' (primary) or 'S' (secondary).
    virtual long double ScaleCoef(const QString&, char) { return 1.0L; }

    void actPrimaryExecute();
    void actSecondExecute();
    void actViewExecute();
    void OnViewChange(QObject* Sender, TDataSet* Data);
    void mniShowRawValuesClick();
    void OnCloseRawValues(QObject* Sender);
    void pnlTopMouseUp(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
    void lvResize();

    // The query's text, line by line.
    const QStringList& QueryLines() const { return fQueryLines; }
    const QStringList& ValueRegNamesArray() const { return fValueRegNamesArray; }
    TfmMeasRawValues* RawValuesWindow() const { return fmMeasRawValues.data(); }
    // The visibility dialog while it is open.
    TfrmTeleMeaseView* ViewDialog() const { return fViewDialog.data(); }
    bool IsBusy() const { return fIsBusy; }
    TKV61Common_Info* Info() const;
    const TTeleMeasDevice& Device() const { return fDev; }
    // Registers named by the channel table that the model database lacks, as reported.
    const QStringList& MissingRegs() const { return fMissingRegs; }
    // The client's queue reset drops this window's outstanding read: OnDiscarded lets the queue move on.
    void WatchClientQueue(const std::function<void()>& OnDiscarded);

protected:
    virtual bool UpdateStatus(TUpdateStatusKind Kind);
    virtual void AfterLoadRegNames() {}
    virtual void AssignHelpRegObjects() {}
    // The ratio register actually read for the one the channel table names.
    virtual QString RatioRegName(const QString& KTRegName) { return KTRegName; }
    // Called with the visibility dialog before it is filled.
    virtual void PrepareViewDialog(TfrmTeleMeaseView*) {}
    TFDConnection* ModelDBCon() const;
    // The model database's register map names Name.
    bool ModelHasReg(const QString& Name) const;

    bool event(QEvent* e) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

    QPointer<TKV61Common_Info> fInfo;
    TTeleMeasDevice fDev;
    QChar Code7;
    QStringList fValueRegNamesArray;

private:
    void AppendQuerySQL();
    bool EnsureQueryOpen();
    void ProcessValueRow(bool& CalcMet, QStringList& Missing);
    void FormatRow(int Id, const QString& Name, QString& Prim, QString& Sec, QStringList& Missing);
    void EndTurnWithoutReply();
    QString FormatValue(const QString& Fmt, double Value) const;
    // The language code the query's column names end in: one the table has all three columns for.
    QString CheckedColumnsLang(TFDConnection* Con) const;
    void ReportMissingRegs(const QStringList& Names);

    QStringList fQueryLines;
    QPointer<TfmMeasRawValues> fmMeasRawValues;
    QPointer<TfrmTeleMeaseView> fViewDialog;
    std::unique_ptr<TMBRegBlockList> fOptimRegList;
    QString fValueColName;
    QString fUnitColName;
    QString fLang;
    QStringList fKTRegNames;
    QStringList fValueRegNames;
    QStringList fKTRegNamesArray;
    bool fShowRawValues = false;
    bool fIsBusy = false;
    bool fHasKUnitS = true;
    QStringList fMissingRegs;
};
