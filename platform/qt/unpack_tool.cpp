// unpack_tool.cpp — nubo-unpack: turns a PNG picture into the unpacked form the program keeps its
// sprite sheets in. The build runs it on the committed sheets.
#include <QImage>

#include <stdio.h>

#include "platform/qt/unpacked_picture.h"

int main(int argc, char **argv)
{
    if (argc != 3) {
        fprintf(stderr, "usage: nubo-unpack PICTURE.png OUT\n");
        return 2;
    }
    QImage picture(QString::fromLocal8Bit(argv[1]));
    if (picture.isNull()) {
        fprintf(stderr, "nubo-unpack: cannot read %s\n", argv[1]);
        return 1;
    }
    QByteArray bytes = UnpackPicture(picture);
    FILE *out = fopen(argv[2], "wb");
    bool written = out && fwrite(bytes.constData(), 1, bytes.size(), out) == size_t(bytes.size());
    if (out && fclose(out) != 0) written = false;
    if (!written) {
        fprintf(stderr, "nubo-unpack: cannot write %s\n", argv[2]);
        remove(argv[2]);
        return 1;
    }
    return 0;
}
