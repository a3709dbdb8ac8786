// Assets: the files under content/, each loaded once by its resource path and shared.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/fields.h"

namespace nightlark {

/// The base of everything that is one content file. The file's `kind` key names the class. An asset
/// lives as long as the application, and so do the nodes it was read from: a plain pointer holds
/// it.
class Asset {
public:
    virtual ~Asset() = default;
    virtual void Describe(Fields& fields) = 0;

    const std::string& Path() const { return _path; }
    /// The path's last segment.
    std::string_view Name() const;
    /// Throws a `ContentError` that names this asset's file.
    [[noreturn]] void Fail(std::string_view problem) const;

protected:
    const ContentNode& Source() const { return _source; }

private:
    friend class Content;

    std::string _path;
    ContentNode _source;
};

/// The application's assets. A path that is missing, faulty or of another kind is a `ContentError`.
class Content {
public:
    static Content& Current();

    Asset& Load(std::string_view path);

    template <class T>
    T& Load(std::string_view path) {
        Asset& asset = Load(path);
        auto* typed = dynamic_cast<T*>(&asset);
        if (!typed) {
            asset.Fail("expected kind " + TypeName(typeid(T)));
        }
        return *typed;
    }

    /// Everything in and below a folder, in name order.
    template <class T>
    std::vector<T*> LoadAll(std::string_view folder) {
        std::vector<T*> assets;
        for (const std::string& path : List(folder)) {
            assets.push_back(&Load<T>(path));
        }
        return assets;
    }

    bool Exists(std::string_view path) const;
    bool IsLoading(std::string_view path) const;
    /// The resource paths in and below a folder, in name order. The empty folder lists them all.
    std::vector<std::string> List(std::string_view folder) const;

    /// Lets a text stand in for a file that has not been loaded yet.
    void Provide(const std::string& path, std::string yaml);

    /// Where the build keeps a file that it baked, such as "Hub.light". A baked ".yaml" file loads
    /// by its resource path like any other.
    static std::string BakedFile(std::string_view name);

private:
    ContentNode ReadSource(const std::string& path) const;

    std::map<std::string, std::unique_ptr<Asset>, std::less<>> _assets;
    std::map<std::string, std::string, std::less<>> _provided;
    std::vector<std::string> _loading;
};

}  // namespace nightlark
