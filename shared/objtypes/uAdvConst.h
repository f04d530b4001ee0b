#pragma once

#include <QString>
#include <array>

// Names of the cell type identifiers as register tables and page texts spell them, in identifier order
// (tiUnknown .. tiImage).
inline const std::array<QString, 8> cTypeIdentNames = {
    QStringLiteral("error"), QStringLiteral("num"),   QStringLiteral("bin"),   QStringLiteral("lst"),
    QStringLiteral("str"),   QStringLiteral("struc"), QStringLiteral("check"), QStringLiteral("image")};
