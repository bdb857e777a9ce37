// Loading sprite pictures and palettes through two caches, so that all who show the same picture
// share one copy. A reference stays valid whatever happens to the cache.
#pragma once

#include "engine/sprites.h"

#include <memory>
#include <string>
#include <vector>

using FrameSetRef = std::shared_ptr<const std::vector<SpriteFrame>>;
using SpritePaletteRef = std::shared_ptr<const SpritePalette>;

// A record of `count` 4-bit frames, each stored column by column. Empty when the file is missing.
FrameSetRef frameload(const std::string& file, int record, int count, int width, int height);
void frameunload(FrameSetRef& frames);

// One frame of a set; null when there is no such frame.
const SpriteFrame* frameat(const FrameSetRef& frames, int index);

// A palette of a ".pal" file. `default_of` is the sprite whose default palette it is, else 0.
// Empty when the file is missing or has no such palette.
SpritePaletteRef spritepaletteload(const std::string& file, int number, int default_of);
void spritepaletterelease(SpritePaletteRef& palette);

// A full cache reuses the last entry from `start` on that nobody holds, or else grows.
FrameSetRef framecachefind(const std::string& key);
void framecacheadd(const std::string& key, const FrameSetRef& frames, int start = 0);
void framecacheclear();

// The same, except that entry 0 is never reused.
SpritePaletteRef spritepalettecachefind(const std::string& key);
void spritepalettecacheadd(const std::string& key, const SpritePaletteRef& palette, int start = 0);
void spritepalettecacheclear();

// Take a set or a palette out of its cache; it lasts until its other holders let go.
void framefree(FrameSetRef& frames);
void spritepalettefree(SpritePaletteRef& palette);

void enginelibinit();
void enginelibexit();

struct CacheUsage {
    int capacity = 0; // entries, free or not
    int entries = 0;  // those that hold something
    int users = 0;    // references held outside the cache
};
CacheUsage framecacheusage();
CacheUsage spritepalettecacheusage();
