#pragma once

// The KV61-E58 configuration data module: the KV61-E5P one on the E58 model database, with its own shared
// instance and without the ZNZ register filters (the model has no ZNZ stages).

#include "udmKV61_E5P_Config.h"

class TdmKV61_E58_Config : public TdmKV61_E5P_Config
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TdmKV61_E58_Config(QObject* AOwner = nullptr) : TdmKV61_E5P_Config(AOwner) {}

    void Accept_ZNZ_RegEx_Number(const QRegularExpression*, const std::function<void(QObject*)>&) = delete;
    void Accept_ZNZ_RegEx_List(const QRegularExpression*, const std::function<void(QObject*)>&) = delete;

protected:
    TKV61Common_Info* SharedInfo() const override;
};

using TdmKV61_E58_ConfigUnit = TConfigModuleUnit<TdmKV61_E58_Config>;

inline TKV61Common_Info* TdmKV61_E58_Config::SharedInfo() const
{
    const TdmKV61_E58_Config* shared = TdmKV61_E58_ConfigUnit::GetDataModule();
    return shared ? shared->Info() : nullptr;
}
