#pragma once

#include <string_view>

namespace brinvale {

/// The scene that signs in and loads the game. Loading it again is a restart.
inline constexpr std::string_view firstSceneName = "AppManager";

}  // namespace brinvale
