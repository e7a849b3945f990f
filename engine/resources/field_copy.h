// Copies the declared fields of one component onto another of the same type,
// through the fields visitor: one pass records the values, a second writes
// them in the same order. Each reference goes through `remap` on the way.
#pragma once

#include <functional>

namespace eng {

class Component;
class Object;

// Answers the object a copied reference should point to (null for none).
using RemapReference = std::function<Object*(Object*)>;

// `to` must be of the same type as `from`.
void copyFields(Component& from, Component& to, const RemapReference& remap);

}  // namespace eng
