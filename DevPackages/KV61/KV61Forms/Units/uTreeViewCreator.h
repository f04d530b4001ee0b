#pragma once

// Page trees grown from level descriptions. A description is tab-indented query-list text: an item
// "Options" with the lines "Index=<from>-<to>" and "Mask=<format of one integer>", and one item per
// level named Format(Mask, [n]) whose lines are the node texts of that level, in order.
//
// A node text is one of:
//   "Text"          one child under every parent of the level above;
//   "~Text"         a node that stands for a page: a page is created for it, and the next level's pass
//                   strips the "~" and gives it no children (nodes of the last level keep the "~");
//   "@Text"         only under the parents whose text begins with "Text": one node "Text" with a page,
//                   and the scan of the level for that parent ends;
//   "Mask=lo-hi"    (Mask holding "%") one node Format(Mask', [v]) for each v of lo .. hi, where Mask'
//                   is Mask with its first "@L" replaced by the number of the node's top-level ancestor
//                   (1-based; 0 at the top level). A leading "~" or "@" marks every node of the range.
// Pages come only through the page-list proxy, so the builder does not know the page-list class.

#include <QObject>
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

class IPageListProxy;
class TStrings;
class TTreeNode;
class TTreeNodes;

namespace KV61 {

using TTreeNodeArray = std::vector<TTreeNode*>;

struct TTreeNodeInfoRec
{
    TTreeNode* Node = nullptr;
    QObject* Comp = nullptr; // the page of the node
};

// Maps a line of a level to the text used for it ("" drops the line). Position packs the 0-based line
// number in its low word and a level-dependent number in its high word (MakeLong).
using TTreeNodeTextFunc = std::function<QString(const QString& Line, std::uint32_t Position)>;

// The page name of a node: its text with the first blank and the first "-" each made "_", and a
// leading "~" removed ("~MTZ 1-st" -> "MTZ_1_st").
QString TreeNodePageName(const QString& NodeText);

// Grows nodes under the root of Nodes from the description in List, creating a page through Proxy
// (when given) with AddNewPage(PageName, Node, true) for every "~" or "@" node. Func, when given, maps
// each line with Position MakeLong(line, top-level ancestor number). Without an "Options" item nothing
// happens; a missing level item counts as empty.
void AddTreeNodesFromList(TTreeNodes* Nodes, const TStrings* List, IPageListProxy* Proxy,
                          const TTreeNodeTextFunc& Func);

// Removes the nodes a model hides, with their pages, then links the remaining leaves again to the
// pages they had (page indexes shift as pages go). The level item of a node at depth L is the one
// numbered L + 1; the node goes when a line of it gives "" from Func(line, MakeLong(0, L + 1)) and
// Func(line, 0) equals the node's text (for a range line: is one of the texts the range made under the
// node's top-level ancestor). Level > 0 restricts the work to the level item of that number.
// Without Func nothing is removed.
void DelTreeNodesFromList(TTreeNodes* Nodes, const TStrings* List, IPageListProxy* Proxy,
                          const TTreeNodeTextFunc& Func, int Level);

} // namespace KV61
