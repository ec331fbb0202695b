/*
 * Plain storage for one notice: setters replace a value, getters return it, and nothing is checked
 * or converted on the way.
 */
#pragma once

#include <string>
#include <string_view>

#include "tables/TableBaseInfo.h"

// One scrolling notice text with its timings; its channel is an EPromptType.
class CNotice : public CTableBaseInfo
{
public:
    // Copies the characters, so the caller's buffer may go away afterwards.
    void SetInfo(std::string_view strInfo) { m_strInfo.assign(strInfo.data(), strInfo.size()); }
    // The reference follows later SetInfo calls and ends with the record.
    const std::string& GetInfo() const { return m_strInfo; }
    void SetMoveTime(float fTime) { m_fMoveTime = fTime; }
    float GetMoveTime() const { return m_fMoveTime; }
    void SetStillTime(float fTime) { m_fStillTime = fTime; }
    float GetStillTime() const { return m_fStillTime; }
    void SetMoveOffset(int nOffset) { m_nMoveOffset = nOffset; }
    int GetMoveOffset() const { return m_nMoveOffset; }
    // Takes a plain int, so a value outside EPromptType is stored as it is.
    void SetType(int nType) { m_nType = nType; }
    int GetType() const { return m_nType; }

private:
    std::string m_strInfo;
    float m_fMoveTime = 0.0f;
    float m_fStillTime = 0.0f;
    int m_nMoveOffset = 0;
    int m_nType = 0;
};
