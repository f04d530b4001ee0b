/*
 * Ties keyed panels on the scroll box to toggle buttons on the tool bar through fCtlKeys: a button
 * click shows or hides its panel, and the panel's OnClose raises the button again. Once the panels
 * are added, CollectChildren gathers the controls of the state panels into fChildren, and
 * RefreshChildren, which does nothing before that, refreshes the parts whose panel is visible. An
 * event filter on the application marks the panel under a left click as active. The
 * automatic-refresh state belongs to the owner and is read and written through one callback.
 */
#include "ufrmMeasStatus.h"

#include "Buttons.h"
#include "Controls.h"
#include "Exception.h"
#include "ExceptionGuard.h"
#include "ExtCtrls.h"
#include "Graphics.h"
#include "ScrollBox.h"
#include "TStrings.h"
#include "TVclUtils.h"
#include "uRegCommon.h"

#include <QApplication>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QVariant>
#include <utility>

namespace KV61RT {

namespace ufrmMeasStatus_impl {

// Matches the letters anywhere in the key and by case, so "pnlKL" is a state key and "pnlkl" is
// not.
bool IsStateKey(const QString& Key)
{
    for (const char* k : {"DI", "KL", "VD"})
        if (Key.contains(QLatin1String(k))) return true;
    return false;
}

// The glyph with its top-left pixel made transparent, as tool-bar glyphs are drawn.
QImage TransparentGlyph(const QImage& Source)
{
    QImage img = Source.convertToFormat(QImage::Format_ARGB32);
    if (img.isNull()) return img;
    // Read before the loop, because pixel (0, 0) itself becomes transparent in the first pass.
    // Pixels of exactly this colour are cleared inside the drawing as well as around it.
    const QRgb key = img.pixel(0, 0);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixel(x, y) == key) img.setPixel(x, y, qRgba(0, 0, 0, 0));
    return img;
}

} // namespace ufrmMeasStatus_impl

TfrmMeasStatus::TfrmMeasStatus(QObject* AOwner, TWinControl* AParent) : TFrame(AOwner)
{
    SetName(QStringLiteral("frmMeasStatus"));
    if (AParent) SetParent(AParent);
    SetAlign(alClient);

    pnlToolBar = new TPanel(this);
    pnlToolBar->SetName(QStringLiteral("pnlToolBar"));
    pnlToolBar->SetParent(this);
    pnlToolBar->SetShowCaption(false);
    pnlToolBar->SetHeight(24);
    pnlToolBar->SetAlign(alTop);

    btnAutoUpdate = new TSpeedButton(this);
    btnAutoUpdate->SetName(QStringLiteral("btnAutoUpdate"));
    btnAutoUpdate->SetParent(pnlToolBar);
    btnAutoUpdate->SetCaption(QStringLiteral("Авто."));
    btnAutoUpdate->SetAlign(alRight);
    btnAutoUpdate->SetGroupIndex(255);
    btnAutoUpdate->SetAllowAllUp(true);
    btnAutoUpdate->SetShowHint(true);
    btnAutoUpdate->SetOnClick(TNotifyEvent(this, &TfrmMeasStatus::OnAutoUpdateClick));

    sb = new TScrollBox(this);
    sb->SetName(QStringLiteral("sb"));
    sb->SetParent(this);
    sb->SetAlign(alClient);
    sb->SetColor(clAppWorkSpace);

    // A click goes to the innermost control and not to the panel, so the filter has to sit on the
    // application. The destructor removes it first, before the members it uses go.
    qApp->installEventFilter(this);
}

TfrmMeasStatus::~TfrmMeasStatus()
{
    qApp->removeEventFilter(this);
    fUpdateEvent = {};
    fGetSetAutoStatus = {};
    fEnableRefresh = false;
    if (isVisible()) sb->SetVisible(false);
    try {
        FreeChildWinCtls();
    } catch (...) {
        // A destructor must not raise: the failure goes where every unhandled error goes.
        HandleCurrentException();
    }
    fChildren.clear();
    fCtlRanges.clear();
}

void TfrmMeasStatus::FreeChildWinCtls()
{
    // Works on a copy with fCtlKeys already empty, so a handler that runs during the deletion
    // finds no links to half-destroyed controls. A panel or button destroyed earlier reads as null
    // from its QPointer, and deleting null does nothing.
    const QMap<QString, TPanelLink> links = fCtlKeys;
    fCtlKeys.clear();
    for (auto it = links.cbegin(); it != links.cend(); ++it) {
        try {
            delete it->Button.data();
            delete it->Panel.data();
        } catch (const std::exception&) {
            throw Exception(QStringLiteral("Error in FreeChildWinCtls with Key=") + it.key());
        }
    }
}

void TfrmMeasStatus::Init(const TNotifyEvent& UpdateEvent, const TGetSetBoolValue& GetSetAutoStatus)
{
    fUpdateEvent = UpdateEvent;
    fGetSetAutoStatus = GetSetAutoStatus;
    RefreshAutoUpdateStatus();
}

TSpeedButton* TfrmMeasStatus::AddWinCtlWithBtn(TWinControl* frm, const QString& BtnCaption, const QImage& Gliph,
                                               const QString& BtnHint, const QString& BtnKey)
{
    if (!frm) return nullptr;
    frm->SetParent(sb);
    // Only controls that declare OnClose are hooked; on others setProperty would just create a
    // dynamic property of that name.
    if (frm->metaObject()->indexOfProperty("OnClose") >= 0)
        frm->setProperty("OnClose", QVariant::fromValue(TNotifyEvent(this, &TfrmMeasStatus::OnPanelClose)));

    int width = QFontMetrics(pnlToolBar->font()).horizontalAdvance(BtnCaption);
    if (!Gliph.isNull()) width += Gliph.width();
    auto* btn = new TSpeedButton(this);
    btn->SetName(QStringLiteral("btn%1").arg(fId));
    ++fId;
    btn->SetCaption(BtnCaption);
    btn->SetParent(pnlToolBar);
    btn->SetAlign(alLeft);
    btn->SetWidth(width + 20);
    btn->SetAllowAllUp(true);
    btn->SetFlat(true);
    // Every button its own group, so each toggles on its own.
    btn->SetGroupIndex(fId + 1);
    btn->SetVisible(true);
    btn->SetOnClick(TNotifyEvent(this, &TfrmMeasStatus::OnBtnClick));
    btn->SetHint(BtnHint);
    btn->SetShowHint(true);
    btn->SetParentShowHint(false);
    if (!Gliph.isNull()) btn->SetGlyph(ufrmMeasStatus_impl::TransparentGlyph(Gliph));
    btn->SetDown(frm->Visible());

    // Inserting a key that is already present replaces its link, so each panel needs a key of its
    // own.
    fCtlKeys.insert(BtnKey, {frm, btn});
    return btn;
}

void TfrmMeasStatus::SetAutoUpdateCaptions(const QString& BtnCaption, const QString& BtnHint)
{
    btnAutoUpdate->SetCaption(BtnCaption);
    btnAutoUpdate->SetHint(BtnHint);
}

TWinControl* TfrmMeasStatus::PanelByKey(const QString& Key) const
{
    const auto it = fCtlKeys.constFind(Key);
    return it == fCtlKeys.cend() ? nullptr : it->Panel.data();
}

TSpeedButton* TfrmMeasStatus::ButtonByKey(const QString& Key) const
{
    const auto it = fCtlKeys.constFind(Key);
    return it == fCtlKeys.cend() ? nullptr : it->Button.data();
}

void TfrmMeasStatus::OnBtnClick(QObject* Sender)
{
    auto* btn = qobject_cast<TSpeedButton*>(Sender);
    if (!btn) return;
    for (const TPanelLink& link : std::as_const(fCtlKeys))
        if (link.Button == btn && link.Panel) {
            link.Panel->SetVisible(btn->Down());
            link.Panel->setProperty("Active", btn->Down());
        }
}

void TfrmMeasStatus::OnPanelClose(QObject* Sender)
{
    auto* panel = qobject_cast<TWinControl*>(Sender);
    for (const TPanelLink& link : std::as_const(fCtlKeys))
        if (link.Panel && link.Panel == panel && link.Button) link.Button->SetDown(false);
}

void TfrmMeasStatus::OnAutoUpdateClick(QObject*)
{
    if (fGetSetAutoStatus) {
        bool value = btnAutoUpdate->Down();
        fGetSetAutoStatus(&value);
    }
    // Reads the state back after the write, so the button shows what the owner accepted. Without a
    // callback it keeps the clicked state.
    RefreshAutoUpdateStatus();
}

void TfrmMeasStatus::RefreshAutoUpdateStatus()
{
    // A null argument only asks for the state; OnAutoUpdateClick passes a pointer to set it.
    if (fGetSetAutoStatus) btnAutoUpdate->SetDown(fGetSetAutoStatus(nullptr));
}

bool TfrmMeasStatus::LoadWinCtlSizePos(const QString& SizePosStr, TControl* WinCtl)
{
    // SaveLoadControlPos takes the text by reference for both directions, so loading works on a
    // copy.
    QString text = SizePosStr;
    return TVclUtils::SaveLoadControlPos(text, WinCtl, false);
}

void TfrmMeasStatus::SaveChildWinCtlPosToList(TStrings* List)
{
    if (!List) return;
    for (auto it = fCtlKeys.cbegin(); it != fCtlKeys.cend(); ++it) {
        if (!it->Panel) continue;
        QString text;
        if (TVclUtils::SaveLoadControlPos(text, it->Panel, true)) List->Add(it.key() + u'=' + text);
    }
}

// Rebuilds the flat control list and each state panel's range in it. If the first panel yields 5
// controls and the second 3, the ranges are 0..4 and 5..7, both ends included; a panel that yields
// none gets no range. The list holds plain pointers, so collect again after controls on these
// panels are added or destroyed.
void TfrmMeasStatus::CollectChildren()
{
    fCtlRanges.clear();
    fChildren.clear();
    for (auto it = fCtlKeys.cbegin(); it != fCtlKeys.cend(); ++it) {
        if (!ufrmMeasStatus_impl::IsStateKey(it.key()) || !it->Panel) continue;
        const int first = int(fChildren.size());
        CollectLoadableChildrenEx(it->Panel, fChildren, false);
        if (fChildren.size() > first) fCtlRanges.push_back({it->Panel, first, int(fChildren.size()) - 1});
    }
    fEnableRefresh = true;
}

void TfrmMeasStatus::RefreshChildren()
{
    if (!fEnableRefresh) return;
    for (const TRange& r : fCtlRanges)
        if (r.Panel && r.Panel->Visible())
            RefreshLoadableChildrenFast(fChildren.mid(r.First, r.Last - r.First + 1));
}

bool TfrmMeasStatus::EnableKeyFunc(const QString& s) const
{
    const TWinControl* panel = PanelByKey(s);
    return panel && panel->Visible();
}

// Climbs from the clicked control through its parents, once per visible panel, and stops at the
// first panel it meets. Level 0 is the control itself, so a panel may lie up to six parents above
// it.
void TfrmMeasStatus::ActivateByControl(TControl* Control)
{
    for (const TPanelLink& link : std::as_const(fCtlKeys)) {
        if (!link.Panel || !link.Panel->Visible()) continue;
        TControl* c = Control;
        for (int level = 0; c && level <= ActivateLevels; ++level) {
            if (c == link.Panel) {
                link.Panel->setProperty("Active", true);
                return;
            }
            c = c->Parent();
        }
    }
}

bool TfrmMeasStatus::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(Event)->button() == Qt::LeftButton && !fCtlKeys.isEmpty()) {
        // The control that owns the window under the release.
        QWidget* w = qobject_cast<QWidget*>(Watched);
        while (w && !qobject_cast<TControl*>(w))
            w = w->parentWidget();
        // Exceptions must not pass through Qt's event dispatch, so the activation runs guarded.
        // The event then goes on to the base class and is not swallowed here.
        if (auto* control = qobject_cast<TControl*>(w)) Guarded([&] { ActivateByControl(control); });
    }
    return TFrame::eventFilter(Watched, Event);
}

} // namespace KV61RT
