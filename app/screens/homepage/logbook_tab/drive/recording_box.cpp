/*
 * Carries one recording from preview to stop and hands its outcome to the draft. The state lives
 * in the shared LogbookTrackingProvider: build watches it, button turns it into a label and an
 * icon, and a press either stops a running recording or starts one. Both ways of stopping, the
 * press and the second callback given to startTracking, end in stopTracking, which writes distance
 * and places. Because the recorder is shared, the box notes its generation on opening and compares
 * it when it goes.
 */
#include "app/screens/homepage/logbook_tab/drive/recording_box.h"

#include "app/navigator/store_access.h"
#include "app/platform/platform.h"
#include "app/platform/position_source.h"
#include "app/provider/logbook_tracking_provider.h"
#include "app/screens/homepage/logbook_tab/drive/drive_draft.h"
#include "app/screens/homepage/logbook_tab/drive/drive_rules.h"
#include "app/screens/homepage/logbook_tab/drive/recording_dialogs.h"
#include "app/screens/homepage/logbook_tab/logbook_look.h"
#include "app/screens/homepage/logbook_tab/map/map_screen.h"
#include "core/log.h"
#include "intl_extractor/intl.h"
#include "ui/controls/buttons.h"
#include "ui/kit.h"

namespace quarn {
namespace {

using enum LogbookTrackingState;

class RecordingBoxState : public State<RecordingBox> {
    void init() override {
        m_recorder = &storeOf<LogbookTrackingProvider>(*this);
        m_recorder->reset();
        // Read after the reset, so that it marks the state this box begins with; dispose relies on
        // that to tell whether the recorder is still its own.
        m_generation = m_recorder->generation();
        m_recorder->startPreview();
    }

    /// The next form may have opened while this one was still fading out.
    void dispose() override {
        if (m_recorder && m_recorder->generation() == m_generation)
            m_recorder->reset();
    }

    Element build() override {
        const auto& lines = m_route.of(watch(*m_recorder).result().waypoints, colors().primary,
                                       m_recorder->generation());
        // The second argument is true only when there are lines to show and no recording is
        // running, so it turns on once a recorded route has been stopped.
        const MapScreen map{lines, !lines.empty() && !m_recorder->isTracking(), true};
        return Column{
            {.spacing = 8},
            // The button keeps clear of the map's attribution.
            Clip{.radii = 12,
                 .child = Stack{map, Positioned{.right = 12, .bottom = 28, .child = button()}}},
            when(!m_recorder->hasPositionSource(), noSourceNote()),
        };
    }

    Element button() {
        FilledButton button{.label = intl("Aufzeichnung starten"),
                            .icon = Icons::rocketLaunch,
                            .onTap = [this] { logbookTrackButtonPressed(); },
                            .disabledColor = colors().surfaceContainerHighest};
        switch (m_recorder->state()) {
        case initial:
        // Without a position source the button still works as long as the permission is not
        // granted, because the press has to reach checkLogbookPermissions. With the permission
        // granted and no source it is disabled, and the note below the map tells why.
        case preview: button.enabled = m_recorder->hasPositionSource() || isRefused(); break;
        case loading:
            button.label = intl("Lädt") + "...";
            button.icon = Icons::autorenew;
            break;
        case tracking:
            button.label =
                QString("%1 %2 km")
                    .arg(intl("Stoppen"), recordedKilometersText(m_recorder->result().kilometers));
            button.icon = Icons::stop;
            break;
        case stopped:
            button.label = intl("Aufzeichnung fortsetzen");
            button.icon = Icons::refresh;
            break;
        }
        return button;
    }

    /// Then the button leads to the system's settings.
    bool isRefused() const {
        return of<Platform>().positions.permission() != LocationPermission::granted;
    }

    Element noSourceNote() const {
        return Foreground{
            colors().onSurfaceVariant,
            Row{{.spacing = 8},
                Icon{.icon = Icons::gpsOff, .size = 18},
                Expanded{Text{intl(
                    "Dieser Computer empfängt keinen Standort. Um Fahrten aufzuzeichnen, schließe "
                    "einen GPS-Empfänger an und trage ihn in der Datei data/assets/.env des "
                    "Programms ein, etwa als NMEA_SOURCE=serial:COM3. Du kannst die Fahrt "
                    "trotzdem von Hand eintragen.")}}}};
    }

    void logbookTrackButtonPressed() {
        DriveDraft& draft = *props().draft;
        if (m_recorder->isTracking())
            return stopTracking();
        draft.recordingStopped = false;
        draft.edit(draft.recorded, true);
        // The first callback lets the recorder ask for the permission as part of starting. The
        // second stops first and only then launches the alarm, so the draft already has its
        // distance and places while the beeps go on.
        launch(m_recorder->startTracking([this] { return checkLogbookPermissions(*this); },
                                         [this] {
                                             stopTracking();
                                             launch(countryError(*this));
                                         }));
    }

    void stopTracking() {
        m_recorder->stopTracking();
        // Taken after the recorder has stopped, so the values written below are those of the ended
        // recording.
        const LogbookTrackingResult& result = m_recorder->result();
        DriveDraft& draft = *props().draft;
        draft.editKilometers(KilometerField::distance, wholeKilometers(result.kilometers));
        draft.edit(draft.recordingStopped, true);
        // The place lookup comes last and may throw: distance and the stopped flag are in the
        // draft by then, and a failure is only logged. An empty answer leaves the route as it was,
        // so places entered by hand are not wiped.
        try {
            if (const QStringList places = placesAlong(result.waypoints); !places.isEmpty())
                draft.edit(draft.route, places);
        } catch (const std::exception& failure) {
            logError("The places of a recording could not be found", failure);
        }
    }

    QPointer<LogbookTrackingProvider> m_recorder;
    int m_generation = 0;
    RouteLines m_route;
};

} // namespace

StatePtr RecordingBox::createState() const {
    return std::make_unique<RecordingBoxState>();
}

} // namespace quarn
