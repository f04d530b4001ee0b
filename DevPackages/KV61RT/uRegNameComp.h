#pragma once

// The conditions of the register comparer applied to cells of log records: a cell of a number type
// whose name and raw bytes match gets the condition's text.

#include "KV61RT/RegInfoComp.h"
#include "uSimpleTypes.h"

#include <span>

namespace KV61RT {

using TNameCondition = TCondition;

class TRegNameComparer : public TObject
{
public:
    TRegNameComparer();
    ~TRegNameComparer() override;

    void LoadConditions(const TStrings& Conditions);
    void LoadConditions(const QString& Conditions);
    void CompileConditions();
    // PData: the cell's bytes (at least its size); false when none matches or the cell cannot be read.
    bool UseDisplayText(std::span<const quint8> PData, const TCellTypeDataRec& CR, QString& Text) const;

    TCellDeskTypeRec* CellDeskTypes() const { return fCellDeskTypes; }
    void SetCellDeskTypes(TCellDeskTypeRec* Value) { fCellDeskTypes = Value; }

private:
    std::unique_ptr<TQueryList> fCondList;
    std::vector<TNameCondition> fConditions;
    TCellDeskTypeRec* fCellDeskTypes = nullptr; // not owned
};

} // namespace KV61RT
