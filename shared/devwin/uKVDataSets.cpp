#include "uKVDataSets.h"

#include "TDBUtils.h"
#include "TDataSet.h"

namespace KVGlobal {

int ProcessDataSetValues(TDataSet* DataSet, const TDataSetEnableFunc& Func)
{
    return TDBUtils::ProcessDataSetValues(DataSet, Func, true);
}

int ProcessDataSetValuesWithParam(TDataSet* DataSet, void* Param, const TDataSetParamEnableFunc& Func)
{
    return TDBUtils::ProcessDataSetValuesWithParam(DataSet, Param, Func);
}

int ProcessFieldValues(TField* Field, const TFieldEnableFunc& Func, bool ForceAsText)
{
    return TDBUtils::ProcessFieldValues(Field, Func, ForceAsText);
}

int ProcessKeyFieldValues(TField* KeyField, TField* Field, const TKeyFieldEnableFunc& Func, bool ForceAsText)
{
    return TDBUtils::ProcessKeyFieldValues(KeyField, Field, Func, ForceAsText);
}

int GetListItemsFast(TDataSet* DataSet, const QString& FieldName, TStrings* List)
{
    return GetListItemsFast2(DataSet, FieldName, FieldName, QChar(), List);
}

int GetListItemsFast2(TDataSet* DataSet, const QString& KeyField, const QString& ValueField, QChar Delim,
                      TStrings* List)
{
    if (DataSet) {
        if (!DataSet->Active()) DataSet->Open();
        DataSet->FieldByName(KeyField);
        DataSet->FieldByName(ValueField);
    }
    return TDBUtils::GetListItemsFast2(DataSet, KeyField, ValueField, List, Delim);
}

} // namespace KVGlobal
