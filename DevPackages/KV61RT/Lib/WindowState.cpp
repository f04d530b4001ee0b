/*
 * Turns the refresh period and the window placement into their stored forms and back, and holds
 * the questions and the closing rule that go with them. The conversions touch neither storage nor
 * screen; reading, writing and dialogs are thin layers over them. A period travels as one signed
 * number, a placement as eleven comma-separated ones, so each pair of conversions must change
 * together, or settings already stored are misread.
 */
#include "KV61RT/Lib/WindowState.h"

#include "KV61RT/Dev/DB/Global.h"
#include "KV61RT/Lib/VclProcs.h"

#include <QList>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMetaObject>
#include <QPoint>
#include <QStringList>
#include <QVariant>
#include <QWidget>
#include <QtGlobal>

namespace KV61RT::WindowState {

namespace WindowState_impl {

const QString cRefreshKey = QStringLiteral("Options\\AutoRefreshPeriod");
constexpr int cPlacementLength = 44;
constexpr int cPlacementFields = 11;

} // namespace WindowState_impl

QString DefaultRefreshPeriodCaption()
{
    return QStringLiteral("Период автообновления, мс : %d");
}

TRefreshSetting DecodeRefreshPeriod(int Stored)
{
    // The sign cannot tell on from off at 0, so 0 becomes 250 first and counts as on; a stored
    // -500 gives 500, switched off.
    if (Stored == 0) Stored = cMinRefreshPeriod;
    return {qAbs(Stored), Stored > 0};
}

int EncodeRefreshPeriod(const TRefreshSetting& Setting)
{
    return Setting.Enabled ? Setting.Period : -Setting.Period;
}

bool ReadRefreshPeriod(TKV61RT_Dev_DB_Global* DB, TRefreshSetting& Setting)
{
    if (!DB || !DB->OpenStorage()) return false;
    Setting = DecodeRefreshPeriod(DB->GetStorageIntValue(WindowState_impl::cRefreshKey));
    return true;
}

void WriteRefreshPeriod(TKV61RT_Dev_DB_Global* DB, const TRefreshSetting& Setting)
{
    if (!DB || !DB->OpenStorage()) return;
    DB->SetStorageIntValue(WindowState_impl::cRefreshKey, EncodeRefreshPeriod(Setting));
}

bool AskRefreshPeriod(int Current, int& Period)
{
    QString value = QString::number(Current);
    if (CustomInputQuery(QStringLiteral("MainProg\\AutoUpdate"), value) != 1) return false;
    bool ok = false;
    const int entered = value.trimmed().toInt(&ok);
    if (ok) {
        // An entry of 100 becomes 250, and so does a negative one, which leaves the sign free for
        // the on/off state.
        Period = qMax(entered, cMinRefreshPeriod);
        return true;
    }
    const QStringList parts = ResolveCaptionMsgKey(QStringLiteral("MainProg\\StrConvertError"), value);
    // A message that resolves to a single part serves as both caption and text.
    ShowErrorDialog(parts.value(0), parts.value(1, parts.value(0)));
    return false;
}

QString RefreshPeriodCaption(const QString& Mask, int Period)
{
    return Mask.contains(QLatin1String("%d"))
               ? QString(Mask).replace(QLatin1String("%d"), QString::number(Period))
               : Mask + u' ' + QString::number(Period);
}

TPlacementText ParsePlacement(const QString& Text, TPlacement& Placement)
{
    using namespace WindowState_impl;
    const QStringList parts = Text.split(u',');
    if (parts.size() != cPlacementFields) return TPlacementText::Ignored;
    QList<int> v;
    for (const QString& p : parts) {
        bool ok = false;
        v << p.trimmed().toInt(&ok);
        if (!ok) return TPlacementText::Ignored;
    }
    if (v[0] != cPlacementLength) return TPlacementText::Ignored;
    // Right and bottom are exclusive in the text but inclusive in QRect's corners, hence the -1:
    // 100,50,900,650 gives 800 by 600, and equal left and right give width 0, which is refused.
    const QRect normal(QPoint(v[7], v[8]), QPoint(v[9] - 1, v[10] - 1));
    if (normal.width() <= 0 || normal.height() <= 0) return TPlacementText::Refused;
    // Placement is written only from here on, so a text not accepted leaves the caller's values
    // alone.
    Placement.ShowCmd = v[2];
    Placement.Normal = normal;
    return TPlacementText::Valid;
}

QString PlacementText(const TPlacement& Placement)
{
    const QRect& r = Placement.Normal;
    // Adds the size to the origin because QRect::right() is one less than the exclusive edge the
    // text holds.
    return QStringLiteral("%1,0,%2,-1,-1,-1,-1,%3,%4,%5,%6")
        .arg(WindowState_impl::cPlacementLength)
        .arg(Placement.ShowCmd)
        .arg(r.left())
        .arg(r.top())
        .arg(r.left() + r.width())
        .arg(r.top() + r.height());
}

bool PlacementToApply(const QString& Text, TPlacement& Placement)
{
    switch (ParsePlacement(Text, Placement)) {
    case TPlacementText::Ignored:
        return false;
    case TPlacementText::Refused:
        ShowErrorDialog(QStringLiteral("Loading Error"), QStringLiteral("Failed to restore placement"));
        return false;
    case TPlacementText::Valid:
        break;
    }
    return true;
}

QString WindowPlacementText(const QWidget* Window, const QRect& Bounds)
{
    // Maximised wins when both states are set; without a window the placement counts as normal.
    const int show = Window && Window->isMaximized() ? 3 : Window && Window->isMinimized() ? 2 : 1;
    return PlacementText({show, Bounds});
}

int AskDebugOption(bool Enabled)
{
    const int answer = ShowYesNoCancelDialog(
        QStringLiteral("Saving Debug Option Value"),
        QStringLiteral("Now Debug Option is %1. Enable it now and for the next program start (this module only)?")
            .arg(Enabled ? QStringLiteral("enabled") : QStringLiteral("disabled")));
    return answer < 0 ? -1 : answer == 1 ? 1 : 0;
}

void CountCloseAndCloseMainWindow(QWidget* Child)
{
    // The main window of the program: the top-level window around the child's document area.
    QMdiArea* area = nullptr;
    for (QObject* p = Child ? Child->parent() : nullptr; p && !area; p = p->parent())
        area = qobject_cast<QMdiArea*>(p);
    QWidget* main = area ? area->window() : nullptr;
    if (!main) return;
    // Counted afresh at each call, so a device window gone meanwhile lowers the target. With three
    // windows the tag goes to 1, then 2, and the third call clears it and closes.
    int windows = 0;
    for (QMdiSubWindow* sub : area->subWindowList())
        if (sub->widget()) ++windows;
    const int tag = main->property("Tag").toInt() + 1;
    if (tag < windows) {
        main->setProperty("Tag", tag);
        return;
    }
    main->setProperty("Tag", 0);
    QMetaObject::invokeMethod(main, "close", Qt::QueuedConnection);
}

} // namespace KV61RT::WindowState
