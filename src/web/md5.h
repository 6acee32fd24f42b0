#pragma once

#include "platform/engine/core/md5.h"

namespace crosspromotion {

using engine::MD5;
using engine::md5;

} // namespace crosspromotion

using crosspromotion::md5;
