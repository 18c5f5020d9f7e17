#pragma once
// A texture atlas of skeleton pictures: pages (one picture file each) holding
// named regions. Read from an ".atlas" file, a JSON document:
//   {"pages": [{"file": "spine_ui.png", "regions": [
//       {"name": "star", "x": 2, "y": 2, "width": 40, "height": 30, "rotate": false,
//        "offsetX": 0, "offsetY": 0, "originalWidth": 40, "originalHeight": 30}]}]}
// "rotate", the offsets and the original size are optional (false, 0, the
// packed size). Page files are named relative to the atlas file's folder.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {
class Texture2D;
}

namespace engine::spine {

struct AtlasRegion {
    std::string name;
    int page = 0;                               // index into Atlas::pages()
    float x = 0, y = 0, width = 0, height = 0;  // as packed (before rotation)
    bool rotate = false;
    float offsetX = 0, offsetY = 0;
    float originalWidth = 0, originalHeight = 0;
};

struct AtlasPage {
    std::string file;              // the picture, with the atlas folder in front
    Texture2D* texture = nullptr;  // retained; none when not loaded
};

class Atlas {
public:
    // Reads through the engine's file utilities. loadTextures: create the page
    // textures at once through the engine's texture cache. Damaged or missing
    // files are logged and give none.
    static std::shared_ptr<const Atlas> createFromFile(const std::string& path, bool loadTextures = true);
    // source names the text in logs; folder is put in front of page files.
    static std::shared_ptr<const Atlas> createFromText(const std::string& text, const std::string& folder,
                                                       const std::string& source, bool loadTextures = true);
    ~Atlas();

    const std::vector<AtlasPage>& pages() const { return _pages; }
    const std::vector<AtlasRegion>& regions() const { return _regions; }  // in file order
    const AtlasRegion* findRegion(const std::string& name) const;

    Atlas(const Atlas&) = delete;
    Atlas& operator=(const Atlas&) = delete;

private:
    Atlas() = default;
    std::vector<AtlasPage> _pages;
    std::vector<AtlasRegion> _regions;
    std::unordered_map<std::string, size_t> _regionIndex;
};

}  // namespace engine::spine
