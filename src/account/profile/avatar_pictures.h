#pragma once

#include <string_view>

#include "engine/graphics/sprite.h"

namespace brinvale {

class Resources;

/// The ten avatars that a player can choose.
inline constexpr int TOTAL_NUM_AVATARS = 10;

/// "avatars/avatar" and the number as the server sent it; avatar 1 when there is no such picture.
SpritePtr AvatarPicture(Resources& resources, std::string_view number);
SpritePtr AvatarPicture(Resources& resources, int number);

}  // namespace brinvale
