// The desktop host's three files: its settings, the remote switches and the installation id.
#include "fuzz/FuzzSupport.h"
#include "host/HostSettings.h"
#include "host/InstallationId.h"
#include "host/RemoteSwitchFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::quiet();
    const HostSettings settings(fuzzsupport::writeInput(HostSettings::kFileName, data, size));
    settings.flag(HostSettings::kPrivacyAccepted);
    settings.flag(HostSettings::kAutoLogin);
    ReadRemoteSwitchFile(fuzzsupport::writeInput(kRemoteSwitchFileName, data, size));
    LoadOrCreateInstallationId(fuzzsupport::writeInput(kInstallationIdFileName, data, size));
    return 0;
}
