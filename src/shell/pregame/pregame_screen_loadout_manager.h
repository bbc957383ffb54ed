#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"

class LoadoutSelectionElement;
class QuorinData;
class QuorinLoadoutSelectionElement;
class RuntimeQuorin;
class RuntimeWeapon;
class StageData;
class TextMeshLocalizer;
class WeaponSheet;

// The grid of weapons or Quorins that could go into one slot of the selected character. Picking one raises
// LoadoutWeaponSelected or LoadoutQuorinSelected.
class PregameScreenLoadoutManager : public Component {
public:
    static void Describe(TypeInfo<PregameScreenLoadoutManager>& type);

    void EnableScreen(int slot, Ref<WeaponSheet> equipped, Ref<StageData> stage);
    void EnableScreen(Ref<QuorinData>) { UpdateQuorinGridElements(); }

    // The slot's own weapon is among the candidates; a Quorin that is worn is not.
    void UpdateGridElements(Ref<StageData> stage);
    void UpdateQuorinGridElements();
    void HideAllGridElements();
    void ChangeWeaponHighlight(const std::shared_ptr<RuntimeWeapon>& weapon);
    void ChangeQuorinHighlight(const std::shared_ptr<RuntimeQuorin>& quorin);

private:
    void OnWeaponSelected(const std::shared_ptr<RuntimeWeapon>& weapon);
    void OnQuorinSelected(const std::shared_ptr<RuntimeQuorin>& quorin);
    void ShowEmptyMessage(bool show, const char* textCode);

    Ref<TextMeshLocalizer> _unlockElementsLocalizer;  // What an empty grid says. May be absent.
    Ref<LoadoutSelectionElement> _gundexDisplayElementModel;
    Ref<QuorinLoadoutSelectionElement> _gundexQuorinDisplayElementModel;
    Ref<SceneObject> _gridContentHolder;

    std::shared_ptr<RuntimeWeapon> _currentWeapon;
    int _currentWeaponType = 0;
    // Cells are made when first needed, and kept.
    std::vector<Ref<LoadoutSelectionElement>> _gridElements;
    std::vector<Ref<QuorinLoadoutSelectionElement>> _quorinGridElements;
};
