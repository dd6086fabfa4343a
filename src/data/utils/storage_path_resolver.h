#pragma once

#include <QString>
#include <optional>

namespace orvane {

// Image variants; the name of each (but `original`) goes into a variant URL.
enum class ImageSize { sm, md, lg, original };

// Turns the service's storage paths (bare names, folder-relative, rooted or absolute URLs) into
// absolute media-storage URLs. Pure functions; each answers nothing for absent or empty input.
class StoragePathResolver {
public:
    using Path = std::optional<QString>;

    static Path artistImage(const Path &path, ImageSize size = ImageSize::original);
    static Path bandImage(const Path &path, ImageSize size = ImageSize::original);
    static Path albumImage(const Path &path, ImageSize size = ImageSize::original);
    static Path trackImage(const Path &path, ImageSize size = ImageSize::original);
    static Path genreImage(const Path &path);
    static Path playlistImage(const Path &path);
    static Path trackAudio(const Path &path);

    static QString sizeName(ImageSize size);
    // The storage base without a trailing "/"; empty until one is handed in.
    static QString baseUrl();
    // The media storage's base URL: the application's scope hands in the build's setting at
    // start; tests point media at the stand-in platform on a free port.
    static void setBaseUrl(const QString &url);

    static bool _isAbsolute(const QString &path);
    static Path _publicUrl(const Path &path, const QString &suffix, const QString &folder);
    static Path _imageUrl(const Path &path, const QString &folder, ImageSize size);
};

} // namespace orvane
