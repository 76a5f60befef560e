#pragma once

#include "rules/game_server.h"

namespace brinvale::devserver {

/// Answers a GET for a bundle, an offer icon or a language file. Any other path is not found.
HttpReply Download(const std::string& contentFolder, const std::string& path);

}  // namespace brinvale::devserver
