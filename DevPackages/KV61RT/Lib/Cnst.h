#pragma once

#include <QString>
#include <array>

namespace KV61RT {

// The largest number of data bytes in one memory read or write request; one setting for the process.
int MaxBufSize();
// Values of 30 and below are ignored: a request must still carry a useful amount of data.
void SetMaxBufSize(int Value);

enum TCaptionErrorType
{
    ertNone,
    ertUknownSource,
    ertWrongValue,
    ertWrongRange,
    ertCancelInput
};

// Caption and text separated by "|".
inline const std::array<QString, 5> erCaptionMessages = {
    QString(),
    QStringLiteral("Ошибка записи данных|Неизвестен источник данных"),
    QStringLiteral("Ошибка ввода данных|Недопустимое значение: %s"),
    QStringLiteral("Ошибка ввода данных|Значение %g выходит за пределы диапазона %g-%g"),
    QStringLiteral("Отмена ввода данных|Пользователь отменил ввод данных"),
};

// Indexed by a Boolean.
inline const std::array<QString, 2> cEnabledStates = {QStringLiteral("disabled"), QStringLiteral("enabled")};

// The channel groups of the monitor pages.
inline const std::array<QString, 3> cValidMonitorKeys = {QStringLiteral("DI"), QStringLiteral("KL"),
                                                         QStringLiteral("VD")};

} // namespace KV61RT
