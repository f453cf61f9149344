#pragma once

// Registers the platform types and then every game component type with the engine. Idempotent.
void RegisterGameTypes();
