// The sound output: synthesised buffers, and the channels that play them.
#pragma once

#include <AL/al.h>
#include <AL/alc.h>

#include <future>
#include <map>
#include <memory>
#include <vector>

#include "engine/audio/sound.h"
#include "engine/audio/synthesis.h"
#include "engine/device/device.h"

namespace nightlark {

struct ChannelMix {
    float gain = 1;
    float pitch = 1;
    Vec3 offset;  // from the listener, along the listener's own axes
    bool isPaused = false;
};

/// One playing of a buffer. It starts with the first mix that is not paused.
class Channel {
public:
    Channel(ALuint buffer, bool loops);
    Channel(const Channel&) = delete;
    Channel& operator=(const Channel&) = delete;
    ~Channel();

    void Apply(const ChannelMix& mix);

private:
    ALuint _source = 0;
    bool _isPaused = true;
};

class Mixer {
public:
    /// Null when the output cannot be opened.
    static std::unique_ptr<Mixer> Open(SoundOutput output);

    Mixer(ALCdevice* device, ALCcontext* context, bool isLoopback);
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;
    /// Its channels are gone by now.
    ~Mixer();

    /// Begins to synthesise the sound on another thread, unless that has been done.
    void Prepare(const Sound& sound);
    /// Null while the sound is still being synthesised. A loopback waits for it instead.
    std::unique_ptr<Channel> OpenChannel(const Sound& sound);
    /// Appends so many seconds of a loopback's mix.
    void Record(double seconds, std::vector<Vec2>& recording);

private:
    struct Buffer {
        std::future<Samples> samples;
        ALuint name = 0;
    };

    ALCdevice* _device;
    ALCcontext* _context;
    bool _isLoopback;
    double _samplesDue = 0;
    std::map<const Sound*, Buffer> _buffers;
};

}  // namespace nightlark
