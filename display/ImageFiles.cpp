#include "display/ImageFiles.h"

// libjpeg reports errors through a callback that must not return; the callback
// jumps back to the call with longjmp. Only C objects live between setjmp and
// the jump, and every C++ object is made outside the jumping functions.
#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include <jpeglib.h>
#include <png.h>

namespace vo::display {

namespace {

struct JpegErrors {
    jpeg_error_mgr manager;  // first, so that the library's pointer is ours
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

extern "C" void jpegFail(j_common_ptr info) {
    auto* errors = reinterpret_cast<JpegErrors*>(info->err);
    (*info->err->format_message)(info, errors->message);
    std::longjmp(errors->jump, 1);
}

// A warning means damaged data (a file cut short, a corrupt stream): a picture
// decoded from it would be partly grey, so it counts as an error. Trace
// messages (levels above 0) are dropped.
extern "C" void jpegMessage(j_common_ptr info, int level) {
    if (level < 0) jpegFail(info);
}

JpegErrors* installErrors(jpeg_error_mgr* manager) {
    jpeg_std_error(manager);
    manager->error_exit = jpegFail;
    manager->emit_message = jpegMessage;
    return reinterpret_cast<JpegErrors*>(manager);
}

struct FileCloser {
    void operator()(std::FILE* f) const noexcept { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

File openFile(const std::string& path, const char* mode) {
    File file(std::fopen(path.c_str(), mode));
    if (!file) {
        throw PictureError("Cannot open picture file " + path + ": " + std::strerror(errno));
    }
    return file;
}

enum class DecodeResult { kDone, kFailed, kTooLarge };

// Decodes into `pixels`, row after row; on failure `errors.message` says why.
// The rows are kept only as far as they have been decoded: a damaged file whose
// header claims a huge picture fails before much memory is taken.
DecodeResult decodeJpeg(std::FILE* file, std::vector<TColor32>& pixels, JpegErrors& errors, unsigned& width,
                        unsigned& height) {
    jpeg_decompress_struct info;
    info.err = &errors.manager;
    installErrors(&errors.manager);
    if (setjmp(errors.jump)) {
        jpeg_destroy_decompress(&info);
        return DecodeResult::kFailed;
    }
    jpeg_create_decompress(&info);
    jpeg_stdio_src(&info, file);
    jpeg_read_header(&info, TRUE);
    width = info.image_width;
    height = info.image_height;
    if (width > kMaxPictureSide || height > kMaxPictureSide) {
        jpeg_destroy_decompress(&info);
        return DecodeResult::kTooLarge;
    }
    // Little-endian bytes B, G, R, A are exactly the words of TColor32, and
    // libjpeg-turbo fills the alpha byte with 255.
    info.out_color_space = JCS_EXT_BGRA;
    jpeg_start_decompress(&info);
    width = info.output_width;
    height = info.output_height;
    while (info.output_scanline < info.output_height) {
        const std::size_t line = info.output_scanline;
        try {
            // Grows by doubling, so the copies stay few.
            pixels.resize((line + 1) * width);
        } catch (...) {
            jpeg_destroy_decompress(&info);
            throw;
        }
        JSAMPROW row = reinterpret_cast<JSAMPROW>(pixels.data() + line * width);
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return DecodeResult::kDone;
}

bool encodeJpeg(std::FILE* file, const Picture& picture, int quality, JpegErrors& errors) {
    jpeg_compress_struct info;
    info.err = &errors.manager;
    installErrors(&errors.manager);
    if (setjmp(errors.jump)) {
        jpeg_destroy_compress(&info);
        return false;
    }
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, file);
    info.image_width = static_cast<JDIMENSION>(picture.width());
    info.image_height = static_cast<JDIMENSION>(picture.height());
    info.input_components = 4;
    info.in_color_space = JCS_EXT_BGRA;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        auto row =
            const_cast<JSAMPROW>(reinterpret_cast<const JSAMPLE*>(picture.row(static_cast<int>(info.next_scanline))));
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return true;
}

void closeWritten(File file, const std::string& path) {
    const bool ok = std::ferror(file.get()) == 0;
    if (std::fclose(file.release()) != 0 || !ok) {
        throw PictureError("Cannot write picture file " + path + ": " + std::strerror(errno));
    }
}

void writePng(const std::string& path, const Picture& picture, bool withAlpha) {
    if (picture.empty()) throw PictureError("Cannot write an empty picture to " + path);
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(picture.width());
    image.height = static_cast<png_uint_32>(picture.height());
    int ok = 0;
    if (withAlpha) {
        // TColor32 words in memory are the bytes B, G, R, A.
        image.format = PNG_FORMAT_BGRA;
        ok = png_image_write_to_file(&image, path.c_str(), 0, picture.data(), 0, nullptr);
    } else {
        image.format = PNG_FORMAT_RGB;
        std::vector<png_byte> rgb(static_cast<std::size_t>(picture.width()) * picture.height() * 3);
        std::size_t i = 0;
        for (const TColor32 c : picture.pixels()) {
            rgb[i++] = redOf(c);
            rgb[i++] = greenOf(c);
            rgb[i++] = blueOf(c);
        }
        ok = png_image_write_to_file(&image, path.c_str(), 0, rgb.data(), 0, nullptr);
    }
    if (!ok) {
        const std::string why = image.message;
        png_image_free(&image);
        throw PictureError("Cannot write PNG file " + path + ": " + why);
    }
}

}  // namespace

void loadJpeg(const std::string& path, Picture& into) {
    File file = openFile(path, "rb");
    JpegErrors errors{};
    std::vector<TColor32> pixels;
    unsigned width = 0;
    unsigned height = 0;
    switch (decodeJpeg(file.get(), pixels, errors, width, height)) {
        case DecodeResult::kDone:
            into.adoptPixels(static_cast<int>(width), static_cast<int>(height), std::move(pixels));
            return;
        case DecodeResult::kTooLarge:
            throw PictureError("JPEG picture " + path + " is too large: " + std::to_string(width) + " x " +
                               std::to_string(height) + " pixels (at most " + std::to_string(kMaxPictureSide) +
                               " on each side)");
        case DecodeResult::kFailed:
            break;
    }
    throw PictureError("Cannot decode JPEG file " + path + ": " + errors.message);
}

void saveJpeg(const std::string& path, const Picture& picture, int quality) {
    if (picture.empty()) throw PictureError("Cannot write an empty picture to " + path);
    File file = openFile(path, "wb");
    JpegErrors errors{};
    if (!encodeJpeg(file.get(), picture, quality, errors)) {
        throw PictureError("Cannot encode JPEG file " + path + ": " + errors.message);
    }
    closeWritten(std::move(file), path);
}

void savePngRgb(const std::string& path, const Picture& picture) { writePng(path, picture, false); }

void savePngRgba(const std::string& path, const Picture& picture) { writePng(path, picture, true); }

Picture loadPng(const std::string& path) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) {
        const std::string why = image.message;
        png_image_free(&image);
        throw PictureError("Cannot read PNG file " + path + ": " + why);
    }
    if (image.width > kMaxPictureSide || image.height > kMaxPictureSide) {
        const std::string size = std::to_string(image.width) + " x " + std::to_string(image.height);
        png_image_free(&image);
        throw PictureError("PNG picture " + path + " is too large: " + size + " pixels (at most " +
                           std::to_string(kMaxPictureSide) + " on each side)");
    }
    image.format = PNG_FORMAT_BGRA;
    Picture picture(static_cast<int>(image.width), static_cast<int>(image.height));
    if (!png_image_finish_read(&image, nullptr, picture.data(), 0, nullptr)) {
        const std::string why = image.message;
        png_image_free(&image);
        throw PictureError("Cannot read PNG file " + path + ": " + why);
    }
    return picture;
}

}  // namespace vo::display
