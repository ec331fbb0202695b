#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "core/BaseMgr.h"

class CQuestionData;

// One pool of plaza questions (one per plaza tab), owned in the order received. The pool of
// the player's own questions also keeps the likes received, which are the plaza coin.
// Records are never freed while the pool lives: an emptied one waits in the recycle queue
// for the next add.
class CQuestionDataMgr : public CBaseMgr
{
public:
    CQuestionDataMgr() = default;
    ~CQuestionDataMgr() override;

    // Appends a filled record; null, and nothing added, when the author, the question or
    // any answer is empty.
    CQuestionData* AddQuestionData(int nId, const std::string& strAuthor, const std::string& strQuestion,
                                   const std::string& strAnswer1, const std::string& strAnswer2,
                                   const std::string& strAnswer3, const std::string& strAnswer4, int nRight,
                                   uint64_t uTime, int nKeptValue, int nGoodNum, int nCardId);
    // Moves the record with that id into the recycle queue, the others keeping their order;
    // false when absent.
    bool DeleteQuestion(int nId);
    // Empties the pool; the count before.
    int ClearQuestionData();
    int GetQuestionDataCount() const { return static_cast<int>(m_vecQuestion.size()); }
    // Null outside the list.
    CQuestionData* GetQuestionDataFromIndex(int nIndex) const;
    // -1 when absent.
    int GetIndexFromQuestionID(int nId) const;
    // Null when absent.
    CQuestionData* GetQuestionDataFromQuestionID(int nId) const;

    // The own pool's plaza coin: the good count is the balance purchases pay with, the all
    // count the one paid refreshes pay with.
    void SetGoodCount(int n) { m_nGoodCount = n; }
    int GetGoodCount() const { return m_nGoodCount; }
    void SetGoodAllCount(int n) { m_nGoodAllCount = n; }
    int GetGoodAllCount() const { return m_nGoodAllCount; }
    void SetQuestionCount(int n) { m_nQuestionCount = n; }
    int GetQuestionCount() const { return m_nQuestionCount; }

    // Records waiting for reuse.
    int GetRecycleCount() const { return static_cast<int>(m_queRecycle.size()); }

private:
    std::vector<CQuestionData*> m_vecQuestion;
    std::deque<CQuestionData*> m_queRecycle;
    int m_nGoodCount = 0;
    int m_nGoodAllCount = 0;
    int m_nQuestionCount = 0;
};
