/*
 * Declares the cards of the language list and the pop-up that owns the choice among them. A card
 * keeps its own mark and id and reports clicks through a callback; the pop-up points at the marked
 * card and sees to it that the earlier one is unmarked.
 */
#pragma once

#include <array>
#include <functional>
#include <string>

#include "account/account_needs.h"
#include "engine/core/component.h"
#include "foundations/language/languages_definition.h"

namespace brinvale {

class AccountOperations;
class Image;
class Text;
class UIAnimations;

/// One language of the list.
class SelectLanguageItem : public Component {
public:
    struct Config {
        Text& buttnText;
        Image& buttonImg;
    };
    explicit SelectLanguageItem(Config config) : config(config) {}

    void SetButton(std::function<void(SelectLanguageItem&)> action, std::string buttonText,
                   bool isSelected, std::string_view id);
    // Changes the look only, not the mark that IsSelected reports.
    void SetAspect(bool isSelected);
    // Sets the mark without changing the look.
    void Select() { selected = true; }
    void Deselect();
    void Click();

    bool IsSelected() const { return selected; }
    const std::string& LanguageId() const { return languageId; }

private:
    void OnDisable() override;

    Config config;
    std::function<void(SelectLanguageItem&)> onbuttonClicked;
    bool selected = false;
    std::string languageId = "en";
};

/// Lists the languages with the current one marked; confirming another stores it on the server,
/// and the game then starts again in it.
class SelectLanguagePopUp : public Component {
public:
    // Taken from the id list, so a language added there also enlarges the array of cards.
    static constexpr std::size_t languageCount = LanguagesDefinition::LanguageIDs.size();

    struct Config {
        AccountNeeds data;
        AccountOperations& server;
        UIAnimations& dialogAnimations;
        // In the order of LanguageIDs and without null entries, since ShowDialog dereferences each
        // one.
        std::array<SelectLanguageItem*, languageCount> items;
        /// Loads the first scene again.
        std::function<void()> restart;
    };
    explicit SelectLanguagePopUp(Config config) : config(std::move(config)) {}

    void ShowDialog();
    void LanguageItemClicked(SelectLanguageItem& item);
    void ConfirmLanguage();
    void CloseDialog();
    void ReloadApp();

private:
    Config config;
    // Points at one of the cards in the config, or is null when none is marked.
    SelectLanguageItem* selectedItem = nullptr;
    // Set once a new language has been sent; further clicks then no longer change the choice.
    bool realodingApp = false;
};

}  // namespace brinvale
