#include "drive/driver.h"
#include "engine/input/virtual_input.h"
#include "engine/text/utf8.h"

namespace {

EKey KeyNamed(const std::string& name) {
    if (EqualsIgnoreCase(name, "Shift")) return EKey::LeftShift;
    if (EqualsIgnoreCase(name, "Enter")) return EKey::Return;
    for (const EKey key : EnumValues<EKey>()) {
        if (key == EKey::None) continue;
        if (EqualsIgnoreCase(EnumName(key), name) || EnumName(key) == "Digit" + name) return key;
    }
    throw CommandFailed("there is no key \"" + name + "\"");
}

// key NAME [SECONDS]
const DriveCommand pressKey("key", [](Driver& driver, Arguments& arguments) {
    const EKey key = KeyNamed(arguments.Word());
    const float seconds = arguments.IsEmpty() ? 0 : arguments.Number();
    VirtualInput::SetKey(key, true);
    driver.Wait(std::max(seconds, Driver::FrameTime));
    VirtualInput::SetKey(key, false);
    driver.Step();
});

}  // namespace
