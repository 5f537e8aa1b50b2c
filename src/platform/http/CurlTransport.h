#pragma once

#include <chrono>
#include <filesystem>
#include <list>

#include "platform/Inbox.h"
#include "platform/http/HttpTransport.h"

namespace kelvarin {

/// The limits that every request over the network is held to.
struct CurlSettings {
    /// For the whole of a request.
    std::chrono::milliseconds timeout = std::chrono::seconds(20);
    /// In bytes. The largest real reply, a late cloud save, is a small part of this.
    size_t largestReply = 4 << 20;
    /// The certificates to trust in place of the system's.
    std::filesystem::path trustedCertificates;
};

/// Real HTTP and HTTPS through libcurl. It speaks no other protocol, follows no redirection and checks certificates.
class CurlTransport : public HttpTransport {
public:
    explicit CurlTransport(Inbox& inbox, CurlSettings settings = {});
    CurlTransport(const CurlTransport&) = delete;
    CurlTransport& operator=(const CurlTransport&) = delete;
    ~CurlTransport() override;

    void Send(HttpRequest request, Completion done) override;
    void Poll() override;

private:
    class Transfer;

    Inbox& _inbox;
    CurlSettings _settings;
    void* _multi;
    std::list<Transfer> _transfers;
};

}  // namespace kelvarin
