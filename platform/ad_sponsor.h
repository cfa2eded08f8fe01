#pragma once
// Sponsor videos, offered by the host activity rather than the ad bridge. Call from the main thread;
// skipped when there is no host or it lacks the method.

class AdSponsor {
public:
    static void showVideoSponsorAds();
};
