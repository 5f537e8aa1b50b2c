# Build settings. Change one with, for example: cmake --preset release -DKELVARIN_DOMAIN=https://game.example
set(KELVARIN_DOMAIN "" CACHE STRING "The game server's base address; empty for the built-in server")
set(KELVARIN_KEY_CODE "KV2026" CACHE STRING "The new-player gift code: two capital letters and four digits")
set(KELVARIN_CHAT_LINK "" CACHE STRING "The invitation to the players' chat group")
set(KELVARIN_UPDATE_LINK "" CACHE STRING "Where a newer version is to be had")
set(KELVARIN_FONT "/usr/share/fonts/truetype/lxgw-wenkai/LXGWWenKai-Bold.ttf" CACHE FILEPATH "The font of all text")

# The built-in account and video services accept any credentials; a port to a real service sets its own.
string(REPEAT "0" 40 zeros)
function(kelvarin_credential name length description)
    string(SUBSTRING ${zeros} 0 ${length} value)
    set(${name} ${value} CACHE STRING ${description})
endfunction()
kelvarin_credential(KELVARIN_CLIENT_ID 18 "The account service's client id")
kelvarin_credential(KELVARIN_CLIENT_TOKEN 40 "The account service's client token")
kelvarin_credential(KELVARIN_AD_APP_ID 14 "The video service's application id")
kelvarin_credential(KELVARIN_AD_APP_KEY 33 "The video service's application key")
kelvarin_credential(KELVARIN_AD_PLACEMENT 14 "The id of the rewarded-video placement")

if(NOT KELVARIN_KEY_CODE MATCHES "^[A-Z][A-Z][0-9][0-9][0-9][0-9]$")
    message(FATAL_ERROR "KELVARIN_KEY_CODE must be two capital letters followed by four digits")
endif()
if(NOT KELVARIN_DOMAIN MATCHES "^(https://.*[^/])?$")
    message(FATAL_ERROR "KELVARIN_DOMAIN must be empty, or an https address without a trailing slash")
endif()

configure_file(cmake/BuildSettings.h.in include/settings/BuildSettings.h @ONLY ESCAPE_QUOTES)
add_library(settings INTERFACE)
target_include_directories(settings INTERFACE ${PROJECT_BINARY_DIR}/include/settings)
