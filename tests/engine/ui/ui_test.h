#pragma once

#include <fmt/core.h>

#include "engine/input/virtual_input.h"
#include "engine/scene/newly_shown.h"
#include "engine/scene/scenes.h"
#include "engine/ui/rect_transform.h"
#include "support/engine_test.h"

// A 1280x720 screen canvas, on which one unit is one pixel, and fingers to touch it with.
class UiTest : public EngineTest {
protected:
    // `children` is a list of objects without its brackets.
    void Show(std::string_view children) {
        Build(fmt::format(R"({{ "name": "Screen", "template": "ui/screen", "children": [{}] }})", children));
        Settle();
    }

    template <class T = RectTransform> static Ref<T> Get(std::string_view path) {
        return FindObject(path, Search::IncludeInactive)->GetComponent<T>();
    }
    static Vec2 CenterOf(std::string_view path) { return Get(path)->WorldRect().Center(); }

    static testing::AssertionResult IsAt(std::string_view path, const Rect& wanted) {
        const Rect box = Get(path)->WorldRect();
        if (Distance(box.Min(), wanted.Min()) + Distance(box.Max(), wanted.Max()) < 0.05f)
            return testing::AssertionSuccess();
        return testing::AssertionFailure() << fmt::format("{} is at {}, {}, {}, {}", path, box.x, box.y, box.width, box.height);
    }

    void Press(Vec2 point, int finger = 0) {
        VirtualInput::FingerDown(finger, point);
        Step();
    }
    void Move(Vec2 point, int finger = 0) {
        VirtualInput::FingerMove(finger, point);
        Step();
    }
    void Lift(int finger = 0) {
        VirtualInput::FingerUp(finger);
        Step();
    }
    void Tap(Vec2 point) {
        Press(point);
        Lift();
    }
    void Tap(std::string_view path) { Tap(CenterOf(path)); }
    // What has just come up takes no press for a moment.
    void Settle() { Step(RoundToInt(NewlyShown::Seconds / FrameTime) + 1); }
};
