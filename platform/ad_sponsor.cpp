/*
 * Sends one call without arguments to the host activity class and ignores the result.
 */
#include "platform/ad_sponsor.h"

#include "platform/ad_bridge_classes.h"
#include "platform/ad_host.h"

void AdSponsor::showVideoSponsorAds() {
    if (platform::AdHost* host = platform::adHost())
        host->callVoid(platform::kHostActivityClass, "showVideoSponsorAdsMethod", "()V", {});
}
