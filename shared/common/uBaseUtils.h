#pragma once

// The utility classes of the shared layer, one header each.
#include "TBitUtils.h"
#include "TCRCUtils.h"
#include "TCompareUtils.h"
#include "TConvertUtils.h"
#include "TDialogUtils.h"
#include "TEventUtils.h"
#include "TIntegerUtils.h"
#include "TKeybdUtils.h"
#include "TMemUtils.h"
#include "TMiscUtils.h"
#include "TParseUtils.h"
#include "TQueryUtils.h"
#include "TRefProcUtils.h"
#include "TStringUtils.h"
#include "TVclUtils.h"
#include "TWinUtils.h"
