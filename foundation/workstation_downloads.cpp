#include "foundation/routines/messages.h"
#include "foundation/workstation.h"
#include "platform/io/files.h"
#include "platform/io/http.h"
#include "platform/widgets/form.h"

#include <QCryptographicHash>
#include <QDir>
#include <QHostAddress>

namespace zumis {
namespace {

class DownloadWindow : public Dialog {
public:
    DownloadWindow(const QString& url, const QString& localFile) : Dialog("FDownload", "下載") {
        Label& label = add<Label>({}, url + "->" + localFile + "\n下載中,請稍後...");
        label.setWordWrap(true);
        setContent(ui::Column{label, bar_}, 24);
        resize(800, sizeHint().height());
        showProgress(0, -1);
        show();
    }

    void showProgress(qint64 received, qint64 total) {
        bar_.setMaximum(total > 0 ? 100 : 0);
        bar_.setValue(total > 0 ? int(100 * received / total) : 0);
    }

private:
    ProgressBar& bar_ = add<ProgressBar>({});
};

bool matchesDigest(const QString& file, const QString& name) {
    const QByteArray digest = QCryptographicHash::hash(readWholeFile(file), QCryptographicHash::Sha256);
    return workstation().digests.value(name.toLower()).toLower() == digest.toHex();
}

} // namespace

bool gfDownloadFile(const QString& url, const QString& localFile, bool showProgress) {
    const QUrl address(url.contains('/') ? url : workstation().gsDownloadBaseUrl + url);
    const bool needsNetwork = !address.host().isEmpty() && !QHostAddress(address.host()).isLoopback();
    if (needsNetwork && !gfIsOnline()) {
        if (showProgress)
            gpWarning("請先開啟WWW的網路連線");
        return false;
    }
    gpForceFolder(localFile, true);
    const bool done = quietly([&] {
        if (!showProgress)
            return downloadFile(address, localFile);
        DownloadWindow window(url, localFile);
        downloadFile(address, localFile, std::bind_front(&DownloadWindow::showProgress, &window));
    });
    if (!done && showProgress)
        refuse("無法下載 " + url + " ,請與Quenor資訊聯繫");
    return done;
}

bool downloadChecked(const QStringList& names, const QString& folder, bool showProgress) {
    const QDir target(folder);
    const auto draftOf = [&](const QString& name) { return target.filePath(name + ".unchecked"); };
    const auto dropDrafts = qScopeGuard([&] {
        for (const QString& name : names)
            QFile::remove(draftOf(name));
    });
    for (const QString& name : names) {
        if (!gfDownloadFile(name, draftOf(name), showProgress))
            return false;
        if (!matchesDigest(draftOf(name), name))
            refuse("下載的檔案 " + name + " 未通過完整性檢查 已刪除");
    }
    // The program comes last: once it is there, it is started without another look.
    for (auto name = names.rbegin(); name != names.rend(); ++name) {
        QFile draft(draftOf(*name));
        QFile::remove(target.filePath(*name));
        if (!draft.setPermissions(draft.permissions() | QFile::ExeOwner) ||
            !draft.rename(target.filePath(*name)))
            throw Error("無法寫入檔案：" + target.filePath(*name));
    }
    return true;
}

} // namespace zumis
