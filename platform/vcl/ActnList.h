#pragma once

#include "Classes.h"

#include <QImage>
#include <QList>
#include <QString>

class QAction;

// The actions of a form, each a QAction it owns: the object name is the action's name, the text its
// caption, and the dynamic properties "Category" (the tool bar or menu group it belongs to) and
// "ImageIndex" (its picture in the manager's images, -1 for none) say where and how it shows.
class TActionManager : public TComponent
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TActionManager(QObject* AOwner = nullptr);

    // A new action; an action of that name already there is answered as it is.
    QAction* AddAction(const QString& Name, const QString& Caption, const QString& Category = QString(),
                       int ImageIndex = -1);
    int ActionCount() const { return int(fActions.size()); }
    // Raises the list index error out of range.
    QAction* Actions(int Index) const;
    // nullptr when there is no action of that name.
    QAction* FindAction(const QString& Name) const;
    // The actions of Category, in their order.
    QList<QAction*> ActionsOfCategory(const QString& Category) const;

    // The pictures the actions' image indexes refer to; the actions' icons follow.
    const QList<QImage>& Images() const { return fImages; }
    void SetImages(const QList<QImage>& Images);
    // Sets the action's "ImageIndex" and its icon (none out of the images' range).
    void SetImageIndex(QAction* Action, int Index);

private:
    void ApplyIcon(QAction* Action);

    QList<QAction*> fActions;
    QList<QImage> fImages;
};
