/*
 * Gives tests ready register types, without reading them from a device description, and a guard
 * for the range exception setting. The constructor fills the number types with their limits and
 * sizes, then the lists, then the bits of tbMode. The bits point to lsOffOn inside the same
 * object, so an object must stay in place as long as its types are used.
 */
#pragma once

#include "KV61RT/Lib/RegInfo/RegTypes.h"

#include <memory>

// Register types built in code, the same the test layout uses.
struct KV61RTTypes
{
    KV61RT::TRegTypeNumber tnCurrent{QStringLiteral("tnCurrent")}; // 1 + 1 bytes, 0..100 step 0.5
    KV61RT::TRegTypeNumber tnTime{QStringLiteral("tnTime")};       // 2 bytes, 0..1000
    KV61RT::TRegTypeNumber tnShift{QStringLiteral("tnShift")};     // 2 bytes, -1000..1000
    KV61RT::TRegTypeNumber tnRatio{QStringLiteral("tnRatio")};     // 2 bytes, 1..5000
    KV61RT::TRegTypeNumber tnByte{QStringLiteral("tnByte")};       // 1 byte, 0..255
    KV61RT::TRegTypeList lsOffOn{QStringLiteral("lsOffOn")};
    KV61RT::TRegTypeList tlCurve{QStringLiteral("tlCurve")};
    KV61RT::TRegTypeList tlGroup{QStringLiteral("tlGroup")};
    KV61RT::TRegTypeBinary tbMode{QStringLiteral("tbMode")};
    KV61RT::TRegTypeString tsName{QStringLiteral("tsName")};

    KV61RTTypes()
    {
        // Limits come first, then the whole and fraction byte counts, then the step: 0 to 100, 1 +
        // 1 bytes, 0.5.
        tnCurrent.Init(0, 100, 1, 1, 0.5, 1, 0, QString());
        tnTime.Init(0, 1000, 2, 0, 1, 1, 0, QString());
        tnShift.Init(-1000, 1000, 2, 0, 1, 1, 0, QString());
        tnRatio.Init(1, 5000, 2, 0, 1, 1, 0, QString());
        tnByte.Init(0, 255, 1, 0, 1, 1, 0, QString());
        AddItem(lsOffOn, 0, QStringLiteral("Откл"));
        AddItem(lsOffOn, 1, QStringLiteral("Вкл"));
        AddItem(tlCurve, 0, QStringLiteral("Независимая"));
        AddItem(tlCurve, 1, QStringLiteral("Зависимая"));
        AddItem(tlCurve, 2, QStringLiteral("Крутая"));
        // This list starts at 1, so 0 has no item.
        AddItem(tlGroup, 1, QStringLiteral("Группа 1"));
        AddItem(tlGroup, 2, QStringLiteral("Группа 2"));
        AddBit(0, QStringLiteral("En"), QStringLiteral("Ввод"));
        AddBit(1, QStringLiteral("Trip"), QStringLiteral("Отключение"));
        // Bit 2 is left undefined, so the known bits have the values 1, 2 and 8.
        AddBit(3, QStringLiteral("Block"), QStringLiteral("Блокировка"));
    }

    static KV61RT::TListInfo* AddItem(KV61RT::TRegTypeList& list, quint32 value, const QString& caption)
    {
        auto* item = new KV61RT::TListInfo;
        item->Value = value;
        item->Caption.Init(caption, caption);
        list.AddItem(item);
        // Returned so that a caller can go on changing the item after it has joined the list.
        return item;
    }

    void AddBit(quint8 number, const QString& name, const QString& caption)
    {
        auto* bit = new KV61RT::TBitInfo;
        bit->Name = name;
        bit->Number = number;
        bit->Caption.Init(caption, caption);
        bit->TypeList = &lsOffOn;
        tbMode.AddBitInfo(bit);
    }
};

// Turns range exceptions on or off for one test and puts the old setting and event back.
class KV61RTRangeScope
{
public:
    // The old setting is read before the body changes it.
    explicit KV61RTRangeScope(bool on) : fSaved(KV61RT::RangeExceptionEnabled())
    {
        KV61RT::EnableRangeException(on);
    }
    // Runs even when a failed assertion leaves the test early.
    ~KV61RTRangeScope()
    {
        KV61RT::EnableRangeException(fSaved);
        KV61RT::SetRangeErrorEvent({});
    }

private:
    bool fSaved;
};
