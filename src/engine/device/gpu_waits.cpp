#include "engine/device/gpu_waits.h"

#include <GLES3/gl3.h>
#include <dlfcn.h>

#include <stdexcept>
#include <string>

#include "engine/device/internal/gpu_waits.h"

namespace nightlark {
namespace {

std::int64_t waits = 0;
int deviceWaits = 0;  // that are under way

void Count() {
    if (deviceWaits == 0) {
        ++waits;
    }
}

/// The GL library's own function of this name, which the ones below stand in front of.
template <class Function>
Function* Library(const char* name) {
    auto* function = reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
    if (!function) {
        throw std::runtime_error(std::string("The GL library has no ") + name);
    }
    return function;
}

}  // namespace

std::int64_t GpuWaits() {
    return waits;
}

DeviceWait::DeviceWait() {
    ++deviceWaits;
}

DeviceWait::~DeviceWait() {
    --deviceWaits;
}

}  // namespace nightlark

// Every caller in the process reaches these in place of the library's, so that none waits
// uncounted.
extern "C" {

GL_APICALL void GL_APIENTRY glFinish() {
    static auto* const finish = nightlark::Library<void()>("glFinish");
    nightlark::Count();
    finish();
}

GL_APICALL void GL_APIENTRY glReadPixels(GLint x, GLint y, GLsizei width, GLsizei height,
                                         GLenum format, GLenum type, void* pixels) {
    static auto* const read = nightlark::Library<decltype(glReadPixels)>("glReadPixels");
    GLint buffer = 0;
    glGetIntegerv(GL_PIXEL_PACK_BUFFER_BINDING, &buffer);
    // Into a buffer it is only queued.
    if (buffer == 0) {
        nightlark::Count();
    }
    read(x, y, width, height, format, type, pixels);
}

GL_APICALL GLenum GL_APIENTRY glClientWaitSync(GLsync sync, GLbitfield flags, GLuint64 timeout) {
    static auto* const wait = nightlark::Library<decltype(glClientWaitSync)>("glClientWaitSync");
    const GLenum result = wait(sync, flags, timeout);
    if (timeout > 0 && result != GL_ALREADY_SIGNALED) {
        nightlark::Count();
    }
    return result;
}

GL_APICALL void GL_APIENTRY glGetQueryObjectuiv(GLuint id, GLenum name, GLuint* value) {
    static auto* const get =
        nightlark::Library<decltype(glGetQueryObjectuiv)>("glGetQueryObjectuiv");
    if (name == GL_QUERY_RESULT) {
        GLuint isIn = GL_FALSE;
        get(id, GL_QUERY_RESULT_AVAILABLE, &isIn);
        if (!isIn) {
            nightlark::Count();
        }
    }
    get(id, name, value);
}

}  // extern "C"
