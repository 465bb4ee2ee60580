#pragma once

#include <QString>
#include <QTemporaryDir>

#include <map>

namespace quarn::test {

/// A temporary application-support directory with its own preferences and a secret store in memory.
/// Every test runs in one; it still has to call `Preference::init` before it reads a preference.
class Profile {
public:
    Profile();
    ~Profile();

    static Profile& current();

    /// Forgets the opened preferences, as the end of the process does; files and secrets stay.
    void restart();

    /// What the protected store holds.
    std::map<QString, QString> secrets;

private:
    QTemporaryDir m_directory;
};

/// Changes the computer's time zone, which is Europe/Vienna at the start of each test.
void setTimeZone(const char* name);

} // namespace quarn::test
