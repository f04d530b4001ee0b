#pragma once

// The configuration page of the KV61-E5P window: a family page tree whose nodes, pages and page contents
// come from the model database. Every page gets one run-time built frame; a discrete input whose special
// function is chosen hides the input's other settings. The configuration password guards the page. A
// small pop-up on the tree lets the configurator inspect pages. The KV61-E58 page derives from it.

#include "KV61/KV61Forms/ufrm61_DBTreePage.h"
#include "ufrmKV61_E5P_Cfg_DI3.h"

#include <QHash>
#include <QPointer>

class QMenu;
class QAction;
class TControl;
class TTreeNode;
class TdmKV61_E5P_Config;

class TKV61_E5P_frmConfig : public Tfrm61_DBTreePage
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TKV61_E5P_frmConfig(QObject* AOwner = nullptr);
    ~TKV61_E5P_frmConfig() override;

    TdmKV61_E5P_Config* dmConfig = nullptr;
    // The special control (a combo box) a page's frame reported, by page.
    QHash<const QObject*, QPointer<TControl>> SpecialObjDic;

    QMenu* pmTree = nullptr;
    QAction* mnuGetPageIndex = nullptr;
    QAction* mnuGoToLinkPage = nullptr;
    QAction* mnuDeleteRootControl = nullptr;
    QAction* mnuCopyNodesText = nullptr;
    QAction* mnuSavetoFile = nullptr;

    int GetKVPasswordKey() override { return 2; }
    bool UsePassword() override { return true; }
    void ReplaceNodesTextAndSetLinks() override;
    void AfterReadActiveRegs() override;
    std::uint32_t GetSetRegValueFunc(TMBReg* Reg, std::uint32_t Value, bool Reading) override;
    void CreateGroupsForAllPages() override;
    void CreateRunTimeComponents() override;
    void Init(TKV61Common_Info* Info) override;

    void DBLetterReadAllRegs(TMBLetter* Sender);
    void pgPageListChange(QObject* Sender);
    void DoComboChange(QObject* Sender);
    void UpdateBySpecialControl(QObject* Sender);

    // The pop-up's commands on a node (nullptr: the selected one).
    void GetPageIndex(TTreeNode* Node);
    void GoToLinkPage(TTreeNode* Node);
    void DeleteRootControl(TTreeNode* Node);
    void CopyNodesTextToClipboard();

    // Whether an option of the page is on: present and not "0".
    bool OptionOn(const QString& Key);

protected:
    virtual TdmKV61_E5P_Config* NewConfig();
    virtual TCreateGroupFrameFunc GroupFrameBuilder() const;
    TTreeNode* MenuNode(TTreeNode* Node) const;

private:
    void CreateTreeMenu();
};
