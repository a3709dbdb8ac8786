/*
 * Saves a scene's baked geometry and light to one binary file and reads them back. Transfer lists
 * the members once for both ways, and a Writer or a Reader moves each as raw bytes. Errors in
 * reading stick to the stream, so that IsGood can give the verdict at the end.
 */
#include "engine/render/internal/baked_scene.h"

#include <fstream>
#include <system_error>

#include "engine/base/files.h"
#include "engine/base/hasher.h"
#include "engine/render/model_renderer.h"

namespace nightlark {
namespace {

/// Raise it whenever the file's layout or the baker's results change.
constexpr std::uint64_t Version = 6;

std::string PathOf(const std::string& sceneName) {
    return Content::BakedFile(sceneName + ".light");
}

class Writer {
public:
    std::string bytes;

    template <class T>
    void operator()(const T& value) {
        // Copies memory as it is, so T must hold no pointers, and a change to a struct's layout
        // calls for a new Version.
        bytes.append(reinterpret_cast<const char*>(&value), sizeof(T));
    }

    template <class T>
    void operator()(const std::vector<T>& values) {
        (*this)(static_cast<std::uint64_t>(values.size()));
        bytes.append(reinterpret_cast<const char*>(values.data()), values.size() * sizeof(T));
    }
};

class Reader {
public:
    /// Reads the version.
    explicit Reader(const std::string& path) : _file(path, std::ios::binary | std::ios::ate) {
        // The file was opened at its end, so the position is its size.
        _size = _file.tellg();
        _file.seekg(0);
        (*this)(_version);
    }

    // Reading exactly to the last byte leaves the stream good; asking for more fails it.
    bool IsGood() const { return _file.good() && _version == Version; }

    template <class T>
    void operator()(T& value) {
        _file.read(reinterpret_cast<char*>(&value), sizeof(T));
    }

    template <class T>
    void operator()(std::vector<T>& values) {
        std::uint64_t count = 0;
        (*this)(count);
        // A damaged count must not reach `resize`. Dividing the size, rather than multiplying the
        // count, cannot overflow.
        if (!IsGood() || count > _size / sizeof(T)) {
            _file.setstate(std::ios::failbit);
            return;
        }
        values.resize(count);
        _file.read(reinterpret_cast<char*>(values.data()), count * sizeof(T));
    }

private:
    std::ifstream _file;
    std::uint64_t _size = 0;
    std::uint64_t _version = 0;
};

/// The file's layout, for reading and for writing.
void Transfer(auto& scene, auto& transfer) {
    // Stays first, as LoadFingerprint reads it right after the version and stops there.
    transfer(scene.fingerprint);
    transfer(scene.vertices);
    transfer(scene.polygons);
    transfer(scene.batches);
    transfer(scene.patterns);
    transfer(scene.occluders);
    transfer(scene.lightmap);
    transfer(scene.probes.first);
    transfer(scene.probes.count);
    transfer(scene.probes.probes);
}

}  // namespace

std::uint64_t BakedScene::KeyOf(const ModelRenderer& renderer) {
    // Covers shape, placement and colour, so moving or repainting an object gives it another key.
    return Hasher()
        .Add(renderer.Mesh().Fingerprint(), renderer.Owner().LocalToWorld(), renderer.MainColor())
        .Value();
}

std::optional<BakedScene> BakedScene::Load(const std::string& sceneName) {
    Reader reader(PathOf(sceneName));
    BakedScene scene;
    Transfer(scene, reader);
    return reader.IsGood() ? std::optional(std::move(scene)) : std::nullopt;
}

std::optional<std::uint64_t> BakedScene::LoadFingerprint(const std::string& sceneName) {
    Reader reader(PathOf(sceneName));
    std::uint64_t fingerprint = 0;
    reader(fingerprint);
    return reader.IsGood() ? std::optional(fingerprint) : std::nullopt;
}

void BakedScene::Save(const std::string& sceneName) const {
    Writer writer;
    writer(Version);
    Transfer(*this, writer);
    // The whole file is put together in memory first, so a failure before this line leaves the old
    // one as it was.
    if (const std::error_code error = ReplaceFile(PathOf(sceneName), writer.bytes)) {
        throw std::system_error(error, "Could not write " + PathOf(sceneName));
    }
}

}  // namespace nightlark
