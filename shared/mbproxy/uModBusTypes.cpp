#include "uModBusTypes.h"

#include <algorithm>

std::shared_ptr<TIdentObject> TIdentObjectList::AddObject(int Index, int Key, int Value)
{
    fItems.push_back(std::make_shared<TIdentObject>(Index, Key, Value));
    return fItems.back();
}

bool TIdentObjectList::Contains(const TObject* Part) const
{
    return std::any_of(fItems.begin(), fItems.end(), [&](const auto& item) { return item.get() == Part; });
}

bool TCalcNextSizeRec::GetNextPos2(int AStep, int& Size)
{
    Pos += Next;
    if (Pos < Total) {
        Next = std::min(AStep, Total - Pos);
        Size = Next;
        return Next > 0;
    }
    Next = 0;
    Size = 0;
    return false;
}
