#pragma once
// HeliMovement: the touch-pad helicopter flown by two single pads (HeliPadFlight gives the model).
#include "game/vehicles/HeliPadFlight.h"
#include "game/vehicles/Pad.h"

class HeliMovement : public HeliPadFlight {
public:
    engine::Ref<Pad> leftPad;
    engine::Ref<Pad> rightPad;

protected:
    Pads PadValues() const override { return {leftPad->X, leftPad->Y, rightPad->X, rightPad->Y}; }
};
