#pragma once

#include "promotion/server/media_kinds.h"
#include "promotion/server/test_certificates.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace promotion_server {

/// The promotion server's account: the app key that requests name and the secret that signs them.
struct Account {
    std::string appKey;
    std::string secret;
};

/// What the server does with what reaches it.
enum class Presence {
    /// Answers from the catalogue folder, or, without one, every API request with {"code":"0000","msg":"ok"}.
    Answering,
    /// Records every request and answers only the paths and media that it is given.
    Silent,
    /// A port of this machine where nothing listens, so that every connection is refused.
    Refusing,
};

/// An answer that a path is given in place of the catalogue's.
struct GivenAnswer {
    enum class Kind {
        /// JSON text with placeholders, with status 200.
        Body,
        /// Held for ever.
        Silent,
        /// That status and an empty body.
        Status,
        /// The connection drops in the middle of the answer.
        Close,
    };

    Kind kind = Kind::Body;
    std::string body;
    int status = 200;
};

/// One request as it reached the server, and how it was answered.
struct RequestRecord {
    enum class Verdict { Good, WrongKey, BadTimestamp, WrongSign, NotSigned };

    std::string method;
    std::string path;
    /// The page or language that chose the answer, such as "page 2" or "lang English"; empty for other paths.
    std::string chosen;
    std::string timestamp;
    std::string sign;
    std::string appkey;
    Verdict verdict = Verdict::NotSigned;
    /// As it was sent, byte for byte.
    std::string body;
    /// "200 game/promote/enable.json", "200 ok", "200 given", "1003 bad sign", "404", "held", "closed", ...
    std::string answer;

    bool IsBadlySigned() const { return verdict != Verdict::Good && verdict != Verdict::NotSigned; }
};

/// One line of the record, without the body and with the app key shortened.
std::string Describe(const RequestRecord& record);

struct ServerSetup {
    Presence presence = Presence::Answering;
    /// The folder of answers; none for the empty server.
    std::optional<std::filesystem::path> catalogue;
    TlsMode tls = TlsMode::Good;
    /// The account when the catalogue has no account.json of its own.
    Account account;
    /// Told of every request once it is decided, on the server's threads.
    std::function<void(const RequestRecord&)> onRequest;
    /// Told of every problem with the server's own files, such as a placeholder that names no media.
    std::function<void(std::string_view line)> onProblem;
};

/// A real HTTPS server on 127.0.0.1, with a certificate authority of its own, that checks the account and the sign of
/// every API request as the promotion server does, answers from a catalogue folder, serves media and records every
/// request. It serves from its own threads from construction on; every operation may be called while it runs.
class LocalServer {
public:
    /// Throws std::runtime_error when it cannot serve.
    explicit LocalServer(ServerSetup setup);
    ~LocalServer();
    LocalServer(const LocalServer&) = delete;
    LocalServer& operator=(const LocalServer&) = delete;

    /// https://127.0.0.1:PORT, with no path.
    std::string Address() const;
    /// The authority that clients are to trust.
    const std::filesystem::path& AuthorityFile() const;
    Account CurrentAccount() const;

    void SetAccount(Account account);
    /// Takes effect at the next connection.
    void SetTls(TlsMode mode);
    /// A path that ends in "*" covers every path that begins with the rest; an exact path wins over those.
    void Give(std::string path, GivenAnswer answer);
    /// The unpromoted list's page; once one is given, a page without one answers an empty list.
    void GivePage(int page, std::string body);
    /// /media/NAME serves that kind's bytes from now on, over the catalogue's file.
    void Serve(std::string name, MediaKind kind);

    /// The name under /media/ that serves exactly these bytes now; the given ones first, in byte order.
    std::optional<std::string> MediaServing(std::string_view bytes) const;

    std::vector<RequestRecord> Requests() const;
    /// API requests with a wrong key, timestamp or sign.
    int BadSigns() const;
    /// Connections whose TLS handshake began and never completed.
    int TlsFailures() const;

    /// Requests that the server holds unanswered, on connections that are still open.
    int Held() const;
    /// Handshakes begun and not yet over.
    int HandshakesUnderWay() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
};

} // namespace promotion_server
