#include "platform/net/http_client.h"

#include "engine/core/log.h"
#include "engine/core/per_run.h"

#include <algorithm>
#include <array>
#include <curl/curl.h>
#include <fstream>
#include <map>
#include <mutex>
#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <sstream>
#include <utility>

namespace platform {

struct HttpTransfer::State {
    /// None once the transfer is done or abandoned, or once its client is gone.
    HttpClient::Impl* owner = nullptr;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    /// Curl reads a POST body from here while the transfer runs.
    std::string body;
    std::array<char, CURL_ERROR_SIZE> errorText{};
    HttpResult result;
    bool done = false;
    /// For the list of ended transfers, which must not keep a dropped one alive.
    std::weak_ptr<State> self;
};

namespace {

using State = HttpTransfer::State;

constexpr std::string_view pemBegin = "-----BEGIN CERTIFICATE-----";
/// The most that any request may follow.
constexpr int maxRedirects = 5;

void StartCurlOnce() {
    static std::once_flag started;
    std::call_once(started, [] {
        if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK)
            throw std::runtime_error("The web client could not start.");
    });
}

size_t KeepBytes(char* bytes, size_t size, size_t count, void* state) {
    std::vector<uint8_t>& body = static_cast<State*>(state)->result.body;
    body.insert(body.end(), bytes, bytes + size * count);
    return size * count;
}

/// Adds the extra roots to the store that curl has already filled with the system's.
CURLcode AddRoots(CURL*, void* sslContext, void* pemText) {
    const std::string& pem = *static_cast<const std::string*>(pemText);
    X509_STORE* store = SSL_CTX_get_cert_store(static_cast<SSL_CTX*>(sslContext));
    BIO* source = BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size()));
    if (!source)
        return CURLE_OUT_OF_MEMORY;

    while (X509* certificate = PEM_read_bio_X509(source, nullptr, nullptr, nullptr)) {
        X509_STORE_add_cert(store, certificate);
        X509_free(certificate);
    }
    BIO_free(source);
    ERR_clear_error();
    return CURLE_OK;
}

/// The number of certificates that the PEM text holds.
int CountCertificates(const std::string& pem) {
    BIO* source = BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size()));
    int count = 0;
    while (X509* certificate = source ? PEM_read_bio_X509(source, nullptr, nullptr, nullptr) : nullptr) {
        X509_free(certificate);
        ++count;
    }
    BIO_free(source);
    ERR_clear_error();
    return count;
}

std::string ErrorOf(const State& state, CURLcode code) {
    if (code != CURLE_OK)
        return state.errorText[0] ? std::string(state.errorText.data()) : curl_easy_strerror(code);
    if (state.result.status >= 400)
        return fmt::format("HTTP {}", state.result.status);
    return "";
}

bool IsUnreserved(unsigned char byte) {
    const bool letterOrDigit =
        (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || (byte >= '0' && byte <= '9');
    return letterOrDigit || byte == '-' || byte == '.' || byte == '_' || byte == '~';
}

} // namespace

struct HttpClient::Impl {
    CURLM* multi = nullptr;
    std::map<CURL*, State*> running;
    /// Transfers whose answer has been read in full, or that failed, and that the next pump reports.
    std::vector<std::weak_ptr<State>> ended;
    /// The extra roots as PEM text; empty for none.
    std::string extraRoots;
    int64_t sent = 0;

    void Configure(State& state, const HttpRequest& request);
    /// Reads and sends what it can without waiting.
    void Progress();
    void End(CURL* easy, CURLcode code);
    void Release(State& state);
};

void HttpClient::Impl::Configure(State& state, const HttpRequest& request) {
    CURL* easy = state.easy;
    curl_easy_setopt(easy, CURLOPT_URL, request.address.c_str());
    // A libcurl that cannot keep a request to its schemes and certificates is not used at all.
    const std::array safeties{
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR,
                         request.schemes == HttpRequest::Schemes::Web ? "https,http" : "https,http,file"),
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "https,http"),
        // With none allowed, a redirect fails the request rather than passing for its answer.
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L),
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, static_cast<long>(std::clamp(request.maxRedirects, 0, maxRedirects))),
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L),
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L),
    };
    if (std::ranges::any_of(safeties, [](CURLcode code) { return code != CURLE_OK; }))
        throw std::runtime_error("This libcurl cannot keep a request to its schemes and verify its certificates.");
    curl_easy_setopt(easy, CURLOPT_VERBOSE, 0L);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // The game talks to its own servers only, never through a proxy that the environment names.
    curl_easy_setopt(easy, CURLOPT_PROXY, "");
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, state.errorText.data());
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, KeepBytes);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &state);
    curl_easy_setopt(easy, CURLOPT_PRIVATE, &state);

    if (!extraRoots.empty()) {
        // A shared store of roots would keep the extra ones for requests that were not given them.
        curl_easy_setopt(easy, CURLOPT_CA_CACHE_TIMEOUT, 0L);
        curl_easy_setopt(easy, CURLOPT_SSL_CTX_FUNCTION, AddRoots);
        curl_easy_setopt(easy, CURLOPT_SSL_CTX_DATA, &extraRoots);
    }

    if (request.method == HttpRequest::Method::Post) {
        // An empty Expect keeps curl from waiting for a go-ahead before a larger body.
        state.headers = curl_slist_append(state.headers, "Content-Type: application/json");
        state.headers = curl_slist_append(state.headers, "Expect:");
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, state.headers);
        curl_easy_setopt(easy, CURLOPT_POST, 1L);
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, state.body.data());
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(state.body.size()));
    }
}

void HttpClient::Impl::Progress() {
    int stillRunning = 0;
    curl_multi_perform(multi, &stillRunning);

    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(multi, &left))
        if (message->msg == CURLMSG_DONE)
            End(message->easy_handle, message->data.result);
}

void HttpClient::Impl::End(CURL* easy, CURLcode code) {
    const auto found = running.find(easy);
    if (found == running.end())
        return;

    State& state = *found->second;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &state.result.status);
    state.result.error = ErrorOf(state, code);
    Release(state);
    ended.push_back(state.self);
}

void HttpClient::Impl::Release(State& state) {
    curl_multi_remove_handle(multi, state.easy);
    curl_easy_cleanup(state.easy);
    curl_slist_free_all(state.headers);
    running.erase(state.easy);
    state.easy = nullptr;
    state.headers = nullptr;
    state.owner = nullptr;
}

HttpTransfer::HttpTransfer(HttpTransfer&& other) noexcept : state(std::move(other.state)) {}

HttpTransfer& HttpTransfer::operator=(HttpTransfer&& other) noexcept {
    if (this != &other) {
        HttpTransfer abandoned(std::move(*this));
        state = std::move(other.state);
    }
    return *this;
}

HttpTransfer::~HttpTransfer() {
    // Removing an unfinished transfer closes its connection, and it is never reported.
    if (state && state->owner)
        state->owner->Release(*state);
}

bool HttpTransfer::IsDone() const {
    return state && state->done;
}

const HttpResult& HttpTransfer::Result() const {
    static const HttpResult none;
    return IsDone() ? state->result : none;
}

HttpClient& HttpClient::Get() {
    static engine::PerRun<HttpClient> client;
    return *client;
}

HttpClient::HttpClient() : impl(std::make_unique<Impl>()) {
    StartCurlOnce();
    impl->multi = curl_multi_init();
    if (!impl->multi)
        throw std::runtime_error("The web client could not start.");
}

HttpClient::~HttpClient() {
    while (!impl->running.empty())
        impl->Release(*impl->running.begin()->second);
    curl_multi_cleanup(impl->multi);
}

void HttpClient::SetExtraRoots(const std::filesystem::path& file) {
    impl->extraRoots.clear();
    if (file.empty())
        return;

    std::ifstream input(file, std::ios::binary);
    std::stringstream text;
    text << input.rdbuf();
    std::string pem = text.str();
    if (!input || pem.find(pemBegin) == std::string::npos || CountCertificates(pem) == 0) {
        engine::LogError("The trusted certificates in {} could not be read, so only the system's are trusted.",
                         file.string());
        return;
    }
    impl->extraRoots = std::move(pem);
}

HttpTransfer HttpClient::Send(HttpRequest request) {
    auto state = std::make_shared<State>();
    state->self = state;
    state->body = std::move(request.body);
    state->easy = curl_easy_init();
    if (!state->easy)
        throw std::runtime_error("The web client could not make a request.");

    try {
        impl->Configure(*state, request);
        if (curl_multi_add_handle(impl->multi, state->easy) != CURLM_OK)
            throw std::runtime_error("The web client could not send a request.");
    } catch (...) {
        curl_easy_cleanup(state->easy);
        curl_slist_free_all(state->headers);
        throw;
    }
    state->owner = impl.get();
    impl->running[state->easy] = state.get();
    ++impl->sent;
    return HttpTransfer(std::move(state));
}

void HttpClient::Pump() {
    impl->Progress();
    // A transfer dropped since it ended is gone, and nobody hears of it.
    for (const std::weak_ptr<State>& ended : std::exchange(impl->ended, {}))
        if (const std::shared_ptr<State> state = ended.lock())
            state->done = true;
}

void HttpClient::AwaitActivity(int milliseconds) {
    if (impl->running.empty())
        return;
    curl_multi_poll(impl->multi, nullptr, 0, milliseconds, nullptr);
    impl->Progress();
}

int HttpClient::InFlight() const {
    return static_cast<int>(impl->running.size());
}

int64_t HttpClient::Sent() const {
    return impl->sent;
}

std::string FileAddress(const std::filesystem::path& absolute) {
    std::string address = "file://";
    for (const unsigned char byte : std::filesystem::absolute(absolute).string())
        address +=
            IsUnreserved(byte) || byte == '/' ? std::string(1, static_cast<char>(byte)) : fmt::format("%{:02X}", byte);
    return address;
}

} // namespace platform
