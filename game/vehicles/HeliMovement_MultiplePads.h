#pragma once
// HeliMovement_MultiplePads: the touch-pad helicopter flown by one multi-touch pad set
// (HeliPadFlight gives the model).
#include "game/vehicles/HeliPadFlight.h"
#include "game/vehicles/MultiplePads.h"

class HeliMovement_MultiplePads : public HeliPadFlight {
public:
    engine::Ref<MultiplePads> pads;

protected:
    Pads PadValues() const override { return {pads->X_L, pads->Y_L, pads->X_R, pads->Y_R}; }
};
