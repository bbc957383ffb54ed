#pragma once

#include "engine/scene/component.h"

class Button;

// A developer's screen for the store: its product views, the game-services sign-in and a rewarded advert.
class TestingInAppPurchases : public Component {
public:
    static void Describe(TypeInfo<TestingInAppPurchases>& type);

    void Handle_Open();
    void Handle_Close();
    void Handle_Login();
    void Handle_Ads();

private:
    void OnStart() override;
    void OnEnable() override;
    void Update() override;

    Ref<Button> OpenButton, CloseButton, LoginButton, AdsButton;
    Ref<SceneObject> Screen, BlockerPanel;
    std::string AdId;
};
