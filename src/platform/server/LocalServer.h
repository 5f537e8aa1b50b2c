#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/http/Form.h"

namespace kelvarin {

/// The game server, built in, so that the whole game works with no network. It knows nothing of how a request reaches
/// it. For each account it keeps a record and a cloud save in its folder.
class LocalServer {
public:
    /// What goes back for one post: its body and its HTTP status.
    struct Response {
        std::string body;
        int status = 200;
    };

    /// Reads the table of gift codes from the assets.
    explicit LocalServer(std::filesystem::path folder);

    /// Answers one form post.
    Response Handle(std::string_view path, const Form& form) const;

private:
    /// A code that a player redeems once for rewards, and perhaps for a game without ads.
    struct GiftCode {
        std::string code;
        /// As the reply lists them.
        std::string rewards;
        bool grantsNoAds = false;
    };

    class AccountFiles;

    static Response Login(const AccountFiles& account);
    static Response LoadCloud(const AccountFiles& account);
    Response Redeem(const AccountFiles& account, std::string_view code) const;

    std::filesystem::path _folder;
    std::vector<GiftCode> _giftCodes;
};

}  // namespace kelvarin
