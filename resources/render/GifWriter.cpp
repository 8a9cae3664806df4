/*
 * Turns a list of equally sized frames into an endlessly looping GIF through giflib. WriteGif
 * first converts the frames to one pixel format, then BuildPalette reduces them to one shared
 * palette and one index array per frame, and only then is the file created. The blocks follow in
 * the order the format demands: screen descriptor with the palette, loop extension, then a control
 * block, descriptor and pixel lines for each frame. Failures come back as false with a message in
 * error.
 */
#include "resources/render/GifWriter.h"

#include <QHash>
#include <QVector>

#include <gif_lib.h>

#include <memory>

namespace {

// Closes the file on the early returns of WriteGif, where an error is already being reported and
// the result of closing no longer matters.
struct GifCloser {
    void operator()(GifFileType *gif) const
    {
        int err = 0;
        EGifCloseFile(gif, &err);
    }
};

// Exact palette when the frames hold at most 256 colours, else giflib's median cut over all
// frames stacked into one picture, so every frame shares one palette.
bool BuildPalette(const QList<QImage> &frames, QVector<GifColorType> &palette,
                  QVector<QVector<GifByteType>> &indices, QString &error)
{
    const int w = frames.first().width();
    const int h = frames.first().height();
    QHash<QRgb, int> colours;
    for (const QImage &f : frames) {
        // The limit is tested once per row, so the count may pass 256 within a row; the incomplete
        // set then serves only to choose the quantiser below.
        for (int y = 0; y < h && colours.size() <= 256; ++y) {
            const QRgb *line = reinterpret_cast<const QRgb *>(f.constScanLine(y));
            // Forcing the top byte to 0xff makes equal colours equal keys; the lookup further down
            // must use the same mask.
            for (int x = 0; x < w; ++x)
                colours.insert(line[x] | 0xff000000u, 0);
        }
    }
    indices.clear();
    if (colours.size() <= 256) {
        palette.clear();
        // Each colour's position in the palette becomes its hash value, which the pixel loop then
        // looks up. The order is that of the hash, so nothing may depend on it.
        for (auto it = colours.begin(); it != colours.end(); ++it) {
            it.value() = palette.size();
            palette.append(GifColorType{GifByteType(qRed(it.key())), GifByteType(qGreen(it.key())),
                                        GifByteType(qBlue(it.key()))});
        }
        for (const QImage &f : frames) {
            QVector<GifByteType> idx(w * h);
            for (int y = 0; y < h; ++y) {
                const QRgb *line = reinterpret_cast<const QRgb *>(f.constScanLine(y));
                for (int x = 0; x < w; ++x)
                    idx[y * w + x] = GifByteType(colours.value(line[x] | 0xff000000u));
            }
            indices.append(idx);
        }
        return true;
    }
    // giflib takes separate red, green and blue planes; i runs on across frames, so frame k starts
    // at k * w * h.
    const int total = w * h * frames.size();
    QVector<GifByteType> r(total), g(total), b(total), out(total);
    int i = 0;
    for (const QImage &f : frames) {
        for (int y = 0; y < h; ++y) {
            const QRgb *line = reinterpret_cast<const QRgb *>(f.constScanLine(y));
            for (int x = 0; x < w; ++x, ++i) {
                r[i] = GifByteType(qRed(line[x]));
                g[i] = GifByteType(qGreen(line[x]));
                b[i] = GifByteType(qBlue(line[x]));
            }
        }
    }
    // On input the number of colours wanted, on return the number giflib produced, to which the
    // palette is cut.
    int size = 256;
    palette.resize(256);
    if (GifQuantizeBuffer(unsigned(w), unsigned(h * frames.size()), &size, r.data(), g.data(), b.data(),
                          out.data(), palette.data()) != GIF_OK) {
        error = QStringLiteral("colour quantisation failed");
        return false;
    }
    palette.resize(size);
    // Cuts the stacked result back into frames: with 10 by 10 pixels, frame 1 is entries 100 to
    // 199.
    for (int k = 0; k < frames.size(); ++k)
        indices.append(QVector<GifByteType>(out.begin() + k * w * h, out.begin() + (k + 1) * w * h));
    return true;
}

} // namespace

bool WriteGif(const QString &fileName, const QList<QImage> &input, int delayMs, QString &error)
{
    if (input.isEmpty()) {
        error = QStringLiteral("no frames");
        return false;
    }
    QList<QImage> frames;
    for (const QImage &f : input)
        frames.append(f.convertToFormat(QImage::Format_RGB32));
    // The first frame sets the size for all; the loops read w by h pixels from every frame, so
    // callers must pass frames of one size.
    const int w = frames.first().width();
    const int h = frames.first().height();

    QVector<GifColorType> palette;
    QVector<QVector<GifByteType>> indices;
    if (!BuildPalette(frames, palette, indices, error))
        return false;
    // Smallest colour depth that holds the palette, at least 1: 5 colours give 3 bits and 8
    // entries, 256 give 8 bits.
    int bits = 1;
    while ((1 << bits) < palette.size())
        ++bits;
    palette.resize(1 << bits); // giflib wants a power of two; the padding entries stay unused

    int err = 0;
    std::unique_ptr<GifFileType, GifCloser> gif(EGifOpenFileName(fileName.toLocal8Bit().constData(), false, &err));
    if (!gif) {
        error = QStringLiteral("cannot create %1: %2").arg(fileName, QString::fromLatin1(GifErrorString(err)));
        return false;
    }
    // The extensions written below belong to GIF89a, so the version is set before the screen
    // descriptor writes the header.
    EGifSetGifVersion(gif.get(), true);
    ColorMapObject *map = GifMakeMapObject(palette.size(), palette.data());
    const bool screenOk = map && EGifPutScreenDesc(gif.get(), w, h, bits, 0, map) == GIF_OK;
    GifFreeMapObject(map);
    if (!screenOk) {
        error = QStringLiteral("cannot write the screen descriptor");
        return false;
    }
    // Loop for ever (NETSCAPE2.0, count 0).
    const GifByteType loop[3] = {1, 0, 0};
    if (EGifPutExtensionLeader(gif.get(), APPLICATION_EXT_FUNC_CODE) != GIF_OK
        || EGifPutExtensionBlock(gif.get(), 11, "NETSCAPE2.0") != GIF_OK
        || EGifPutExtensionBlock(gif.get(), 3, loop) != GIF_OK
        || EGifPutExtensionTrailer(gif.get()) != GIF_OK) {
        error = QStringLiteral("cannot write the loop extension");
        return false;
    }
    for (int k = 0; k < frames.size(); ++k) {
        GraphicsControlBlock gcb;
        // Every frame is opaque and covers the whole canvas, so the previous one can stay and be
        // painted over.
        gcb.DisposalMode = DISPOSE_DO_NOT;
        gcb.UserInputFlag = false;
        // GIF delays count hundredths of a second: 80 ms gives 8, and anything below 20 ms is
        // raised to 2.
        gcb.DelayTime = qMax(2, delayMs / 10);
        gcb.TransparentColor = NO_TRANSPARENT_COLOR;
        GifByteType ext[4];
        const size_t len = EGifGCBToExtension(&gcb, ext);
        // The control block applies to the image that follows it, so it goes first; the null
        // colour map makes the frame use the global palette.
        if (EGifPutExtension(gif.get(), GRAPHICS_EXT_FUNC_CODE, int(len), ext) != GIF_OK
            || EGifPutImageDesc(gif.get(), 0, 0, w, h, false, nullptr) != GIF_OK) {
            error = QStringLiteral("cannot write frame %1").arg(k);
            return false;
        }
        for (int y = 0; y < h; ++y) {
            if (EGifPutLine(gif.get(), indices[k].data() + y * w, w) != GIF_OK) {
                error = QStringLiteral("cannot write frame %1").arg(k);
                return false;
            }
        }
    }
    // Released from the pointer so that the file is closed once, here, where a failure of the last
    // writes can still be reported.
    GifFileType *raw = gif.release();
    if (EGifCloseFile(raw, &err) != GIF_OK) {
        error = QStringLiteral("cannot finish %1: %2").arg(fileName, QString::fromLatin1(GifErrorString(err)));
        return false;
    }
    return true;
}
