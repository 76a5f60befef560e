#pragma once

#include <functional>

#include "account/account_needs.h"

namespace brinvale {

class AccountOperations;
class SceneObject;

/// The language pop-up, opened from the settings.
void BuildLanguagePopUp(SceneObject& canvas, const AccountNeeds& data, AccountOperations& server,
                        std::function<void()> restart);

}  // namespace brinvale
