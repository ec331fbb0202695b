/*
 * Keeps one shared state object that the setter calls overwrite and the two draw calls read. A
 * draw copies the bound texture, program name, uniform values, blend function and cull flag into a
 * DrawRecord, adds its counts and hands the record to the Renderer. Since the copy is taken at the
 * draw, state set afterwards affects later draws only, so binding and program selection must come
 * first. Texture parameters are kept in the Texture2D found by its name, not in the shared state.
 */
#include "engine/GL.h"

#include <algorithm>
#include <set>

#include "engine/GLProgram.h"
#include "engine/GLProgramState.h"
#include "engine/Renderer.h"
#include "engine/Texture2D.h"

namespace engine
{

namespace
{

struct State
{
    GLuint nTexture = 0;
    BlendFunc blend;
    std::set<GLenum> setEnabled;
    uint32_t nAttribs = 0;
    // The program of the next draw and, when a state was applied, its uniform values.
    std::string strProgram;
    std::map<std::string, float> mapUniforms;
};

State& state()
{
    // Built on first use, so it is ready even for calls made during static initialisation.
    static State s_state;
    return s_state;
}

void fillRecord(DrawRecord& record, GLenum eMode)
{
    State& s = state();
    record.mode = eMode;
    record.textureName = s.nTexture;
    // When no texture has the bound name, the path, wrap and filter fields keep the defaults of
    // DrawRecord.
    if (Texture2D* pTexture = Texture2D::findByName(s.nTexture))
    {
        record.texturePath = pTexture->getPath();
        record.wrapS = pTexture->getTexParameters().wrapS;
        record.wrapT = pTexture->getTexParameters().wrapT;
        record.minFilter = pTexture->getTexParameters().minFilter;
        record.magFilter = pTexture->getTexParameters().magFilter;
    }
    record.programName = s.strProgram;
    record.floatUniforms = s.mapUniforms;
    record.blend = s.blend;
    record.cullFace = s.setEnabled.count(GL_CULL_FACE) != 0;
}

} // namespace

void GL::bindTexture2D(GLuint nTexture)
{
    state().nTexture = nTexture;
}

GLuint GL::getBoundTexture2D()
{
    return state().nTexture;
}

void GL::texParameteri(GLenum eTarget, GLenum eName, GLint nValue)
{
    Texture2D* pTexture = Texture2D::findByName(state().nTexture);
    if (eTarget != GL_TEXTURE_2D || pTexture == nullptr)
    {
        return;
    }
    // Works on a copy of all four parameters, so changing one leaves the other three as they were.
    // An unknown parameter name returns before anything is written back.
    Texture2D::TexParams params = pTexture->getTexParameters();
    switch (eName)
    {
        case GL_TEXTURE_MIN_FILTER:
            params.minFilter = static_cast<GLuint>(nValue);
            break;
        case GL_TEXTURE_MAG_FILTER:
            params.magFilter = static_cast<GLuint>(nValue);
            break;
        case GL_TEXTURE_WRAP_S:
            params.wrapS = static_cast<GLuint>(nValue);
            break;
        case GL_TEXTURE_WRAP_T:
            params.wrapT = static_cast<GLuint>(nValue);
            break;
        default:
            return;
    }
    pTexture->setTexParameters(params);
}

void GL::pixelStorei(GLenum, GLint) {}

void GL::blendFunc(GLenum eSrc, GLenum eDst)
{
    state().blend = BlendFunc{eSrc, eDst};
}

void GL::enable(GLenum eCap)
{
    state().setEnabled.insert(eCap);
}

void GL::disable(GLenum eCap)
{
    state().setEnabled.erase(eCap);
}

bool GL::isEnabled(GLenum eCap)
{
    return state().setEnabled.count(eCap) != 0;
}

void GL::enableVertexAttribs(uint32_t nFlags)
{
    state().nAttribs = nFlags;
}

void GL::vertexAttribPointer(GLuint, GLint, GLenum, bool, GLsizei, const void*) {}

void GL::useProgram(GLProgram* pProgram)
{
    state().strProgram = pProgram != nullptr ? pProgram->getName() : std::string();
    // Without this, uniform values from an earlier useProgramState would show up in the records of
    // a program selected without any.
    state().mapUniforms.clear();
}

void GL::useProgramState(GLProgramState* pState)
{
    GLProgram* pProgram = pState != nullptr ? pState->getGLProgram() : nullptr;
    state().strProgram = pProgram != nullptr ? pProgram->getName() : std::string();
    // Takes a copy of the values: a uniform changed on the state object later reaches a draw only
    // after it is applied again. A null state clears both program name and values.
    state().mapUniforms = pState != nullptr ? pState->getUniformFloats() : std::map<std::string, float>();
}

void GL::drawElements(GLenum eMode, GLsizei nCount, GLenum eType, const void* pIndices)
{
    DrawRecord record;
    fillRecord(record, eMode);
    record.indexCount = nCount > 0 ? static_cast<unsigned>(nCount) : 0;
    unsigned nMax = 0;
    bool bAny = false;
    if (pIndices != nullptr && nCount > 0)
    {
        for (GLsizei i = 0; i < nCount; ++i)
        {
            // Any type other than GL_UNSIGNED_BYTE is read as 16-bit indices.
            unsigned nIndex = eType == GL_UNSIGNED_BYTE ? static_cast<const uint8_t*>(pIndices)[i]
                                                        : static_cast<const uint16_t*>(pIndices)[i];
            nMax = std::max(nMax, nIndex);
            bAny = true;
        }
    }
    // Indices 0, 1, 2, 2, 1, 3 give an index count of 6 and, with 3 as the largest, a vertex count
    // of 4. The flag tells "no indices read" (0 vertices) from "largest index is 0" (1 vertex).
    record.vertexCount = bAny ? nMax + 1 : 0;
    Renderer::getInstance()->recordDraw(record);
}

void GL::drawArrays(GLenum eMode, GLint, GLsizei nCount)
{
    DrawRecord record;
    fillRecord(record, eMode);
    record.vertexCount = nCount > 0 ? static_cast<unsigned>(nCount) : 0;
    Renderer::getInstance()->recordDraw(record);
}

GLenum GL::getError()
{
    return GL_NO_ERROR;
}

void GL::resetState()
{
    state() = State();
}

} // namespace engine
