/*
 * Gives the report engine what it needs from the program: data sets by name, text hooks, pictures
 * and a progress display. `reportEnvironment` collects the data sets once and packs the rest into
 * callbacks. Pictures are set at two moments, when the layout is loaded and before a band prints,
 * and both draw on one file cache. File names and field references come from the session, so they
 * must be set before the report runs.
 */
#include "foundation/data/report_environment.h"

#include "foundation/data/code_renderer.h"
#include "foundation/data/report_store.h"
#include "foundation/pictures.h"
#include "foundation/routines.h"
#include "foundation/workstation.h"

#include <QElapsedTimer>
#include <QFileInfo>

namespace zumis {
namespace {

using report::NamedPicture;

/// Loads the files that the named pictures show, each once for all the rows of a report.
class PictureFiles {
public:
    /// False, and the picture stays as it is, when there is no such file.
    bool load(NamedPicture& target, const QString& path) {
        if (path.isEmpty())
            return false;
        // On a development machine the path is drawn in place of the file, and the result is false
        // although the picture has changed.
        if (gfIsDevMachine()) {
            drawText(target, "[IDE]:" + path);
            return false;
        }
        // Only successful loads are kept. A missing or broken file is tried again for the next
        // row.
        if (!loaded_.contains(path)) {
            if (!QFileInfo(path).isFile())
                return false;
            if (!quietly([&] { loaded_.insert(path, Picture::load(path)); })) {
                drawText(target, "** Load " + path + " 失敗");
                return false;
            }
        }
        target.picture = loaded_[path];
        return true;
    }

private:
    static void drawText(NamedPicture& target, const QString& text) {
        constexpr double pixelsPerMm = 96 / 25.4;
        QImage image;
        // The size is in millimetres, turned into pixels at 96 per inch: 50.8 mm become 192. Each
        // side is cut at 2000 pixels to limit the memory used.
        gpDrawReportImageText(image, text, (target.size * pixelsPerMm).toSize().boundedTo({2000, 2000}));
        target.picture = image;
    }

    QHash<QString, Picture> loaded_;
};

void QRD_DAfterReportLoaded(NamedPicture& target, PictureFiles& files) {
    const Session& s = session();
    const QHash<QString, QString> drawings{{"drawimg", s.gsrpDrawFilename},
                                           {"draw2img", s.gsrp2DrawFilename},
                                           {"drawdxf", {}},
                                           {"draw2dxf", {}}};
    const QHash<QString, QString> logos{{"qrlogo_c", s.gsScLogo_c}, {"qrlogo_e", s.gsScLogo_e}};
    const QString name = target.name.toLower();
    // Drawings are emptied first, so a missing file prints blank; a logo without a file keeps the
    // picture of the layout. Names in neither table get an empty path and stay untouched.
    if (drawings.contains(name))
        target.picture = {};
    const QString path = drawings.value(name, logos.value(name));
    if (files.load(target, path))
        gpShowStatus(target.name + ':' + path);
}

void QRD_DBandBeforePrint(NamedPicture& target, PictureFiles& files) {
    // Maps each picture name to a session member, not to a value, so the text is read anew
    // whenever a band prints.
    static const QHash<QString, FieldRef Session::*> variables{
        {"d_barcode", &Session::goQrd_dtl_BarStrField},   {"d_barcode2", &Session::goQrd_dtl_BarStrField2},
        {"d_barcode3", &Session::goQrd_dtl_BarStrField3}, {"d_qrcode", &Session::goQrd_dtl_QrCodeField},
        {"d_qrcode2", &Session::goQrd_dtl_QrCodeField2},  {"d_drawimg", &Session::goQrd_dtl_FileField},
        {"d_drawimg2", &Session::goQrd_dtl_FileField2},   {"d_drawimg3", &Session::goQrd_dtl_FileField3}};
    const QString name = target.name.toLower();
    if (!variables.contains(name))
        return;
    const QString text = (session().*variables[name]).text();
    // Emptied first, or a row without a file would show the picture of the row before.
    target.picture = {};
    if (name.startsWith("d_barcode"))
        target.picture = CodeRenderer::SetBarcode(text);
    else if (name.startsWith("d_qrcode"))
        target.picture = CodeRenderer::RenderQrCode(text);
    else if (files.load(target, text))
        gpShowStatus("圖檔：" + text);
}

/// Keeps the window painted through a long report.
std::function<void(int)> progressReporter() {
    QElapsedTimer sinceShown;
    sinceShown.start();
    return [sinceShown](int pages) mutable {
        // Shows progress at most once in 300 ms, so that short reports aren't slowed by
        // repainting.
        if (!sinceShown.hasExpired(300))
            return;
        gpShowStatus(QString("報表已產生 %1 頁").arg(pages));
        // User input is held back, so that no click can start another action in the middle of the
        // report.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        sinceShown.restart();
    };
}

} // namespace

report::Environment reportEnvironment(ComponentOwner& form) {
    report::Environment environment{.headerSet = "MtRePort"};
    QHash<QString, DataSet*> sets;
    // The form comes first, so its data sets win the short names.
    std::vector<ComponentOwner*> owners{&form};
    owners.insert(owners.end(), DataModule::living().begin(), DataModule::living().end());
    for (const ComponentOwner* owner : owners) {
        for (DataSet* set : owner->all<DataSet>()) {
            const QString qualified = owner->name() + '_' + set->name();
            // The first set of a name keeps it; later ones are listed with their owner's name in
            // front. If form F and module M both have a set A, "A" and "F_A" lead to the form's
            // and "M_A" to the module's.
            const QString name = sets.contains(set->name().toUpper()) ? qualified : set->name();
            sets[name.toUpper()] = sets[qualified.toUpper()] = set;
            environment.setNames << name;
        }
    }
    // The table is copied but holds plain pointers, and the text hook refers to the form. Form and
    // modules must outlive the environment.
    environment.findSet = [sets](const QString& name) { return sets.value(name.toUpper()); };
    environment.findTextHook = [&form](const QString& name) {
        const auto* hook = form.find<ReportTextHook>(name);
        return hook ? hook->rewrite : nullptr;
    };
    // Shared by both callbacks and kept alive by them. A new environment starts with an empty
    // cache and so sees files that have changed since.
    const auto files = std::make_shared<PictureFiles>();
    environment.afterLoaded = [files](NamedPicture& target) { QRD_DAfterReportLoaded(target, *files); };
    environment.beforeBand = [files](NamedPicture& target) { QRD_DBandBeforePrint(target, *files); };
    environment.pageDone = progressReporter();
    return environment;
}

} // namespace zumis
