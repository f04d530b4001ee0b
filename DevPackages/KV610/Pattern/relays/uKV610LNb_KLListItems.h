#pragma once

// The items of the relay dialogs' lists as data: each item's register-name masks, the language key of its
// group captions and the masks shown in each of its group boxes ("!" the relay, "%" an index with its
// range after "|", "[n]" one bit). Every model has its own tables; LNb's are built here from the model's
// mask tables, by position.

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

class TKV610_RootInfo;
class TfrmFunctionLst;
struct TKV610PatternModel;

namespace KV610Pattern {

struct TRelayListItem
{
    QString GroupKey;         // the language element of the item's group captions
    QStringList RegNames;     // the item's register-name list
    QList<QStringList> Boxes; // per group box, the masks whose expansions it shows, in order
    QString Format = QStringLiteral("%.2d"); // how the relay's number is written in the names
};

// The fifteen function-assignment items of LNb over its 29 masks; none when the table is shorter.
QList<TRelayListItem> LNbFunctionItems(const QStringList& KLToOn);
// The seven logic-output items of LNb over its 7 masks; none when the table is shorter.
QList<TRelayListItem> LNbLogicOutItems(const QStringList& KLLogicOut);

// Adds one item for relay ChanelID: its data module, names, group captions and expanded groups, filled
// from the model database.
void AddRelayListItem(TfrmFunctionLst* List, const QString& Caption, const QString& GroupCaptions,
                      const TRelayListItem& Item);

// A text of the family language table for the device, "Error" when there is none.
QString RelayLangText(TKV610_RootInfo* Info, const QString& Form, const QString& Element,
                      const QString& Name);
// The group-caption texts of Items' keys for Form.
QHash<QString, QString> RelayGroupCaptions(TKV610_RootInfo* Info, const QString& Form,
                                           const QList<TRelayListItem>& Items);
// The items, captions, group captions and title of a model whose relay dialogs take numbered texts
// (LogicOut: the logic-output list, else the function-assignment list); false for any other model.
bool ModelRelayList(TKV610_RootInfo* Info, bool LogicOut, QString& Title, QStringList& Captions,
                    QList<TRelayListItem>& Items, QHash<QString, QString>& GroupCaptions);

// The record of the device object's model, or none for a device object of another kind.
const TKV610PatternModel* PatternModelOf(TKV610_RootInfo* Info);
// A numbered text of the family table, "-" when it is missing; empty without the family database.
QString NumberedText(int Id);

// The model's mask table of that kind (KLToOn, KLLogicOut, KLReset), empty for a device object of
// another kind.
QStringList RelayMasks(TKV610_RootInfo* Info, const QString& Kind);

} // namespace KV610Pattern
