// The label list: forms put one row into it for each label, and the label formats print from it.
#pragma once

#include "platform/dataset/mem_table.h"

#include <QImage>

#include <array>

namespace zumis {

/// For each picture of a label, the position of the field whose text it encodes; -1 for none.
struct LabelPictures {
    int bar = -1;                                ///< barimg
    std::array<int, 5> more{-1, -1, -1, -1, -1}; ///< barimg1 to barimg5
    int bar90 = -1;                              ///< Bar90Img, turned by 270 degrees
    int qr = -1;                                 ///< barimgQRCODE
    QImage photo;                                ///< img_Load
};

class LabelList {
public:
    explicit LabelList(DataModule& module);

    /// The values go into the fields by position: barvalue, BarStr, data1 to data5, int1 to int3, data6,
    /// curr1 to curr3, data7 to data10, bardt. `reset` empties the list first.
    void AddBarLabel(const Values& values, const LabelPictures& pictures = {}, bool reset = false);
    /// Replaces the list by rows numbered 1 to `count` in int1.
    void FillLabelCopies(int count);

    MemTable& MtBAR;
    DataSource& Dsbar;
};

} // namespace zumis
