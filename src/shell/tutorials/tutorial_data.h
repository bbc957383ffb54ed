#pragma once

#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/core/named_enum.h"
#include "engine/input/controls.h"
#include "shell/menu/menu_screen.h"
#include "shell/tutorials/tutorial_key.h"

class Sprite;

// The shape of a tutorial popup. Each has a template of its own; see TutorialController::GetObj.
NAMED_ENUM(ETutorialLayout, vertical, horizontal, gundexArrow, rateUs, simplePopup, dlc1PopUp, dlcVennickPopUp,
           dlc2PopUp, dlcHolloxPopUp);

// A key that a tutorial's text and picture name: the text's placeholders {0}, {1}... take the keys in turn, and the
// picture's blank keycap at `At` (from its top left corner, in its units) shows the key's letter.
struct TutorialKeycap {
    static void Describe(TypeInfo<TutorialKeycap>& type);

    EKey Key = EKey::None;
    Vec2 At{0, 0};
    float Size = 26;
};

// What one tutorial shows: its popup's shape, picture and text, and the threshold that some callers test. A tutorial
// that explains a menu screen names it: it then shows only while that screen is up.
struct TutorialDataPair {
    static void Describe(TypeInfo<TutorialDataPair>& type);

    ETutorialKey Key = ETutorialKey::none;
    ETutorialLayout Layout = ETutorialLayout::vertical;
    Ref<::Sprite> Sprite;
    std::string Localization;
    int Condition = 0;
    std::vector<EMenuScreen> Screens;  // Empty: anywhere.
    // Named as the keyboard's layout prints them, since input reads keys by where they lie.
    std::vector<TutorialKeycap> Keys;
};

// Every tutorial's popup. The first pair of a key is the one used.
class TutorialData : public Asset {
public:
    static void Describe(TypeInfo<TutorialData>& type);

    const std::vector<TutorialDataPair>& Tutorials() const { return _tutorials; }

private:
    std::vector<TutorialDataPair> _tutorials;
};
