// Labels, buttons, lists, pictures and the record navigator.
#pragma once

#include "platform/widgets/control.h"

#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>

class QToolButton;

namespace zumis {

class Label : public Control<Label, QLabel> {
public:
    explicit Label(const QString& caption = {});

    /// A quiet hint that wraps.
    Label& note();
    /// Hides the control that it labels too.
    void forbid() override;

    /// The layout sets it to the control that follows the label.
    ControlBase* labelled = nullptr;
    Handler onClick;

private:
    bool handle(QEvent& event) override;
};

class Button : public Control<Button, QPushButton> {
public:
    /// "新增&A" shows as 新增(A), with Alt+A as its key.
    explicit Button(const QString& caption, const QString& iconName = {});

    const QString& caption() const { return caption_; }
    void setCaption(const QString& caption);
    /// Takes in the text being typed and runs `onClick`, enabled or not; a refusal is raised.
    void press();

    Handler onClick;
    /// The text being typed is thrown away instead.
    bool discardsInput = false;

protected:
    bool event(QEvent* event) override;

private:
    bool keyPressed(QKeyEvent& key) override;

    QString caption_;
};

class ListBox : public Control<ListBox, QListWidget> {
public:
    ListBox();

    QStringList items() const;
    void setItems(const QStringList& items);
    /// The current item's text.
    QString text() const { return currentItem() ? currentItem()->text() : QString(); }

    /// Another item has become current.
    Handler onSelect;
};

class ProgressBar : public Control<ProgressBar, QProgressBar> {};

/// Shows an image, or the one in a blob field, scaled to fit.
class PictureBox : public Control<PictureBox, QFrame>, public DataLink {
public:
    PictureBox();

    PictureBox& bind(DataSet& set, const QString& field);
    const QImage& image() const { return image_; }
    void setImage(const QImage& image);
    QSize sizeHint() const override { return {160, 120}; }

private:
    void paintEvent(QPaintEvent* event) override;
    void rowsChanged() override;
    void valueChanged(Field*) override { rowsChanged(); }

    QString fieldName_;
    QImage image_;
};

/// First, prior, next and last.
class Navigator : public Control<Navigator, QWidget>, public DataLink {
public:
    explicit Navigator(DataSet& set);

private:
    void rowsChanged() override;

    std::vector<QToolButton*> buttons_;
};

} // namespace zumis
