/*
 * Runs the local server within the test process and talks to it over real TLS connections. Start()
 * builds a server with the fixture's account and, unless told otherwise, its catalogue folder;
 * Post() and Answer() then send bodies signed for that account. Answers given by the test come
 * before catalogue files, and a plain ok stands in for a missing file. The tests also read the
 * server's record of requests and its counters, through Eventually() where these may change after
 * the client has finished.
 */
#include "promotion/server/local_server.h"

#include "promotion/server/sign_check.h"
#include "support/folders.h"

#include <chrono>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <httplib.h>
#include <netinet/in.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

using namespace promotion_server;
using testing::HasSubstr;

namespace {

using namespace std::chrono_literals;

// Both sides use this account: Start() hands it to the server, and Signed() signs with it by
// default.
const Account account{"0123456789abcdef0123456789abcdef", std::string(64, 'e')};
// Fixed, so that a sign depends on the body and the secret alone. It has 13 digits, and the
// refusal test below sends one with 12.
constexpr std::string_view timestamp = "1767225600000";
constexpr std::string_view ok = R"({"code":"0000","msg":"ok"})";
constexpr std::string_view badSign = R"({"code":"1003","msg":"bad sign"})";

// Asks every 5 ms for up to 5 s, for states that the server reaches in its own time. A condition
// that holds returns at once, so the long limit costs time only on failure.
bool Eventually(const std::function<bool()>& condition) {
    for (auto until = std::chrono::steady_clock::now() + 5s; std::chrono::steady_clock::now() < until;) {
        if (condition())
            return true;
        std::this_thread::sleep_for(5ms);
    }
    // One last look, in case the condition came true during the final sleep.
    return condition();
}

/// Whether a TLS handshake with the server at that port completes, with a client that checks the certificate and its
/// address within the handshake, as the game's client does.
bool HandshakeCompletes(int port, const std::filesystem::path& authority) {
    const std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> context(SSL_CTX_new(TLS_client_method()), SSL_CTX_free);
    SSL_CTX_load_verify_locations(context.get(), authority.c_str(), nullptr);
    // Makes a failed check of the certificate end the handshake itself, so that the result of
    // SSL_connect tells of it.
    SSL_CTX_set_verify(context.get(), SSL_VERIFY_PEER, nullptr);
    const std::unique_ptr<SSL, decltype(&SSL_free)> connection(SSL_new(context.get()), SSL_free);
    // Adds the address to what is checked. Without it the chain and the dates alone would count,
    // and a certificate for another name would pass.
    X509_VERIFY_PARAM_set1_ip_asc(SSL_get0_param(connection.get()), "127.0.0.1");

    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    bool completed = false;
    // A connection that is not taken gives false too, just as a failed handshake does.
    if (connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
        // OpenSSL does not take over a socket set in this way, so it is closed by hand below.
        SSL_set_fd(connection.get(), socket);
        completed = SSL_connect(connection.get()) == 1;
        // OpenSSL forbids SSL_shutdown after a fatal error, so it is called only when the
        // handshake has completed.
        if (completed)
            SSL_shutdown(connection.get());
    }
    close(socket);
    return completed;
}

class LocalServerTest : public testing::Test {
protected:
    // Can be called again within a test: the new server is built before the assignment destroys
    // the old one, so both exist for a moment. Whatever was read from the old one, such as its
    // port, has to be read again.
    void Start(Presence presence = Presence::Answering, bool withCatalogue = true, TlsMode tls = TlsMode::Good) {
        server = std::make_unique<LocalServer>(
            ServerSetup{.presence = presence,
                        .catalogue = withCatalogue ? std::optional(catalogue.path) : std::nullopt,
                        .tls = tls,
                        .account = account,
                        .onProblem = [this](std::string_view line) { problems.emplace_back(line); }});
    }

    int Port() const { return std::stoi(server->Address().substr(server->Address().rfind(':') + 1)); }

    // Makes a new client, and so a new connection, at each call. It trusts the authority file of
    // the current server, so it must not be kept across a Start().
    std::unique_ptr<httplib::SSLClient> Client() const {
        auto client = std::make_unique<httplib::SSLClient>("127.0.0.1", Port());
        client->set_ca_cert_path(server->AuthorityFile().c_str());
        client->enable_server_certificate_verification(true);
        // Bounds the wait for an answer, so that a request the server holds ends as an error and
        // not as a hanging test.
        client->set_read_timeout(2s);
        return client;
    }

    // The sign covers the body and the timestamp but not the path. It comes from the server's own
    // ExpectedSign(), so these tests show that the server applies that function, not that its
    // result is right.
    static std::string Signed(std::string_view path, std::string_view body, const Account& by = account) {
        return fmt::format("{}?timestamp={}&sign={}&appkey={}", path, timestamp,
                           ExpectedSign(body, timestamp, by.secret), by.appKey);
    }

    // The same bytes are signed and sent; a body changed between the two would be refused.
    httplib::Result Post(std::string_view path, const std::string& body = "{}") const {
        return Client()->Post(Signed(path, body), body, "application/json");
    }

    /// The answer's body, or what went wrong.
    std::string Answer(std::string_view path, const std::string& body = "{}") const {
        const httplib::Result result = Post(path, body);
        return result ? result->body : fmt::format("error {}", static_cast<int>(result.error()));
    }

    TemporaryFolder catalogue;
    std::vector<std::string> problems;
    // Declared last and so destroyed first: the server's onProblem writes to problems, which must
    // outlive it, as must the catalogue folder.
    std::unique_ptr<LocalServer> server;
};

TEST_F(LocalServerTest, AnswersTheCatalogueFileOfEachPathWithItsPlaceholdersFilled) {
    // Five bytes, so {size:icon.png} becomes 5 and {md5:icon.png} the MD5 of the text 12345. The
    // placeholders name the file without its media folder.
    catalogue.Write("media/icon.png", "12345");
    catalogue.Write("game/promote/enable.json",
                    R"({"code":"0000","url":"{server}/media/icon.png",)"
                    R"("md5":"{md5:icon.png}","size":"{size:icon.png}","gone":"{md5:x.png}"})");
    catalogue.Write("statistic/game/start.json", R"({"code":"0000","msg":"counted"})");
    Start();

    // The expected text takes the address from the running server, because the port is not known
    // to the test beforehand.
    EXPECT_EQ(Answer("/game/promote/enable"),
              fmt::format(R"({{"code":"0000","url":"{}/media/icon.png",)"
                          R"("md5":"827ccb0eea8a706c4c34a16891f84e7b","size":"5","gone":""}})",
                          server->Address()));
    // A placeholder for a file that is not there becomes empty text, and the problem is reported
    // once with the file's name.
    EXPECT_THAT(problems, testing::ElementsAre(HasSubstr("x.png")));
    EXPECT_EQ(Answer("/statistic/game/start"), R"({"code":"0000","msg":"counted"})");
    // A missing file is the end of the pages, or promotion off.
    EXPECT_EQ(Answer("/game/promote/active/list"), ok);
    EXPECT_EQ(Answer("/statistic/resource/show"), ok);
    EXPECT_EQ(Post("/game/promote/enable")->get_header_value("Content-Type"), "application/json");
}

// A page counts only as a string of digits, so 001 is page 1, while the number 1 without quotes
// and ../1 are no page. A language without a file of its own falls back to game/broadcast.json,
// whereas a page without one gets the plain ok.
TEST_F(LocalServerTest, ChoosesThePageAndTheLanguageFromTheBody) {
    catalogue.Write("game/promote/inactive/list/1.json", R"({"code":"0000","games":[1]})");
    catalogue.Write("game/promote/inactive/list/2.json", R"({"code":"0000","games":[2]})");
    catalogue.Write("game/broadcast.json", R"({"code":"0000","result":"any"})");
    catalogue.Write("game/broadcast/German.json", R"({"code":"0000","result":"de"})");
    Start();

    const struct {
        std::string path, body, answer, chosen;
    } cases[] = {
        {"/game/promote/inactive/list", R"({"page":"2"})", R"({"code":"0000","games":[2]})", "page 2"},
        {"/game/promote/inactive/list", R"({"page":"001"})", R"({"code":"0000","games":[1]})", "page 1"},
        {"/game/promote/inactive/list", R"({"page":"3"})", std::string(ok), "page 3"},
        {"/game/promote/inactive/list", R"({"page":"../1"})", std::string(ok), "page none"},
        {"/game/promote/inactive/list", R"({"page":1})", std::string(ok), "page none"},
        {"/game/broadcast", R"({"lang":"German"})", R"({"code":"0000","result":"de"})", "lang German"},
        {"/game/broadcast", R"({"lang":"English"})", R"({"code":"0000","result":"any"})", "lang English"},
        {"/game/broadcast", R"({"lang":"../German"})", R"({"code":"0000","result":"any"})", "lang none"},
    };
    for (const auto& row : cases) {
        EXPECT_EQ(Answer(row.path, row.body), row.answer) << row.body;
        // The record tells what the server understood, which the answer can't: page 3 and ../1
        // both get the plain ok.
        EXPECT_EQ(server->Requests().back().chosen, row.chosen) << row.body;
    }
}

// The answer follows the order of the request, not of the file: c, x, a gives c and a. The unknown
// x is passed over without an error, and b is left out because nobody asked for it.
TEST_F(LocalServerTest, GivesOnlyTheResourcesOfTheGamesAskedForInTheirOrder) {
    catalogue.Write("game/resource/list.json",
                    R"({"code":"0000","results":[{"game_id":"a","n":1},{"game_id":"b","n":2},{"game_id":"c","n":3}]})");
    Start();
    EXPECT_EQ(Answer("/game/resource/list", R"({"game_ids":[{"game_id":"c"},{"game_id":"x"},{"game_id":"a"}]})"),
              R"({"code":"0000","results":[{"game_id":"c","n":3},{"game_id":"a","n":1}]})");
}

TEST_F(LocalServerTest, RefusesAWrongKeyTimestampOrSignAndCountsIt) {
    Start(Presence::Answering, false);
    const std::string body = R"({"bundle":"org.example.kerbside","platform":"0"})";
    // Made for the full timestamp, so changing a single digit of it in the query is enough to
    // spoil the sign.
    const std::string sign = ExpectedSign(body, timestamp, account.secret);
    const struct {
        std::string query;
        RequestRecord::Verdict verdict;
    } cases[] = {
        {fmt::format("timestamp={}&sign={}&appkey={}", timestamp, sign, account.appKey), RequestRecord::Verdict::Good},
        {fmt::format("timestamp={}&sign={}&appkey={}", timestamp, sign, std::string(32, '0')),
         RequestRecord::Verdict::WrongKey},
        {fmt::format("timestamp=176722560000&sign={}&appkey={}", sign, account.appKey),
         RequestRecord::Verdict::BadTimestamp},
        {fmt::format("timestamp={}&sign={}&appkey={}", "1767225600001", sign, account.appKey),
         RequestRecord::Verdict::WrongSign},
        {fmt::format("timestamp={}&appkey={}", timestamp, account.appKey), RequestRecord::Verdict::WrongSign},
    };
    // The rows also fix the order of the checks. The wrong key comes with a good sign and is named
    // as the key; the timestamp of 12 digits does not fit the sign either, yet the timestamp is
    // what is named.
    for (const auto& row : cases) {
        const httplib::Result result = Client()->Post("/game/promote/enable?" + row.query, body, "application/json");
        ASSERT_TRUE(result) << row.query;
        // The client gets the same answer for all the refusals; only the record tells them apart.
        EXPECT_EQ(result->body, row.verdict == RequestRecord::Verdict::Good ? ok : badSign) << row.query;
        EXPECT_EQ(server->Requests().back().verdict, row.verdict) << row.query;
    }
    // Four of the five rows are refused, and a missing sign counts like a wrong one.
    EXPECT_EQ(server->BadSigns(), 4);
}

TEST_F(LocalServerTest, SignsOverTheRawBodyWithTheCatalogueOrGivenAccount) {
    // The catalogue's account takes the place of the one that Start() passes in, as the two
    // answers below show.
    catalogue.Write("account.json", R"({"appkey":"feedfeedfeedfeedfeedfeedfeedfeed","secret":"abc"})");
    Start();
    const Account own{"feedfeedfeedfeedfeedfeedfeedfeed", "abc"};
    // The odd spaces matter: a server that parsed the body and wrote it out again before signing
    // would lose them and get another sign.
    const std::string body = R"({ "lang" : "Eng lish" })";
    EXPECT_EQ(Client()->Post(Signed("/game/broadcast", body, own), body, "application/json")->body, ok);
    EXPECT_EQ(Answer("/game/broadcast"), badSign);

    // Takes effect on the running server and replaces the catalogue's account.
    server->SetAccount(account);
    EXPECT_EQ(Answer("/game/broadcast"), ok);
}

// The method and the path are judged before the sign: the unsigned requests here get 405 or 404
// and leave the count of bad signs at zero. A path that ends right after /statistic/ names nothing
// and is unknown too.
TEST_F(LocalServerTest, AnswersOtherMethodsWith405AndUnknownPathsWith404) {
    Start();
    const auto client = Client();
    EXPECT_EQ(client->Get("/game/promote/enable")->status, 405);
    EXPECT_EQ(client->Put("/game/promote/enable", "{}", "application/json")->status, 405);
    EXPECT_EQ(client->Post("/media/a.png", "{}", "application/json")->status, 405);
    EXPECT_EQ(Post("/game/promote/other")->status, 404);
    EXPECT_EQ(Post("/statistic/")->status, 404);
    EXPECT_EQ(client->Get("/elsewhere")->status, 404);
    EXPECT_EQ(server->BadSigns(), 0);
}

TEST_F(LocalServerTest, ServesMediaOfSafeNamesOnly) {
    catalogue.Write("media/a.png", "picture");
    catalogue.Write("media/.hidden", "secret");
    catalogue.Write("outside.txt", "secret");
    Start();
    server->Serve("made.jpg", MediaKind::Jpg);
    server->Serve("a.png", MediaKind::Expired);
    // Written after the start and still found below, so the server looks in the folder when a
    // request comes and not just once.
    catalogue.Write("media/b.png", "second");

    const auto client = Client();
    EXPECT_EQ(client->Get("/media/b.png")->body, "second");
    EXPECT_EQ(client->Get("/media/made.jpg")->get_header_value("Content-Type"), "image/jpeg");
    // A name given to the server wins over the catalogue's file.
    EXPECT_EQ(client->Get("/media/a.png")->status, 403);
    // Names with a leading dot, a way out of the folder, plain or percent-encoded, or a subfolder
    // get the same 404 as a file that does not exist. %2e%2e%2F is ../ once decoded.
    for (const std::string path : {"/media/.hidden", "/media/../outside.txt", "/media/%2e%2e%2Foutside.txt",
                                   "/media/sub/a.png", "/media/none.png"})
        EXPECT_EQ(client->Get(path)->status, 404) << path;
}

// /statistic/game/install fits both patterns and gets the longer one's answer, 0002;
// /statistic/game/start fits them as well, but its exact entry wins with 503. A given answer also
// goes before the catalogue's file and has its {server} placeholder filled.
TEST_F(LocalServerTest, GivenAnswersWinExactlyThenByTheLongestPrefix) {
    catalogue.Write("game/promote/enable.json", R"({"code":"0000","from":"file"})");
    Start();
    server->Give("/statistic/*", {.body = R"({"code":"0001"})"});
    server->Give("/statistic/game/*", {.body = R"({"code":"0002"})"});
    server->Give("/statistic/game/start", {.kind = GivenAnswer::Kind::Status, .status = 503});
    server->Give("/game/promote/enable", {.body = R"({"code":"0000","at":"{server}"})"});

    EXPECT_EQ(Answer("/statistic/resource/show"), R"({"code":"0001"})");
    EXPECT_EQ(Answer("/statistic/game/install"), R"({"code":"0002"})");
    const httplib::Result failed = Post("/statistic/game/start");
    EXPECT_EQ(failed->status, 503);
    EXPECT_EQ(failed->body, "");
    EXPECT_EQ(Answer("/game/promote/enable"), fmt::format(R"({{"code":"0000","at":"{}"}})", server->Address()));
    // A bad sign is refused before any answer is given.
    EXPECT_EQ(Client()->Post("/statistic/resource/show?timestamp=1", "{}", "application/json")->body, badSign);
}

// One given page is enough to put all the catalogue's pages aside: page 1 has a file, but it was
// not given, so its list comes back empty.
TEST_F(LocalServerTest, GivenPagesReplaceTheCataloguesPages) {
    catalogue.Write("game/promote/inactive/list/1.json", R"({"code":"0000","games":["file"]})");
    Start();
    server->GivePage(2, R"({"code":"0000","games":["given"]})");
    EXPECT_EQ(Answer("/game/promote/inactive/list", R"({"page":"2"})"), R"({"code":"0000","games":["given"]})");
    EXPECT_EQ(Answer("/game/promote/inactive/list", R"({"page":"1"})"), R"({"code":"0000","msg":"ok","games":[]})");
}

TEST_F(LocalServerTest, DropsTheConnectionInTheMiddleOfAnAnswer) {
    Start(Presence::Answering, false);
    server->Give("/game/broadcast", {.kind = GivenAnswer::Kind::Close});
    const httplib::Result result = Post("/game/broadcast");
    // The client may see an error or a broken answer, depending on how far the sending got. Either
    // will do, as long as the whole ok does not arrive.
    EXPECT_FALSE(result && result->body == ok);
    EXPECT_EQ(server->Requests().back().answer, "closed");
}

// Silence is for what the test has not provided: a given answer and served media still come
// through.
TEST_F(LocalServerTest, SilentServerHoldsRequestsUntilTheClientGoes) {
    Start(Presence::Silent, false);
    server->Give("/statistic/game/start", {.body = std::string(ok)});
    server->Serve("i.png", MediaKind::Png);
    EXPECT_EQ(Answer("/statistic/game/start"), ok);
    EXPECT_EQ(Client()->Get("/media/i.png")->status, 200);

    // The request blocks its caller until the client's time-out, so it runs in a thread while the
    // test watches the server hold it.
    std::thread waiting([this] {
        const auto client = Client();
        client->set_read_timeout(300ms);
        EXPECT_FALSE(client->Post(Signed("/game/promote/enable", "{}"), "{}", "application/json"));
    });
    // An EXPECT and not an ASSERT, because leaving the test here would destroy a thread that has
    // not been joined, which ends the whole program.
    EXPECT_TRUE(Eventually([this] { return server->Held() == 1; }));
    waiting.join();
    // The server notices a client's going a little later, so the count is waited for even after
    // the join.
    EXPECT_TRUE(Eventually([this] { return server->Held() == 0; }));
    EXPECT_EQ(server->Requests().back().path, "/game/promote/enable");
    EXPECT_EQ(server->Requests().back().answer, "held");
}

TEST_F(LocalServerTest, AGivenSilentPathIsHeldOnAnAnsweringServer) {
    Start(Presence::Answering, false);
    server->Give("/game/*", {.kind = GivenAnswer::Kind::Silent});
    const auto client = Client();
    // Shorter than the two seconds from Client(), since this request is bound to run into its
    // time-out.
    client->set_read_timeout(200ms);
    EXPECT_FALSE(client->Post(Signed("/game/promote/enable", "{}"), "{}", "application/json"));
    EXPECT_EQ(Answer("/statistic/game/start"), ok);
}

// The server still has an address, from which Post() takes the port, but connecting to it fails.
// That is another error than the time-out of a silent server.
TEST_F(LocalServerTest, RefusingServerTakesNoConnection) {
    Start(Presence::Refusing);
    const httplib::Result result = Post("/game/promote/enable");
    EXPECT_EQ(result.error(), httplib::Error::Connection);
    EXPECT_THAT(server->Requests(), testing::IsEmpty());
}

TEST_F(LocalServerTest, CountsHandshakesThatTheClientRefuses) {
    for (const TlsMode mode : {TlsMode::Untrusted, TlsMode::WrongName, TlsMode::Expired}) {
        // A new server in each round, so the count of failures starts from zero.
        Start(Presence::Answering, false, mode);
        EXPECT_FALSE(HandshakeCompletes(Port(), server->AuthorityFile()));
        // The client may be done before the server has counted the failure, so both the count and
        // the end of the handshake are waited for.
        EXPECT_TRUE(Eventually([this] { return server->TlsFailures() == 1 && server->HandshakesUnderWay() == 0; }));
        EXPECT_THAT(server->Requests(), testing::IsEmpty());

        // Changes the certificate of the running server: the same port then completes a handshake,
        // and the count stays at 1.
        server->SetTls(TlsMode::Good);
        EXPECT_TRUE(HandshakeCompletes(Port(), server->AuthorityFile()));
        EXPECT_EQ(Answer("/game/promote/enable"), ok);
        EXPECT_EQ(server->TlsFailures(), 1);
    }
}

TEST_F(LocalServerTest, RecordsEveryRequestWithItsQueryBodyAndAnswer) {
    Start(Presence::Answering, false);
    // Neither JSON nor valid UTF-8. The sign is made over the raw bytes, so the request is still
    // good, and merely no page can be read from it.
    const std::string body = "not json \xFF";
    Post("/game/promote/inactive/list", body);
    // Media requests carry no sign, which the record keeps apart from a wrong one as NotSigned.
    Client()->Get("/media/none.png");

    const std::vector<RequestRecord> records = server->Requests();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].method, "POST");
    EXPECT_EQ(records[0].path, "/game/promote/inactive/list");
    EXPECT_EQ(records[0].chosen, "page none");
    EXPECT_EQ(records[0].timestamp, timestamp);
    EXPECT_EQ(records[0].sign, ExpectedSign(body, timestamp, account.secret));
    EXPECT_EQ(records[0].appkey, account.appKey);
    EXPECT_EQ(records[0].verdict, RequestRecord::Verdict::Good);
    EXPECT_EQ(records[0].body, body);
    EXPECT_EQ(records[0].answer, "200 ok");
    EXPECT_EQ(records[1].answer, "404");
    EXPECT_EQ(records[1].verdict, RequestRecord::Verdict::NotSigned);
    // The description of a request is meant to be read by people, so it must not contain the whole
    // app key.
    EXPECT_THAT(Describe(records[0]), testing::AllOf(HasSubstr("page none"), testing::Not(HasSubstr(account.appKey))));
}

} // namespace

namespace {

TEST(LocalServer, StopsEvenWhenItIsStoppedAsSoonAsItStarts) {
    // The unnamed server is destroyed at the end of its own statement, so stopping follows
    // starting with nothing between. Twenty rounds give the threads' timing a chance to vary; a
    // stop that got lost would show as a test that hangs.
    for (int round = 0; round < 20; ++round)
        LocalServer({.presence = Presence::Silent});
}

} // namespace
