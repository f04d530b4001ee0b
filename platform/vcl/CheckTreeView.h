#pragma once

#include "ImgList.h"
#include "TreeView.h"

class QTreeWidgetItem;

// A tree view whose nodes may carry a check box or a radio item with a tick. Ticking a radio item
// clears the radio items among its siblings. Node pictures come from Images (a node's ImageIndex,
// -1 none); StateImages is kept for the check pictures.
class TJvCheckTreeView : public TTreeView
{
    Q_OBJECT
    Q_PROPERTY(TImageList* Images READ Images WRITE SetImages)
    Q_PROPERTY(TImageList* StateImages READ StateImages WRITE SetStateImages)
public:
    Q_INVOKABLE explicit TJvCheckTreeView(QObject* AOwner = nullptr);

    bool CheckBox(const TTreeNode* node) const;
    void SetCheckBox(TTreeNode* node, bool value);
    bool RadioItem(const TTreeNode* node) const;
    void SetRadioItem(TTreeNode* node, bool value);
    bool Checked(const TTreeNode* node) const;
    void SetChecked(TTreeNode* node, bool value);

    TImageList* Images() const { return fImages; }
    void SetImages(TImageList* value);
    TImageList* StateImages() const { return fStateImages; }
    void SetStateImages(TImageList* value) { fStateImages = value; }
    // Shows each node's picture from Images by its ImageIndex.
    void UpdateNodeImages();
    void UpdateNodeImage(TTreeNode* node);

private:
    enum TNodeKind
    {
        nkNone,
        nkCheck,
        nkRadio
    };
    TNodeKind Kind(const TTreeNode* node) const;
    void SetKind(TTreeNode* node, TNodeKind kind);
    void ItemChanged(QTreeWidgetItem* item);

    QPointer<TImageList> fImages;
    QPointer<TImageList> fStateImages;
    bool fSetting = false;
};
