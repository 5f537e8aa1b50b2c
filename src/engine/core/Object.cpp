/*
 * Gives each object a slot, and moves its generation on before the slot is free for another.
 */
#include "engine/core/Object.h"

namespace kelvarin {

Object::Object() {
    if (_freeSlots.empty()) {
        _freeSlots.push_back(static_cast<std::uint32_t>(_generations.size()));
        _generations.push_back(0);
    }
    _identity = {_freeSlots.back(), _generations[_freeSlots.back()]};
    _freeSlots.pop_back();
}

Object::~Object() {
    EmptyRefs();
    _freeSlots.push_back(_identity.slot);
}

void Object::EmptyRefs() {
    // Once the generation has moved on, a further call changes nothing.
    if (!IsDestroyed()) ++_generations[_identity.slot];
}

}  // namespace kelvarin
