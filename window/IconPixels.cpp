// icon_pixels: writes the pixels of the application's PNG icons into a C++ header, so that
// the program shows its icon without an image reader: one reading a named PNG still loads
// every image format plugin (SVG and JPEG included) to ask which of them reads it.
//
//   icon_pixels ICON.png... HEADER
#include <QFile>
#include <QImage>

#include <cstdio>

int main(int argc, char *argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: icon_pixels ICON.png... HEADER\n");
        return 2;
    }
    QByteArray header = "// Written by icon_pixels from the icons' PNG files at build time.\n"
                        "#pragma once\n\n#include <QtGlobal>\n\n"
                        "namespace mrk::ApplicationIconPixels {\n\n"
                        "struct Image\n{\n    int size;\n    const quint32 *pixels; // ARGB, "
                        "row by row\n};\n\n";
    QByteArray list;
    for (int i = 1; i < argc - 1; ++i) {
        const QImage image =
            QImage(QString::fromLocal8Bit(argv[i])).convertToFormat(QImage::Format_ARGB32);
        if (image.isNull() || image.width() != image.height()) {
            std::fprintf(stderr, "icon_pixels: %s is no square image\n", argv[i]);
            return 1;
        }
        const QByteArray size = QByteArray::number(image.width());
        header += "inline constexpr quint32 Pixels" + size + "[] = {";
        for (int y = 0; y < image.height(); ++y) {
            const auto *row = reinterpret_cast<const quint32 *>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x)
                header += ((x % 8) == 0 ? "\n    0x" : " 0x")
                          + QByteArray::number(row[x], 16).rightJustified(8, '0') + ',';
        }
        header += "\n};\n\n";
        list += "    {" + size + ", Pixels" + size + "},\n";
    }
    header += "inline constexpr Image Images[] = {\n" + list
              + "};\n\n"
                "} // namespace mrk::ApplicationIconPixels\n";

    QFile out(QString::fromLocal8Bit(argv[argc - 1]));
    if (!out.open(QIODevice::WriteOnly) || out.write(header) != header.size()) {
        std::fprintf(stderr, "icon_pixels: cannot write %s\n", argv[argc - 1]);
        return 1;
    }
    return 0;
}
