#pragma once

#include <QString>

// Parts of the program that a library loads only when first needed, so that what they link stays out of
// a process that never uses them (the spreadsheet writer, the expression engine). A module lies beside the
// running program (the program, its tests and its benchmarks share one folder), is loaded once and stays
// for the rest of the process.
//
// The address of the module's entry Entry; nullptr when the module cannot be loaded or lacks the entry,
// with the reason in Error. A failed load is tried again at the next call. Thread-safe.
void* ProgramModuleEntry(const QString& ModuleFileName, const char* Entry, QString* Error = nullptr);
