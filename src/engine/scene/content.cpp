#include "engine/scene/content.h"

#include <algorithm>
#include <filesystem>
#include <set>

#include "engine/base/files.h"
#include "engine/base/scope_exit.h"
#include "engine/scene/registry.h"

namespace nightlark {
namespace {

namespace fs = std::filesystem;

constexpr const char* Ending = ".yaml";

const ApplicationSettings& Settings() {
    return Application::Current().Settings();
}

std::optional<std::string> FileOf(std::string_view path) {
    for (const std::string* folder : {&Settings().contentFolder, &Settings().bakedFolder}) {
        std::string file = fmt::format("{}/{}{}", *folder, path, Ending);
        std::error_code ignored;
        if (fs::is_regular_file(file, ignored)) {
            return file;
        }
    }
    return std::nullopt;
}

}  // namespace

std::string_view Asset::Name() const {
    return std::string_view(_path).substr(_path.rfind('/') + 1);
}

void Asset::Fail(std::string_view problem) const {
    _source.Fail(problem);
}

Content& Content::Current() {
    return PerApplication<Content>();
}

Asset& Content::Load(std::string_view path) {
    if (const auto loaded = _assets.find(path); loaded != _assets.end()) {
        return *loaded->second;
    }
    ContentNode source = ReadSource(std::string(path));
    if (IsLoading(path)) {
        source.Fail("the file includes itself");
    }
    _loading.emplace_back(path);
    const ScopeExit done([this] { _loading.pop_back(); });

    const Field kind = Fields(Field(source, nullptr)).TakeRequired("kind");
    std::unique_ptr<Asset> asset = Application::Current().Registry().MakeAsset(kind.Text());
    if (!asset) {
        kind.Fail(fmt::format(R"(expected a kind of asset, not "{}")", kind.Text()));
    }
    asset->_path = path;
    asset->_source = std::move(source);

    Fields fields(Field(asset->_source, nullptr));
    fields.Take("kind");
    asset->Describe(fields);
    fields.RejectUnknownKeys();
    return *_assets.emplace(path, std::move(asset)).first->second;
}

bool Content::Exists(std::string_view path) const {
    return _assets.contains(path) || _provided.contains(path) || FileOf(path);
}

bool Content::IsLoading(std::string_view path) const {
    return std::ranges::find(_loading, path) != _loading.end();
}

std::vector<std::string> Content::List(std::string_view folder) const {
    std::set<std::string> paths;
    const fs::path root = Settings().contentFolder;
    std::error_code missingFolder;
    for (const auto& entry : fs::recursive_directory_iterator(root / folder, missingFolder)) {
        if (entry.path().extension() == Ending) {
            paths.insert(entry.path().lexically_relative(root).replace_extension());
        }
    }
    const std::string prefix = folder.empty() ? "" : std::string(folder) + '/';
    for (const auto& [path, yaml] : _provided) {
        if (path.starts_with(prefix)) {
            paths.insert(path);
        }
    }
    return {paths.begin(), paths.end()};
}

void Content::Provide(const std::string& path, std::string yaml) {
    _provided[path] = std::move(yaml);
}

std::string Content::BakedFile(std::string_view name) {
    return fmt::format("{}/{}", Settings().bakedFolder, name);
}

ContentNode Content::ReadSource(const std::string& path) const {
    if (const auto provided = _provided.find(path); provided != _provided.end()) {
        return ParseContent(provided->second, path + Ending);
    }
    const std::optional<std::string> file = FileOf(path);
    const std::optional<std::string> yaml = file ? ReadFile(*file) : std::nullopt;
    if (!yaml) {
        throw ContentError(fmt::format("{}/{}{}: the file is missing or cannot be read",
                                       Settings().contentFolder, path, Ending));
    }
    return ParseContent(*yaml, *file);
}

}  // namespace nightlark
