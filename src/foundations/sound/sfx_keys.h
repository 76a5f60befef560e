#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace brinvale {

// The numbers inside the names are not the values; the star bar's ten steps must stay in a row.
#define BRINVALE_SFX_KEYS(KEY)        \
    KEY(sfx_001_button_press)         \
    KEY(sfx_002_open_dialog)          \
    KEY(sfx_003_close_dialog)         \
    KEY(sfx_004_tab_switch)           \
    KEY(sfx_005_01_throw_in_start)    \
    KEY(sfx_005_02_throw_in_loop)     \
    KEY(sfx_006_float_hit_water)      \
    KEY(sfx_007_float_goes_under)     \
    KEY(sfx_008_02_reel_in_stop)      \
    KEY(sfx_008_reel_in)              \
    KEY(sfx_009_fish_catch_jump)      \
    KEY(sfx_010_legendary)            \
    KEY(sfx_011_fish_splash)          \
    KEY(sfx_012_01_star_bar_fill)     \
    KEY(sfx_012_02_star_bar_fill)     \
    KEY(sfx_012_03_star_bar_fill)     \
    KEY(sfx_012_04_star_bar_fill)     \
    KEY(sfx_012_05_star_bar_fill)     \
    KEY(sfx_012_06_star_bar_fill)     \
    KEY(sfx_012_07_star_bar_fill)     \
    KEY(sfx_012_08_star_bar_fill)     \
    KEY(sfx_012_09_star_bar_fill)     \
    KEY(sfx_012_10_star_bar_fill)     \
    KEY(sfx_013_collect_stars)        \
    KEY(sfx_014_collect_crystals)     \
    KEY(sfx_015_collect_gold)         \
    KEY(sfx_016_collect_bucks)        \
    KEY(sfx_017_receive)              \
    KEY(sfx_019_line_tension)         \
    KEY(sfx_020_nice_text)            \
    KEY(sfx_021_perfect_text)         \
    KEY(sfx_022_spend_gold)           \
    KEY(sfx_023_spend_bucks)          \
    KEY(sfx_024_spend_crystals)       \
    KEY(sfx_025_spend_pearls)         \
    KEY(sfx_026_start_upgrade)        \
    KEY(sfx_027_fnished_construction) \
    KEY(sfx_028_bait_select)          \
    KEY(sfx_050_new_opponent)         \
    KEY(sfx_051_duel_decision)        \
    KEY(sfx_052_countdown)            \
    KEY(sfx_053_chat)                 \
    KEY(sfx_054_taking_lead)          \
    KEY(sfx_055_duel_star)            \
    KEY(sfx_056_win)

/// Every sound effect of the game. A key's clip is the built-in resource `sounds/<name>`.
enum class SfxKeys {
#define BRINVALE_SFX_VALUE(name) name,
    BRINVALE_SFX_KEYS(BRINVALE_SFX_VALUE)
#undef BRINVALE_SFX_VALUE
};

/// The keys' names, in the order of their values.
inline constexpr std::array sfxKeyNames{
#define BRINVALE_SFX_NAME(name) std::string_view(#name),
    BRINVALE_SFX_KEYS(BRINVALE_SFX_NAME)
#undef BRINVALE_SFX_NAME
};

#undef BRINVALE_SFX_KEYS

constexpr std::string_view NameOf(SfxKeys key) {
    return sfxKeyNames[static_cast<std::size_t>(key)];
}

}  // namespace brinvale
