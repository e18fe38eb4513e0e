/*
 * Tests HttpClient against two kinds of server: the sandbox service, which is told to misbehave
 * through injected faults, and a bare TCP server whose bytes the tests write by hand. Failures are
 * told apart by the kind in HttpError. The timeout cases do not wait in real time: they move the
 * fixture's clock to just before a limit and then onto it. The last case goes through Api to see
 * the message that a user gets.
 */
#include "support/service_test.h"

#include <QSslKey>
#include <QSslServer>

#include <openssl/pem.h>

namespace dg::test {
namespace {

using Kind = HttpError::Kind;

/// A certificate for 127.0.0.1 that nobody vouches for, followed by its key.
QByteArray selfSignedPem()
{
    // Each OpenSSL object is tied to its own free function, so all are released when the function
    // returns.
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const uchar*>("127.0.0.1"), -1, -1, 0);
    // Issuer and subject are the same name, which together with signing by its own key makes it
    // self-signed.
    X509_set_issuer_name(certificate.get(), name);
    // Valid from an hour ago until an hour from now, so that its dates give no reason to refuse
    // it.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    // Signed last, since the signature covers the fields set above.
    X509_sign(certificate.get(), key.get(), EVP_sha256());

    const std::unique_ptr<BIO, decltype(&BIO_free)> pem(BIO_new(BIO_s_mem()), BIO_free);
    PEM_write_bio_X509(pem.get(), certificate.get());
    PEM_write_bio_PrivateKey(pem.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr);
    char* bytes = nullptr;
    // This points into the BIO's own memory, so the returned array copies the bytes before the BIO
    // is freed.
    const long size = BIO_get_mem_data(pem.get(), &bytes);
    return {bytes, size};
}

QUrl listen(QTcpServer& server, const QString& scheme)
{
    // Without a port given the system picks a free one, which the address then reads back.
    server.listen(QHostAddress::LocalHost);
    return QString("%1://127.0.0.1:%2/").arg(scheme).arg(server.serverPort());
}

QTcpSocket* accept(QTcpServer& server)
{
    waitUntil([&] { return server.hasPendingConnections(); });
    return server.nextPendingConnection();
}

} // namespace

class HttpTest : public SandboxTest {
protected:
    HttpRequest get() const { return {.url = service.origin() + "/sale"}; }
    HttpRequest post() const { return {.method = "POST", .url = get().url, .body = "{}"}; }
    Kind errorOf(const HttpRequest& request) { return failureOf<HttpError>(http->send(request)).kind; }

    /// Waits for the phase with that limit, and lets it run out.
    void expectTimeoutAfter(Duration limit, const Task<HttpResponse>& answer)
    {
        // Only once the nearest timer has this limit has the phase begun; moving the clock sooner
        // would measure the wrong one.
        waitUntil([&] { return clock.nextTimer() == limit; });
        // One millisecond short the request must still be running, and at the limit it must fail.
        clock.advance(limit - 1ms);
        EXPECT_FALSE(answer.isDone());
        clock.advance(1ms);
        EXPECT_EQ(failureOf<HttpError>(answer).kind, Kind::timeout);
    }

    std::shared_ptr<HttpClient> http = std::make_shared<HttpClient>();
    QTcpServer server;
};

TEST_F(HttpTest, APostWhoseConnectionBreaksIsSentOnce)
{
    const HttpRequest signIn{.method = "POST",
                             .url = service.origin() + "/mobile-service/v1/authentication/signin",
                             .body = dumpJson({{"email", sandbox::demoEmail}, {"password", sandbox::demoPassword}})};
    std::size_t sent = 0;
    for (const Fault& fault : {Fault::down(), Fault::dropAfterCommit("/signin"), Fault::cutShort("/signin")}) {
        service.inject(fault);
        EXPECT_EQ(errorOf(signIn), Kind::connection);
        // Leaves time for a repeated request to show up before they are counted.
        idle();
        EXPECT_EQ(service.requests().size(), ++sent);
    }
    // Two of the three broken sign-ins were carried out by the service. A silent repeat would have
    // left more tokens.
    EXPECT_EQ(service.shop().accounts.front().tokens.size(), 2);
}

TEST_F(HttpTest, APostOnAKeptConnectionIsSentOnceToo)
{
    HttpRequest request = post();
    request.url = listen(server, "http");
    const auto first = http->send(request);
    QTcpSocket* socket = accept(server);
    const auto receive = [&] {
        // Peeking leaves the bytes in place until the body has come in whole. They are then read
        // away, so that the next wait cannot be met by the previous request.
        waitUntil([&] { return socket->peek(4096).endsWith("{}"); });
        socket->readAll();
    };
    receive();
    socket->write("HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n");
    await(first);

    const auto second = http->send(request);
    // The second request arrives on the same socket, which shows that the connection was kept.
    receive();
    socket->close();

    EXPECT_EQ(failureOf<HttpError>(second).kind, Kind::connection);
}

TEST_F(HttpTest, ACutOffOrOversizedBodyIsNoSuccess)
{
    const auto body = sandbox::Response::raw(200, QByteArray(2000, 'x'));
    service.inject(Fault::answer("/sale", body));
    HttpRequest request = get();
    // One byte less than the body has.
    request.maxBodySize = 1999;
    EXPECT_EQ(errorOf(request), Kind::tooLarge);

    request.url = listen(server, "http");
    const auto answer = http->send(request);
    QTcpSocket* socket = accept(server);
    waitUntil([&] { return socket->bytesAvailable() > 0; });
    // Ten bytes are promised and five sent, so the end of the connection must not pass for the end
    // of the answer.
    socket->write("HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\n12345");
    socket->disconnectFromHost();
    EXPECT_EQ(failureOf<HttpError>(answer).kind, Kind::connection);
}

TEST_F(HttpTest, ALargeAnswerThatCompressesWellArrives)
{
    const QByteArray catalogue(12 << 20, 'x');
    // qCompress puts four bytes of length before the zlib stream. They are cut off, as the deflate
    // encoding is that stream alone.
    service.inject(Fault::answer(
        "/sale", sandbox::Response::raw(200, qCompress(catalogue).sliced(4), {{"Content-Encoding", "deflate"}})));
    EXPECT_EQ(await(http->send(get())).body.size(), catalogue.size());
}

TEST_F(HttpTest, KeepsNoCookieAndStatesTheLengthOfAnEmptyPost)
{
    service.inject(Fault::answer("/sale", {Json::object(), 200, {{"Set-Cookie", "id=1"}}}));
    EXPECT_EQ(await(http->send(get())).headers.value("set-cookie"), "id=1");
    // The answer before this one set a cookie, so a client that kept it would send it here.
    await(http->send({.method = "POST", .url = get().url}));

    EXPECT_FALSE(lastRequest().headers.value("Cookie"));
    EXPECT_EQ(lastRequest().headers.value("Content-Length"), "0");
}

TEST_F(HttpTest, OpensNothingButWebAddresses)
{
    // Other schemes, an address without a scheme, and one without a host.
    for (const char* address : {"file:///etc/hostname", "data:,x", "qrc:/x", "/sale", "http:///sale"})
        EXPECT_EQ(errorOf({.url = QUrl(address)}), Kind::invalidRequest) << address;
}

TEST_F(HttpTest, TimesOutWhileConnecting)
{
    // The handshake is never answered.
    const auto answer = http->send({.url = listen(server, "https")});
    // The connection is accepted as plain TCP, so the client goes on waiting for the TLS
    // handshake.
    accept(server);
    expectTimeoutAfter(15s, answer);
}

TEST_F(HttpTest, TimesOutWhileSending)
{
    const auto answer = http->send(
        {.method = "POST", .url = listen(server, "http"), .body = QByteArray(64 << 20, 'x'), .sendTimeout = 20s});
    // 64 MiB is more than the sockets' buffers take, and a server that reads next to nothing
    // leaves the client stuck in sending.
    accept(server)->setReadBufferSize(1);
    expectTimeoutAfter(20s, answer);
}

TEST_F(HttpTest, TimesOutWhileWaitingForTheAnswer)
{
    service.inject(Fault::hold("/sale"));
    expectTimeoutAfter(30s, http->send(get()));
    expectTimeoutAfter(30s, http->send(post()));
}

TEST_F(HttpTest, AnAnswerThatDripsLastsUntilTheTotalLimit)
{
    const auto answer = http->send({.url = listen(server, "http"), .totalTimeout = 70s});
    QTcpSocket* socket = accept(server);
    socket->write("HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\n");
    for (int i = 0; i < 2; ++i) {
        // The 30 s limit between bytes starts anew with each byte, while the total runs on. Two
        // steps of 25 s make 50, so 20 of the 70 s are left and the total now runs out first.
        waitUntil([&] { return clock.nextTimer() == 30s; });
        clock.advance(25s);
        socket->write("x");
    }
    expectTimeoutAfter(20s, answer);
}

TEST_F(HttpTest, RefusesACertificateThatNobodyVouchesFor)
{
    const QByteArray pem = selfSignedPem();
    QSslConfiguration identity = QSslConfiguration::defaultConfiguration();
    identity.setLocalCertificate(QSslCertificate(pem));
    identity.setPrivateKey(QSslKey(pem, QSsl::Ec));
    // This is the server's side: it asks the client for no certificate.
    identity.setPeerVerifyMode(QSslSocket::VerifyNone);
    QSslServer secure;
    secure.setSslConfiguration(identity);
    const QUrl url = listen(secure, "https");

    // The server is sound: a client that checks nothing gets through.
    QSslSocket careless;
    careless.setPeerVerifyMode(QSslSocket::VerifyNone);
    careless.connectToHostEncrypted(url.host(), secure.serverPort());
    waitUntil([&] { return careless.isEncrypted(); });

    // The address and the client are as good as those above, so only the certificate can be the
    // reason for the failure.
    const auto api = std::make_shared<Api>(ApiConfig{url.toString()}, std::make_shared<FakeSession>(), http);
    EXPECT_EQ(failureOf<ConnectionFailure>(api->req([](const Json&) { return 0; }, NetworkMethod::get, "sale")).message,
              "Sertifikat keamanan server tidak valid. Koneksi dihentikan.");
}

} // namespace dg::test
