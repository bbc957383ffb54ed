/*
 * Picks a frame rate that divides the display's rate, so that frames last equally long.
 */
#include "shell/ui/screen_utils.h"

#include "engine/graphics/screen.h"

int ScreenUtils::GetClosestRefreshRateOfTargetFPS(int fps) {
    return GetClosestRefreshRateOfTargetFPS(fps, Screen::RefreshRate());
}

int ScreenUtils::GetClosestRefreshRateOfTargetFPS(int fps, int displayRate) {
    // The largest divisor goes first, so the first fit is the lowest rate: for 60 on a 144 Hz
    // display, 36 and 48 fail and 72 is returned.
    for (int divisor = 4; divisor >= 1; --divisor) {
        if (displayRate / divisor >= fps) return displayRate / divisor;
    }
    return fps;
}
