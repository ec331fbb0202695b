/*
 * Declares the stateless entry points through which friend replies reach the game:
 * RegistAllSysTemHandle has to run before a reply can arrive, and the handlers keep their results
 * in the friend helper and the player's data. They are static so that they can be registered as
 * plain functions.
 */
#pragma once

#include "Net/HandleBase.h"

// Reply functions of the friends (30087 to 30092). A body is read whole before anything
// changes; a short or lying one is refused with one debug-log line.
class CFriendHandle : public CHandleBase
{
public:
    CFriendHandle() = default;

    void RegistAllSysTemHandle() override;

    // All six handlers return false for a wrong id, a refused body or an absent player or helper.
    // The three words between id and body are not used.
    static bool GetFriendListData(unsigned short uId, unsigned int uWord0, unsigned int uWordA,
                                  unsigned int uWordB, void* pBody, unsigned short uLength);
    static bool GetFriendApplyListData(unsigned short uId, unsigned int uWord0, unsigned int uWordA,
                                       unsigned int uWordB, void* pBody, unsigned short uLength);
    static bool GetFriendHelpFightData(unsigned short uId, unsigned int uWord0, unsigned int uWordA,
                                       unsigned int uWordB, void* pBody, unsigned short uLength);
    static bool GetRefreshThew(unsigned short uId, unsigned int uWord0, unsigned int uWordA,
                               unsigned int uWordB, void* pBody, unsigned short uLength);
    static bool FriendHint(unsigned short uId, unsigned int uWord0, unsigned int uWordA, unsigned int uWordB,
                           void* pBody, unsigned short uLength);
    static bool FriendAnswerCorrectRate(unsigned short uId, unsigned int uWord0, unsigned int uWordA,
                                        unsigned int uWordB, void* pBody, unsigned short uLength);
};
