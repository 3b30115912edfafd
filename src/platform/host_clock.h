#pragma once
// The host's clock: local date and time as DOS reports them.
#include "platform/console.h"

namespace nytax::platform {

DateTime localDateTime();

}  // namespace nytax::platform
