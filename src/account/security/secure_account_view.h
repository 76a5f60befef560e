#pragma once

#include "account/account_needs.h"

namespace brinvale {

class AccountOperations;
class SceneObject;

/// The securing and recovery pop-up, with a message dialog of its own above it. It lives on a
/// canvas that outlasts the scenes, since the account-invalidated pop-up opens it before any
/// playable scene exists.
void BuildSecureAccountPopUp(SceneObject& canvas, const AccountNeeds& data,
                             AccountOperations& server);

}  // namespace brinvale
