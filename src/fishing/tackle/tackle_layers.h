#pragma once

/// The layers of the fishing scene. Models inside the interface stay on layer 0.
namespace brinvale::tackle_layers {

/// The rod, the float and the fish, which share a light.
inline constexpr int tackle = 8;
/// The copies that are drawn once ahead of play, unseen by the player.
inline constexpr int warmUp = 9;

}  // namespace brinvale::tackle_layers
