/*
 * Turns the command line into Options, starting from the addresses fixed in the build. CLI11
 * writes most values straight into the result and runs the checks while parsing; the window size
 * and the two protocol names go through local strings and are converted afterwards. Requests for
 * help or the version come back as text in `answer`, and wrong input leaves as a runtime_error.
 */
#include "app/options.h"

#include "app/build_settings.h"
#include "platform/storage/files.h"

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include <charconv>

namespace brinvale {
namespace {

// Accepts a whole number from lowest to highest, both included, and gives nothing for anything
// else.
std::optional<int> NumberWithin(std::string_view text, int lowest, int highest) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    // The test on `end` refuses trailing characters: "80a" parses as 80 but stops before the a.
    // Empty text and numbers too large for an int come back as errors.
    if (error != std::errc() || end != text.end() || number < lowest || number > highest) return {};
    return number;
}

// The checks return what is wrong, or nothing.

std::string CheckAddress(std::string_view address) {
    const std::size_t colon = address.find(':');
    // Without a colon, the position is npos and substr gives the whole text as the host.
    const std::string_view host = address.substr(0, colon);
    // The letter is taken as unsigned char because isalnum is undefined for negative values, which
    // a plain char can hold.
    const bool sound = !host.empty() && std::ranges::all_of(host, [](unsigned char letter) {
        return std::isalnum(letter) || letter == '.' || letter == '-' || letter == '_';
    });
    // The missing colon is tested first, so the port is read only when there is one.
    // "localhost:8443" passes, while "localhost:" fails on its empty port.
    if (sound && (colon == address.npos || NumberWithin(address.substr(colon + 1), 1, 65535))) {
        return "";
    }
    return "expected a host name or IPv4 address, and an optional port, as in localhost:8443";
}

std::string CheckCertificates(const std::string& path) {
    const std::optional<std::string> text = ReadFile(path);
    if (!text) return "cannot read " + path;
    // Looks only for the marker text and does not parse the certificate.
    return text->find("CERTIFICATE-----") == text->npos ? "no PEM certificate in " + path : "";
}

glm::ivec2 WindowSize(std::string_view text) {
    constexpr int smallest = 100, largest = 8192;
    const std::size_t cross = text.find('x');
    const auto width = NumberWithin(text.substr(0, cross), smallest, largest);
    const auto height = NumberWithin(text.substr(cross + 1), smallest, largest);
    // The cross must be tested too: without one, npos + 1 wraps to 0 and both halves are the whole
    // text, so "540" would pass as 540x540.
    if (cross == text.npos || !width || !height) {
        throw CLI::ValidationError(
            "--window", fmt::format("expected a size such as 540x1170, each side from {} to {}",
                                    smallest, largest));
    }
    return {*width, *height};
}

}  // namespace

// Throws on wrong input, with a hint to use --help. When `answer` is not empty, the caller should
// print it and start nothing.
Options ParseCommandLine(int count, const char* const* arguments) {
    Options options{.game = {.servers = {build::gameServer, build::localisationServer}}};
    ServerAddresses& servers = options.game.servers;
    DeviceOptions& device = options.device;
    // These are bound to options by reference, so they have to live until parse has run. Their
    // first values stand when the option is not given.
    std::string protocol = "wss", httpMethod = "https", window;

    CLI::App app("Brinvale: cast, fight the fish, duel other anglers and build up a town.",
                 "brinvale");
    app.get_formatter()->column_width(38);
    // An option given twice takes its last value instead of being an error. Set before the options
    // are added, as they take over the defaults of that moment.
    app.option_defaults()->take_last();
    app.set_version_flag("--version", fmt::format("Brinvale {}", build::version),
                         "Print the version and exit");
    // Binds a flag to the string that parse will fill; `kind` is what the help shows in place of
    // the value's type.
    const auto add = [&app](const char* flag, const char* kind, std::string& value,
                            const std::string& help) {
        return app.add_option(flag, value, help)->option_text(kind);
    };
    const CLI::Option* server = add("--server", "HOST[:PORT]", servers.gameServer,
                                    fmt::format("The game server (default: {}).\n"
                                                "Without a port: WebSocket on 8443, HTTPS on 443",
                                                build::gameServer))
                                    ->check(CheckAddress);
    const CLI::Option* localisation =
        add("--localisation-server", "HOST[:PORT]", servers.localisationServer,
            "Where the texts come from (default: the game server)")
            ->check(CheckAddress);
    add("--ca-file", "PEM", device.caFile,
        "Check the server against the certificates in this file, such as the development server's")
        ->check(CheckCertificates);
    add("--protocol", "wss|http", protocol, "How to reach the game server (default: wss)")
        ->check(CLI::IsMember({"wss", "http"}));
    add("--http-method", "https|http", httpMethod,
        "How forms are posted (default: https).\nWith http the access token travels in the clear")
        ->check(CLI::IsMember({"https", "http"}));
    add("--data-dir", "DIR", device.dataDir,
        "Preferences, cache and log (default: the XDG folders)");
    const CLI::Option* size = add("--window", "WxH", window, "The window's size at the start");
    app.add_flag("--sandbox", options.game.sandbox,
                 "Stand-in adverts and store, for the development server");
    app.add_flag("--headless", device.headless, "Run without a display or sound");

    try {
        app.parse(count, arguments);
        // Inside the try block, so that a bad size is reported like any other wrong option.
        if (*size) device.windowSize = WindowSize(window);
    } catch (const CLI::CallForHelp&) {
        // Help and version requests are ParseErrors as well, so they must be caught before the
        // general case.
        options.answer = app.help();
    } catch (const CLI::CallForVersion&) {
        options.answer = app.version() + '\n';
    } catch (const CLI::ParseError& error) {
        throw std::runtime_error(fmt::format("{} (see --help)", error.what()));
    }
    // Someone who names only a game server should not get texts from the built-in localisation
    // address. It is emptied, which stands for the game server; with neither option given, both
    // built-in addresses remain.
    if (*server && !*localisation) servers.localisationServer.clear();
    // The check has let through only the two listed names, so anything but "http" keeps the
    // default in Options.
    if (protocol == "http") options.game.protocol = ServerProtocol::HTTP;
    if (httpMethod == "http") options.game.httpMethod = HTTPMethod::HTTP;
    return options;
}

}  // namespace brinvale
