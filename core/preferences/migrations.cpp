/*
 * Supplies the numbered steps that bring stored preferences to the current key names. There is one
 * step, which walks a table of old and new keys and moves each value it finds.
 */
#include "core/preferences/migrations.h"

#include "core/preferences/preference_store.h"

namespace quarn {
namespace {

// Old key first, new key second: a value under "themeMode" moves to "theme_mode".
constexpr std::pair<const char*, const char*> kSnakeCaseRenames[] = {
    {"dialog_DialogOption.homescreen", "dialog_homescreen"},
    {"dialog_DialogOption.goalSettings", "dialog_goal_settings"},
    {"dialog_DialogOption.progressScreen", "dialog_progress_screen"},
    {"dialog_DialogOption.logbook", "dialog_logbook"},
    {"dialog_DialogOption.backgroundPerm", "dialog_background_perm"},
    {"dialog_DialogOption.notificationPermission", "dialog_notification_permission"},
    {"dialog_DialogOption.questionCatalog", "dialog_question_catalog"},
    {"activated", "exam_activated"},
    {"password", "exam_password"},
    {"examCode", "exam_code"},
    {"themeMode", "theme_mode"},
    {"backgroundPerm", "background_perm"},
    {"questionScreenFontSize", "question_screen_font_size"},
    {"questionScreenAnimation", "question_screen_animation"},
    {"questionScreenTts", "question_screen_tts"},
    {"questionScreenTtsSpeed", "question_screen_tts_speed"},
};

Task<> renameToSnakeCase(PreferenceStore& store) {
    for (const auto& [oldKey, newKey] : kSnakeCaseRenames) {
        const PreferenceValue* const value = store.find(oldKey);
        if (!value)
            continue;
        // An empty value is not carried over, but its old key is still removed.
        if (!std::holds_alternative<std::monostate>(*value))
            co_await store.set(newKey, *value, PreferenceKind::setting);
        // Removed only after the new key is set, so a run cut short between the two still finds
        // the old entry next time.
        co_await store.remove(oldKey, PreferenceKind::setting);
    }
}

} // namespace

PreferenceMigrations localStorageMigrations() {
    return {{1, renameToSnakeCase}};
}

} // namespace quarn
