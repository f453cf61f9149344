/*
 * Clamps an image's fill amount before storing it.
 */
#include "platform/ui/Image.h"

namespace engine {

// Setting 1.5 stores 1, and -0.2 stores 0.
void Image::SetFillAmount(float amount) { fillAmount_ = Clamp01(amount); }

}  // namespace engine
