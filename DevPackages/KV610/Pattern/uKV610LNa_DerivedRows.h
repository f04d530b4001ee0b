#pragma once

// The KV610-LNa measurement table's computed rows: the three line currents (magnitude and angle) and
// the three quadrature angles between a line voltage and the phase current opposite it, from the
// phasors of the measurement registers. Free of any window, so the page and its tests share it.

#include <QString>

#include <functional>
#include <optional>

namespace KV610LNa {

// The magnitude and angle (degrees) of phasor X ("Ia" ... "Uc"); false when it has no value.
using TPhasorRead = std::function<bool(const QString& X, double& Modul, double& Angle)>;

// The value of row Id: none for a row that is not computed, TCmplxValue::NoValue for a row without a
// value (a phasor unread, a line voltage below 1.2 or a current of 0.1 or less for a quadrature angle).
std::optional<double> DerivedRow(int Id, const TPhasorRead& Read);

} // namespace KV610LNa
