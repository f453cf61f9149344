/*
 * Gives checked access to a collision's contact points.
 */
#include "platform/physics/Collision.h"

#include <stdexcept>
#include <string>

namespace engine {

const ContactPoint& Collision::GetContact(int index) const {
    // Tested before the cast, which would turn -1 into a huge index; without contacts every index
    // throws.
    if (index < 0 || index >= contactCount())
        throw std::out_of_range("GetContact(" + std::to_string(index) + ") of a collision with " +
                                std::to_string(contactCount()) + " contact points");
    return contacts[static_cast<size_t>(index)];
}

}  // namespace engine
