/*
 * Keeps one plain global pointer, null until setAdHost stores a host.
 */
#include "platform/ad_host.h"

namespace platform {

namespace {
AdHost* current = nullptr;
}  // namespace

void setAdHost(AdHost* host) { current = host; }
AdHost* adHost() { return current; }

}  // namespace platform
