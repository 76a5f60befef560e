#pragma once

#include <map>
#include <string>

namespace brinvale::bench {

/// The triangles of each location that the server hands out as a download, by location.
std::map<std::string, size_t> DownloadedLocationTriangles();

}  // namespace brinvale::bench
