#pragma once
// FirebaseInitializer: starts the analytics back-end when it is created.
#include "platform/core/Component.h"

namespace CustomAnalytics {

class FirebaseInitializer : public engine::Component {
protected:
    void Awake() override;
};

}  // namespace CustomAnalytics
