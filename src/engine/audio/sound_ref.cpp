/*
 * Turns event paths into references to loaded sounds and passes plays on to the audio module.
 * Reading a field and `AtPath` share one lookup, so both accept the same paths.
 */
#include "engine/audio/sound_ref.h"

#include <fmt/core.h>

#include "engine/audio/audio.h"
#include "engine/audio/sound.h"

namespace nightlark {
namespace {

/// The resource path that an event path stands for, if there is such a file.
std::optional<std::string> FindSoundFile(std::string_view eventPath) {
    constexpr std::string_view Scheme = "event:/";
    // The first folder is the name of the bank, and there is only one.
    const std::size_t bankEnd = eventPath.find('/', Scheme.size());
    // Searching before the scheme is checked does no harm: in a path that is too short, `find`
    // just finds nothing.
    if (!eventPath.starts_with(Scheme) || bankEnd == std::string_view::npos) {
        return std::nullopt;
    }
    // The slash at `bankEnd` is kept and parts the folder from the rest.
    const std::string path = "Sounds" + std::string(eventPath.substr(bankEnd));
    return Content::Current().Exists(path) ? std::optional(path) : std::nullopt;
}

std::string NoSuchSound(std::string_view eventPath) {
    return fmt::format("no file in Sounds/ answers to \"{}\"", eventPath);
}

}  // namespace

SoundRef SoundRef::AtPath(std::string_view eventPath) {
    const std::optional<std::string> file = FindSoundFile(eventPath);
    if (!file) {
        throw ContentError(NoSuchSound(eventPath));
    }
    SoundRef reference;
    reference._sound = &Content::Current().Load<Sound>(*file);
    // Synthesis starts as soon as a reference is made, to have the sound ready by its first play.
    Audio::Current().Prepare(*reference._sound);
    return reference;
}

void Read(const Field& field, SoundRef& value) {
    const std::string& eventPath = field.Text();
    // Checked here first so that a wrong path is reported against its field, not thrown by
    // `AtPath`.
    if (!eventPath.empty() && !FindSoundFile(eventPath)) {
        field.Fail(NoSuchSound(eventPath));
    }
    value = eventPath.empty() ? SoundRef() : SoundRef::AtPath(eventPath);
}

void PlayAttached(SoundRef sound, Object& object) {
    if (sound) {
        Audio::Current().Play(*sound.Get(), object);
    }
}

void PlayAt(SoundRef sound, Vec3 position) {
    if (sound) {
        Audio::Current().Play(*sound.Get(), position);
    }
}

}  // namespace nightlark
