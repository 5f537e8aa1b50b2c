#pragma once

#include <memory>

#include "engine/assets/Sprite.h"
#include "engine/core/Service.h"
#include "engine/core/StringMap.h"
#include "engine/templates/TemplateLoader.h"
#include "engine/world/Clip.h"

namespace kelvarin {

/// Sprites, clips and templates by resource path, which is an asset's path without its extension. Each is loaded on
/// first use and kept for the life of the engine; one that is missing or broken throws.
class Resources : public Service<Resources> {
public:
    const Sprite& LoadSprite(std::string_view path, std::string_view palette = {});
    const ClipSet& LoadClips(std::string_view path);
    const Template& LoadTemplate(std::string_view path);

private:
    /// One file's picture and its recoloured forms.
    struct SpriteFamily {
        std::string svg;
        std::vector<std::unique_ptr<Sprite>> variants;
        StringMap<const Sprite*> byPalette;
    };

    StringMap<SpriteFamily> _sprites;
    StringMap<ClipSet> _clips;
    StringMap<Template> _templates;
    TemplateLoader _templateLoader;
};

/// A folder of sprites that are asked for by name, such as the skill icons.
class SpriteAtlas {
public:
    explicit SpriteAtlas(std::string path) : _path(std::move(path)) {}

    const Sprite& GetSprite(std::string_view name) const;

private:
    std::string _path;
};

}  // namespace kelvarin
