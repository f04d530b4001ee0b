#pragma once

#include "TField.h"
#include "TObject.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>
#include <vector>

// One statement parameter: a name and a value (null until set).
class TParam
{
public:
    explicit TParam(const QString& name) : fName(name) {}

    QString Name() const { return fName; }
    QVariant Value() const { return fValue; }
    void SetValue(const QVariant& value) { fValue = value; }
    bool IsNull() const { return fValue.isNull() || !fValue.isValid(); }
    void Clear() { fValue = QVariant(); }

    QString AsString() const { return VariantToText(fValue); }
    void SetAsString(const QString& value) { fValue = value; }
    int AsInteger() const { return int(VariantToInt64(fValue)); }
    void SetAsInteger(int value) { fValue = qint64(value); }
    double AsFloat() const { return VariantToDouble(fValue); }
    void SetAsFloat(double value) { fValue = value; }
    bool AsBoolean() const { return VariantToBool(fValue); }
    void SetAsBoolean(bool value) { fValue = value; }
    QByteArray AsBytes() const { return fValue.toByteArray(); }
    void SetAsBytes(const QByteArray& value) { fValue = value; }

private:
    QString fName;
    QVariant fValue;
};

// The platform's plain parameter list: items in order, no lookup by name.
class TParams : public TObject
{
public:
    TParams() = default;
    ~TParams() override;

    int Count() const { return int(fItems.size()); }
    TParam* Items(int index) const; // raises the list index error out of range
    TParam* Add(const QString& name);
    void Clear() { fItems.clear(); }

protected:
    TParam* Find(const QString& name) const;

private:
    std::vector<std::unique_ptr<TParam>> fItems;
};

// A parameter list with lookup by name (without regard to case).
class TFDParams : public TParams
{
public:
    TParam* FindParam(const QString& name) const { return Find(name); }
    TParam* ParamByName(const QString& name) const; // raises "Parameter 'X' not found"

    // Rebuilds the list from the markers of a statement text (ParamNamesOfSQL), keeping the values of
    // names that stay.
    void ParseSQL(const QString& sql);
};

// The names of a statement's ":name" markers, each once, in order of first appearance, with an empty
// name for every "?" marker; markers in string literals, quoted identifiers and comments do not count.
QStringList ParamNamesOfSQL(const QString& sql);
