#pragma once

namespace engine {

// Registers every platform component type and installs every package's engine system, in
// dependency order. Idempotent.
void RegisterPlatformTypes();

}  // namespace engine
