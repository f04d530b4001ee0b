#pragma once

#include "StdCtrls.h"

// A container with bevels and a centred caption.
class TPanel : public TCustomControl
{
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(Vcl::TAlignment Alignment READ Alignment WRITE SetAlignment)
    Q_PROPERTY(Vcl::TVerticalAlignment VerticalAlignment READ VerticalAlignment WRITE SetVerticalAlignment)
    Q_PROPERTY(Vcl::TBevelCut BevelInner READ BevelInner WRITE SetBevelInner)
    Q_PROPERTY(Vcl::TBevelCut BevelOuter READ BevelOuter WRITE SetBevelOuter)
    Q_PROPERTY(int BevelWidth READ BevelWidth WRITE SetBevelWidth)
    Q_PROPERTY(int BorderWidth READ BorderWidth WRITE SetBorderWidth)
    Q_PROPERTY(Vcl::TBorderStyle BorderStyle READ BorderStyle WRITE SetBorderStyle)
    Q_PROPERTY(bool ShowCaption READ ShowCaption WRITE SetShowCaption)
public:
    Q_INVOKABLE explicit TPanel(QObject* AOwner = nullptr);

    void SetText(const QString& value) override;
    TAlignment Alignment() const { return fAlignment; }
    void SetAlignment(TAlignment value);
    TVerticalAlignment VerticalAlignment() const { return fVerticalAlignment; }
    void SetVerticalAlignment(TVerticalAlignment value);
    TBevelCut BevelInner() const { return fBevelInner; }
    void SetBevelInner(TBevelCut value);
    TBevelCut BevelOuter() const { return fBevelOuter; }
    void SetBevelOuter(TBevelCut value);
    int BevelWidth() const { return fBevelWidth; }
    void SetBevelWidth(int value);
    int BorderWidth() const { return fBorderWidth; }
    void SetBorderWidth(int value);
    TBorderStyle BorderStyle() const { return fBorderStyle; }
    void SetBorderStyle(TBorderStyle value);
    bool ShowCaption() const { return fShowCaption; }
    void SetShowCaption(bool value);

protected:
    QRect AdjustClientRect(QRect rect) const override;
    void paintEvent(QPaintEvent* event) override;

private:
    void Changed();

    TAlignment fAlignment = taCenter;
    TVerticalAlignment fVerticalAlignment = taVerticalCenter;
    TBevelCut fBevelInner = bvNone;
    TBevelCut fBevelOuter = bvRaised;
    int fBevelWidth = 1;
    int fBorderWidth = 0;
    TBorderStyle fBorderStyle = bsNone;
    bool fShowCaption = true;
};

// A panel that places its unaligned visible children in rows, left to right in child order, starting
// a new row when the next child would cross the right edge.
class TFlowPanel : public TPanel
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TFlowPanel(QObject* AOwner = nullptr);

protected:
    QRect AlignControls(QRect rect) override;
    void ControlsChanged() override { Realign(); }
};

// The caption label that belongs to a control (a labeled edit, a page control's title); it is streamed
// as a part of that control ("EditLabel.Caption = ...").
class TBoundLabel : public TLabel
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TBoundLabel(QObject* AOwner = nullptr);
};

// An edit with its own caption label; the label sits on the edit's parent, beside the edit.
class TLabeledEdit : public TCustomEdit
{
    Q_OBJECT
    Q_PROPERTY(TBoundLabel* EditLabel READ EditLabel)
    Q_PROPERTY(Vcl::TLabelPosition LabelPosition READ LabelPosition WRITE SetLabelPosition)
    Q_PROPERTY(int LabelSpacing READ LabelSpacing WRITE SetLabelSpacing)
public:
    Q_INVOKABLE explicit TLabeledEdit(QObject* AOwner = nullptr);
    ~TLabeledEdit() override;

    TBoundLabel* EditLabel() const { return fEditLabel; }
    TLabelPosition LabelPosition() const { return fLabelPosition; }
    void SetLabelPosition(TLabelPosition value);
    int LabelSpacing() const { return fLabelSpacing; }
    void SetLabelSpacing(int value);
    void SetParent(TWinControl* parent) override;
    void SetBounds(int left, int top, int width, int height) override;
    void SetVisible(bool value) override;

protected:
    void moveEvent(QMoveEvent* event) override;

private:
    void PlaceLabel();

    QPointer<TBoundLabel> fEditLabel;
    TLabelPosition fLabelPosition = lpAbove;
    int fLabelSpacing = 3;
};
