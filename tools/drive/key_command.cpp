#include "drive/driver.h"
#include "engine/input/keyboard_layout.h"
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

// key NAME [SECONDS | down | up]: a tap, a hold of so long, or a hold that lasts over the commands between down and up.
const DriveCommand pressKey("key", [](Driver& driver, Arguments& arguments) {
    const EKey key = KeyNamed(arguments.Word());
    if (const bool down = arguments.Accept("down"); down || arguments.Accept("up")) {
        VirtualInput::SetKey(key, down);
        return driver.Step();
    }
    const float seconds = arguments.IsEmpty() ? 0 : arguments.Number();
    VirtualInput::SetKey(key, true);
    driver.Wait(std::max(seconds, Driver::FrameTime));
    VirtualInput::SetKey(key, false);
    driver.Step();
});

// keyboard qwerty | azerty: the layout whose letters the game names for the keys, in place of the system's. Keys are
// still pressed by where they lie.
const DriveCommand keyboard("keyboard", [](Driver&, Arguments& arguments) {
    const std::string name = arguments.Word();
    if (name == "qwerty") return KeyboardLayouts::StandIn(FixedKeyboardLayout::Qwerty());
    if (name == "azerty") return KeyboardLayouts::StandIn(FixedKeyboardLayout::Azerty());
    throw CommandFailed("there is no keyboard \"" + name + "\": qwerty or azerty");
});

}  // namespace
