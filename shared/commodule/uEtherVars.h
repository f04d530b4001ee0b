#pragma once

// The column of each kind of value in the signal grid and in the signal tree. One set for the whole
// program: every grid and tree reads it, and every grid layout load overwrites it. -1: no such column.

#include <cstdint>

enum TEtherVarType { evtKind, evtName, evtNumber, evtClass, evtText, evtValue };

extern std::int8_t ctgKind;
extern std::int8_t ctgName;
extern std::int8_t ctgNumber;
extern std::int8_t ctgClass;
extern std::int8_t ctgText;
extern std::int8_t ctgValue;

extern std::int8_t ctiName;
extern std::int8_t ctiNumber;
extern std::int8_t ctiClass;
extern std::int8_t ctiText;

// Grid 1, 2, 3, -1, 4, 5; tree 0, 1, -1, 3.
void InitEtherVars();
void AssignEtherGridVar(TEtherVarType VarType, int Value);
// The tree has no kind or value column: those types are ignored.
void AssignEtherTreeVar(TEtherVarType VarType, int Value);
