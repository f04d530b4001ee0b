#include "TFDMemTable.h"

void TFDMemTable::CreateDataSet()
{
    Close();
    Open();
}

void TFDMemTable::InternalOpen(std::vector<TColumn>& columns, std::vector<TRecord>& records)
{
    records.clear();
    for (int i = 0; i < fFieldDefs.Count(); ++i) {
        const auto& def = fFieldDefs.Items(i);
        // A field without a type holds text.
        columns.push_back({def.Name, def.DataType == ftUnknown ? ftWideString : def.DataType, def.Size});
    }
}
