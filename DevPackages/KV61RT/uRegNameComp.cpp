/*
 * Keeps the imported conditions as a list and as a compiled vector, and looks up cells of log
 * records in the vector. Each LoadConditions replaces both, and UseDisplayText stays false until
 * SetCellDeskTypes has supplied the cell types.
 */
#include "KV61RT/uRegNameComp.h"

#include "QueryList.h"

namespace KV61RT {

TRegNameComparer::TRegNameComparer() : fCondList(std::make_unique<TQueryList>()) {}
TRegNameComparer::~TRegNameComparer() = default;

void TRegNameComparer::LoadConditions(const TStrings& Conditions)
{
    fCondList->Clear();
    fCondList->ImportFromListWithTabs(Conditions, true);
    CompileConditions();
}

void TRegNameComparer::LoadConditions(const QString& Conditions)
{
    fCondList->Clear();
    fCondList->ImportFromStrWithTabs(Conditions, true);
    CompileConditions();
}

void TRegNameComparer::CompileConditions()
{
    fConditions = KV61RTCompileConditions(*fCondList);
}

bool TRegNameComparer::UseDisplayText(std::span<const quint8> PData, const TCellTypeDataRec& CR,
                                      QString& Text) const
{
    if (!fCellDeskTypes) return false;
    PCellDataRec dataRec = nullptr;
    PCellType cellType = nullptr;
    if (!GetCellDataTypeRecs(*fCellDeskTypes, CR, dataRec, cellType)) return false;
    if (cellType->Ident != tiNum || dataRec->Size > PData.size()) return false;
    // The commas make the search hit whole entries: U1 is looked for as ,U1, and so does not match
    // U12. The bytes 01 0A become ,010A, in the same way.
    const QString name = QLatin1Char(',') + CR.Name + QLatin1Char(',');
    const QByteArray raw(reinterpret_cast<const char*>(PData.data()), dataRec->Size);
    const QString bytes = QLatin1Char(',') + QString::fromLatin1(raw.toHex().toUpper()) + QLatin1Char(',');
    for (const TNameCondition& c : fConditions) {
        if (!c.fRegName.contains(name) || !c.fValue.contains(bytes)) continue;
        // An empty fChildOf accepts any prefix. The first condition that passes wins, so their
        // order matters.
        if (!c.fChildOf.isEmpty() && !CR.Prefix.startsWith(c.fChildOf)) continue;
        Text = c.fText;
        return true;
    }
    return false;
}

} // namespace KV61RT
