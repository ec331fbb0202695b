/*
 * Turns a pair of shader sources into a program object without compiling them: the text is stored,
 * scanned word by word for uniform declarations, and given a number. The scan of the vertex source
 * runs first and the fragment source adds to the same list, so a uniform's location is simply its
 * position in that list. Other code uses the location mainly as a test of whether a name is
 * declared.
 */
#include "engine/GLProgram.h"

#include <sstream>

namespace engine
{

const char* const GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR = "ShaderPositionTextureColor";
const char* const GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR_NO_MVP = "ShaderPositionTextureColor_noMVP";
const char* const GLProgram::SHADER_NAME_POSITION_COLOR = "ShaderPositionColor";
const char* const GLProgram::SHADER_NAME_GRAY_SCALE = "ShaderUIGrayScale";
const char* const GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR_NO_MVP_DARKEN =
    "ShaderPositionTextureColor_noMVP_Darken";

namespace
{

// Starts at 1, so 0 remains the number of a program that was never initialised.
GLuint s_nNextProgram = 1;

// Collects the names of "uniform <type> <name>;" declarations.
void collectUniforms(const std::string& strSource, std::vector<std::string>& vecOut)
{
    std::istringstream in(strSource);
    std::string strWord;
    while (in >> strWord)
    {
        if (strWord != "uniform")
        {
            continue;
        }
        std::string strType;
        std::string strName;
        if (!(in >> strType >> strName))
        {
            break;
        }
        // A precision qualifier may stand before the type.
        if (strType == "lowp" || strType == "mediump" || strType == "highp")
        {
            // For "uniform lowp float fFac;" the first read gave "lowp" and "float", so the words
            // shift by one and the next one is the name.
            strType = strName;
            if (!(in >> strName))
            {
                break;
            }
        }
        // Cuts the name at the semicolon or array bracket: "fFac;" becomes "fFac" and "v[4];"
        // becomes "v".
        std::string::size_type nEnd = strName.find_first_of(";[");
        if (nEnd != std::string::npos)
        {
            strName.erase(nEnd);
        }
        if (!strName.empty())
        {
            // A uniform declared in both sources must take one slot only, or later locations would
            // shift.
            bool bKnown = false;
            for (const std::string& strExisting : vecOut)
            {
                bKnown = bKnown || strExisting == strName;
            }
            if (!bKnown)
            {
                vecOut.push_back(strName);
            }
        }
    }
}

} // namespace

GLProgram* GLProgram::createWithByteArrays(const char* pszVertex, const char* pszFragment)
{
    GLProgram* pProgram = new GLProgram();
    if (!pProgram->initWithByteArrays(pszVertex, pszFragment))
    {
        // Deleted directly, since the object has not yet been handed to the autorelease pool.
        delete pProgram;
        return nullptr;
    }
    pProgram->autorelease();
    return pProgram;
}

bool GLProgram::initWithByteArrays(const char* pszVertex, const char* pszFragment)
{
    if (pszVertex == nullptr || pszFragment == nullptr)
    {
        return false;
    }
    m_strVertex = pszVertex;
    m_strFragment = pszFragment;
    // Initialising again starts a new list and takes a new program number, so locations from
    // before no longer apply.
    m_vecUniforms.clear();
    collectUniforms(m_strVertex, m_vecUniforms);
    collectUniforms(m_strFragment, m_vecUniforms);
    m_nProgram = s_nNextProgram++;
    return true;
}

void GLProgram::use()
{
    GL::useProgram(this);
}

GLint GLProgram::getUniformLocation(const std::string& strName) const
{
    for (std::size_t i = 0; i < m_vecUniforms.size(); ++i)
    {
        if (m_vecUniforms[i] == strName)
        {
            return static_cast<GLint>(i);
        }
    }
    return -1;
}

} // namespace engine
