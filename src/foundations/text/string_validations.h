#pragma once

#include <string_view>

/// The checks made on what the player types, before it is sent.
namespace brinvale::StringValidations {

/// A bare address with a dot somewhere in it: no display name, angle brackets or blanks around it.
bool IsValidEmailAddres(std::string_view email);

/// From 3 to 22 UTF-16 units, as the server counts them, and no special character.
bool IsVaidUsername(std::string_view username);

bool hasSpecialChar(std::string_view input);

}  // namespace brinvale::StringValidations
