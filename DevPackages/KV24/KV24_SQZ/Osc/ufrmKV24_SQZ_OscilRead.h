#pragma once

// The KV24-SQZ oscillogram page: the family's oscillogram page reading with the relay's user function 0x41
// (headers of 26 bytes, nine records of 18 bytes a step) and saving an oscillogram as a COMTRADE pair: the
// ".cfg" made from the template the model database keeps, the ".dat" with one line a sample at 1200
// samples a second (five analog and 22 digital channels).

// The family page's inline members need the whole device object and client.
#include "KV61/KV61Forms/Units/uKV61Common_Info.h"
#include "TMBClient.h"
#include "KV61/KV61Forms/Osc/ufrmKV61_E5X_OscilRead.h"

#include <QString>

class TfrmKV24_SQZ_OscilRead : public TfrmKV61_E5X_OscilRead
{
    Q_OBJECT
public:
    explicit TfrmKV24_SQZ_OscilRead(QObject* AOwner = nullptr);

    void Init(TKV61Common_Info* Info);

    // Public for the tests and the benchmark: what the family page calls.
    std::uint8_t RecordsInStep() override { return 9; }
    int OscInfoLength() override;
    int OscDataLength() override;
    int AIChannelCount() override;
    KV61::TRecordComparer GetRecordComparer() override;
    void AppendDurationValue(const TBytes& Header) override;
    void SetOscText_FileName(const QString& FileName) override;
    // The ".dat" lines of the stored data stream; false for a header of another length or a record count
    // other than the header's. Raises for a record out of order.
    bool ConvertOscilDataToList(const TBytes& Header, const TBytes& Data, int Size, TStrings* List) override;
    // Writes the ".cfg" beside FileName from the stored template; raises (and writes nothing) when the row's
    // 3I0 divisor, time before the trip or date cannot give their values.
    void SaveComTradeCfg(const QString& FileName, int Row, int OscilNumber) override;

    // The template with the tokens replaced for the oscillogram on grid row Row.
    QString ComTradeCfgText(int Row, int OscilNumber);

protected:
    void FirstActive() override;
    // The device window's tabs do not all activate their pages: a page shown the first time activates
    // itself.
    void showEvent(QShowEvent* Event) override;

private:
    // The text of structure member Name on grid row Row ("" without such a column).
    QString CellOf(const QString& Name, int Row) const;
    QString Template() const;
};
