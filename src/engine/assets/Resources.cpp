#include "engine/assets/Resources.h"

#include "engine/assets/Assets.h"
#include "engine/assets/SvgParts.h"

namespace kelvarin {

const Sprite& Resources::LoadSprite(std::string_view path, std::string_view palette) {
    SpriteFamily& family = FindOrMake(_sprites, path, [&] {
        const auto partOf = [this](auto partPath, auto partPalette) { return LoadSprite(partPath, partPalette).Svg(); };
        return SpriteFamily{InlineSvgParts(Assets::Get().Read(fmt::format("{}.svg", path)), partOf)};
    });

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
    // On the stack: every shot of a fight asks for its picture.
    fmt::memory_buffer path;
    fmt::format_to(std::back_inserter(path), "{}/{}", _path, name);
    return Resources::Get().LoadSprite({path.data(), path.size()});
}

}  // namespace kelvarin
