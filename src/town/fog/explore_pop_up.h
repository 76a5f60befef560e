/*
 * Declares the explore pop-up, whose options share one set of flags: replies set them, taps read
 * them and closing uses up the detours.
 */
#pragma once

#include "engine/core/component.h"
#include "foundations/data/game_event.h"
#include "model/town/requirements.h"

namespace brinvale {

class CurrenciesExchanger;
class GeneralConfirmationText;
class Image;
class LanguageDictionaryDefinition;
class Text;
class TownOperations;
class UIAnimations;
struct CurrenciesData;
struct SOFogInfo;

/// The three ways of clearing the next fog layer: a goal reached, bucks or gold, or pearls.
class PopUp_ExploreYourBrinvale : public Component {
public:
    // Apart from the copied struct itself these are references, so what they name must outlive the
    // component.
    struct Config {
        UIAnimations& popUpAnimations;
        Text& option1Text;
        Text& option1Progress;
        Text& option2TitleText;
        Text& option2CurrencyAmount;
        Image& currencyIcon;
        Text& option3TitleText;
        Text& option3AmountText;
        const SOFogInfo& fogInfo;
        const LanguageDictionaryDefinition& currentLanguage;
        const CurrenciesData& currencies;
        const GameEvent& openGoldStoreEvent;
        CurrenciesExchanger& exchanger;
        GeneralConfirmationText& notices;
        TownOperations& server;
    };
    explicit PopUp_ExploreYourBrinvale(Config config) : config(config) {}

    void PopUp();
    void SetFogInfo();
    void ExploreOption1();
    void ExploreOption2();
    // Sends option 2 without looking at answering or meetReq2, so callers must have settled the
    // price first.
    void ExploreOption2Action();
    void ExploreOption3();
    void ClosePopUp();
    void FogHasBeenRemoved() { ClosePopUp(); }

private:
    void Remove(int option);
    void NotMet() const;

    Config config;
    // Worked out in SetFogInfo and read on a tap; a change of balance alone does not update them.
    bool meetReq1 = false;
    bool meetReq2 = false;
    bool meetReq3 = false;
    // ExploreOption2 sets at most one of these two just before closing, and ClosePopUp clears it.
    bool shouldOpenGoldStoreAfterClose = false;
    bool shouldOfferBuyMissingCurrencyAfterClose = false;
    /// Taps count from this opening's reply until a removal is sent.
    bool answering = false;
    // True from PopUp until the first SetFogInfo after it.
    bool waitingForReply = false;
};

}  // namespace brinvale
