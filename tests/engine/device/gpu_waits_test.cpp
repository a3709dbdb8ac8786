/*
 * Checks the counter of calls that make the CPU wait for the GPU. Each test wraps real GL calls in
 * WaitsOf, which reports how far the counter moved, and so needs the GL context that the
 * constructor brings about.
 */
#include "engine/device/gpu_waits.h"

#include <GLES3/gl3.h>

#include "support/scene_test.h"

namespace nightlark {
namespace {

class GpuWaitsTest : public SceneTest {
protected:
    /// A drawn frame makes the GL context.
    GpuWaitsTest() { Screenshot(); }

    static std::int64_t WaitsOf(const std::function<void()>& calls) {
        const std::int64_t before = GpuWaits();
        calls();
        return GpuWaits() - before;
    }

    // Four RGBA pixels, enough for the 2 by 2 reads below.
    std::vector<glm::u8vec4> pixels = std::vector<glm::u8vec4>(4);
};

TEST_F(GpuWaitsTest, CountsEachCallThatWaitsForTheGpu) {
    EXPECT_EQ(WaitsOf([] { glFinish(); }), 1);
    EXPECT_EQ(WaitsOf([&] { glReadPixels(0, 0, 2, 2, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data()); }),
              1);

    GLuint query = 0;
    glGenQueries(1, &query);
    glBeginQuery(GL_ANY_SAMPLES_PASSED, query);
    glEndQuery(GL_ANY_SAMPLES_PASSED);
    // Finishing outside the measured call makes the query result ready, so fetching it has nothing
    // to wait for and must count 0.
    glFinish();
    GLuint result = 0;
    EXPECT_EQ(WaitsOf([&] { glGetQueryObjectuiv(query, GL_QUERY_RESULT, &result); }), 0)
        << "a result that is in";
    glDeleteQueries(1, &query);

    const GLsync fence = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    glFinish();
    // The timeout is in nanoseconds, one second here. It does not count, because the fence has
    // already passed.
    EXPECT_EQ(WaitsOf([&] { glClientWaitSync(fence, 0, 1'000'000'000); }), 0)
        << "a fence that has passed";
    glDeleteSync(fence);
}

TEST_F(GpuWaitsTest, LeavesOutWhatOnlyQueuesWorkAndTheDevicesOwnWaits) {
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    glBindBuffer(GL_PIXEL_PACK_BUFFER, buffer);
    glBufferData(GL_PIXEL_PACK_BUFFER, 16, nullptr, GL_STREAM_READ);
    // With a pack buffer bound, the null pointer is an offset into that buffer. The copy of 2 * 2
    // * 4 = 16 bytes is queued and the call need not wait.
    EXPECT_EQ(WaitsOf([] { glReadPixels(0, 0, 2, 2, GL_RGBA, GL_UNSIGNED_BYTE, nullptr); }), 0);
    // While the buffer stays bound, a later glReadPixels would take its memory address for an
    // offset.
    glBindBuffer(GL_PIXEL_PACK_BUFFER, 0);
    glDeleteBuffers(1, &buffer);

    const GLsync fence = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    EXPECT_EQ(WaitsOf([&] { glClientWaitSync(fence, 0, 0); }), 0) << "a glance at a fence";
    glDeleteSync(fence);

    EXPECT_EQ(WaitsOf([&] { Screenshot(); }), 0);
}

}  // namespace
}  // namespace nightlark
