// The settings of the selected items, or of the current band when no item is selected.
#pragma once

#include "platform/report/designer/catalog.h"
#include "platform/report/designer/draft.h"

#include <QWidget>

class QFormLayout;
class QLabel;

namespace zumis::report {

// Apart from the constructor, nothing in the class calls refresh(). Whoever owns the panel has to
// do it after a change of the draft, or the editors go on showing old values.
class PropertyPanel : public QWidget {
public:
    PropertyPanel(Draft& draft, const Catalog& catalog);

    /// Follows a change of the draft.
    void refresh();
    // Focuses the content editor and selects its text, so that typing replaces it.
    void editText();

private:
    /// How an editor reads the first selected thing and writes all of them.
    template <class T>
    struct Property {
        std::function<T()> get;
        std::function<void(const T&)> set;
    };
    // These templates have their bodies in property_panel.cpp, so they can be used only there.
    template <class T>
    Property<T> of(T Item::*member, const char* name);
    template <class T>
    Property<T> of(T Band::*member, const char* name);
    template <class T>
    static Property<int> numbered(Property<T> property);

    void addItemRows();
    void addLookRows();
    void addBandRows();
    void row(const QString& label, std::function<bool()> applies, const std::vector<QWidget*>& editors);
    // The returned condition is evaluated anew at each refresh and not when the row is built.
    std::function<bool()> forItems(std::vector<ItemKind> kinds = {});
    std::function<bool()> forBands(std::vector<BandKind> kinds = {});

    QWidget* contentEditor();
    QWidget* textEditor(const char* name, Property<QString> property, const QStringList& offers = {},
                        const QString& hint = {});
    QWidget* numberEditor(const char* name, Property<double> property, double least, double most,
                          const QString& suffix = " mm");
    QWidget* geometryEditor(const char* name, double (QRectF::*get)() const, void (QRectF::*set)(double));
    QWidget* choiceEditor(const char* name, Property<int> property, const QStringList& choices);
    QWidget* flagEditor(const char* name, Property<bool> property, const QString& caption);
    QWidget* sideEditor(const char* name, Side side, const QString& caption);
    QWidget* colorEditor(const char* name, Property<QColor> property, bool optional);
    QWidget* button(const char* name, const QString& caption, std::function<void()> handler);
    void choosePicture();
    void apply(const std::function<void()>& change) const;

    // The selection must not be empty. The set is ordered by band and then by item, so {0, 3}
    // comes before {1, 0}, whichever was clicked first.
    const Item& item() const { return draft_.item(*draft_.selection().begin()); }
    const Band& band() const { return draft_.format().bands[size_t(draft_.currentBand())]; }

    // A row's position in rows_ is also its row number in form_.
    struct Row {
        std::function<bool()> applies;
        std::vector<std::function<void()>> loaders;
    };

    // Draft and catalog are held by reference and must outlive the panel.
    Draft& draft_;
    const Catalog& catalog_;
    QLabel* heading_;
    QFormLayout* form_;
    std::vector<Row> rows_;
    std::vector<std::function<void()>> loaders_; // of the row being built
    bool loading_ = false;
    // The spin box whose value is being written at this moment, otherwise null.
    QWidget* typingIn_ = nullptr;
};

} // namespace zumis::report
