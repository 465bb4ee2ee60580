#include "ui/theme/fonts.h"

#include "core/log.h"
#include "core/paths.h"

#include <QDir>
#include <QFontDatabase>

namespace quarn {
namespace {

/// Registers the bundled files that match `pattern` and gives the name of their family.
QString loadFamily(const QString& family, const QString& pattern) {
    bool loaded = false;
    for (const QFileInfo& file : QDir(assetPath("assets/fonts")).entryInfoList({pattern}))
        loaded |= QFontDatabase::addApplicationFont(file.absoluteFilePath()) >= 0;
    if (!loaded)
        logError("The font " + family + " is missing from the assets");
    return family;
}

QFont withFallbacks(QStringList families) {
    static const QString roboto = loadFamily("Roboto", "Roboto-*");
    static const QString emoji = loadFamily("Noto Color Emoji", "NotoColorEmoji*");
    // Windows cannot draw the bitmaps of the bundled emoji everywhere, so its own font goes first.
    static const QStringList fallbacks = QFontDatabase::hasFamily("Segoe UI Emoji")
                                             ? QStringList{roboto, "Segoe UI Emoji", emoji}
                                             : QStringList{roboto, emoji};
    QFont font;
    font.setFamilies(families << fallbacks);
    // Unhinted advances keep a text equally wide at every scale factor.
    font.setHintingPreference(QFont::PreferVerticalHinting);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    return font;
}

} // namespace

QFont baseFont(FontChoice choice) {
    if (choice == FontChoice::serif) {
        static const QFont serif = withFallbacks({loadFamily("Roboto Slab", "RobotoSlab-*")});
        return serif;
    }
    if (choice == FontChoice::dyslexic) {
        static const QFont dyslexic = withFallbacks({loadFamily("OpenDyslexic", "OpenDyslexic-*")});
        return dyslexic;
    }
    static const QFont standard = withFallbacks({});
    return standard;
}

QFont monospaceFont() {
    static const QFont font =
        withFallbacks({QFontDatabase::systemFont(QFontDatabase::FixedFont).family()});
    return font;
}

} // namespace quarn
