#pragma once

// Helpers the source files of the design data module share; not for users of the module.

#include <QStringList>
#include <QVariantList>

class TFDConnection;
class TFDQuery;

namespace IntfDesign {

namespace udmData_impl {
bool IsOpen(TFDConnection* Con);
} // namespace udmData_impl

namespace udmData_Pages_impl {
// Closes Q, sets the named parameters in order and opens it again.
void SetParams(TFDQuery* Q, const QStringList& Names, const QVariantList& Values);
} // namespace udmData_Pages_impl

} // namespace IntfDesign
