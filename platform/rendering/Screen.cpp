/*
 * Holds two sizes, the device's and the current one. SetResolution changes only the current size,
 * while SetDeviceSize changes the device's and then copies it over through Reset.
 */
#include "platform/rendering/Screen.h"

#include "platform/core/Debug.h"

#include <string>

namespace engine {

void Screen::SetResolution(int width, int height, bool fullScreen, int refreshRate) {
    // Checked before anything is assigned, so a refused call leaves the old resolution whole.
    if (width <= 0 || height <= 0) {
        Debug::LogError("Screen.SetResolution: " + std::to_string(width) + " x " + std::to_string(height) +
                        " is not a screen size");
        return;
    }
    width_ = width;
    height_ = height;
    fullScreen_ = fullScreen;
    // Negative rates are stored as 0, the device's own rate.
    refreshRate_ = refreshRate > 0 ? refreshRate : 0;
}

void Screen::SetDeviceSize(int width, int height) {
    if (width <= 0 || height <= 0) {
        Debug::LogError("Screen: the device's screen " + std::to_string(width) + " x " + std::to_string(height) +
                        " is not a screen size");
        return;
    }
    deviceWidth_ = width;
    deviceHeight_ = height;
    Reset();
}

void Screen::Reset() {
    width_ = deviceWidth_;
    height_ = deviceHeight_;
    fullScreen_ = true;
    refreshRate_ = 0;
}

}  // namespace engine
