#pragma once

#include <QImage>
#include <QList>
#include <QRect>

#include "ExtCtrls.h"

class QProgressBar;
class QTabBar;
class QToolButton;
class TPageControl;

// A page of a page control. Its Parent is the page control; only the active page is Visible.
class TTabSheet : public TWinControl
{
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(TPageControl* PageControl READ PageControl WRITE SetPageControl)
    Q_PROPERTY(int PageIndex READ PageIndex WRITE SetPageIndex STORED false)
    Q_PROPERTY(bool TabVisible READ TabVisible WRITE SetTabVisible)
    Q_PROPERTY(int ImageIndex READ ImageIndex WRITE SetImageIndex)
    // Which page shows is the page control's ActivePage; form text does not store it per page.
    Q_PROPERTY(bool Visible READ Visible WRITE SetVisible STORED false)
public:
    Q_INVOKABLE explicit TTabSheet(QObject* AOwner = nullptr);
    ~TTabSheet() override;

    void SetText(const QString& value) override;
    TPageControl* PageControl() const { return fPageControl; }
    void SetPageControl(TPageControl* value);
    int PageIndex() const;
    void SetPageIndex(int value);
    // The index among the pages whose tab shows, -1 when the tab is hidden.
    int TabIndex() const;
    bool TabVisible() const { return fTabVisible; }
    void SetTabVisible(bool value);
    int ImageIndex() const { return fImageIndex; }
    // Shows the picture of that index from the page control's Images on the tab.
    void SetImageIndex(int value);

private:
    friend class TPageControl;
    TPageControl* fPageControl = nullptr;
    bool fTabVisible = true;
    int fImageIndex = -1;
};

// Pages with tabs. Pages are child controls of the page control laid over its display area.
class TPageControl : public TWinControl
{
    Q_OBJECT
    Q_PROPERTY(TTabSheet* ActivePage READ ActivePage WRITE SetActivePage)
    Q_PROPERTY(int ActivePageIndex READ ActivePageIndex WRITE SetActivePageIndex STORED false)
    Q_PROPERTY(int TabIndex READ TabIndex WRITE SetTabIndex STORED false)
    Q_PROPERTY(Vcl::TTabPosition TabPosition READ TabPosition WRITE SetTabPosition)
    Q_PROPERTY(bool MultiLine READ MultiLine WRITE SetMultiLine)
    Q_PROPERTY(TNotifyEvent OnChange READ OnChange WRITE SetOnChange)
public:
    Q_INVOKABLE explicit TPageControl(QObject* AOwner = nullptr);
    ~TPageControl() override;

    int PageCount() const { return int(fPages.size()); }
    TTabSheet* Pages(int index) const; // raises the list index error out of range
    TTabSheet* ActivePage() const { return fActivePage; }
    // Once the control is shown, a change runs OnChanging and OnChange as a click on the tab does.
    void SetActivePage(TTabSheet* page);
    int ActivePageIndex() const { return fActivePage ? fActivePage->PageIndex() : -1; }
    void SetActivePageIndex(int index);
    int TabIndex() const;
    void SetTabIndex(int index);
    TTabPosition TabPosition() const { return fTabPosition; }
    void SetTabPosition(TTabPosition value) { fTabPosition = value; }
    bool MultiLine() const { return fMultiLine; }
    // With MultiLine the tabs wrap into rows at the control's width instead of scrolling behind arrows.
    void SetMultiLine(bool value);
    // The place of the tab TabIndex (among the visible tabs) in the control; empty out of range.
    QRect TabRect(int tabIndex) const;
    // The next or previous page with a visible tab after current (wraps around).
    TTabSheet* FindNextPage(TTabSheet* current, bool goForward, bool checkTabVisible) const;
    void SelectNextPage(bool goForward, bool checkTabVisible = true);

    TNotifyEvent OnChange() const { return fOnChange; }
    void SetOnChange(const TNotifyEvent& e) { fOnChange = e; }
    // Asked before the active page changes; leaving AllowChange false keeps the page.
    std::function<void(QObject* Sender, bool& AllowChange)> OnChanging;
    // While OnChanging runs: the page about to show; nullptr otherwise.
    TTabSheet* ChangingTo() const { return fChangingTo; }

    QTabBar* TabBar() const { return fTabBar; }
    // The tab pictures; a sheet shows the one its ImageIndex names.
    const QList<QImage>& Images() const { return fImages; }
    void SetImages(const QList<QImage>& images);

protected:
    // The display area of the pages: below the tabs, inside the frame.
    QRect AdjustClientRect(QRect rect) const override;
    QRect AlignControls(QRect rect) override;
    void SizeChanged(const QSize& oldSize) override;
    void ControlsChanged() override;

private:
    friend class TTabSheet;
    void InsertPage(TTabSheet* page);
    void RemovePage(TTabSheet* page);
    void MovePage(TTabSheet* page, int index);
    void UpdateTabs();
    void PlaceTabBar();
    void ShowActivePage();
    void TabBarChanged(int tabIndex);

    QTabBar* fTabBar;
    std::vector<TTabSheet*> fPages;
    TTabSheet* fActivePage = nullptr;
    TTabPosition fTabPosition = tpTop;
    bool fMultiLine = false;
    bool fUpdatingTabs = false;
    TNotifyEvent fOnChange;
    QList<QImage> fImages;
    TTabSheet* fChangingTo = nullptr;
    bool AskChanging(TTabSheet* target);
    // The change a click makes: asked, switched, told; false when OnChanging kept the page.
    bool ChangeTo(TTabSheet* page);
    bool fChanging = false;
};

// A button of a tool bar; the tool bar places its buttons from left to right.
class TToolButton : public TGraphicControl
{
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(bool Down READ Down WRITE SetDown)
    Q_PROPERTY(bool Grouped READ Grouped WRITE SetGrouped)
    Q_PROPERTY(int ImageIndex READ ImageIndex WRITE SetImageIndex)
    Q_PROPERTY(Vcl::TToolButtonStyle Style READ Style WRITE SetStyle)
public:
    Q_INVOKABLE explicit TToolButton(QObject* AOwner = nullptr);

    QString Text() const override;
    void SetText(const QString& value) override;
    bool Down() const;
    void SetDown(bool value);
    bool Grouped() const { return fGrouped; }
    void SetGrouped(bool value) { fGrouped = value; }
    int ImageIndex() const { return fImageIndex; }
    // Whether the caption is drawn; the bar sets it for all its buttons (ShowCaptions).
    void SetCaptionShown(bool value);
    // On a bar the button takes the bar's ShowCaptions.
    void SetParent(TWinControl* parent) override;
    void SetImageIndex(int value) { fImageIndex = value; }
    TToolButtonStyle Style() const { return fStyle; }
    void SetStyle(TToolButtonStyle value);
    bool IsSeparator() const { return fStyle == tbsSeparator || fStyle == tbsDivider; }

    QToolButton* ToolButton() const { return fButton; }

protected:
    void SizeChanged(const QSize& oldSize) override;

private:
    // A grouped check button that goes down raises the others of its group: the neighbouring grouped
    // check buttons of the bar, in bar order, up to the next button that is not one.
    void RaiseGroupSiblings();
    bool IsGroupedCheck() const { return fGrouped && fStyle == tbsCheck; }

    QToolButton* fButton;
    QString fCaption;
    bool fCaptionShown = true;
    bool fGrouped = false;
    int fImageIndex = -1;
    TToolButtonStyle fStyle = tbsButton;
};

class TToolBar : public TWinControl
{
    Q_OBJECT
    Q_PROPERTY(int ButtonWidth READ ButtonWidth WRITE SetButtonWidth)
    Q_PROPERTY(int ButtonHeight READ ButtonHeight WRITE SetButtonHeight)
    Q_PROPERTY(bool ShowCaptions READ ShowCaptions WRITE SetShowCaptions)
    Q_PROPERTY(bool Flat READ Flat WRITE SetFlat)
public:
    Q_INVOKABLE explicit TToolBar(QObject* AOwner = nullptr);

    int ButtonCount() const;
    TToolButton* Buttons(int index) const; // nullptr out of range
    int ButtonWidth() const { return fButtonWidth; }
    void SetButtonWidth(int value);
    int ButtonHeight() const { return fButtonHeight; }
    void SetButtonHeight(int value);
    bool ShowCaptions() const { return fShowCaptions; }
    void SetShowCaptions(bool value);
    bool Flat() const { return fFlat; }
    void SetFlat(bool value) { fFlat = value; }

protected:
    QRect AlignControls(QRect rect) override;

private:
    int fButtonWidth = 23;
    int fButtonHeight = 22;
    bool fShowCaptions = false;
    bool fFlat = true;
};

class TStatusPanel : public TCollectionItem
{
    Q_OBJECT
    Q_PROPERTY(QString Text READ Text WRITE SetText)
    Q_PROPERTY(int Width READ Width WRITE SetWidth)
    Q_PROPERTY(Vcl::TAlignment Alignment READ Alignment WRITE SetAlignment)
    Q_PROPERTY(Vcl::TStatusPanelStyle Style READ Style WRITE SetStyle)
public:
    Q_INVOKABLE explicit TStatusPanel(TCollection* collection = nullptr);

    QString Text() const { return fText; }
    void SetText(const QString& value);
    int Width() const { return fWidth; }
    void SetWidth(int value);
    TAlignment Alignment() const { return fAlignment; }
    void SetAlignment(TAlignment value);
    TStatusPanelStyle Style() const { return fStyle; }
    void SetStyle(TStatusPanelStyle value);

private:
    QString fText;
    int fWidth = 50;
    TAlignment fAlignment = taLeftJustify;
    TStatusPanelStyle fStyle = psText;
};

// A bar of panels of fixed widths along the bottom of a form; the last panel takes the rest.
class TStatusBar : public TWinControl
{
    Q_OBJECT
    Q_PROPERTY(TCollection* Panels READ Panels)
    Q_PROPERTY(bool SimplePanel READ SimplePanel WRITE SetSimplePanel)
    Q_PROPERTY(QString SimpleText READ SimpleText WRITE SetSimpleText)
    Q_PROPERTY(bool SizeGrip READ SizeGrip WRITE SetSizeGrip)
public:
    Q_INVOKABLE explicit TStatusBar(QObject* AOwner = nullptr);

    TCollection* Panels() const { return fPanels; }
    TStatusPanel* Panel(int index) const; // nullptr out of range
    TStatusPanel* AddPanel(int width, const QString& text = {});
    bool SimplePanel() const { return fSimplePanel; }
    void SetSimplePanel(bool value);
    QString SimpleText() const { return fSimpleText; }
    void SetSimpleText(const QString& value);
    bool SizeGrip() const { return fSizeGrip; }
    void SetSizeGrip(bool value) { fSizeGrip = value; }
    // The rectangle of a panel in the bar's client coordinates (empty out of range).
    QRect PanelRect(int index) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TCollection* fPanels;
    bool fSimplePanel = false;
    QString fSimpleText;
    bool fSizeGrip = true;
};

class TProgressBar : public TWinControl
{
    Q_OBJECT
    Q_PROPERTY(int Min READ Min WRITE SetMin)
    Q_PROPERTY(int Max READ Max WRITE SetMax)
    Q_PROPERTY(int Position READ Position WRITE SetPosition)
    Q_PROPERTY(int Step READ Step WRITE SetStep)
    Q_PROPERTY(bool Smooth READ Smooth WRITE SetSmooth)
    Q_PROPERTY(Vcl::TProgressBarOrientation Orientation READ Orientation WRITE SetOrientation)
public:
    Q_INVOKABLE explicit TProgressBar(QObject* AOwner = nullptr);

    int Min() const;
    void SetMin(int value);
    int Max() const;
    void SetMax(int value);
    int Position() const;
    void SetPosition(int value);
    int Step() const { return fStep; }
    void SetStep(int value) { fStep = value; }
    bool Smooth() const { return fSmooth; }
    void SetSmooth(bool value) { fSmooth = value; }
    TProgressBarOrientation Orientation() const;
    void SetOrientation(TProgressBarOrientation value);
    void StepIt() { SetPosition(Position() + fStep); }
    void StepBy(int delta) { SetPosition(Position() + delta); }
    // The colour of the bar itself (the platform's set-bar-colour message).
    TColor BarColor() const { return fBarColor; }
    void SetBarColor(TColor value);

    QProgressBar* ProgressBar() const { return fBar; }

protected:
    void SizeChanged(const QSize& oldSize) override;

private:
    QProgressBar* fBar;
    int fStep = 10;
    bool fSmooth = false;
    TColor fBarColor = clDefault;
};

// The page control and page of the third-party pack the stored texts name; the platform's pair here.
class TAdvTabSheet : public TTabSheet
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TAdvTabSheet(QObject* AOwner = nullptr) : TTabSheet(AOwner) {}
};

class TAdvPageControl : public TPageControl
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TAdvPageControl(QObject* AOwner = nullptr) : TPageControl(AOwner) {}
};
