/*
 * Gives a button its bought look; the button's object must also carry an Image.
 */
#include "game/economy/CarOffer.h"

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace caroffer {

void LockBought(engine::Button& button) {
    button.SetEnabled(false);
    button.GetComponent<engine::Image>()->color = kUnlockedColor;
}

}  // namespace caroffer
