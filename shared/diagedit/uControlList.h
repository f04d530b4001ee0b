#pragma once

#include <QList>
#include <QPointer>
#include <QString>

class QIODevice;
class TControl;
class TWinControl;

namespace DiagEdit {

// The windowed controls a diagram hosts on its parent, whose positions are stored with the diagram.
// The controls belong to their form; a control freed there leaves the list.
class TControlList
{
public:
    explicit TControlList(TWinControl* AParent) : FParent(AParent) {}

    TWinControl* Parent() const { return FParent; }
    int Count() const;
    TControl* Items(int index) const; // raises the list index error
    void Add(TControl* control);
    void Remove(TControl* control);
    void Clear() { FItems.clear(); }
    // The first control whose component name equals Name without regard to case, or nullptr.
    TControl* FindControl(const QString& Name) const;

    void SaveToStream(QIODevice& Stream) const;
    // Moves every listed control named in the stream to its stored rectangle; unknown names are skipped.
    void LoadFromStream(QIODevice& Stream);

private:
    QList<TControl*> Alive() const;

    TWinControl* FParent;
    QList<QPointer<TControl>> FItems;
};

} // namespace DiagEdit
