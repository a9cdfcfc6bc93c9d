// The settings chosen at deployment: the four page addresses of the agreement, privacy and
// service dialogs and the customer-service phone number. They are read from "game-settings.txt"
// in the assets folder, then from a file of the same name in the writable directory, whose
// lines override the shipped ones (profile/README.md describes the file).
#pragma once

#include <string>
#include <string_view>

struct GameSettings {
    static constexpr const char* kFileName = "game-settings.txt";
    static constexpr const char* kUserAgreementKey = "user_agreement_url";
    static constexpr const char* kPrivacyPolicyKey = "privacy_policy_url";
    static constexpr const char* kChannelAgreementKey = "channel_user_agreement_url";
    static constexpr const char* kChannelPrivacyKey = "channel_privacy_url";
    static constexpr const char* kServicePhoneKey = "service_phone";
    // Longer phone numbers are refused; the dialog has room for about this many characters.
    static constexpr size_t kPhoneLimit = 32;

    // An empty address opens the game's own page; an empty number leaves the phone line out.
    std::string userAgreementUrl;
    std::string privacyPolicyUrl;
    std::string channelAgreementUrl;
    std::string channelPrivacyUrl;
    std::string servicePhone;

    // Applies "key=value" lines over the present values. Blanks around key and value are
    // ignored, "#" lines and lines without "=" are skipped; an empty value clears the setting.
    // An address that is not http(s),
    // a phone number with anything but digits, blanks, "+", "-" and parentheses, and unknown
    // keys are logged (naming `source` and the line) and leave the value as it was.
    void apply(std::string_view text, std::string_view source);

    // The settings of this run: read at the first call. Main thread only.
    static const GameSettings& get();
    // Reads both files again (start-up, tests after changing the folders).
    static void reload();
};
