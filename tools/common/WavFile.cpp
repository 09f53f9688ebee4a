// RIFF/WAVE reading and writing by hand, little-endian byte by byte so the host's layout never matters.
#include "tools/common/WavFile.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>

#include "tools/common/ToolLog.hpp"

namespace content {
namespace {

// Low byte first: 0x1234 is appended as 34 12. Bits above the lower 16 are dropped.
void PutU16(std::string& out, uint32_t v) {
    out.push_back(char(v & 0xff));
    out.push_back(char((v >> 8) & 0xff));
}

void PutU32(std::string& out, uint32_t v) {
    PutU16(out, v & 0xffff);
    PutU16(out, v >> 16);
}

// The uint8_t casts matter where char is signed: a byte of 0xff would otherwise widen to
// 0xffffffff and spoil the upper bits. There is no bounds check, so the caller must know that at +
// 1 is inside the string.
uint32_t GetU16(const std::string& in, size_t at) {
    return uint32_t(uint8_t(in[at])) | uint32_t(uint8_t(in[at + 1])) << 8;
}

uint32_t GetU32(const std::string& in, size_t at) {
    return GetU16(in, at) | GetU16(in, at + 2) << 16;
}

}  // namespace

bool WavFile::Write(const std::string& path, const WavData& wav) {
    const uint32_t dataBytes = uint32_t(wav.samples.size() * 2);
    std::string bytes = "RIFF";
    // The RIFF size leaves out its own 8-byte header: 4 bytes of "WAVE", 24 of format chunk and 8
    // of data header make 36 before the samples.
    PutU32(bytes, 36 + dataBytes);
    bytes += "WAVEfmt ";
    PutU32(bytes, 16);
    PutU16(bytes, 1);  // PCM
    PutU16(bytes, 1);  // mono
    PutU32(bytes, uint32_t(wav.sampleRate));
    // Bytes per second, then bytes per frame: one channel of two bytes, so 44100 Hz gives 88200
    // and 2.
    PutU32(bytes, uint32_t(wav.sampleRate) * 2);
    PutU16(bytes, 2);
    PutU16(bytes, 16);
    bytes += "data";
    PutU32(bytes, dataBytes);
    for (float s : wav.samples) {
        // Clamping comes before scaling so that the rounded value fits int16_t: 1.7 becomes 32767
        // and -3.0 becomes -32767.
        const long v = std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
        PutU16(bytes, uint32_t(int16_t(v)) & 0xffff);
    }
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), std::streamsize(bytes.size()));
    // A failed open is caught here as well, because writing to a failed stream leaves it failed.
    if (!file) {
        ToolLog::Error("[WavFile.Write] cannot write " + path);
        return false;
    }
    return true;
}

std::optional<WavData> WavFile::Read(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        ToolLog::Error("[WavFile.Read] cannot open " + path);
        return std::nullopt;
    }
    const std::string in((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // The length test must come first, since compare throws when its start lies past the end of
    // the string. The size field at offset 4 is not consulted.
    if (in.size() < 12 || in.compare(0, 4, "RIFF") != 0 || in.compare(8, 4, "WAVE") != 0) {
        ToolLog::Error("[WavFile.Read] not a RIFF/WAVE file: " + path);
        return std::nullopt;
    }
    WavData wav;
    bool haveFormat = false;
    size_t at = 12;
    while (at + 8 <= in.size()) {
        const std::string id = in.substr(at, 4);
        const size_t size = GetU32(in, at + 4);
        const size_t body = at + 8;
        // A longer format chunk is accepted and its extra bytes are skipped. A data chunk that
        // comes before the format is passed over like an unknown one.
        if (id == "fmt " && size >= 16 && body + 16 <= in.size()) {
            const uint32_t format = GetU16(in, body), channels = GetU16(in, body + 2);
            const uint32_t bits = GetU16(in, body + 14);
            if (format != 1 || channels != 1 || bits != 16) {
                ToolLog::Error("[WavFile.Read] " + path + " is not mono 16-bit PCM");
                return std::nullopt;
            }
            wav.sampleRate = int(GetU32(in, body + 4));
            haveFormat = true;
        } else if (id == "data" && haveFormat) {
            // Writers that stream (espeak-ng among them) may leave a size larger than the file.
            const size_t end = std::min(in.size(), body + size);
            // Stopping at i + 1 < end drops an odd last byte instead of reading past the data.
            for (size_t i = body; i + 1 < end; i += 2) {
                wav.samples.push_back(float(int16_t(GetU16(in, i))) / 32768.0f);
            }
            return wav;
        }
        // Chunks are padded to an even length, so a 5-byte body moves on by 8 + 5 + 1 = 14 bytes.
        // Without the pad byte the next id would be read one byte early.
        at = body + size + (size & 1);
    }
    ToolLog::Error("[WavFile.Read] no format and data chunks in " + path);
    return std::nullopt;
}

}  // namespace content
