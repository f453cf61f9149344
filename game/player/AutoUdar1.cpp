#include "game/player/AutoUdar1.h"

#include "platform/core/TypeRegistry.h"

// Every field is AutoUdar's.
void RegisterAutoUdar1() { engine::TypeRegistry::Get().RegisterComponent<AutoUdar1, AutoUdar>("AutoUdar1"); }
