#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "events/conditional_events_collection.h"

class Button;
class PatrolButton;
class RefreshWidget;
struct PatrolInstanceData;
struct Refreshable;

// The day's patrol offers of the level selection, and the selected area's repeatable patrol. Picking one builds its
// stage and goes on to the pregame screen.
class PatrolsScreen : public Component {
public:
    static void Describe(TypeInfo<PatrolsScreen>& type);

    // True while the screen is shown.
    static bool IsOpened();

    void Show();
    void Hide();
    void BackClick();
    void HelpClick();
    void ClosePopup();

    const std::vector<Ref<PatrolButton>>& Cards() const { return _allPatrolButtons; }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

    void CreateScreen();
    void ConfigurePatrol(int index, const PatrolInstanceData& patrol);
    void PressPatrol(Ref<PatrolButton> card);
    void OnRefresh(const Refreshable& refreshable);

    std::string _patrolId = "patrols";
    Ref<Button> _backButton;
    Ref<Button> _closeButton;
    Ref<Button> _closePopupButton;
    Ref<RefreshWidget> _refreshWidget;  // Set up in the template.
    Ref<Button> _helpButton;
    Ref<SceneObject> _helpPopup;
    std::vector<Ref<PatrolButton>> _allPatrolButtons;  // Six offers and the repeatable one.
    Ref<SceneObject> _noOffersNotice;                  // Shown once the day's offers are all won.

    ConditionalEventsCollection _validator;
};
