#pragma once

#include "Net/HandleBase.h"

// Reply functions of the activities (30197 to 30200).
//
// Each checks its id and a non-empty body and reads the whole body before it changes
// anything; a body that ends early, or whose count promises more entries than its bytes can
// hold, is refused with one log line and changes and shows nothing.
class CActivityHandle : public CHandleBase
{
public:
    CActivityHandle() = default;

    void RegistAllSysTemHandle() override;

    // 30197: a timed activity fight's start, read as the dungeon's fight parameters are; it
    // counts one entry of the stage's activity and starts the fight.
    static bool ReceiveEnterActivity(unsigned short uId, unsigned int uWord0, unsigned int uWordA,
                                     unsigned int uWordB, void* pBody, unsigned short uLength);
    // 30198: the timed activity fight's result; opens the result's activity layout.
    static bool ReceiveFinishActivity(unsigned short uId, unsigned int uWord0, unsigned int uWordA,
                                      unsigned int uWordB, void* pBody, unsigned short uLength);
    // 30199: a stage's ranking. More than ten rows fill the ten and show nothing (false).
    // A name longer than 1024 bytes refuses the body.
    static bool ReceiveRankData(unsigned short uId, unsigned int uWord0, unsigned int uWordA,
                                unsigned int uWordB, void* pBody, unsigned short uLength);
    // 30200: the entries and best results; shows the activity list.
    static bool ReceiveActivityScore(unsigned short uId, unsigned int uWord0, unsigned int uWordA,
                                     unsigned int uWordB, void* pBody, unsigned short uLength);
};
