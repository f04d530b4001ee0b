#pragma once

// The named node icons of a tree: a string list whose lines own their pictures.

#include "TStrings.h"

#include <QIcon>
#include <QList>
#include <QPixmap>
#include <QString>
#include <QStringList>
#include <vector>

// One named picture of a window's picture container.
struct TPictureItem
{
    QString Name;
    QPixmap Picture;
};
using TPictureContainer = std::vector<TPictureItem>;

class TAdvPictureList : public TStringList
{
public:
    TAdvPictureList();

    // An icon of a detached copy of Source: later painting on Source leaves it as it was. The caller
    // owns the returned value.
    static QIcon ClonePictureAsIcon(const QPixmap& Source);

    int AddPictureItem(const QString& Name, const QPixmap& Source);
    int AddPictureItem(const TPictureItem& Item) { return AddPictureItem(Item.Name, Item.Picture); }
    void AddPictureItems(const TPictureContainer& Pictures, bool DoClear);
    // Icon i under name i (empty when Names is shorter).
    void AddPictureItems(const QList<QPixmap>& Icons, const QStringList& Names, bool DoClear);
    // nullptr outside the list.
    const QPixmap* GetNodeIconAt(int Index) const;
};
