/*
 * Goes over the active children twice: the first pass adds up the height of the whole list, the
 * second places each row. Both multiply a row's height and the spacing by its vertical scale, so a
 * folding row takes its gap with it.
 */
#include "meta/quests/quest_screen_resizer.h"

#include "engine/reflection/describe.h"
#include "engine/ui/rect_transform.h"

REGISTER_TYPE(QuestScreenResizer) {
    FIELD(_myRectTransform);
    FIELD(_leftPadding);
    FIELD(_topPadding);
    FIELD(_bottomPadding);
    FIELD(_spacing);
    FIELD(_resizeEveryFrame);
}

void QuestScreenResizer::LateUpdate() {
    if (_resizeEveryFrame) ResizeNow();
}

void QuestScreenResizer::ResizeNow() {
    const std::vector<Ref<SceneObject>> rows = _myRectTransform->Owner().Children();
    float height = _topPadding;
    for (size_t i = 0; i < rows.size(); ++i) {
        if (!rows[i]->IsActiveSelf()) continue;
        const float scale = rows[i]->LocalScale().y;
        height += RectTransform::Of(*rows[i])->Size().y * scale;
        if (i + 1 < rows.size() && rows.size() > 1 && rows[i + 1]->IsActiveSelf()) height += _spacing * scale;
    }

    float y = _topPadding;
    for (const Ref<SceneObject>& row : rows) {
        if (!row->IsActiveSelf()) continue;
        const auto rect = RectTransform::Of(*row);
        const Vec2 size = rect->Size();
        const float scale = row->LocalScale().y;
        // A row that stretches across the list keeps its own place across.
        const Anchors anchors = rect->GetAnchors();
        const float x = anchors.min.x != anchors.max.x ? rect->AnchoredPosition().x : _leftPadding + size.x * 0.5f;
        // Anchored y grows upward, so rows go down by negative values: with a top padding of 10,
        // spacing 5 and rows 100 high, the first centre is at -60 and the second at -165.
        rect->SetAnchoredPosition({x, -(y + size.y * scale * 0.5f)});
        y += size.y * scale + _spacing * scale;
    }

    const Vec2 delta = _myRectTransform->SizeDelta();
    _myRectTransform->SetSizeDelta({delta.x, height + _bottomPadding});
}
