/*
 * Stores pictures as the objects of string list lines, each a detached copy, and hands them out by
 * index. The other add methods all end in AddPictureItem with a name and a pixmap.
 */
#include "uAdvNodeIcons.h"

#include "TObject.h"

namespace uAdvNodeIcons_impl {

// The object of a line: its own copy of the picture.
class TPictureObject : public TObject
{
public:
    // Pixmaps share their data when assigned; copy() gives the line pixels of its own.
    explicit TPictureObject(const QPixmap& Source) : Picture(Source.copy()) {}
    QPixmap Picture;
};

} // namespace uAdvNodeIcons_impl

// With true the list owns its objects, so clearing it frees the pictures too.
TAdvPictureList::TAdvPictureList() : TStringList(true) {}

QIcon TAdvPictureList::ClonePictureAsIcon(const QPixmap& Source)
{
    return QIcon(Source.copy());
}

int TAdvPictureList::AddPictureItem(const QString& Name, const QPixmap& Source)
{
    return AddObject(Name, static_cast<TObject*>(new uAdvNodeIcons_impl::TPictureObject(Source)));
}

void TAdvPictureList::AddPictureItems(const TPictureContainer& Pictures, bool DoClear)
{
    if (DoClear)
        Clear();
    for (const TPictureItem& item : Pictures)
        AddPictureItem(item);
}

void TAdvPictureList::AddPictureItems(const QList<QPixmap>& Icons, const QStringList& Names, bool DoClear)
{
    if (DoClear)
        Clear();
    // value() answers an empty string past the end of Names, so a short name list is no error.
    for (int i = 0; i < Icons.size(); ++i)
        AddPictureItem(Names.value(i), Icons[i]);
}

const QPixmap* TAdvPictureList::GetNodeIconAt(int Index) const
{
    if (Index < 0 || Index >= Count())
        return nullptr;
    // The inherited AddObject can attach other objects to a line; for those the cast gives
    // nullptr.
    const auto* object = dynamic_cast<const uAdvNodeIcons_impl::TPictureObject*>(Objects(Index));
    return object ? &object->Picture : nullptr;
}
