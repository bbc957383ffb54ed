/*
 * Puts the mock cloud behind the manager and warms it up; later calls return early.
 */
#include "platform/services/global_cloud_manager.h"

#include "platform/services/mock_services.h"

void GlobalCloudManager::Warmup() {
    if (_service) return;
    _service = std::make_shared<MockCloudService>();
    _service->Warmup();
}
