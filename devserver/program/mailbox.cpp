/*
 * Renders a letter as mbox text and appends it to a file. MboxEntry builds the whole entry in
 * memory, so AppendToMailbox can hand it over in a single write.
 */
#include "mailbox.h"

#include <fcntl.h>
#include <fmt/chrono.h>
#include <fmt/format.h>
#include <openssl/evp.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

namespace brinvale::devserver {
namespace {

/// A header's text in ASCII, as mail readers expect.
std::string HeaderText(const std::string& text) {
    // A line break falls outside this range too, so such a subject is encoded and cannot begin a
    // header line of its own.
    if (std::ranges::all_of(text, [](unsigned char c) { return c >= 0x20 && c < 0x7f; }))
        return text;
    // Base64 turns every 3 bytes, or part of them, into 4 characters, and EVP_EncodeBlock adds a
    // zero byte: 5 bytes need 4 * 2 + 1 = 9.
    std::vector<unsigned char> encoded(4 * ((text.size() + 2) / 3) + 1);
    EVP_EncodeBlock(encoded.data(), reinterpret_cast<const unsigned char*>(text.data()),
                    int(text.size()));
    return fmt::format("=?UTF-8?B?{}?=", reinterpret_cast<const char*>(encoded.data()));
}

}  // namespace

std::string MboxEntry(const Letter& letter) {
    const auto sent = fmt::gmtime(std::time_t(letter.sentAt));
    std::string entry = fmt::format(
        "From brinvale-devserver {:%a %b %e %H:%M:%S %Y}\n"
        "From: Brinvale <brinvale-devserver@localhost>\n"
        "To: <{}>\n"
        "Subject: {}\n"
        "Date: {:%a, %d %b %Y %H:%M:%S} +0000\n"
        "MIME-Version: 1.0\n"
        "Content-Type: text/plain; charset=UTF-8\n"
        "Content-Transfer-Encoding: 8bit\n\n",
        sent, letter.to, HeaderText(letter.subject), sent);
    // A line of the text that begins as an entry does would split the letter.
    size_t start = 0;
    while (start < letter.text.size()) {
        const size_t end = std::min(letter.text.find('\n', start), letter.text.size());
        const std::string_view line(letter.text.data() + start, end - start);
        // Lines already quoted gain one more mark, so "From me" becomes ">From me" and ">From me"
        // becomes ">>From me", and a reader can undo it.
        if (line.find_first_not_of('>') != line.npos &&
            line.substr(line.find_first_not_of('>')).starts_with("From ")) {
            entry += '>';
        }
        entry.append(line).append("\n");
        start = end + 1;
    }
    // The blank line parts this entry from the next.
    return entry + "\n";
}

void AppendToMailbox(const std::string& path, const Letter& letter) {
    // The mode applies only when the file is created, and a symbolic link at this path is refused.
    const int file =
        open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    const std::string entry = MboxEntry(letter);
    bool written = file >= 0;
    if (written) {
        written = write(file, entry.data(), entry.size()) == ssize_t(entry.size());
        // Closing comes first in the condition, so it happens even after a failed write.
        written = close(file) == 0 && written;
    }
    if (!written)
        fmt::print(stderr, "brinvale-devserver: cannot write {}: {}\n", path, std::strerror(errno));
}

}  // namespace brinvale::devserver
