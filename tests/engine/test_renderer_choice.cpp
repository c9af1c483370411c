// Which renderer a window gets: SDL's software renderer where OpenGL is only Mesa's CPU rasteriser,
// the accelerated one on a real GPU, and always what SDL_RENDER_DRIVER names.
#include <gtest/gtest.h>

#include <string>

#include "engine/runtime.h"

namespace {

TEST(RendererChoice, SoftwareOnlyWhereOpenGLIsACpuRasteriser) {
    struct Case {
        const char* asked;
        const char* driver;
        const char* glRenderer;
        bool software;
    };
    const Case cases[] = {
        {"", "opengl", "llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"", "opengl", "softpipe", true},
        {"", "opengles2", "llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"", "opengl", "Mesa X11 swrast", true},
        {"", "opengl", "Software Rasterizer", true},
        {"", "opengl", "Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"", "opengl", "AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49, 6.1.0-18-amd64)", false},
        {"", "opengles2", "Mali-G52", false},
        {"", "opengl", "", false},  // no renderer string to judge by: keep what SDL offered
        {"", "software", "", false},
        {"", "", "", true},  // SDL made no accelerated renderer
        // Asked for by name: that one, whatever it draws with.
        {"opengl", "opengl", "llvmpipe (LLVM 15.0.6, 256 bits)", false},
        {"software", "software", "", false},
    };
    for (const Case& c : cases) {
        const eng::RendererChoice r = eng::chooseRenderer(c.asked, c.driver, c.glRenderer);
        EXPECT_EQ(r.software, c.software) << c.asked << " / " << c.driver << " / " << c.glRenderer;
        EXPECT_FALSE(r.why.empty()) << c.driver << " / " << c.glRenderer;
    }
}

TEST(RendererChoice, TheReasonNamesWhatDecidedIt) {
    EXPECT_NE(eng::chooseRenderer("", "opengl", "llvmpipe (LLVM 15.0.6, 256 bits)").why.find("llvmpipe"),
              std::string::npos);
    EXPECT_NE(eng::chooseRenderer("opengl", "opengl", "llvmpipe").why.find("SDL_RENDER_DRIVER"),
              std::string::npos);
}

}  // namespace
