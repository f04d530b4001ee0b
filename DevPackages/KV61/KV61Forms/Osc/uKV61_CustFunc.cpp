/*
 * Runs question-and-answer series with a relay over a shared Modbus client: counts, then header
 * items, then an oscillogram's records in steps. Each public read sets fWorkType and sends one
 * request; CustomTransactionComplete picks out the matching reply by function, owner and request
 * bytes, and the reply handler either asks for the next part or ends the series. fWorkType is the
 * shared state: lwtNone means that nothing is awaited, and replies are then ignored. Record frames
 * gather in fTempData, one frame per record, and can be written to or restored from a small stream
 * with a three-word header. The end of a header or data series is posted as a message to
 * EndEventHandle.
 */
#include "uKV61_CustFunc.h"

#include "Exception.h"
#include "ModbusTransaction.h"
#include "TLetterOwnerInfo.h"
#include "TMBClient.h"

#include <QBuffer>
#include <QIODevice>
#include <algorithm>

namespace uKV61_CustFunc_impl {

// Start values the requests carry; data steps carry OscilDataStart instead.
constexpr std::uint32_t cfCountStart = 0;
// A count reply: address, function, capacity (word), stored items (word), CRC.
constexpr int cfCountFrameSize = 8;
constexpr int cfCrcSize = 2;
constexpr int cfStreamHeaderSize = 6;

// Each argument is cut to its low byte, so a value above 255 has to be split by the caller, as
// AskDataStep does with the record number.
TBytes CfData4(int b0, int b1, int b2, int b3)
{
    TBytes data(4, '\0');
    data[0] = char(b0);
    data[1] = char(b1);
    data[2] = char(b2);
    data[3] = char(b3);
    return data;
}

// The casts to unsigned come first because char may be signed: a byte of 0x88 would otherwise
// spread its sign over the high byte. Pos + 1 must lie within Bytes; the callers check the frame
// size before.
int CfWord(const TBytes& Bytes, qsizetype Pos)
{
    return std::uint8_t(Bytes[Pos]) << 8 | std::uint8_t(Bytes[Pos + 1]);
}

// Only the low 16 bits are kept: 70000 would be written as 4464.
void CfPutLittleWord(TBytes& Bytes, int Value)
{
    Bytes.append(char(Value & 0xFF));
    Bytes.append(char((Value >> 8) & 0xFF));
}

int CfLittleWord(const TBytes& Bytes, qsizetype Pos)
{
    return std::uint8_t(Bytes[Pos]) | std::uint8_t(Bytes[Pos + 1]) << 8;
}

} // namespace uKV61_CustFunc_impl

using namespace uKV61_CustFunc_impl;

// ---------------------------------------------------------------------------------------------------
// TKV61_CustFunc

TKV61_CustFunc::TKV61_CustFunc(QObject* AOwner) : TComponent(AOwner) {}

// The handlers registered with the client capture this, so they have to be removed before the
// object goes. fMBClient is a QPointer and reads as null if the client was destroyed first.
TKV61_CustFunc::~TKV61_CustFunc()
{
    if (fMBClient) {
        fMBClient->OnCastomTrunsaction.Remove(this);
        fMBClient->OnClearWaitQueue.Remove(this);
    }
}

void TKV61_CustFunc::SetMBClientEx(TMBClient* Client)
{
    if (fMBClient == Client) return;
    if (fMBClient) {
        fMBClient->OnCastomTrunsaction.Remove(this);
        fMBClient->OnClearWaitQueue.Remove(this);
    }
    // The old client is left before the new one is stored, so the reader listens to one client at
    // a time. A null Client just detaches it.
    fMBClient = Client;
    if (Client) {
        Client->OnCastomTrunsaction.Add(
            this, [this](TModbusClient* Sender, TModbusTransaction& t, std::uint8_t Command) {
                CustomTransactionComplete(Sender, t, Command);
            });
        Client->OnClearWaitQueue.Add(this, [this](QObject*) { WaitQueueCleared(); });
    }
}

// ---------------------------------------------------------------------------------------------------
// TKV61_CustomFunction

TKV61_CustomFunction::TKV61_CustomFunction(QObject* AOwner) : TKV61_CustFunc(AOwner)
{
    setObjectName(QStringLiteral("KV61_CustomFunction"));
}

const void* TKV61_CustomFunction::DataOwner() const
{
    return Owner() ? static_cast<const void*>(Owner()) : static_cast<const void*>(this);
}

// A result of zero or less from Read, like a missing client, counts as not sent. The callers then
// return fWorkType to lwtNone, since no reply will come to do it.
bool TKV61_CustomFunction::Send(std::uint32_t Start, const void* Owner, const TBytes& Data)
{
    return fMBClient && fMBClient->Read(MBFuncValue, Start, 4, Owner, Data) > 0;
}

void TKV61_CustomFunction::ReadCountItem()
{
    if (!fMBClient) return;
    // The state is set before sending, because a reply is matched against fWorkType, and is taken
    // back if nothing went out.
    fWorkType = KV61::lwtReadCount;
    if (!Send(cfCountStart, this, CfData4(0, 0, 0, 0))) fWorkType = KV61::lwtNone;
}

void TKV61_CustomFunction::ReadAllItems()
{
    fWorkType = KV61::lwtReadItems;
    fItemIndex = 0;
    if (ItemCount <= 0) return;
    // Items are numbered from 1 to ItemCount, so the count must have been read first. Only one
    // request is under way at a time; ItemReply sends the next.
    fLastIndex = ItemCount;
    fCurrIndex = 1;
    AskItem(1);
}

void TKV61_CustomFunction::ReadOscilInfo(int OscilNumber)
{
    Send(cfCountStart, this, CfData4(0, OscilNumber, 0, 0));
}

void TKV61_CustomFunction::AskItem(int Item)
{
    if (!Send(cfCountStart, this, CfData4(0, Item, 0, 0))) fWorkType = KV61::lwtNone;
}

void TKV61_CustomFunction::ReadOscilData(int OscilNumber, int RecordsInOscil, int RecordsInStep)
{
    fRecordsInStep = std::max(1, RecordsInStep);
    fRecordCount = RecordsInOscil;
    fOscilNumber = OscilNumber;
    fWorkType = KV61::lwtReadSubItems;
    // Frames of an earlier oscillogram must not mix with this one, since SaveTempDataToStream
    // derives the frame size from the total length and the record count.
    fTempData.clear();
    if (fRecordCount <= 0) return;
    fLastIndex = fRecordCount;
    fCurrIndex = 1;
    AskDataStep(1);
}

// The last step is shortened to what remains: 10 records in steps of 4 give First 1, 5 and 9 with
// k of 4, 4 and 2. The record number travels high byte first in the last two data bytes, so 300
// goes as 0x01 0x2C.
void TKV61_CustomFunction::AskDataStep(int First)
{
    const int last = std::min(First + fRecordsInStep - 1, fRecordCount);
    const int k = last - First + 1;
    if (!Send(OscilDataStart, DataOwner(),
              CfData4(k, fOscilNumber & 0xFF, (First >> 8) & 0xFF, First & 0xFF)))
        fWorkType = KV61::lwtNone;
}

// fCurrIndex is moved before the request goes out, because AnswersCurrentRequest compares the
// reply's request with it. For data it holds the first record of the step, not the last one
// received.
bool TKV61_CustomFunction::NextItem(int Step)
{
    if (fCurrIndex >= fLastIndex) return false;
    const int first = fCurrIndex + Step;
    fCurrIndex = first;
    if (fWorkType == KV61::lwtReadSubItems)
        AskDataStep(first);
    else
        AskItem(first);
    return true;
}

void TKV61_CustomFunction::Post(int Msg, std::intptr_t WParam, std::intptr_t LParam)
{
    if (EndEventHandle) PostMessage(EndEventHandle, Msg, WParam, LParam);
}

void TKV61_CustomFunction::CustomTransactionComplete(TModbusClient*, TModbusTransaction& Transaction,
                                                     std::uint8_t Command)
{
    if (Command != MBFuncValue || fWorkType == KV61::lwtNone) return;
    // Several readers may share one client: only this reader's transactions are taken, the data steps
    // by the owner they were sent with.
    const auto* info = dynamic_cast<const TLetterOwnerInfo*>(Transaction.Info().UserData.get());
    if (!info) return;
    const void* expected = fWorkType == KV61::lwtReadSubItems ? DataOwner() : static_cast<const void*>(this);
    if (info->LetterOwner != expected || !AnswersCurrentRequest(Transaction.RequestBuffer())) return;
    if (Transaction.Reply() != srNormalReply) {
        Failed();
        return;
    }
    const TBytes frame = Transaction.ReplyBuffer();
    switch (fWorkType) {
    case KV61::lwtReadCount:
        CountReply(frame);
        break;
    case KV61::lwtReadItems:
        ItemReply(frame);
        break;
    case KV61::lwtReadSubItems:
        DataReply(frame);
        break;
    default:
        break;
    }
}

bool TKV61_CustomFunction::AnswersCurrentRequest(const TBytes& Request) const
{
    // A reply still on its way from an earlier series (a count asked twice, a read started anew) must not
    // be taken for the one now awaited: the request says what it asked.
    if (Request.size() < 6) return false;
    // The request starts with address and function, so the four data bytes built by CfData4 begin
    // at offset 2.
    const auto at = [&](int i) { return int(std::uint8_t(Request[2 + i])); };
    switch (fWorkType) {
    case KV61::lwtReadCount:
        return at(0) == 0 && at(1) == 0 && at(2) == 0 && at(3) == 0;
    case KV61::lwtReadItems:
        return at(0) == 0 && at(1) == (fCurrIndex & 0xFF) && at(2) == 0 && at(3) == 0;
    case KV61::lwtReadSubItems:
        return at(0) > 0 && at(1) == (fOscilNumber & 0xFF) && (at(2) << 8 | at(3)) == fCurrIndex;
    default:
        return false;
    }
}

// The dropped request will get no reply, so a waiting series is ended as an error here.
void TKV61_CustomFunction::WaitQueueCleared()
{
    if (fWorkType != KV61::lwtNone) Failed();
}

// The state is cleared before the callback, so that the handler sees an idle reader and may start
// a new read.
void TKV61_CustomFunction::Failed()
{
    fWorkType = KV61::lwtNone;
    if (OnErorAnswer) OnErorAnswer(this);
}

void TKV61_CustomFunction::CountReply(const TBytes& Frame)
{
    if (Frame.size() < cfCountFrameSize) {
        Failed();
        return;
    }
    fWorkType = KV61::lwtNone;
    ItemCount = CfWord(Frame, 4);
    TotalItem = CfWord(Frame, 2);
    if (OnGetCountInfo) OnGetCountInfo(this);
}

void TKV61_CustomFunction::ItemReply(const TBytes& Frame)
{
    if (!OnGetItemData) return;
    // The item is the OscilInfoLength bytes that end before the CRC, after address and function.
    if (OscilInfoLength <= 0 || Frame.size() < 2 + OscilInfoLength + cfCrcSize) {
        Failed();
        return;
    }
    // The item is cut from the end of the frame, so extra bytes between the function and the item
    // do not shift it.
    OnGetItemData(this, Frame.mid(Frame.size() - cfCrcSize - OscilInfoLength, OscilInfoLength));
    if (fWorkType != KV61::lwtReadItems) return; // the handler started something else
    if (NextItem(1)) return;
    fWorkType = KV61::lwtNone;
    Post(WM_KV61_OSC_HEADERS, 0, ItemCount);
}

// Takes one step of k records. With OscilDataStart at 6 the count k is byte 2 and the first
// record's number is bytes 4 and 5, with the records from byte 6 on. Adding ShiftRecNumber turns
// the relay's number into one counted from 1: a word of 4 with a shift of 1 is record 5.
void TKV61_CustomFunction::DataReply(const TBytes& Frame)
{
    if (!OnGetOscilData) return;
    const int s = OscilDataStart;
    const int len = OscilDataLength;
    if (s < 4 || len <= 0 || Frame.size() < s + cfCrcSize) {
        Failed();
        return;
    }
    const int k = std::uint8_t(Frame[s - 4]);
    int r = CfWord(Frame, s - 2) + ShiftRecNumber;
    if (k > fRecordsInStep) {
        Failed();
        throw Exception(QStringLiteral("TKV61_CustomFunction: fRecordsInStep is %1 but must be <= than %2")
                            .arg(k)
                            .arg(fRecordsInStep));
    }
    if (k < 1 || Frame.size() < s + qsizetype(k) * len + cfCrcSize) {
        Failed();
        return;
    }
    // Record 1 opens the oscillogram, so the total is announced here, as a negative value.
    if (r == 1 && OnReadSubItems) OnReadSubItems(this, -fRecordCount);
    if (r <= fRecordCount) {
        if (k == 1) {
            fTempData.append(Frame);
        } else {
            // A step of several records is split into frames that look like single-record replies.
            // For k = 4 and a first word of 4, the four frames carry a count of 1 and the words 4,
            // 5, 6 and 7. The two CRC bytes are only zero filler that keeps all frames the same
            // size.
            for (int i = 0; i < k; ++i) {
                TBytes one = Frame.left(s);
                one.append(Frame.mid(s + qsizetype(i) * len, len));
                one[s - 4] = 1;
                const int number = r + i - ShiftRecNumber;
                one[s - 2] = char((number >> 8) & 0xFF);
                one[s - 1] = char(number & 0xFF);
                one.append(cfCrcSize, '\0');
                fTempData.append(one);
            }
            // From here r is the last record of the step: first record 5 with k = 4 gives 8.
            r += k - 1;
        }
        if (OnReadSubItems) OnReadSubItems(this, r);
        if (fWorkType != KV61::lwtReadSubItems) return; // the handler stopped the read
        if (r < fRecordCount) {
            NextItem(k);
            return;
        }
    }
    fWorkType = KV61::lwtNone;
    Post(WM_KV61_OSC_DATA_READ, r, fOscilNumber);
}

void TKV61_CustomFunction::SaveTempDataToStream(QIODevice* Dest) const
{
    if (!Dest) return;
    // The destination is emptied first: a buffer or file opened for writing from its start.
    Dest->seek(0);
    if (auto* buffer = qobject_cast<QBuffer*>(Dest)) buffer->buffer().clear();
    if (fTempData.isEmpty()) return;
    TBytes out;
    CfPutLittleWord(out, fRecordCount);
    // The frame size relies on one frame of equal length per record: 50 records of 20 data bytes
    // make frames of 6 + 20 + 2 = 28 bytes and a data length of 1400.
    CfPutLittleWord(out, fRecordCount > 0 ? int(fTempData.size() / fRecordCount) : 0);
    CfPutLittleWord(out, int(fTempData.size()));
    out.append(fTempData);
    Dest->write(out);
}

bool TKV61_CustomFunction::LoadTempDataFromStream(QIODevice* Source)
{
    if (!Source || !Source->seek(0)) return false;
    const TBytes all = Source->readAll();
    if (all.size() < cfStreamHeaderSize + 2) return false;
    const int count = CfLittleWord(all, 0);
    const int frame = CfLittleWord(all, 2);
    const int length = CfLittleWord(all, 4);
    // The three header words must agree with each other and with the bytes present. The product is
    // taken in 64 bits because two 16-bit factors can exceed an int. The members are assigned only
    // after this check, so a refused stream leaves the earlier data in place.
    if (qint64(frame) * count != length || all.size() < cfStreamHeaderSize + length) return false;
    fRecordCount = count;
    fTempData = all.mid(cfStreamHeaderSize, length);
    return true;
}
