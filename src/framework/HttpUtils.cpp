/*
 * Builds GET and POST requests and hands them to the platform's HTTP service through Send. The
 * callback gets either an error or a body, with the other one empty.
 */
#include "framework/HttpUtils.h"

#include "engine/core/Log.h"
#include "engine/core/Utf8.h"
#include "platform/Platform.h"

namespace kelvarin::HttpUtils {

namespace {

using Text = std::optional<std::string>;

void Send(HttpRequest request, OnHttpCompleted onCompleted) {
    Platform::Get().http->Send(std::move(request), [onCompleted = std::move(onCompleted)](const HttpReply& reply) {
        // The callback may be empty, for a request whose outcome nobody needs.
        if (!onCompleted) return;
        reply.succeeded ? onCompleted(std::nullopt, reply.text) : onCompleted(reply.text, std::nullopt);
    });
}

std::string WithQuery(std::string url, const Text& param) {
    // The parameter is appended as it stands, so the caller passes it ready for a URL.
    return param ? url + "?" + *param : std::move(url);
}

}  // namespace

void Post(std::string url, const Form& form, OnHttpCompleted onCompleted) {
    Send({std::move(url), EncodeForm(form), std::string(formContentType)}, std::move(onCompleted));
}

void Get(std::string url, const Text& param, OnHttpCompleted onCompleted) {
    Send({WithQuery(std::move(url), param)}, std::move(onCompleted));
}

void Post(std::string url, const Text& param, std::string jsonBody, OnHttpCompleted onCompleted) {
    Send({WithQuery(std::move(url), param), std::move(jsonBody), "application/json"},
         [onCompleted = std::move(onCompleted)](const Text& err, const Text& body) {
             // Decoding and encoding again gives back the same bytes only for well-formed text;
             // the result affects the log, and the body is passed on unchanged.
             if (body)
                 Log::Info("the reply arrived as {}",
                           Utf8::Encode(Utf8::Decode(*body)) == *body ? "text" : "bytes only");
             if (onCompleted) onCompleted(err, body);
         });
}

}  // namespace kelvarin::HttpUtils
