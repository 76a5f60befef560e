/*
 * Copies received settings into the stored copy at two depths: the complete set applies the
 * starting set first, then adds the three account fields, which a starting set alone leaves as
 * they were.
 */
#include "model/account/settings.h"

namespace brinvale {

void SOSettings::SetStartingSettings(const StartingSettings& settings) {
    SoundMusic = settings.sound_music;
    SoundFX = settings.sound_fx;
    WeightUnits = settings.Units();
    Vibration = settings.vibration;
    Avatar = settings.avatar;
    Language = settings.language;
    PushNotifications = settings.push_notifications;
    PushGoldMachine = settings.push_gold_machine;
    PushDuels = settings.push_duels;
    PushLocations = settings.push_locations;
    PushUpgrades = settings.push_upgrades;
    PushOrders = settings.push_orders;
    PushPromotions = settings.push_promotions;
    // Neither settings struct carries a token, so loading either one drops the stored token.
    PushToken.clear();
}

void SOSettings::SetCompleteSettings(const CompleteSettings& settings) {
    SetStartingSettings(settings);
    SecuredAccount = settings.secured_account;
    Username = settings.username;
    UsernameFreeChange = settings.username_free_change;
}

}  // namespace brinvale
