#include "TMBCustomFunction.h"

#include "ModbusTransaction.h"
#include "TLetterOwnerInfo.h"
#include "TMBClient.h"

#include <algorithm>

namespace TMBCustomFunction_impl {
int Word(const TBytes& Bytes, int Pos)
{
    return quint8(Bytes[Pos]) << 8 | quint8(Bytes[Pos + 1]);
}

TBytes Data4(int b0, int b1, int b2, int b3)
{
    TBytes data(4, '\0');
    data[0] = char(b0);
    data[1] = char(b1);
    data[2] = char(b2);
    data[3] = char(b3);
    return data;
}
} // namespace TMBCustomFunction_impl

TMBCustomFunction::TMBCustomFunction(QObject* AOwner) : TComponent(AOwner) {}

TMBCustomFunction::~TMBCustomFunction()
{
    SetMBClient(nullptr);
}

void TMBCustomFunction::SetMBClient(TMBClient* Client)
{
    if (fMBClient) fMBClient->OnCastomTrunsaction.Remove(this);
    fMBClient = Client;
    if (Client)
        Client->OnCastomTrunsaction.Add(this,
                                        [this](TModbusClient*, TModbusTransaction& t, std::uint8_t Command) {
                                            CustomTransaction(t, Command);
                                        });
}

bool TMBCustomFunction::Send(std::uint32_t Kind, const TBytes& Data)
{
    return fMBClient && fMBClient->Read(GetMBFunc(), Kind, 2, this, Data) > 0;
}

void TMBCustomFunction::CustomTransaction(TModbusTransaction& Transaction, std::uint8_t Command)
{
    const auto* info = dynamic_cast<const TLetterOwnerInfo*>(Transaction.Info().UserData.get());
    if (!info || info->LetterOwner != this || Command != GetMBFunc()) return;
    const TBytes& frame = Transaction.ReplyBuffer();
    // The values are the bytes between the function code and the CRC.
    const TBytes values = frame.size() >= 4 ? frame.mid(2, frame.size() - 4) : TBytes();
    DoReadReply(Transaction.Reply(), info->StartAdres, values);
}

void TMBCustomFunction::CutRecords(const TBytes& Values, int From, int Length,
                                   const std::function<void(const TBytes&)>& Proc)
{
    if (!ValidLength(Length)) return;
    for (qsizetype pos = From; pos + Length <= Values.size(); pos += Length)
        Proc(Values.mid(pos, Length));
}

void TMBLogFunction::ReadCountItem()
{
    Send(rkCounts, TMBCustomFunction_impl::Data4(0, 0, 0, 0));
}

void TMBLogFunction::ReadAllItems()
{
    if (!ValidLength(OneRecordLength)) return;
    const int perRequest = std::min(MaxReplyData / OneRecordLength, ItemCount);
    // Record numbers travel as single bytes: nothing above 255 is named.
    for (int first = 1; perRequest > 0 && first <= std::min(ItemCount, 255); first += perRequest)
        Send(rkRecords, TMBCustomFunction_impl::Data4(0, first, 0, std::min(perRequest, 256 - first)));
}

void TMBLogFunction::DoReadReply(TServerReply Reply, std::uint32_t Kind, const TBytes& Values)
{
    if (Reply != srNormalReply) {
        if (OnErorAnswer) OnErorAnswer(this);
        return;
    }
    if (Kind == rkCounts) {
        if (Values.size() != 4) return;
        TotalItem = TMBCustomFunction_impl::Word(Values, 0);
        ItemCount = TMBCustomFunction_impl::Word(Values, 2);
        if (OnGetCountInfo) OnGetCountInfo(this);
    } else if (Kind == rkRecords && OnGetRecord) {
        CutRecords(Values, 0, OneRecordLength, [this](const TBytes& r) { OnGetRecord(this, r); });
    }
}

void TMBFunction41::ReadCountItem()
{
    Send(rkCounts, TMBCustomFunction_impl::Data4(0, 0, 0, 0));
}

void TMBFunction41::RaedOscilInfo(std::uint8_t OscilNumber)
{
    Send(rkOscilInfo, TMBCustomFunction_impl::Data4(0, OscilNumber, 0, 0));
}

void TMBFunction41::ReadOscilData(std::uint8_t OscilNumber, std::uint16_t RecordsInOscil)
{
    if (!ValidLength(OscilDataLength)) return;
    const int perRequest = MaxReplyData / OscilDataLength;
    for (int first = 1; first <= RecordsInOscil; first += perRequest) {
        const int count = std::min(perRequest, RecordsInOscil - first + 1);
        Send(rkOscilData, TMBCustomFunction_impl::Data4(count, OscilNumber, first >> 8, first));
    }
}

void TMBFunction41::DoReadReply(TServerReply Reply, std::uint32_t Kind, const TBytes& Values)
{
    if (Reply != srNormalReply) {
        if (OnErorAnswer) OnErorAnswer(this);
        return;
    }
    switch (Kind) {
    case rkCounts:
        if (Values.size() != 4) return;
        TotalItem = TMBCustomFunction_impl::Word(Values, 0);
        ItemCount = TMBCustomFunction_impl::Word(Values, 2);
        if (OnGetCountInfo) OnGetCountInfo(this);
        break;
    case rkOscilInfo:
        if (OnGetOscilInfo)
            CutRecords(Values, 0, OscilInfoLength, [this](const TBytes& r) { OnGetOscilInfo(this, r); });
        break;
    case rkOscilData: {
        if (!OnGetOscilData || Values.size() < 4) return;
        const std::uint16_t number = quint8(Values[1]);
        std::uint16_t record = std::uint16_t(TMBCustomFunction_impl::Word(Values, 2));
        CutRecords(Values, 4, OscilDataLength,
                   [&](const TBytes& r) { OnGetOscilData(this, number, record++, r); });
        break;
    }
    default:
        break;
    }
}
