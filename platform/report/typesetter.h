// Fits texts into boxes. Everything is measured unhinted at one fine resolution, so that a line
// breaks at the same place on the screen, on paper and in a PDF.
#pragma once

#include "platform/report/document.h"

#include <QFont>
#include <QHash>

#include <map>

namespace zumis::report {

/// Painters work in these units: tenths of a point.
constexpr int unitsPerInch = 720;
constexpr double unitsPerMm = unitsPerInch / 25.4;

double lineHeight(double fontSize);
double textIndent(const QRectF& box);
QFont fontOf(const Format& format, const Item& item, double fontSize);

class Typesetter {
public:
    explicit Typesetter(const Format& format) : format_(format) {}

    /// Sets the element's lines, size and top. Returns how much taller its box has to become.
    double setText(Element& element, const QString& text, bool mayGrow = true);
    double setRichText(Element& element, const QString& text);

private:
    struct Face {
        QFont font;
        QHash<char32_t, double> advances; // in ems
    };

    Face& faceOf(const Item& item);
    static double ems(Face& face, QStringView text);
    static qsizetype fittingLength(Face& face, QStringView text, double room);
    static QStringList wrapped(Face& face, const QStringList& paragraphs, double room);
    static void shrink(Face& face, Element& element, double width);

    const Format& format_;
    std::map<std::tuple<QString, bool, bool>, Face> faces_;
};

} // namespace zumis::report
