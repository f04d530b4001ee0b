// Search and sort over items; a missing comparer is reported in the model's language.

#include "uCtrlUtilsRK5.h"

#include "Exception.h"
#include "uBasicLibRK5.h"

namespace KV61RK5 {

bool QuickFindItemIndex(const QList<const void*>& Items, int Count, const void* Item, const TItemCompareFunc& Comparer,
                        int& Pos)
{
    // Tested before the search, so a missing comparer is reported even when Count is 0.
    if (!Comparer)
        throw Exception(TBasicLibRK5::LangText(QStringLiteral("Except_msg"), QStringLiteral("exmsg"),
                                               QStringLiteral("eQuickFindItemIndex")));
    return KV61::QuickFindItemIndex(Items, Count, Item, Comparer, Pos);
}

// Sorts Items in place between L and R, which are passed on unchecked. The comparer is tested
// first, so even a range that needs no sorting raises without one, and the list is then still
// untouched.
void QuickSortItemArray(QList<const void*>& Items, int L, int R, const TItemCompareFunc& Comparer)
{
    if (!Comparer)
        throw Exception(TBasicLibRK5::LangText(QStringLiteral("Except_msg"), QStringLiteral("exmsg"),
                                               QStringLiteral("eQuickSortItemArray")));
    KV61::QuickSortItemArray(Items, L, R, Comparer);
}

} // namespace KV61RK5
