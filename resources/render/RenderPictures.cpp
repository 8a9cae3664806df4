// vk-render-pictures: renders the SVG sources of a picture manifest into PNG and GIF files
// at the exact pixel size of every row.
//   vk-render-pictures <manifest> <source folder> <output folder>
#include "resources/render/GifWriter.h"
#include "resources/render/Manifest.h"
#include "resources/render/Template.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

// Draws the SVG stretched to w by h pixels. A null image tells the caller that it failed and that
// error is set.
static QImage Render(const QByteArray &svg, int w, int h, bool opaque, QString &error)
{
    QSvgRenderer renderer(svg);
    if (!renderer.isValid()) {
        error = QStringLiteral("invalid SVG");
        return {};
    }
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    // Animated rows get a white ground because the GIF writer drops alpha; stills keep their
    // transparency.
    image.fill(opaque ? Qt::white : Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    renderer.render(&painter, QRectF(0, 0, w, h));
    // Painting has to end before the image is handed out.
    painter.end();
    return image;
}

// Expands the template anew for each frame, renders it, and writes the frames as one file below
// outDir.
static bool RenderRow(const PictureRow &row, const QByteArray &source, const QString &outDir, QString &error)
{
    QMap<QString, QString> vars = row.params;
    // Inserted after the row's own parameters, so a manifest parameter named W, H or n is
    // overridden, as are f, phase and angle below.
    vars.insert(QStringLiteral("W"), QString::number(row.width));
    vars.insert(QStringLiteral("H"), QString::number(row.height));
    vars.insert(QStringLiteral("n"), QString::number(row.frames));
    QList<QImage> frames;
    for (int f = 0; f < row.frames; ++f) {
        vars.insert(QStringLiteral("f"), QString::number(f));
        // Of 8 frames, frame 2 has phase 0.25 and angle 90, the last one 0.875 and 315. Neither
        // reaches the full turn, which would repeat frame 0 when the animation loops. A still has
        // 0 for both.
        vars.insert(QStringLiteral("phase"), QString::number(double(f) / row.frames, 'g', 10));
        vars.insert(QStringLiteral("angle"), QString::number(360.0 * f / row.frames, 'g', 10));
        QByteArray svg;
        if (!ExpandTemplate(source, vars, svg, error))
            return false;
        QImage image = Render(svg, row.width, row.height, row.frames > 1, error);
        if (image.isNull())
            return false;
        frames.append(image);
    }
    const QString file = outDir + QLatin1Char('/') + ResourceFileName(row.path);
    if (!QDir().mkpath(QFileInfo(file).absolutePath())) {
        error = QStringLiteral("cannot create the folder of ") + file;
        return false;
    }
    // The delay in milliseconds is an ordinary row parameter, so the template can use it too.
    // Without one it is 80; text that is no number becomes 0, which WriteGif raises to its
    // minimum.
    if (row.frames > 1)
        return WriteGif(file, frames, row.params.value(QStringLiteral("delay"), QStringLiteral("80")).toInt(), error);
    if (!frames.first().save(file, "PNG")) {
        error = QStringLiteral("cannot write ") + file;
        return false;
    }
    return true;
}

int main(int argc, char **argv)
{
    // Text in the logos needs the font database, which needs a platform plugin.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 4) {
        std::fprintf(stderr, "usage: vk-render-pictures <manifest> <source folder> <output folder>\n");
        return 2;
    }
    QList<PictureRow> rows;
    QString error;
    // The whole manifest is read before anything is rendered, so a malformed row leaves the output
    // folder untouched.
    if (!ReadManifest(args[1], rows, error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    // Holds each source unexpanded, since rows may share one template with different sizes and
    // parameters; the file is read once, at its first row.
    QHash<QString, QByteArray> sources;
    for (const PictureRow &row : rows) {
        if (!sources.contains(row.source)) {
            QFile file(args[2] + QLatin1Char('/') + row.source);
            if (!file.open(QIODevice::ReadOnly)) {
                std::fprintf(stderr, "%s:%d: cannot read %s\n", qPrintable(args[1]), row.line, qPrintable(file.fileName()));
                return 1;
            }
            sources.insert(row.source, file.readAll());
        }
        // The first row that fails ends the run with exit code 1; pictures already written stay in
        // place.
        if (!RenderRow(row, sources.value(row.source), args[3], error)) {
            std::fprintf(stderr, "%s:%d: %s: %s\n", qPrintable(args[1]), row.line, qPrintable(row.path), qPrintable(error));
            return 1;
        }
    }
    return 0;
}
