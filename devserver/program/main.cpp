/*
 * Starts the development server from its command line and runs it until SIGINT or SIGTERM. Run
 * prepares the data folder, then builds the store, the game server, the certificate and the
 * listener in the order they depend on each other. It prints where it listens and serves in a loop
 * until a signal sets the flag. An exception on the way ends in one line on stderr and exit status
 * 1.
 */
#include "certificate.h"
#include "listener.h"
#include "mailbox.h"
#include "rules/text.h"

#include <fmt/format.h>
#include <sys/stat.h>
#include <CLI/CLI.hpp>

#include <csignal>
#include <filesystem>
#include <random>

namespace brinvale::devserver {
namespace {

struct Options {
    int port = 8443;
    std::string dataDir;
    // Drawn anew for each run unless --seed replaces it.
    uint64_t seed = std::random_device()();
    std::string starter = "new";
    bool listDownloads = false;
};

// The type that a signal handler may portably write.
volatile std::sig_atomic_t stopping = 0;

std::string DefaultDataDir() {
    const char* data = std::getenv("XDG_DATA_HOME");
    // An empty or relative XDG_DATA_HOME is passed over, and HOME decides.
    if (data && data[0] == '/') return fmt::format("{}/brinvale-devserver", data);
    const char* home = std::getenv("HOME");
    if (!home) throw std::runtime_error("HOME is not set; give --data-dir");
    return fmt::format("{}/.local/share/brinvale-devserver", home);
}

/// The name of the locale that the server runs in, as the C library would take it.
std::string LocaleName() {
    // LC_ALL wins over LANG, and an empty variable counts as unset.
    for (const char* variable : {"LC_ALL", "LANG"}) {
        const char* name = std::getenv(variable);
        if (name && *name) return name;
    }
    return "C";
}

void Run(const Options& options) {
    namespace fs = std::filesystem;
    const std::string dataDir = options.dataDir.empty() ? DefaultDataDir() : options.dataDir;
    // The key and the players are for this user's eyes only.
    umask(077);
    // The mask is already in force, so folders created here get mode 0700; one that exists keeps
    // its mode.
    fs::create_directories(dataDir);

    // The content is found relative to the program: one in /usr/bin reads
    // /usr/share/brinvale-devserver.
    const fs::path programs = fs::canonical("/proc/self/exe").parent_path();
    const std::string mailbox = dataDir + "/mailbox";
    Store store(dataDir + "/players.sqlite");
    Dice dice(options.seed);
    GameServer server({
        .contentFolder = programs.parent_path() / "share/brinvale-devserver",
        .store = store,
        .dice = dice,
        .clock = [] { return std::time(nullptr); },
        .starter = options.starter,
        .country = CountryOfLocale(LocaleName()),
        .post = [mailbox](const Letter& letter) { AppendToMailbox(mailbox, letter); },
    });
    const CertificateFiles files = EnsureCertificate(dataDir);
    // Declared after the server, so it is destroyed first, while the server its sessions use still
    // exists.
    Listener listener(server, options.port, files);
    if (options.listDownloads) {
        listener.onDownload = [](const std::string& path) {
            fmt::print("download: {:?}\n", path);
            std::fflush(stdout);
        };
    }

    // Set before the lines below are printed, so a script may send a signal as soon as it has read
    // them.
    for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int) { stopping = 1; });
    // Scripts read these two lines.
    fmt::print("server: 127.0.0.1:{}\nca-file: {}\n", listener.Port(), files.certificate);
    // Output to a pipe is buffered in blocks, and a script waiting for the lines would otherwise
    // hang.
    std::fflush(stdout);
    while (!stopping) listener.Serve();
}

}  // namespace
}  // namespace brinvale::devserver

int main(int count, char** arguments) try {
    brinvale::devserver::Options options;
    CLI::App app(
        "A stand-in for Brinvale's game and localisation servers, for local play and tests.\n"
        "Once it listens, it prints what to give the client as --server and --ca-file.",
        "brinvale-devserver");
    // An option given twice takes its last value. Options copy these defaults when they are added,
    // so this must come first.
    app.option_defaults()->take_last();
    app.add_option("--port", options.port, "The loopback port; 0 takes a free one (default: 8443)")
        ->check(CLI::Range(0, 65535))
        ->option_text("PORT");
    app.add_option("--data-dir", options.dataDir,
                   "Players and certificate (default: in the XDG data folder)")
        ->option_text("DIR");
    app.add_option("--seed", options.seed, "Makes the casts repeatable")->option_text("NUMBER");
    app.add_option("--starter", options.starter, "What a new player owns (default: new)")
        ->check(CLI::IsMember({"new", "veteran"}))
        ->option_text("new|veteran");
    app.add_flag("--list-downloads", options.listDownloads, "Print each file that is asked for");
    // The macro itself returns from main after --help or a bad argument, with the parser's exit
    // code.
    CLI11_PARSE(app, count, arguments);

    brinvale::devserver::Run(options);
} catch (const std::exception& failure) {
    fmt::print(stderr, "brinvale-devserver: {}\n", failure.what());
    return 1;
}
