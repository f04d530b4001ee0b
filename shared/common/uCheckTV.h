#pragma once

#include <QHash>
#include <QString>
#include <QVector>

class TJvCheckTreeView;
class TQueryList;
class TStrings;

// Check trees as text: each node is a line "<tick><kind><image>|text" (tick 0/1, kind "#" check box
// or "@" radio item, image = image index + 1), a plain node "[]<image>|text"; children one tab deeper.
enum TStateKind
{
    skNone,
    skCheck,
    skRadio
};

struct TNodeDataRec
{
    TStateKind StateKind = skNone;
    int ImageIdx = 0;
    bool Active = false;
};

using TNodeDataDictionary = QHash<TQueryList*, TNodeDataRec>;

inline constexpr QChar cBoolChars[2] = {u'0', u'1'};
inline constexpr QChar cStateKindChars[3] = {u'_', u'#', u'@'};
inline constexpr QChar cRadioChar = u'@';
inline constexpr QChar cCheckChar = u'#';
inline constexpr QChar cNoneChar = u'_';
inline constexpr QChar cNameSep = u':';

// Clears the tree and adds a node per item (children under their item), then expands everything.
void ImportTreeFromQueryList(TJvCheckTreeView* Tree, const TQueryList* QList);
void ImportTreeFromList(TJvCheckTreeView* Tree, const TStrings* List);
// Equal sibling lines merge into one item with their children joined.
void ExportTreeToQueryList(TJvCheckTreeView* Tree, TQueryList* QList);
void ExportTreeToList(TJvCheckTreeView* Tree, TStrings* List);
// The plain name tree of a check-tree query list: prefixes removed, names cut before their first
// colon (after the first character); with DataDir each name's child list gets its node's record.
// Without Dst the work is done in place. A name reached twice raises "Duplicates not allowed"; the
// lists and the dictionary are then as they were.
void SplitNodesAndData(TQueryList* Src, TQueryList* Dst, TNodeDataDictionary* DataDir);
// True and QText cut to the node text when a prefix is found anywhere in the line.
bool SplitText(QString& QText, TStateKind& StateKind, int& ImageIdx, bool& Active);
int GetCharIdx(const QVector<QChar>& Chars, QChar Ch);
