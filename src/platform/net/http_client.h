#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace platform {

/// One request to a web server, or a read of a file that the game addresses itself.
struct HttpRequest {
    enum class Method { Get, Post };
    /// The schemes that a request may use, also after a redirect.
    enum class Schemes { Web, WebAndFiles };

    Method method = Method::Get;
    std::string address;
    /// Sent as it stands, as application/json, with a POST.
    std::string body;
    Schemes schemes = Schemes::Web;
    /// Redirects followed, to http or https only, and at most 5; with none, a redirect fails the request.
    int maxRedirects = 0;
};

/// How a request ended.
struct HttpResult {
    /// Empty on success; "HTTP 403" for an error status, else what the transport reports.
    std::string error;
    /// 0 when no answer came.
    long status = 0;
    /// Kept for an error status too.
    std::vector<uint8_t> body;

    std::string BodyText() const { return {body.begin(), body.end()}; }
};

class HttpClient;

/// A request under way. Dropping it abandons the request: nothing more is read, and the connection closes.
class HttpTransfer {
public:
    HttpTransfer() = default;
    HttpTransfer(HttpTransfer&& other) noexcept;
    HttpTransfer& operator=(HttpTransfer&& other) noexcept;
    ~HttpTransfer();

    /// Turns true at a client's pump, never inside the call that sent the request.
    bool IsDone() const;
    /// Valid once done.
    const HttpResult& Result() const;

    /// What the client keeps of a transfer; only it sees inside.
    struct State;

private:
    friend class HttpClient;

    explicit HttpTransfer(std::shared_ptr<State> state) : state(std::move(state)) {}

    std::shared_ptr<State> state;
};

/// The run's way to web servers. It verifies every certificate and host name, against the system's roots and the
/// extra ones given, and has no time-out and no retry of its own. It works on the main thread only, and its requests
/// progress only when it is pumped.
class HttpClient {
public:
    static HttpClient& Get();

    HttpClient();
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    /// A file of PEM certificates trusted besides the system's; none when empty.
    void SetExtraRoots(const std::filesystem::path& file);

    HttpTransfer Send(HttpRequest request);
    /// Moves every transfer on as far as it can without waiting, and finishes those that are complete. The game does
    /// this once a frame, before tasks step.
    void Pump();
    /// Waits at most so long for the network, and reads what has come without reporting it: what is complete turns
    /// done at the next pump. A caller that must know the network quiet, such as the scripted player at a frame's end,
    /// waits in this until InFlight() is what it expects.
    void AwaitActivity(int milliseconds);
    /// Transfers sent whose answer is still coming; those that are complete but not yet reported are not counted.
    int InFlight() const;
    /// Transfers sent over the run, for tests.
    int64_t Sent() const;

private:
    friend class HttpTransfer;
    struct Impl;
    std::unique_ptr<Impl> impl;
};

/// The address by which a request reads a file, when it may use files: every byte of the absolute path but the
/// unreserved ones and "/" is percent-encoded, so that a blank or a "#" in a folder's name reads as itself.
std::string FileAddress(const std::filesystem::path& absolute);

} // namespace platform
