/*
 * Reads the analog-input journal by custom Modbus transactions and fills the table when the read
 * ends. KVUpdate asks for the count, GetLogItems then queues one request per block of records,
 * AddPoints gathers the decoded rows and Finish sorts and shows them. The client's handler hears
 * replies whoever asked for them, so fWorkType decides what a reply is taken for, and one that
 * does not fit the state is dropped. Init has to come first: without a client the page counts as
 * off line and asks for nothing.
 */
#include "ufrmKV610LNb_LogAI.h"

#include "ExceptionGuard.h"
#include "KV610/KV610Forms/Units/uKV610_DB_KV610Forms.h"
#include "KV610/KV610Forms/Units/uKV610_RootInfo.h"
#include "KV610Command.h"
#include "ModbusFrame.h"
#include "ModbusTransaction.h"
#include "StdCtrls.h"
#include "TMBClient.h"
#include "TMBConnection.h"
#include "uLanguage.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace KV610LNbAIPage {

constexpr int cStart = 1279;
constexpr int cReturn = 1280;

QString Text(int Id)
{
    // Without the forms database the number stands in for the text, so an event cell reads 1279 or
    // 1280.
    return DB_KV610_Connected() ? DB_KV610Forms->getLangValue(Id) : QString::number(Id);
}

} // namespace KV610LNbAIPage

TfrmKV610LNb_LogAI::TfrmKV610LNb_LogAI(QObject* AOwner) : TfrmPage(AOwner)
{
    SetName(QStringLiteral("frmLogAI"));
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    btnGet = new TButton(this);
    btnGet->setObjectName(QStringLiteral("btnGet"));
    btnGet->SetCaption(QStringLiteral("Прочитать"));
    btnGet->setMinimumSize(90, 25);
    btnGet->SetOnClick(TNotifyEvent([this](QObject*) { Guarded([this] { btnGetClick(); }); }));
    chkAutoRead = new TCheckBox(this);
    chkAutoRead->setObjectName(QStringLiteral("chkAutoRead"));
    chkAutoRead->SetCaption(QStringLiteral("Авточтение при обновлении"));
    chkAutoRead->setMinimumSize(200, 20);
    top->addWidget(btnGet);
    top->addWidget(chkAutoRead);
    top->addStretch();
    layout->addLayout(top);
    grd = new QTableWidget(0, 5, this);
    grd->setHorizontalHeaderLabels({QStringLiteral("Номер"), QStringLiteral("Событие"), QStringLiteral("Время"),
                                    QStringLiteral("Время AI, мс"), QStringLiteral("Время AI")});
    grd->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grd->verticalHeader()->hide();
    layout->addWidget(grd, 1);
    pb = new QProgressBar(this);
    pb->hide();
    layout->addWidget(pb);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(new QLabel(QStringLiteral("Кол-во записей:"), this));
    lblCount = new QLabel(QStringLiteral("0"), this);
    lblCount->setObjectName(QStringLiteral("lblCount"));
    bottom->addWidget(lblCount);
    bottom->addStretch();
    layout->addLayout(bottom);
}

TfrmKV610LNb_LogAI::~TfrmKV610LNb_LogAI()
{
    // The handler captures this page, so it has to leave the client's list before the page goes. A
    // client that went first has already made the pointer null.
    if (fClient) fClient->OnCastomTrunsaction.Remove(this);
}

void TfrmKV610LNb_LogAI::Init(TKV610_RootInfo* Info)
{
    fInfo = Info;
    if (!Info) return;
    fClient = Info->GetClient();
    if (fClient)
        fClient->OnCastomTrunsaction.Add(this, [this](TModbusClient*, TModbusTransaction& Transaction,
                                                       std::uint8_t Func) {
            if (Func != KV610LNbAI::cFunction) return;
            if (Transaction.Reply() != srNormalReply) {
                Guarded([&] { OnCustomTransactionFailed(); });
                return;
            }
            const QByteArray reply = Transaction.ReplyBuffer();
            Guarded([&] { OnCustomTransactionComplete(reply); });
        });
}

bool TfrmKV610LNb_LogAI::OnLine() const
{
    // An emulated connection counts as off line, just as a missing client or connection does.
    return fClient && fClient->Connection() && !fClient->Connection()->IsEmul();
}

void TfrmKV610LNb_LogAI::SetRecordCount(int Value)
{
    fRecordCount = Value;
    lblCount->setText(QString::number(Value));
    // Qt draws a 0 to 0 range as a busy bar, but the bar is shown only by GetLogItems, whose
    // callers check for a positive count.
    pb->setRange(0, std::max(0, Value));
}

void TfrmKV610LNb_LogAI::KVUpdate()
{
    TfrmPage::KVUpdate();
    // A read under way keeps its table; its replies would be taken for the count's.
    if (fWorkType == wtGetData) return;
    // The old count and rows go before the new count is asked, so the button finds zero records
    // and does nothing until the reply is in.
    SetRecordCount(0);
    fRows.clear();
    grd->setRowCount(0);
    if (!OnLine()) {
        // The journal's function goes over a serial line only: nothing would answer.
        QString text = QStringLiteral("Недоступно при этом подключении");
        if (DB_KV610_Connected() && DB_KV610Forms->Lang)
            text = DB_KV610Forms->Lang->LangReadStr(QStringLiteral("KV610Forms"), QStringLiteral("frmLogAI"),
                                                    QStringLiteral("Msg"), QStringLiteral("NotAvailable"), text);
        lblCount->setText(text);
        return;
    }
    // A second update may ask again while a count is awaited. The first count reply ends this
    // state, and the later one is dropped by the test in OnCustomTransactionComplete.
    fWorkType = wtGetCount;
    fClient->InitCustomTransaction(KV610LNbAI::cFunction, KV610LNbAI::CountRequest(KV610AIJournalCode()), this,
                                   TReplyFraming::Fixed(KV610LNbAI::CountReplySize()));
}

void TfrmKV610LNb_LogAI::btnGetClick()
{
    if (fRecordCount > 0) GetLogItems();
}

void TfrmKV610LNb_LogAI::GetLogItems()
{
    fRows.clear();
    grd->setRowCount(0);
    // The reply ends when its records are in, not at the first pause of the line.
    for (int index = 0; index < fRecordCount; index += KV610LNbAI::cRecordsPerReply)
        fClient->InitCustomTransaction(
            KV610LNbAI::cFunction, KV610LNbAI::DataRequest(KV610AIJournalCode(), index), this,
            TReplyFraming::Fixed(KV610LNbAI::DataReplySize(std::min(KV610LNbAI::cRecordsPerReply, fRecordCount - index))));
    // Place of the first record of the next reply. AddPoints reads no position from a reply, so it
    // relies on replies coming in the order of the requests.
    fCount = 0;
    pb->setValue(0);
    pb->show();
    fWorkType = wtGetData;
}

void TfrmKV610LNb_LogAI::OnCustomTransactionComplete(const QByteArray& Reply)
{
    // The reply repeats its request: a count reply ends the request bytes with 05 FF. A count asked by an
    // earlier update must not be read as records, nor records as the count.
    const bool countReply = Reply.size() >= 7 && quint8(Reply[5]) == 0x05 && quint8(Reply[6]) == 0xFF;
    // With wtNone a late data reply passes this test but matches neither branch below, so it is
    // dropped as well.
    if ((fWorkType == wtGetCount) != countReply) return;
    if (fWorkType == wtGetCount) {
        fWorkType = wtNone;
        // A count that cannot be read leaves the zero set by KVUpdate, and no automatic read
        // starts.
        if (const auto count = KV610LNbAI::RecordCountOf(Reply)) SetRecordCount(*count);
        if (fRecordCount > 0 && chkAutoRead->Checked()) GetLogItems();
    } else if (fWorkType == wtGetData) {
        AddPoints(Reply);
    }
}

void TfrmKV610LNb_LogAI::OnCustomTransactionFailed()
{
    // A reply cut short or lost ends the read with the records that came; a lost count leaves the page
    // free for the next update.
    if (fWorkType == wtGetData)
        Finish();
    else
        fWorkType = wtNone;
}

void TfrmKV610LNb_LogAI::AddPoints(const QByteArray& Reply)
{
    for (int i = 0; i < KV610LNbAI::cRecordsPerReply && fCount + i < fRecordCount; ++i) {
        const QByteArray bytes = Reply.mid(KV610LNbAI::cFirstRecordAt + KV610LNbAI::cRecordSize * i,
                                           KV610LNbAI::cRecordSize);
        try {
            // The number is the record's place in the journal, so a skipped record leaves a gap
            // and does not renumber those after it.
            fRows.push_back({fCount + i + 1, KV610LNbAI::DecodeRecord(bytes)});
        } catch (const Exception& e) {
            // A record the board cut short or garbled is left out; the read goes on to its end.
            qWarning("AI journal record %d skipped: %s", fCount + i + 1, qPrintable(e.Message()));
        }
    }
    // Steps by a full block even when records were skipped or the block was short. Ten records
    // give 4, 8 and 12; 12 ends the read, and the bar is held at 10.
    fCount += KV610LNbAI::cRecordsPerReply;
    pb->setValue(std::min(fCount, fRecordCount));
    if (fCount >= fRecordCount) Finish();
}

void TfrmKV610LNb_LogAI::Finish()
{
    pb->hide();
    fWorkType = wtNone;
    // Newest first: by the relay's time, then by the board's.
    std::stable_sort(fRows.begin(), fRows.end(), [](const TRow& a, const TRow& b) {
        if (a.Record.Time != b.Record.Time) return a.Record.Time > b.Record.Time;
        return a.Record.BoardTime > b.Record.BoardTime;
    });
    grd->setRowCount(int(fRows.size()));
    for (int r = 0; r < int(fRows.size()); ++r) {
        const KV610LNbAI::TRecord& rec = fRows[std::size_t(r)].Record;
        const QStringList cells{QString::number(r + 1),
                                KV610LNbAIPage::Text(rec.Return ? KV610LNbAIPage::cReturn : KV610LNbAIPage::cStart),
                                KV610LNbAI::TimeText(rec.Time), QString::number(rec.BoardMSec),
                                KV610LNbAI::TimeText(rec.BoardTime)};
        for (int c = 0; c < cells.size(); ++c) {
            auto* item = new QTableWidgetItem(cells[c]);
            // The first column numbers the sorted rows; the place in the journal is kept here
            // under the item's user role.
            item->setData(Qt::UserRole, fRows[std::size_t(r)].Item);
            grd->setItem(r, c, item);
        }
    }
    grd->resizeColumnsToContents();
}
