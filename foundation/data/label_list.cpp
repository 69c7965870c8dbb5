/*
 * Builds the rows that label formats print, in a memory table. AddBarLabel fills a row by column
 * position, then draws the barcodes from the text now standing in that row and stores them as PNG
 * in the picture columns. The row is posted last, so a label with a failed picture does not stay
 * in the list. FillLabelCopies replaces everything by numbered rows.
 */
#include "foundation/data/label_list.h"

#include "foundation/pictures.h"
#include "platform/io/picture.h"

namespace zumis {
namespace {

// The order is part of the interface, since values and picture positions count these columns from
// 0: barvalue is 0, int1 is 7, bardt is 18. A column inserted before bardt would shift the
// callers' values.
std::vector<MemTable::Definition> labelFields() {
    using enum FieldType;
    return {{"barvalue", Text, 250}, {"BarStr", Text, 250, "說明"},
            {"data1", Text, 250},    {"data2", Text, 250},
            {"data3", Text, 250},    {"data4", Text, 250},
            {"data5", Text, 250},    {"int1", Integer},
            {"int2", Integer},       {"int3", Integer},
            {"data6", Text, 250},    {"curr1", Number, 4},
            {"curr2", Number, 4},    {"curr3", Number, 4},
            {"data7", Text, 500},    {"data8", Text, 200},
            {"data9", Text, 250},    {"data10", Text, 250},
            {"bardt", DateTime},     {"barimg", Blob},
            {"barimg1", Blob},       {"barimg2", Blob},
            {"barimg3", Blob},       {"barimg4", Blob},
            {"barimg5", Blob},       {"Bar90Img", Blob, 0, "bar90img"},
            {"img_Load", Blob},      {"barimgQRCODE", Blob}};
}

} // namespace

LabelList::LabelList(DataModule& module)
    : MtBAR(module.add<MemTable>("MtBAR").define(labelFields())),
      Dsbar(module.add<DataSource>("Dsbar", MtBAR)) {}

void LabelList::AddBarLabel(const Values& values, const LabelPictures& pictures, bool reset) {
    if (reset || !MtBAR.active())
        MtBAR.empty();
    MtBAR.append();
    // Cancels the half-filled row if a value, a picture or the post itself raises an exception; it
    // is dismissed once the row is posted.
    auto dropRow = qScopeGuard([&] { MtBAR.cancel(); });
    for (size_t position = 0; position < values.size(); ++position)
        MtBAR[int(position)] = values[position];

    const auto store = [&](const QString& field, const QImage& image) {
        if (!image.isNull())
            MtBAR[field] = Picture(image).toPng();
    };
    // Reads the row rather than `values`, so a barcode encodes the text as the field holds it.
    const auto textAt = [&](int position) { return position < 0 ? QString() : MtBAR[position].text(); };
    store("barimg", barcodeImage(companyBarcode(textAt(pictures.bar))));
    for (size_t i = 0; i < pictures.more.size(); ++i)
        store(QString("barimg%1").arg(i + 1), barcodeImage(companyBarcode(textAt(pictures.more[i]))));
    store("barimgQRCODE", barcodeImage({textAt(pictures.qr), Symbology::Qr}));
    store("Bar90Img", barcodeImage(companyBarcode(textAt(pictures.bar90), true)));
    store("img_Load", pictures.photo);
    MtBAR.post();
    dropRow.dismiss();
}

void LabelList::FillLabelCopies(int count) {
    const DataSet::Frozen still(MtBAR);
    MtBAR.empty();
    // A count of 3 gives int1 the values 1, 2 and 3; 0 or less leaves the list empty.
    for (int copy = 1; copy <= count; ++copy)
        MtBAR.appendRow({{"int1", copy}});
}

} // namespace zumis
