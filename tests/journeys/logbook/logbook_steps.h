/*
 * Gives journeys and walks shared steps for opening the logbook, feeding positions, filling in a
 * drive's conditions and signing. The steps act on the `app` and `platform` of whichever base is
 * passed in, reached through `this->` because the base is a template parameter. Those that return
 * the driver let a test chain further input.
 */
#pragma once

#include "app/geo/austrian_border.h"
#include "intl_extractor/intl.h"
#include "tests/support/journey/walk.h"
#include "tests/support/waiting.h"
#include "tools/stand_in/sample/drives.h"

#include <QThreadPool>

namespace quarn::test {

/// Adds the logbook's recurring steps to a `Journey` or `Walk`.
template <class Base>
class LogbookSteps : public Base {
protected:
    static constexpr char kLatestDrive[] = "Graz - Gleisdorf - Weiz";
    static constexpr char kInspectedDrive[] = "Graz - Voitsberg - Klagenfurt - Graz";

    Driver& openLogbook(const QString& account = stand_in::account::learner) {
        await(AustrianBorder::load());
        return this->app.signIn(account).tap(intl("Fahrtenbuch"));
    }

    Driver& openNewDrive() {
        return openLogbook().scrollTo(intl("Neue Fahrt")).tap(intl("Neue Fahrt"));
    }

    void driveThrough(const QStringList& places, double stepMeters = 500) {
        for (const QPointF point : stand_in::wayThrough(places, stepMeters))
            this->platform.positions.moveTo(point.y(), point.x());
        this->app.settle();
    }

    /// On the signature page.
    Driver& draw() { return this->app.drag({330, 150}, {50, 40}).tap(intl("Fertig")); }

    Driver& sign(const QString& person) {
        this->app.tap(intl("Unterschrift {person}", {{"person", person}}));
        draw();
        // The drawing is cropped on a worker.
        QThreadPool::globalInstance()->waitForDone();
        // Waiting for the pool only ends the worker; settling afterwards lets the app take up its
        // result before the next step, such as a second signature.
        return this->app.settle();
    }

    Driver& completeConditionsAndSign() {
        this->app.tap("Sonnig").tap("Trocken");
        sign("Lena");
        return sign("Sabine");
    }
};

} // namespace quarn::test
