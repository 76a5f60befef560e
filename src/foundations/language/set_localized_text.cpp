/*
 * Writes the translation of one key into a text element whenever its object is enabled.
 */
#include "foundations/language/set_localized_text.h"

#include "engine/core/scene_object.h"
#include "engine/ui/text.h"
#include "foundations/language/language_dictionary_definition.h"

namespace brinvale {

void SetLocalizedText::SetText() {
    if (config.text) config.text->SetText(config.loadedLanguage.GetTranslation(config.key));
}

void SetLocalizedText::OnEnable() {
    // The element found is kept, so later enables skip the search.
    if (!config.text) config.text = Object().Find<Text>();
    SetText();
}

}  // namespace brinvale
