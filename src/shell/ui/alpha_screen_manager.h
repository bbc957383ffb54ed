#pragma once

#include "engine/scene/component.h"

class Button;

// A notice that stays until it is tapped, and then keeps away until the game is started again.
class AlphaScreenManager : public Component {
public:
    static void Describe(TypeInfo<AlphaScreenManager>& type);

private:
    void OnStart() override;
    void Dismiss();

    Ref<Button> _touchToContinueButton;
};
