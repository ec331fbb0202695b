#pragma once

#include "tables/Question.h"

// One question of the novice exam (answertest.tab): the same columns and members as a quiz
// question, in a table of its own and never filed into the quiz's question index.
class CNoviceQuestion : public CQuestion
{
};
