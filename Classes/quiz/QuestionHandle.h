#pragma once

#include "Net/HandleBase.h"

// Reply functions of the questions and the plaza (30125, 30162, 33012 to 33014, 33016, 33017).
// Each does nothing without the player record.
class CQuestionHandle : public CHandleBase
{
public:
    // The smallest 33013 record: the fixed fields and six empty counted texts.
    static constexpr unsigned short PAGE_RECORD_MIN_BYTES = 45;
    // A record's text buffer, with its terminating zero.
    static constexpr unsigned short PAGE_TEXT_BYTES = 256;

    CQuestionHandle() = default;

    void RegistAllSysTemHandle() override;

    // 33012: i32 result of a submission.
    static bool SendInputQuestionBack(unsigned short uId, unsigned int uWord0, unsigned int uWordA,
                                      unsigned int uWordB, void* pBody, unsigned short uLength);
    // 33013: one page of a tab: i32 tab, current page, last page, n, then n records.
    static bool AskQuestionPiazzaBack(unsigned short uId, unsigned int uWord0, unsigned int uWordA,
                                      unsigned int uWordB, void* pBody, unsigned short uLength);
    // 33014: nothing to show.
    static bool NoQuestionPiazzaBack(unsigned short uId, unsigned int uWord0, unsigned int uWordA,
                                     unsigned int uWordB, void* pBody, unsigned short uLength);
    // 30125: i32 result, question id, like count.
    static bool SendGoodQuestionBack(unsigned short uId, unsigned int uWord0, unsigned int uWordA,
                                     unsigned int uWordB, void* pBody, unsigned short uLength);
    // 33016: i32 tab, question count, like total.
    static bool UpdateQuestionMeBack(unsigned short uId, unsigned int uWord0, unsigned int uWordA,
                                     unsigned int uWordB, void* pBody, unsigned short uLength);
    // 33017: i32 result, question id, question count.
    static bool SendDeleteQuestionBack(unsigned short uId, unsigned int uWord0, unsigned int uWordA,
                                       unsigned int uWordB, void* pBody, unsigned short uLength);
    // 30162: i32 like total, the plaza coin.
    static bool UpdateGoodCountBack(unsigned short uId, unsigned int uWord0, unsigned int uWordA,
                                    unsigned int uWordB, void* pBody, unsigned short uLength);
};
