#pragma once

#include <list>
#include <unordered_map>
#include <vector>

#include "backend/gles/gl.h"

namespace aisle::gles {

/// Base maps of one size are the layers of one array texture, so that one call can draw many of them.
class TexturePages {
 public:
  struct Place {
    GLuint page = 0;
    uint8_t layer = 0;
    Bitmap thumbnail;  ///< A few pixels across.
  };

  /// Uploads it on first use.
  const Place& Find(const Texture& texture);
  /// Frees the layers of textures that are gone, and the pages that this empties.
  void Sweep();

 private:
  struct Page {
    TextureObject texture;
    Vec2i size;
    Wrap wrap;
    std::vector<Ref<const Texture>> layers;
  };
  struct Entry {
    Ref<const Texture> source;
    Place place;
  };

  Page& PageWithRoom(Vec2i size, Wrap wrap);
  const Place& SendInStrips(const Texture& texture, Entry& entry, int strip);

  std::list<Page> m_Pages;
  std::unordered_map<const Texture*, Entry> m_Entries;
};

}  // namespace aisle::gles
