#include "engine/draw/Renderer.h"

#include "engine/base/Parallel.h"
#include "engine/draw/Bitmap.h"
#include "engine/draw/Camera.h"
#include "engine/draw/Font.h"
#include "platform/Log.h"

#include <SDL.h>

#include <numeric>
#include <stdexcept>
#include <unordered_set>

namespace
{
/// Every page begins with a white square, so that plain colours need no change of texture.
constexpr int whiteSize = 4;

/// Pictures are rasterised in steps of half an octave: level n has 2^(n/2) texels to a pixel of art. Small ones get
/// 1.4 to 2 texels to a pixel of the window, which keeps them crisp wherever they fall between pixels.
int LevelFor(const Picture& picture, float scale)
{
    const float extent = std::max(picture.size.x, picture.size.y);
    const float halfOctaves = 2 * std::log2(std::max(scale, 8 / extent));
    return static_cast<int>(std::ceil(halfOctaves - 0.01f)) + (extent * scale < 500 ? 1 : 0);
}

/// Repeats the edge pixels all round, so that filtering never reaches a neighbour on the page.
Bitmap Padded(const Bitmap& bitmap)
{
    Bitmap padded = bitmap.Cropped(-1, -1, bitmap.width + 2, bitmap.height + 2);
    for (int y = 1; y <= bitmap.height; ++y)
    {
        padded.At(0, y) = padded.At(1, y);
        padded.At(bitmap.width + 1, y) = padded.At(bitmap.width, y);
    }
    std::copy_n(&padded.At(0, 1), padded.width, &padded.At(0, 0));
    std::copy_n(&padded.At(0, bitmap.height), padded.width, &padded.At(0, bitmap.height + 1));
    return padded;
}

void Upload(SDL_Texture* texture, const Bitmap& bitmap, int x, int y)
{
    const SDL_Rect area{x, y, bitmap.width, bitmap.height};
    SDL_UpdateTexture(texture, &area, bitmap.pixels.data(), bitmap.width * static_cast<int>(sizeof(Bitmap::Pixel)));
}

/// A frame that brings a screen can need hundreds of pictures; one that brings a few draws them itself.
constexpr size_t picturesPerHelper = 4;
constexpr unsigned mostHelpers = 7;

SDL_Color ToBytes(Color color)
{
    const auto byte = [](float channel) { return static_cast<Uint8>(Clamp01(channel) * 255 + 0.5f); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}
} // namespace

Renderer::Renderer(SDL_Renderer* device) : device(device)
{
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(device, &info) == 0 && info.max_texture_width > 0)
        pageSize = std::min({pageSize, info.max_texture_width, info.max_texture_height});
}

void Renderer::Forget()
{
    slots.clear();
    pages.clear();
}

int Renderer::Draw(const Mesh& mesh, const Rect& target)
{
    // Pictures of earlier scenes and window sizes pile up. Starting afresh is rare, and brings those in use together.
    if (pages.size() > pagesNeeded)
        Forget();
    const bool fresh = pages.empty();
    if (fresh)
        AddPage();

    const SDL_Color background = ToBytes(mesh.background);
    const SDL_FRect area{target.min.x, target.min.y, target.Size().x, target.Size().y};
    SDL_SetRenderDrawColor(device, 0, 0, 0, 255);
    SDL_RenderClear(device);
    SDL_SetRenderDrawColor(device, background.r, background.g, background.b, 255);
    SDL_RenderFillRectF(device, &area);

    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    vertices.reserve(mesh.vertices.size());
    indices.reserve(mesh.vertices.size() * 3 / 2);
    size_t page = 0;
    int drawCalls = 0;
    const auto flush = [&] {
        if (indices.empty())
            return;
        SDL_RenderGeometry(device, pages[page].texture.get(), vertices.data(), static_cast<int>(vertices.size()),
                           indices.data(), static_cast<int>(indices.size()));
        vertices.clear();
        indices.clear();
        ++drawCalls;
    };

    const float density = target.Size().y / referenceScreen.y;
    Prepare(mesh, density);
    const Rect white = Rect::Around(Vec2{whiteSize, whiteSize} / (2.0f * pageSize), {});
    for (const Mesh::Patch& patch : mesh.patches)
    {
        const Slot slot = patch.picture ? slots.at(KeyOf(patch, density)) : Slot{page, white};
        if (slot.page != page)
            flush();
        page = slot.page;

        const int first = static_cast<int>(vertices.size());
        const SDL_Color color = ToBytes(patch.color);
        for (int i = 0; i < patch.vertexCount; ++i)
        {
            const Mesh::Vertex& vertex = mesh.vertices[patch.firstVertex + i];
            vertices.push_back(
                {{target.min.x + vertex.position.x * density, target.max.y - vertex.position.y * density},
                 color,
                 {Lerp(slot.area.min.x, slot.area.max.x, vertex.uv.x),
                  Lerp(slot.area.max.y, slot.area.min.y, vertex.uv.y)}});
            if (i >= 2)
                indices.insert(indices.end(), {first, first + i - 1, first + i});
        }
    }
    flush();
    if (fresh)
        pagesNeeded = pages.size();
    return drawCalls;
}

struct Renderer::Job
{
    Key key;
    Bitmap bitmap;
    std::vector<Log::Line> log;
};

Renderer::Key Renderer::KeyOf(const Mesh::Patch& patch, float density)
{
    return {patch.picture, LevelFor(*patch.picture, patch.scale * density), patch.silhouette};
}

Bitmap Renderer::Rasterise(const Key& key) const
{
    const Vec2 size = key.picture->size * std::exp2(key.level / 2.0f);
    const float fit = std::min(1.0f, (pageSize / 2.0f - 2) / std::max(size.x, size.y));
    const auto texels = [&](float length) { return std::max(1, static_cast<int>(std::lround(length * fit))); };
    Bitmap bitmap = key.picture->Rasterise(texels(size.x), texels(size.y));
    if (key.silhouette)
        bitmap.Whiten();
    else
        bitmap.Bleed();
    return bitmap;
}

void Renderer::Prepare(const Mesh& mesh, float density)
{
    std::vector<Job> jobs;
    std::unordered_set<Key, KeyHash> wanted;
    for (const Mesh::Patch& patch : mesh.patches)
        if (patch.picture)
        {
            const Key key = KeyOf(patch, density);
            if (!slots.contains(key) && wanted.insert(key).second)
                jobs.push_back({key, {}, {}});
        }
    if (jobs.empty())
        return;

    // The biggest go first, so that no thread is left with a big one at the end while the others wait.
    std::vector<size_t> order(jobs.size());
    std::iota(order.begin(), order.end(), 0);
    const auto area = [&](size_t i) {
        return jobs[i].key.picture->size.x * jobs[i].key.picture->size.y * std::exp2(jobs[i].key.level);
    };
    std::ranges::stable_sort(order, std::greater{}, area);

    // Made here, so that no helper makes it.
    Font::S();
    waitedSeconds += InParallel(jobs.size(), picturesPerHelper, mostHelpers, [&](size_t n) {
        Job& job = jobs[order[n]];
        const Log::Keep keep(job.log);
        job.bitmap = Rasterise(job.key);
    });
    for (Job& job : jobs)
    {
        for (const auto& [level, line] : job.log)
            Log::Write(level, line);
        slots[job.key] = Store(job.bitmap);
    }
}

Renderer::Slot Renderer::Store(const Bitmap& bitmap)
{
    const Bitmap padded = Padded(bitmap);
    Shelf* shelf = FindShelf(pages.back(), padded.width, padded.height);
    if (!shelf)
    {
        AddPage();
        shelf = FindShelf(pages.back(), padded.width, padded.height);
    }
    Upload(pages.back().texture.get(), padded, shelf->used, shelf->top);
    const Vec2 corner{shelf->used + 1.0f, shelf->top + 1.0f};
    const Vec2 size{static_cast<float>(bitmap.width), static_cast<float>(bitmap.height)};
    shelf->used += padded.width;
    return {pages.size() - 1, {corner / pageSize, (corner + size) / pageSize}};
}

Renderer::Shelf* Renderer::FindShelf(Page& page, int width, int height) const
{
    for (Shelf& shelf : page.shelves)
        if (shelf.height >= height && shelf.height <= height * 3 / 2 + 8 && shelf.used + width <= pageSize)
            return &shelf;
    const int rounded = (height + 7) / 8 * 8;
    if (page.used + rounded > pageSize)
        return nullptr;
    page.shelves.push_back({std::exchange(page.used, page.used + rounded), rounded});
    return &page.shelves.back();
}

void Renderer::AddPage()
{
    SDL_Texture* texture =
        SDL_CreateTexture(device, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, pageSize, pageSize);
    if (!texture)
        throw std::runtime_error(std::string("Cannot make a texture: ") + SDL_GetError());
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    Bitmap square(whiteSize, whiteSize);
    std::ranges::fill(square.pixels, Bitmap::Pixel{255, 255, 255, 255});
    Upload(texture, square, 0, 0);
    pages.push_back({{texture, SDL_DestroyTexture}, {}, whiteSize});
}
