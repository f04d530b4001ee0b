#pragma once

// The tree page of the KV61 and KV24 device windows: a page list beside a navigation tree whose
// leaves choose the pages. Small scripts per page decide from the page's controls whether a
// protection stage is on, and the tree's node images follow; leaving a page with unsaved changes
// asks first. The database tree page derives from it and adds the register traffic.

#include "KV61/KV61Forms/Units/uKV61_Password.h"
#include "Controls.h"
#include "Keys.h"
#include "ObjectHandles.h"
#include "VclTypes.h"

#include <QHash>
#include <QPointer>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

class TButton;
class TCanvas;
class TGroupBox;
class TImageList;
class TJvPageList;
class TJvPageListTreeView;
class TJvStandardPage;
class TMultiLevelStrings;
class TPanel;
class TPropInfoCompiler;
class TPropInfoCompilers;
class TSplitter;
class TStringList;
class TStrings;
class TTreeNode;
class TWinControl;

class Tfrm61_TreePage;

// A code object a tree node's Data can hold, by its object handle: it runs one level of a page's
// script. It reaches the page's compiler through the frame by name, so a script list filled again
// (or a frame gone) leaves it harmless rather than dangling.
class Tfrm61_NodeCode : public QObject
{
    Q_OBJECT
public:
    Tfrm61_NodeCode(Tfrm61_TreePage* Frame, const QString& PageName, std::uint8_t Level);
    void Execute();
    int Runs() const { return fRuns; }

private:
    QPointer<Tfrm61_TreePage> fFrame;
    QString fPageName;
    std::uint8_t fLevel;
    int fRuns = 0;
};

class Tfrm61_TreePage : public TfrmKV61_Page, public INeedReadAware
{
    Q_OBJECT
    Q_INTERFACES(INeedReadAware)
public:
    Q_INVOKABLE explicit Tfrm61_TreePage(QObject* AOwner = nullptr);
    ~Tfrm61_TreePage() override;

    // The components, by the names the device packages and their scripts use.
    TSplitter* Splitter1;
    TJvPageList* pgPageList;
    TPanel* pnlCategories;
    TGroupBox* gbxCategories;
    TJvPageListTreeView* pgTreeView;
    TPanel* pnlButtons;
    TButton* btnSave;
    TButton* btnLoad;
    TImageList* il_Images;
    TStringList* sthCommon; // the common script

    // Where the diagrams of the active page go: nil parent means the active page itself; an empty
    // name means the parent's component name.
    TWinControl* ActiveParent = nullptr;
    TCanvas* ActiveCanvas = nullptr;
    QString ActiveName;
    // The name of each target mode, in the order of KV61::TTargetFuncMode, as page scripts and the
    // function-target texts spell it.
    static constexpr const char* TargetFuncModeNames[] = {"Enable", "Work", "RunKL", "RunDI",
                                                          "Block",  "BKV",  "Name"};
    // True while at least one page script produced a style.
    bool EnableStyles = false;
    // While True no diagrams are loaded for the active page.
    bool DisableCharts = true;

    // --- hooks of the descendants, in this order ---
    virtual QString GetTranslation(const QString& Text);
    virtual void ReplaceNodesTextAndSetLinks();
    virtual void UpdateActiveFields();
    virtual bool AddPageForPasswordCheck();
    virtual bool UsePassword();

    void FirstActive() override;
    void SaveChange() override;

    // --- scripts ---
    // One compiler per page, in page order, with the page's tree node as the script variable "Node".
    void FillCompilers();
    // Source holds the "Pages" templates and one section per page key; compiles every page and runs
    // the scripts of all pages.
    void LoadScripts(const TStrings* Source);
    bool CompileScripts();
    bool CompileScript(const QString& PageName, int Channel);
    bool CompileWithChannel(TPropInfoCompiler* Compiler, const QString& PageName, int Channel);
    bool CompileCommonScript(TPropInfoCompiler* Compiler);
    void ExecuteScripts(std::uint8_t Level);
    bool ExecuteScript(const QString& PageName, std::uint8_t Level);
    bool ExecuteScriptEx(const QString& PageName, const std::vector<std::uint8_t>& Levels);
    bool ExecuteScriptDef(const QString& PageName, bool DoStyles, bool DoPropagate);
    void ExecuteScriptsForAllPages();
    TPropInfoCompilers* Compilers() const { return fCompilers.get(); }
    TMultiLevelStrings* MultiLevels() const { return fMultiLevels.get(); }
    TMultiLevelStrings* CommonLevels() const { return fCommonLevels.get(); }
    // The compiler of the page, nullptr when it has none.
    TPropInfoCompiler* CompilerOf(const QString& PageName) const;

    // --- nodes ---
    TTreeNode* ActiveNode() const;
    TTreeNode* BestNodeForActivePage() const;
    TTreeNode* FindMatchingNodeFast(int PageIndex) const;
    // The node standing for the page when the compilers were filled; nullptr once it is deleted.
    TTreeNode* BestNode(int PageIndex) const;
    int BestNodeCount() const { return int(fBestNodes.size()); }
    // The handle the page's compiler holds for its "Node" variable.
    int PBestNode(int PageIndex) const;
    // Of the page's node and its siblings, the first whose page is enabled by its script, when Node
    // is that node or one of its ancestors and the node holds code.
    TTreeNode* FindMatchingNode(int PageIndex, TTreeNode* Node) const;
    void ExecuteCodeByNode(TTreeNode* Node);
    void ExecuteCodeForAllNodes();
    // A code object for a node's Data running Level of the page's script; owned by the frame.
    Tfrm61_NodeCode* NewNodeCode(const QString& PageName, std::uint8_t Level);
    // Remembers every node's present text as its name, kept with the node when its text is translated
    // and when other nodes go; the first node of a name is the one found by it.
    void FillInitNodeNames();
    TTreeNode* GetNodeByInitName(const QString& Text) const;
    void ReplaceTextOfTreeNodes(const TStrings* Captions);
    void FullExpand();

    // --- pages ---
    bool UpdatePageDisabled() const { return fUpdatePageCount > 0; }
    void DisableUpdatePage() { ++fUpdatePageCount; }
    void EnableUpdatePage();
    void UpdateCurrentPage(bool DoLoad, bool DoUpdateFields);
    void LoadControlsAndDiagrams(TWinControl* Parent, TCanvas* Canvas, bool DesignMode, bool DoLoad,
                                 const QString& Name);
    void SaveControlsAndDiagrams();
    void ClearDiagrams(bool Flag);
    bool IsPageMarked() const;
    void MarkPageAsActive(bool OnlyIfNotMarked);
    // Enter without shift keys clicks btnSave; the page's register controls get this as key-down.
    Q_INVOKABLE void SaveKeyDownEvent(QObject* Sender, TKeyCode* Key, TShiftState Shift);
    TKeyEvent GetKeyDown();
    void SetNeedRead(bool Value) override { fNeedReadAfterSave = Value; }
    bool GetNeedRead() override { return fNeedReadAfterSave; }

    // --- handlers of the components ---
    void pgPageListChange(QObject* Sender);
    void pgPageListChanging(QObject* Sender, int PageIndex, bool& AllowChange);
    void pgPageListExit(QObject* Sender);
    void pgTreeViewClick(QObject* Sender);
    // Runs the node's code as the tree paints it.
    void pgTreeViewCustomDrawItem(QObject* Sender, TTreeNode* Node);

private:
    void CreateComponents();
    void InstallNodePainter();
    void RepaintTree();
    TJvStandardPage* ActivePage() const;
    QString PageName(int PageIndex) const;
    // Runs the code object a node's Data holds (nothing for a handle of anything else).
    static void RunNodeData(const TTreeNode* Node);

    std::unique_ptr<TPropInfoCompilers> fCompilers;
    std::unique_ptr<TStringList> fActivePages;
    std::unique_ptr<TMultiLevelStrings> fMultiLevels;
    std::unique_ptr<TMultiLevelStrings> fCommonLevels;
    std::unique_ptr<TStringList> fCommonText;
    // Node handles, not pointers: the tree may be rebuilt after the compilers were filled.
    std::vector<TObjectHandle> fBestNodes;
    std::vector<int> fPBestNodes;
    bool fNeedReadAfterSave = true;
    int fUpdatePageCount = 0;
};
