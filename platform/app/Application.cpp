/*
 * Brackets one application run: BeginRun puts the device settings in force and resets the static
 * run state before the world starts, and Shutdown closes the world again. Quit only raises a flag
 * and writes a trace line; the run itself goes on until Shutdown.
 */
#include "platform/app/Application.h"

#include "platform/core/Debug.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/rendering/Screen.h"
#include "platform/scene/SceneManager.h"

namespace engine {

void Application::BeginRun(const DeviceSettings& device) {
    Device::Apply(device);
    Input::SetTouchSupported(device.touchSupported);
    Screen::SetDeviceSize(device.screenWidth, device.screenHeight);
    quitRequested_ = false;
    // This is static and outlives a run, so a rate set by the previous run would otherwise carry
    // over.
    targetFrameRate = -1;
    World::Current().BeginRun();
}

bool Application::Launch(const DeviceSettings& device) {
    BeginRun(device);
    return SceneManager::LoadNow(0);
}

void Application::Shutdown() {
    World::Current().EndRun();
    // Cleared after EndRun, so a Quit called while the objects are being destroyed does not
    // outlast the run.
    quitRequested_ = false;
}

bool Application::isRunning() { return World::Current().running(); }

void Application::Quit() {
    quitRequested_ = true;
    Trace::Emit(TraceKind::Scene, "quit requested");
}

void Application::OpenURL(std::string_view url) {
    openedURLs_.emplace_back(url);
    Trace::Emit(TraceKind::Url, "open " + std::string(url));
}

}  // namespace engine
