#include "uRegVars.h"

TRegVariables::TRegVariables(QObject* AOwner) : TComponent(AOwner)
{
    SetName(QStringLiteral("RegVars"));
}
