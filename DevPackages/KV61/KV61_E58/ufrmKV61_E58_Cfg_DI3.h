#pragma once

// The KV61-E58 configuration frame: the KV61-E5P frame on the E58 configuration module. The model has no
// ZNZ list types: the earth-fault current spin edits take their number range from the relay's rated
// current (the seventh character of its type code). The frame is 768 high, its first combo tracker
// stays, and channel sets recorded in one group count in the later ones.

#include "ufrmKV61_E5P_Cfg_DI3.h"

class TKVSpinEdit;

class TfrmKV61_E58_Cfg_DI3 : public TfrmKV61_E5P_Cfg_DI3
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmKV61_E58_Cfg_DI3(QObject* AOwner = nullptr, TdmKV61_E5P_Config* AConfig = nullptr);
    ~TfrmKV61_E58_Cfg_DI3() override;

    void Init() override;
    // Gives the spin edit the number type "F4_I_ZNZ<n>_Work" that Code (the rated-current character)
    // selects, loading the type from the model database when the device does not hold it yet.
    void Apply_Num_Type_By_Code(TKVSpinEdit* SpinEdit, int Code);
    int Code7() const { return FCode7; }

protected:
    int FrameHeight() const override { return 768; }
    bool UsesRegUpdateProc() const override { return false; }
    void RegUpdateProc(TMBReg*) override {}
    void RegUpdateEventProc(TWinControl* Group, bool& Found) override;
    bool ClearChannelSetsPerGroup() const override { return false; }
    TdmKV61_E5P_Config* NewChildConfig(QObject* AOwner) override;
    void RunCustomGroup(TCreateGroupRec& Rec, const QString& Caption) override;

private:
    int FCode7 = 0;
};

void CreateGroupFrame_E58(TdmKV61_E5P_Config* AConfig, TWinControl* APage, TMBLetterAutoFill* ALetter,
                          TCreateGroupRec& AGroupRec, TStrings* AHiFirstList);

namespace KV61E58 {
const QRegularExpression& ZNZCurrentRegEx();
} // namespace KV61E58
