#pragma once
// The codecs speak the foundation's result vocabulary (core/result.h); these
// names let them say Error and Result inside their own namespace.
#include "core/result.h"

namespace gw::iconfile {

using core::Error;
using core::ErrorKind;
using core::MakeError;
using core::Result;
using core::Status;

}  // namespace gw::iconfile
