#pragma once

#include <filesystem>
#include <httplib.h>
#include <memory>
#include <string>
#include <string_view>
#include <thread>

/// A web server on 127.0.0.1 for tests of the game's web client. A test gives it routes, starts it, and then the
/// routes answer on the server's own threads until it goes.
class TestWebServer {
public:
    /// Plain HTTP.
    TestWebServer();
    /// HTTPS, showing the certificate chain in one PEM file and signing with the key in another.
    TestWebServer(const std::filesystem::path& certificate, const std::filesystem::path& key);
    ~TestWebServer();
    TestWebServer(const TestWebServer&) = delete;

    /// Set before Start, for the routes are not guarded.
    httplib::Server& Routes() { return *server; }
    /// On a free port; throws std::runtime_error when there is none.
    void Start();

    /// The address of a path here, such as "http://127.0.0.1:40123/media/a.png".
    std::string Address(std::string_view path) const;
    int Port() const { return port; }

private:
    std::unique_ptr<httplib::Server> server;
    std::string scheme;
    int port = 0;
    std::thread listener;
};
