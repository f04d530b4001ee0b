#pragma once

// A table of named floating-point variables for calculations and displays. A table either owns its
// value cells or binds names to variables that live elsewhere; a second table may be consulted for
// names this one lacks.

#include "uCommonObj.h"

class TCommonVarList : public TUpCaseStringList
{
public:
    // AExtVarList is not owned and must outlive this table.
    TCommonVarList(TCommonVarList* AExtVarList, bool AOwnsPointers);

    bool OwnsPointers() const { return FOwnsPointers; }
    TCommonVarList* ExtVarList() const { return FExtVarList; }

    // The cell of VarName (any letter case) here, else in the external table; nullptr when absent.
    double* FindVar(const QString& VarName) const;
    double* FindExtVar(const QString& VarName) const;
    double GetValue(const QString& VarName, double DefValue = 0) const;
    // The found cell (here or in the external table) gets Value; a new name gets a new cell in an
    // owning table and raises "AddVar is not valid if FOwnsPointers = False" in a binding one.
    double* AddVar(const QString& VarName, double Value);
    double* AddExtVar(const QString& VarName, double Value); // nullptr without an external table
    // Owning table: makes the cell of VarName when it has none (0) and copies *PValue into it when
    // PValue is given. Binding table: binds VarName to PValue, replacing an earlier binding.
    double* AddVarPtr(const QString& VarName, double* PValue);

private:
    double* OwnVar(const QString& VarName) const;

    bool FOwnsPointers;
    TCommonVarList* FExtVarList;
};
