/*
 * Follows a set of proposed corrections through the check-tree viewer and out into a plain tree of
 * names. The list text carries the state of a node in a prefix such as 0#1|, the modal viewer
 * changes two of those states, and the OK click writes them back into the same list.
 * SplitNodesAndData then parts names from states, keyed by the node that holds the name.
 */
#include "CheckTreeView.h"
#include "Exception.h"
#include "ModalDriver.h"
#include "QueryList.h"
#include "StdCtrls.h"
#include "TStrings.h"
#include "TreeView.h"
#include "uCheckTV.h"
#include "uCheckTreeViewer.h"

#include <QPushButton>
#include <gtest/gtest.h>

// Proposed corrections go through the check-tree viewer; the ticks the user sets come back as the
// plain name tree with each node's state.
TEST(TranslationFlow, TicksFromTheViewerReachThePlainNameTree)
{
    TQueryList proposals;
    proposals.ImportFromStrWithTabs("0#1|frmMain: TForm\n"
                                    "\t0#2|Caption: 'Main'\n"
                                    "\t0#2|Hint: 'Start'\n"
                                    "0#1|frmSetup: TForm\n"
                                    "\t0@3|Caption: 'Setup'",
                                    false);
    // Registered before the viewer is opened, because EditObjAsCheckTree does not return until the
    // dialog closes.
    WhenModal<TCheckTreeViewer>([](TCheckTreeViewer* v) {
        TJvCheckTreeView* tree = v->CheckTree();
        tree->SetChecked(v->FindNodeByText(1, "Hint: 'Start'", false, false), true);
        tree->SetChecked(v->FindNodeByText(1, "Caption: 'Setup'", false, false), true);
        v->btnOK->PushButton()->click();
    });
    ASSERT_TRUE(uCheckTreeViewer::EditObjAsCheckTree(&proposals, QString(), "Corrections", {}, false, 0));
    EXPECT_EQ(proposals.GetTextWithTabs(), "0#1|frmMain: TForm\r\n"
                                           "\t0#2|Caption: 'Main'\r\n"
                                           "\t1#2|Hint: 'Start'\r\n"
                                           "0#1|frmSetup: TForm\r\n"
                                           "\t1@3|Caption: 'Setup'\r\n");

    TQueryList names;
    TNodeDataDictionary data;
    // The text from the colon on is cut off, so "Hint: 'Start'" becomes the name Hint.
    SplitNodesAndData(&proposals, &names, &data);
    EXPECT_EQ(names.GetTextWithTabs(), "frmMain\r\n\tCaption\r\n\tHint\r\nfrmSetup\r\n\tCaption\r\n");
    TQueryList* hint = names.GetItemList("frmMain")->GetItemList("Hint");
    TQueryList* setup = names.GetItemList("frmSetup")->GetItemList("Caption");
    ASSERT_TRUE(data.contains(hint) && data.contains(setup));
    EXPECT_TRUE(data[hint].Active);
    EXPECT_EQ(data[hint].StateKind, skCheck);
    // Image numbers are one-based in the text: #2 is index 1 here.
    EXPECT_EQ(data[hint].ImageIdx, 1);
    EXPECT_EQ(data[setup].StateKind, skRadio);
    EXPECT_TRUE(data[setup].Active);
    EXPECT_FALSE(data[names.GetItemList("frmMain")->GetItemList("Caption")].Active);
    // Two forms and three properties give five entries.
    EXPECT_EQ(data.size(), 5);

    // In place, a name reached twice is refused and the list is given back unchanged.
    TQueryList twice;
    twice.ImportFromStrWithTabs("1#1|a: x\n0#1|a: y", false);
    TNodeDataDictionary dup;
    // A null target list asks for the split to be done in place.
    EXPECT_THROW(SplitNodesAndData(&twice, nullptr, &dup), Exception);
    EXPECT_EQ(twice.GetTextWithTabs(), "1#1|a: x\r\n0#1|a: y\r\n");
    EXPECT_TRUE(dup.isEmpty());
}
