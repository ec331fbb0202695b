#pragma once

#include "Net/HandleBase.h"

// Reply functions of the monthly sign-in (30137 to 30140).
//
// Each checks its id and a non-empty body and reads the whole body before it changes
// anything; a body that ends inside a value is refused with one log line and changes and
// shows nothing. The three reward replies then show the reward dialog, empty when the
// server refused (a code other than 6).
class CSignInHandle : public CHandleBase
{
public:
    CSignInHandle() = default;

    void RegistAllSysTemHandle() override;

    // 30137: days signed and the last day signed; shows the sign-in screen.
    static bool InitSignIn(unsigned short uId, unsigned int uWord0, unsigned int uWordA, unsigned int uWordB,
                           void* pBody, unsigned short uLength);
    // 30138: today's sign-in and its reward.
    static bool SignIn(unsigned short uId, unsigned int uWord0, unsigned int uWordA, unsigned int uWordB,
                       void* pBody, unsigned short uLength);
    // 30139: a section's reward, up to four entries.
    static bool SignInReward(unsigned short uId, unsigned int uWord0, unsigned int uWordA,
                             unsigned int uWordB, void* pBody, unsigned short uLength);
    // 30140: a made-up day, its price paid and its reward.
    static bool Patch(unsigned short uId, unsigned int uWord0, unsigned int uWordA, unsigned int uWordB,
                      void* pBody, unsigned short uLength);
};
