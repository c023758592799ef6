/*
 * Runs the game server as a process: it reads the command line, starts the server and its HTTP
 * front, prints the base URL and waits for a signal. It exits with 0 after the signal and with 1
 * when an exception ends the run.
 */
#include <signal.h>
#include <sodium.h>

#include <CLI/CLI.hpp>
#include <cstdio>

#include "Platform/Base/Console.h"
#include "Server/HttpFront.h"

namespace {

using namespace Tamberlis;

constexpr int HttpPort = 39118;
constexpr int HttpsPort = 39119;

uint64_t SecureBits() {
    uint64_t bits = 0;
    randombytes_buf(&bits, sizeof bits);
    return bits;
}

/// Serves until the process is interrupted or told to end.
void Run(const Server::Options& options, const Server::HttpSettings& http) {
    sigset_t endings;
    sigemptyset(&endings);
    sigaddset(&endings, SIGINT);
    sigaddset(&endings, SIGTERM);
    // Must come before the first thread starts, because threads inherit the mask. Otherwise a
    // signal could end the process at once instead of waiting for sigwait, and no destructor would
    // run.
    pthread_sigmask(SIG_BLOCK, &endings, nullptr);

    // Declared before the front and thus destroyed after it, as requests use it until the front
    // has stopped.
    Server::GameServer game(options);
    const Server::HttpFront front(game, http);
    fmt::print("{}://127.0.0.1:{}{}\n", http.Certificate.empty() ? "http" : "https", front.Port(), game.PathPrefix);
    // Output to a pipe is buffered, so a program waiting for the URL would not see it while
    // sigwait blocks.
    std::fflush(stdout);
    int received = 0;
    sigwait(&endings, &received);
}

} // namespace

int main(int argc, char** argv) {
    Server::Options options{.LocalZone = {Clock::Zone()}, .RandomBits = SecureBits};
    Server::HttpSettings http;
    CLI::App app("Kibo's game server, on loopback. It prints its base URL once it listens.");
    app.add_option("--data", options.Folder, "The folder of the database")->required();
    auto* port = app.add_option("--port", http.Port, "39118, or 39119 for HTTPS; 0 takes a free one")
                     ->check(CLI::Range(0, 65535));
    auto* certificate = app.add_option("--cert", http.Certificate, "Speak HTTPS with this PEM certificate");
    // Each of the two options requires the other.
    certificate->needs(app.add_option("--key", http.Key, "The certificate's private key")->needs(certificate));
    app.add_flag("--debug-grant", options.DebugGrant, "Let the app's debug console grant items");
    CLI11_PARSE(app, argc, argv);
    // Tests whether the option was given, not its value, so an explicit 0 still asks for a free
    // port.
    if (!*port) http.Port = *certificate ? HttpsPort : HttpPort;

    try {
        Run(options, http);
        return 0;
    } catch (const std::exception& error) {
        Console::Error(error.what());
        return 1;
    }
}
