/*
 * Turns Qt's labels, buttons, lists and frames into the program's controls and wires their signals
 * to its handlers. Qt signals go through run(), so that a handler that fails does not throw into
 * Qt. A click on a label or a button settles the text being typed before onClick fires. The
 * picture and the navigator link themselves to a data set and bring themselves up to date in
 * rowsChanged().
 */
#include "platform/widgets/controls.h"

#include "platform/widgets/theme.h"

#include <QBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QShortcutEvent>
#include <QToolButton>

namespace zumis {

Label::Label(const QString& caption) {
    // By default Qt guesses the format, and a caption that looks like markup would lose its tags.
    setTextFormat(Qt::PlainText);
    setText(caption);
}

Label& Label::note() {
    setWordWrap(true);
    setForegroundRole(QPalette::PlaceholderText);
    return *this;
}

void Label::forbid() {
    ControlBase::forbid();
    if (labelled)
        labelled->forbid();
}

bool Label::handle(QEvent& event) {
    if (event.type() != QEvent::MouseButtonPress || !onClick)
        return ControlBase::handle(event);
    // A refusal is raised here, so onClick does not run on a value that its field has not
    // accepted.
    PendingInput::takeIn();
    fire(onClick);
    return true;
}

// A click leaves the focus where it is, so that it is never lost to the complaint about a half-typed value.
Button::Button(const QString& caption, const QString& iconName) {
    setCaption(caption);
    setFocusPolicy(Qt::TabFocus);
    // In a dialog, Qt would otherwise make this the default button, and Enter in a box could press
    // it.
    setAutoDefault(false);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    if (!iconName.isEmpty())
        setIcon(zumis::icon(iconName));
    connect(this, &QPushButton::clicked, [this] { run([this] { press(); }); });
}

void Button::setCaption(const QString& caption) {
    // The key must follow a non-ASCII character, which the lookbehind leaves in place: "新增&A"
    // becomes "新增(&A)", while "Save&A" stays as it is. caption_ keeps the text as given.
    static const QRegularExpression trailingKey("(?<=[^\\x00-\\x7f])(&[A-Z0-9])$");
    caption_ = caption;
    setText(QString(caption).replace(trailingKey, "(\\1)"));
}

void Button::press() {
    discardsInput ? PendingInput::discard() : PendingInput::takeIn();
    fire(onClick);
}

// Alt and the caption's letter press the button at once, as a click does. Qt's own way holds it down for a
// moment first, and the keys typed meanwhile would go to the box the clerk was leaving.
bool Button::event(QEvent* event) {
    // When two captions share a letter the shortcut is ambiguous, and Qt's handling only moves the
    // focus between them instead of pressing one.
    if (event->type() != QEvent::Shortcut || static_cast<QShortcutEvent*>(event)->isAmbiguous())
        return QPushButton::event(event);
    click();
    return true;
}

bool Button::keyPressed(QKeyEvent& key) {
    if (key.key() != Qt::Key_Return && key.key() != Qt::Key_Enter)
        return ControlBase::keyPressed(key);
    press();
    return true;
}

ListBox::ListBox() {
    // Mouse events of a list arrive at its viewport, so watching the list alone would miss double
    // clicks.
    watch(*viewport());
    connect(this, &QListWidget::currentRowChanged, [this] { run(onSelect); });
}

QStringList ListBox::items() const {
    QStringList texts;
    for (int i = 0; i < count(); ++i)
        texts << item(i)->text();
    return texts;
}

void ListBox::setItems(const QStringList& items) {
    // Dropping the current item changes the current row to -1, so onSelect can run here while
    // text() is empty.
    clear();
    addItems(items);
}

PictureBox::PictureBox() {
    setFrameShape(StyledPanel);
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

PictureBox& PictureBox::bind(DataSet& set, const QString& field) {
    link(&set);
    fieldName_ = set.declare(field).name();
    return *this;
}

void PictureBox::setImage(const QImage& image) {
    image_ = image;
    update();
}

void PictureBox::rowsChanged() {
    // A closed set, an empty blob or bytes that are no image all give a null image, which clears
    // the previous record's picture.
    setImage(dataSet()->active() ? QImage::fromData((*dataSet())[fieldName_].bytes()) : QImage());
}

void PictureBox::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    // A 400x100 image in a 160x120 area becomes 160x40, with 40 pixels free above and below.
    // Smaller images are enlarged.
    QRect target({}, image_.size().scaled(contentsRect().size(), Qt::KeepAspectRatio));
    target.moveCenter(contentsRect().center());
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, image_);
}

Navigator::Navigator(DataSet& set) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins({});
    row->setSpacing(0);
    const std::tuple<const char*, const char*, void (DataSet::*)()> moves[] = {
        {"first", "第一筆", &DataSet::first},
        {"prior", "上一筆", &DataSet::prior},
        {"next", "下一筆", &DataSet::next},
        {"last", "最後一筆", &DataSet::last}};
    for (const auto& [name, tip, move] : moves) {
        auto* button = buttons_.emplace_back(new QToolButton);
        button->setIcon(icon(name));
        button->setToolTip(tip);
        button->setAutoRaise(true);
        button->setFocusPolicy(Qt::NoFocus);
        row->addWidget(button);
        // `move` is copied because the table ends with the constructor; the inner lambda may use
        // references since run() calls it at once.
        connect(button, &QToolButton::clicked, [this, move = move] { run([&] { (dataSet()->*move)(); }); });
    }
    // Linked only now, because rowsChanged() needs all four buttons; the direct call below sets
    // their first state.
    link(&set);
    Navigator::rowsChanged();
}

void Navigator::rowsChanged() {
    const int index = dataSet()->rowIndex();
    // With three records at index 2, first and prior are on and next and last are off. Without
    // records the right-hand limit is -1, so index 0 or -1 turns all four off.
    for (int i = 0; i < 4; ++i)
        buttons_[i]->setEnabled(i < 2 ? index > 0 : index < dataSet()->recordCount() - 1);
}

} // namespace zumis
