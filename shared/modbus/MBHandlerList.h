#pragma once

#include <QHash>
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
        const auto key = fByKey.find(TKey{owner, id});
        if (key == fByKey.end()) return false;
        const qsizetype i = Position(key.value());
        Unindex(fEntries[i]);
        fByKey.erase(key);
        fEntries.removeAt(i);
        ++fChanges;
        return true;
    }
    int IndexOf(const void* owner, int id = 0) const
    {
        const auto key = fByKey.constFind(TKey{owner, id});
        return key == fByKey.cend() ? -1 : int(Position(key.value()));
    }
    bool Contains(const void* owner, int id = 0) const { return fByKey.contains(TKey{owner, id}); }
    int Count() const { return int(fEntries.size()); }
    void Clear()
    {
        fEntries.clear();
        fByKey.clear();
        fForAll.clear();
        fForOwner.clear();
        ++fChanges;
    }

    // Calls every assigned handler in list order through `call(handler)`. A handler added during the
    // walk waits for the next one; a handler removed during the walk is not called any more. ReplyOwner
    // names whose request the walk answers, for the handlers added for their own replies. The walk goes
    // through the serials of the handlers for every reply and of ReplyOwner's own ones, merged in list
    // order, so a client with a thousand letters does not pass them all for each reply; it finds its
    // place again by a binary search only after a handler changed the list.
    template <class TCall> void ForEach(TCall&& call, const void* ReplyOwner = nullptr) const
    {
        const quint64 last = fSerial;
        quint64 changes = fChanges;
        quint64 done = 0;
        qsizetype a = 0;
        qsizetype o = 0;
        const QList<quint64>* own = OwnSerials(ReplyOwner);
        for (;;) {
            const quint64 nextAll = a < fForAll.size() ? fForAll[a] : 0;
            const quint64 nextOwn = own && o < own->size() ? (*own)[o] : 0;
            if (!nextAll && !nextOwn) return;
            const bool fromAll = nextAll && (!nextOwn || nextAll < nextOwn);
            done = fromAll ? nextAll : nextOwn;
            if (done > last) return;
            (fromAll ? a : o) += 1;
            // A copy: the handler may remove itself from the list.
            const THandler handler = fEntries[Position(done)].Handler;
            if (handler) call(handler);
            if (changes == fChanges) continue;
            changes = fChanges;
            own = OwnSerials(ReplyOwner);
            a = After(fForAll, done);
            o = own ? After(*own, done) : 0;
        }
    }

private:
    struct TKey
    {
        const void* Owner;
        int Id;
        bool operator==(const TKey&) const = default;
    };
    friend size_t qHash(const TKey& k, size_t seed = 0) { return qHashMulti(seed, k.Owner, k.Id); }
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
        const auto key = fByKey.constFind(TKey{owner, id});
        if (key != fByKey.cend()) {
            TEntry& e = fEntries[Position(key.value())];
            Unindex(e);
            e.Handler = std::move(handler);
            e.OwnRepliesOnly = ownRepliesOnly;
            Index(e);
        } else {
            fEntries.append(TEntry{owner, id, ++fSerial, std::move(handler), ownRepliesOnly});
            fByKey.insert(TKey{owner, id}, fSerial);
            Index(fEntries.back());
        }
        ++fChanges;
    }

    // The entries stay in the order of their serials (added at the end, replaced in place).
    qsizetype Position(quint64 serial) const
    {
        return std::lower_bound(fEntries.cbegin(), fEntries.cend(), serial,
                                [](const TEntry& x, quint64 s) { return x.Serial < s; }) -
               fEntries.cbegin();
    }
    static qsizetype After(const QList<quint64>& serials, quint64 serial)
    {
        return std::upper_bound(serials.cbegin(), serials.cend(), serial) - serials.cbegin();
    }
    const QList<quint64>* OwnSerials(const void* owner) const
    {
        const auto it = fForOwner.constFind(owner);
        return it == fForOwner.cend() ? nullptr : &it.value();
    }
    QList<quint64>& SerialsOf(const TEntry& e) { return e.OwnRepliesOnly ? fForOwner[e.Owner] : fForAll; }
    void Index(const TEntry& e)
    {
        QList<quint64>& serials = SerialsOf(e);
        serials.insert(After(serials, e.Serial), e.Serial);
    }
    void Unindex(const TEntry& e)
    {
        QList<quint64>& serials = SerialsOf(e);
        const auto it = std::lower_bound(serials.begin(), serials.end(), e.Serial);
        if (it != serials.end() && *it == e.Serial) serials.erase(it);
        if (e.OwnRepliesOnly && serials.isEmpty()) fForOwner.remove(e.Owner);
    }

    QList<TEntry> fEntries;
    QHash<TKey, quint64> fByKey;                  // serial of each owner and id
    QList<quint64> fForAll;                       // serials of the handlers for every reply
    QHash<const void*, QList<quint64>> fForOwner; // serials of the handlers for their owner's replies
    quint64 fSerial = 0;
    quint64 fChanges = 0; // counts every change of the list, so a walk knows when to find its place again
};
