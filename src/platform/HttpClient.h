#pragma once

#include <QByteArray>
#include <QNetworkRequest>
#include <QUrl>

#include <memory>

class QHttpMultiPart;
class QNetworkAccessManager;
class QNetworkReply;

namespace quorvel {

// The HTTP client the cloud services share. A thin wrapper over QNetworkAccessManager that puts
// its configuration's time-outs on every request it builds, so callers never forget them.
// Main thread only, like the access manager inside it.
class HttpClient {
public:
    struct Configuration {
        // Longest wait for the next bytes of a transfer (0: the platform's default, none).
        int requestTimeoutMs = 0;
        // Longest time a whole transfer may take (0: no limit).
        int resourceTimeoutMs = 0;
    };

    HttpClient();
    explicit HttpClient(Configuration configuration);
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    const Configuration& configuration() const { return m_configuration; }
    QNetworkAccessManager& manager() { return *m_manager; }

    // A request for the address with this client's time-outs applied.
    QNetworkRequest request(const QUrl& url) const;
    void applyTimeouts(QNetworkRequest& request) const;

    // Sending through these also enforces the resource time-out: a transfer that is still
    // running when it expires is aborted (its reply finishes with OperationCanceledError).
    QNetworkReply* get(QNetworkRequest request);
    QNetworkReply* post(QNetworkRequest request, const QByteArray& body);
    QNetworkReply* post(QNetworkRequest request, QHttpMultiPart* multiPart);

private:
    QNetworkReply* track(QNetworkReply* reply);

    Configuration m_configuration;
    std::unique_ptr<QNetworkAccessManager> m_manager;
};

// The process-wide client. Until start-up replaces it, a default client made on first use.
HttpClient& sharedHTTPSession();
// Start-up replaces the shared client once, before any window can start a cloud transcription.
void replaceSharedHTTPSession(std::unique_ptr<HttpClient> client);
// The configuration the application installs at launch: 300 s for a request and for a resource.
HttpClient::Configuration launchHTTPConfiguration();

} // namespace quorvel
