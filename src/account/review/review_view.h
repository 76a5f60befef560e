#pragma once

#include <functional>

#include "account/account_needs.h"
#include "services/store_page/store_page.h"

namespace brinvale {

class AccountOperations;
class AskForAReviewPopUp;
class MinitutorialsManager;
class SceneObject;

/// The review prompt and its feedback box. The scene tells it of landed fish.
AskForAReviewPopUp& BuildReviewPrompt(SceneObject& canvas, const AccountNeeds& data,
                                      AccountOperations& server, MinitutorialsManager& tutorials,
                                      std::function<long long()> starGain, StorePage storePage);

}  // namespace brinvale
