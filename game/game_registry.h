// Registers every game component type by its template name.
#pragma once

namespace game {
void registerGameComponents();
}
