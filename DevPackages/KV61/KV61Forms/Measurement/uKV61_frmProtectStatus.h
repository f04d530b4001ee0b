#pragma once

// The protection bit grid: one row per protection stage (its bit), one column per state word (start,
// operation, ...), a lamp picture per cell. The layout comes from the model's storage
// ("frmMeasurement\ProtectStatus": "Columns" and "Rows", each entry "caption=register" or
// "caption=bit"), so any model, of this family or another, shows its own grid through the same class;
// descendants change the picture rules through GetBitImageIdx, AddBitImage and HandleBitValue.

#include "Forms.h"
#include "uBasicLib.h"
#include "uKVDevInfo.h"

#include <QPointer>
#include <QStringList>
#include <QVector>
#include <memory>

class TDBMBRegsAutoFill;
class TFDConnection;
class TImageList;
class TKV61Common_Info;
class TMBClient;
class TMBLetter;
class TMBLetterAutoFill;
class TMBTypeInfo;
class TPanel;
class TQueryGroupList;
class TStringGrid;

class TKV61_frmProtectStatus : public TForm, public IUpdateStatus, public IMDIMeasurment
{
    Q_OBJECT
    Q_INTERFACES(IUpdateStatus IMDIMeasurment)
public:
    explicit TKV61_frmProtectStatus(QObject* AOwner = nullptr);
    ~TKV61_frmProtectStatus() override;

    TStringGrid* grd;
    TPanel* pnlBtn;
    TDBMBRegsAutoFill* DBAutoFill;
    TMBLetterAutoFill* DBLetter;
    // 0 clear bit, 1 start, 2 operation.
    TImageList* il;
    TUpdateStatusEvent OnUpdateStatus;

    void InitForm(TMBClient* MBClient, TMBTypeInfo* MBTypeInfo, TFDConnection* DBCon);
    virtual void Init(TKV61Common_Info* Info);
    // Lays the grid out from tab-indented layout text ("=" starts a level).
    void LoadLayoutFromText(const QString& Text);
    virtual void LoadLayout();
    // The picture of a cell: 0 for a clear bit; for a set bit the column number in columns 1 and 2, else 0.
    virtual int GetBitImageIdx(int Col, int Row, bool Bit);
    virtual void AddBitImage(int Col, int Row, bool Bit);
    virtual void HandleBitValue(int Col, int Row, bool Bit);
    virtual void ProcessRegsAfterRead();

    // IMDIMeasurment
    void KVUpdate() override;
    void KVAutoUpdate() override { KVUpdate(); }
    // IUpdateStatus
    bool IsUpdatePossible() override;
    void PostUpdateStatusMessage() override;
    bool EnableKVUpdate() { return UpdateStatus(TUpdateStatusKind::usShow); }
    void DBLetterReadAllRegs(TMBLetter* Sender);
    // The client's queue reset drops this window's outstanding read: OnDiscarded lets the queue move on.
    void WatchClientQueue(TMBClient* Client, const std::function<void()>& OnDiscarded);

    const QStringList& RegNames() const { return fRegNames; }
    const QVector<int>& BitIndexes() const { return fBitIndexes; }
    bool IsBusy() const { return fIsBusy; }

protected:
    virtual bool UpdateStatus(TUpdateStatusKind Kind);

    bool event(QEvent* e) override;
    void showEvent(QShowEvent* event) override;

    // Model differences of the layout: whether an entry is "register = caption" and "bit = caption"
    // (key first) rather than "caption = register", and how captions are translated.
    bool fLayoutKeyFirst = false;
    virtual QString RowCaption(const QString& Caption);
    virtual QString ColCaption(const QString& Caption);

    QPointer<TKV61Common_Info> fInfo;
    std::unique_ptr<TQueryGroupList> QList;
    QVector<int> fBitIndexes;
    QStringList fRegNames;
    QString KvitRegName;

private:
    void EndTurnWithoutReply();
    void FixWidth();

    bool fIsBusy = false;
    bool WasActive = false;
    QPointer<TMBClient> fWatched;
};
