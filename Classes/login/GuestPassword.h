#pragma once

#include <string>

// The password every guest account logs in with: six ASCII digits that the build sets
// (CLIENT_GUEST_PASSWORD) and the server expects. Never log or show it.
std::string GuestPassword();

// The mail domain of guest accounts at the publisher's account service (CLIENT_GUEST_MAIL_DOMAIN).
std::string GuestMailDomain();
