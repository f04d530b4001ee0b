#pragma once

// The window that shows a page's form text as a tree, lets it be edited as tab-indented text and
// hands the rebuilt form text back.

#include "Forms.h"
#include "uDFMTreeBuilder.h"

#include <memory>
#include <vector>

class QAction;
class QMenuBar;
class TMemo;
class TPageControl;
class TRichEdit;
class TStatusBar;
class TTabSheet;
class TTreeView;

namespace IntfDesign {

class TDFMTreeBuilder : public TForm
{
public:
    explicit TDFMTreeBuilder(QObject* AOwner = nullptr);
    ~TDFMTreeBuilder() override;

    void LoadDFMTreeFrom(TStrings* List);
    // Does nothing: what it should save is open.
    void SaveDFMTreeTo(TStrings* List);
    void RefreshDest();
    void SaveAndQuit();
    void JustQuit();
    // Edits the selected node's properties as text; nothing without a node or properties.
    void EditSelectedNode();
    // Saves the text tab (default "Default.txt" in the data folder) and shows the file in the status bar.
    void SaveTextAs();
    bool SaveChanges() const { return FSaveChanges; }
    // The page-item lines of a page text (see IntfDesign::CollectLangItems).
    static void CollectLangItems(TStrings* DFMList, TStrings* LangItems, TStrings* FormKeys)
    {
        IntfDesign::CollectLangItems(DFMList, LangItems, FormKeys);
    }

    TDFMTreeProgress ProgressEvent;

    TPageControl* pgc = nullptr;
    TTabSheet *tsSource = nullptr, *tsText = nullptr, *tsTree = nullptr, *tsDest = nullptr;
    TMemo *meSource = nullptr, *meDest = nullptr;
    TRichEdit* meText = nullptr;
    TTreeView* tv = nullptr;
    TStatusBar* sbStatus = nullptr;
    QMenuBar* mmMain = nullptr;

protected:
    QRect AlignControls(QRect rect) override;

private:
    void LoadTree();
    // Copies the rebuilt text to the caller's list unless the tree could not hold all of it.
    bool CommitChanges();
    void HandleClose(TCloseAction& Action);

    TStrings* FList = nullptr;
    std::unique_ptr<TQueryList> QList;
    // The property lists of the tree's nodes, in the order LoadTree added them.
    std::vector<TQueryList*> FNodeProps;
    QString FUnsupported;
    QString FTextName;
    bool FSaveChanges = false;
    bool FClosing = false;
};

// The window while EditDFMTree runs, else nullptr.
extern TDFMTreeBuilder* DFMTreeBuilder;

// Shows the window modally over DFMList; true when it closed with the changes saved into DFMList.
bool EditDFMTree(TStrings* DFMList, const QString& ACaption, const TDFMTreeProgress& ProgressEvent);

} // namespace IntfDesign
