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

  /// Places it on first use. A picture that takes a new page is sent with that page by `Send`, which must come
  /// before anything is drawn with it.
  const Place& Find(const Texture& texture);
  /// Makes the pages opened since the last time, each exactly as large as the pictures placed on it, and sends them.
  void Send();
  /// Frees the layers of textures that are gone, and the pages that this empties.
  void Sweep();

 private:
  struct Page {
    TextureObject texture;
    Vec2i size;
    Wrap wrap;
    /// Holds opaque pictures only, in 16 bits a pixel: half the memory, and to the eye the same once dithered.
    bool packed = false;
    std::vector<Ref<const Texture>> layers;
    /// Of an open page, which has no storage yet and takes pictures until it is sent: theirs, one for each layer.
    std::vector<Bitmap> waiting;
    bool open = true;
  };
  struct Entry {
    Ref<const Texture> source;
    Place place;
  };

  Page& PageWithRoom(Vec2i size, Wrap wrap, bool packed);
  const Place& SendInStrips(const Texture& texture, Entry& entry, int strip);
  void Store(Page& page) const;

  std::list<Page> m_Pages;
  std::unordered_map<const Texture*, Entry> m_Entries;
};

}  // namespace aisle::gles
