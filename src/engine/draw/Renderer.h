#pragma once

#include "engine/draw/Painter.h"

#include <chrono>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

class Backlog;
struct Bitmap;
struct SDL_Renderer;
struct SDL_Texture;

/// Draws meshes. Pictures are rasterised when first needed and packed into a few large pages, so that a frame is a
/// handful of draw calls.
///
/// A frame hands the pictures that it brings to threads of the renderer's own, and waits a moment for a few. A picture
/// that is not ready is drawn at another size if one is on a page; otherwise its graphic is left out and comes in with
/// a later frame. But something that appears whole, such as a scene or a screen, never comes into view in pieces:
/// while a picture of it is missing, the whole frame is held back, and the screen keeps what it showed before. So is
/// a frame of a scene that has yet to set itself up. The first frame after the pages are dropped waits for all of its
/// pictures.
class Renderer
{
public:
    explicit Renderer(SDL_Renderer* device);
    ~Renderer();

    /// Fits the reference screen into `target`, in pixels from the top left. Gives the number of draw calls.
    /// `complete` waits for every picture, as a frame that is kept must.
    int Draw(const Mesh& mesh, const Rect& target, bool complete = false);
    /// Does what can wait until a frame is on the screen.
    void Shown();
    /// Drops every page, to be filled again as needed; the next frame waits for all of its pictures.
    void Forget();
    /// How long drawing has slept while it waited for the threads that rasterise pictures with it. The moment that a
    /// frame may wait for a few pictures is spent spinning, and is processor time of the drawing thread instead.
    double WaitedSeconds() const { return waitedSeconds; }
    /// The graphics that the last frame left out while their pictures were rasterised.
    int LeftOut() const { return leftOut; }
    /// The last frame was held back: nothing was drawn, and the screen is to keep what it shows.
    bool Held() const { return held; }
    /// The last frame shown has something that appears whole in pieces: having waited too long for its pictures, it
    /// came into view without some, and they are still missing.
    bool InPieces() const { return !inPieces.empty(); }
    /// The textures held: the pages, and the spares to be filled again.
    size_t Textures() const { return pages.size() + spareTextures.size(); }

private:
    struct Shelf
    {
        int top;
        int height;
        int used = 0;
    };

    struct Page
    {
        std::shared_ptr<SDL_Texture> texture;
        std::vector<Shelf> shelves;
        int used = 0;
    };

    /// A picture's place, as fractions of its page from the top left.
    struct Slot
    {
        size_t page = 0;
        Rect area;
    };

    struct Key
    {
        const Picture* picture;
        int level;
        bool silhouette;

        bool operator==(const Key&) const = default;
    };

    struct KeyHash
    {
        size_t operator()(const Key& key) const
        {
            return std::hash<const void*>()(key.picture) * 131 + static_cast<size_t>(key.level * 2 + key.silhouette);
        }
    };

    /// A picture that a frame needs and that is not on a page yet.
    struct Job;

    static Key KeyOf(const Mesh::Patch& patch, float density);
    Bitmap Rasterise(const Key& key) const;
    /// Hands the frame's new pictures to the rasterising threads, waits for them as long as it may, and stores those
    /// that are done in the order in which they were first needed: when a frame waits for all, the pages come out the
    /// same however the threads ran.
    void Prepare(const Mesh& mesh, float density, bool complete);
    /// Which patches wait for their pictures, and where the pictures of the others are.
    std::vector<bool> Missing(const Mesh& mesh, float density, std::vector<const Slot*>& found, bool& drawsOld);
    /// Whether the frame must wait for what comes into view with a picture missing.
    bool HoldFor();
    /// Remembers what appears whole in a frame that goes on the screen.
    void Showing(const Mesh& mesh);
    /// Where the picture is, or the nearest size of it that is on a page; none while neither is. Says whether that is
    /// on an old page.
    const Slot* Find(const Key& key, bool& old) const;
    /// Starts new pages for the pictures in view.
    void Renew();
    /// Drops the old pages, once nothing in view is drawn from them.
    void EndRenewal();
    Slot Store(const Bitmap& bitmap);
    Shelf* FindShelf(Page& page, int width, int height) const;
    void AddPage();
    std::shared_ptr<SDL_Texture> NewTexture();

    SDL_Renderer* device;
    int pageSize = 4096;
    std::vector<Page> pages;
    std::unordered_map<Key, Slot, KeyHash> slots;
    std::unique_ptr<Backlog> backlog;
    /// Handed to the threads and not yet stored, in the order in which they were first needed.
    std::vector<std::shared_ptr<Job>> pending;
    std::unordered_set<Key, KeyHash> inFlight;
    /// What appeared whole in the last frame put on the screen, and the scene of that frame.
    std::unordered_set<const void*> shown;
    unsigned shownScene = 0;
    /// Since when each thing that comes into view has held the frames back.
    std::unordered_map<const void*, std::chrono::steady_clock::time_point> holding;
    /// Of what appears whole in this frame, what comes into view with a picture missing, and all that lacks one.
    std::unordered_set<const void*> appearing;
    std::unordered_set<const void*> lacking;
    /// What came into view before all of its pictures were ready, and lacks some still.
    std::unordered_set<const void*> inPieces;
    /// The pages that the pictures in view filled when the pages were last dropped or renewed.
    size_t pagesNeeded = 0;
    /// The pages are empty, or have been dropped, and no frame has been drawn or held back since.
    bool refilling = true;
    /// While the pages are renewed, the first of them are the old ones, whose pictures stand in for those that are
    /// not on the new ones yet.
    size_t oldPages = 0;
    std::unordered_map<Key, Slot, KeyHash> oldSlots;
    /// The textures of old pages, to be filled again.
    std::vector<std::shared_ptr<SDL_Texture>> spareTextures;
    size_t texturesMadeAhead = 0;
    double waitedSeconds = 0;
    int leftOut = 0;
    bool held = false;
};
