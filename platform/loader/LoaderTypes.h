#pragma once

namespace engine {

void RegisterLoaderTypes();

}  // namespace engine
