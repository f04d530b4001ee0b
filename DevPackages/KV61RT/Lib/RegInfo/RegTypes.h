#pragma once

// Register types: how the bytes of one register turn into a value and a display text, and how a value
// or a typed text turns back into bytes. Four kinds: number, value list, bit set and string.

#include "DynArrays.h"
#include "KV61RT/Lib/RegInfo/Exceptions.h"
#include "TObject.h"
#include "uSimpleTypes.h"

#include <QHash>
#include <QString>
#include <QVariant>
#include <functional>
#include <memory>
#include <vector>

class TStrings;

namespace KV61RT {

inline const QString cErrorText = QStringLiteral("<Error>");

// A caption of a register, a bit, a list item or a directory: a mask that may carry an index.
struct TDataCaption
{
    QString fOldMask;
    QString fMask;
    QString fDesc;
    QString fNumFormat;
    int fIndex = 0;
    QString fCaptionName;
    bool fUseIndexInCaption = false;

    void Reset();
    void Init(const QString& sCaption, const QString& sDesc, const QString& sCaptionName = {}, int AIndex = 0,
              const QString& ANumFormat = {});
    // The mask for AIndex <= 0; otherwise the mask formatted with the index when it holds "%", else
    // the mask followed by the index.
    QString GetCaptionWithIndex(int AIndex) const;
    QString GetCaption() const { return GetCaptionWithIndex(fIndex); }
    void SetMask(const QString& AMask);
};

// Range errors of typed texts raise TRangeException when enabled (off at start); otherwise the value
// is clamped and the event, when set, is told the type and the text.
void EnableRangeException(bool Enable);
bool RangeExceptionEnabled();
void SetRangeErrorEvent(const TObjStrValueEvent& Event);

class TRegType : public TObject
{
public:
    explicit TRegType(const QString& dName);

    QString Name;

    virtual TTypeIdent TypeIdent() const = 0;
    virtual QString ConstraintStr() const = 0;
    virtual bool GetMinMaxValues(double& AMin, double& AMax) const = 0;
    virtual QVariant DataToValue(const TBytes& Data, qint8 BitNumber = -1) const;
    virtual QString DataToStr(const TBytes& Data, qint8 BitNumber = -1) const;
    virtual QVariant StrToVar(const QString& Str) const = 0;
    // The value as a whole number, big-endian in ByteCount bytes (at most 4).
    virtual TBytes ValueToData(const QVariant& Value, quint8 ByteCount) const;
    TBytes StrToData(const QString& Str, quint8 ByteCount) const;

    // The identifier (1..7) whose name equals Value exactly, else 0.
    static TTypeIdent GetTypeIdentByTypeNameStr(const QString& Value);
    virtual bool TryStrToVar(const QString& Str, QVariant& V) const;
    // A value text as the data text of settings lists: 0 done, 3 the type has no range, 4 no number
    // (the minimum is taken), 5 out of range (clamped).
    quint8 TryStrToHex(const QString& Source, QString& Dest, quint8 ByteCount) const;

protected:
    // Clamps or raises as the range-error setting says; Message is raised, Str reported.
    void ReportRangeError(const QString& Message, const QString& Str) const;
};

class TRegTypeNumber : public TRegType
{
public:
    using TRegType::TRegType;

    // Integer and fraction parts above 4 bytes are refused.
    void Init(double dMinValue, double dMaxValue, quint8 bIntPart, quint8 bRealPart, double dStep,
              double dMultiplier, int iExtraKey, const QString& sFormat);
    void SetUnits(const QString& Value) { fUnits = Value; }

    double MinValue() const { return fMinValue; }
    double MaxValue() const { return fMaxValue; }
    quint8 IntPart() const { return fIntPart; }
    quint8 RealPart() const { return fRealPart; }
    double Step() const { return fStep; }
    double Multiplier() const { return fMultiplier; }
    int ExtraKey() const { return fExtraKey; }
    const QString& FormatStr() const { return fFormatStr; }
    const QString& Units() const { return fUnits; }
    quint8 FloatDigits() const { return fFloatDigits; }

    TTypeIdent TypeIdent() const override { return tiNum; }
    QString ConstraintStr() const override;
    bool GetMinMaxValues(double& AMin, double& AMax) const override;
    QVariant DataToValue(const TBytes& Data, qint8 BitNumber = -1) const override;
    QString DataToStr(const TBytes& Data, qint8 BitNumber = -1) const override;
    QVariant StrToVar(const QString& Str) const override;
    TBytes ValueToData(const QVariant& Value, quint8 ByteCount) const override;

    QString ValueToStr(const QVariant& V) const;
    QString FloatValueToStr(double F) const;
    QString RangeStr(const QString& FormatStr) const;
    QString CaptionStr(const QString& AFormat) const;
    double EnsureRange(double X) const;

private:
    double fMinValue = 0;
    double fMaxValue = 0;
    quint8 fIntPart = 0;
    quint8 fRealPart = 0;
    double fStep = 0;
    double fMultiplier = 1;
    int fExtraKey = 0;
    QString fFormatStr;
    QString fUnits;
    quint8 fFloatDigits = 0;
};

class TListInfo : public TObject
{
public:
    quint32 Value = 0;
    TDataCaption Caption;
};

class TRegTypeList : public TRegType
{
public:
    using TRegType::TRegType;

    // Takes ownership of Value. Nothing raises "List value not assigned", the same object twice the
    // duplicate error of the list, an equal value the dictionary's duplicate error.
    void AddItem(TListInfo* Value);
    int Count() const { return int(fItems.size()); }
    TListInfo* Items(int index) const;
    // Replaces the item at index, taking ownership.
    void SetItems(int index, TListInfo* Value);
    void EnumItems(const std::function<void(TListInfo*)>& Proc) const;
    int IndexOfCaption(const QString& Text) const;
    int IndexOfValue(quint32 Value) const;
    TListInfo* FindValue(quint32 Value) const { return Dic.value(Value); }

    TTypeIdent TypeIdent() const override { return tiList; }
    QString ConstraintStr() const override;
    bool GetMinMaxValues(double& AMin, double& AMax) const override;
    QVariant DataToValue(const TBytes& Data, qint8 BitNumber = -1) const override;
    QString DataToStr(const TBytes& Data, qint8 BitNumber = -1) const override;
    QVariant StrToVar(const QString& Str) const override;

    QHash<quint32, TListInfo*> Dic;

private:
    std::vector<std::unique_ptr<TListInfo>> fItems;
};

class TBitInfo : public TObject
{
public:
    QString Name;
    quint8 Number = 0;
    TDataCaption Caption;
    TRegTypeList* TypeList = nullptr; // belongs to the register-type library
};

class TRegTypeBinary : public TRegType
{
public:
    using TRegType::TRegType;

    // Takes ownership; a repeated name or bit number raises the duplicate error.
    void AddBitInfo(TBitInfo* Value);
    // The highest bit number + 1.
    int Count() const { return int(fBits.size()); }
    // -1: the highest bit number as text; a described bit: its name; else empty.
    QString GetBitName(int BitNumber) const;
    int GetBitIndex(const QString& BitName) const;
    // Each described bit's name with its number attached, in number order.
    void SaveBitNames(TStrings& BitNames) const;
    // Raises TBitIndexException for an index above the highest bit; nullptr for an undescribed bit.
    TBitInfo* BitsInfo(int index) const;
    TBitInfo* SafeBitsInfo(int index) const;

    TTypeIdent TypeIdent() const override { return tiBin; }
    QString ConstraintStr() const override { return {}; }
    bool GetMinMaxValues(double& AMin, double& AMax) const override;
    QVariant DataToValue(const TBytes& Data, qint8 BitNumber = -1) const override;
    QString DataToStr(const TBytes& Data, qint8 BitNumber = -1) const override;
    QVariant StrToVar(const QString& Str) const override;

    QHash<QString, TBitInfo*> BitsDic;
    bool HiFirst = false;

private:
    std::vector<std::unique_ptr<TBitInfo>> fBits;
};

class TRegTypeString : public TRegType
{
public:
    using TRegType::TRegType;

    TTypeIdent TypeIdent() const override { return tiStr; }
    QString ConstraintStr() const override { return {}; }
    bool GetMinMaxValues(double& AMin, double& AMax) const override;
    QVariant DataToValue(const TBytes& Data, qint8 BitNumber = -1) const override;
    QString DataToStr(const TBytes& Data, qint8 BitNumber = -1) const override;
    QVariant StrToVar(const QString& Str) const override { return Str; }
    TBytes ValueToData(const QVariant& Value, quint8 ByteCount) const override;
};

} // namespace KV61RT
