#pragma once

// Writes a GOOSE configuration binary into the memory of the relay's communication board in chunks of
// 128 bytes, then asks the board to confirm and shows its answer. Opened for a file the engineer picks,
// or with a binary just built that is written as soon as the window shows. While it exists the window is
// its client's write-completion event and hears the client's custom transactions; it gives both back.

#include "DynArrays.h"
#include "Forms.h"
#include "TMBClient.h"

#include <QPointer>
#include <cstdint>

class IDevInfo;
class TButton;
class TDBMBRegsAutoFill;
class TJvFilenameEdit;
class TMBLetterAutoFill;
class TMemo;
class TModbusConnection;
class TPanel;

class TfrmBinFileToDev : public TForm
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmBinFileToDev(QObject* AOwner = nullptr);
    ~TfrmBinFileToDev() override;

    TJvFilenameEdit* edtFileName;
    TMemo* mm;
    TPanel* pnlBtn;
    TButton* btnOk;
    TButton* btnCancel;
    TDBMBRegsAutoFill* DBAutoFill;
    TMBLetterAutoFill* DBLetter;

    // A binary written when the window shows; empty for a window opened for a file.
    TBytes BinAr;

    IDevInfo* Info() const { return fInfo; }
    void SetInfo(IDevInfo* Info);

    void btnOkClick();
    void BinFileToDev(const QString& FileName);
    void DataToDev(const TBytes& Value);

    static constexpr int cChunkBytes = 128;
    static constexpr std::uint32_t cConfirmTimeoutMs = 500;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void OnWriteData(TMBClient* Client, TServerReply ServerReply, std::uint8_t Func, std::uint32_t StartReg,
                     const TBytes& Values, TLetterOwner LetterOwner);
    void OnWrite(TModbusClient* Client, TModbusTransaction& Transaction, std::uint8_t Command);
    void ConfirmChek();
    // The line's receive time-out as it was before the confirmation, once.
    void RestoreTimeOut();
    void Failed();
    TModbusConnection* Line() const;
    TMBClient* Client() const;

    IDevInfo* fInfo = nullptr;
    QPointer<TMBClient> fClient;
    TMBEvent fOldOnWrite;
    int fLetterCount = 0;
    std::uint32_t fTimeOut = 0;
    bool fTimeOutSaved = false;
    bool fShown = false;
};

// The write window while one exists.
extern QPointer<TfrmBinFileToDev> frmBinFileToDev;
