/*
 * Runs the promotion server on this machine and keeps the game's client pointed at it. The server
 * is made when first needed and replaced by Choose; after each change its address, account and
 * authority file are copied into the client's settings. Prepare has to run for each new game: the
 * first time it notes the game's own account and the length of the analytics file, and every time
 * it applies again what the script has fixed. Until then there is no account, and
 * PointClientAtServer does nothing.
 */
#include "playtest/local_promotion.h"

#include "platform/analytics/desktop_analytics.h"
#include "platform/net/http_client.h"
#include "platform/os/desktop_os.h"
#include "playtest/arguments.h"
#include "promotion/protocol/server_settings.h"

#include <chrono>
#include <cstdio>
#include <fstream>

namespace playtest {
namespace {

using namespace promotion_server;

constexpr auto longestSettle = std::chrono::seconds(10);
// Kept short against the 10 s above, since Settle looks at its counts and its deadline only
// between two waits.
constexpr int activityWait = 5; // milliseconds

} // namespace

LocalPromotion::LocalPromotion() = default;

LocalPromotion::~LocalPromotion() = default;

void LocalPromotion::Choose(Presence chosen, std::optional<std::filesystem::path> folder) {
    presence = chosen;
    catalogue = std::move(folder);
    // Server() builds the next one from the new choice: at once if a game has been prepared,
    // otherwise when it is first asked for.
    server.reset();
    PointClientAtServer();
}

LocalServer& LocalPromotion::Server() {
    if (!server) {
        // The server's threads write its complaints at once, apart from the game's log.
        const auto complain = [](std::string_view line) { fmt::print(stderr, "promotion server: {}\n", line); };
        // A new server starts with the game's own account, so one that the script set on the
        // server before does not carry over.
        server = std::make_unique<LocalServer>(ServerSetup{.presence = presence,
                                                           .catalogue = catalogue,
                                                           .account = gameAccount.value_or(Account{}),
                                                           .onProblem = complain});
    }
    return *server;
}

void LocalPromotion::SetAccount(Account account) {
    // The server must get the account first, because PointClientAtServer copies it from there to
    // the client.
    Server().SetAccount(std::move(account));
    PointClientAtServer();
}

void LocalPromotion::SetInstalled(const std::string& package, bool isInstalled) {
    // Remembered as well as applied, so that Prepare can repeat it for the next game.
    installed[package] = isInstalled;
    if (isInstalled)
        platform::DesktopOs::Get().installedApps.insert(package);
    else
        platform::DesktopOs::Get().installedApps.erase(package);
}

void LocalPromotion::SetLocale(std::string language, std::string zone) {
    locale = std::pair(std::move(language), std::move(zone));
    platform::DesktopOs::Get().fixedLanguage = locale->first;
    platform::DesktopOs::Get().fixedLocationZone = locale->second;
}

void LocalPromotion::Prepare() {
    const PromotSystem::ServerSettings& configured = PromotSystem::ServerSettings::Current();
    // Done for the first game only. PointClientAtServer writes the local values into these same
    // settings, so a later reading could take them for the game's own.
    if (!gameAccount) {
        gameAccount = Account{configured.appKey, configured.signingSecret};
        analytics = platform::DesktopAnalytics::Get().file;
        std::error_code missing;
        analyticsBefore = std::filesystem::file_size(analytics, missing);
        // On failure file_size returns the largest possible number, which would make each later
        // length look like a file that has been moved.
        if (missing)
            analyticsBefore = 0;
    }
    PointClientAtServer();

    // Calling SetInstalled inside the loop is sound because it assigns to a key that is already in
    // the map and inserts none.
    for (const auto& [package, isInstalled] : installed)
        SetInstalled(package, isInstalled);
    // SetLocale takes its texts by value, so they are copied before it overwrites the pair they
    // come from.
    if (locale)
        SetLocale(locale->first, locale->second);
}

std::vector<std::string> LocalPromotion::AnalyticsLines() const {
    // A full file moves to ".old", so the lines of this process may begin there.
    std::vector<std::string> lines;
    std::error_code missing;
    const uintmax_t length = std::filesystem::file_size(analytics, missing);
    // A file shorter than at the start must be a new one. With 900 bytes before and 200 now, the
    // old file is read from 900 and the new one from 0; with 1000 now, only the last 100 bytes are
    // read.
    const bool moved = !missing && length < analyticsBefore;
    std::vector<std::pair<std::filesystem::path, uintmax_t>> parts;
    if (moved)
        parts.emplace_back(analytics.string() + ".old", analyticsBefore);
    parts.emplace_back(analytics, moved ? 0 : analyticsBefore);
    for (const auto& [file, from] : parts) {
        std::ifstream stream(file, std::ios::binary);
        stream.seekg(static_cast<std::streamoff>(from));
        for (std::string line; std::getline(stream, line);)
            lines.push_back(line);
    }
    return lines;
}

void LocalPromotion::PointClientAtServer() {
    if (!gameAccount)
        return;
    LocalServer& local = Server();
    const Account account = local.CurrentAccount();
    PromotSystem::ServerSettings& settings = PromotSystem::ServerSettings::Current();
    settings.baseAddress = local.Address();
    settings.appKey = account.appKey;
    settings.signingSecret = account.secret;
    settings.caFile = local.AuthorityFile().string();
    platform::HttpClient::Get().SetExtraRoots(local.AuthorityFile());
}

void LocalPromotion::Settle() {
    platform::HttpClient& client = platform::HttpClient::Get();
    const LocalServer& local = Server();
    // Measured on the steady clock, so neither the script's clock nor a change of the system time
    // affects it.
    const auto deadline = std::chrono::steady_clock::now() + longestSettle;
    for (;;) {
        client.Pump();
        // Done when the requests still open are just those that the server holds: with 3 in flight
        // and 2 held, one is still on its way. Handshakes are counted apart, so that equal numbers
        // do not end the wait while a connection is still being set up.
        if (client.InFlight() == local.Held() && local.HandshakesUnderWay() == 0)
            return;
        if (std::chrono::steady_clock::now() > deadline)
            Fail("the promotion server has not settled within {} s: {} requests under way, {} of them held",
                 longestSettle.count(), client.InFlight(), local.Held());
        client.AwaitActivity(activityWait);
    }
}

} // namespace playtest
