#include "promotion/server/local_server.h"

#include "promotion/server/catalogue.h"
#include "promotion/server/sign_check.h"

#include <atomic>
#include <csignal>
#include <fmt/format.h>
#include <httplib.h>
#include <map>
#include <mutex>
#include <netinet/in.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <stdexcept>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace promotion_server {
namespace {

using namespace std::chrono_literals;

constexpr std::string_view okAnswer = R"({"code":"0000","msg":"ok"})";
constexpr std::string_view badSignAnswer = R"({"code":"1003","msg":"bad sign"})";
constexpr std::string_view emptyPageAnswer = R"({"code":"0000","msg":"ok","games":[]})";
constexpr std::string_view jsonType = "application/json";
constexpr std::string_view mediaPrefix = "/media/";
constexpr std::string_view unpromotedPath = "/game/promote/inactive/list";
constexpr std::string_view resourcePath = "/game/resource/list";
constexpr int methodNotAllowed = 405;
constexpr int notFound = 404;
/// Each held request keeps a thread, and a silent server holds every request.
constexpr size_t serverThreads = 48;
/// How often a held request looks whether its client has gone.
constexpr auto heldPoll = 10ms;
/// An idle connection is closed so soon, since the server waits for its connections when it stops.
constexpr time_t idleConnection = 1; // seconds

/// Handshakes begun, and those that never completed. It outlives every connection of its server.
struct Handshakes {
    std::atomic<int> underWay = 0;
    std::atomic<int> failed = 0;
};

/// Marks a connection whose handshake has completed.
char completedMark;

void ForgetConnection(void*, void* state, CRYPTO_EX_DATA*, int, long, void*) {
    if (state && state != &completedMark) {
        auto* handshakes = static_cast<Handshakes*>(state);
        --handshakes->underWay;
        ++handshakes->failed;
    }
}

/// Where a connection notes how far its handshake has come.
int HandshakeIndex() {
    static const int index = SSL_get_ex_new_index(0, nullptr, nullptr, nullptr, ForgetConnection);
    return index;
}

/// A loopback port that is bound and never listens, so that every connection to it is refused at once.
class RefusingPort {
public:
    RefusingPort() : socket(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t length = sizeof address;
        if (socket < 0 || bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            throw std::runtime_error("no loopback port can be taken");
        port = ntohs(address.sin_port);
    }
    ~RefusingPort() { close(socket); }

    int port = 0;

private:
    int socket;
};

/// Waits while the client keeps the connection open, or until the server stops.
void HoldWhileOpen(const httplib::Request& request, const std::atomic<bool>& stopping) {
    const int socket = request.ssl ? SSL_get_fd(request.ssl) : -1;
    while (!stopping && socket >= 0) {
        pollfd watched{.fd = socket, .events = POLLIN | POLLRDHUP};
        if (poll(&watched, 1, static_cast<int>(heldPoll.count())) < 0)
            return;
        if (watched.revents & (POLLRDHUP | POLLHUP | POLLERR | POLLNVAL))
            return;
        char peeked = 0;
        if ((watched.revents & POLLIN) && recv(socket, &peeked, 1, MSG_PEEK | MSG_DONTWAIT) == 0)
            return;
        if (watched.revents & POLLIN)
            std::this_thread::sleep_for(heldPoll);
    }
}

std::string VerdictText(RequestRecord::Verdict verdict) {
    using enum RequestRecord::Verdict;
    switch (verdict) {
    case Good:
        return "signed";
    case WrongKey:
        return "wrong key";
    case BadTimestamp:
        return "bad timestamp";
    case WrongSign:
        return "wrong sign";
    case NotSigned:
        return "not signed";
    }
    return "unknown";
}

/// What the server has been given, besides its catalogue.
struct Given {
    std::map<std::string, GivenAnswer, std::less<>> answers;
    std::map<std::string, std::string, std::less<>> pages;
    std::map<std::string, ServedMedia, std::less<>> media;

    const GivenAnswer* AnswerFor(std::string_view path) const {
        if (const auto exact = answers.find(path); exact != answers.end())
            return &exact->second;
        const GivenAnswer* longest = nullptr;
        size_t longestLength = 0;
        for (const auto& [pattern, answer] : answers) {
            const std::string_view prefix = std::string_view(pattern).substr(0, pattern.size() - 1);
            if (pattern.ends_with('*') && path.starts_with(prefix) && (!longest || prefix.size() > longestLength)) {
                longest = &answer;
                longestLength = prefix.size();
            }
        }
        return longest;
    }
};

/// The catalogue's own account, else the one given.
Account AccountOf(const Catalogue& catalogue, const Account& otherwise) {
    const auto own = catalogue.Account();
    return own ? Account{own->first, own->second} : otherwise;
}

} // namespace

std::string Describe(const RequestRecord& record) {
    constexpr size_t shownKey = 6; // characters
    std::string line = fmt::format("{} {}", record.method, record.path);
    if (!record.chosen.empty())
        line += fmt::format(" ({})", record.chosen);
    if (!record.appkey.empty() || !record.timestamp.empty())
        line += fmt::format(" appkey={}... timestamp={} sign={}", record.appkey.substr(0, shownKey), record.timestamp,
                            record.sign);
    return fmt::format("{}: {}, {} bytes, answered {}", line, VerdictText(record.verdict), record.body.size(),
                       record.answer);
}

struct LocalServer::Impl {
    explicit Impl(ServerSetup setup);
    ~Impl();

    bool SetUpTls(SSL_CTX& context);
    static int ChooseCertificate(SSL* connection, void* self);
    static void NoteHandshake(const SSL* connection, int where, int);

    void Handle(const httplib::Request& request, httplib::Response& response);
    RequestRecord::Verdict Check(const httplib::Request& request) const;
    /// Fills the response and tells how; none when the request is to be held.
    std::optional<std::string> Answer(const httplib::Request& request, RequestRecord& record,
                                      httplib::Response& response);
    std::optional<std::string> AnswerApi(const httplib::Request& request, RequestRecord& record,
                                         httplib::Response& response);
    std::string AnswerMedia(std::string_view name, httplib::Response& response);
    std::string AnswerGiven(const GivenAnswer& given, httplib::Response& response);
    std::string AnswerFromCatalogue(std::string_view path, const httplib::Request& request,
                                    const std::optional<std::filesystem::path>& file, httplib::Response& response);
    void Note(RequestRecord record);

    std::string Fill(std::string_view text) const;
    std::optional<std::string> MediaBytes(std::string_view name) const;
    void Problem(std::string_view line) const;

    ServerSetup setup;
    Catalogue catalogue;
    TestCertificates certificates;
    std::atomic<TlsMode> tls;
    Handshakes handshakes;
    std::atomic<int> held = 0;
    std::atomic<bool> stopping = false;
    std::atomic<bool> listening = true;
    std::string address;

    mutable std::mutex lock;
    Account account;
    Given given;
    std::vector<RequestRecord> records;

    std::optional<RefusingPort> refusing;
    std::unique_ptr<httplib::SSLServer> http;
    std::thread listener;
};

LocalServer::Impl::Impl(ServerSetup given)
    : setup(std::move(given)), catalogue(setup.catalogue), certificates(setup.tls), tls(setup.tls),
      account(AccountOf(catalogue, setup.account)) {
    if (setup.presence == Presence::Refusing) {
        refusing.emplace();
        address = fmt::format("https://127.0.0.1:{}", refusing->port);
        return;
    }

    // A client that goes while its answer is written must not end the process.
    std::signal(SIGPIPE, SIG_IGN);
    http = std::make_unique<httplib::SSLServer>([this](SSL_CTX& context) { return SetUpTls(context); });
    if (!http->is_valid())
        throw std::runtime_error("the promotion server's TLS cannot be set up");
    http->new_task_queue = [] { return new httplib::ThreadPool(serverThreads); };
    http->set_keep_alive_timeout(idleConnection);
    http->set_pre_routing_handler([this](const httplib::Request& request, httplib::Response& response) {
        if (request.method == "GET" || request.method == "POST")
            return httplib::Server::HandlerResponse::Unhandled;
        Handle(request, response);
        return httplib::Server::HandlerResponse::Handled;
    });
    const auto handle = [this](const httplib::Request& request, httplib::Response& response) {
        Handle(request, response);
    };
    http->Get(".*", handle);
    http->Post(".*", handle);

    const int port = http->bind_to_any_port("127.0.0.1");
    if (port <= 0)
        throw std::runtime_error("the promotion server cannot take a port of 127.0.0.1");
    address = fmt::format("https://127.0.0.1:{}", port);
    listener = std::thread([this] {
        http->listen_after_bind();
        listening = false;
    });
}

LocalServer::Impl::~Impl() {
    stopping = true;
    if (http) {
        // A stop before the listener has begun to listen does nothing, so it is said until the listener ends.
        while (listening) {
            http->stop();
            std::this_thread::sleep_for(heldPoll);
        }
        listener.join();
        http.reset();
    }
}

bool LocalServer::Impl::SetUpTls(SSL_CTX& context) {
    SSL_CTX_set_app_data(&context, this);
    SSL_CTX_set_cert_cb(&context, ChooseCertificate, this);
    SSL_CTX_set_info_callback(&context, NoteHandshake);
    return HandshakeIndex() >= 0;
}

int LocalServer::Impl::ChooseCertificate(SSL* connection, void* self) {
    const TestCertificates::Identity shown =
        static_cast<Impl*>(self)->certificates.IdentityFor(static_cast<Impl*>(self)->tls.load());
    return SSL_use_certificate(connection, shown.certificate) == 1 && SSL_use_PrivateKey(connection, shown.key) == 1 &&
           SSL_add1_chain_cert(connection, shown.issuer) == 1;
}

void LocalServer::Impl::NoteHandshake(const SSL* connection, int where, int) {
    auto& self = *static_cast<Impl*>(SSL_CTX_get_app_data(SSL_get_SSL_CTX(connection)));
    auto* mutableConnection = const_cast<SSL*>(connection);
    void* const state = SSL_get_ex_data(connection, HandshakeIndex());
    if ((where & SSL_CB_HANDSHAKE_START) && state == nullptr) {
        ++self.handshakes.underWay;
        SSL_set_ex_data(mutableConnection, HandshakeIndex(), &self.handshakes);
    }
    if ((where & SSL_CB_HANDSHAKE_DONE) && state == &self.handshakes) {
        --self.handshakes.underWay;
        SSL_set_ex_data(mutableConnection, HandshakeIndex(), &completedMark);
    }
}

RequestRecord::Verdict LocalServer::Impl::Check(const httplib::Request& request) const {
    const Account expected = [this] {
        const std::scoped_lock guard(lock);
        return account;
    }();
    using enum RequestRecord::Verdict;
    if (request.get_param_value("appkey") != expected.appKey)
        return WrongKey;
    const std::string timestamp = request.get_param_value("timestamp");
    if (!IsTimestamp(timestamp))
        return BadTimestamp;
    return request.get_param_value("sign") == ExpectedSign(request.body, timestamp, expected.secret) ? Good : WrongSign;
}

void LocalServer::Impl::Handle(const httplib::Request& request, httplib::Response& response) {
    RequestRecord record{.method = request.method,
                         .path = request.path,
                         .timestamp = request.get_param_value("timestamp"),
                         .sign = request.get_param_value("sign"),
                         .appkey = request.get_param_value("appkey"),
                         .body = request.body};
    const std::optional<std::string> answered = Answer(request, record, response);
    record.answer = answered.value_or("held");
    Note(record);
    if (answered)
        return;

    ++held;
    HoldWhileOpen(request, stopping);
    --held;
    // The client has gone, or the server stops: nothing is to be written.
    response.status = -1;
    response.set_header("Connection", "close");
}

void LocalServer::Impl::Note(RequestRecord record) {
    if (setup.onRequest)
        setup.onRequest(record);
    const std::scoped_lock guard(lock);
    records.push_back(std::move(record));
}

std::optional<std::string> LocalServer::Impl::Answer(const httplib::Request& request, RequestRecord& record,
                                                     httplib::Response& response) {
    const std::string_view path = request.path;
    const bool isMedia = path.starts_with(mediaPrefix);
    const bool isGiven = [&] {
        const std::scoped_lock guard(lock);
        return given.AnswerFor(path) != nullptr || (path == unpromotedPath && !given.pages.empty()) ||
               (isMedia && given.media.contains(path.substr(mediaPrefix.size())));
    }();
    if (setup.presence == Presence::Silent && !isGiven)
        return std::nullopt;

    const bool isApi = IsApiPath(path) || (!isMedia && isGiven);
    if ((request.method == "POST" && isApi) || (request.method == "GET" && isMedia)) {
        if (isMedia)
            return AnswerMedia(path.substr(mediaPrefix.size()), response);
        return AnswerApi(request, record, response);
    }
    response.status = isApi || isMedia ? methodNotAllowed : notFound;
    return std::to_string(response.status);
}

std::optional<std::string> LocalServer::Impl::AnswerApi(const httplib::Request& request, RequestRecord& record,
                                                        httplib::Response& response) {
    const Catalogue::Choice choice = catalogue.Choose(request.path, request.body);
    record.chosen = choice.chosen;
    record.verdict = Check(request);

    std::optional<GivenAnswer> answer;
    std::optional<std::string> page;
    {
        const std::scoped_lock guard(lock);
        if (const GivenAnswer* found = given.AnswerFor(request.path))
            answer = *found;
        if (request.path == unpromotedPath && !given.pages.empty()) {
            const std::optional<std::string> number = PageOf(request.body);
            const auto found = number ? given.pages.find(*number) : given.pages.end();
            page = found != given.pages.end() ? found->second : std::string(emptyPageAnswer);
        }
    }
    if ((answer && answer->kind == GivenAnswer::Kind::Silent))
        return std::nullopt;
    if (record.verdict != RequestRecord::Verdict::Good) {
        response.set_content(std::string(badSignAnswer), std::string(jsonType));
        return "1003 bad sign";
    }
    if (page) {
        response.set_content(Fill(*page), std::string(jsonType));
        return "200 given page";
    }
    if (answer)
        return AnswerGiven(*answer, response);
    return AnswerFromCatalogue(request.path, request, choice.file, response);
}

std::string LocalServer::Impl::AnswerGiven(const GivenAnswer& answer, httplib::Response& response) {
    switch (answer.kind) {
    case GivenAnswer::Kind::Status:
        response.status = answer.status;
        return fmt::format("{} given", answer.status);
    case GivenAnswer::Kind::Close: {
        // The length promises more than is ever written, and the provider's refusal drops the connection.
        const std::string half(okAnswer.substr(0, okAnswer.size() / 2));
        response.set_content_provider(okAnswer.size() * 2, std::string(jsonType),
                                      [half](size_t offset, size_t, httplib::DataSink& sink) {
                                          if (offset == 0)
                                              sink.write(half.data(), half.size());
                                          return offset == 0;
                                      });
        return "closed";
    }
    default:
        response.set_content(Fill(answer.body), std::string(jsonType));
        return "200 given";
    }
}

std::string LocalServer::Impl::AnswerFromCatalogue(std::string_view path, const httplib::Request& request,
                                                   const std::optional<std::filesystem::path>& file,
                                                   httplib::Response& response) {
    const std::optional<std::string> text = file ? catalogue.Read(*file) : std::nullopt;
    if (file && !text)
        Problem(fmt::format("{} cannot be read", file->string()));
    if (!text) {
        response.set_content(std::string(okAnswer), std::string(jsonType));
        return "200 ok";
    }
    std::string answer = Fill(*text);
    if (path == resourcePath)
        answer = SelectResources(answer, request.body);
    response.set_content(answer, std::string(jsonType));
    return fmt::format("200 {}", std::filesystem::relative(*file, *setup.catalogue).string());
}

std::string LocalServer::Impl::AnswerMedia(std::string_view name, httplib::Response& response) {
    std::optional<ServedMedia> served;
    {
        const std::scoped_lock guard(lock);
        if (const auto found = given.media.find(name); found != given.media.end())
            served = found->second;
    }
    if (!served && IsMediaName(name)) {
        if (std::optional<std::string> bytes = catalogue.Media(name))
            served = ServedMedia{200, ContentTypeOf(name), std::move(*bytes)};
    }
    if (!served) {
        response.status = notFound;
        return std::to_string(notFound);
    }
    response.status = served->status;
    response.set_content(served->bytes, served->contentType);
    return fmt::format("{} {} bytes", served->status, served->bytes.size());
}

std::optional<std::string> LocalServer::Impl::MediaBytes(std::string_view name) const {
    {
        const std::scoped_lock guard(lock);
        if (const auto found = given.media.find(name); found != given.media.end())
            return found->second.bytes;
    }
    return catalogue.Media(name);
}

std::string LocalServer::Impl::Fill(std::string_view text) const {
    return FillPlaceholders(
        text, address, [this](std::string_view name) { return MediaBytes(name); },
        [this](std::string_view name) {
            Problem(fmt::format("a placeholder names the media {}, which is not served", name));
        });
}

void LocalServer::Impl::Problem(std::string_view line) const {
    if (setup.onProblem)
        setup.onProblem(line);
}

LocalServer::LocalServer(ServerSetup setup) : impl(std::make_unique<Impl>(std::move(setup))) {}

LocalServer::~LocalServer() = default;

std::string LocalServer::Address() const {
    return impl->address;
}

const std::filesystem::path& LocalServer::AuthorityFile() const {
    return impl->certificates.AuthorityFile();
}

Account LocalServer::CurrentAccount() const {
    const std::scoped_lock guard(impl->lock);
    return impl->account;
}

void LocalServer::SetAccount(Account account) {
    const std::scoped_lock guard(impl->lock);
    impl->account = std::move(account);
}

void LocalServer::SetTls(TlsMode mode) {
    impl->tls = mode;
}

void LocalServer::Give(std::string path, GivenAnswer answer) {
    const std::scoped_lock guard(impl->lock);
    impl->given.answers.insert_or_assign(std::move(path), std::move(answer));
}

void LocalServer::GivePage(int page, std::string body) {
    const std::scoped_lock guard(impl->lock);
    impl->given.pages.insert_or_assign(std::to_string(page), std::move(body));
}

void LocalServer::Serve(std::string name, MediaKind kind) {
    ServedMedia made = MakeMedia(kind, name);
    const std::scoped_lock guard(impl->lock);
    impl->given.media.insert_or_assign(std::move(name), std::move(made));
}

std::optional<std::string> LocalServer::MediaServing(std::string_view bytes) const {
    {
        const std::scoped_lock guard(impl->lock);
        for (const auto& [name, served] : impl->given.media)
            if (served.bytes == bytes)
                return name;
    }
    for (const std::string& name : impl->catalogue.MediaNames())
        if (impl->catalogue.Media(name) == bytes)
            return name;
    return std::nullopt;
}

std::vector<RequestRecord> LocalServer::Requests() const {
    const std::scoped_lock guard(impl->lock);
    return impl->records;
}

int LocalServer::BadSigns() const {
    const std::scoped_lock guard(impl->lock);
    return static_cast<int>(std::ranges::count_if(impl->records, &RequestRecord::IsBadlySigned));
}

int LocalServer::TlsFailures() const {
    return impl->handshakes.failed;
}

int LocalServer::Held() const {
    return impl->held;
}

int LocalServer::HandshakesUnderWay() const {
    return impl->handshakes.underWay;
}

} // namespace promotion_server
