#pragma once

// The two-level check tree of the Ethernet signals: groups (the named range records) over one node per
// signal. The checked signals of each group are kept as ascending positions by group caption.

#include "AdvTreeView.h"
#include "DynArrays.h"
#include "uAdvNodeIcons.h"
#include "uEtherTypes.h"

#include <QHash>
#include <QMap>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QEvent;
class TQueryList;
class TStringList;
class TWinControl;

class TEtherTree : public TAdvTreeView
{
    Q_OBJECT
public:
    using TNodeSelectEvent = std::function<void(QObject* Sender, TAdvTreeViewNode* Node)>;
    using TAfterSelectHandler = std::function<void(TAdvTreeViewNode* Node)>;
    using TStatesDic = QMap<QString, TIntegerDynArray>;

    Q_INVOKABLE explicit TEtherTree(QObject* AOwner = nullptr);
    ~TEtherTree() override;

    // UseIndex from "Columns|@Params|UseIndex"; the dictionaries of the layout are shared, its flag
    // and formats copied; then LoadLayout.
    void LoadLayoutFromConfigList(TQueryList* ConfigList, const TEtherLayoutParams* PLayout);
    void LoadLayout(const TEtherLayoutParams* PLayout);
    // Clears nodes and columns and adds a column per title "caption|align|width|type|hide"; titles
    // hidden in the tree, the hidden class column and malformed ones are skipped. A hide flag or type
    // that is not an integer raises the conversion error. AStart and ACols are not used.
    void Init(TWinControl* AParent, int AStart, int ACols, const QStringList& ATitles);
    void AddCheckItems(const QString& AParentText, int ACount, int Start);

    // The checks of every group follow the chosen keys of the range records.
    void LoadNodes(const TEtherNodeKeyRangeRecs& RangeRecs);
    // Everything unchecked, every group caption mapped to an empty array; no change event.
    void ClearAllChecks();
    const TStatesDic& StatesDic() const { return fStatesDic; }

    QString GetParentCaption() const;
    QString GetParentCaption(TAdvTreeViewNode* ANode) const;
    // The information number of the node (the focused one without): 0 for a group, -1 without a node.
    int GetInfNum(TAdvTreeViewNode* ANode = nullptr) const;
    TAdvTreeViewNode* FindParentNode(const QString& AText) const;
    void SelectParentNode(const QString& AText);

    // Fewer than 3 pictures: 0, nothing changes. Otherwise the icons are copied and the icon, mouse,
    // key and after-select handlers attached; 3.
    int AssignNodeIcons(const TPictureContainer& Pictures);
    // As above, attaching only the icon and mouse handlers.
    int AssignNodeIcons(const QList<QPixmap>& Icons, const QStringList& Names);

    // A click on a node's check icon: a group checks all or clears all, a signal flips.
    void ClickAtIcon(TAdvTreeViewNode* Node);

    // Signals: the information number in the high 16 bits, the position + 1 in the low ones.
    static quint32 NodeDataObject(const TAdvTreeViewNode* Node);
    static void SetNodeDataObject(TAdvTreeViewNode* Node, quint32 Value);
    // Where the node's check icon lies, in viewport coordinates.
    QRect IconRect(TAdvTreeViewNode* Node) const;
    // The icon index a node shows: a signal 0/1, a group 0 none, 1 all (or no signals), 2 some.
    static int NodeIconIndex(const TAdvTreeViewNode* Node);

    TOnChangeChildState OnChangeChildState;
    TNodeSelectEvent OnNodeSelect;
    // What runs after a node is selected; the tree's own handler raises OnNodeSelect.
    void SetAfterSelectHandler(const TAfterSelectHandler& Handler) { fAfterSelect = Handler; }
    void AttachOwnSelectHandler();

    bool UseIndex() const { return fUseIndex; }
    void SetUseIndex(bool Value) { fUseIndex = Value; }
    bool HideClsCol() const { return fHideClsCol; }
    void SetHideClsCol(bool Value) { fHideClsCol = Value; }

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    int TextColumn() const;
    void AddGroupNode(const QString& Caption, int ID);
    TAdvTreeViewNode* AddSignalNode(TAdvTreeViewNode* Group, const QString& Caption, int Shown, int Value,
                                    const QString& Hint, int Key, int Position, bool WriteClass);
    void SetGroupChecks(TAdvTreeViewNode* Group, bool Checked);
    void UpdateNodeIcon(TAdvTreeViewNode* Node);
    void UpdateGroupIcons(TAdvTreeViewNode* Group);
    void RaiseChange(TAdvTreeViewNode* Node);

    std::unique_ptr<TAdvPictureList> FNodeIcons;
    std::unique_ptr<TStringList> FRootItems;
    const QHash<QString, QStringList>* fNodeHints = nullptr;
    TStatesDic fStatesDic;
    const QHash<QString, int>* fNameClassDic = nullptr;
    QString fCapFormat;
    QString fInfoFormat;
    bool fDisableEvents = false;
    bool fUseIndex = false;
    bool fHideClsCol = false;
    bool fIconsAttached = false;
    bool fMouseAttached = false;
    bool fKeyAttached = false;
    TAfterSelectHandler fAfterSelect;
    // The group the layout enumeration is filling, and the next signal's position in it.
    TAdvTreeViewNode* fCurrentGroup = nullptr;
    QStringList fCurrentHints;
    int fLinePos = 0;
};
