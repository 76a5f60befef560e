#pragma once

#include "foundations/data/game_event.h"
#include "foundations/language/dictionary_keys.h"

#include <cstdint>
#include <functional>
#include <string>

namespace brinvale {

enum class SimpleDialogTypes { OptionsDialog, OkDialog, FinishNowDialog, FinishNowOptionDialog };

/// The request for the game's one message dialog. Each setter replaces the last request.
class SimpleDialogData {
public:
    using OnButtonClickDelegate = std::function<void()>;

    void SetOkDialog(DictionaryKeys title, DictionaryKeys description, OnButtonClickDelegate action,
                     DictionaryKeys greenButtonText);
    void SetOkDialog(std::string title, std::string description, OnButtonClickDelegate action,
                     DictionaryKeys greenButtonText);
    void SetOptionsDialog(DictionaryKeys title, DictionaryKeys description,
                          OnButtonClickDelegate action, DictionaryKeys greenButtonText,
                          DictionaryKeys redButtonText);
    void SetOptionsDialog(std::string title, std::string description, OnButtonClickDelegate action,
                          DictionaryKeys greenButtonText, DictionaryKeys redButtonText);
    void SetFinishNowDialog(DictionaryKeys title, DictionaryKeys description,
                            OnButtonClickDelegate action, std::uint32_t amount);
    void SetFinishNowDialog(std::string title, std::string description,
                            OnButtonClickDelegate action, std::uint32_t amount);
    void SetFinishNowOptionDialog(std::string title, std::string description,
                                  OnButtonClickDelegate action, std::uint32_t amount,
                                  bool showFinishNow);

    /// These two store the texts and clear the callbacks, and launch nothing.
    void SetDialog(DictionaryKeys title, DictionaryKeys description);
    void SetStringDialog(std::string title, std::string description);

    /// After the setter, which clears it.
    void SetRedButtonAction(OnButtonClickDelegate action) { redButtonDelegate = std::move(action); }
    /// Before the setter: a tap on the veil counts as the green button.
    void UseBackgroundVeilAsOkButton() { useBackgroundVeilButtonAsOkButton = true; }
    /// Before the setter: closing in any way counts as the green button, for that request only.
    void UseCloseOkButton() { nextClosesAsOk = true; }
    void SetOnCloseDialogEvent(const GameEvent* event) { onCloseSimpleDialogEvent = event; }
    /// Before the setter: the description holds what a player typed, so it shows no markup.
    void UseLiteralDescription() { nextIsLiteral = true; }

    SimpleDialogTypes dialogType = SimpleDialogTypes::OptionsDialog;
    DictionaryKeys title{};
    DictionaryKeys description{};
    std::string titleString;
    std::string descriptionString;
    DictionaryKeys greenButtonText = DictionaryKeys::SimpleDialog_YES;
    DictionaryKeys redButtonText = DictionaryKeys::SimpleDialog_NO;
    std::uint32_t finishNowAmount = 0;
    bool isStringDialog = false;
    OnButtonClickDelegate greenButtonDelegate;
    OnButtonClickDelegate redButtonDelegate;
    OnButtonClickDelegate finishNowButtonDelegate;
    GameEvent launchSimpleDialog;
    const GameEvent* onCloseSimpleDialogEvent = nullptr;
    bool useBackgroundVeilButtonAsOkButton = false;
    bool useCloseButtonAsOkButton = false;
    bool showFinishNowLabel = false;
    bool literalDescription = false;

private:
    void ClearCallbacks();
    void LaunchOk(OnButtonClickDelegate action, DictionaryKeys green);
    void LaunchOptions(OnButtonClickDelegate action, DictionaryKeys green, DictionaryKeys red);
    void LaunchFinishNow(SimpleDialogTypes type, OnButtonClickDelegate action,
                         std::uint32_t amount);
    void Launch(SimpleDialogTypes type);

    bool nextClosesAsOk = false;
    bool nextIsLiteral = false;
};

}  // namespace brinvale
