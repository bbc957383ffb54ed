#pragma once

class ScreenUtils {
public:
    // The lowest rate of at least `fps` that the display shows evenly: its own, or a half, third or quarter of it.
    // `fps` itself when the display is slower than that.
    static int GetClosestRefreshRateOfTargetFPS(int fps);
    static int GetClosestRefreshRateOfTargetFPS(int fps, int displayRate);
};
