#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kelvarin {

/// The named text fields of a request, in order.
using Form = std::vector<std::pair<std::string, std::string>>;

inline constexpr std::string_view formContentType = "application/x-www-form-urlencoded";

std::string EncodeForm(const Form& form);
Form DecodeForm(std::string_view body);

}  // namespace kelvarin
