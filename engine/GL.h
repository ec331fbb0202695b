#pragma once

#include <cstdint>

// The few graphics-library names that drawing code uses. There is no graphics device:
// the calls below keep the state a device would keep (bound texture, its parameters,
// blend function, current program) and every draw call is recorded by the Renderer,
// so hand-written drawing code can run and be checked headless.

#ifndef GL_NO_ERROR
#define GL_NO_ERROR 0
#define GL_TEXTURE_2D 0x0DE1
#define GL_TEXTURE_MIN_FILTER 0x2801
#define GL_TEXTURE_MAG_FILTER 0x2800
#define GL_TEXTURE_WRAP_S 0x2802
#define GL_TEXTURE_WRAP_T 0x2803
#define GL_NEAREST 0x2600
#define GL_LINEAR 0x2601
#define GL_REPEAT 0x2901
#define GL_CLAMP_TO_EDGE 0x812F
#define GL_MIRRORED_REPEAT 0x8370
#define GL_UNPACK_ALIGNMENT 0x0CF5
#define GL_TRIANGLES 0x0004
#define GL_TRIANGLE_STRIP 0x0005
#define GL_UNSIGNED_BYTE 0x1401
#define GL_UNSIGNED_SHORT 0x1403
#define GL_FLOAT 0x1406
#define GL_RGBA 0x1908
#define GL_CULL_FACE 0x0B44
#define GL_BLEND 0x0BE2
#define GL_ZERO 0
#define GL_ONE 1
#define GL_SRC_ALPHA 0x0302
#define GL_ONE_MINUS_SRC_ALPHA 0x0303
#endif

namespace engine
{

using GLenum = unsigned int;
using GLuint = unsigned int;
using GLint = int;
using GLsizei = int;
using GLfloat = float;

class GLProgram;
class GLProgramState;

struct BlendFunc
{
    GLenum src = GL_ONE;
    GLenum dst = GL_ONE_MINUS_SRC_ALPHA;
    bool operator==(const BlendFunc& o) const { return src == o.src && dst == o.dst; }

    static const BlendFunc ALPHA_PREMULTIPLIED;
    static const BlendFunc ALPHA_NON_PREMULTIPLIED;
};

inline const BlendFunc BlendFunc::ALPHA_PREMULTIPLIED{GL_ONE, GL_ONE_MINUS_SRC_ALPHA};
inline const BlendFunc BlendFunc::ALPHA_NON_PREMULTIPLIED{GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA};

// Vertex attribute indices for GL::vertexAttribPointer.
enum : GLuint
{
    VERTEX_ATTRIB_POSITION = 0,
    VERTEX_ATTRIB_COLOR = 1,
    VERTEX_ATTRIB_TEX_COORD = 2,
};

// Vertex attribute flags for GL::enableVertexAttribs.
enum : uint32_t
{
    VERTEX_ATTRIB_FLAG_POSITION = 1u << 0,
    VERTEX_ATTRIB_FLAG_COLOR = 1u << 1,
    VERTEX_ATTRIB_FLAG_TEX_COORD = 1u << 2,
    VERTEX_ATTRIB_FLAG_POS_COLOR_TEX = 7u,
};

// Main thread only, like a real context.
class GL
{
public:
    static void bindTexture2D(GLuint nTexture);
    static GLuint getBoundTexture2D();
    // Applies to the bound texture, as the device would.
    static void texParameteri(GLenum eTarget, GLenum eName, GLint nValue);
    static void pixelStorei(GLenum eName, GLint nValue);
    static void blendFunc(GLenum eSrc, GLenum eDst);
    static void enable(GLenum eCap);
    static void disable(GLenum eCap);
    static bool isEnabled(GLenum eCap);
    static void enableVertexAttribs(uint32_t nFlags);
    // Where an attribute's values lie; headless, only accepted.
    static void vertexAttribPointer(GLuint nIndex, GLint nSize, GLenum eType, bool bNormalized,
                                    GLsizei nStride, const void* pData);
    // The program the next draw uses, without uniform values (GLProgram::use).
    static void useProgram(GLProgram* pProgram);
    // The program and uniform values the next draw uses (GLProgramState::apply).
    static void useProgramState(GLProgramState* pState);
    // Draw calls: recorded with the current state. Vertex count is one more than the
    // largest index used.
    static void drawElements(GLenum eMode, GLsizei nCount, GLenum eType, const void* pIndices);
    static void drawArrays(GLenum eMode, GLint nFirst, GLsizei nCount);
    static GLenum getError();
    // Forgets all state (tests; a new context).
    static void resetState();
};

} // namespace engine
