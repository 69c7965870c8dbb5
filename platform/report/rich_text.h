// A formatted text (HTML, or plain) laid out to a width, which can be printed in parts. Millimetres.
#pragma once

#include <QFont>

#include <memory>
#include <vector>

class QPainter;
class QTextDocument;

namespace zumis::report {

class RichText {
public:
    RichText(const QString& text, const QFont& font, double width);
    ~RichText();

    double height() const;
    /// The lowest place between two lines that is not below the limit.
    double lastBreakWithin(double limit) const;
    QString plainText(double from, double to) const;
    /// Draws the part between `from` and `to`, with the top of the whole text at the painter's origin.
    void paint(QPainter& painter, double from, double to) const;

private:
    struct Line {
        double bottom;
        QString text;
    };

    std::unique_ptr<QTextDocument> document_;
    std::vector<Line> lines_;
};

} // namespace zumis::report
