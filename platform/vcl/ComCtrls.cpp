#include "ComCtrls.h"

#include <QIcon>
#include <QPixmap>

#include "Exception.h"
#include "ExceptionGuard.h"

#include <QCursor>
#include <QMouseEvent>
#include <QPainter>
#include <QProgressBar>
#include <QStyleOptionTab>
#include <QStylePainter>
#include <QTabBar>
#include <QToolButton>

// --- TTabSheet ---

TTabSheet::TTabSheet(QObject* AOwner) : TWinControl(AOwner)
{
    SetVisible(false);
    SetParentColor(true);
}

TTabSheet::~TTabSheet()
{
    if (fPageControl) fPageControl->RemovePage(this);
}

void TTabSheet::SetText(const QString& value)
{
    TWinControl::SetText(value);
    if (fPageControl) fPageControl->UpdateTabs();
}

void TTabSheet::SetPageControl(TPageControl* value)
{
    if (value == fPageControl) return;
    if (fPageControl) fPageControl->RemovePage(this);
    SetParent(value);
    if (value) value->InsertPage(this);
}

int TTabSheet::PageIndex() const
{
    if (!fPageControl) return -1;
    const auto& pages = fPageControl->fPages;
    auto it = std::find(pages.begin(), pages.end(), this);
    return it == pages.end() ? -1 : int(it - pages.begin());
}

void TTabSheet::SetPageIndex(int value)
{
    if (fPageControl) fPageControl->MovePage(this, value);
}

int TTabSheet::TabIndex() const
{
    if (!fPageControl || !fTabVisible) return -1;
    int index = 0;
    for (TTabSheet* p : fPageControl->fPages) {
        if (p == this) return index;
        if (p->fTabVisible) ++index;
    }
    return -1;
}

void TTabSheet::SetTabVisible(bool value)
{
    fTabVisible = value;
    if (fPageControl) fPageControl->UpdateTabs();
}

// --- the tab bar of a page control ---

namespace {

// A tab bar that, in rows mode, lays its tabs out in rows that wrap at its width and paints and hit-tests
// them there; otherwise it is the plain bar. The tabs, their texts and the current tab stay the bar's own,
// so everything that drives the bar works the same in both modes.
class TTabRowsBar : public QTabBar
{
public:
    explicit TTabRowsBar(QWidget* parent) : QTabBar(parent) { setMouseTracking(true); }

    void SetRows(bool value)
    {
        fRows = value;
        setUsesScrollButtons(!value);
        if (value) setElideMode(Qt::ElideNone);
        updateGeometry();
        update();
    }
    bool Rows() const { return fRows; }

    // The tabs' places at width Width (rows mode) or the bar's own places.
    QList<QRect> Places(int Width) const
    {
        QList<QRect> places;
        if (!fRows) {
            for (int i = 0; i < count(); ++i)
                places << tabRect(i);
            return places;
        }
        int x = 0, y = 0;
        const int h = RowHeight();
        for (int i = 0; i < count(); ++i) {
            const int w = std::min(tabSizeHint(i).width(), std::max(Width, 1));
            if (x > 0 && x + w > Width) {
                x = 0;
                y += h;
            }
            places << QRect(x, y, w, h);
            x += w;
        }
        return places;
    }
    int RowsHeight(int Width) const
    {
        if (!fRows || count() == 0) return sizeHint().height();
        const QList<QRect> places = Places(Width);
        return places.last().bottom() + 1;
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        if (!fRows) {
            QTabBar::paintEvent(event);
            return;
        }
        QStylePainter p(this);
        const QList<QRect> places = Places(width());
        const QPoint mouse = mapFromGlobal(QCursor::pos());
        for (int i = 0; i < places.size(); ++i) {
            QStyleOptionTab opt;
            initStyleOption(&opt, i);
            opt.rect = places[i];
            opt.position = QStyleOptionTab::Middle;
            if (underMouse() && places[i].contains(mouse))
                opt.state |= QStyle::State_MouseOver;
            else
                opt.state &= ~QStyle::State_MouseOver;
            p.drawControl(QStyle::CE_TabBarTab, opt);
        }
    }
    void mousePressEvent(QMouseEvent* event) override
    {
        if (!fRows) {
            QTabBar::mousePressEvent(event);
            return;
        }
        if (event->button() != Qt::LeftButton) return;
        const QList<QRect> places = Places(width());
        for (int i = 0; i < places.size(); ++i)
            if (places[i].contains(event->position().toPoint()) && isTabEnabled(i)) setCurrentIndex(i);
        event->accept();
    }
    void mouseMoveEvent(QMouseEvent* event) override
    {
        if (!fRows)
            QTabBar::mouseMoveEvent(event);
        else
            update();
    }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (!fRows) QTabBar::mouseReleaseEvent(event);
    }
    QSize minimumSizeHint() const override
    {
        return fRows ? QSize(0, RowsHeight(width())) : QTabBar::minimumSizeHint();
    }

private:
    int RowHeight() const
    {
        int h = 0;
        for (int i = 0; i < count(); ++i)
            h = std::max(h, tabSizeHint(i).height());
        return h;
    }

    bool fRows = false;
};

TTabRowsBar* RowsBar(QTabBar* bar)
{
    return static_cast<TTabRowsBar*>(bar);
}

} // namespace

// --- TPageControl ---

TPageControl::TPageControl(QObject* AOwner) : TWinControl(AOwner), fTabBar(new TTabRowsBar(this))
{
    SetTabStop(true);
    SetInitialBounds(289, 193);
    fTabBar->setDrawBase(true);
    fTabBar->setExpanding(false);
    connect(fTabBar, &QTabBar::currentChanged, this, GuardedSlot([this](int i) { TabBarChanged(i); }));
}

TPageControl::~TPageControl()
{
    fActivePage = nullptr;
    for (TTabSheet* p : fPages)
        p->fPageControl = nullptr;
    fPages.clear();
}

TTabSheet* TPageControl::Pages(int index) const
{
    if (index < 0 || index >= PageCount()) throw Exception::ListIndexError(index);
    return fPages[size_t(index)];
}

QRect TPageControl::AdjustClientRect(QRect rect) const
{
    const int tab = RowsBar(fTabBar)->RowsHeight(width());
    return rect.adjusted(4, tab + 2, -4, -4);
}

void TPageControl::SetMultiLine(bool value)
{
    if (value == fMultiLine) return;
    fMultiLine = value;
    RowsBar(fTabBar)->SetRows(value);
    PlaceTabBar();
    AlignControls(ClientRect());
}

QRect TPageControl::TabRect(int tabIndex) const
{
    const QList<QRect> places = RowsBar(fTabBar)->Places(fTabBar->width());
    if (tabIndex < 0 || tabIndex >= places.size()) return {};
    return places[tabIndex].translated(fTabBar->pos());
}

void TPageControl::PlaceTabBar()
{
    if (fMultiLine)
        fTabBar->resize(width(), RowsBar(fTabBar)->RowsHeight(width()));
    else {
        const QSize hint = fTabBar->sizeHint();
        fTabBar->resize(std::min(hint.width(), width()), hint.height());
    }
    fTabBar->update();
}

void TPageControl::InsertPage(TTabSheet* page)
{
    if (std::find(fPages.begin(), fPages.end(), page) != fPages.end()) return;
    page->fPageControl = this;
    fPages.push_back(page);
    page->SetBoundsDirect(AdjustClientRect(ClientRect()));
    UpdateTabs();
    // The first page that arrives becomes the active one, as on the platform.
    if (!fActivePage)
        SetActivePage(page);
    else
        page->SetVisible(false);
}

void TPageControl::RemovePage(TTabSheet* page)
{
    auto it = std::find(fPages.begin(), fPages.end(), page);
    if (it == fPages.end()) return;
    const bool wasActive = page == fActivePage;
    fPages.erase(it);
    page->fPageControl = nullptr;
    if (wasActive) {
        fActivePage = nullptr;
        if (!IsDestroying()) SetActivePage(FindNextPage(nullptr, true, true));
    }
    if (!IsDestroying()) UpdateTabs();
}

void TPageControl::MovePage(TTabSheet* page, int index)
{
    auto it = std::find(fPages.begin(), fPages.end(), page);
    if (it == fPages.end()) return;
    index = std::clamp(index, 0, PageCount() - 1);
    fPages.erase(it);
    fPages.insert(fPages.begin() + index, page);
    UpdateTabs();
}

void TTabSheet::SetImageIndex(int value)
{
    fImageIndex = value;
    if (fPageControl) fPageControl->UpdateTabs();
}

void TPageControl::SetImages(const QList<QImage>& images)
{
    fImages = images;
    for (int i = 0; i < fTabBar->count(); ++i)
        fTabBar->setTabData(i, QVariant());
    UpdateTabs();
}

// The bar's tabs are brought in line with the visible pages in place: a page added or renamed changes
// one tab, where building the bar again measured every tab once more for each page. Each tab's data is
// the image index its icon shows (-1: none; empty: not known, after the images changed).
void TPageControl::UpdateTabs()
{
    fUpdatingTabs = true;
    int tab = 0;
    for (TTabSheet* p : fPages) {
        if (!p->fTabVisible) continue;
        const int image = p->ImageIndex() >= 0 && p->ImageIndex() < fImages.size() ? p->ImageIndex() : -1;
        if (tab == fTabBar->count()) {
            fTabBar->addTab(p->Caption());
            fTabBar->setTabData(tab, -1);
        } else if (fTabBar->tabText(tab) != p->Caption()) {
            fTabBar->setTabText(tab, p->Caption());
        }
        const QVariant shown = fTabBar->tabData(tab);
        if (!shown.isValid() || shown.toInt() != image) {
            fTabBar->setTabIcon(tab, image >= 0 ? QIcon(QPixmap::fromImage(fImages[image])) : QIcon());
            fTabBar->setTabData(tab, image);
        }
        ++tab;
    }
    while (fTabBar->count() > tab)
        fTabBar->removeTab(fTabBar->count() - 1);
    // With no active tab the first one is current, as on a bar whose tabs were just added.
    const int current = fActivePage ? fActivePage->TabIndex() : -1;
    fTabBar->setCurrentIndex(current >= 0 ? current : 0);
    PlaceTabBar();
    fUpdatingTabs = false;
}

void TPageControl::SetActivePage(TTabSheet* page)
{
    if (page && page->fPageControl != this) return;
    if (page == fActivePage) return;
    // On a control the user sees, a page chosen from code changes as a click on its tab does: the page
    // left is asked and deactivated and the new one activated. While the control is built, or from its
    // own change handlers, the page only switches.
    if (isVisible() && !fChanging && fActivePage && page) {
        ChangeTo(page);
        return;
    }
    fActivePage = page;
    ShowActivePage();
}

bool TPageControl::ChangeTo(TTabSheet* page)
{
    struct TChanging
    {
        bool& Flag;
        explicit TChanging(bool& F) : Flag(F) { Flag = true; }
        ~TChanging() { Flag = false; }
    } changing(fChanging);
    if (!AskChanging(page)) {
        ShowActivePage();
        return false;
    }
    fActivePage = page;
    ShowActivePage();
    if (fOnChange.Assigned()) fOnChange(this);
    return true;
}

void TPageControl::ShowActivePage()
{
    for (TTabSheet* p : fPages) {
        if (p == fActivePage) {
            p->SetBoundsDirect(AdjustClientRect(ClientRect()));
            p->SetVisible(true);
            p->raise();
        } else {
            p->SetVisible(false);
        }
    }
    fUpdatingTabs = true;
    fTabBar->setCurrentIndex(fActivePage ? fActivePage->TabIndex() : -1);
    fUpdatingTabs = false;
}

void TPageControl::SetActivePageIndex(int index)
{
    SetActivePage(index >= 0 && index < PageCount() ? fPages[size_t(index)] : nullptr);
}

int TPageControl::TabIndex() const
{
    return fActivePage ? fActivePage->TabIndex() : -1;
}

void TPageControl::SetTabIndex(int index)
{
    for (TTabSheet* p : fPages)
        if (p->TabIndex() == index && index >= 0) {
            SetActivePage(p);
            return;
        }
}

TTabSheet* TPageControl::FindNextPage(TTabSheet* current, bool goForward, bool checkTabVisible) const
{
    const int n = PageCount();
    if (n == 0) return nullptr;
    int start = current ? current->PageIndex() : -1;
    if (start < 0) start = goForward ? n - 1 : 0;
    int i = start;
    for (int step = 0; step < n; ++step) {
        i = goForward ? (i + 1) % n : (i + n - 1) % n;
        TTabSheet* p = fPages[size_t(i)];
        if (!checkTabVisible || p->TabVisible()) return p;
    }
    return nullptr;
}

void TPageControl::SelectNextPage(bool goForward, bool checkTabVisible)
{
    TTabSheet* p = FindNextPage(fActivePage, goForward, checkTabVisible);
    if (p && p != fActivePage && !fChanging) ChangeTo(p);
}

void TPageControl::TabBarChanged(int tabIndex)
{
    if (fUpdatingTabs) return;
    TTabSheet* target = nullptr;
    for (TTabSheet* p : fPages)
        if (p->TabIndex() == tabIndex) target = p;
    if (!target || target == fActivePage) return;
    if (fChanging) {
        ShowActivePage();
        return;
    }
    ChangeTo(target);
}

bool TPageControl::AskChanging(TTabSheet* target)
{
    bool allow = true;
    if (!OnChanging) return allow;
    fChangingTo = target;
    try {
        OnChanging(this, allow);
    } catch (...) {
        fChangingTo = nullptr;
        throw;
    }
    fChangingTo = nullptr;
    return allow;
}

QRect TPageControl::AlignControls(QRect rect)
{
    rect = TWinControl::AlignControls(rect);
    for (TTabSheet* p : fPages)
        p->SetBoundsDirect(AdjustClientRect(ClientRect()));
    return rect;
}

void TPageControl::SizeChanged(const QSize& oldSize)
{
    PlaceTabBar();
    TWinControl::SizeChanged(oldSize);
}

void TPageControl::ControlsChanged()
{
    // A sheet made a child through Parent alone joins the pages, as the platform's page control
    // adopts its tab sheet children.
    for (TControl* c : ControlList())
        if (auto* sheet = qobject_cast<TTabSheet*>(c); sheet && !sheet->fPageControl) InsertPage(sheet);
}

// --- TToolButton ---

TToolButton::TToolButton(QObject* AOwner) : TGraphicControl(AOwner), fButton(new QToolButton(this))
{
    SetInitialBounds(23, 22);
    fButton->setAutoRaise(true);
    connect(fButton, &QToolButton::clicked, this, GuardedSlot([this] {
                // A grouped check button stays down when clicked again, as one of the group always is.
                if (IsGroupedCheck()) SetDown(true);
                Click();
            }));
}

QString TToolButton::Text() const
{
    return fCaption;
}

void TToolButton::SetText(const QString& value)
{
    fCaption = value;
    fButton->setText(fCaptionShown ? value : QString());
}

void TToolButton::SetCaptionShown(bool value)
{
    fCaptionShown = value;
    fButton->setText(value ? fCaption : QString());
}

void TToolButton::SetParent(TWinControl* parent)
{
    TGraphicControl::SetParent(parent);
    if (auto* bar = qobject_cast<TToolBar*>(parent)) SetCaptionShown(bar->ShowCaptions());
}

bool TToolButton::Down() const
{
    return fButton->isChecked();
}

void TToolButton::SetDown(bool value)
{
    fButton->setCheckable(true);
    fButton->setChecked(value);
    if (value && IsGroupedCheck()) RaiseGroupSiblings();
}

void TToolButton::RaiseGroupSiblings()
{
    auto* bar = qobject_cast<TToolBar*>(Parent());
    if (!bar) return;
    const int count = bar->ButtonCount();
    int self = -1;
    for (int i = 0; i < count; ++i)
        if (bar->Buttons(i) == this) self = i;
    if (self < 0) return;
    const auto raise = [](TToolButton* b) {
        if (!b || !b->IsGroupedCheck()) return false;
        b->fButton->setChecked(false);
        return true;
    };
    for (int i = self - 1; i >= 0; --i)
        if (!raise(bar->Buttons(i))) break;
    for (int i = self + 1; i < count; ++i)
        if (!raise(bar->Buttons(i))) break;
}

void TToolButton::SetStyle(TToolButtonStyle value)
{
    fStyle = value;
    fButton->setCheckable(value == tbsCheck);
    fButton->setVisible(!IsSeparator());
    if (IsSeparator() && Width() == 23) SetWidth(8);
}

void TToolButton::SizeChanged(const QSize& oldSize)
{
    fButton->setGeometry(rect());
    TGraphicControl::SizeChanged(oldSize);
}

// --- TToolBar ---

TToolBar::TToolBar(QObject* AOwner) : TWinControl(AOwner)
{
    SetInitialBounds(150, 29);
    SetAlign(alTop);
}

int TToolBar::ButtonCount() const
{
    int n = 0;
    for (TControl* c : ControlList())
        n += qobject_cast<TToolButton*>(c) ? 1 : 0;
    return n;
}

TToolButton* TToolBar::Buttons(int index) const
{
    int n = 0;
    for (TControl* c : ControlList())
        if (auto* b = qobject_cast<TToolButton*>(c)) {
            if (n == index) return b;
            ++n;
        }
    return nullptr;
}

void TToolBar::SetShowCaptions(bool value)
{
    fShowCaptions = value;
    for (int i = 0; i < ButtonCount(); ++i)
        Buttons(i)->SetCaptionShown(value);
}

void TToolBar::SetButtonWidth(int value)
{
    fButtonWidth = value;
    Realign();
}

void TToolBar::SetButtonHeight(int value)
{
    fButtonHeight = value;
    Realign();
}

QRect TToolBar::AlignControls(QRect rect)
{
    // Buttons flow from left to right in the order of their left edges, as the platform keeps them.
    std::vector<TToolButton*> buttons;
    for (TControl* c : ControlList())
        if (auto* b = qobject_cast<TToolButton*>(c); b && b->Visible()) buttons.push_back(b);
    std::stable_sort(buttons.begin(), buttons.end(),
                     [](TToolButton* a, TToolButton* b) { return a->Left() < b->Left(); });
    int x = rect.left();
    for (TToolButton* b : buttons) {
        const int w = b->IsSeparator() ? b->Width() : fButtonWidth;
        b->SetBoundsDirect(QRect(x, rect.top(), w, fButtonHeight));
        x += w;
    }
    return TWinControl::AlignControls(rect);
}

// --- TStatusPanel, TStatusBar ---

TStatusPanel::TStatusPanel(TCollection* collection) : TCollectionItem(collection) {}

void TStatusPanel::SetText(const QString& value)
{
    fText = value;
    Changed();
}

void TStatusPanel::SetWidth(int value)
{
    fWidth = value;
    Changed();
}

void TStatusPanel::SetAlignment(TAlignment value)
{
    fAlignment = value;
    Changed();
}

void TStatusPanel::SetStyle(TStatusPanelStyle value)
{
    fStyle = value;
    Changed();
}

TStatusBar::TStatusBar(QObject* AOwner)
    : TWinControl(AOwner), fPanels(new TCollection(this, &TStatusPanel::staticMetaObject))
{
    SetInitialBounds(200, 19);
    SetAlign(alBottom);
    fPanels->OnChange = [this] { update(); };
}

TStatusPanel* TStatusBar::Panel(int index) const
{
    return index >= 0 && index < fPanels->Count() ? static_cast<TStatusPanel*>(fPanels->Items(index))
                                                  : nullptr;
}

TStatusPanel* TStatusBar::AddPanel(int width, const QString& text)
{
    auto* p = static_cast<TStatusPanel*>(fPanels->Add());
    p->SetWidth(width);
    p->SetText(text);
    return p;
}

void TStatusBar::SetSimplePanel(bool value)
{
    fSimplePanel = value;
    update();
}

void TStatusBar::SetSimpleText(const QString& value)
{
    fSimpleText = value;
    update();
}

QRect TStatusBar::PanelRect(int index) const
{
    if (index < 0 || index >= fPanels->Count()) return {};
    int left = 0;
    for (int i = 0; i < index; ++i)
        left += Panel(i)->Width();
    const int w = index == fPanels->Count() - 1 ? std::max(0, width() - left) : Panel(index)->Width();
    return QRect(left, 2, w, std::max(0, height() - 2));
}

void TStatusBar::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setFont(Font()->ToQFont());
    p.setPen(ColorToQColor(Font()->Color()));
    if (fSimplePanel) {
        p.drawText(rect().adjusted(2, 0, -2, 0), Qt::AlignVCenter | Qt::AlignLeft, fSimpleText);
        return;
    }
    for (int i = 0; i < fPanels->Count(); ++i) {
        const QRect r = PanelRect(i);
        p.setPen(palette().color(QPalette::Mid));
        p.drawRect(r.adjusted(0, 0, -2, -1));
        p.setPen(ColorToQColor(Font()->Color()));
        const TAlignment a = Panel(i)->Alignment();
        const Qt::Alignment h = a == taCenter         ? Qt::AlignHCenter
                                : a == taRightJustify ? Qt::AlignRight
                                                      : Qt::AlignLeft;
        p.drawText(r.adjusted(3, 0, -4, 0), int(h | Qt::AlignVCenter), Panel(i)->Text());
    }
}

// --- TProgressBar ---

TProgressBar::TProgressBar(QObject* AOwner) : TWinControl(AOwner), fBar(new QProgressBar(this))
{
    SetInitialBounds(150, 17);
    fBar->setRange(0, 100);
    fBar->setValue(0);
    fBar->setTextVisible(false);
}

int TProgressBar::Min() const
{
    return fBar->minimum();
}

void TProgressBar::SetMin(int value)
{
    fBar->setMinimum(value);
}

int TProgressBar::Max() const
{
    return fBar->maximum();
}

void TProgressBar::SetMax(int value)
{
    fBar->setMaximum(value);
}

int TProgressBar::Position() const
{
    return fBar->value();
}

void TProgressBar::SetPosition(int value)
{
    fBar->setValue(std::clamp(value, Min(), Max()));
}

TProgressBarOrientation TProgressBar::Orientation() const
{
    return fBar->orientation() == Qt::Vertical ? pbVertical : pbHorizontal;
}

void TProgressBar::SetOrientation(TProgressBarOrientation value)
{
    fBar->setOrientation(value == pbVertical ? Qt::Vertical : Qt::Horizontal);
}

void TProgressBar::SetBarColor(TColor value)
{
    fBarColor = value;
    QPalette pal = fBar->palette();
    const QColor c = ColorToQColor(value);
    pal.setColor(QPalette::Highlight, c.isValid() ? c : palette().color(QPalette::Highlight));
    fBar->setPalette(pal);
}

void TProgressBar::SizeChanged(const QSize& oldSize)
{
    fBar->setGeometry(rect());
    TWinControl::SizeChanged(oldSize);
}
