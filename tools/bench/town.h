#pragma once

namespace brinvale {
class Journey;
}  // namespace brinvale

namespace brinvale::bench {

/// Whether the town is the scene shown.
bool InTown(const Journey& journey);

/// Through the menu's Town button, until the town has settled.
void GoToTown(Journey& journey);

/// Drags the town inland and back a few times, and lets it glide on after each release.
void GlideTown(Journey& journey);

}  // namespace brinvale::bench
