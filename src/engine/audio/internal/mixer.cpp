/*
 * Turns sounds into OpenAL buffers and plays them through sources, on the default device or into
 * memory through a loopback. `Prepare` leaves a future in a map entry keyed by the sound's
 * address; `OpenChannel` collects its result, uploads it once and puts a new source over the
 * shared buffer. The calls act on the context that the constructor makes current, so channels can
 * only live while their mixer does.
 */
#define AL_ALEXT_PROTOTYPES
#include "engine/audio/internal/mixer.h"

#include <AL/alext.h>

#include <algorithm>

namespace nightlark {
namespace {

ALuint Upload(const Samples& samples) {
    ALuint name = 0;
    alGenBuffers(1, &name);
    alBufferData(name, samples.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16,
                 samples.values.data(),
                 static_cast<ALsizei>(samples.values.size() * sizeof(std::int16_t)), SampleRate);
    return name;
}

}  // namespace

Channel::Channel(ALuint buffer, bool loops) {
    alGenSources(1, &_source);
    alSourcei(_source, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcei(_source, AL_LOOPING, loops ? AL_TRUE : AL_FALSE);
    // The offset in each mix is already relative to the listener, so the source must not be placed
    // in world space.
    alSourcei(_source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSourcei(_source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
}

Channel::~Channel() {
    alDeleteSources(1, &_source);
}

void Channel::Apply(const ChannelMix& mix) {
    alSourcef(_source, AL_GAIN, mix.gain);
    alSourcef(_source, AL_PITCH, mix.pitch);
    // The library's space is right-handed.
    alSource3f(_source, AL_POSITION, mix.offset.x, mix.offset.y, -mix.offset.z);
    // With some size, a sound never reaches one ear alone, nor jumps sides as it passes close by.
    alSourcef(_source, AL_SOURCE_RADIUS, std::max(1.0f, 0.9f * glm::length(mix.offset)));
    // `_isPaused` starts out true, so the first mix that is not paused gets past this check and
    // starts the source.
    if (mix.isPaused == _isPaused) {
        return;
    }
    _isPaused = mix.isPaused;
    ALint state = AL_INITIAL;
    alGetSourcei(_source, AL_SOURCE_STATE, &state);
    if (_isPaused) {
        alSourcePause(_source);
    } else if (state != AL_STOPPED) {
        alSourcePlay(_source);
    }
}

std::unique_ptr<Mixer> Mixer::Open(SoundOutput output) {
    const bool isLoopback = output == SoundOutput::Loopback;
    ALCdevice* device = isLoopback ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
    if (!device) {
        return nullptr;
    }
    std::vector<ALCint> attributes{ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE};
    if (isLoopback) {
        // Two floats per frame, which is the layout of the `Vec2` values that `Record` fills.
        attributes.insert(attributes.end(),
                          {ALC_FREQUENCY, SampleRate, ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
                           ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_HRTF_SOFT, ALC_FALSE});
    }
    // A zero ends the list of key and value pairs.
    attributes.push_back(0);
    ALCcontext* context = alcCreateContext(device, attributes.data());
    if (!context) {
        alcCloseDevice(device);
        return nullptr;
    }
    return std::make_unique<Mixer>(device, context, isLoopback);
}

Mixer::Mixer(ALCdevice* device, ALCcontext* context, bool isLoopback)
    : _device(device), _context(context), _isLoopback(isLoopback) {
    alcMakeContextCurrent(_context);
    // A channel's gain already holds its distance.
    alDistanceModel(AL_NONE);
}

Mixer::~Mixer() {
    for (const auto& [sound, buffer] : _buffers) {
        alDeleteBuffers(1, &buffer.name);
    }
    // Buffers are deleted while the context is still current, and the context is released before
    // it is destroyed. The map goes last, and its futures wait for any synthesis that still runs
    // on another thread.
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(_context);
    alcCloseDevice(_device);
}

void Mixer::Prepare(const Sound& sound) {
    if (!_buffers.contains(&sound)) {
        // `std::async` copies the recipe, so the thread does not read the sound itself. A sound
        // with a distance is made mono, because OpenAL gives a position to mono buffers only.
        _buffers[&sound].samples =
            std::async(_isLoopback ? std::launch::deferred : std::launch::async, Synthesize,
                       sound.recipe, sound.distance ? 1 : 2);
    }
}

std::unique_ptr<Channel> Mixer::OpenChannel(const Sound& sound) {
    Prepare(sound);
    Buffer& buffer = _buffers[&sound];
    if (buffer.samples.valid()) {
        // A deferred future reports `deferred` rather than `timeout`, so a loopback goes on to
        // `get`, which synthesises right here. `get` also leaves the future invalid, so later
        // channels skip straight to the finished buffer.
        if (buffer.samples.wait_for(std::chrono::seconds(0)) == std::future_status::timeout) {
            return nullptr;
        }
        buffer.name = Upload(buffer.samples.get());
    }
    return std::make_unique<Channel>(buffer.name, sound.recipe.loop);
}

void Mixer::Record(double seconds, std::vector<Vec2>& recording) {
    if (!_isLoopback) {
        return;
    }
    // The fraction of a sample is carried over: three calls worth 735.4 samples each render 735,
    // 735 and 736.
    _samplesDue += seconds * SampleRate;
    const auto count = static_cast<int>(_samplesDue);
    _samplesDue -= count;
    if (count > 0) {
        recording.resize(recording.size() + count);
        alcRenderSamplesSOFT(_device, &recording[recording.size() - count], count);
    }
}

}  // namespace nightlark
