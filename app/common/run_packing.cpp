/*
 * Turns a run into deflated bytes and those into text that fits in a link, and back again. Packing
 * goes through EncodeRun, Deflate and ToBase64Url; unpacking takes the steps in reverse, and one
 * that fails comes back as an error text in place of a run. Sizes are checked before and during
 * unpacking, so a small input cannot swell without bound.
 */
#include "common/run_packing.h"

#include <zlib.h>

#include <array>

namespace app {
namespace {

constexpr std::string_view kAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
constexpr std::string_view kLinkMark = "#run=";
constexpr std::string_view kBlanks = " \t\r\n";

std::string Deflate(std::string_view bytes) {
  // compressBound gives the worst case, so one call is enough; size then comes back as the length
  // really used.
  uLongf size = compressBound(static_cast<uLong>(bytes.size()));
  std::string out(size, '\0');
  compress2(reinterpret_cast<Bytef*>(out.data()), &size,
            reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uLong>(bytes.size()),
            Z_BEST_COMPRESSION);
  out.resize(size);
  return out;
}

// Inflates at most `largest` bytes; nothing for a stream that is damaged, cut short or larger.
std::optional<std::string> Inflate(std::string_view packed, std::size_t largest) {
  z_stream z{};
  if (inflateInit(&z) != Z_OK) return std::nullopt;
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.data()));
  z.avail_in = static_cast<uInt>(packed.size());
  std::string out;
  std::array<char, 16384> chunk;
  int status = Z_OK;
  // At most one chunk goes past `largest` before the loop stops, and that overshoot is what marks
  // the result as too large below.
  while (status == Z_OK && out.size() <= largest) {
    z.next_out = reinterpret_cast<Bytef*>(chunk.data());
    z.avail_out = static_cast<uInt>(chunk.size());
    status = inflate(&z, Z_NO_FLUSH);
    out.append(chunk.data(), chunk.size() - z.avail_out);
    if (status == Z_BUF_ERROR && z.avail_in == 0) break;  // cut short
  }
  // Bytes left over after the end of the stream also make it refused.
  const bool whole = status == Z_STREAM_END && z.avail_in == 0 && out.size() <= largest;
  inflateEnd(&z);
  if (!whole) return std::nullopt;
  return out;
}

}  // namespace

std::string PackRun(const RunRecording& run) {
  return Deflate(EncodeRun(run));
}

DecodedRun UnpackRun(std::string_view packed) {
  DecodedRun refused;
  if (packed.size() > RunRecording::kLargest) {
    refused.error = "it is larger than " + std::to_string(RunRecording::kLargest >> 20) + " MiB";
    return refused;
  }
  const std::optional<std::string> bytes = Inflate(packed, RunRecording::kLargest);
  if (!bytes) {
    refused.error = "it is damaged (its compressed data does not unpack)";
    return refused;
  }
  return DecodeRun(*bytes);
}

std::string RunText(const RunRecording& run) {
  return ToBase64Url(PackRun(run));
}

DecodedRun RunFromText(std::string_view text) {
  const std::size_t first = text.find_first_not_of(kBlanks);
  text = first == std::string_view::npos ? std::string_view{} : text.substr(first);
  // For blank text find_last_not_of gives npos, and npos + 1 is 0, so the text stays empty.
  text = text.substr(0, text.find_last_not_of(kBlanks) + 1);
  // All up to and including the mark goes: "page#run=eJw" leaves "eJw".
  if (const std::size_t mark = text.find(kLinkMark); mark != std::string_view::npos)
    text.remove_prefix(mark + kLinkMark.size());
  DecodedRun refused;
  // Four characters carry three bytes.
  if (text.size() / 4 * 3 > RunRecording::kLargest) {
    refused.error = "it is larger than " + std::to_string(RunRecording::kLargest >> 20) + " MiB";
    return refused;
  }
  const std::optional<std::string> packed = FromBase64Url(text);
  if (!packed || packed->empty()) {
    refused.error = "it is not the text of a run (letters, digits, '-' and '_' only)";
    return refused;
  }
  return UnpackRun(*packed);
}

std::string ToBase64Url(std::string_view bytes) {
  std::string out;
  out.reserve((bytes.size() + 2) / 3 * 4);
  std::uint32_t bits = 0;
  int held = 0;
  for (const char c : bytes) {
    // Old bits may shift out at the top: at most 12 are still wanted, and the mask takes six at a
    // time.
    bits = bits << 8 | static_cast<unsigned char>(c);
    held += 8;
    while (held >= 6) {
      held -= 6;
      out += kAlphabet[(bits >> held) & 63];
    }
  }
  // A last group is filled up with zero bits and gets no '=': "M" (01001101) gives the digits 19
  // and 16, "TQ".
  if (held > 0) out += kAlphabet[(bits << (6 - held)) & 63];
  return out;
}

std::optional<std::string> FromBase64Url(std::string_view text) {
  // One digit over a multiple of four holds 6 bits, too few for a byte.
  if (text.size() % 4 == 1) return std::nullopt;
  std::string out;
  out.reserve(text.size() / 4 * 3 + 2);
  std::uint32_t bits = 0;
  int held = 0;
  for (const char c : text) {
    const std::size_t digit = kAlphabet.find(c);
    if (digit == std::string_view::npos) return std::nullopt;
    bits = bits << 6 | static_cast<std::uint32_t>(digit);
    held += 6;
    if (held >= 8) {
      held -= 8;
      out += static_cast<char>((bits >> held) & 0xff);
    }
  }
  // Bits still held are filling and are dropped: "TQ" carries 12, of which the first 8 make "M".
  return out;
}

}  // namespace app
