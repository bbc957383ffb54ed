#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/input/controls.h"

// What the keyboard's layout prints on each key. Input reads a key by where it lies (EKey::W is the key right of Tab
// on every keyboard), and the layout decides which letter that is: W on a QWERTY keyboard, Z on an AZERTY one. A text
// that tells the player which key to press names it so.
class KeyboardLayout {
public:
    virtual ~KeyboardLayout() = default;
    // Upper case for a letter, such as "Z"; the position's own name for a key that no layout moves, such as "Space".
    virtual std::string NameOf(EKey key) const = 0;
};

// A layout that prints each key's position name but for the keys it moves: the stand-ins of tests and scripts.
class FixedKeyboardLayout : public KeyboardLayout {
public:
    explicit FixedKeyboardLayout(std::map<EKey, std::string> moved) : _moved(std::move(moved)) {}
    std::string NameOf(EKey key) const override;

    static std::unique_ptr<KeyboardLayout> Qwerty();
    static std::unique_ptr<KeyboardLayout> Azerty();

private:
    std::map<EKey, std::string> _moved;
};

namespace KeyboardLayouts {
// The system's, as SDL reads it; QWERTY without a window.
const KeyboardLayout& Current();
// Stands another in for the system's, until it is given back with null.
void StandIn(std::unique_ptr<KeyboardLayout> layout);
}  // namespace KeyboardLayouts
