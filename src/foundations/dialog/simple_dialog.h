#pragma once

#include "engine/core/component.h"
#include "foundations/data/game_event.h"

#include <functional>
#include <string>

namespace brinvale {

class LanguageDictionaryDefinition;
class ScrollView;
class SimpleDialogData;
class Text;
class UIAnimations;

/// Writes a line to the crash reporter, which lies in a higher layer.
using Breadcrumb = std::function<void(const std::string&)>;

/// Shows the request in SimpleDialogData and, once closed, runs the pressed button's callback.
class SimpleDialog : public Component {
public:
    struct Config {
        UIAnimations& dialogAnimations;
        SceneObject& yes_Btn;
        SceneObject& no_Btn;
        SceneObject& finishNow_Btn;
        SceneObject& finishNow_Lbl;
        Text& title;
        Text& description;
        Text& finishNowAmount;
        Text& greenBtnTxt;
        Text& redBtntxt;
        SceneObject& scrollbarGO;
        ScrollView& scrollRect;
        const LanguageDictionaryDefinition& language;
        SimpleDialogData& dialogData;
        Breadcrumb breadcrumb;
    };
    explicit SimpleDialog(Config config);

    void ShowDialog();
    void GreenButtonPressed() { CloseBy(Pressed::Green); }
    void RedButtonPressed() { CloseBy(Pressed::Red); }
    void FinishNowPressed() { CloseBy(Pressed::FinishNow); }
    void CloseDialog();
    void PopUpFinishedclosing();
    void DetectIfScrollIsNeeded();

private:
    enum class Pressed { Nothing, Green, Red, FinishNow };

    void ShowControls();
    void CloseBy(Pressed button);

    Config config;
    Pressed pressed = Pressed::Nothing;
    bool closedAsOk = false;
};

/// The message dialog of a scene, wired to its launch event. `canvas` is one of the kit's.
SimpleDialog& BuildSimpleDialog(SceneObject& canvas, Breadcrumb breadcrumb);
/// A message dialog of its own, for requests that must not wait for a scene's.
SimpleDialog& BuildSimpleDialog(SceneObject& canvas, SimpleDialogData& request,
                                const std::string& name, Breadcrumb breadcrumb);

}  // namespace brinvale
