#include "TRefProcUtils.h"

#include "TMemIniFile.h"
#include "TStrings.h"
#include "uListUpdate.h"

#include <QBuffer>
#include <QImage>

void TRefProcUtils::ExecuteProc(const std::function<void()>& Proc)
{
    if (Proc) Proc();
}

void TRefProcUtils::ProcessListWithProc(const TListProc& Proc)
{
    TStringList list;
    Proc(&list);
}

void TRefProcUtils::ProcessSortedListWithProc(const TListProc& Proc)
{
    TStringList list;
    list.SetSorted(true);
    Proc(&list);
}

void TRefProcUtils::TryProcessListWithProc(TStrings* List, const std::function<void(TStrings*)>& Proc)
{
    TListUpdateScope bracket(List);
    Proc(List);
}

void TRefProcUtils::ProcessObjProcWithList2(const TList2Proc& Proc)
{
    TStringList list1;
    TStringList list2;
    Proc(&list1, &list2);
}

void TRefProcUtils::ProcessObjProcWithList3(const TList3Proc& Proc)
{
    TStringList list1;
    TStringList list2;
    TStringList list3;
    Proc(&list1, &list2, &list3);
}

void TRefProcUtils::ProcessProcWithStream(const TStreamProc& Proc)
{
    QBuffer stream;
    stream.open(QIODevice::ReadWrite);
    Proc(&stream);
}

void TRefProcUtils::ProcessProcWithBitmap(const TBitmapProc& Proc)
{
    QImage bitmap;
    Proc(&bitmap);
}

void TRefProcUtils::ProcessProcWithBmp(const TBitmapProc& Proc)
{
    ProcessProcWithBitmap(Proc);
}

void TRefProcUtils::ProcessIniSections(const TMemIniFile& IniFile, const TRefIntObjStrProc& Proc)
{
    TStringList sections;
    TStringList values;
    IniFile.ReadSections(sections);
    if (sections.Count() == 0) {
        Proc(QString(), -1, nullptr);
        return;
    }
    for (int i = 0; i < sections.Count(); ++i) {
        IniFile.ReadSectionValues(sections[i], values);
        Proc(sections[i], i, &values);
    }
}

void TRefProcUtils::ProcessIniListSections(const TStrings& List, const TRefIntObjStrProc& Proc)
{
    TMemIniFile ini;
    ini.SetStrings(List);
    ProcessIniSections(ini, Proc);
}

void TRefProcUtils::ProcessIniFileSections(const QString& FileName, const TRefIntObjStrProc& Proc)
{
    const TMemIniFile ini(FileName);
    ProcessIniSections(ini, Proc);
}

bool TRefProcUtils::ProcessLinesWithFileName(QString& FileName, const TCustomLinesFunc& Func, bool DoOpen)
{
    if (!Func) return false;
    TStringList lines;
    if (!Func(nullptr, FileName, DoOpen)) return false;
    // Saving creates or empties the file here: the function writes it itself in the call below, and
    // the system's writers always rewrite a file whole.
    if (DoOpen)
        lines.LoadFromFile(FileName);
    else
        lines.SaveToFile(FileName);
    return Func(&lines, FileName, DoOpen);
}
