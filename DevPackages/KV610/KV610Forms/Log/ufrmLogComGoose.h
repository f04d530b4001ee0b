#pragma once

#include "DynArrays.h"
#include "ModbusTypes.h"
#include "TLetterOwnerInfo.h"
#include "TMBClient.h"
#include "uLogTable.h"

#include <QDateTime>
#include <QPointer>
#include <cstdint>

class TFDMemTable;
class TKV610_RootInfo;

// One item of the communication board's GOOSE journal, decoded.
struct TGooseJournalItem
{
    int ItemNumber = 0;
    QDateTime Time; // UTC
    TBytes DI_Befor, KL_Befor, DI_After, KL_After; // the item's bytes in reversed order
    QString DI_Befor_Str, KL_Befor_Str, DI_After_Str, KL_After_Str;
    int Source = 0;
    QString SourceStr;
    QString DI_Dif, KL_Dif;
};

// The board's GOOSE journal: 32 bytes an item, the first "#" (any other value ends the journal).
namespace GooseJournal {
constexpr int ItemSize = 32;
constexpr int BlockSize = 128;
constexpr std::uint32_t FirstAddress = 0x600000;
constexpr std::uint32_t LastAddress = 0x607FFF;
constexpr std::uint8_t ReadFunction = 0x43;
// False when Item is not 32 bytes long or carries no item marker.
bool Decode(const TBytes& Item, TGooseJournalItem& Out);
QString SourceText(int Source);
} // namespace GooseJournal

// The GOOSE journal page: reads the board's journal block by block (one request pending at a time)
// and shows one row per item with the inputs and relays before and after the event.
class TfrmLogComGoose : public TfrmLogTable
{
    Q_OBJECT
public:
    explicit TfrmLogComGoose(QObject* AOwner = nullptr);
    ~TfrmLogComGoose() override;

    TFDMemTable* tbl; // the journal's rows, owned through the page's log module

    void Init(TKV610_RootInfo* Info);
    void ReadLog();
    bool Reading() const { return fReading; }

private:
    void CreateTable();
    void RequestBlock();
    void ClientRead(TServerReply ServerReply, std::uint8_t Func, const TBytes& Values, TLetterOwner LetterOwner);
    void AddRow(const TGooseJournalItem& Item);
    void Finish();

    QPointer<TKV610_RootInfo> fDevInfo;
    QPointer<TMBClient> fClient; // whose read listeners hold this page
    std::uint32_t fCursor = GooseJournal::FirstAddress;
    bool fReading = false;
};
