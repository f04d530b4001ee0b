/*
 * Keeps weak references to the controls a diagram hosts and stores their names and rectangles.
 * Lookups, counts and saving go through Alive, which skips freed controls, so an index covers live
 * controls only and can shift when one is freed. LoadFromStream restores rectangles just for
 * controls already added, matched by name.
 */
#include "uControlList.h"

#include "Controls.h"
#include "Exception.h"
#include "SysUtils.h"
#include "uDiagStream.h"

namespace DiagEdit {

QList<TControl*> TControlList::Alive() const
{
    QList<TControl*> alive;
    for (const QPointer<TControl>& c : FItems)
        if (c) alive.append(c.data());
    return alive;
}

int TControlList::Count() const
{
    return int(Alive().size());
}

TControl* TControlList::Items(int index) const
{
    const QList<TControl*> alive = Alive();
    if (index < 0 || index >= alive.size()) throw Exception::ListIndexError(index);
    return alive[index];
}

void TControlList::Add(TControl* control)
{
    if (control) FItems.append(control);
}

void TControlList::Remove(TControl* control)
{
    // Entries whose control has been freed are swept out along with the one asked for.
    FItems.removeIf([control](const QPointer<TControl>& c) { return !c || c.data() == control; });
}

TControl* TControlList::FindControl(const QString& Name) const
{
    for (TControl* c : Alive())
        if (SameText(c->Name(), Name)) return c;
    return nullptr;
}

void TControlList::SaveToStream(QIODevice& Stream) const
{
    const QList<TControl*> alive = Alive();
    WriteInt32(Stream, std::int32_t(alive.size()));
    for (TControl* c : alive) {
        WriteString(Stream, c->Name());
        WriteRect(Stream, c->BoundsRect());
    }
}

void TControlList::LoadFromStream(QIODevice& Stream)
{
    // All records are read before the first control moves, so a read that throws leaves the
    // controls where they were.
    TDiagStreamReader r(Stream);
    const std::int32_t n = r.ReadCount(MinControlRecSize);
    QList<TControlRec> recs;
    for (std::int32_t i = 0; i < n; ++i)
        recs.append(r.ReadControlRec());
    for (const TControlRec& rec : std::as_const(recs))
        if (TControl* c = FindControl(rec.Name)) c->SetBoundsRect(rec.Bounds);
}

} // namespace DiagEdit
