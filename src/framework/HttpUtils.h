#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/http/Form.h"

/// How the game talks to its server. Every call returns at once and completes in a later frame; nothing is retried.

namespace kelvarin::HttpUtils {

/// Exactly one of the two is set: what went wrong, or the reply.
using OnHttpCompleted =
    std::function<void(const std::optional<std::string>& err, const std::optional<std::string>& body)>;

void Post(std::string url, const Form& form, OnHttpCompleted onCompleted);

/// `param` is the query, without its question mark.
void Get(std::string url, const std::optional<std::string>& param, OnHttpCompleted onCompleted);
void Post(std::string url, const std::optional<std::string>& param, std::string jsonBody, OnHttpCompleted onCompleted);

}  // namespace kelvarin::HttpUtils
