/*
 * Wires the confirm button to RateUs at start. RateUs closes the popup before it looks at the
 * address, so the popup goes away even when none is set and a warning is logged instead of a page
 * opening.
 */
#include "platform/developer/rate_us_behaviour.h"

#include "engine/core/log.h"
#include "engine/reflection/describe.h"
#include "engine/system/browser.h"
#include "engine/ui/controls/button.h"
#include "run/loading/global_configuration.h"
#include "shell/tutorials/tutorial_screen.h"

REGISTER_TYPE(RateUsBehaviour) {
    FIELD(_screen);
    FIELD(_confirm);
}

void RateUsBehaviour::OnStart() { _confirm->OnClick().AddListener(Bind(this, &RateUsBehaviour::RateUs)); }

void RateUsBehaviour::RateUs() {
    if (_screen) _screen->Close();
    const std::string address = GlobalConfiguration::RateUsAddress();
    if (address.empty()) return Log::Warning("No rate-us address is set, so no page was opened");
    Browser::Open(address);
}
