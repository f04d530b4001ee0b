#pragma once

// The KV61-E5P and KV61-E58 oscillogram page: the family's oscillogram page with the model's sizes, its
// COMTRADE pair rebuilt from the phasor records (32 samples a period) by the family's synthesis, and the
// ".cfg" filled from the template the model database keeps per language. Both models build from this
// unit; TKV61_E5X_OscModel holds what tells them apart.

// The family page's inline members need the whole device object and client.
#include "KV61/KV61Forms/Units/uKV61Common_Info.h"
#include "TMBClient.h"
#include "KV61/KV61Forms/Osc/uKV61_Comtrade.h"
#include "KV61/KV61Forms/Osc/ufrmKV61_E5X_OscilRead.h"

#include <QString>

struct TKV61_E5X_OscModel
{
    int InfoLength = 22;
    int DataLength = 50;
    int AIChannels = 6;
    KV61Comtrade::TPhasorLayout Layout;
    // The ratio placeholders of the analog lines: the KV61-E58 rules (every "{Ktt}" of the current lines,
    // "{Ktt0}" of the last line by the rated-current character) instead of the KV61-E5P ones (the first
    // placeholder of each line, the fourth line's in tenths unless the rated current is 1 A / 5 A).
    bool E58Ratios = false;
};

const TKV61_E5X_OscModel& KV61_E5P_OscModel();
const TKV61_E5X_OscModel& KV61_E58_OscModel();

namespace KV61_E5X {

// The ratio cells of an oscillogram's header row, as the grid shows them.
struct TRatioCells
{
    QString Ktt, Ktt0, Ktn;
};
// The rule that fills the analog lines of the model's template for a relay of type code Spec.
KV61Comtrade::TAnalogLinesRule AnalogLinesRule(bool E58, const TRatioCells& Cells, const QString& Spec);

} // namespace KV61_E5X

class TfrmKV61_E5P_OscilRead : public TfrmKV61_E5X_OscilRead
{
    Q_OBJECT
public:
    explicit TfrmKV61_E5P_OscilRead(QObject* AOwner = nullptr, const TKV61_E5X_OscModel& Model = KV61_E5P_OscModel());

    const TKV61_E5X_OscModel& Model() const { return fModel; }

    // Public for the tests and the benchmark: what the family page calls.
    int OscInfoLength() override { return fModel.InfoLength; }
    int OscDataLength() override { return fModel.DataLength; }
    int AIChannelCount() override { return fModel.AIChannels; }
    void SetOscText_FileName(const QString&) override {}
    // The ".dat" lines of the stored record stream (Size bytes of Data); false, List untouched, for a
    // header of another length, a record count other than the header's or a stream too short for it.
    // Raises for a record out of sequence.
    bool ConvertOscilDataToList(const TBytes& Header, const TBytes& Data, int Size, TStrings* List) override;
    // Writes the ".cfg" beside FileName from the stored template and grid row Row; raises (and writes
    // nothing) for a template without its lines or a row without a start time.
    void SaveComTradeCfg(const QString& FileName, int Row, int OscilNumber) override;
    // The template filled for grid row Row.
    QString ComTradeCfgText(int Row);

protected:
    void showEvent(QShowEvent* Event) override;

private:
    // The text of structure member Name on grid row Row ("" without such a column).
    QString CellOf(const QString& Name, int Row) const;
    TKV61_E5X_OscModel fModel;
};
