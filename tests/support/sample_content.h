#pragma once

#include <map>
#include <string>
#include <string_view>

namespace brinvale {

/// Two pixels, one above the other: red, then half-transparent blue.
std::string SamplePng();

/// A .glb of one textured, skinned triangle under a node "model", with a blend shape, a light and
/// the animations "swim" and "catch". `from` is replaced by `to` in its JSON, to spoil it.
std::string SampleGlb(std::string_view from = "", std::string_view to = "");

/// A deflated zip archive of the named files.
std::string Zipped(const std::map<std::string, std::string>& files);

}  // namespace brinvale
