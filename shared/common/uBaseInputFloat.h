#pragma once

#include "Forms.h"
#include "uBaseTypes.h"

#include <cstdint>

class TAdvSpinEdit;
class TButton;
class TCheckBox;
class TComboBox;
class TGroupBox;
class TStrings;

// A whole number I or a fractional one F, in the same place.
union TOutputNumberRec
{
    std::int64_t I;
    double F;
};

// A range of FCount values FStart + i * FStep, shown with FFormat.
struct TInputFloatParams
{
    double FStart = 0;
    double FStep = 0;
    int FCount = 0;
    int FAccDigits = 0;
    QString FFormat;
    double FSelected = 0;
    bool FAsInteger = false;
    bool FUseList = false;
    TStrStrFunc FLangFunc;

    // FFormat: "%d" for whole numbers, else "0." and AccDigits zeros.
    void Init(double Start, double Step, int Count, int AccDigits, bool AsInteger, bool UseList,
              const TStrStrFunc& LangFunc);
    // Value Index of the range; a negative index means the last.
    double GetRangeValue(int Index) const;
    QString FormatValuePtr(const TOutputNumberRec& Value) const;
    // Rounded first in integer mode.
    QString FormatValue(double Value) const;
    // Adds the formatted values (the list is not cleared).
    void FillValues(TStrings* List) const;
    // Binary search by number order (integer texts in integer mode); Index: where found or where it
    // would go.
    bool FindValue(const TOutputNumberRec& Value, const TStrings* List, int& Index) const;
    int FindIndex(const TOutputNumberRec& Value, const TStrings* List) const;
};

// Compares two integer texts; raises "Conversion to integer error in: <text>" for other texts.
int IntValueSortFunc(const QString& S1, const QString& S2);

// The number window: a value of the range from a list, or a free entry kept within the range.
class TfrmBaseInputFloat : public TForm
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmBaseInputFloat(QObject* AOwner = nullptr);

    void AcceptParams(TInputFloatParams* Params, const TOutputNumberRec& Value);
    void SetUseList(bool Value);
    void OutputResult(TOutputNumberRec& Value) const;

    TCheckBox* cbxUseList;
    TGroupBox* gbxValues;
    TComboBox* cmbValues;
    TGroupBox* gbxManualInput;
    TAdvSpinEdit* seValue;
    TButton* btnOK;
    TButton* btnCancel;

private:
    void cbxUseListClick(QObject* Sender);

    TInputFloatParams* FParams = nullptr;
};

// True on OK with the chosen value in PValue (unchanged on Cancel).
bool InputFloatSmart(const QString& ACaption, TOutputNumberRec* PValue, double Start, double Step, int Count,
                     int AccDigits, bool AsInteger, bool UseList, const TStrStrFunc& LangFunc = {});
