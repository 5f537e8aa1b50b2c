/*
 * Runs requests on libcurl's multi interface, so that the game can go on while they are under way.
 * `Send` wraps a request in a `Transfer`, which sets up an easy handle and joins it to the shared
 * multi handle. `Poll` moves them all along and turns each finished one into a reply in the inbox,
 * after which the transfer is erased. Libcurl keeps raw pointers into a transfer, so it must stay
 * at one address: it cannot be copied, and it lives in a list.
 */
#include "platform/http/CurlTransport.h"

#include <algorithm>
#include <memory>

#include <curl/curl.h>

#include "engine/core/Failure.h"

namespace kelvarin {

/// One request, from being handed to libcurl until it has finished.
class CurlTransport::Transfer {
public:
    Completion done;

    // If a step throws, the destructor does not run, but the members still free the handle and the
    // headers. Joining the multi handle comes last, so a transfer that failed is never left in it.
    Transfer(CURLM* multi, const CurlSettings& settings, HttpRequest request, Completion completion)
        : done(std::move(completion)), _multi(multi), _request(std::move(request)), _room(settings.largestReply) {
        if (!_easy) throw Failure("cannot start a request");
        Set(CURLOPT_URL, _request.url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, "http,https");
        Set(CURLOPT_TIMEOUT_MS, static_cast<long>(settings.timeout.count()));
        // Keeps libcurl from using signals for its timeouts, which would concern the whole
        // process.
        Set(CURLOPT_NOSIGNAL, 1L);
        // Without this, giving up on a name that does not resolve waits for the resolver.
        Set(CURLOPT_QUICK_EXIT, 1L);
        Set(CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        Set(CURLOPT_WRITEDATA, this);
        ChooseCertificates(settings.trustedCertificates);
        if (_request.body) SetBody();
        if (curl_multi_add_handle(_multi, Handle()) != CURLM_OK) throw Failure("cannot start a request");
    }
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    // The easy handle must leave the multi handle before its cleanup, which follows this body as
    // the members are destroyed.
    ~Transfer() { curl_multi_remove_handle(_multi, Handle()); }

    CURL* Handle() const { return _easy.get(); }

    HttpReply TakeReply(CURLcode result) {
        if (result == CURLE_WRITE_ERROR) return {false, "the reply is too large"};
        if (result != CURLE_OK) return {false, curl_easy_strerror(result)};
        long status = 0;
        curl_easy_getinfo(Handle(), CURLINFO_RESPONSE_CODE, &status);
        return HttpReply::FromStatus(status, std::move(_received));
    }

private:
    template <class Value>
    void Set(CURLoption option, Value value) {
        const CURLcode result = curl_easy_setopt(Handle(), option, value);
        if (result != CURLE_OK) throw Failure("cannot set up a request: {}", curl_easy_strerror(result));
    }

    void ChooseCertificates(const std::filesystem::path& trusted) {
        if (!trusted.empty()) return Set(CURLOPT_CAINFO, trusted.c_str());
        // Reading the system's bundle takes several frames. From its folder only the one certificate needed is read.
        char* folder = nullptr;
        curl_easy_getinfo(Handle(), CURLINFO_CAPATH, &folder);
        if (folder) Set(CURLOPT_CAINFO, nullptr);
    }

    void SetBody() {
        _headers.reset(curl_slist_append(nullptr, ("Content-Type: " + _request.contentType).c_str()));
        // An empty value keeps libcurl from adding this header to a large post.
        curl_slist_append(_headers.get(), "Expect:");
        Set(CURLOPT_HTTPHEADER, _headers.get());
        // Libcurl does not copy the body but reads it from `_request` while sending. The explicit
        // size lets it hold zero bytes.
        Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(_request.body->size()));
        Set(CURLOPT_POSTFIELDS, _request.body->data());
    }

    // `_room` counts down over all the pieces of a reply: with 10 bytes left, a piece of 8 leaves
    // 2, and a next piece of 3 ends the transfer with a write error.
    static size_t Receive(char* data, size_t /*one*/, size_t length, void* self) {
        auto& transfer = *static_cast<Transfer*>(self);
        if (length > transfer._room) return CURL_WRITEFUNC_ERROR;
        transfer._room -= length;
        transfer._received.append(data, length);
        return length;
    }

    CURLM* _multi;
    HttpRequest _request;
    size_t _room;
    std::string _received;
    std::unique_ptr<curl_slist, void (*)(curl_slist*)> _headers{nullptr, curl_slist_free_all};
    // Declared after the headers and so destroyed before them, as the handle points to their list.
    std::unique_ptr<CURL, void (*)(CURL*)> _easy{curl_easy_init(), curl_easy_cleanup};
};

CurlTransport::CurlTransport(Inbox& inbox, CurlSettings settings) : _inbox(inbox), _settings(std::move(settings)) {
    _multi = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK ? curl_multi_init() : nullptr;
    if (!_multi) throw Failure("cannot start the HTTP client");
}

CurlTransport::~CurlTransport() {
    // Each transfer takes itself out of the multi handle, so they go while it still exists. Their
    // completions are not called.
    _transfers.clear();
    curl_multi_cleanup(_multi);
    curl_global_cleanup();
}

void CurlTransport::Send(HttpRequest request, Completion done) {
    _transfers.emplace_back(_multi, _settings, std::move(request), std::move(done));
}

void CurlTransport::Poll() {
    if (_transfers.empty()) return;
    int count = 0;
    curl_multi_perform(_multi, &count);
    while (const CURLMsg* message = curl_multi_info_read(_multi, &count)) {
        if (message->msg != CURLMSG_DONE) continue;
        const auto transfer = std::ranges::find(_transfers, message->easy_handle, &Transfer::Handle);
        // Erasing the transfer makes the message invalid, so the result and the received text are
        // taken out first.
        _inbox.Post(std::bind_front(std::move(transfer->done), transfer->TakeReply(message->data.result)));
        _transfers.erase(transfer);
    }
}

}  // namespace kelvarin
