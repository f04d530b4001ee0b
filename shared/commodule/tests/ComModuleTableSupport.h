#pragma once

// The board's communication table for tests: the standard table, its regions, the measurement values
// of the host, and the frames' rows.

#include "AdvTreeView.h"
#include "ComModuleSessionSupport.h"
#include "StdCtrls.h"
#include "uEthData.h"
#include "uEtherFrame.h"
#include "uEtherGrid.h"
#include "uEtherTree.h"
#include "uEtherTreeDlg.h"
#include "uEtherVars.h"

#include <QBuffer>
#include <QByteArray>
#include <QStringList>
#include <gtest/gtest.h>

namespace ComModuleTableSupport {

using ComModuleSessionSupport::TSession;


// The board's table: region 1 (its own, RegAddr 10, two lines), region 8 with AV 1000 = 12.5 and
// AV 1001 = 3, region 9 with DI 160, DI 161 and DQ 339; the rest 0xFF.
inline QByteArray BoardTable()
{
    QByteArray table(cEthImageSize, char(0xFF));
    THeaderRec::WriteRegionHeader(table, 10, 1, 2, 10);
    table.replace(100, 20, QByteArray::fromHex("0102030405060708090A1112131415161718191A"));
    QBuffer buf(&table);
    buf.open(QIODevice::ReadWrite);
    SaveArrayToStream({{13, 1000, 12.5f}, {13, 1001, 3.0f}}, buf, 8);
    SaveArrayToStream({{1, 160, 0}, {1, 161, 0}, {6, 339, 0}}, buf, 9);
    return table;
}

inline TInfDataArray RegionOf(QByteArray Table, int RegID)
{
    QBuffer buf(&Table);
    buf.open(QIODevice::ReadOnly);
    TInfDataArray data;
    LoadArrayFromStream(data, buf, RegID);
    return data;
}

inline void Measurements(TEtherFloatEditParamsArray& A)
{
    A = {{0, 150, 0.1, 1, "%5.1f", "R1", "Ua", 0},
         {0, 10, 0.01, 2, "%5.2f", "R2", "Ia", 0},
         {45, 55, 0.01, 2, "%5.2f", "R3", "F", 0}};
}

inline TComModuleDlgParams TableParams(TSession& S, const QString& HiddenKeys = QString())
{
    TComModuleDlgParams p = S.Params();
    p.HiddenEthKeys = HiddenKeys;
    p.EthRegProc = Measurements;
    return p;
}

// "name|value|text" of every row under Group.
inline QStringList TableRows(TEtherFrame* Frame, const QString& Group)
{
    QStringList rows;
    TEtherGrid* grid = Frame->Grid();
    const int parent = grid->FindParent(Group);
    if (parent < 0) return rows;
    for (int r = parent + 1; r <= parent + grid->GetChildCount(parent); ++r) {
        QStringList cells{grid->Cells(ctgName, r)};
        if (ctgValue >= 0) cells << grid->Cells(ctgValue, r) << grid->Cells(ctgText, r);
        rows << cells.join(u'|');
    }
    return rows;
}

inline void TickInTree(TEtherFrame* Frame, const QString& Group, int Child)
{
    Frame->btnEditSignals->Click();
    TEtherTree* tree = Frame->TreeDlg()->Tree();
    TAdvTreeViewNode* node = tree->FindParentNode(Group);
    ASSERT_NE(node, nullptr);
    tree->ClickAtIcon(node->Child(Child));
}

} // namespace ComModuleTableSupport
