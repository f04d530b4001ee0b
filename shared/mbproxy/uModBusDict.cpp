#include "uModBusDict.h"

#include "Exception.h"
#include "QueryList.h"
#include "TConvertUtils.h"
#include "uDevModBusProxyExt.h"

namespace uModBusDict_impl {
TBytes HexBytes(const QString& Text)
{
    return TConvertUtils::HexStrToBytes(Text, QStringLiteral("$, "));
}

// The text between the first "[" and the next "]".
bool BracketText(const QString& Value, QString& Inner)
{
    const qsizetype open = Value.indexOf(u'[');
    const qsizetype close = open < 0 ? -1 : Value.indexOf(u']', open + 1);
    if (close < 0) return false;
    Inner = Value.mid(open + 1, close - open - 1);
    return true;
}
} // namespace uModBusDict_impl

bool TModBusDict::ParseRequestValue(const QString& Value, TBytes& Bytes)
{
    QString inner;
    if (!uModBusDict_impl::BracketText(Value, inner)) return false;
    Bytes = uModBusDict_impl::HexBytes(inner);
    return true;
}

void TModBusDict::AddRequest(const QString& Name, const QString& RequestText, int Size, const QString& Menu,
                             const QString& Caption)
{
    if (fItems.contains(Name)) throw Exception(QStringLiteral("Duplicates not allowed"));
    fItems.insert(Name, TModBusCommandRec{Menu, Caption, uModBusDict_impl::HexBytes(RequestText), Size});
}

int TModBusDict::LoadFromString(const QString& Text)
{
    fItems.clear();
    TQueryList list;
    list.ImportFromStrWithTabs(Text, true);
    for (int i = 0; i < list.Count(); ++i) {
        QString name;
        TQueryList* keys = nullptr;
        if (!list.GetQueryListAndName(i, name, keys) || !keys) continue;
        QString request;
        // A command without a bracketed request is not offered.
        if (!uModBusDict_impl::BracketText(keys->GetValueByKey(QStringLiteral("Request"), QString()),
                                           request))
            continue;
        AddRequest(name, request, keys->GetIntValueByKey(QStringLiteral("ReplySize"), 0),
                   keys->GetValueByKey(QStringLiteral("Menu"), QString()),
                   keys->GetValueByKey(QStringLiteral("Caption"), QString()));
    }
    return Count();
}

void TModBusDict::Run(const TModBusCommandRec& Rec, TModbusDataProc DataProc, bool SaveReplyToStream)
{
    fDevExt->RunRequestWithProc(Rec.Request, std::move(DataProc), Rec.Size, SaveReplyToStream, {});
}

bool TModBusDict::ExecRequestWithProc(const QString& Name, TModbusDataProc DataProc, bool SaveReplyToStream)
{
    return PrepareAndExecRequestWithProc(Name, {}, std::move(DataProc), SaveReplyToStream);
}

bool TModBusDict::PrepareAndExecRequestWithProc(const QString& Name, const TCommandPrepareProc& PrepareProc,
                                                TModbusDataProc DataProc, bool SaveReplyToStream)
{
    const auto found = fItems.constFind(Name);
    if (!fDevExt || found == fItems.constEnd()) return false;
    TModBusCommandRec rec = *found; // the stored command stays as it is
    if (PrepareProc) PrepareProc(rec);
    Run(rec, std::move(DataProc), SaveReplyToStream);
    return true;
}

bool TModBusDict::ExecRequestWithData(const QString& Name, quint32 Address, const TBytes& AData,
                                      quint8 ACount, TModbusDataProc DataProc, bool SaveReplyToStream)
{
    if (AData.size() < ACount)
        throw Exception(QStringLiteral("ExecRequestWithData: %1 data bytes given, %2 asked")
                            .arg(AData.size())
                            .arg(ACount));
    return PrepareAndExecRequestWithProc(
        Name,
        [&](TModBusCommandRec& rec) {
            const qsizetype head = std::max<qsizetype>(rec.Request.size(), 5);
            rec.Request.resize(head + ACount);
            rec.Request[1] = char((Address >> 16) & 0xFF);
            rec.Request[2] = char((Address >> 8) & 0xFF);
            rec.Request[3] = char(Address & 0xFF);
            rec.Request[4] = char(ACount);
            for (int i = 0; i < ACount; ++i)
                rec.Request[5 + i] = AData[i];
            rec.Size = ACount;
        },
        std::move(DataProc), SaveReplyToStream);
}
