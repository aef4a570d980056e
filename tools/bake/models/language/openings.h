#pragma once

#include "bake/models/language/finish.h"

namespace bake {

/// Carries out an entry's `cuts` and `lining`: windows, doorways and wheel arches, and an inside to see through them.
void Hollow(Mesh& skin, const Value& entry, const Finish& finish);

} // namespace bake
