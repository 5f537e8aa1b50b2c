/*
 * Adds one set of base values to another, field by field.
 */
#include "data/roles/RoleAttr.h"

#include "engine/core/Math.h"

namespace kelvarin {

RoleBaseAttr& RoleBaseAttr::operator+=(const RoleBaseAttr& other) {
    using A = RoleBaseAttr;
    // A field has to be named in one of the two loops, by its type, or it is left out of the sum.
    for (const auto field : {&A::hp, &A::atk, &A::atkPer, &A::def, &A::defPer, &A::liliang, &A::minjie, &A::zhili})
        Increase(this->*field, other.*field);
    for (const auto field :
         {&A::atkSpeed, &A::atkRange, &A::liliangAddition, &A::minjieAddition, &A::zhiliAddition, &A::speed})
        this->*field += other.*field;
    return *this;
}

}  // namespace kelvarin
