#pragma once
// Image: a picture on a canvas. `color` (from Graphic) tints it; tweens fade it through the alpha.
// `fillAmount` is how much of it is drawn, for bars and radial fills, kept within [0, 1].
#include "platform/ui/Graphic.h"
#include "platform/ui/Sprite.h"

namespace engine {

class Image : public Graphic {
public:
    Ref<Sprite> sprite;

    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);

private:
    friend void RegisterUiTypes();
    float fillAmount_ = 1;
};

}  // namespace engine
