// PngWriter.cpp - the PNG chunks, the filtered rows and their deflation.
#include "platform/gdi/PngWriter.h"

#include <zlib.h>

#include <vector>

namespace {

// Deflating at level 3 writes a 1920 x 1080 chart in about a third of the
// time the default level takes, for a file about half again as large.
constexpr int COMPRESSION_LEVEL = 3;
// The PNG filter type under which a row's bytes are stored as differences from the row above; it
// goes in front of the row.
constexpr unsigned char FILTER_UP = 2;

// Appends value with its highest byte first, the order PNG uses: 258 becomes 00 00 01 02.
void put32(std::string& out, std::uint32_t value) {
    out += static_cast<char>((value >> 24) & 0xFF);
    out += static_cast<char>((value >> 16) & 0xFF);
    out += static_cast<char>((value >> 8) & 0xFF);
    out += static_cast<char>(value & 0xFF);
}

// Writes length, type, data and checksum. The length counts the data alone while the checksum
// covers type and data, so start is taken after the length is written.
void put_chunk(std::string& out, const char type[5], const std::string& data) {
    put32(out, static_cast<std::uint32_t>(data.size()));
    const std::size_t start = out.size();
    out.append(type, 4);
    out += data;
    const auto* bytes = reinterpret_cast<const Bytef*>(out.data() + start);
    put32(out, static_cast<std::uint32_t>(crc32(0L, bytes, static_cast<uInt>(out.size() - start))));
}

} // namespace

std::optional<std::string> png_of_rows(int width, int height, const PngRows& rows) {
    if (width <= 0 || height <= 0) {
        return std::nullopt;
    }
    z_stream stream{};
    if (deflateInit(&stream, COMPRESSION_LEVEL) != Z_OK) {
        return std::nullopt;
    }
    // One filter byte, then three for each pixel: a width of 3 gives 10.
    const std::size_t row_bytes = 1 + 3 * static_cast<std::size_t>(width);
    std::vector<unsigned char> line(row_bytes);
    std::vector<unsigned char> above(row_bytes, 0); // the row before the first is black
    std::vector<unsigned char> filtered(row_bytes);
    std::string compressed;
    std::vector<unsigned char> chunk(1 << 16);
    bool failed = false;
    // Runs one piece of input through deflate, emptying chunk into compressed each round. A full
    // chunk may mean that more output is waiting, so the loop goes on until one comes back with
    // room to spare; by then the input is used up and its buffer can be refilled.
    auto feed = [&](const unsigned char* data, std::size_t size, int flush) {
        stream.next_in = const_cast<Bytef*>(data);
        stream.avail_in = static_cast<uInt>(size);
        do {
            stream.next_out = chunk.data();
            stream.avail_out = static_cast<uInt>(chunk.size());
            const int result = deflate(&stream, flush);
            if (result == Z_STREAM_ERROR) {
                failed = true;
                return;
            }
            compressed.append(reinterpret_cast<const char*>(chunk.data()), chunk.size() - stream.avail_out);
        } while (stream.avail_out == 0 || (flush == Z_FINISH && stream.avail_in != 0));
    };
    for (int y = 0; y < height && !failed; ++y) {
        // The pointer is read only until the next row is asked for, so rows may reuse one buffer.
        const std::uint32_t* pixels = rows(y);
        for (int x = 0; x < width; ++x) {
            const std::uint32_t p = pixels[x];
            unsigned char* at = &line[1 + 3 * static_cast<std::size_t>(x)];
            at[0] = static_cast<unsigned char>(p >> 16);
            at[1] = static_cast<unsigned char>(p >> 8);
            at[2] = static_cast<unsigned char>(p);
        }
        filtered[0] = FILTER_UP;
        for (std::size_t i = 1; i < row_bytes; ++i) {
            // The difference wraps modulo 256: 5 below 10 is stored as 251, and a reader's 10 +
            // 251 gives 5 back.
            filtered[i] = static_cast<unsigned char>(line[i] - above[i]);
        }
        feed(filtered.data(), row_bytes, Z_NO_FLUSH);
        line.swap(above);
    }
    if (!failed) {
        // Ends the stream, writing out what deflate still holds back.
        feed(nullptr, 0, Z_FINISH);
    }
    // Comes before the failure return, so zlib's memory is released either way.
    deflateEnd(&stream);
    if (failed) {
        return std::nullopt;
    }

    std::string png("\x89PNG\r\n\x1a\n", 8);
    std::string header;
    put32(header, static_cast<std::uint32_t>(width));
    put32(header, static_cast<std::uint32_t>(height));
    header += '\x08';               // eight bits a sample
    header += '\x02';               // RGB
    header += std::string(3, '\0'); // deflate, adaptive filters, not interlaced
    put_chunk(png, "IHDR", header);
    put_chunk(png, "IDAT", compressed);
    put_chunk(png, "IEND", std::string());
    return png;
}
