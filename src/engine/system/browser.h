#pragma once

#include <string>

namespace Browser {
// Shows a web address in the player's browser. Anything but http and https is refused, with a warning, as the desktop
// would hand it to some other program. A headless game only logs the address.
bool Open(const std::string& address);
}  // namespace Browser
