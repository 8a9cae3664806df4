// vk-contact-sheet: lays every compiled picture of both programs out on one page, folder by
// folder, each on a checkerboard with its outline and name, GIFs with all their frames.
//   vk-contact-sheet <out.png> [zoom] [path prefix]
#include "resources/Pictures.h"
#include "resources/TrayPictures.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QMap>
#include <QPainter>

#include <algorithm>
#include <cstdio>

namespace {

// One picture file with its decoded frames; the list stays empty when the file could not be
// decoded, which the painting pass shows as a magenta box.
struct Entry {
    QString path;
    QList<QImage> frames;
};

const int kPageWidth = 1800;
const int kPad = 8;
const int kLabel = 14;

// Fills r with 6-pixel squares counted from its own corner. A 16-pixel side gets squares at
// offsets 0, 6 and 12; the last would reach 18, so the clip cuts it, and restore() lifts the clip
// again for later drawing.
void Checker(QPainter &p, const QRect &r)
{
    p.save();
    p.setClipRect(r);
    for (int y = r.top(); y <= r.bottom(); y += 6)
        for (int x = r.left(); x <= r.right(); x += 6)
            p.fillRect(x, y, 6, 6, ((x - r.left()) / 6 + (y - r.top()) / 6) % 2 ? QColor(226, 226, 226) : QColor(246, 246, 246));
    p.restore();
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    // Both sets must be registered before the walk over ":/" below, which lists only registered
    // resources.
    VkInitResources();
    VkInitTrayResources();
    const QStringList args = app.arguments();
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: vk-contact-sheet <out.png> [zoom] [path prefix]\n");
        return 2;
    }
    // Text that is no number converts to 0 and so becomes zoom 1; 20 becomes 8.
    const int zoom = args.size() > 2 ? qBound(1, args[2].toInt(), 8) : 1;
    const QString prefix = args.size() > 3 ? args[3] : QString();

    // The map keeps folders sorted by path, so both passes below meet them in the same order.
    QMap<QString, QList<Entry>> folders;
    QDirIterator it(QStringLiteral(":/"), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (!(path.startsWith(QLatin1String(":/images/")) || path.startsWith(QLatin1String(":/icons/"))))
            continue;
        if (!prefix.isEmpty() && !path.startsWith(prefix))
            continue;
        Entry e{path, {}};
        QImageReader reader(path);
        // A still picture yields one frame, a GIF one per read, until a null image ends the loop.
        // A read that fails midway keeps the frames before it.
        for (QImage img = reader.read(); !img.isNull(); img = reader.read())
            e.frames.append(img);
        folders[QFileInfo(path).path()].append(e);
    }

    for (auto &list : folders)
        std::sort(list.begin(), list.end(), [](const Entry &a, const Entry &b) { return a.path < b.path; });

    QFont font(QStringLiteral("Noto Sans"));
    font.setPixelSize(10);
    QFont head = font;
    head.setBold(true);
    head.setPixelSize(13);
    const QFontMetrics fm(font);

    // First pass lays out, second pass paints.
    QImage sheet;
    // Both passes must run the same x and y arithmetic, because the first fixes the image height
    // the second paints into. Any change to spacing therefore belongs outside the pass == 1
    // blocks.
    for (int pass = 0; pass < 2; ++pass) {
        QPainter p;
        if (pass == 1) {
            sheet.fill(Qt::white);
            p.begin(&sheet);
            p.setRenderHint(QPainter::TextAntialiasing);
        }
        int y = kPad;
        for (auto f = folders.cbegin(); f != folders.cend(); ++f) {
            if (pass == 1) {
                p.setFont(head);
                p.setPen(QColor(40, 40, 40));
                p.drawText(kPad, y + 13, f.key());
            }
            y += 20;
            int x = kPad, rowHeight = 0;
            for (const Entry &e : f.value()) {
                // The first frame's size stands for all frames of the picture.
                const QSize one = e.frames.isEmpty() ? QSize(16, 16) : e.frames.first().size() * zoom;
                const int n = qMax(1, e.frames.size());
                const QString name = QFileInfo(e.path).fileName() + QStringLiteral("  %1x%2").arg(one.width() / zoom).arg(one.height() / zoom)
                                     + (n > 1 ? QStringLiteral(" x%1").arg(n) : QString());
                // The cell fits the frames or the name, whichever is wider: three frames 32 wide
                // at zoom 2 take 3 * (64 + 4) = 204, plus 8 of padding.
                const int w = qMax(n * (one.width() + 4), fm.horizontalAdvance(name)) + kPad;
                const int h = one.height() + 4 + kLabel + kPad;
                // The second condition keeps a cell wider than the page on the row it starts,
                // instead of leaving an empty row above it.
                if (x + w > kPageWidth && x > kPad) {
                    x = kPad;
                    y += rowHeight;
                    rowHeight = 0;
                }
                if (pass == 1) {
                    for (int k = 0; k < n; ++k) {
                        const QRect box(x + k * (one.width() + 4) + 2, y + 2, one.width(), one.height());
                        Checker(p, box);
                        if (k < e.frames.size())
                            p.drawImage(box, e.frames[k]);
                        else
                            p.fillRect(box, Qt::magenta); // unreadable
                        p.setPen(QColor(255, 0, 160, 90));
                        // A one-pixel outline drawn from a rectangle covers one pixel more than
                        // its width, so this shift puts it just outside the picture, in the gap
                        // left between frames.
                        p.drawRect(box.adjusted(-1, -1, 0, 0));
                    }
                    p.setFont(font);
                    p.setPen(QColor(70, 70, 70));
                    p.drawText(x, y + one.height() + 4 + 11, name);
                }
                x += w;
                rowHeight = qMax(rowHeight, h);
            }
            y += rowHeight + kPad;
        }
        // Only now is y the full height of the page; the painter of this pass was never begun, so
        // the image can be replaced.
        if (pass == 0)
            sheet = QImage(kPageWidth, y, QImage::Format_RGB32);
    }
    if (!sheet.save(args[1])) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(args[1]));
        return 1;
    }
    return 0;
}
