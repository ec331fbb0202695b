#pragma once

// State of the quiz activity.
class CAnswerActivityHelper
{
public:
    CAnswerActivityHelper() = default;
};
