#pragma once

#include "promotion/server/local_server.h"

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace playtest {

/// The promotion server that a script's game talks to, on this machine, and what the script fixes of the desktop for
/// the promotion client. Until a script chooses another, it is a server that never answers, so that nothing leaves
/// the machine. It lasts for the whole process, over restarts of the game.
class LocalPromotion {
public:
    LocalPromotion();
    ~LocalPromotion();
    LocalPromotion(const LocalPromotion&) = delete;
    LocalPromotion& operator=(const LocalPromotion&) = delete;

    /// A new server in place of the one before; its record starts empty.
    void Choose(promotion_server::Presence presence, std::optional<std::filesystem::path> catalogue);
    promotion_server::LocalServer& Server();

    /// The server's account and the client's.
    void SetAccount(promotion_server::Account account);
    /// From now on the desktop's installed-app test answers so for the package.
    void SetInstalled(const std::string& package, bool installed);
    /// The device's language, and its location zone, none when empty.
    void SetLocale(std::string language, std::string zone);

    /// The analytics lines that the games of this process have written.
    std::vector<std::string> AnalyticsLines() const;

    /// Points the game that was just made at the server, and gives it the desktop's fixed answers.
    void Prepare();
    /// Waits until every request sent so far has reached the server and every answer given has been read, except
    /// those that the server holds. Fails after 10 s of real time.
    void Settle();

private:
    void PointClientAtServer();

    promotion_server::Presence presence = promotion_server::Presence::Silent;
    std::optional<std::filesystem::path> catalogue;
    /// The game's own configuration, as the first game read it.
    std::optional<promotion_server::Account> gameAccount;
    std::unique_ptr<promotion_server::LocalServer> server;
    std::map<std::string, bool> installed;
    std::optional<std::pair<std::string, std::string>> locale;
    /// The analytics file, and its length before the first game of this process wrote to it.
    std::filesystem::path analytics;
    uintmax_t analyticsBefore = 0;
};

} // namespace playtest
