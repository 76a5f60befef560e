/*
 * Turns an avatar number into a sprite name, so 7 gives "avatars/avatar7"; the int overload goes
 * through the text one and shares its fallback.
 */
#include "account/profile/avatar_pictures.h"

#include <string>

#include "engine/core/resources.h"

namespace brinvale {

SpritePtr AvatarPicture(Resources& resources, std::string_view number) {
    SpritePtr picture = resources.FindSprite("avatars/avatar" + std::string(number));
    return picture ? picture : resources.GetSprite("avatars/avatar1");
}

SpritePtr AvatarPicture(Resources& resources, int number) {
    return AvatarPicture(resources, std::to_string(number));
}

}  // namespace brinvale
