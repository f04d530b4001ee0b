#pragma once

// The model of a logic diagram: elements and their list, connections and their list, the hosted
// controls, and the stream they are stored in.
#include "uControlList.h"
#include "uDiagConnections.h"
#include "uDiagElements.h"
#include "uDiagStream.h"
