/*
 * Writes the version into the build label during setup, then shows or hides the container that
 * holds it, as the global configuration says.
 */
#include "platform/developer/debug_info_manager.h"

#include "engine/reflection/describe.h"
#include "engine/ui/label.h"
#include "progress/hub/version_config.h"
#include "run/loading/global_configuration.h"

REGISTER_TYPE(DebugInfoManager) {
    BASE(SingletonResourceComponent<DebugInfoManager>);
    FIELD(Container);
    FIELD(BuildText);
}

void DebugInfoManager::SubSetup() {
    BuildText->SetText("Build " + VersionConfig::Instance()->GetVersion());
    Container->SetActive(GlobalConfiguration::ShowDebugInfo());
}
