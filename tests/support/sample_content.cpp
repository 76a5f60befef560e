/*
 * Builds small binary files in memory, so that tests need none on disk. SampleGlb joins the JSON
 * description to a block of numbers and the picture from SamplePng, and Zipped packs named strings
 * with libzip. The byte offsets in the description and the order in which SampleGlb appends its
 * data describe the same layout, so they must change together.
 */
#include "support/sample_content.h"

#include <fmt/format.h>
#include <zip.h>

#include <stdexcept>
#include <vector>

namespace brinvale {
namespace {

using namespace std::string_literals;

// The buffer holds 36 bytes of positions, then indices, key times and joints of 12 bytes each,
// then 80 for the picture: 152 in all. Some data serves twice: the positions are also the blend
// shape's offsets and the keys of "swim", and the key times are also the weights of "catch".
constexpr auto description = R"({"asset":{"version":"2.0"},
"nodes":[
 {"name":"model","children":[1,2],"translation":[1,2,3]},
 {"name":"body","mesh":0,"skin":0},
 {"name":"bone","extras":{"layer":9,"light":{"intensity":0.5,"layers":[9]},
                          "environment":{"fogEnd":40}}}],
"meshes":[{"weights":[0.25],"primitives":[{"indices":1,"material":0,
 "attributes":{"POSITION":0,"JOINTS_0":4},"targets":[{"POSITION":0}]}]}],
"skins":[{"joints":[2]}],
"materials":[{"alphaMode":"MASK","extras":{"shader":"water","swell":2,"deep":[0,0.5,1]},
 "pbrMetallicRoughness":{"baseColorTexture":{"index":0}}}],
"textures":[{"source":0}],
"images":[{"bufferView":4,"mimeType":"image/png"}],
"animations":[
 {"name":"swim","extras":{"trigger":"swim","loop":true},"samplers":[{"input":2,"output":0}],
  "channels":[{"sampler":0,"target":{"node":2,"path":"translation"}}]},
 {"name":"catch","extras":{"trigger":"catch","next":"swim"},"samplers":[{"input":2,"output":3}],
  "channels":[{"sampler":0,"target":{"node":1,"path":"weights"}}]}],
"accessors":[
 {"bufferView":0,"componentType":5126,"count":3,"type":"VEC3"},
 {"bufferView":1,"componentType":5125,"count":3,"type":"SCALAR"},
 {"bufferView":2,"componentType":5126,"count":3,"type":"SCALAR"},
 {"bufferView":2,"componentType":5126,"count":3,"type":"SCALAR"},
 {"bufferView":3,"componentType":5121,"count":3,"type":"VEC4"}],
"bufferViews":[
 {"buffer":0,"byteOffset":0,"byteLength":36},
 {"buffer":0,"byteOffset":36,"byteLength":12},
 {"buffer":0,"byteOffset":48,"byteLength":12},
 {"buffer":0,"byteOffset":60,"byteLength":12},
 {"buffer":0,"byteOffset":72,"byteLength":80}],
"buffers":[{"byteLength":152}]})";

// Copies the numbers as they lie in memory, so the result is the little-endian order that glTF
// asks for only on a little-endian machine.
template <class Number>
std::string Bytes(const std::vector<Number>& numbers) {
    return {reinterpret_cast<const char*>(numbers.data()), numbers.size() * sizeof(Number)};
}

std::string Word(size_t value) {
    return Bytes(std::vector{static_cast<std::uint32_t>(value)});
}

}  // namespace

std::string SamplePng() {
    // The s suffix keeps the whole literal. Without it the string would end at the first zero
    // byte.
    return "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x01"
           "\x00\x00\x00\x02\x08\x06\x00\x00\x00\x99\x81\xb6\x27\x00\x00\x00\x10\x49\x44\x41"
           "\x54\x78\xda\x63\xf8\xcf\xc0\x00\x44\x0c\xff\x1b\x00\x11\x79\x03\x7e\x32\x0e\xb7"
           "\x47\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82"s;
}

std::string SampleGlb(std::string_view from, std::string_view to) {
    std::string text = description;
    // A text that is not there throws, or a test would go on with an unspoiled model. Only the
    // first match is replaced.
    if (text.find(from) == text.npos) throw std::logic_error(fmt::format("No {} to spoil", from));
    text.replace(text.find(from), from.size(), to);
    // Chunks must be multiples of four bytes long, and spaces are harmless after JSON: 4n + 1
    // bytes get three, 4n get none. This comes after the replacement, which may change the length.
    text.append((4 - text.size() % 4) % 4, ' ');

    std::string data = Bytes<float>({0, 0, 1, 2, 0, 1, 0, 2, 1}) + Bytes<int>({0, 1, 2}) +
                       Bytes<float>({0, 0.5f, 1}) + Bytes<int>({0, 0, 0}) + SamplePng();
    // The picture is shorter than its view of 80 bytes, and zeros fill the rest.
    data.resize(152);
    const std::string chunks =
        Word(text.size()) + "JSON" + text + Word(data.size()) + "BIN\0"s + data;
    // The total length counts the 12 bytes of this header too.
    return "glTF" + Word(2) + Word(12 + chunks.size()) + chunks;
}

std::string Zipped(const std::map<std::string, std::string>& files) {
    zip_source_t* memory = zip_source_buffer_create(nullptr, 0, 0, nullptr);
    zip_t* archive = zip_open_from_source(memory, ZIP_TRUNCATE, nullptr);
    // zip_close gives up the archive's hold on the source. This extra one keeps the finished bytes
    // readable until zip_source_free below.
    zip_source_keep(memory);
    for (const auto& [name, bytes] : files) {
        // The archive only borrows the bytes and reads them in zip_close, so `files` must stay
        // unchanged until then.
        zip_file_add(archive, name.c_str(),
                     zip_source_buffer(archive, bytes.data(), bytes.size(), 0), 0);
    }
    zip_close(archive);

    zip_stat_t stat;
    zip_source_stat(memory, &stat);
    std::string zip(stat.size, '\0');
    zip_source_open(memory);
    zip_source_read(memory, zip.data(), zip.size());
    zip_source_close(memory);
    zip_source_free(memory);
    return zip;
}

}  // namespace brinvale
