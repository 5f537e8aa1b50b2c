/*
 * Turns the scene into a draw list and hands that to SDL. Paint fills the list with the world and
 * then the canvas, noting in _hidden the canvas parts it passes over. Prepare runs it once, or
 * twice when rasters were missing, and Submit draws the batches. After presenting, Draw uses the
 * same _hidden for painting ahead, so that step must follow Prepare.
 */
#include "engine/draw/Renderer.h"

#include <chrono>

#include <SDL.h>

#include "engine/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "engine/world/Camera.h"

namespace kelvarin {

namespace {

/// Beside the portrait view in a wider window.
constexpr Pixel surround{0x2A, 0x19, 0x10, 0xFF};

constexpr float pressedScale = 0.95f;

/// Hidden parts of the canvas painted ahead in one frame at most, the time that they may take, and how many frames
/// pass before one is painted ahead again, for what has changed in it meanwhile.
constexpr size_t mostPaintedAhead = 2;
constexpr auto paintingAhead = std::chrono::milliseconds(1);
constexpr std::uint64_t framesBetweenPaintingAhead = 600;
constexpr size_t forgottenAtMost = 1000;
constexpr Color pressedTint{0.86f, 0.86f, 0.86f, 1};

SDL_Rect ToPixels(const Rect& box) {
    // Rounds both corners and not the size, so that boxes which share an edge still share it: 10.4
    // to 20.6 becomes 10 with a size of 11.
    const Size2 min = glm::round(box.min);
    const Size2 size = Size2(glm::round(box.max)) - min;
    return {min.x, min.y, size.x, size.y};
}

}  // namespace

// _rasterQueue is declared before _atlas, so it exists when the atlas is given it and is destroyed
// after it.
Renderer::Renderer(Display& display) : _display(display), _atlas(display.NativeRenderer(), _rasterQueue) {}

void Renderer::Draw() {
    Prepare();
    Submit();
    _display.Present();
    // While the driver draws the frame.
    PaintAhead();
}

void Renderer::Draw(const DrawList& list) {
    Submit(list);
    _display.Present();
}

Bitmap Renderer::Capture() {
    Prepare();
    Submit();
    Bitmap frame(_display.PixelSize());
    // Read before anything is presented, since SDL leaves the back buffer undefined after a
    // present.
    if (SDL_RenderReadPixels(&_display.NativeRenderer(), nullptr, SDL_PIXELFORMAT_RGBA32, &frame.At(0, 0),
                             frame.Pitch()) != 0)
        throw Failure("cannot read the frame: {}", SDL_GetError());
    return frame;
}

const DrawList& Renderer::Prepare() {
    const Screen& screen = Screen::Get();
    // Rasters are made for one pixel scale, so a change of scale drops them all.
    if (std::exchange(_atlasScale, screen.PixelScale()) != screen.PixelScale()) _atlas.Clear();
    _atlas.BeginFrame();
    Painter painter(_atlas, _list, screen.PixelScale(), screen.ToPixels().Bounds(screen.Bounds()));
    Paint(painter);
    // What was new in the frame was rasterised side by side meanwhile, and the frame is painted again with it.
    _waitedForRasters = _atlas.IsWaiting();
    if (_waitedForRasters) {
        _atlas.Finish();
        Paint(painter);
    }
    return _list;
}

void Renderer::Paint(Painter& painter) {
    const Screen& screen = Screen::Get();
    // Paint can run twice for one frame, so it starts from empty lists and a full clip each time.
    _list.vertices.clear();
    _list.batches.clear();
    _hidden.clear();
    painter.SetClip(screen.ToPixels().Bounds(screen.Bounds()));
    PaintWorld(painter);
    if (const Canvas* canvas = Canvas::Main())
        PaintCanvas(painter, canvas->GetNode(), screen.ToPixels(), Color::white, Sheet::Canvas);
}

void Renderer::PaintWorld(Painter& painter) {
    const Camera* camera = Camera::Main();
    // Without a main camera neither background nor world is painted, but the canvas still is.
    if (!camera) return;
    const Screen& screen = Screen::Get();
    _atlas.SetSheet(Sheet::World);
    painter.Solid(screen.ToPixels(), screen.Bounds(), camera->background);

    _worldItems.clear();
    _worldOrder.clear();
    const Canvas* canvas = Canvas::Main();
    const Affine view = screen.ToPixels() * camera->View();
    // The main canvas is left out here because Paint draws it afterwards, over the world.
    for (const auto& node : Scene::Get().Root().Children())
        if (!canvas || node.get() != &canvas->GetNode()) CollectWorld(*node, view, 1, Sheet::World);

    // Compares layer, then order, then the item's index, which follows the walk of the tree. Equal
    // depths thus draw a parent before its children, and the sort need not be stable. Depths {0,
    // 2}, {0, 1} and {1, 0} are drawn second, first, third.
    std::sort(_worldOrder.begin(), _worldOrder.end());
    for (const WorldOrder& order : _worldOrder) {
        const WorldItem& item = _worldItems[order.item];
        _atlas.SetSheet(item.sheet);
        item.drawable->Draw(painter, item.toPixels, Color::white.WithAlpha(item.opacity));
    }
}

void Renderer::CollectWorld(const Node& node, const Affine& parent, float opacity, Sheet sheet) {
    // Opacity multiplies down the tree: 0.5 under 0.5 gives 0.25, and at zero the whole branch is
    // left out.
    opacity *= node.opacity;
    if (!node.IsActive() || opacity <= 0) return;
    const Affine toPixels = parent * node.LocalTransform();
    if (node.packedApart) sheet = Sheet::Apart;
    if (Drawable* drawable = node.GetDrawable(); drawable && drawable->IsLive()) {
        // The size before the push below is the index that the item is about to get, so these two
        // lines must keep their order.
        _worldOrder.push_back({drawable->DrawingDepth(), _worldItems.size()});
        _worldItems.push_back({drawable, toPixels, opacity, sheet});
    }
    for (const auto& child : node.Children()) CollectWorld(*child, toPixels, opacity, sheet);
}

void Renderer::PaintCanvas(Painter& painter, const Node& node, const Affine& parent, Color tint, Sheet sheet) {
    tint.a *= node.opacity;
    if (node.packedApart) sheet = Sheet::Apart;
    if (!node.IsActive() || tint.a <= 0) {
        // Keeps the parent's transform and not the node's own, which PaintHidden works out after
        // the layout. Only the top of a hidden branch is noted, since PaintHidden walks down from
        // there.
        _hidden.push_back({&node, parent, sheet});
        return;
    }
    Affine toPixels = parent * node.LocalTransform();
    // A flat transform ends the walk without noting the node as hidden, so it is not painted ahead
    // either.
    if (toPixels.IsFlat()) return;

    const RectTransform& box = node.Box();
    if (box.looksPressed) {
        // Only the linear part shrinks, so the node keeps its origin in place; its children
        // inherit both the scale and the tint.
        toPixels.linear *= pressedScale;
        tint = tint * pressedTint;
    }
    // Set for each node, since a sibling's branch painted before may have left another sheet
    // selected.
    _atlas.SetSheet(sheet);
    if (Drawable* drawable = node.GetDrawable(); drawable && drawable->IsLive())
        drawable->Draw(painter, toPixels, tint);

    const Rect outerClip = painter.Clip();
    // Clips nest by intersection: 0 to 100 within 50 to 150 leaves 50 to 100. The bounds are
    // upright, so a rotated box clips to the rectangle around it. The outer clip is put back below
    // for the siblings.
    if (box.clipsChildren) painter.SetClip(outerClip.Intersection(toPixels.Bounds(box.Bounds())));
    if (!painter.Clip().IsEmpty())
        for (const auto& child : node.Children()) PaintCanvas(painter, *child, toPixels, tint, sheet);
    painter.SetClip(outerClip);
}

void Renderer::PaintAhead() {
    ++_frame;
    const Screen& screen = Screen::Get();
    // _aheadList is never submitted; painting into it serves only to make the atlas meet the
    // pictures and glyphs.
    Painter painter(_atlas, _aheadList, screen.PixelScale(), screen.ToPixels().Bounds(screen.Bounds()), true);
    // What is no longer hidden, or no longer there, is forgotten once such parts have piled up.
    if (_paintedAhead.size() > 2 * _hidden.size() + forgottenAtMost) {
        std::unordered_map<const Node*, std::uint64_t> kept;
        for (const Hidden& hidden : _hidden)
            if (const auto found = _paintedAhead.find(hidden.node); found != _paintedAhead.end()) kept.insert(*found);
        _paintedAhead = std::move(kept);
    }
    size_t painted = 0;
    const auto start = std::chrono::steady_clock::now();
    for (const Hidden& hidden : _hidden) {
        // Checked between parts, so a single large one can overrun the time.
        if (painted == mostPaintedAhead || std::chrono::steady_clock::now() - start > paintingAhead) break;
        // A new entry already holds this frame, a difference of 0, so isNew is what lets it
        // through. A part painted at frame 100 is due again from frame 700.
        const auto [last, isNew] = _paintedAhead.try_emplace(hidden.node, _frame);
        if (!isNew && _frame - last->second < framesBetweenPaintingAhead) continue;
        last->second = _frame;
        ++painted;
        _aheadList.vertices.clear();
        _aheadList.batches.clear();
        // The scene is only read, but for the layout of what is hidden, which is what showing it would do first.
        PaintHidden(painter, const_cast<Node&>(*hidden.node), hidden.parent, hidden.sheet);
    }
}

void Renderer::PaintHidden(Painter& painter, Node& node, const Affine& parent, Sheet sheet) {
    // Comes first, because the transform and the size read below depend on the layout.
    if (!node.IsActive()) Layout::UpdateHidden(node);
    const Affine toPixels = parent * node.LocalTransform();
    if (toPixels.IsFlat() || node.Box().Size() == Vec2{0, 0}) return;
    if (node.packedApart) sheet = Sheet::Apart;
    _atlas.SetSheet(sheet);
    // Drawn in full white, not with the node's own opacity, which may be the very zero that hid
    // it; Painter::Quad drops a tint without alpha.
    if (Drawable* drawable = node.GetDrawable(); drawable && drawable->IsEnabled())
        drawable->Draw(painter, toPixels, Color::white);
    for (const auto& child : node.Children()) PaintHidden(painter, *child, toPixels, sheet);
}

void Renderer::Submit(const DrawList& list) {
    SDL_Renderer* renderer = &_display.NativeRenderer();
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawColor(renderer, surround.r, surround.g, surround.b, surround.a);
    SDL_RenderClear(renderer);

    _drawCalls = 0;
    for (const DrawList::Batch& batch : list.batches) {
        const size_t indexCount = batch.vertexCount / 4 * 6;
        // Two triangles for each quad: 8 vertices need 12 indices, 0 1 2 0 2 3 and 4 5 6 4 6 7.
        // The pattern counts from a batch's first vertex, so all batches share one array, which
        // only grows and is kept between frames.
        while (_indices.size() < indexCount) {
            const int first = static_cast<int>(_indices.size() / 6 * 4);
            _indices.insert(_indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
        }

        const SDL_Rect clip = ToPixels(batch.clip);
        // A batch whose clip rounds to nothing is skipped and not counted as a draw call.
        if (SDL_RectEmpty(&clip)) continue;
        SDL_RenderSetClipRect(renderer, &clip);

        // Position, colour and texture coordinates lie interleaved, so one stride serves all
        // three.
        const DrawList::Vertex& vertex = list.vertices[batch.firstVertex];
        constexpr int stride = sizeof(DrawList::Vertex);
        SDL_RenderGeometryRaw(renderer, batch.texture, &vertex.position.x, stride,
                              reinterpret_cast<const SDL_Color*>(&vertex.color), stride, &vertex.uv.x, stride,
                              static_cast<int>(batch.vertexCount), _indices.data(), static_cast<int>(indexCount),
                              sizeof(int));
        ++_drawCalls;
    }
}

}  // namespace kelvarin
