/*
 * Brings up an OpenGL context through EGL without a window or surface, in the order extension
 * check, display, config, context, make current. A step that fails sets the error and returns
 * null, so an object exists only around a context that is already current on the calling thread.
 * That object then owns display and context and gives both back when destroyed.
 */
#include "engine/render/SurfacelessGlContext.h"

#include <epoxy/egl.h>

namespace bw {

std::unique_ptr<SurfacelessGlContext> SurfacelessGlContext::Open(PixelSize size, std::string& error) {
    if (!epoxy_has_egl_extension(EGL_NO_DISPLAY, "EGL_MESA_platform_surfaceless")) {
        error = "EGL has no surfaceless platform";
        return nullptr;
    }
    // eglGetPlatformDisplayEXT: the core entry point aborts in epoxy before any display exists.
    EGLDisplay display =
        eglGetPlatformDisplayEXT(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    EGLint major = 0, minor = 0;
    if (display == EGL_NO_DISPLAY || !eglInitialize(display, &major, &minor)) {
        error = "the surfaceless EGL display does not start";
        return nullptr;
    }
    // A surface type of 0 asks for no surface support. Left out, EGL's default would demand
    // configs that can draw to windows.
    const EGLint configAttributes[] = {EGL_SURFACE_TYPE, 0, EGL_RENDERABLE_TYPE, EGL_OPENGL_BIT, EGL_NONE};
    EGLConfig config = nullptr;
    EGLint configs = 0;
    const EGLint contextAttributes[] = {EGL_CONTEXT_MAJOR_VERSION,
                                        3,
                                        EGL_CONTEXT_MINOR_VERSION,
                                        3,
                                        EGL_CONTEXT_OPENGL_PROFILE_MASK,
                                        EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT,
                                        EGL_NONE};
    EGLContext context = EGL_NO_CONTEXT;
    if (eglBindAPI(EGL_OPENGL_API) && eglChooseConfig(display, configAttributes, &config, 1, &configs) &&
        configs > 0)
        context = eglCreateContext(display, config, EGL_NO_CONTEXT, contextAttributes);
    // Both surfaces are absent, so the context is current with no default framebuffer. On failure
    // the context goes before its display is terminated, as nothing else holds either handle yet.
    if (context == EGL_NO_CONTEXT || !eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context)) {
        if (context != EGL_NO_CONTEXT) eglDestroyContext(display, context);
        eglTerminate(display);
        error = "no OpenGL 3.3 core context on the surfaceless EGL display";
        return nullptr;
    }
    return std::unique_ptr<SurfacelessGlContext>(new SurfacelessGlContext(display, context, size));
}

// The context is released first because EGL puts off destroying one that is still current.
SurfacelessGlContext::~SurfacelessGlContext() {
    eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(display_, context_);
    eglTerminate(display_);
}

}  // namespace bw
