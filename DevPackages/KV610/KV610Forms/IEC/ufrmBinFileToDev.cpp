#include "ufrmBinFileToDev.h"

#include "ExceptionGuard.h"
#include "ExtCtrls.h"
#include "FileDialogs.h"
#include "KV610/KV610Forms/IEC/uIECDBNames.h"
#include "KV610/KV610Forms/Units/uKV610_DB_KV610Forms.h"
#include "ModbusConnection.h"
#include "ModbusTransaction.h"
#include "StdCtrls.h"
#include "StdCtrlsExt.h"
#include "TEncoding.h"
#include "TLetterOwnerInfo.h"
#include "TMBConnection.h"
#include "TMBRTUConnection.h"
#include "TMBReg.h"
#include "TMBRegs.h"
#include "uDBAutoFill.h"
#include "uKVDevInfo.h"
#include "uLanguage.h"
#include "uMBLetters.h"

#include <QFile>
#include <QFileInfo>

QPointer<TfrmBinFileToDev> frmBinFileToDev;

namespace {

const QString cRegGooseInfo = QStringLiteral("COM_GooseInfo");
constexpr std::uint8_t cFuncWrite = 0x65;
constexpr std::uint8_t cFuncBoard = 0x68;
const QString cWriteFailed = QStringLiteral("Запись не выполнена");

} // namespace

TfrmBinFileToDev::TfrmBinFileToDev(QObject* AOwner) : TForm(AOwner)
{
    SetName(QStringLiteral("frmBinFileToDev"));
    SetCaption(QStringLiteral("Записать бинарный файл в устройство"));
    SetBorderStyle(bsDialog);
    SetPosition(poOwnerFormCenter);
    SetClientWidth(303);
    SetClientHeight(173);
    Padding()->SetLeft(5);
    Padding()->SetTop(5);
    Padding()->SetRight(5);
    Padding()->SetBottom(5);

    edtFileName = new TJvFilenameEdit(this);
    edtFileName->SetName(QStringLiteral("edtFileName"));
    edtFileName->SetParent(this);
    edtFileName->SetAlign(alTop);
    edtFileName->SetDefaultExt(QStringLiteral(".bin"));
    edtFileName->SetFilter(QStringLiteral("Файл с данными|*.bin"));
    edtFileName->SetText(QString());

    pnlBtn = new TPanel(this);
    pnlBtn->SetName(QStringLiteral("pnlBtn"));
    pnlBtn->SetParent(this);
    pnlBtn->SetAlign(alBottom);
    pnlBtn->SetHeight(35);
    pnlBtn->SetBevelOuter(bvNone);
    pnlBtn->SetCaption(QString());
    btnOk = new TButton(this);
    btnOk->SetName(QStringLiteral("btnOk"));
    btnOk->SetParent(pnlBtn);
    btnOk->SetCaption(QStringLiteral("Записать"));
    btnOk->SetBounds(58, 6, 90, 25);
    btnOk->SetOnClick(TNotifyEvent([this](QObject*) { Guarded([this] { btnOkClick(); }); }));
    btnCancel = new TButton(this);
    btnCancel->SetName(QStringLiteral("btnCancel"));
    btnCancel->SetParent(pnlBtn);
    btnCancel->SetCaption(QStringLiteral("Закрыть"));
    btnCancel->SetBounds(155, 6, 90, 25);
    btnCancel->SetCancel(true);
    btnCancel->SetModalResult(mrCancel);

    mm = new TMemo(this);
    mm->SetName(QStringLiteral("mm"));
    mm->SetParent(this);
    mm->SetAlign(alClient);
    mm->SetReadOnly(true);
    mm->SetScrollBars(ssVertical);

    DBAutoFill = new TDBMBRegsAutoFill(this);
    DBAutoFill->SetName(QStringLiteral("DBAutoFill"));
    DBLetter = new TMBLetterAutoFill(this);
    DBLetter->SetName(QStringLiteral("DBLetter"));
    DBAutoFill->SetMBLetter(DBLetter);

    if (DB_KV610_Connected() && DB_KV610Forms->Lang)
        DB_KV610Forms->Lang->LangLoadFormCaptions(QStringLiteral("DezUdivu"), Name(), this);
    frmBinFileToDev = this;
}

TfrmBinFileToDev::~TfrmBinFileToDev()
{
    if (frmBinFileToDev == this) frmBinFileToDev = nullptr;
    // A confirmation still under way must not leave the line at its short time-out.
    RestoreTimeOut();
    if (fClient) {
        fClient->OnCastomTrunsaction.Remove(this);
        fClient->OnWrite = fOldOnWrite;
    }
}

TMBClient* TfrmBinFileToDev::Client() const
{
    return fClient.data();
}

TModbusConnection* TfrmBinFileToDev::Line() const
{
    return fClient && fClient->Connection() ? fClient->Connection()->RTU() : nullptr;
}

void TfrmBinFileToDev::SetInfo(IDevInfo* Info)
{
    if (fClient) {
        fClient->OnCastomTrunsaction.Remove(this);
        fClient->OnWrite = fOldOnWrite;
        fClient = nullptr;
    }
    fInfo = Info;
    if (!Info) return;
    fClient = Info->GetClient();
    DBLetter->SetClient(fClient);
    if (DB_KV610Forms) {
        DBLetter->Regs()->SetMBTypeInfo(DB_KV610Forms->ti);
        DBAutoFill->SetDBConnection(DB_KV610Forms->DBCon);
    }
    if (!fClient) return;
    fClient->OnCastomTrunsaction.Add(this, [this](TModbusClient* c, TModbusTransaction& t, std::uint8_t cmd) {
        OnWrite(c, t, cmd);
    });
    fOldOnWrite = fClient->OnWrite;
    fClient->OnWrite = [this](TMBClient* c, TServerReply r, std::uint8_t f, std::uint32_t s, const TBytes& v,
                              TLetterOwner o) { OnWriteData(c, r, f, s, v, o); };
}

void TfrmBinFileToDev::showEvent(QShowEvent* event)
{
    TForm::showEvent(event);
    if (fShown) return;
    fShown = true;
    Guarded([this] { DataToDev(BinAr); });
}

void TfrmBinFileToDev::btnOkClick()
{
    const QString name = edtFileName->FileName();
    if (!fInfo || name.isEmpty() || !QFileInfo(name).isFile()) return;
    BinFileToDev(name);
}

void TfrmBinFileToDev::BinFileToDev(const QString& FileName)
{
    QFile file(FileName);
    if (!file.open(QIODevice::ReadOnly)) return;
    DataToDev(file.readAll());
}

void TfrmBinFileToDev::DataToDev(const TBytes& Value)
{
    if (Value.isEmpty() || !fClient || !Line()) return;
    // Only a register the forms database describes is filled; without it nothing is written.
    DBAutoFill->RegNameList()->Clear();
    for (const QString& name : KV610IEC::NamesInDB(DBAutoFill->DBConnection(), {cRegGooseInfo}))
        DBAutoFill->RegNameList()->Add(name);
    if (DBAutoFill->RegNameList()->Count() == 0) return;
    DBAutoFill->FillRegs();
    TMBReg* reg = DBLetter->Regs()->GetItemByName(cRegGooseInfo);
    if (!reg) return;
    // The area byte stays; the 16-bit start address wraps within it.
    const std::uint8_t area = std::uint8_t(reg->Adress() >> 16);
    std::uint16_t start = std::uint16_t(reg->Adress() & 0xFFFF);
    fLetterCount = 0;
    mm->Clear();
    qsizetype remaining = Value.size();
    while (remaining > 0) {
        const qsizetype n = std::min<qsizetype>(remaining, cChunkBytes);
        TBytes data;
        data.append(char(area));
        data.append(char(start >> 8));
        data.append(char(start & 0xFF));
        data.append(char(n));
        data.append(Value.mid(Value.size() - remaining, n));
        fClient->InitCustomTransaction(cFuncWrite, data, this);
        start = std::uint16_t(start + cChunkBytes);
        remaining -= n;
        ++fLetterCount;
    }
}

void TfrmBinFileToDev::OnWriteData(TMBClient* Client, TServerReply ServerReply, std::uint8_t Func,
                                   std::uint32_t StartReg, const TBytes& Values, TLetterOwner LetterOwner)
{
    if (LetterOwner != this) {
        if (fOldOnWrite) fOldOnWrite(Client, ServerReply, Func, StartReg, Values, LetterOwner);
        return;
    }
    if (Func != cFuncWrite || fLetterCount <= 0) return;
    if (ServerReply != srNormalReply) {
        // A binary with a chunk missing is of no use to the board: no confirmation, and the user is
        // told; the replies to the chunks still queued are not counted.
        fLetterCount = 0;
        Failed();
        return;
    }
    if (--fLetterCount == 0) ConfirmChek();
}

void TfrmBinFileToDev::ConfirmChek()
{
    TModbusConnection* line = Line();
    if (!line || !fClient) return;
    if (!fTimeOutSaved) {
        fTimeOut = line->ReceiveTimeout();
        fTimeOutSaved = true;
    }
    line->SetReceiveTimeout(cConfirmTimeoutMs);
    TBytes data;
    data.append(char(0x33));
    data.append(char(0x00));
    if (!fClient->InitCustomTransaction(cFuncBoard, data, this)) {
        RestoreTimeOut();
        Failed();
    }
}

void TfrmBinFileToDev::OnWrite(TModbusClient*, TModbusTransaction& Transaction, std::uint8_t Command)
{
    if (Command != cFuncBoard) return;
    const auto* info = dynamic_cast<const TLetterOwnerInfo*>(Transaction.Info().UserData.get());
    if (!info || info->LetterOwner != this) return;
    RestoreTimeOut();
    if (Transaction.Reply() != srNormalReply) {
        Failed();
        return;
    }
    const QByteArray reply = Transaction.ReplyBuffer();
    if (reply.size() < 5 || std::uint8_t(reply[2]) != 0x33 || std::uint8_t(reply[3]) != 0x00) return;
    const int m = std::uint8_t(reply[4]);
    // The text ends where the reply does, whatever length the board announces.
    const qsizetype end = std::min<qsizetype>(5 + m, reply.size() - 2);
    const QByteArray text = end > 5 ? reply.mid(5, end - 5) : QByteArray();
    mm->SetText(TEncoding::ANSI()->GetString(text));
}

void TfrmBinFileToDev::RestoreTimeOut()
{
    if (!fTimeOutSaved) return;
    fTimeOutSaved = false;
    if (TModbusConnection* line = Line()) line->SetReceiveTimeout(fTimeOut);
}

void TfrmBinFileToDev::Failed()
{
    mm->SetText(cWriteFailed);
}
