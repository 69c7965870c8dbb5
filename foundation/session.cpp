/*
 * A session registers itself at the end of its constructor, and session() raises an error while
 * none is registered.
 */
#include "foundation/session.h"

#include "foundation/workstation.h"
#include "platform/core/program_folder.h"

namespace zumis {
namespace {

Session* living = nullptr;

} // namespace

Session::Session() : gsExeDir(programFolder()) {
    gqShared.setName("qtemp");
    loadWorkstationConfig();
    living = this;
}

Session::~Session() {
    // Cleared first, so that disconnecting here does not call the handler.
    gDbMain.afterDisconnect = nullptr;
    gDbMain.disconnect();
    living = nullptr;
}

Session& session() {
    if (!living)
        throw Error("There is no session");
    return *living;
}

bool gfHelpReadOnly() {
    const QString& editors = session().gsMisHelpEditUser;
    // The brackets keep "Al" from matching inside "[Alan]"; an empty list restricts nobody.
    return !editors.isEmpty() && !editors.contains(u'[' + session().gsuser + u']');
}

} // namespace zumis
