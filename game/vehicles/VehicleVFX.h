#pragma once
// VehicleVFX: sparks where its car hits anything but Sam or a person: an instance of the resource
// "SparkRadialExplosionYellow Variant" at the first contact point, as a child of the car.
#include "platform/core/Component.h"

class VehicleVFX : public engine::Component {
protected:
    void OnCollisionEnter(engine::Collision& collision) override;
};
