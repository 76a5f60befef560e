/*
 * Fixes at compile time the version, the server addresses and the debug flag, which is set by
 * NDEBUG and picks the game server.
 */
#pragma once

namespace brinvale::build {

#ifdef NDEBUG
inline constexpr bool debug = false;
#else
inline constexpr bool debug = true;
#endif

inline constexpr char version[] = BRINVALE_VERSION;
inline constexpr const char* gameServer = debug ? BRINVALE_DEV_SERVER : BRINVALE_LIVE_SERVER;
inline constexpr char localisationServer[] = BRINVALE_LOCALISATION_SERVER;

}  // namespace brinvale::build
