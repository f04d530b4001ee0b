#pragma once

#include <QList>
#include <QString>
#include <functional>

class QWidget;

// One entry of the two-list chooser: its text and the index it stands for (a column, a pair).
struct TDualListItem
{
    QString Text;
    int Index = -1;
};

// What the chooser shows: captions and the two lists, changed in place when the user applies.
struct TDualListChoice
{
    QString Title;
    QString LeftCaption;
    QString RightCaption;
    QList<TDualListItem> Left;
    QList<TDualListItem> Right;
};

// Moves items between the two lists (buttons, double clicks, drops); both lists stay in Index order.
// True when the user applied the choice.
bool ExecDualList(QWidget* Parent, TDualListChoice& Choice);
// Replaces the dialog (tests answer without a window); returns the previous runner.
using TDualListRunner = std::function<bool(TDualListChoice& Choice)>;
TDualListRunner SetDualListRunner(TDualListRunner Runner);
