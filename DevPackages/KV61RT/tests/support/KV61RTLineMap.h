#pragma once

// A device map of the demo model for tests on a line: the global and model databases are the files the
// test names (GlobalPath, DevPath), without the model database's companion. With it, a descriptor of the
// demo model that builds no window of its own.

#include "KV61RT/Dev/Info.h"
#include "KV61RT/Dev/Map.h"

#include <QString>
#include <cstdint>

class KV61RTLineMap : public KV61RT::TKV61RT_Dev_Map
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit KV61RTLineMap(QObject* AOwner = nullptr) : TKV61RT_Dev_Map(AOwner) {}
    QString DevCode() const override { return QStringLiteral("0000D0E0"); }
    static inline QString GlobalPath, DevPath;

protected:
    QString GlobalDBFileName() const override { return GlobalPath; }
    QString DevDBFileName(int) const override { return DevPath; }
    bool DevDBNeedsCompanion() const override { return false; }
};

class KV61RTLineDescriptor : public KV61RT::TKV61RT_InfoBase
{
public:
    QString DeviceName() const override { return QStringLiteral("RT-Demo"); }
    QString DevIdentName() const override { return QStringLiteral("RT-DEMO-MODEL-1"); }
    TMBReg* GetHeadReg() override { return nullptr; }
    QObject* CreateDevInfo(std::uint8_t) override { return nullptr; }
    QWidget* CreateDevForm(QObject*, QObject*) override { return nullptr; }
};
