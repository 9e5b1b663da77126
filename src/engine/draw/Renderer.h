#pragma once

#include "engine/draw/Painter.h"

#include <memory>
#include <unordered_map>

struct Bitmap;
struct SDL_Renderer;
struct SDL_Texture;

/// Draws meshes. Pictures are rasterised when first needed and packed into a few large pages, so that a frame is a
/// handful of draw calls.
class Renderer
{
public:
    explicit Renderer(SDL_Renderer* device);

    /// Fits the reference screen into `target`, in pixels from the top left. Gives the number of draw calls.
    int Draw(const Mesh& mesh, const Rect& target);
    /// Drops every page, to be filled again as needed.
    void Forget();
    /// How long drawing has waited for the threads that rasterise pictures with it.
    double WaitedSeconds() const { return waitedSeconds; }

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
    /// Rasterises the frame's new pictures, on several threads when there are a few, and stores them in the order in
    /// which the frame first needs them, so that the pages come out the same however the threads ran.
    void Prepare(const Mesh& mesh, float density);
    Slot Store(const Bitmap& bitmap);
    Shelf* FindShelf(Page& page, int width, int height) const;
    void AddPage();

    SDL_Renderer* device;
    int pageSize = 4096;
    std::vector<Page> pages;
    std::unordered_map<Key, Slot, KeyHash> slots;
    /// The pages that one frame filled after they were last dropped.
    size_t pagesNeeded = 0;
    double waitedSeconds = 0;
};
