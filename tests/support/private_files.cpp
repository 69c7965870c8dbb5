/*
 * Answers whether a file is closed to other users. On Windows it compares the owner of the running
 * process with the entries of the file's access list, and a list that cannot be read gives false;
 * elsewhere the permission bits decide.
 */
#include "tests/support/private_files.h"

#include <QDir>
#include <QFile>

#ifdef Q_OS_WIN
#include <windows.h>

#include <aclapi.h>
#include <sddl.h>

#include <memory>
#include <string>
#endif

namespace zumis::test {

#ifdef Q_OS_WIN

bool onlyTheUserMayRead(const QString& path) {
    HANDLE token = nullptr;
    OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token);
    DWORD size = 0;
    // The first call only reports the size needed, the second fills the buffer.
    GetTokenInformation(token, TokenUser, nullptr, 0, &size);
    const auto user = std::make_unique<char[]>(size);
    GetTokenInformation(token, TokenUser, user.get(), size, &size);
    CloseHandle(token);
    // This points into the buffer, which must outlive the loop below.
    const PSID me = reinterpret_cast<TOKEN_USER*>(user.get())->User.Sid;

    std::wstring name = QDir::toNativeSeparators(path).toStdWString();
    PACL list = nullptr;
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    if (GetNamedSecurityInfoW(name.data(), SE_FILE_OBJECT, DACL_SECURITY_INFORMATION, nullptr, nullptr, &list,
                              nullptr, &descriptor) != ERROR_SUCCESS)
        return false;
    // The list as read is the whole of it, what the folder passes down included. Besides the user it may name
    // the system itself, which reads every file anyway (Wine always names it).
    BYTE system[SECURITY_MAX_SID_SIZE];
    DWORD systemSize = sizeof system;
    CreateWellKnownSid(WinLocalSystemSid, nullptr, system, &systemSize);
    bool mine = false;
    // A file without a list is open to everyone, while an empty list admits nobody and leaves mine
    // false.
    bool others = !list;
    for (DWORD each = 0; list && each < list->AceCount; ++each) {
        ACE_HEADER* entry = nullptr;
        GetAce(list, each, reinterpret_cast<void**>(&entry));
        const PSID who = &reinterpret_cast<ACCESS_ALLOWED_ACE*>(entry)->SidStart;
        if (entry->AceType != ACCESS_ALLOWED_ACE_TYPE)
            continue;
        if (EqualSid(who, me))
            mine = true;
        else if (!EqualSid(who, system))
            others = true;
    }
    mine = mine && !others;
    // The list lies inside the descriptor, so this comes after the loop and frees both.
    LocalFree(descriptor);
    return mine;
}

#else

bool onlyTheUserMayRead(const QString& path) {
    const auto permissions = QFile::permissions(path);
    // Mode 0600 passes and 0640 fails; a missing file has no permissions and gives false.
    return (permissions & QFile::ReadOwner) &&
           !(permissions & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther));
}

#endif

} // namespace zumis::test
