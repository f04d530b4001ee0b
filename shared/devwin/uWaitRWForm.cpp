/*
 * Shows a small borderless spinner and closes itself by polling, not by a signal from the client.
 * Showing the window starts a 100 ms timer; each tick asks the client for its pending
 * transactions, and a count below one sets the modal result that ends the wait. The newest window
 * registers itself in a guarded global pointer, which frmWaitRW() returns.
 */
#include "uWaitRWForm.h"

#include "ExceptionGuard.h"
#include "TMBClient.h"
#include "uKVFormEnv.h"

#include <QPainter>
#include <QPointer>
#include <QTimer>

using namespace KVGlobal;

namespace {

QPointer<TfrmWaitRW> gWaitRW;

// Twelve spokes, the brightest one going round.
class TActivityIndicator : public QWidget
{
public:
    explicit TActivityIndicator(QWidget* parent) : QWidget(parent)
    {
        fTimer.setInterval(80);
        QObject::connect(&fTimer, &QTimer::timeout, this, [this] {
            fStep = (fStep + 1) % Spokes;
            update();
        });
    }

protected:
    void showEvent(QShowEvent*) override { fTimer.start(); }
    void hideEvent(QHideEvent*) override { fTimer.stop(); }
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const double side = std::min(width(), height());
        p.translate(width() / 2.0, height() / 2.0);
        QPen pen(palette().color(QPalette::Highlight), side / 10, Qt::SolidLine, Qt::RoundCap);
        for (int i = 0; i < Spokes; ++i) {
            QColor c = pen.color();
            // Opacity climbs with the distance from the current step: at fStep 0 spoke 0 gets 0.15
            // and spoke 11 gets 1.0; at fStep 1 the full one is spoke 0.
            c.setAlphaF(0.15 + 0.85 * ((i + Spokes - fStep) % Spokes) / double(Spokes - 1));
            pen.setColor(c);
            p.setPen(pen);
            p.drawLine(QPointF(0, side * 0.22), QPointF(0, side * 0.42));
            p.rotate(360.0 / Spokes);
        }
    }

private:
    static constexpr int Spokes = 12;
    QTimer fTimer;
    int fStep = 0;
};

} // namespace

TfrmWaitRW* frmWaitRW()
{
    return gWaitRW;
}

TfrmWaitRW::TfrmWaitRW(QObject* AOwner, TMBClient* Client) : TForm(AOwner), fClient(Client)
{
    SetName(QStringLiteral("frmWaitRW"));
    SetCaption(QStringLiteral("Подождите..."));
    SetBorderStyle(bsNone);
    SetPosition(poOwnerFormCenter);
    setAttribute(Qt::WA_TranslucentBackground);
    SetBounds(0, 0, 48, 48);
    wi = new TActivityIndicator(this);
    wi->setObjectName(QStringLiteral("wi"));
    wi->setGeometry(0, 0, 48, 48);
    tmr = new QTimer(this);
    tmr->setInterval(100);
    connect(tmr, &QTimer::timeout, this, GuardedSlot([this] { TimerTick(); }));
    gWaitRW = this;
}

TfrmWaitRW::~TfrmWaitRW()
{
    // A newer window may have registered since, so its entry must survive the destruction of an
    // older one.
    if (gWaitRW == this) gWaitRW = nullptr;
}

void TfrmWaitRW::showEvent(QShowEvent* event)
{
    TForm::showEvent(event);
    auto* owner = qobject_cast<QWidget*>(Owner());
    CenterWindow(this, owner ? owner->window() : nullptr);
    tmr->start();
}

void TfrmWaitRW::hideEvent(QHideEvent* event)
{
    tmr->stop();
    TForm::hideEvent(event);
}

TMBClient* TfrmWaitRW::Client() const
{
    return static_cast<TMBClient*>(fClient.data());
}

void TfrmWaitRW::TimerTick()
{
    // A client destroyed during the wait reads as null here, so the window still closes instead of
    // waiting for ever.
    if (!Client() || Client()->CountPendingTransactions() < 1) SetModalResult(ResultClose);
}
