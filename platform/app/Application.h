#pragma once
// Application: the operations the game asks of the application and its device, and the start and
// end of an application run.
//
// Launch starts a new application run (World::BeginRun: clocks at 0, class-wide state reset, the
// device settings applied) and loads build index 0. Quit, called by the game, asks the host to end
// the run after the current frame; Shutdown ends it (every object destroyed with OnDisable and
// OnDestroy).
#include "platform/app/Device.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Application {
public:
    // A new application run with no scene loaded yet.
    static void BeginRun(const DeviceSettings& device);
    // BeginRun, then build index 0; false (with an error line) when that scene cannot be loaded.
    static bool Launch(const DeviceSettings& device);
    static void Shutdown();
    static bool isRunning();

    static void Quit();
    static bool quitRequested() { return quitRequested_; }
    // Recorded in the trace and kept in order (no browser here); the runner reads the list and
    // clears it at the start of each script.
    static void OpenURL(std::string_view url);
    static const std::vector<std::string>& openedURLs() { return openedURLs_; }
    static void ClearOpenedURLs() { openedURLs_.clear(); }
    static SystemLanguage systemLanguage() { return Device::current().language; }
    static inline int targetFrameRate = -1;

private:
    static inline bool quitRequested_ = false;
    static inline std::vector<std::string> openedURLs_;
};

struct SystemInfo {
    static int systemMemorySize() { return Device::current().systemMemoryMB; }
};

}  // namespace engine
