#include "foundation/pictures.h"

#include "foundation/routines.h"
#include "foundation/workstation.h"
#include "platform/core/program_folder.h"
#include "platform/io/picture.h"
#include "platform/widgets/controls.h"
#include "platform/widgets/dialogs.h"

#include <QFileInfo>
#include <QPainter>

namespace zumis {
namespace {

void drawText(QImage& image, const QString& text, QSize size) {
    if (image.isNull()) {
        image = QImage(size.expandedTo({120, 60}), QImage::Format_RGB32);
        image.fill(Qt::white);
    }
    image.convertTo(QImage::Format_ARGB32_Premultiplied); // a picture with a palette cannot be painted on
    QPainter painter(&image);
    painter.setFont(QFont("Arial", 10));
    painter.drawText(image.rect().adjusted(10, 10, -4, 0), Qt::TextWrapAnywhere, text);
}

void showFailure(PictureBox& box, const QString& text) {
    QImage image;
    gpDrawReportImageText(image, text, box.contentsRect().size());
    box.setImage(image);
}

bool exists(const QString& fileName) {
    return QFileInfo(drivePath(fileName)).isFile();
}

bool show(PictureBox& box, const QString& fileName) {
    // Twice the box, so that a drawing's thin lines stay whole when the box is resized a little.
    const QSize drawingSize = box.contentsRect().size().expandedTo({300, 300}) * 2;
    if (quietly([&] { box.setImage(Picture::load(drivePath(fileName)).toImage(drawingSize)); }))
        return true;
    showFailure(box, "** Load " + fileName + " 失敗");
    return false;
}

void offerAnotherPicture(PictureBox& box, const QString& missing) {
    const QString chosen = dialogs().openFile("開啟", {}, "圖檔 (*.png *.jpg *.jpeg *.bmp *.dxf)");
    if (chosen.isEmpty())
        showFailure(box, missing);
    else if (show(box, chosen))
        box.hint = chosen;
}

} // namespace

void gpLoadPicture(const QString& fileName, PictureBox& box) {
    if (fileName.isEmpty()) {
        QImage blank;
        drawText(blank, "Blank filename", box.contentsRect().size());
        box.setImage(blank);
        box.hint.clear();
        return;
    }
    if (fileName == box.hint)
        return;
    box.hint.clear();
    if (!exists(fileName)) {
        showFailure(box, "not found:" + fileName);
        if (gfIsDevMachine())
            offerAnotherPicture(box, fileName);
    } else if (show(box, fileName)) {
        box.hint = fileName;
    }
    gpShowStatus(box.hint);
}

bool gpLoadDrawing(PictureBox& box, const QString& fileName, bool force) {
    if (!force && !gfIsDevMachine() && fileName == box.hint)
        return false;
    box.hint = fileName;
    if (exists(fileName) && (force || !gfIsDevMachine()))
        return show(box, fileName);
    showFailure(box, force ? fileName + " 找不到" : fileName);
    return false;
}

void gpDrawReportImageText(QImage& image, const QString& text, QSize size) {
    drawText(image, text, size);
    gpWriteLog(programFolder() + "Debug.log", text);
}

void gpSetBarcodeType(Barcode& barcode, int typeNo) {
    if (typeNo >= int(Symbology::Code128) && typeNo <= int(Symbology::Ean13))
        barcode.symbology = Symbology(typeNo);
}

Barcode companyBarcode(const QString& text, bool rotated) {
    Barcode barcode{.text = text, .rotated = rotated, .showText = session().lsBarShowCode};
    gpSetBarcodeType(barcode, session().giBarCodeType);
    return barcode;
}

} // namespace zumis
