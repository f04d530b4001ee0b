#include "uDevCode.h"

#include "Exception.h"
#include "SysUtils.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>

namespace {

// A number of the rules within Lo..Hi, else the run-time library's conversion error.
int RuleNumber(const QString& Text, int Lo, int Hi)
{
    const int v = StrToInt(Text);
    if (v < Lo || v > Hi)
        throw Exception::ConvertError(QStringLiteral("'%1' is not a valid integer value").arg(Text));
    return v;
}

} // namespace

TDevCodeNumberInfo::TDevCodeNumberInfo(QObject* AOwner) : TComponent(AOwner) {}

void TDevCodeNumberInfo::Init(const QJsonObject& JSObject)
{
    Pos.clear();
    for (const QString& p : JSObject.value(QStringLiteral("NumbersPos")).toString().split(QLatin1Char('|')))
        Pos.append(std::uint8_t(RuleNumber(p, 1, 255)));
    Value = TDevNumberArray(Pos.size(), 0);
    Caption = JSObject.value(QStringLiteral("Caption")).toString();
    ValuesInfo.clear();
    const QJsonObject values = JSObject.value(QStringLiteral("Values")).toObject();
    for (auto it = values.begin(); it != values.end(); ++it) {
        TDevNumberArray key;
        for (const QString& d : it.key().split(QLatin1Char('|')))
            key.append(TDevNumber(RuleNumber(d, 0, 9)));
        ValuesInfo.insert(key, it.value().toString());
    }
}

bool TDevCodeNumberInfo::TrySetValue(std::uint8_t NumberPos, TDevNumber NumberValue)
{
    const int i = int(Pos.indexOf(NumberPos));
    if (i < 0) return false;
    if (Value[i] == NumberValue) return true;
    Value[i] = NumberValue;
    Changed();
    ValueToCaption();
    return true;
}

void TDevCodeNumberInfo::ValueToCaption()
{
    QString caption = QStringLiteral("-");
    for (auto it = ValuesInfo.cbegin(); it != ValuesInfo.cend(); ++it)
        if (IsEqual(it.key(), Value)) {
            caption = it.value();
            break;
        }
    if (caption == ValueCaption) return;
    ValueCaption = caption;
    Changed();
}

QString TDevCodeNumberInfo::PosAsStr() const
{
    QStringList parts;
    for (std::uint8_t p : Pos)
        parts.append(QString::number(p));
    return parts.join(QStringLiteral(", "));
}

QString TDevCodeNumberInfo::ValueAsStr(const TDevNumberArray& Val)
{
    QString s;
    for (TDevNumber d : Val)
        s += QString::number(d);
    return s;
}

bool TDevCodeNumberInfo::IsEqual(const TDevNumberArray& A, const TDevNumberArray& B)
{
    return !A.isEmpty() && A == B;
}

void TDevCodeNumberInfo::Changed()
{
    if (OnValueChange.Assigned()) OnValueChange(this);
}

// ---------------------------------------------------------------------------------------------------

TDevCodeInfo::TDevCodeInfo(QObject* AOwner) : TComponent(AOwner) {}

void TDevCodeInfo::Init(const QString& JSONStr)
{
    const QJsonDocument doc = QJsonDocument::fromJson(JSONStr.toUtf8());
    if (doc.isObject()) Init(doc.object());
}

void TDevCodeInfo::Init(const QJsonObject& JSObject)
{
    const QJsonValue rules = JSObject.value(QStringLiteral("DevCode"));
    if (!rules.isArray()) return;
    for (const QJsonValue& rule : rules.toArray()) {
        if (!rule.isObject()) throw Exception::ConvertError(QStringLiteral("Invalid class typecast"));
        auto* part = new TDevCodeNumberInfo(this);
        try {
            part->Init(rule.toObject());
        } catch (...) {
            delete part;
            throw;
        }
        part->OnValueChange = OnValueChange;
        NumbersInfo.append(part);
    }
}

void TDevCodeInfo::SetCode(const QString& Value)
{
    // Positions count from 1 and stop at 255, the highest a rule can name.
    const int n = std::min<int>(int(Value.size()), 255);
    for (int i = 0; i < n; ++i) {
        const QChar c = Value[i];
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) continue;
        for (TDevCodeNumberInfo* part : NumbersInfo)
            if (part->TrySetValue(std::uint8_t(i + 1), TDevNumber(c.unicode() - '0'))) break;
    }
}

QString TDevCodeInfo::GetCode() const
{
    int len = 0;
    for (const TDevCodeNumberInfo* part : NumbersInfo)
        for (std::uint8_t p : part->Pos)
            len = std::max(len, int(p));
    TDevNumberArray code(len, 0);
    for (const TDevCodeNumberInfo* part : NumbersInfo)
        for (int i = 0; i < part->Pos.size() && i < part->Value.size(); ++i)
            code[part->Pos[i] - 1] = part->Value[i];
    return TDevCodeNumberInfo::ValueAsStr(code);
}

void TDevCodeInfo::Clear()
{
    qDeleteAll(NumbersInfo);
    NumbersInfo.clear();
}
