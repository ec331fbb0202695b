#pragma once

// The new-player exam: the exam position of each question class 1 to 8. A position of
// NO_EXAM means the class has no exam.
class CNewExamLogic
{
public:
    static constexpr int CLASS_COUNT = 8;
    static constexpr int NO_EXAM = 10000;

    CNewExamLogic();

    // Every class back to NO_EXAM.
    void ClearNewExamData();
    // The exam is over for good (the player reached level 200).
    void CloseExam();

    // NO_EXAM for a class outside 1 to 8.
    int GetExamIndexByType(int nClass) const;
    // Ignored for a class outside 1 to 8.
    void SetExamIndexByType(int nClass, int nIndex);

private:
    int m_nExamIndex[CLASS_COUNT];
};
