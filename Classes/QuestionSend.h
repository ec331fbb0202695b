#pragma once

// Sender of the question and plaza requests. Keeps no state.
class CQuestionSend
{
public:
    CQuestionSend() = default;
};
