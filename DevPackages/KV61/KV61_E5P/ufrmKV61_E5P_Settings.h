#pragma once

// The protection-settings page of the KV61-E5P window: a family page tree whose nodes come from the model
// storage and lose the stages the relay's firmware lacks, whose pages are run-time built frames, guarded
// by the settings password. Setting registers take the number format the relay's type code selects, and
// the earth-fault current follows the range of the characteristic chosen beside it. The KV61-E58 page
// derives from it without the earth-fault handling.

#include "KV61/KV61Forms/ufrm61_DBTreePage.h"
#include "ufrmKV61_E5P_Cfg_DI3.h"

#include "QueryList.h"

#include <cstdint>

class QRegularExpression;
class TKVSpinEdit;
class TdmKV61_E5P_Config;

class TKV61_E5P_frmSettings : public Tfrm61_DBTreePage
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TKV61_E5P_frmSettings(QObject* AOwner = nullptr);
    ~TKV61_E5P_frmSettings() override;

    // The edit formats by type code and the custom register list, from the model storage.
    TQueryList ZNZ_QueryList;
    TQueryList FCustomRegList;
    TdmKV61_E5P_Config* dmConfig = nullptr;

    // A first activation before the relay's type code is known waits for it: tries, and the pause between.
    static constexpr int cSpecWaitCount = 30;
    static constexpr int cSpecWaitMs = 100;
    void FirstActive() override;
    int GetKVPasswordKey() override { return 1; }
    bool UsePassword() override { return true; }
    void AfterReadAllRegs() override;
    std::uint32_t GetSetRegValueFunc(TMBReg* Reg, std::uint32_t Value, bool Reading) override;
    void CreateGroupsForAllPages() override;
    void CreateRunTimeComponents() override;
    void Init(TKV61Common_Info* Info) override;
    void KVAccess(bool Value) override;

    void pgPageListChange(QObject* Sender);

    // The tree's text callbacks: a line "Name|n" is the node Name, hidden on firmware older than n.
    QString StrValueByNameAndLevelShort(const QString& Str, std::uint32_t Level) const;
    QString StrValueByNameAndLevelFunc(const QString& Str, std::uint32_t Level) const;
    // Gives Reg the number type the edit-format entry List selects for the relay's type code.
    void Handle_With_ZNZ_QueryList(TQueryList* List, TMBReg* Reg);
    void ZNZ_List_ChangeEvent(QObject* Sender);
    void Apply_Num_Type_By_Code(TKVSpinEdit* Edit, int Code);
    void ZNZ_TypeList_Event(QObject* Sender);

protected:
    virtual TdmKV61_E5P_Config* NewConfig();
    virtual TCreateGroupFrameFunc GroupFrameBuilder() const;
    // The KV61-E58 model has no earth-fault stages with switched ranges.
    virtual bool HasZNZ() const { return true; }
    virtual bool RemembersInitNodeNames() const { return true; }
    QString Spec() const;
    void LoadTreeList(TStringList& List) const;
    // The frame on the active page, nullptr when it has none.
    TfrmKV61_E5P_Cfg_DI3* ActiveFrame() const;

private:
    int fSpecWaits = 0;
};

namespace KV61E5P {
// The earth-fault register filters of the package, made once and released when the package unloads.
const QRegularExpression* ZNZNumberRegEx();
const QRegularExpression* ZNZListRegEx();
} // namespace KV61E5P
