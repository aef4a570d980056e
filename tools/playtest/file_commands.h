#pragma once

#include "playtest/values.h"

namespace playtest {

// What a script does to the player's files, and reads of them. Paths are relative to the data folder and stay in it.

/// `put-file PATH KIND`: writes a picture (png, jpg) or clip (mp4) as the local promotion server serves them,
/// bytes that are none of those (junk), or an empty folder (dir).
void PutFile(Playthrough& play, Arguments& arguments);
/// `remove-file PATH`: a file or an empty folder.
void RemoveFile(Playthrough& play, Arguments& arguments);

/// `cache-file NAME KIND [HOURS]`: writes a media file as `put-file` does into the media cache folder, last written so
/// many hours ago.
void PutCacheFile(Playthrough& play, Arguments& arguments);

/// `cache`: every file below the media cache folder as a relative path, in byte order.
std::string CachedFiles(Playthrough& play);
/// `cache.count`: their number.
std::string CachedFileCount(Playthrough& play);
/// `cache.source NAME`: the name under which the local promotion server serves the cached file's bytes, or `none`.
Value CacheSource(Playthrough& play, Arguments& arguments);

/// `files DIR`: the names directly in the folder, in byte order; `absent` when there is no such folder.
Value FilesIn(Playthrough& play, Arguments& arguments);
/// `tree DIR`: every file below the folder as a relative path, in byte order.
Value TreeOf(Playthrough& play, Arguments& arguments);
/// `picture PATH`: `jpeg WxH` or `png WxH` by the file's own bytes, `other` or `absent`.
Value PictureIn(Playthrough& play, Arguments& arguments);

} // namespace playtest
