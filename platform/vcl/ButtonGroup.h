#pragma once

#include "Classes.h"
#include "Controls.h"
#include "ImgList.h"

#include <QPointer>
#include <QRect>

class TButtonGroup;

// procedure(Sender: TObject; Index: Integer) of object
struct TGrpButtonEvent : TMethod
{
    TGrpButtonEvent() = default;
    explicit TGrpButtonEvent(const TMethod& m) : TMethod(m) {}
    void operator()(QObject* sender, int index) const;
};
Q_DECLARE_METATYPE(TGrpButtonEvent)

// One button of a button group: its caption and picture (ImageIndex in the group's Images, -1 none).
class TGrpButtonItem : public TCollectionItem
{
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(int ImageIndex READ ImageIndex WRITE SetImageIndex)
public:
    Q_INVOKABLE explicit TGrpButtonItem(TCollection* collection = nullptr);

    QString Caption() const { return fCaption; }
    void SetCaption(const QString& value);
    int ImageIndex() const { return fImageIndex; }
    void SetImageIndex(int value);

private:
    QString fCaption;
    int fImageIndex = -1;
};

// A row of equal buttons drawn in one control, laid out left to right and wrapped into rows that fit the
// width. A click on a button fires OnButtonClicked with its index, then OnClick.
class TButtonGroup : public TCustomControl
{
    Q_OBJECT
    Q_PROPERTY(TCollection* Items READ Items)
    Q_PROPERTY(TImageList* Images READ Images WRITE SetImages)
    Q_PROPERTY(int ButtonWidth READ ButtonWidth WRITE SetButtonWidth)
    Q_PROPERTY(int ButtonHeight READ ButtonHeight WRITE SetButtonHeight)
    Q_PROPERTY(TGrpButtonEvent OnButtonClicked READ OnButtonClicked WRITE SetOnButtonClicked)
public:
    Q_INVOKABLE explicit TButtonGroup(QObject* AOwner = nullptr);

    TCollection* Items() const { return fItems; }
    int Count() const { return fItems->Count(); }
    TGrpButtonItem* Item(int index) const; // nullptr out of range
    TGrpButtonItem* AddItem(const QString& caption, int imageIndex = -1);
    TImageList* Images() const { return fImages; }
    void SetImages(TImageList* value);
    int ButtonWidth() const { return fButtonWidth; }
    void SetButtonWidth(int value);
    int ButtonHeight() const { return fButtonHeight; }
    void SetButtonHeight(int value);

    TGrpButtonEvent OnButtonClicked() const { return fOnButtonClicked; }
    void SetOnButtonClicked(const TGrpButtonEvent& e) { fOnButtonClicked = e; }

    // A button's rectangle in client coordinates (empty out of range) and the button at a point (-1 none).
    QRect ButtonRect(int index) const;
    int IndexOfButtonAt(const QPoint& point) const;
    // What a user's click on the button does; refused for a disabled group or an index out of range.
    bool ClickButton(int index);

protected:
    void Click() override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int ColumnsThatFit() const;

    TCollection* fItems;
    QPointer<TImageList> fImages;
    int fButtonWidth = 24;
    int fButtonHeight = 24;
    int fPressed = -1;
    int fClickIndex = -1;
    TGrpButtonEvent fOnButtonClicked;
};
