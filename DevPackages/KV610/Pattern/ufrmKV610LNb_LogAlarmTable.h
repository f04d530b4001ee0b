#pragma once

// The alarm journal page of the KV610-pattern models: fault records of file 256 decoded by "sAlarmLog"
// after the bytes are put in the order the structure describes, the stage's acceleration added to the
// event text; for LNb (100-byte records) also the stage's mode and the line and loop values computed from
// the recorded phasors, for W4 and W5 (72 and 82 bytes) the acceleration bit named by the event code.

#include "DynArrays.h"
#include "KV610/KV610Forms/Log/ufrmKV610_LogAlarmTable.h"

#include <QPointer>
#include <QStringList>

#include <functional>

class TKV610_RootInfo;
class QTimer;
class TMBClient;
class TMBRegTypeList;
class TStrings;
struct TKV610PatternModel;

// The lines the journal exports put above their tables: the export time and the device's name,
// type code, serial number, substation and feeder, each "<caption> : <value>", the captions the six of
// Captions or else texts 94…99.
void KV610JournalHeaders(TKV610_RootInfo* Info, TStrings* Lines, const QStringList& Captions = {});

class TfrmKV610LNb_LogAlarmTable : public TfrmKV610_LogAlarmTable
{
    Q_OBJECT
public:
    // Model: the model's record, LNb's when none.
    explicit TfrmKV610LNb_LogAlarmTable(QObject* AOwner = nullptr, const TKV610PatternModel* Model = nullptr);
    ~TfrmKV610LNb_LogAlarmTable() override;

    void Init(TKV610_RootInfo* Info);
    void KVUpdate() override;
    // "Прочитать": the count again, then the journal; asked while the client still has a request
    // pending, the read starts once the line is free.
    void btnGetClick();
    bool Reading() const { return fExpected >= 0 || fWantLog; }
    // A read asked for and waiting for the line.
    bool ReadAsked() const { return fGetAsked; }
    // The lines the exports put above the table.
    void OnNeedHeders(TStrings* Lines) override;
    // A cell button of the grid: the system beep where the model wants it, else nothing.
    void grdButtonClick(int ACol, int ARow);
    // Puts the columns of the fields the list's items name first, in the list's order; a name without a
    // column is skipped. The order stays after the next read.
    void SortByList(const TMBRegTypeList& List);
    // Replaces the system beep (tests); empty gives it back.
    static void SetBeepHook(std::function<void()> Hook);

private:
    void MoveComputedColumnsLast();
    void ApplySortedFields();
    // Starts the asked read when the client has nothing pending; else tries again shortly.
    void StartAskedRead();
    void CountArrived(int Count);
    // Code: the record's stage code, whose user-defined name follows the code's text.
    void CompleteRow(int Code);
    // W4 and W5: the acceleration bit that "lstAlarmLog_Fast_RegBit" names for the code.
    void CompleteRowByFastList(int Code);
    // The "Damage" field of the last row: "-" unless the code text names the model's damage text.
    void MarkDamage();
    // The user-defined name of stage code Code ("sLog_Alg_Work" names its register); empty without one.
    QString UserName(int Code) const;
    void CalculateRow();
    // An error line: the model's prefix for the failed step and the message, or the family's text and
    // the message.
    QString ErrorLine(const QString& Step, int TextId, const QString& Message) const;
    void Finish();

    const TKV610PatternModel& fModel;
    QPointer<TKV610_RootInfo> fDevInfo;
    QPointer<TMBClient> fClient;
    bool fGetAsked = false; // "Прочитать" pressed, the read not started yet
    QTimer* fRetry = nullptr;
    QStringList fSortedFields;
    bool fWantLog = false;
    int fExpected = -1; // records still to come while a read runs
    TBytes fLastRecord; // the line last added, as the page laid it out
    QStringList fUserNameRegs; // the stages' user-name registers, expanded
};
