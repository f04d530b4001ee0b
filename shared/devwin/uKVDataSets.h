#pragma once

#include "uBaseTypes.h"

#include <QChar>
#include <QString>

class TDataSet;
class TField;
class TStrings;

// Walks over every record of a dataset for the global service object and the device packages. Each
// walk runs with the dataset's controls disabled, from the first record to the last, and afterwards
// returns to the record it started from; an empty dataset calls nothing. The walks answer how many
// calls answered true.
namespace KVGlobal {

int ProcessDataSetValues(TDataSet* DataSet, const TDataSetEnableFunc& Func);
int ProcessDataSetValuesWithParam(TDataSet* DataSet, void* Param, const TDataSetParamEnableFunc& Func);
// -1 without visiting for no field, or a blob field not forced to text.
int ProcessFieldValues(TField* Field, const TFieldEnableFunc& Func, bool ForceAsText);
// -1 without visiting for no field, a blob not forced to text, or fields of two datasets.
int ProcessKeyFieldValues(TField* KeyField, TField* Field, const TKeyFieldEnableFunc& Func, bool ForceAsText);
// Clears List and adds the text of FieldName of every record (the dataset is opened); the number of lines.
// A field that does not exist raises "Field 'X' not found".
int GetListItemsFast(TDataSet* DataSet, const QString& FieldName, TStrings* List);
// The same with lines KeyField + Delim + ValueField.
int GetListItemsFast2(TDataSet* DataSet, const QString& KeyField, const QString& ValueField, QChar Delim,
                      TStrings* List);

} // namespace KVGlobal
