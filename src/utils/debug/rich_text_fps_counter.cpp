/*
 * Queues the times of recent frames and divides their count by the time they span.
 */
#include "utils/debug/rich_text_fps_counter.h"

#include "engine/core/time.h"
#include "engine/reflection/describe.h"
#include "engine/text/format.h"
#include "engine/ui/label.h"

REGISTER_TYPE(RichTextFpsCounter) {
    FIELD(_sampleSecond);
    FIELD(_textMesh);
}

void RichTextFpsCounter::Update() {
    const float now = Time::Now();
    // If the clock has not moved, the division below could be by zero.
    if (!_frame.empty() && _frame.back() == now) return;

    while (!_frame.empty() && _frame.front() < now - _sampleSecond) _frame.pop_front();
    // 30 queued frames, the oldest 0.5 seconds ago, give 60.
    _textMesh->SetText(TextOfRate(_frame.empty() ? 1 : RoundToInt(_frame.size() / (now - _frame.front()))));
    _frame.push_back(now);
}

const std::string& RichTextFpsCounter::TextOfRate(int rate) {
    const int index = Clamp(rate, 0, kHighestRate);
    std::string& text = _fpsCounterStrings[index];
    // Built once per rate, then reused; 300 reads ">249 FPS".
    if (text.empty()) text = Format("{0}{1} FPS", index == 0 ? "<" : index == kHighestRate ? ">" : "", index);
    return text;
}
