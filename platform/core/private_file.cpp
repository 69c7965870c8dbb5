#include "platform/core/private_file.h"

#include <QFile>

#ifdef Q_OS_WIN
#include <QByteArray>
#include <QDir>

#include <string>

#include <windows.h>

#include <aclapi.h>
#endif

namespace zumis {

#ifdef Q_OS_WIN

namespace {

// The user's security identifier, from the process's own token.
QByteArray currentUser() {
    HANDLE token = nullptr;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token))
        return {};
    DWORD size = 0;
    GetTokenInformation(token, TokenUser, nullptr, 0, &size);
    QByteArray buffer(qsizetype(size), 0);
    const bool known = size > 0 && GetTokenInformation(token, TokenUser, buffer.data(), size, &size);
    CloseHandle(token);
    return known ? buffer : QByteArray();
}

} // namespace

bool keepPrivate(const QString& path) {
    QByteArray user = currentUser();
    if (user.isEmpty())
        return false;
    EXPLICIT_ACCESSW access{};
    access.grfAccessPermissions = GENERIC_ALL;
    access.grfAccessMode = SET_ACCESS;
    access.grfInheritance = NO_INHERITANCE;
    access.Trustee.TrusteeForm = TRUSTEE_IS_SID;
    access.Trustee.TrusteeType = TRUSTEE_IS_USER;
    access.Trustee.ptstrName = static_cast<LPWSTR>(reinterpret_cast<TOKEN_USER*>(user.data())->User.Sid);
    PACL list = nullptr;
    if (SetEntriesInAclW(1, &access, nullptr, &list) != ERROR_SUCCESS)
        return false;
    // The descriptor goes to the file as it is, protected from what the folder passes down. The named-object
    // call would merge the folder's entries back in where it overlooks the protection (Wine does), and leave
    // the file readable by everyone.
    SECURITY_DESCRIPTOR descriptor;
    bool done = InitializeSecurityDescriptor(&descriptor, SECURITY_DESCRIPTOR_REVISION) &&
                SetSecurityDescriptorDacl(&descriptor, TRUE, list, FALSE) &&
                SetSecurityDescriptorControl(&descriptor, SE_DACL_PROTECTED, SE_DACL_PROTECTED);
    const std::wstring name = QDir::toNativeSeparators(path).toStdWString();
    done = done &&
           SetFileSecurityW(name.c_str(), DACL_SECURITY_INFORMATION | PROTECTED_DACL_SECURITY_INFORMATION,
                            &descriptor);
    LocalFree(list);
    return done;
}

#else

bool keepPrivate(const QString& path) {
    return QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
}

#endif

} // namespace zumis
