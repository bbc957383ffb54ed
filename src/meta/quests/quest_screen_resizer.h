#pragma once

#include "engine/scene/component.h"

class RectTransform;

// Stacks the rows of the quests list from the top, each by its height times its vertical scale, and makes the list
// as tall as they are. Run every frame while rows fold and unfold, it slides the list together.
class QuestScreenResizer : public Component {
public:
    static void Describe(TypeInfo<QuestScreenResizer>& type);

    void ResizeNow();
    void SetResizeEveryFrame(bool everyFrame) { _resizeEveryFrame = everyFrame; }

private:
    void LateUpdate() override;

    Ref<RectTransform> _myRectTransform;
    float _leftPadding = 0;
    float _topPadding = 0;
    float _bottomPadding = 0;
    float _spacing = 0;
    bool _resizeEveryFrame = false;
};
