#pragma once

// The program-variable statements of the object library (implemented in uAdvProcs_DB.cpp), in a header
// of their own so that libraries which do not want the whole of uAdvProcs.h can use them.

#include <QString>
#include <QVariant>

class TFDConnection;

// Program variables: rows of the table Variables of a settings database, keyed by DevName, FormName and
// Name. A closed or missing connection reads as no row and writes nothing.
bool VariableExists(TFDConnection* DBCon, const QString& DevName, const QString& FormName,
                    const QString& Name);
// SValue of the first matching row; empty when there is none.
QString StrVariableRead(TFDConnection* DBCon, const QString& DevName, const QString& FormName,
                        const QString& Name);
// Sets one value column ("SValue" or "IValue") of the matching rows, or adds a row with it.
void VariableSaveColumn(TFDConnection* DBCon, const QString& DevName, const QString& FormName,
                        const QString& Name, const QString& Column, const QVariant& Value);
void VariableSave(TFDConnection* DBCon, const QString& DevName, const QString& FormName, const QString& Name,
                  const QString& SValue);
