#pragma once

#include <string>

namespace nook {

/// The language and region that the device is set to, such as "ru_RU"; empty when it does not say.
std::string DeviceLocale();

}  // namespace nook
