/*
 * Gives the benchmarks two helpers around the renderer: one steps and draws the game at the pace
 * of real play, the other regroups a prepared frame into one batch per texture.
 */
#include "Drawing.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "support/Drive.h"

namespace kelvarin {

void PlayShown(Drawing& drawing, float seconds) {
    const auto frame = std::chrono::nanoseconds(std::chrono::seconds(1)) / Drive::framesPerSecond;
    auto next = std::chrono::steady_clock::now();
    for (int played = 0; played < ToInt(seconds * Drive::framesPerSecond); ++played) {
        Drive::Step();
        drawing.renderer.Draw();
        // A frame that overran moves the schedule up to the present, so the frames after it keep
        // their full spacing instead of rushing to catch up.
        next = std::max(next + frame, std::chrono::steady_clock::now());
        std::this_thread::sleep_until(next);
    }
}

DrawList ByTexture(const DrawList& frame, Size2 pixels) {
    // In the order in which the frame first draws from each, so that what covers the screen stays below the rest.
    std::vector<std::pair<SDL_Texture*, std::vector<DrawList::Vertex>>> quads;
    for (const DrawList::Batch& batch : frame.batches) {
        if (batch.clip.IsEmpty()) continue;
        auto found = std::ranges::find(quads, batch.texture, [](const auto& texture) { return texture.first; });
        // Appending keeps the textures in order of first use, which a map keyed by pointer would
        // lose.
        if (found == quads.end()) found = quads.insert(quads.end(), {batch.texture, {}});
        const auto first = frame.vertices.begin() + static_cast<std::ptrdiff_t>(batch.firstVertex);
        found->second.insert(found->second.end(), first, first + static_cast<std::ptrdiff_t>(batch.vertexCount));
    }
    DrawList floor;
    for (const auto& [texture, vertices] : quads) {
        // The size is read before the vertices are appended, so textures of 8 and 4 vertices get
        // batches that start at 0 and 8.
        floor.batches.push_back({texture, {{0, 0}, Vec2(pixels)}, floor.vertices.size(), vertices.size()});
        floor.vertices.insert(floor.vertices.end(), vertices.begin(), vertices.end());
    }
    return floor;
}

}  // namespace kelvarin
