/*
 * Holds the player's settings in two forms: the wire structs as replies carry them, and
 * SOSettings, the stored copy that its two setters fill. The weight unit changes type on the way,
 * from a string to an enum, through Units().
 */
#pragma once

#include <string>

#include "foundations/text/weight_units.h"
#include "model/wire.h"

namespace brinvale {

// Has an entry for each field of SOSettings except SecuredAccount and UsernameFreeChange.
enum class SettingsEnum {
    SoundMusic,
    SoundFX,
    Vibration,
    WeightUnit,
    Avatar,
    Language,
    Username,
    PushNotifications,
    PushGoldMachine,
    PushDuels,
    PushLocations,
    PushUpgrades,
    PushOrders,
    PushPromotions,
    PushToken
};

/// The settings that come with the player's data.
struct StartingSettings {
    // Only the exact text "lbs" gives pounds; "LBS", an empty string or anything else gives
    // kilograms.
    WeightUnits Units() const { return weight_unit == "lbs" ? WeightUnits::LBS : WeightUnits::KG; }

    WIRE(bool, sound_music);
    WIRE(bool, sound_fx);
    WIRE(std::string, weight_unit);
    WIRE(bool, vibration);
    WIRE(int, avatar);
    WIRE(std::string, language);
    WIRE(bool, push_notifications);
    WIRE(bool, push_gold_machine);
    WIRE(bool, push_duels);
    WIRE(bool, push_locations);
    WIRE(bool, push_upgrades);
    WIRE(bool, push_orders);
    WIRE(bool, push_promotions);
};

/// All that the settings screen shows.
struct CompleteSettings : StartingSettings {
    WIRE_BASE(StartingSettings);
    WIRE(bool, secured_account);
    WIRE(std::string, username);
    WIRE(bool, username_free_change);
};

/// The last known copy of the settings that the server keeps. Writing it notifies nobody.
struct SOSettings {
    void Clear() { *this = {}; }
    void SetStartingSettings(const StartingSettings& settings);
    void SetCompleteSettings(const CompleteSettings& settings);

    bool SecuredAccount = false;
    bool SoundMusic = false;
    bool SoundFX = false;
    // The type is qualified because the member of the same name hides it inside this struct.
    brinvale::WeightUnits WeightUnits = brinvale::WeightUnits::KG;
    bool Vibration = false;
    std::string Username;
    bool UsernameFreeChange = false;
    int Avatar = 0;
    std::string Language;
    bool PushNotifications = false;
    bool PushGoldMachine = false;
    bool PushDuels = false;
    bool PushLocations = false;
    bool PushUpgrades = false;
    bool PushOrders = false;
    bool PushPromotions = false;
    // Not part of either wire struct; both setters empty it.
    std::string PushToken;
};

}  // namespace brinvale
