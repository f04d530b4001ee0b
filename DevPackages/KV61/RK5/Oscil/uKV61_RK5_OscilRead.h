#pragma once

// The KV61-RK5's oscillogram page: its records become a COMTRADE pair, the ".cfg" from the template the
// model database keeps for the nine- or twelve-channel layout, the ".dat" rebuilt at 32 samples a period.

#include "uKV61_RK5_Oscil_Base.h"

// The data record as the relay sends it; every field a signed word, high byte first.
#pragma pack(push, 1)
struct TKV61_RK5_OscilDataRec
{
    std::uint8_t Freq[2]; // 0.01 Hz
    std::uint8_t Ia_r[2], Ia_m[2], Ib_r[2], Ib_m[2], Ic_r[2], Ic_m[2];
    std::uint8_t I0_r_mc[2], I0_m_mc[2], I0_r_ec[2], I0_m_ec[2];
    std::uint8_t Ua_r[2], Ua_m[2], Ub_r[2], Ub_m[2], Uc_r[2], Uc_m[2], U0_r[2], U0_m[2];
    std::uint8_t DI[2], KL[2], Start[2], Work[2], Work_ust_stypeni[2], Protection[2];
};
#pragma pack(pop)
static_assert(sizeof(TKV61_RK5_OscilDataRec) == 50);

class TfrmKV61_RK5_OscilRead : public TfrmKV61_RK5_Oscil_Base
{
    Q_OBJECT
public:
    explicit TfrmKV61_RK5_OscilRead(QObject* AOwner = nullptr);

    int AIChannelCount() override { return 12; }
    // The sample lines; false for a header or stream that does not fit, raises for a record out of order.
    bool ConvertOscilDataToList(const TBytes& Header, const TBytes& Data, int Size, TStrings* List) override;
    // The ".cfg" beside FileName; raises (writing nothing) for a missing template or header.
    void SaveComTradeCfg(const QString& FileName, int Row, int OscilNumber) override;
    // The configuration text of the oscillogram shown as OscilNumber.
    QString ComTradeCfgText(int OscilNumber);
};
