#pragma once

#include "uBaseTypes.h"

class QBuffer;
class QImage;
class TMemIniFile;
class TQueryGroupList;

// Hands short-lived objects to a caller's procedure and always frees them afterwards, also when the
// procedure raises (the exception reaches the caller).
class TRefProcUtils
{
public:
    TRefProcUtils() = delete;

    using TListProc = std::function<void(TStringList*)>;
    using TList2Proc = std::function<void(TStringList*, TStringList*)>;
    using TList3Proc = std::function<void(TStringList*, TStringList*, TStringList*)>;
    using TStreamProc = std::function<void(QBuffer*)>;
    using TBitmapProc = std::function<void(QImage*)>;
    using TQueryListProc = std::function<void(TQueryGroupList*)>;
    using TQueryList2Proc = std::function<void(TQueryGroupList*, TQueryGroupList*)>;

    static void ExecuteProc(const std::function<void()>& Proc);
    static void ProcessListWithProc(const TListProc& Proc);
    static void ProcessObjProcWithList(const TListProc& Proc) { ProcessListWithProc(Proc); }
    static void ProcessSortedListWithProc(const TListProc& Proc);
    // Proc(List) inside one BeginUpdate/EndUpdate bracket of List.
    static void TryProcessListWithProc(TStrings* List, const std::function<void(TStrings*)>& Proc);
    // The lists are freed in reverse order of creation.
    static void ProcessObjProcWithList2(const TList2Proc& Proc);
    static void ProcessObjProcWithList3(const TList3Proc& Proc);
    // An empty memory stream, open for reading and writing.
    static void ProcessProcWithStream(const TStreamProc& Proc);
    static void ProcessProcWithBitmap(const TBitmapProc& Proc);
    static void ProcessProcWithBmp(const TBitmapProc& Proc);
    static void ProcessProcWithQueryList(const TQueryListProc& Proc);
    static void ProcessProcWithQueryList2(const TQueryList2Proc& Proc);

    // Proc(section name, index, list of its "name=value" lines) per section in order; without any
    // section one call ("", -1, nullptr).
    static void ProcessIniSections(const TMemIniFile& IniFile, const TRefIntObjStrProc& Proc);
    static void ProcessIniListSections(const TStrings& List, const TRefIntObjStrProc& Proc);
    static void ProcessIniFileSections(const QString& FileName, const TRefIntObjStrProc& Proc);
    // Func(nullptr, FileName, DoOpen) first (it may change the name; false ends here). Then the file is
    // loaded into a list (DoOpen) or created empty (saving), and Func(list, FileName, DoOpen) gives the
    // result.
    static bool ProcessLinesWithFileName(QString& FileName, const TCustomLinesFunc& Func, bool DoOpen);
};
