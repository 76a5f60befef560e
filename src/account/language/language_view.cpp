/*
 * Builds the language pop-up in the scene: a scrolling list with one card per language, then the
 * component that runs them, then the buttons and events that drive it. The cards come first
 * because the component takes pointers to them. A confirmed choice goes to the server, and the
 * account's update event then leads to ReloadApp.
 */
#include "account/language/language_view.h"

#include "account/language/select_language_pop_up.h"
#include "engine/core/engine.h"
#include "foundations/data/listen.h"
#include "foundations/kit/kit.h"
#include "model/account/account_data.h"

namespace brinvale {

void BuildLanguagePopUp(SceneObject& canvas, const AccountNeeds& data, AccountOperations& server,
                        std::function<void()> restart) {
    const auto popUp = ui::PopUp(canvas, "SelectLanguage", DictionaryKeys::settings_LANGUAGE);
    SceneObject& area = popUp.body.AddChild("Languages", ui::Sized(0, 1050));
    const auto list =
        ui::ScrollList(area, Placement::Fill(),
                       {.padding = Insets::All(theme::gap), .spacing = 16, .stretch = true});
    // Filled in the order of LanguageIDs, which ShowDialog relies on when it pairs an id with a
    // card by index.
    std::array<SelectLanguageItem*, SelectLanguagePopUp::languageCount> items{};
    for (std::size_t index = 0; index < items.size(); ++index) {
        const std::string id(LanguagesDefinition::LanguageIDs[index]);
        SceneObject& card = list.content.AddChild("Language_" + id, ui::Sized(0, 120));
        Image& face = ui::Skin(card, theme::card);
        // The label starts empty, since ShowDialog sets the translated name at each opening.
        Text& name = ui::Label(card, "", theme::account::rowName.OneLine(),
                               Placement::Fill(Insets::Symmetric(30, 10)));
        auto& item = card.Add<SelectLanguageItem>({name, face});
        ui::Pressable(card).onClick.Add(item, &SelectLanguageItem::Click);
        items[index] = &item;
    }
    auto& languages = popUp.holder.Add<SelectLanguagePopUp>({
        .data = data,
        .server = server,
        .dialogAnimations = popUp.animations,
        .items = items,
        .restart = std::move(restart),
    });
    popUp.close.onClick.Add(languages, &SelectLanguagePopUp::CloseDialog);
    ui::TextButton(popUp.footer, "ConfirmLanguage", theme::green,
                   DictionaryKeys::mainUI_CONFIRM_btn)
        .onClick.Add(languages, &SelectLanguagePopUp::ConfirmLanguage);
    Listen(data.account.onOpenChangeLanguagePopUp, languages, &SelectLanguagePopUp::ShowDialog);
    // ReloadApp ignores this event unless a language was confirmed in this pop-up.
    Listen(data.account.onLanguageSettingUpdated, languages, &SelectLanguagePopUp::ReloadApp);
}

}  // namespace brinvale
