/*
 * Loads the exam state from the preferences and the marker file, and writes changes back. The
 * marker alone decides `activated`; the stored flag is not read here.
 */
#include "app/provider/exam.h"

#include "core/failure.h"
#include "core/paths.h"
#include "core/preferences/preference.h"

#include <QFile>
#include <QFileInfo>

namespace quarn {
namespace {

constexpr BoolPreference kActivated("exam_activated", PreferenceKind::setting);
constexpr StringPreference kPassword("exam_password", PreferenceKind::setting);
constexpr StringPreference kCode("exam_code", PreferenceKind::setting);

QString markerPath() {
    return applicationSupportPath("exam");
}

/// The host makes the same test, so a folder of that name must not count here either.
bool hasMarker() {
    return QFileInfo(markerPath()).isFile();
}

} // namespace

void Exam::initialize() {
    loadPreferences();
    activated = hasMarker();
}

void Exam::loadPreferences() {
    password = kPassword.value().value_or(QString());
    code = kCode.value().value_or(QString());
}

Task<bool> Exam::savePassword() {
    return kPassword.set(password);
}

Task<bool> Exam::saveCode() {
    return kCode.set(code);
}

Task<> Exam::saveActivated() {
    // A missing marker is fine. The deletion comes first, so if it fails the exception leaves the
    // stored flag unchanged. The static `activated` is not touched.
    if (hasMarker() && !QFile::remove(markerPath()))
        throw Failure("Could not delete the marker file " + markerPath());
    co_await kActivated.set(false);
}

} // namespace quarn
