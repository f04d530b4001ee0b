#pragma once

// The relay's order code (its type code) decoded into readable options. The rules come from the model's
// register database as JSON: {"DevCode": [{"NumbersPos": "5|6", "Caption": "...", "Values": {"2|3":
// "..."}}]}. Each rule is one part of the code: the digits at its positions (counted from 1) select its
// caption.

#include "Classes.h"
#include "Events.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QVector>
#include <cstdint>

class QJsonObject;

// One digit 0..9 of the code.
using TDevNumber = std::uint8_t;
using TDevNumberArray = QVector<TDevNumber>;

class TDevCodeNumberInfo : public TComponent
{
    Q_OBJECT
public:
    explicit TDevCodeNumberInfo(QObject* AOwner = nullptr);

    QVector<std::uint8_t> Pos; // positions in the code, from 1
    QString Caption;
    QMap<TDevNumberArray, QString> ValuesInfo;
    TDevNumberArray Value; // one digit per position
    QString ValueCaption = QStringLiteral("-");
    TNotifyEvent OnValueChange;
    QObject* Data = nullptr; // the user's, not owned

    // Positions must be 1..255 and digits 0..9: anything else raises the conversion error.
    void Init(const QJsonObject& JSObject);
    // False when NumberPos is none of this part's positions.
    bool TrySetValue(std::uint8_t NumberPos, TDevNumber NumberValue);
    void ValueToCaption();
    QString PosAsStr() const;
    QString ValueAsStr() const { return ValueAsStr(Value); }
    static QString ValueAsStr(const TDevNumberArray& Val);
    static bool IsEqual(const TDevNumberArray& A, const TDevNumberArray& B);

private:
    void Changed();
};

class TDevCodeInfo : public TComponent
{
    Q_OBJECT
public:
    explicit TDevCodeInfo(QObject* AOwner = nullptr);

    // Owned, in the order of the rules.
    QList<TDevCodeNumberInfo*> NumbersInfo;
    // Handed to every part Init makes.
    TNotifyEvent OnValueChange;

    // Rules that are no JSON object, or have no "DevCode" array, add nothing. Parts already made stay.
    void Init(const QString& JSONStr);
    void Init(const QJsonObject& JSObject);
    // Each digit goes to the first part holding its position; other characters only count as positions.
    void SetCode(const QString& Value);
    // The digits of every part at their positions; positions no part covers read "0".
    QString GetCode() const;
    void Clear();
};
