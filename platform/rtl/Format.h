#pragma once

#include "SysUtils.h"

#include <QString>
#include <initializer_list>
#include <variant>
#include <vector>

// One argument of Format: the specifier must match its kind, or Format raises the conversion error.
class TVarRec
{
public:
    TVarRec(int v) : fValue(qint64(v)), fIs64(false) {}
    TVarRec(unsigned v) : fValue(qint64(v)), fIs64(false) {}
    TVarRec(long v) : fValue(qint64(v)), fIs64(true) {}
    TVarRec(long long v) : fValue(qint64(v)), fIs64(true) {}
    TVarRec(unsigned long v) : fValue(qint64(v)), fIs64(true) {}
    TVarRec(unsigned long long v) : fValue(qint64(v)), fIs64(true) {}
    TVarRec(double v) : fValue(v) {}
    TVarRec(float v) : fValue(double(v)) {}
    TVarRec(const QString& v) : fValue(v) {}
    TVarRec(const char* v) : fValue(QString::fromUtf8(v)) {}
    TVarRec(const char16_t* v) : fValue(QString::fromUtf16(v)) {}
    TVarRec(QChar v) : fValue(QString(v)) {}
    TVarRec(char16_t v) : fValue(QString(QChar(v))) {}
    TVarRec(bool) = delete; // the platform has no boolean specifier

    bool IsInteger() const { return std::holds_alternative<qint64>(fValue); }
    bool IsInt64() const { return fIs64; }
    bool IsFloat() const { return std::holds_alternative<double>(fValue); }
    bool IsString() const { return std::holds_alternative<QString>(fValue); }
    qint64 AsInteger() const { return std::get<qint64>(fValue); }
    double AsFloat() const { return std::get<double>(fValue); }
    const QString& AsString() const { return std::get<QString>(fValue); }

private:
    std::variant<qint64, double, QString> fValue;
    bool fIs64 = false;
};

// The platform's Format: "%" [index ":"] ["-"] [width] ["." precision] type, with types
// d u x (integers), e f g n m (floats), s (strings) and "%%". Width and precision may be "*".
// A specifier that does not match its argument, or a missing argument, raises the conversion error
// ("Format '<fmt>' invalid or incompatible with argument"): format texts may come from databases.
QString Format(const QString& format, std::initializer_list<TVarRec> args,
               const TFormatSettings& settings = FormatSettings);
QString Format(const QString& format, const std::vector<TVarRec>& args,
               const TFormatSettings& settings = FormatSettings);
