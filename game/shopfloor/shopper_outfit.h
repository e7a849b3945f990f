// What the shopper wears after buying clothes or shoes in the dressing corner: the same overlays the
// dressing child wears, in both of the shopper's views, for the rest of the visit.
#pragma once

namespace eng {
class Armature;
}

namespace game {

// Puts the dressing corner's item `item` (0 shirt, 1 dress, 2 hoodie, 3 boots, 4 sneakers: the
// corner's order) on the front and side views; false for an item the shopper has no overlay for.
bool PutOnOutfit(int item, eng::Armature* front, eng::Armature* side);

}  // namespace game
