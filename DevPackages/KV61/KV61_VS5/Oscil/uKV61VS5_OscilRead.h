#pragma once

// The KV61-VS5 oscillogram page: the KV61-RK5 page over this model's 23-byte headers and 60-byte records
// (68-byte reply frames). Its records become a COMTRADE pair through the family's shared routines: the
// ".cfg" from the model's twelve-channel template, the ".dat" rebuilt at 32 samples a period. The headers
// carry every ratio the configuration needs, so no register is read before a save.

#include "uKV61_RK5_Oscil_Base.h"
#include "uOscilRK5_CustomFunction.h"

#include "TMBClient.h"
#include "uKV61RK5_Info.h"

#include <cstdint>

namespace KV61VS5 {

// The header as the relay sends it; words high byte first.
#pragma pack(push, 1)
struct TKV61_VS5_OscilInfoRec
{
    std::uint8_t Number; // from 0; the list shows Number + 1
    std::uint8_t Records[2];
    std::uint8_t Ktt_vn[2]; // x 100, high-voltage side
    std::uint8_t Ktt_nn[2]; // x 100, low-voltage side
    std::uint8_t Ktt0[2];
    std::uint8_t Ktn[2];     // x 100
    std::uint8_t TBefore[2]; // ms
    std::uint8_t Year, Month, Day, Hour, Minute, Second;
    std::uint8_t MilliSec[2];
    std::uint8_t Source[2];
};

// One period: the frequency, twelve phasors (r, m) and the discrete states; signed words high byte first.
struct TKV61_VS5_OscilDataRec
{
    std::uint8_t Freq[2]; // 0.01 Hz
    std::uint8_t Ia_r_vn[2], Ia_m_vn[2], Ib_r_vn[2], Ib_m_vn[2], Ic_r_vn[2], Ic_m_vn[2];
    std::uint8_t Ia_r_nn[2], Ia_m_nn[2], Ib_r_nn[2], Ib_m_nn[2], Ic_r_nn[2], Ic_m_nn[2];
    std::uint8_t I0_r_m[2], I0_m_m[2], U0_r[2], U0_m[2], I0_r_c[2], I0_m_c[2];
    std::uint8_t Ida_r_vn[2], Ida_m_vn[2], Idb_r_vn[2], Idb_m_vn[2], Idc_r_vn[2], Idc_m_vn[2];
    std::uint8_t DI[2], KL[2], Start[2], Work[2], Protection[2];
};
#pragma pack(pop)
static_assert(sizeof(TKV61_VS5_OscilInfoRec) == 23);
static_assert(sizeof(TKV61_VS5_OscilDataRec) == 60);

// The transport: the RK5 reader with this model's lengths.
class TOscilVS5_CustomFunction : public TOscilRK5_CustomFunction
{
    Q_OBJECT
public:
    static constexpr int cInfoLength = 23;
    static constexpr int cDataLength = 60;

    explicit TOscilVS5_CustomFunction(QObject* AOwner = nullptr);
};

class TfrmKV61_VS5_Oscil_Base : public TfrmKV61_RK5_Oscil_Base
{
    Q_OBJECT
public:
    explicit TfrmKV61_VS5_Oscil_Base(QObject* AOwner = nullptr);

    TKV61_CustomFunction* CreateReader() override;
    int OscInfoLength() override { return TOscilVS5_CustomFunction::cInfoLength; }
    int OscDataLength() override { return TOscilVS5_CustomFunction::cDataLength; }

protected:
    QString PageForm() const override { return QStringLiteral("TfrmKV61_VS5_OscilRead"); }
    QString RatioRegister() const override { return {}; }
};

class TfrmKV61_VS5_OscilRead : public TfrmKV61_VS5_Oscil_Base
{
    Q_OBJECT
public:
    // The template's key has room for 27 characters.
    static constexpr int cMaxTemplateKey = 27;

    explicit TfrmKV61_VS5_OscilRead(QObject* AOwner = nullptr);

    int AIChannelCount() override { return 12; }
    // The sample lines; false for a header or stream that does not fit, raises for a record out of order.
    bool ConvertOscilDataToList(const TBytes& Header, const TBytes& Data, int Size, TStrings* List) override;
    // The ".cfg" beside FileName; raises (writing nothing) for a missing template or header.
    void SaveComTradeCfg(const QString& FileName, int Row, int OscilNumber) override;
    // The configuration text of the oscillogram shown as OscilNumber.
    QString ComTradeCfgText(int OscilNumber);
    // The template's key in the model's storage for the language Lang.
    static QString TemplateKey(const QString& Lang);
};

} // namespace KV61VS5

using KV61VS5::TfrmKV61_VS5_OscilRead;
