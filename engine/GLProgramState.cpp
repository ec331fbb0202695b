/*
 * Pairs a retained program with its own float values, so users of one program can differ in their
 * uniforms. Values are checked against the program when set and reach a draw through apply().
 */
#include "engine/GLProgramState.h"

namespace engine
{

GLProgramState* GLProgramState::create(GLProgram* pProgram)
{
    if (pProgram == nullptr)
    {
        return nullptr;
    }
    GLProgramState* pState = new GLProgramState();
    pState->setGLProgram(pProgram);
    pState->autorelease();
    return pState;
}

GLProgramState::~GLProgramState()
{
    if (m_pProgram != nullptr)
    {
        m_pProgram->release();
    }
}

void GLProgramState::setGLProgram(GLProgram* pProgram)
{
    // Setting the same program again keeps the uniform values.
    if (pProgram == m_pProgram)
    {
        return;
    }
    if (pProgram != nullptr)
    {
        pProgram->retain();
    }
    if (m_pProgram != nullptr)
    {
        m_pProgram->release();
    }
    m_pProgram = pProgram;
    // The old values were checked against the previous program's uniforms, so they must be set
    // again after a change.
    m_mapFloats.clear();
}

void GLProgramState::setUniformFloat(const std::string& strName, float fValue)
{
    if (m_pProgram == nullptr || m_pProgram->getUniformLocation(strName) < 0)
    {
        return;
    }
    m_mapFloats[strName] = fValue;
}

float GLProgramState::getUniformFloat(const std::string& strName, float fDefault) const
{
    auto it = m_mapFloats.find(strName);
    return it != m_mapFloats.end() ? it->second : fDefault;
}

bool GLProgramState::hasUniformFloat(const std::string& strName) const
{
    return m_mapFloats.count(strName) != 0;
}

void GLProgramState::apply(const AffineTransform&)
{
    // The transform is not used; only program and values are passed on.
    GL::useProgramState(this);
}

} // namespace engine
