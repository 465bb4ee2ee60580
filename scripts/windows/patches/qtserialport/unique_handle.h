// As much of QUniqueHandle, which came after Qt 6.4, as Qt Serial Port uses.
#pragma once

#include <QtCore/qt_windows.h>

// Owns one system handle and closes it at the end of its scope. `Traits` supplies the handle's
// type, its invalid value and the way to close it. It can be neither copied nor moved, so no copy
// closes the handle again.
template <typename Traits>
class QUniqueHandle {
public:
    explicit QUniqueHandle(typename Traits::Type handle) : m_handle(handle) {}
    ~QUniqueHandle() {
        if (isValid())
            Traits::close(m_handle);
    }
    Q_DISABLE_COPY_MOVE(QUniqueHandle)

    bool isValid() const { return m_handle != Traits::invalidValue(); }
    explicit operator bool() const { return isValid(); }
    typename Traits::Type get() const { return m_handle; }

private:
    typename Traits::Type m_handle;
};

struct FileHandleTraits {
    using Type = HANDLE;
    // `CreateFile` reports failure by this value and not by null.
    static Type invalidValue() { return INVALID_HANDLE_VALUE; }
    static void close(Type handle) { CloseHandle(handle); }
};
using QUniqueWin32Handle = QUniqueHandle<FileHandleTraits>;
