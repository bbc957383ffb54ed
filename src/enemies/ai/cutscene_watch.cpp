/*
 * Calls `onStart` at once or registers it, but registers `onEnd` either way, so a dialogue already
 * open still gets its end.
 */
#include "enemies/ai/cutscene_watch.h"

#include "engine/core/message_router.h"
#include "engine/flowchart/dialogue_panel.h"
#include "run/messages.h"

void WatchCutscenes(Action<> onStart, Action<> onEnd) {
    if (DialoguePanel::Active()) {
        onStart();
    } else {
        AddHandler(Bind([onStart](const MessageTypes::CutsceneStart&) { onStart(); }));
    }
    AddHandler(Bind([onEnd](const MessageTypes::CutsceneEnd&) { onEnd(); }));
}
