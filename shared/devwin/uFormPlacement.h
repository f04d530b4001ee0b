#pragma once

// The stored placement of a device window: the eleven comma-separated numbers of a window placement
// record (length 44, flags, show command, minimised and maximised positions, then the normal rectangle
// left, top, right, bottom), mapped onto the window's host (its MDI sub-window when it has one).

#include <QString>

class QWidget;

namespace FormPlacement {

// The host whose geometry the record describes: the MDI sub-window of Form, else Form itself.
QWidget* Host(QWidget* Form);
// Applies Text to Host; a text that is not eleven numbers with a length field of 44 changes nothing
// and answers false. An empty rectangle shows "Loading Error" / "Failed to restore placement".
bool Apply(QWidget* Host, const QString& Text);
// The record of Host's present placement.
QString Text(QWidget* Host);

} // namespace FormPlacement
