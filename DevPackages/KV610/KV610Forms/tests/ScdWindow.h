#pragma once

// Driving the SCD import window's receive page as the engineer does: a leaf is selected in the signal
// tree and an input chosen in the combo.

#include "AdvTreeView.h"
#include "KV610/KV610Forms/IEC/ufrmIECSCDParserReceive.h"
#include "StdCtrls.h"
#include "TStrings.h"

#include <QComboBox>
#include <QStringList>
#include <functional>

// The tree as indented lines "caption | assigned", depth first.
inline QString ScdTreeText(const TAdvTreeView& View)
{
    QStringList out;
    std::function<void(const TAdvTreeViewNode*)> walk = [&](const TAdvTreeViewNode* Node) {
        out << QString(Node->Level() * 2, QLatin1Char(' ')) + Node->Text(0) + QStringLiteral(" | ") + Node->Text(1);
        for (int i = 0; i < Node->Count(); ++i)
            walk(Node->Child(i));
    };
    for (int i = 0; i < View.TopCount(); ++i)
        walk(View.TopNode(i));
    return out.join('\n');
}

// The first leaf below the Index-th top node.
inline TAdvTreeViewNode* ScdLeaf(const TAdvTreeView& View, int Index = 0)
{
    TAdvTreeViewNode* node = View.TopNode(Index);
    while (node && node->Count() > 0)
        node = node->Child(0);
    return node;
}

// Selects the leaf and chooses Input in the combo, as a click in the drop-down does.
inline void ScdAssign(TfrmParserReceive& Page, TAdvTreeViewNode* Leaf, const QString& Input)
{
    Page.tvDataSet->SetFocusedNode(Leaf);
    const int index = Page.cbbIOSelect->Items()->IndexOf(Input);
    Page.cbbIOSelect->SetItemIndex(index);
    emit Page.cbbIOSelect->ComboBox()->activated(index);
}
