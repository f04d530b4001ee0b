#include "QueryList.h"
#include "TRefProcUtils.h"

void TRefProcUtils::ProcessProcWithQueryList(const TQueryListProc& Proc)
{
    ::ProcessProcWithQueryList(Proc);
}

void TRefProcUtils::ProcessProcWithQueryList2(const TQueryList2Proc& Proc)
{
    ::ProcessProcWithQueryList2(Proc);
}
