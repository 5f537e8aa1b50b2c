/*
 * Turns named fields into form text and back with libcurl's percent encoding. Names and values are
 * escaped one by one before joining, and split before unescaping, so a '&' or '=' inside them is
 * not taken for a separator.
 */
#include "platform/http/Form.h"

#include <algorithm>
#include <memory>

#include <curl/curl.h>

#include "engine/core/Failure.h"
#include "engine/core/Strings.h"

namespace kelvarin {

namespace {

using CurlText = std::unique_ptr<char, void (*)(void*)>;

std::string Escape(const std::string& text) {
    const CurlText escaped(curl_easy_escape(nullptr, text.c_str(), static_cast<int>(text.size())), curl_free);
    if (!escaped) throw Failure("a form field of {} bytes cannot be encoded", text.size());
    return escaped.get();
}

std::string Unescape(std::string_view escaped) {
    std::string text(escaped);
    // This comes before the percent decoding, so that an encoded plus survives: "a+b%2Bc" becomes
    // "a b+c".
    std::ranges::replace(text, '+', ' ');
    int length = 0;
    const CurlText plain(curl_easy_unescape(nullptr, text.c_str(), static_cast<int>(text.size()), &length), curl_free);
    if (!plain) throw Failure("a form field of {} bytes cannot be decoded", text.size());
    return {plain.get(), static_cast<size_t>(length)};
}

}  // namespace

std::string EncodeForm(const Form& form) {
    std::string body;
    for (const auto& [name, value] : form)
        body += fmt::format("{}{}={}", body.empty() ? "" : "&", Escape(name), Escape(value));
    return body;
}

// A field without '=' is dropped. The first '=' divides, so "a=b=c" gives "a" the value "b=c".
Form DecodeForm(std::string_view body) {
    Form form;
    for (const std::string_view field : Split(body, '&'))
        if (const size_t equals = field.find('='); equals != std::string_view::npos)
            form.emplace_back(Unescape(field.substr(0, equals)), Unescape(field.substr(equals + 1)));
    return form;
}

}  // namespace kelvarin
