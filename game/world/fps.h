#pragma once
// fps: the frame-time display. deltaTime follows the real frame time, smoothed by a tenth of the
// difference each frame; a label at the top left shows it in milliseconds and frames per second.
#include "platform/core/Component.h"

#include <string>

class fps : public engine::Component {
public:
    float deltaTime = 0;

protected:
    void Update() override;
    void OnGUI() override;

private:
    // "{ms:0.0} ms ({fps:0.} fps)" for the smoothed frame time.
    std::string Label() const;
};
