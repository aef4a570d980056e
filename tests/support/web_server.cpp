/*
 * Serves HTTP or HTTPS on the local machine from a thread of its own. Start binds the port, begins
 * listening and waits until the server runs; the destructor stops it and joins the thread.
 */
#include "support/web_server.h"

#include <chrono>
#include <fmt/format.h>
#include <stdexcept>

TestWebServer::TestWebServer() : server(std::make_unique<httplib::Server>()), scheme("http") {}

TestWebServer::TestWebServer(const std::filesystem::path& certificate, const std::filesystem::path& key)
    : server(std::make_unique<httplib::SSLServer>(certificate.c_str(), key.c_str())), scheme("https") {
    if (!server->is_valid())
        throw std::runtime_error(fmt::format("The test server cannot use the certificate {}.", certificate.string()));
}

TestWebServer::~TestWebServer() {
    server->stop();
    // Not joinable when Start was never called or threw.
    if (listener.joinable())
        listener.join();
}

void TestWebServer::Start() {
    // Bound before the thread starts, so the port is known once Start returns.
    port = server->bind_to_any_port("127.0.0.1");
    if (port <= 0)
        throw std::runtime_error("The test server found no free port on 127.0.0.1.");
    listener = std::thread([this] { server->listen_after_bind(); });
    while (!server->is_running())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

std::string TestWebServer::Address(std::string_view path) const {
    return fmt::format("{}://127.0.0.1:{}{}", scheme, port, path);
}
