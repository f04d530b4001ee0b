#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace DiagEdit {

// Lets the user choose one of Items (Index preselected; out of range selects the first); the chosen
// index, or -1 on Cancel.
int SelectItemFromArray(const QStringList& Items, int Index, const QString& Caption);

using TSelectItemRunner = std::function<int(const QStringList& Items, int Index, const QString& Caption)>;
TSelectItemRunner SetSelectItemRunner(TSelectItemRunner runner);

} // namespace DiagEdit
