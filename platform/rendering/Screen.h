#pragma once
// Screen: the size of the screen the game draws on, in pixels, which cameras project onto and screen
// positions (touches, the mouse) are measured on, with (0, 0) at the bottom left.
//
// The application layer sets the device's screen at launch (SetDeviceSize); the game may change the
// resolution (SetResolution) for the rest of the run. Every application run starts again at the
// device's size.
namespace engine {

class Screen {
public:
    static int width() { return width_; }
    static int height() { return height_; }
    static bool fullScreen() { return fullScreen_; }
    static int refreshRate() { return refreshRate_; }  // 0: the device's own

    // A size that is not positive is refused with an error line.
    static void SetResolution(int width, int height, bool fullScreen, int refreshRate = 0);
    // The device's screen; also the current resolution from now on.
    static void SetDeviceSize(int width, int height);
    // Back to the device's screen (a new application run).
    static void Reset();

private:
    static constexpr int kDefaultWidth = 1920, kDefaultHeight = 1080;
    static inline int deviceWidth_ = kDefaultWidth, deviceHeight_ = kDefaultHeight;
    static inline int width_ = kDefaultWidth, height_ = kDefaultHeight;
    static inline bool fullScreen_ = true;
    static inline int refreshRate_ = 0;
};

}  // namespace engine
