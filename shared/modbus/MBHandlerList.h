#pragma once

#include <QList>
#include <algorithm>
#include <functional>
#include <utility>

// A list of listeners of one kind, in the order they were added. Each entry is keyed by the object
// whose handler it is (and an id, for an object with several handlers in one list), so it can be
// found and removed again, as a method pointer could. Adding a key that is present replaces its
// handler in place.
template <class TSignature> class TMBHandlerList
{
public:
    using THandler = std::function<TSignature>;

    void Add(const void* owner, THandler handler, int id = 0) { Put(owner, std::move(handler), id, false); }
    // A handler only for what answers its owner's own requests: a walk for another request's reply
    // (ForEach with that request's owner) passes it by without calling it.
    void AddForOwnReplies(const void* owner, THandler handler, int id = 0)
    {
        Put(owner, std::move(handler), id, true);
    }
    bool Remove(const void* owner, int id = 0)
    {
        const int i = IndexOf(owner, id);
        if (i < 0) return false;
        fEntries.removeAt(i);
        ++fChanges;
        return true;
    }
    int IndexOf(const void* owner, int id = 0) const
    {
        for (int i = 0; i < fEntries.size(); ++i)
            if (fEntries[i].Owner == owner && fEntries[i].Id == id) return i;
        return -1;
    }
    bool Contains(const void* owner, int id = 0) const { return IndexOf(owner, id) >= 0; }
    int Count() const { return int(fEntries.size()); }
    void Clear()
    {
        fEntries.clear();
        ++fChanges;
    }

    // Calls every assigned handler in list order through `call(handler)`. A handler added during the
    // walk waits for the next one; a handler removed during the walk is not called any more. ReplyOwner
    // names whose request the walk answers, for the handlers added for their own replies. The entries stay
    // in the order of their serials (added at the end, replaced in place): the walk goes straight down the
    // list and finds its place again by a binary search only after a handler changed the list, so a client
    // with a thousand letters passes them once a reply.
    template <class TCall> void ForEach(TCall&& call, const void* ReplyOwner = nullptr) const
    {
        const quint64 last = fSerial;
        quint64 changes = fChanges;
        qsizetype i = 0;
        while (i < fEntries.size()) {
            const TEntry& e = fEntries[i];
            if (e.Serial > last) return;
            if (e.OwnRepliesOnly && e.Owner != ReplyOwner) {
                ++i;
                continue;
            }
            const quint64 done = e.Serial;
            // A copy: the handler may remove itself from the list.
            const THandler handler = e.Handler;
            if (handler) call(handler);
            if (changes == fChanges) {
                ++i;
                continue;
            }
            changes = fChanges;
            i = std::upper_bound(fEntries.cbegin(), fEntries.cend(), done,
                                 [](quint64 serial, const TEntry& x) { return serial < x.Serial; }) -
                fEntries.cbegin();
        }
    }

private:
    struct TEntry
    {
        const void* Owner;
        int Id;
        quint64 Serial;
        THandler Handler;
        bool OwnRepliesOnly = false;
    };
    void Put(const void* owner, THandler handler, int id, bool ownRepliesOnly)
    {
        const int i = IndexOf(owner, id);
        if (i >= 0) {
            fEntries[i].Handler = std::move(handler);
            fEntries[i].OwnRepliesOnly = ownRepliesOnly;
        } else {
            fEntries.append(TEntry{owner, id, ++fSerial, std::move(handler), ownRepliesOnly});
        }
        ++fChanges;
    }
    QList<TEntry> fEntries;
    quint64 fSerial = 0;
    quint64 fChanges = 0; // counts every change of the list, so a walk knows when to find its place again
};
