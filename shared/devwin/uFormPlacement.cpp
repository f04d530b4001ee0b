#include "uFormPlacement.h"

#include "TDialogUtils.h"

#include <QList>
#include <QMdiSubWindow>
#include <QStringList>
#include <QWidget>

namespace {

constexpr int cPlacementLength = 44;
// Show commands of the placement record.
constexpr int cShowNormal = 1;
constexpr int cShowMinimized = 2;
constexpr int cShowMaximized = 3;

} // namespace

namespace FormPlacement {

QWidget* Host(QWidget* Form)
{
    if (!Form) return nullptr;
    if (auto* sub = qobject_cast<QMdiSubWindow*>(Form->parentWidget())) return sub;
    return Form;
}

bool Apply(QWidget* Host, const QString& Text)
{
    if (!Host) return false;
    QList<int> values;
    for (const QString& part : Text.split(u',')) {
        bool ok = false;
        const int v = part.trimmed().toInt(&ok);
        if (!ok) return false;
        values << v;
    }
    if (values.size() != 11 || values[0] != cPlacementLength) return false;
    const int left = values[7], top = values[8], right = values[9], bottom = values[10];
    if (right <= left || bottom <= top) {
        TDialogUtils::ShowErrorDialog(QStringLiteral("Loading Error"), QStringLiteral("Failed to restore placement"));
        return false;
    }
    Host->setGeometry(left, top, right - left, bottom - top);
    if (values[2] == cShowMaximized) Host->showMaximized();
    else if (values[2] == cShowMinimized) Host->showMinimized();
    return true;
}

QString Text(QWidget* Host)
{
    if (!Host) return {};
    const int show = Host->isMaximized() ? cShowMaximized : Host->isMinimized() ? cShowMinimized : cShowNormal;
    // A sub-window shows its normal rectangle again once restored; a top-level window keeps it apart.
    const QRect r = Host->isWindow() && show != cShowNormal ? Host->normalGeometry() : Host->geometry();
    const QList<int> values{cPlacementLength, 0, show, -1, -1, -1, -1, r.left(), r.top(), r.left() + r.width(),
                            r.top() + r.height()};
    QStringList texts;
    for (int v : values)
        texts << QString::number(v);
    return texts.join(u',');
}

} // namespace FormPlacement
