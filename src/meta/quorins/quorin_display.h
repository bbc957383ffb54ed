#pragma once

#include <vector>

#include "engine/scene/component.h"

class Image;
class RectTransform;

// The strip of the Quorins worn in the run, on the HUD.
class QuorinDisplay : public Component {
public:
    static void Describe(TypeInfo<QuorinDisplay>& type);

    void ShowEquippedQuorins();

private:
    void OnCreate() override;
    void OnStart() override { ShowEquippedQuorins(); }
    void OnEnable() override { ShowEquippedQuorins(); }

    std::vector<Ref<Image>> _quorinIcons;     // One a loadout slot.
    std::vector<Ref<SceneObject>> _quorinBGs;
    std::vector<Ref<RectTransform>> _layoutsToRebuildInOrder;
};
