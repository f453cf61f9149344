#pragma once
// AutoUdar1: the street prop of AutoUdar toppled by race cars ("RacingCar") in place of enemies.
#include "game/player/AutoUdar.h"

class AutoUdar1 final : public AutoUdar {
protected:
    std::string_view SecondTag() const override { return "RacingCar"; }
};
