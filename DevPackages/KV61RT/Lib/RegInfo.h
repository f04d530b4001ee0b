#pragma once

// The register model of the platform: register types, paths, descriptions, structures, clusters,
// registers with data, path masks and register sets, the bit writer and the unit routines.

#include "KV61RT/Lib/RegInfo/BitWriter.h"
#include "KV61RT/Lib/RegInfo/Cluster.h"
#include "KV61RT/Lib/RegInfo/ClusterLib.h"
#include "KV61RT/Lib/RegInfo/Exceptions.h"
#include "KV61RT/Lib/RegInfo/PathMask.h"
#include "KV61RT/Lib/RegInfo/RegInfoDesc.h"
#include "KV61RT/Lib/RegInfo/RegPath.h"
#include "KV61RT/Lib/RegInfo/RegTypes.h"
#include "KV61RT/Lib/RegInfo/RegWithData.h"
#include "KV61RT/Lib/RegInfo/Routines.h"
#include "KV61RT/Lib/RegInfo/Structur.h"
