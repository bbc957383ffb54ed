#pragma once

#include <string>
#include <vector>

#include "engine/core/wired_event.h"
#include "shell/menu/menu_screen.h"
#include "shell/tutorials/tutorial_data.h"
#include "utils/collections/class_singleton.h"

class SceneObject;
class StatsController;
class TutorialScreen;

// Shows each tutorial once per save, whoever asks for it, and one after the other when several are asked for
// together. In the menu those due on the screen that is up are pages of one popup, counted, each in the place of the
// one before; one that explains another screen waits until that screen is up, a calm moment after the last page, and
// the others pass it meanwhile. In a run the first waits for the level to load and
// any later one opens at once over it, each holding the player's interaction while it shows; in a patrol they
// follow each other as in the menu, and hold nothing.
class TutorialController final : public ClassSingleton<TutorialController> {
public:
    TutorialController();

    bool CanPlayTutorial(ETutorialKey key) const;
    // Records the key as seen, in the save in memory.
    void ConsumeTutorial(ETutorialKey key);
    void PlayTutorial(ETutorialKey key, bool pauseTime = false, bool canRepeat = false, bool hasExtraValues = false,
                      std::string extraValues = "");

    // The value reaches the key's threshold; false for a key without a popup.
    bool HasPassedCondition(ETutorialKey key, int value) const;
    const TutorialDataPair* GetTutorialData(ETutorialKey key) const;
    // The popup template of a layout, or none.
    static Ref<SceneObject> GetObj(ETutorialLayout layout);

    bool IsInTutorial() const { return _inTutorial; }
    // The tutorials still to close, the one showing first.
    const std::vector<ETutorialKey>& Queue() const { return _tutorialList; }
    // A popup shows.
    bool Shows() const { return !_shown.empty(); }
    // A popup shows, or one is due where the player is now.
    bool ShowsOrIsDue() const;

    // When a batch's last popup closes; in a run, at each close.
    WiredEvent<> OnEndTutorial;

private:
    void WaitForScene();
    static Routine WaitAndShow();
    void ShowTutorial(ETutorialKey key, bool pauseTime, bool hasExtraValues, const std::string& extraValues);
    // Brings the first tutorial that may show where the player is now to the head of the queue and shows it.
    void ShowHead();
    // May this tutorial show on the screen that is up?
    bool FitsHere(ETutorialKey key) const;
    bool AnyFitsHere() const;
    void MoveToHead(size_t index);
    // A popup has closed.
    void NextTutorial(ETutorialKey key);
    // A popup went without closing, with its scene: the next one waits for the new scene.
    void LostTutorial(ETutorialKey key);
    // Takes the key off the queue; in turn, shows the next one, else ends the batch.
    void Finish(ETutorialKey key, bool releaseHold);
    void Remove(ETutorialKey key);
    // In a run, and not in a patrol: each popup holds the player, and a later request opens at once.
    bool HoldsPlayer() const;
    bool IsInMenu() const;
    // How many others of the queue, not showing, may show on the screen that is up.
    int CountFittingBesides(ETutorialKey key) const;

    Ref<TutorialData> _tutorialData;
    std::vector<ETutorialKey> _tutorialList;
    std::vector<bool> _tutorialTime;
    std::vector<bool> _tutorialHasExtraValues;
    std::vector<std::string> _tutorialExtraValues;
    bool _inTutorial = false;
    Ref<StatsController> _playerStats;
    // A wait for the scene is under way.
    bool _waiting = false;
    // The next popup waits a calm moment first: one has just closed.
    bool _beatFirst = false;
    // The popups that show now.
    std::vector<ETutorialKey> _shown;
    // In the menu, those that come at once for one screen are pages of one popup: this one's number, 0 between them.
    int _page = 0;
    EMenuScreen _pageScreen = EMenuScreen::main;
};
