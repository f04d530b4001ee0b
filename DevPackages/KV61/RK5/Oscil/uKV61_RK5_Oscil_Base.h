#pragma once

// The KV61-RK5 oscillogram page: the family's oscillogram page on the model's device object, reading the
// voltage-ratio register the COMTRADE configuration needs before every save (and once at the start of a
// save-all run), and listing at most 255 oscillograms, the most the one-byte header request can ask.

// The family page's inline members need the whole device object.
#include "KV61/KV61Forms/Osc/ufrmKV61_E5X_OscilRead.h"
#include "KV61/KV61Forms/Units/uKV61Common_Info.h"

#include <QPointer>
#include <cstdint>
#include <functional>
#include <memory>

class TKV61RK5_Info;
class Tdm;

// The header as the relay sends it; words high byte first.
#pragma pack(push, 1)
struct TKV61_RK5_OscilInfoRec
{
    std::uint8_t Number; // from 0; the list shows Number + 1
    std::uint8_t Records[2];
    std::uint8_t Ktt[2]; // x 100
    std::uint8_t Ktt0[2];
    std::uint8_t Ktn[2];     // x 100
    std::uint8_t TBefore[2]; // ms
    std::uint8_t Year, Month, Day, Hour, Minute, Second;
    std::uint8_t MilliSec[2];
    std::uint8_t Source[2];
    std::uint8_t Mode; // bit 2: line voltages measured (twelve channels); bit 0: two phases only
};
#pragma pack(pop)
static_assert(sizeof(TKV61_RK5_OscilInfoRec) == 22);

class TfrmKV61_RK5_Oscil_Base : public TfrmKV61_E5X_OscilRead
{
    Q_OBJECT
public:
    // Posted when the ratio register has been read: the save goes on.
    static constexpr int cSaveAfterRatioMessage = 4123;

    explicit TfrmKV61_RK5_Oscil_Base(QObject* AOwner = nullptr);
    ~TfrmKV61_RK5_Oscil_Base() override;

    void Init(TKV61RK5_Info* Info);
    TKV61RK5_Info* InfoRK5() const { return fInfoRK5; }
    // "CONFIG_KTN0" when the device needs the zero-sequence voltage ratio, else "CONFIG_KTN1".
    QString KTN_Name() const { return fKTN_Name; }
    // The ratio register as last read (the missing-value marker until then).
    double KtnValue() const;
    // The header of the oscillogram shown as Number (from 1) in the header stream; empty when none.
    TBytes HeaderOf(int Number) { return HeaderOfNumber(Number); }

    TKV61_CustomFunction* CreateReader() override;
    int OscInfoLength() override { return 22; }
    int OscDataLength() override { return 50; }
    void SetOscText_FileName(const QString&) override {}

    // Writes Text as the ".cfg" beside FileName; raises when it cannot.
    static void WriteCfgText(const QString& FileName, const QString& Text);

protected:
    // The relay's headers begin with the oscillogram's number, whatever order they arrive in.
    bool HeadersByNumber() const override { return true; }
    // The form name of the page's texts in the model database.
    virtual QString PageForm() const { return QStringLiteral("TfrmKV61_RK5_OscilRead"); }
    // The register the configuration's zero-sequence voltage ratio is read from before a save; none for a
    // model whose headers carry every ratio.
    virtual QString RatioRegister() const { return fKTN_Name; }
    void FirstActive() override;
    void PrepareSave(const std::function<void()>& Continue) override;
    bool event(QEvent* Event) override;

private:
    QPointer<TKV61RK5_Info> fInfoRK5;
    std::unique_ptr<Tdm> dmOsc;
    QString fKTN_Name;
    std::function<void()> fAfterRatio;
};
