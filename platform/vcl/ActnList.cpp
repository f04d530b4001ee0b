#include "ActnList.h"

#include "Exception.h"

#include <QAction>
#include <QIcon>
#include <QPixmap>

TActionManager::TActionManager(QObject* AOwner) : TComponent(AOwner) {}

QAction* TActionManager::AddAction(const QString& Name, const QString& Caption, const QString& Category,
                                   int ImageIndex)
{
    if (QAction* a = FindAction(Name)) return a;
    auto* a = new QAction(Caption, this);
    a->setObjectName(Name);
    a->setProperty("Category", Category);
    fActions << a;
    // A freed action leaves the list.
    connect(a, &QObject::destroyed, this, [this, a] { fActions.removeOne(a); });
    SetImageIndex(a, ImageIndex);
    return a;
}

QAction* TActionManager::Actions(int Index) const
{
    if (Index < 0 || Index >= fActions.size()) throw Exception::ListIndexError(Index);
    return fActions[Index];
}

QAction* TActionManager::FindAction(const QString& Name) const
{
    if (Name.isEmpty()) return nullptr;
    for (QAction* a : fActions)
        if (a->objectName() == Name) return a;
    return nullptr;
}

QList<QAction*> TActionManager::ActionsOfCategory(const QString& Category) const
{
    QList<QAction*> list;
    for (QAction* a : fActions)
        if (a->property("Category").toString() == Category) list << a;
    return list;
}

void TActionManager::SetImages(const QList<QImage>& Images)
{
    fImages = Images;
    for (QAction* a : std::as_const(fActions))
        ApplyIcon(a);
}

void TActionManager::SetImageIndex(QAction* Action, int Index)
{
    if (!Action) return;
    Action->setProperty("ImageIndex", Index);
    ApplyIcon(Action);
}

void TActionManager::ApplyIcon(QAction* Action)
{
    const int index = Action->property("ImageIndex").toInt();
    Action->setIcon(index >= 0 && index < fImages.size() ? QIcon(QPixmap::fromImage(fImages[index])) : QIcon());
}
