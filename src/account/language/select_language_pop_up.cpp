/*
 * Runs the choice of a language, from marking a card to restarting the game. ShowDialog gives each
 * card its id, name and click action; a click marks the card and reports to the pop-up, which
 * unmarks the one before. Nothing reaches the server until ConfirmLanguage, and the restart waits
 * for the account's update event.
 */
#include "account/language/select_language_pop_up.h"

#include "engine/core/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundations/foundation_data.h"
#include "foundations/popups/ui_animations.h"
#include "model/account/account_data.h"
#include "server/operations/account.h"

namespace brinvale {
namespace {

constexpr Color selectedText{0.1058824f, 0.4156f, 0.0509804f, 1};

}  // namespace

void SelectLanguageItem::SetButton(std::function<void(SelectLanguageItem&)> action,
                                   std::string buttonText, bool isSelected, std::string_view id) {
    onbuttonClicked = std::move(action);
    config.buttnText.SetText(buttonText);
    selected = isSelected;
    languageId = std::string(id);
    SetAspect(isSelected);
}

void SelectLanguageItem::SetAspect(bool isSelected) {
    config.buttnText.SetColor(isSelected ? selectedText : colors::black);
    config.buttonImg.SetSprite(
        GetEngine().resources.GetSprite(isSelected ? "ui/card_selected" : "ui/card"));
}

void SelectLanguageItem::Deselect() {
    selected = false;
    SetAspect(false);
}

// A click on the marked card does nothing, so a card cannot be unmarked by clicking it again. The
// action runs before the new look is applied.
void SelectLanguageItem::Click() {
    if (selected) return;
    selected = true;
    if (onbuttonClicked) onbuttonClicked(*this);
    SetAspect(selected);
}

// Clears only the mark; the colours and the sprite are set again by SetButton at the next opening.
void SelectLanguageItem::OnDisable() {
    selected = false;
}

void SelectLanguagePopUp::ShowDialog() {
    const std::string& current = config.data.account.playerSettings.Language;
    const LanguageDictionaryDefinition& language = config.data.foundation.language;
    // Starts from no choice, so that a card clicked but not confirmed last time is not carried
    // over. It stays null when the stored language matches none of the ids.
    selectedItem = nullptr;
    config.dialogAnimations.Object().SetActive(true);
    for (std::size_t index = 0; index < languageCount; ++index) {
        const std::string_view id = LanguagesDefinition::LanguageIDs[index];
        SelectLanguageItem& item = *config.items[index];
        const bool marked = current == id;
        if (marked) selectedItem = &item;
        item.SetButton([this](SelectLanguageItem& clicked) { LanguageItemClicked(clicked); },
                       language.GetTranslation("language_" + std::string(id)), marked, id);
    }
    config.dialogAnimations.SetTouchBGDelegate([this] { CloseDialog(); });
    config.dialogAnimations.PopUp();
}

void SelectLanguagePopUp::LanguageItemClicked(SelectLanguageItem& item) {
    if (realodingApp) return;
    // With no language marked there is nothing to unmark.
    if (selectedItem && selectedItem != &item) selectedItem->Deselect();
    selectedItem = &item;
}

// Without a marked card this does nothing, and confirming the language already in use just closes
// the dialog with no request.
void SelectLanguagePopUp::ConfirmLanguage() {
    if (!selectedItem) return;
    if (selectedItem->LanguageId() == config.data.account.playerSettings.Language)
        return CloseDialog();
    // The flag is set before the request goes out, so a second press sends nothing and ReloadApp
    // finds it set when the update event comes.
    if (std::exchange(realodingApp, true)) return;
    config.server.SettingsUpdate_Language(selectedItem->LanguageId());
}

// An inactive dialog is left alone, so the closing animation is not started on it.
void SelectLanguagePopUp::CloseDialog() {
    if (!config.dialogAnimations.Object().IsActive()) return;
    if (selectedItem) selectedItem->Deselect();
    config.dialogAnimations.PopOut();
}

void SelectLanguagePopUp::ReloadApp() {
    if (realodingApp && config.restart) config.restart();
}

}  // namespace brinvale
