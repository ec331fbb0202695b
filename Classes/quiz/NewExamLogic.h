#pragma once

// The new-player exam: the exam position of each question class 1 to 8, the 1-based place
// of the class's next exam question among its difficulty-0 questions. NO_EXAM means the
// class has no exam or has finished it.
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

    // One class's position from the login; false and nothing for a class outside 1 to 8.
    bool InitExamParam(int nClass, int nPosition);
    // NO_EXAM for a class outside 1 to 8.
    int GetExamIndexByType(int nClass) const;
    // An exam question of the class was drawn: its position moves on.
    void UpdateExamParam(int nClass);
    // The class has no more exam questions.
    void SetExamComplete(int nClass);

private:
    static bool IsClass(int nClass) { return nClass >= 1 && nClass <= CLASS_COUNT; }

    // Indexed by class; place 0 carries nothing.
    int m_nExamIndex[CLASS_COUNT + 1];
};
