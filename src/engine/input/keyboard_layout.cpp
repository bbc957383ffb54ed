#include "engine/input/keyboard_layout.h"

#include "engine/core/application.h"
#include "engine/core/statics.h"
#include "engine/input/input_devices.h"

namespace {

// The one that SDL reads from the system: SDL maps each key's position to the key that the layout puts there.
class SystemKeyboardLayout : public KeyboardLayout {
public:
    std::string NameOf(EKey key) const override {
        const std::string name = Application::Settings().headless ? "" : InputDevices::KeyName(key);
        // Headless runs do not ask SDL, so there, as for keys it cannot name, the EKey name
        // serves.
        return name.empty() ? EnumName(key) : name;
    }
};

struct Layouts {
    SystemKeyboardLayout system;
    std::unique_ptr<KeyboardLayout> standIn;
};

}  // namespace

std::string FixedKeyboardLayout::NameOf(EKey key) const {
    const auto moved = _moved.find(key);
    return moved != _moved.end() ? moved->second : EnumName(key);
}

std::unique_ptr<KeyboardLayout> FixedKeyboardLayout::Qwerty() {
    // An empty table moves nothing, so each key keeps its EKey name.
    return std::make_unique<FixedKeyboardLayout>(std::map<EKey, std::string>{});
}

std::unique_ptr<KeyboardLayout> FixedKeyboardLayout::Azerty() {
    return std::make_unique<FixedKeyboardLayout>(std::map<EKey, std::string>{
        {EKey::Q, "A"}, {EKey::A, "Q"}, {EKey::W, "Z"}, {EKey::Z, "W"}, {EKey::M, ","}});
}

const KeyboardLayout& KeyboardLayouts::Current() {
    const Layouts& layouts = Static<Layouts>();
    if (layouts.standIn) return *layouts.standIn;
    return layouts.system;
}

void KeyboardLayouts::StandIn(std::unique_ptr<KeyboardLayout> layout) { Static<Layouts>().standIn = std::move(layout); }
