#pragma once

#include "foundations/util/named_enum.h"

namespace brinvale {

/// Every sound effect of the game. A key's clip is the built-in resource `sounds/<name>`.
/// The numbers inside the names are not the values; the star bar's ten steps must stay in a row.
BRINVALE_NAMED_ENUM(SfxKeys, sfx_001_button_press, sfx_002_open_dialog, sfx_003_close_dialog,
                    sfx_004_tab_switch, sfx_005_01_throw_in_start, sfx_005_02_throw_in_loop,
                    sfx_006_float_hit_water, sfx_007_float_goes_under, sfx_008_02_reel_in_stop,
                    sfx_008_reel_in, sfx_009_fish_catch_jump, sfx_010_legendary,
                    sfx_011_fish_splash, sfx_012_01_star_bar_fill, sfx_012_02_star_bar_fill,
                    sfx_012_03_star_bar_fill, sfx_012_04_star_bar_fill, sfx_012_05_star_bar_fill,
                    sfx_012_06_star_bar_fill, sfx_012_07_star_bar_fill, sfx_012_08_star_bar_fill,
                    sfx_012_09_star_bar_fill, sfx_012_10_star_bar_fill, sfx_013_collect_stars,
                    sfx_014_collect_crystals, sfx_015_collect_gold, sfx_016_collect_bucks,
                    sfx_017_receive, sfx_019_line_tension, sfx_020_nice_text, sfx_021_perfect_text,
                    sfx_022_spend_gold, sfx_023_spend_bucks, sfx_024_spend_crystals,
                    sfx_025_spend_pearls, sfx_026_start_upgrade, sfx_027_fnished_construction,
                    sfx_028_bait_select, sfx_050_new_opponent, sfx_051_duel_decision,
                    sfx_052_countdown, sfx_053_chat, sfx_054_taking_lead, sfx_055_duel_star,
                    sfx_056_win, sfx_029_machine_click)

}  // namespace brinvale
