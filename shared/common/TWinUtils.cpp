#include "TWinUtils.h"

#include "TIntegerUtils.h"

#include <QWidget>

namespace {

constexpr int PlacementLength = 44;
constexpr int SW_SHOWNORMAL = 1;
constexpr int SW_SHOWMINIMIZED = 2;
constexpr int SW_SHOWMAXIMIZED = 3;

} // namespace

QString TWinUtils::SaveHandleSizeAndState(QWidget* Handle)
{
    if (!Handle) return {};
    QWidget* window = Handle->window();
    const Qt::WindowStates state = window->windowState();
    const int show = state & Qt::WindowMinimized   ? SW_SHOWMINIMIZED
                     : state & Qt::WindowMaximized ? SW_SHOWMAXIMIZED
                                                   : SW_SHOWNORMAL;
    const QRect r = window->normalGeometry().isValid() ? window->normalGeometry() : window->geometry();
    const int values[] = {
        PlacementLength,     0, show, -1, -1, -1, -1, r.left(), r.top(), r.left() + r.width(),
        r.top() + r.height()};
    return TIntegerUtils::IntsToStringEx(values, 11, QStringLiteral(","));
}

bool TWinUtils::LoadHandleSizeAndState(QWidget* Handle, const QString& s)
{
    const TIntegerDynArray v = TIntegerUtils::AnsiStringToIntegers(s.toLatin1(), ',');
    if (!Handle || v.size() != 11 || v[0] != PlacementLength) return false;
    QWidget* window = Handle->window();
    window->setWindowState(Qt::WindowNoState);
    window->setGeometry(QRect(v[7], v[8], std::max(0, v[9] - v[7]), std::max(0, v[10] - v[8])));
    switch (v[2]) {
    case SW_SHOWMINIMIZED:
    case 6: // SW_MINIMIZE
    case 7: // SW_SHOWMINNOACTIVE
        window->setWindowState(Qt::WindowMinimized);
        break;
    case SW_SHOWMAXIMIZED:
        window->setWindowState(Qt::WindowMaximized);
        break;
    default:
        break;
    }
    return true;
}
