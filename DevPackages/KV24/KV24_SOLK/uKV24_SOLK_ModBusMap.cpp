#include "uKV24_SOLK_ModBusMap.h"
