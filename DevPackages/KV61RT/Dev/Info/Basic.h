#pragma once

// What the program keeps of one KV61RT relay in its device list: address, names, type code, serial
// number, substation and feeder, and the file names and token texts built from them.

#include "Classes.h"
#include "DynArrays.h"
#include "Events.h"
#include "uKVDevInfo.h"

#include <QPointer>

namespace KV61RT {

class TCluster;
class TKV61RT_Dev_Map;

// The platform's descriptor base.
class TKV61RT_InfoBase : public TKVDevInfo_Base
{};

class TKV61RT_Dev_Info_Basic : public TComponent,
                               public IModbusProperties,
                               public IDevGlobalInfo,
                               public IQuickUpdate,
                               public IBaseOwner
{
    Q_OBJECT
    Q_INTERFACES(IModbusProperties IDevGlobalInfo IQuickUpdate IBaseOwner)
public:
    explicit TKV61RT_Dev_Info_Basic(QObject* AOwner = nullptr, TKVDevInfo* ABaseOwner = nullptr);

    void Init(TKV61RT_Dev_Map* oMap);
    bool DBConnected() const;
    TKVDevInfo* BaseOwner() const { return fBaseOwner; }
    TKV61RT_Dev_Map* Map() const;

    // IModbusProperties
    void SetModbusBufferSize(std::uint8_t Value) override;
    std::uint8_t GetModbusBufferSize() override;
    std::uint16_t GetModbusBufferRange() override { return 0xF01E; }
    // IDevGlobalInfo
    std::uint8_t GetAdres() override;
    QString DeviceName() override;
    QString SubStation() override { return fDevStationName; }
    QString Fider() override { return fDevStationLink; }
    void SetOnAdditionalRegResive(const TNotifyEvent& Value) override { fAfterAdditionalRegReceived = Value; }
    // Raises "GetAdditionalReg error" without a map.
    void GetAdditionalReg() override;
    QString Spec() override;
    QString Serial() override;
    // IQuickUpdate
    void SetQuickUpdateEvent(const TNotifyEvent& Event) override { FQuickUpdateEvent = Event; }
    // IBaseOwner
    void SetBaseOwner(TKVDevInfo* ABaseOwner) override { fBaseOwner = ABaseOwner; }

    void GetStationAndFeeder();
    // 16 bytes at the start of the stored manufacturer image: cut, or filled up with $FF.
    bool SetSpecValue(const QString& Value);
    QString GetExcelVerCpuStr() const;
    // In the user's data folder; characters a file name cannot hold become "_".
    QString GenerateFileNameEx(const QString& Prefix, const QString& Ext);
    QString GenerateFileName(const QString& Ext) { return GenerateFileNameEx(QStringLiteral("Log_"), Ext); }
    QString ReplaceDevInfoTokens(const QString& AText, const QString& LogTypeName);
    // A relay or user text as part of a file name: separators, control characters and the characters
    // no file system takes become "_".
    static QString SafeFileNamePart(const QString& Text);

    // The text of bytes up to the first $FF, in the relay's code page.
    static QString TextUpToFF(const TBytes& Bytes);

private:
    void AfterAdditionalRead();
    void GetSpecValueAndSerial();
    QString GetSpecValue() const;
    QString GetSerial() const;
    QString FragmentText(const QString& Fragment) const;

    QPointer<TCluster> Root;
    TKVDevInfo* fBaseOwner = nullptr;
    TNotifyEvent FQuickUpdateEvent;
    QPointer<TKV61RT_Dev_Map> fMap;
    QString fDevStationName, fDevStationLink, fSpec, fSerial;
    TNotifyEvent fAfterAdditionalRegReceived;
};

} // namespace KV61RT
