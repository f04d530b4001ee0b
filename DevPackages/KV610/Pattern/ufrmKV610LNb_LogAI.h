#pragma once

// The LNb analog-input journal page: the count asked with function 0x45 at every update, the records
// read four a request on "Прочитать" (or at once with automatic reading) and shown newest first.

#include "uFrmPage.h"
#include "uKV610LNb_AIJournal.h"

#include <QPointer>
#include <vector>

class QLabel;
class QProgressBar;
class QTableWidget;
class TButton;
class TCheckBox;
class TKV610_RootInfo;
class TMBClient;
class TModbusClient;
class TModbusTransaction;

class TfrmKV610LNb_LogAI : public TfrmPage
{
    Q_OBJECT
public:
    enum TWorkType { wtNone, wtGetCount, wtGetData };

    explicit TfrmKV610LNb_LogAI(QObject* AOwner = nullptr);
    ~TfrmKV610LNb_LogAI() override;

    TButton* btnGet;
    TCheckBox* chkAutoRead;
    QLabel* lblCount;
    QTableWidget* grd;
    QProgressBar* pb;

    void Init(TKV610_RootInfo* Info);
    void KVUpdate() override;
    void btnGetClick();
    int RecordCount() const { return fRecordCount; }
    TWorkType WorkType() const { return fWorkType; }
    // Every reply of function 0x45 the client completes; the page's state says what it answers.
    void OnCustomTransactionComplete(const QByteArray& Reply);
    void OnCustomTransactionFailed();

private:
    void SetRecordCount(int Value);
    void GetLogItems();
    void AddPoints(const QByteArray& Reply);
    void Finish();
    bool OnLine() const;

    struct TRow
    {
        int Item;
        KV610LNbAI::TRecord Record;
    };
    QPointer<TKV610_RootInfo> fInfo;
    QPointer<TMBClient> fClient;
    TWorkType fWorkType = wtNone;
    int fRecordCount = 0;
    int fCount = 0;
    std::vector<TRow> fRows;
};
