#include "platform/widgets/theme.h"

#include <QApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QProxyStyle>
#include <QStyleOption>
#include <QTranslator>

#include <cmath>

namespace zumis {
namespace {

/// Fusion, with boxes that cannot be changed set off from those that can.
class CalmStyle : public QProxyStyle {
public:
    /// Added on each side of a button's caption.
    static constexpr int captionRoom = 6;

    CalmStyle() : QProxyStyle("Fusion") {}

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
        if (element != PE_PanelLineEdit || !frame || !(option->state & State_ReadOnly) ||
            option->state & State_HasFocus)
            return QProxyStyle::drawPrimitive(element, option, painter, widget);
        QStyleOptionFrame muted = *frame;
        muted.palette.setColor(QPalette::Base, QColor(0xec, 0xef, 0xf3));
        QProxyStyle::drawPrimitive(element, &muted, painter, widget);
    }

    // Fusion draws the focus ring of a radio button or a tick box only after the Tab key; a clerk who moves
    // with Enter, or whom a page or a record puts there, must see it too.
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
        if ((element != CE_RadioButton && element != CE_CheckBox) || !button ||
            !(option->state & State_HasFocus))
            return QProxyStyle::drawControl(element, option, painter, widget);
        QStyleOptionButton seen = *button;
        seen.state |= State_KeyboardFocusChange;
        QProxyStyle::drawControl(element, &seen, painter, widget);
    }

    // Fusion leaves a caption four pixels from the frame, so that a long one seems cut off at its edge.
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override {
        QSize needed = QProxyStyle::sizeFromContents(type, option, size, widget);
        if (const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
            type == CT_PushButton && button && !button->text.isEmpty())
            needed.rwidth() += 2 * captionRoom;
        return needed;
    }

    // The stock icons of message boxes and their buttons look unlike ours.
    QIcon standardIcon(StandardPixmap which, const QStyleOption* option,
                       const QWidget* widget) const override {
        return which == SP_MessageBoxQuestion ? icon("help")
                                              : QProxyStyle::standardIcon(which, option, widget);
    }

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* result) const override {
        switch (hint) {
        case SH_DialogButtonBox_ButtonsHaveIcons:
            return 0;
        case SH_LineEdit_PasswordCharacter:
            return u'*'; // as every masked box of the program is described, the login's included
        default:
            return QProxyStyle::styleHint(hint, option, widget, result);
        }
    }
};

QPalette calmPalette() {
    QPalette palette(QColor(0xf1, 0xf3, 0xf6), QColor(0xf1, 0xf3, 0xf6));
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(role, QColor(0x1f, 0x29, 0x37));
        palette.setColor(QPalette::Disabled, role, QColor(0x98, 0xa0, 0xab));
    }
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::AlternateBase, QColor(0xf7, 0xf9, 0xfb));
    palette.setColor(QPalette::Midlight, QColor(0xe3, 0xea, 0xf2));
    palette.setColor(QPalette::Mid, QColor(0xd3, 0xd9, 0xe1));
    palette.setColor(QPalette::Highlight, QColor(0x2f, 0x6f, 0xb5));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::PlaceholderText, QColor(0x66, 0x70, 0x7e));
    return palette;
}

} // namespace

void applyTheme() {
    QApplication::setStyle(new CalmStyle);
    QApplication::setPalette(calmPalette());
    QFont font;
    font.setFamilies({"Noto Sans CJK TC", "Microsoft JhengHei UI"});
    font.setPointSize(10);
    QApplication::setFont(font);

    const QLocale taiwan(QLocale::Chinese, QLocale::TraditionalHanScript, QLocale::Taiwan);
    QLocale::setDefault(taiwan);
    auto* translator = new QTranslator(qApp);
    if (translator->load("qtbase_zh_TW", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(translator);
}

// One icon for each name: a copy shares the drawing and the pixmaps rendered from it, so that the next form
// neither reads the file again nor draws it again at the same size. They outlive the application object.
QIcon icon(const QString& name) {
    static auto& icons = *new QHash<QString, QIcon>;
    auto found = icons.find(name);
    if (found == icons.end())
        found = icons.insert(name, resourceIcon(":/platform/widgets/icons/" + name));
    return *found;
}

QIcon resourceIcon(const QString& stem) {
#ifdef ZUMIS_DRAWN_ICONS
    QIcon drawn;
    const QString name = stem.section(u'/', -1);
    const QDir folder(stem.section(u'/', 0, -2));
    for (const QString& file : folder.entryList({name + "-*.png"}, QDir::Files)) {
        const int size = file.mid(name.size() + 1).chopped(4).toInt();
        if (size > 0)
            drawn.addFile(folder.filePath(file), QSize(size, size));
    }
    return drawn;
#else
    return QIcon(stem + ".svg");
#endif
}

namespace {

// The relative luminance of the sRGB colour.
double luminanceOf(const QColor& colour) {
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    const QColor rgb = colour.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) + 0.0722 * linear(rgb.blueF());
}

} // namespace

double contrastOf(const QColor& one, const QColor& other) {
    // Values, not std::minmax's references to the temporaries that are gone by the division.
    const double first = luminanceOf(one), second = luminanceOf(other);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

QColor legibleOn(const QColor& background, const QColor& wanted) {
    if (wanted.isValid() && contrastOf(background, wanted) >= 4.5)
        return wanted;
    const QColor black(Qt::black), white(Qt::white);
    return contrastOf(background, black) >= contrastOf(background, white) ? black : white;
}

} // namespace zumis
