#pragma once

#include "foundations/data/fishing_game_status.h"
#include "foundations/data/game_event.h"
#include "foundations/data/variable.h"
#include "foundations/dialog/simple_dialog_data.h"
#include "foundations/language/language_dictionary_definition.h"

namespace brinvale {

/// The shared data and events that every scene and screen stands on. They last the whole run.
struct FoundationData {
    LanguageDictionaryDefinition language;
    SimpleDialogData simpleDialogData;
    FishingGameStatusVariable fishingGameStatus;

    /// 1 on the reference screen, more on wider ones.
    FloatVariable aspectScale{1};

    GameEvent onPopUpOpened;
    GameEvent onPopUpClosed;

    /// Answered at once, by writing someScreenIsOpened.
    GameEvent checkIfSomeUIScreenIsOpened;
    BoolVariable someScreenIsOpened;
    /// A full-screen screen covers the main interface, and gives it back.
    GameEvent onScreenOpened;
    GameEvent onScreenClosed;

    GameEvent onAppLoosedFocus;
    GameEvent onAppRegainedFocus;
    UintVariable secondsPaused;
};

}  // namespace brinvale
