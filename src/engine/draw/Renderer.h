#pragma once

#include <unordered_map>

#include "engine/draw/Display.h"
#include "engine/draw/Drawable.h"
#include "engine/draw/Painter.h"

namespace kelvarin {

/// Draws the scene: the world through the main camera, then the canvas over it. It only reads the scene, so the game
/// plays the same with it and without.
class Renderer {
public:
    explicit Renderer(Display& display);

    /// Prepares, submits and shows one frame.
    void Draw();
    /// Shows a list made elsewhere in the place of the scene's.
    void Draw(const DrawList& list);
    /// The frame as it would be shown.
    Bitmap Capture();

    /// Walks the scene and builds the frame's vertex lists.
    const DrawList& Prepare();
    /// The textures that the pictures and glyphs drawn so far take.
    size_t TextureCount() const { return _atlas.TextureCount(); }
    /// The tiles of large pictures that are kept, on screen or near it.
    size_t TileCount() const { return _atlas.TileCount(); }
    /// Hands the prepared frame to the graphics driver, one call for each batch.
    void Submit() { Submit(_list); }
    /// The calls to the driver that the last frame submitted took.
    int DrawCalls() const { return _drawCalls; }
    /// Whether the last frame prepared waited for pictures or glyphs that it was the first to show.
    bool WaitedForRasters() const { return _waitedForRasters; }

    /// For when the driver has lost its textures.
    void ForgetTextures() { _atlas.Clear(); }

private:
    /// Something of the world to draw this frame, with where it lands on screen.
    struct WorldItem {
        Drawable* drawable;
        Affine toPixels;
        float opacity;
        Sheet sheet;
    };

    /// A part of the canvas that is not shown, under a part that is, with what leads to it.
    struct Hidden {
        const Node* node;
        Affine parent;
        Sheet sheet;
    };

    /// The key by which the world's things are drawn back to front.
    struct WorldOrder {
        Drawable::Depth depth;
        size_t item;

        auto operator<=>(const WorldOrder&) const = default;
    };

    void PaintWorld(Painter& painter);
    void CollectWorld(const Node& node, const Affine& parent, float opacity, Sheet sheet);
    void PaintCanvas(Painter& painter, const Node& node, const Affine& parent, Color tint, Sheet sheet);
    /// Paints a few hidden parts of the canvas ahead, as they would look if shown now, so that their pictures and
    /// glyphs are rasterised by the time they open.
    void PaintAhead();
    void PaintHidden(Painter& painter, Node& node, const Affine& parent, Sheet sheet);
    void Submit(const DrawList& list);

    void Paint(Painter& painter);

    Display& _display;
    RasterQueue _rasterQueue{RasterQueue::ThreadsForMachine()};
    Atlas _atlas;
    float _atlasScale = 0;
    DrawList _list;
    std::vector<int> _indices;
    std::vector<WorldItem> _worldItems;
    std::vector<WorldOrder> _worldOrder;
    std::vector<Hidden> _hidden;
    /// When each hidden part was last painted ahead, by frame.
    std::unordered_map<const Node*, std::uint64_t> _paintedAhead;
    DrawList _aheadList;
    std::uint64_t _frame = 0;
    int _drawCalls = 0;
    bool _waitedForRasters = false;
};

}  // namespace kelvarin
