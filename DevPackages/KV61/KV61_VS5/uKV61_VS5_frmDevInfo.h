#pragma once

// The KV61-VS5 information page: the KV61-RK5 information page with this model's decoding of the type
// code. Only the first "~Name" of the first caption is the device name, a rule line without "=" is still a
// row, and the rules' key "Decode\Spec.<language>" never grows beyond 15 characters.

#include "uKV61_RK5frmInfo.h"

class TStrings;
class TValueListEditor;

namespace KV61VS5 {

class TKV61_VS5_frmDevInfo : public TKV61_RK5frmInfo
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TKV61_VS5_frmDevInfo(QObject* AOwner = nullptr);

    void DecodeSpecification() override;
    // The rows of Editor from the rules Specs for the code SpecValue of the device DevName.
    static void DecodeSpecList(const TStrings& Specs, TValueListEditor* Editor, const QString& SpecValue,
                               const QString& DevName);
    // The storage path of the rules for the language Lang.
    static QString RulesKey(const QString& Lang);
};

} // namespace KV61VS5

// The page the window puts on its information tab.
using TKV61_VS5frmInfo = KV61VS5::TKV61_VS5_frmDevInfo;
