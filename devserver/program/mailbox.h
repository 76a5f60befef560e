#pragma once

#include "rules/mail.h"

#include <string>

namespace brinvale::devserver {

/// Appends the letter to an mbox file that only its owner may read, for `less` or a mail reader.
/// A failure is told on stderr, without the letter, and the server goes on.
void AppendToMailbox(const std::string& path, const Letter& letter);

/// The letter as one mbox entry.
std::string MboxEntry(const Letter& letter);

}  // namespace brinvale::devserver
