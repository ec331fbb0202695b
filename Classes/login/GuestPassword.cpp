/*
 * Returns the guest password and mail domain fixed at build time.
 */
#include "login/GuestPassword.h"

#include "GuestPasswordSettings.h"

std::string GuestPassword()
{
    return CLIENT_GUEST_PASSWORD;
}

std::string GuestMailDomain()
{
    return CLIENT_GUEST_MAIL_DOMAIN;
}
