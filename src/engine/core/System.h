#pragma once

#include <filesystem>
#include <string>

/// What the operating system is asked for, apart from the window.
namespace kelvarin::System {

std::filesystem::path ExecutableFolder();

/// Where this user's files of the application belong.
std::filesystem::path PreferenceFolder(const std::string& application);

/// Hands an address to whatever the system opens it with. The caller checks that it is fit for that.
bool OpenUrl(const std::string& url);

}  // namespace kelvarin::System
