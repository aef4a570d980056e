// Serves a catalogue folder as the promotion server, on 127.0.0.1, until it is stopped.

#include "promotion/server/local_server.h"

#include <csignal>
#include <fmt/format.h>
#include <iostream>
#include <mutex>
#include <yaml-cpp/yaml.h>

using namespace promotion_server;

namespace {

/// The account of the game's own configuration, for a catalogue without account.json.
Account GameAccount() {
    try {
        const YAML::Node settings = YAML::LoadFile(PROMOTION_SETTINGS);
        return {settings["appKey"].as<std::string>(""), settings["signingSecret"].as<std::string>("")};
    } catch (const YAML::Exception& problem) {
        std::cerr << fmt::format("promotion-server: the game's account cannot be read from {}: {}\n",
                                 PROMOTION_SETTINGS, problem.what());
        return {};
    }
}

/// One line of standard output, whole, from any of the server's threads.
void PrintLine(const std::string& line) {
    static std::mutex printing;
    const std::scoped_lock guard(printing);
    std::cout << line << std::endl;
}

sigset_t Stops() {
    sigset_t stops;
    sigemptyset(&stops);
    sigaddset(&stops, SIGINT);
    sigaddset(&stops, SIGTERM);
    return stops;
}

} // namespace

int main(int count, char** arguments) {
    if (count != 2) {
        std::cerr << "Serves a promotion catalogue over HTTPS on 127.0.0.1 until stopped.\n"
                     "write: promotion-server DIR\n";
        return EXIT_FAILURE;
    }
    // Blocked before the server's threads start, so that they inherit it and the signal reaches sigwait.
    const sigset_t stops = Stops();
    pthread_sigmask(SIG_BLOCK, &stops, nullptr);

    try {
        const std::filesystem::path folder = arguments[1];
        if (!std::filesystem::is_directory(folder))
            throw std::runtime_error(fmt::format("{} is no folder", folder.string()));
        LocalServer server(
            {.catalogue = folder,
             .account = std::filesystem::exists(folder / "account.json") ? Account{} : GameAccount(),
             .onRequest = [](const RequestRecord& record) { PrintLine(Describe(record)); },
             .onProblem = [](std::string_view line) { std::cerr << "promotion-server: " << line << '\n'; }});
        std::cout << "address " << server.Address() << '\n'
                  << "authority " << server.AuthorityFile().string() << std::endl;
        int stop = 0;
        sigwait(&stops, &stop);
        return EXIT_SUCCESS;
    } catch (const std::exception& failure) {
        std::cerr << "promotion-server: " << failure.what() << '\n';
        return EXIT_FAILURE;
    }
}
