#include "engine/draw/Renderer.h"

#include "engine/base/Parallel.h"
#include "engine/draw/Bitmap.h"
#include "engine/draw/Camera.h"
#include "engine/draw/Font.h"
#include "platform/Log.h"

#include <SDL.h>

#include <atomic>
#include <stdexcept>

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

/// A frame that brings a few pictures, such as the letters of a new word, waits this long for them, so that they are
/// seldom late. One that brings more, such as a screen's or a level's first, is busy enough already and goes on at
/// once: its pictures come in over the next few frames.
constexpr auto patience = std::chrono::microseconds(3000);
constexpr size_t fewPictures = 8;
constexpr unsigned mostThreads = 8;
/// So far from the size wanted, a picture already on a page is too blurred or too coarse to stand in for it.
constexpr int farthestStandIn = 4;
/// Something that appears whole and is not ready after so long comes in piece by piece after all, rather than keep the
/// screen still.
constexpr auto longestHold = std::chrono::seconds(1);
/// Making a page is slow where the driver draws in software: 50 ms for a 4096 square. So a few are made ahead once the
/// first frame is shown, and renewing the pages then recycles them.
constexpr size_t texturesAhead = 2;
/// Handing pictures to the driver takes about a nanosecond a texel, so a frame that need not be complete hands over
/// no more than this, and the rest of what is ready waits for the next frame.
constexpr size_t texelsPerFrame = size_t{1} << 20;

SDL_Color ToBytes(Color color)
{
    const auto byte = [](float channel) { return static_cast<Uint8>(Clamp01(channel) * 255 + 0.5f); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}
} // namespace

Renderer::Renderer(SDL_Renderer* device)
    : device(device),
      backlog(std::make_unique<Backlog>(std::clamp(std::thread::hardware_concurrency(), 2u, mostThreads + 1) - 1))
{
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(device, &info) == 0 && info.max_texture_width > 0)
        pageSize = std::min({pageSize, info.max_texture_width, info.max_texture_height});
}

Renderer::~Renderer()
{
    // Its threads may be working on pictures for this renderer.
    backlog.reset();
}

void Renderer::Forget()
{
    slots.clear();
    pages.clear();
    oldSlots.clear();
    oldPages = 0;
    spareTextures.clear();
    texturesMadeAhead = 0;
    refilling = true;
}

int Renderer::Draw(const Mesh& mesh, const Rect& target, bool complete)
{
    // Pictures of earlier scenes and window sizes pile up. When they outgrow what was needed, those in view are
    // rasterised again onto new pages, which brings them together.
    if (!refilling && oldPages == 0 && pages.size() > pagesNeeded)
        Renew();
    if (pages.empty())
        AddPage();

    const float density = target.Size().y / referenceScreen.y;
    Prepare(mesh, density, complete || refilling);
    if (std::exchange(refilling, false))
        pagesNeeded = pages.size();
    std::vector<const Slot*> found(mesh.patches.size());
    bool drawsOld = false;
    const std::vector<bool> missing = Missing(mesh, density, found, drawsOld);
    held = !complete && (mesh.sceneStarting || HoldFor());
    if (held)
        return 0;
    Showing(mesh);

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

    const Slot plain{0, Rect::Around(Vec2{whiteSize, whiteSize} / (2.0f * pageSize), {})};
    for (size_t i = 0; i < mesh.patches.size(); ++i)
    {
        const Mesh::Patch& patch = mesh.patches[i];
        if (missing[i] || (patch.picture && !found[i]))
            continue;
        Slot slot = patch.picture ? *found[i] : plain;
        if (!patch.picture)
            slot.page = page;
        if (slot.page != page)
            flush();
        page = slot.page;

        const int first = static_cast<int>(vertices.size());
        const SDL_Color color = ToBytes(patch.color);
        for (int corner = 0; corner < patch.vertexCount; ++corner)
        {
            const Mesh::Vertex& vertex = mesh.vertices[patch.firstVertex + corner];
            vertices.push_back(
                {{target.min.x + vertex.position.x * density, target.max.y - vertex.position.y * density},
                 color,
                 {Lerp(slot.area.min.x, slot.area.max.x, vertex.uv.x),
                  Lerp(slot.area.max.y, slot.area.min.y, vertex.uv.y)}});
            if (corner >= 2)
                indices.insert(indices.end(), {first, first + corner - 1, first + corner});
        }
    }
    flush();
    if (oldPages > 0 && !drawsOld)
        EndRenewal();
    return drawCalls;
}

void Renderer::Shown()
{
    for (; texturesMadeAhead < texturesAhead; ++texturesMadeAhead)
        spareTextures.push_back(NewTexture());
    // A level whose pictures filled several pages may give way to one that needs few. Beyond the spares made ahead,
    // the old pages' textures would hold memory, the driver's or the graphics card's, for the rest of the run. One goes
    // after each frame, as freeing one takes a while where the driver draws in software.
    if (spareTextures.size() > texturesAhead)
        spareTextures.pop_back();
}

struct Renderer::Job
{
    explicit Job(const Key& key) : key(key) {}

    Key key;
    Bitmap bitmap;
    std::vector<Log::Line> log;
    std::exception_ptr failure;
    std::atomic<bool> done = false;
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

void Renderer::Prepare(const Mesh& mesh, float density, bool complete)
{
    std::vector<std::shared_ptr<Job>> jobs;
    for (const Mesh::Patch& patch : mesh.patches)
        if (patch.picture)
        {
            const Key key = KeyOf(patch, density);
            if (!slots.contains(key) && inFlight.insert(key).second)
                jobs.push_back(std::make_shared<Job>(key));
        }
    if (jobs.empty() && pending.empty())
        return;
    pending.insert(pending.end(), jobs.begin(), jobs.end());

    const auto area = [](const std::shared_ptr<Job>& job) {
        return job->key.picture->size.x * job->key.picture->size.y * std::exp2(job->key.level);
    };
    const auto work = [this](const std::shared_ptr<Job>& job) {
        const Log::Keep keep(job->log);
        try
        {
            job->bitmap = Rasterise(job->key);
        }
        catch (...)
        {
            job->failure = std::current_exception();
        }
        job->done.store(true, std::memory_order_release);
    };
    // The biggest go first, so that no thread is left with a big one at the end while the others wait.
    std::ranges::stable_sort(jobs, std::greater{}, area);
    // Made here, so that no thread of the backlog makes it.
    Font::S();
    for (const std::shared_ptr<Job>& job : jobs)
        backlog->Add([work, job] { work(job); });

    if (complete)
    {
        const auto waiting = std::chrono::steady_clock::now();
        backlog->WaitForAll();
        waitedSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - waiting).count();
    }
    // A spin is processor time of this thread, and counted as such.
    else if (pending.size() <= fewPictures)
        backlog->SpinUntil(std::chrono::steady_clock::now() + patience);

    std::exception_ptr failure;
    size_t texels = 0;
    std::erase_if(pending, [&](const std::shared_ptr<Job>& job) {
        if ((!complete && texels >= texelsPerFrame) || !job->done.load(std::memory_order_acquire))
            return false;
        texels += job->bitmap.pixels.size();
        inFlight.erase(job->key);
        for (const auto& [level, line] : job->log)
            Log::Write(level, line);
        if (job->failure)
            failure = failure ? failure : job->failure;
        else
            slots[job->key] = Store(job->bitmap);
        return true;
    });
    if (failure)
        std::rethrow_exception(failure);
}

std::vector<bool> Renderer::Missing(const Mesh& mesh, float density, std::vector<const Slot*>& found, bool& drawsOld)
{
    // A graphic is left out while a picture of it is missing. Its flash is not needed: that comes in later.
    std::vector<bool> missingPieces(mesh.patches.empty() ? 0 : mesh.patches.back().piece + 1);
    // Everything of a new scene comes into view with it.
    const bool sameScene = mesh.scene == shownScene;
    appearing.clear();
    lacking.clear();
    for (size_t i = 0; i < mesh.patches.size(); ++i)
    {
        const Mesh::Patch& patch = mesh.patches[i];
        if (!patch.picture)
            continue;
        bool old = false;
        found[i] = Find(KeyOf(patch, density), old);
        drawsOld |= old;
        if (!found[i] && !patch.silhouette)
        {
            missingPieces[patch.piece] = true;
            if (patch.whole)
                lacking.insert(patch.whole);
            if (patch.whole && (!sameScene || !shown.contains(patch.whole)))
                appearing.insert(patch.whole);
        }
    }

    // A graphic's patches come one after another.
    std::vector<bool> missing(mesh.patches.size());
    leftOut = 0;
    for (size_t i = 0; i < mesh.patches.size(); ++i)
    {
        const Mesh::Patch& patch = mesh.patches[i];
        missing[i] = missingPieces[patch.piece];
        leftOut += missing[i] && (i == 0 || mesh.patches[i - 1].piece != patch.piece) ? 1 : 0;
    }
    return missing;
}

bool Renderer::HoldFor()
{
    const auto now = std::chrono::steady_clock::now();
    bool waits = false;
    bool late = false;
    for (const void* whole : appearing)
        (now - holding.try_emplace(whole, now).first->second < longestHold ? waits : late) = true;
    if (late && !waits)
        Log::Warning("A scene or screen comes into view before all of its pictures are ready");
    return waits;
}

void Renderer::Showing(const Mesh& mesh)
{
    // Whatever held the frames back is in view now, or has gone.
    holding.clear();
    // What came into view in pieces counts as such until its last picture is in.
    inPieces.insert(appearing.begin(), appearing.end());
    std::erase_if(inPieces, [&](const void* whole) { return !lacking.contains(whole); });
    shown.clear();
    shownScene = mesh.scene;
    const void* last = nullptr;
    for (const Mesh::Patch& patch : mesh.patches)
        if (patch.whole && patch.whole != std::exchange(last, patch.whole))
            shown.insert(patch.whole);
}

const Renderer::Slot* Renderer::Find(const Key& key, bool& old) const
{
    for (const auto* where : {&slots, &oldSlots})
        for (int off = 0; off <= farthestStandIn; ++off)
            for (const int level : {key.level + off, key.level - off})
                if (const auto found = where->find({key.picture, level, key.silhouette}); found != where->end())
                {
                    old = where == &oldSlots;
                    return &found->second;
                }
    return nullptr;
}

void Renderer::Renew()
{
    oldSlots = std::exchange(slots, {});
    oldPages = pages.size();
    AddPage();
}

void Renderer::EndRenewal()
{
    for (size_t i = 0; i < oldPages; ++i)
        spareTextures.push_back(std::move(pages[i].texture));
    pages.erase(pages.begin(), pages.begin() + static_cast<std::ptrdiff_t>(oldPages));
    for (auto& [key, slot] : slots)
        slot.page -= oldPages;
    oldSlots.clear();
    oldPages = 0;
    pagesNeeded = pages.size();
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
    // A spare keeps its white square, and the rest is written over as it is filled.
    std::shared_ptr<SDL_Texture> texture;
    if (spareTextures.empty())
        texture = NewTexture();
    else
    {
        texture = std::move(spareTextures.back());
        spareTextures.pop_back();
    }
    pages.push_back({std::move(texture), {}, whiteSize});
}

std::shared_ptr<SDL_Texture> Renderer::NewTexture()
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
    return {texture, SDL_DestroyTexture};
}
