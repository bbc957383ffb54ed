#pragma once

#include "engine/scene/component.h"

class Label;

// A developer's counter of the enemies left in the current section, shown with the build label.
class EnemiesLeftDisplay : public Component {
public:
    static void Describe(TypeInfo<EnemiesLeftDisplay>& type);

private:
    void OnCreate() override;
    void OnStart() override;
    void ShowText();

    Ref<Label> _tmpro;

    int _totalEnemies = 0;
    int _currentEnemies = 0;
};
