/*
 * Builds the star-rating prompt and the feedback box behind it, then hands both to one
 * AskForAReviewPopUp component that decides what each button does. The widgets come first because
 * the component is constructed from their animations and input field. Buttons and events are
 * connected last, since each connection needs the finished component. The tutorials manager opens
 * the prompt through an event and is told through callbacks when the prompt asks to open and when
 * it has closed.
 */
#include "account/review/review_view.h"

#include "account/review/ask_for_a_review_pop_up.h"
#include "economy/tutorials/minitutorials_manager.h"
#include "foundations/data/listen.h"
#include "foundations/foundation_data.h"
#include "foundations/kit/kit.h"
#include "model/account/account_data.h"

namespace brinvale {

AskForAReviewPopUp& BuildReviewPrompt(SceneObject& canvas, const AccountNeeds& data,
                                      AccountOperations& server, MinitutorialsManager& tutorials,
                                      std::function<long long()> starGain, StorePage storePage) {
    using enum DictionaryKeys;
    const LanguageDictionaryDefinition& language = data.foundation.language;
    const auto prompt = ui::PopUp(canvas, "AskForAReview", askforreview_title);
    ui::Label(prompt.body, askforreview_message, theme::body, ui::Sized(0, 110));
    ui::Label(prompt.body, askforreview_howwouldyou, theme::account::reviewQuestion,
              ui::Sized(0, 90));
    // Both rating buttons share one format entry and differ only in the text filled in, "1-4" or
    // "5", so a translation has to read well with either.
    const auto few = ui::TextButton(prompt.footer, "Stars14", theme::blue,
                                    language.Format(fish_caught_new_stars_format, "1-4"));
    const auto five = ui::TextButton(prompt.footer, "Stars5", theme::green,
                                     language.Format(fish_caught_new_stars_format, "5"));

    const auto box = ui::PopUp(canvas, "Feedback", askforreview_improve_title);
    ui::Label(box.body, askforreview_improve_message, theme::body, ui::Sized(0, 110));
    const ui::TextFieldWidget field = ui::TextField(
        box.body, "FeedbackField", askforreview_improve_enter, ui::Sized(0, 130), 2000);
    const auto send =
        ui::TextButton(box.footer, "SendFeedback", theme::green, askforreview_improve_send);

    // The component sits on the prompt's holder but drives the feedback box too. The two callbacks
    // keep a reference to the tutorials manager, which must therefore outlive the component.
    auto& review = prompt.holder.Add<AskForAReviewPopUp>({
        .data = data,
        .server = server,
        .popUp = prompt.animations,
        .feedbackInputPopUp = box.animations,
        .inputField = field,
        .starGain = std::move(starGain),
        .storePage = std::move(storePage),
        .openAskForAReviewRequest =
            [&tutorials] { tutorials.OpenRequest(TutorialTypes::AskForAReview); },
        .askForAReviewPopUpClosed =
            [&tutorials] { tutorials.Closed(TutorialTypes::AskForAReview); },
    });
    few.onClick.Add(review, &AskForAReviewPopUp::Stars14ButtonPressed);
    five.onClick.Add(review, &AskForAReviewPopUp::Stars5ButtonPressed);
    prompt.close.onClick.Add(review, &AskForAReviewPopUp::ClosePopUp);
    // Each pop-up has its own close handler, so closing the feedback box is handled apart from
    // closing the prompt.
    box.close.onClick.Add(review, &AskForAReviewPopUp::CloseInputPopUp);
    send.onClick.Add(review, &AskForAReviewPopUp::SendFeedback);
    Listen(tutorials.OpenEvent(TutorialTypes::AskForAReview), review,
           &AskForAReviewPopUp::OpenAskForAReview);
    Listen(data.account.onPlayerFeedbackReceived, review, &AskForAReviewPopUp::FeedbackReceived);
    return review;
}

}  // namespace brinvale
