// The pages of a report, one under the other. Only those in sight are painted.
#pragma once

#include "platform/report/document.h"

#include <QAbstractScrollArea>

namespace zumis::report {

class PageView : public QAbstractScrollArea {
public:
    static constexpr double fitWidth = -1;
    static constexpr double fitPage = -2;

    explicit PageView(const Document& document);

    /// 1 is the paper's real size.
    void setZoom(double zoom);
    /// From 0.
    void showPage(int page);

    std::function<void(int page)> onPageShown;

private:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

    double scale() const;
    QSize sheet() const;
    int pitch() const;
    void arrange();

    const Document& document_;
    double zoom_ = 1;
    int page_ = 0;
    bool positioning_ = false;
};

} // namespace zumis::report
