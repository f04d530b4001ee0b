#pragma once

#include "DynArrays.h"
#include "Forms.h"
#include "uBasicLib.h"

#include <QList>
#include <QString>
#include <functional>

class TDBMBRegsAutoFill;
class TKVRegLable;
class TMBLetter;
class TMBLetterAutoFill;
class TMBReg;
class TPanel;
class TScrollBox;
class QComboBox;
class QPushButton;
class QRadioButton;

// One value pair of the telemeasurement window: caption, value and unit of one measured register (or of
// a value the window computes), in primary values (scaled by KT / KU) or secondary values.
class TfrmPair : public TFrame
{
    Q_OBJECT
public:
    static constexpr TColor HoverColor = 13816530;

    explicit TfrmPair(QObject* AOwner = nullptr);

    TPanel* pnl = nullptr;
    TKVRegLable* lblCaption = nullptr;
    TKVRegLable* lblValue = nullptr;
    TKVRegLable* lblUnit = nullptr;

    TColor OldColor = 0;
    int KT = 1;
    int KU = 1;
    QString KTRegName;
    QString UnitPrim;
    QString UnitPrimDisplayFormat;
    QString UnitSecond;
    QString UnitSecDisplayFormat;
    bool Calc = false;

    bool IsPrimaryValue() const { return fIsPrimaryValue; }
    // Shows the unit of the chosen kind.
    void SetIsPrimaryValue(bool Value);
    QString RegName() const;
    void SetRegName(const QString& Value);
    // The value's text: "-" for no value (the lowest double) and for a ratio of zero.
    QString ValueText(double Value) const;
    void ShowValue(double Value);
    void SetFontHeght(int Value);
    void SetBackground(TColor Value);

    void MouseEntered();
    void MouseLeft();

private:
    bool fIsPrimaryValue = true;
    bool fHover = false;
};

using TOnCalc = std::function<double(QObject* Sender, TfrmPair* Pair)>;

// The telemeasurement window: a vertical list of value pairs over a scroll box, read through its own
// register group, shown in primary or secondary values.
class TfrmTeleMeasurment : public TForm
{
    Q_OBJECT
public:
    explicit TfrmTeleMeasurment(QObject* AOwner = nullptr);
    ~TfrmTeleMeasurment() override;

    QPushButton* btnView = nullptr;
    QRadioButton* rbPrimary = nullptr;
    QRadioButton* rbSecondery = nullptr;
    QComboBox* cbbFont = nullptr;
    TScrollBox* sbWork = nullptr;
    TDBMBRegsAutoFill* DBAutoFill = nullptr;
    TMBLetterAutoFill* DBLetter = nullptr;
    QList<TfrmPair*> PairList;
    TOnCalc OnCalc;
    TSimpleEvent FOnKVAutoUpdate;

    void Add(const TStringDynArray& RegNameAr, int KT, const QString& UnitPrim,
             const QString& UnitPrimDisplayFormat, const QString& UnitSecond,
             const QString& UnitSecDisplayFormat, int KU, bool UseChanelColor, const QString& KTRegName);
    // Raises "Length of name array and array of caption must be the same".
    void AddCulc(const TStringDynArray& PairNameAr, const TStringDynArray& PairCaptionAr,
                 const QString& UnitPrim, const QString& UnitPrimDisplayFormat, const QString& UnitSecond,
                 const QString& UnitSecDisplayFormat, int KU, bool UseChanelColor, const QString& KTRegName);
    void KVUpdate();
    void KVAutoUpdate();
    // Stacks the visible pairs at the chosen font size; hidden pairs take no place.
    void PairReOder();
    void UnitLblsAutoSize(bool Value);
    void UnitLblsWidth(int Value);
    void SetPrimary(bool Value);
    // The visibility chooser: visible pairs left, hidden ones right; the layout is redone in any case.
    void ChooseVisiblePairs();
    // The computed pairs' values, after every read of the group.
    void DBLetterReadAllRegs();
    int MaxPairHeight() const { return fMaxHeight; }
    // The stored "FormWidth", "FormHeight" and "FontSize" applied; the descendant calls it after adding
    // its pairs.
    void AfterAllPairAdd();
    // Stores the window's size and font size.
    void DoOnClose();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    TfrmPair* NewPair(const QString& Name, bool UseChanelColor);
    int fMaxHeight = 0;
};
