/*
 * Builds a GL program that draws tinted vertices, with or without a texture. The constructor
 * compiles and links the shaders, and use() then makes the program current and sets its threshold.
 * All of this, deletion included, needs a current GL context.
 */
#include "gfx/Program.h"

#include "core/Log.h"

#include <GLES2/gl2.h>

#include <array>

namespace engine {
namespace {

constexpr const char* kVertexShader = R"(
    attribute vec2 position;
    attribute vec2 uv;
    attribute vec4 color;
    varying vec2 fragmentUv;
    varying vec4 fragmentColor;
    void main() {
        gl_Position = vec4(position, 0.0, 1.0);
        fragmentUv = uv;
        fragmentColor = color;
    })";

// The two switches come as 0 or 1 from the text that the constructor puts before this source.
constexpr const char* kFragmentShader = R"(
    #ifdef GL_FRAGMENT_PRECISION_HIGH
    precision highp float;
    #else
    precision mediump float;
    #endif
    uniform sampler2D picture;
    uniform float threshold;
    varying vec2 fragmentUv;
    varying vec4 fragmentColor;
    void main() {
        gl_FragColor = fragmentColor;
    #if USES_TEXTURE
        gl_FragColor *= texture2D(picture, fragmentUv);
    #endif
    #if TESTS_ALPHA
        if (gl_FragColor.a <= threshold)
            discard;
    #endif
    })";

void attach(GLuint program, GLenum stage, const char* definitions, const char* source) {
    const GLuint shader = glCreateShader(stage);
    const std::array parts{definitions, source};
    glShaderSource(shader, parts.size(), parts.data(), nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // Only marks the shader for deletion: it lives on while it is attached to the program.
    glDeleteShader(shader);
}

} // namespace

Program::Program(bool usesTexture, bool testsAlpha) : _handle(glCreateProgram()) {
    attach(_handle, GL_VERTEX_SHADER, "", kVertexShader);
    const auto switches = fmt::format("#define USES_TEXTURE {:d}\n#define TESTS_ALPHA {:d}\n", usesTexture, testsAlpha);
    attach(_handle, GL_FRAGMENT_SHADER, switches.c_str(), kFragmentShader);
    // These places take effect only at linking, so they must be set before it. Renderer points its
    // vertex arrays at the same numbers whichever program is in use.
    glBindAttribLocation(_handle, kPosition, "position");
    glBindAttribLocation(_handle, kUv, "uv");
    glBindAttribLocation(_handle, kColor, "color");
    glLinkProgram(_handle);

    GLint linked = GL_FALSE;
    glGetProgramiv(_handle, GL_LINK_STATUS, &linked);
    if (!linked) {
        std::array<char, 512> reason{};
        glGetProgramInfoLog(_handle, reason.size(), nullptr, reason.data());
        logError("The shaders don't link: {}", reason.data());
    }
    // This is -1 when alpha is not tested, as the uniform is then unused; glUniform1f silently
    // ignores that location.
    _threshold = glGetUniformLocation(_handle, "threshold");
}

Program::~Program() {
    glDeleteProgram(_handle);
}

void Program::use(float alphaThreshold) const {
    glUseProgram(_handle);
    glUniform1f(_threshold, alphaThreshold);
}

} // namespace engine
