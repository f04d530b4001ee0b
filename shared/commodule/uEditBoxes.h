#pragma once

#include "StdCtrls.h"

// An edit that shows an integer in hexadecimal or decimal. The text is not parsed back: the value
// lives in IntValue.
class THexEdit : public TEdit
{
    Q_OBJECT
    Q_PROPERTY(int IntValue READ IntValue WRITE SetIntValue)
    Q_PROPERTY(QString HexFormat READ HexFormat WRITE SetHexFormat)
    Q_PROPERTY(QString IntFormat READ IntFormat WRITE SetIntFormat)
    Q_PROPERTY(bool HexEnabled READ HexEnabled WRITE SetHexEnabled)
public:
    Q_INVOKABLE explicit THexEdit(QObject* AOwner = nullptr);

    int IntValue() const { return FIntValue; }
    void SetIntValue(int Value);
    QString HexFormat() const { return FHexFormat; }
    // Takes effect at the next IntValue or HexEnabled.
    void SetHexFormat(const QString& Value) { FHexFormat = Value; }
    QString IntFormat() const { return FIntFormat; }
    void SetIntFormat(const QString& Value) { FIntFormat = Value; }
    bool HexEnabled() const { return FHexEnabled; }
    void SetHexEnabled(bool Value);

private:
    void Render();

    int FIntValue = 0;
    QString FHexFormat = QStringLiteral("%.2x");
    QString FIntFormat = QStringLiteral("%.3d");
    bool FHexEnabled = true;
};
