#include "engine/assets/Resources.h"

#include "engine/assets/Assets.h"

namespace kelvarin {

const Sprite& Resources::LoadSprite(std::string_view path, std::string_view palette) {
    SpriteFamily& family =
        FindOrMake(_sprites, path, [&] { return SpriteFamily{Assets::Get().Read(fmt::format("{}.svg", path))}; });

    return *FindOrMake(family.byPalette, palette, [&] {
        // Palettes that differ only in classes which this picture lacks share one sprite, and so one raster.
        std::string svg = Sprite::Recolor(family.svg, palette);
        for (const auto& variant : family.variants)
            if (variant->Svg() == svg) return variant.get();
        return family.variants.emplace_back(std::make_unique<Sprite>(std::string(path), std::move(svg))).get();
    });
}

const ClipSet& Resources::LoadClips(std::string_view path) {
    return FindOrMake(_clips, path, [&] { return ReadClips(XmlElement::Load(fmt::format("{}.xml", path))); });
}

const Template& Resources::LoadTemplate(std::string_view path) {
    return FindOrMake(_templates, path, [&] { return _templateLoader.Load(path); });
}

const Sprite& SpriteAtlas::GetSprite(std::string_view name) const {
    return Resources::Get().LoadSprite(fmt::format("{}/{}", _path, name));
}

}  // namespace kelvarin
