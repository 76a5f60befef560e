/*
 * Polls a shared text every frame and rewrites the text element only when the text or the
 * language's revision has changed. Show records both values as it writes, so the next OnUpdate
 * compares against what was last shown.
 */
#include "foundations/display/string_text_displayer.h"

#include "engine/core/scene_object.h"
#include "engine/ui/text.h"
#include "foundations/language/language_dictionary_definition.h"

namespace brinvale {

void StringTextDisplayer::Display() {
    if (!config.loadedLanguage) return DisplayStringReference();
    Show(config.loadedLanguage->GetTranslation(config.stringReference.Value()));
}

void StringTextDisplayer::OnUpdate() {
    if (previousValue != config.stringReference.Value() || previousRevision != LanguageRevision()) {
        Display();
    }
}

void StringTextDisplayer::Show(const std::string& shown) {
    previousValue = config.stringReference.Value();
    previousRevision = LanguageRevision();
    Object().Get<Text>().SetText(shown);
}

// Without a language the revision stays 0, so only the text itself can cause a redraw.
int StringTextDisplayer::LanguageRevision() const {
    return config.loadedLanguage ? config.loadedLanguage->Revision() : 0;
}

}  // namespace brinvale
