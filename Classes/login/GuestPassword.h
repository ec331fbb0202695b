#pragma once

#include <string>

// The password every guest account logs in with: six ASCII digits that the build sets
// (CLIENT_GUEST_PASSWORD) and the server expects. Never log or show it.
std::string GuestPassword();
