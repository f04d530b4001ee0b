#pragma once

#include "DBTypes.h"
#include "TObject.h"

#include <QByteArray>
#include <QString>
#include <QVariant>

class TDataSet;

// One column of a dataset. The value lives in the dataset's current record (or its edit buffer);
// a field is created and freed by its dataset.
class TField : public TObject
{
public:
    TField(TDataSet* dataSet, int index, const QString& name, TFieldType type, int size);

    TDataSet* DataSet() const { return fDataSet; }
    QString FieldName() const { return fName; }
    TFieldType DataType() const { return fType; }
    int Size() const { return fSize; }
    int Index() const { return fIndex; }
    bool IsBlob() const { return IsBlobType(fType); }

    // The column's title in grids and tables: the field name until one is set.
    QString DisplayLabel() const { return fDisplayLabel.isEmpty() ? fName : fDisplayLabel; }
    void SetDisplayLabel(const QString& label) { fDisplayLabel = label; }
    // How the values are aligned in grids and tables.
    Qt::Alignment Alignment() const { return fAlignment; }
    void SetAlignment(Qt::Alignment alignment) { fAlignment = alignment; }

    // The stored value: qint64, double, bool, QString or QByteArray, or null.
    QVariant Value() const;
    // Converts to the field's type; text that is no number raises the conversion error.
    void SetValue(const QVariant& value);
    bool IsNull() const;
    void Clear() { SetValue(QVariant()); }

    // The platform's conversions: null reads as "", 0, 0.0 or False.
    QString AsString() const;
    void SetAsString(const QString& value) { SetValue(value); }
    int AsInteger() const;
    void SetAsInteger(int value) { SetValue(qint64(value)); }
    qint64 AsLargeInt() const;
    void SetAsLargeInt(qint64 value) { SetValue(value); }
    double AsFloat() const;
    void SetAsFloat(double value) { SetValue(value); }
    bool AsBoolean() const;
    void SetAsBoolean(bool value) { SetValue(value); }
    QByteArray AsBytes() const;
    void SetAsBytes(const QByteArray& value) { SetValue(value); }

    // The value converted to this field's storage type (raises on text that is no number).
    QVariant Coerce(const QVariant& value) const;

    // The value in the platform's native buffer form: integers little-endian in their size (1, 2, 4 or
    // 8 bytes), booleans as two bytes (0 or FF FF), floating-point numbers as 8-byte doubles, blobs and
    // byte fields as they are, everything else as UTF-8 text.
    QByteArray RawData() const;
    void SetRawData(const QByteArray& data);

private:
    TDataSet* fDataSet;
    int fIndex;
    QString fName;
    TFieldType fType;
    int fSize;
    QString fDisplayLabel;
    Qt::Alignment fAlignment = Qt::AlignLeft;
};

// Variant values as the platform converts them (used by fields, parameters and Locate).
QString VariantToText(const QVariant& v);
qint64 VariantToInt64(const QVariant& v);  // raises the conversion error for text that is no integer
double VariantToDouble(const QVariant& v); // raises the conversion error for text that is no number
bool VariantToBool(const QVariant& v);
