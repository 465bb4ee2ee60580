/*
 * Plays an instructor's day against the test backend: calendars, lessons, signatures on screen and
 * on a pad, attendance, training cards and the search for people. AsStaff points the app at the
 * pad service and holds the steps that tests share, over a base for checks, for pictures or for
 * readable text. A test usually signs in through openCalendar(), acts through the app and then
 * compares the requests the backend received with what the screen shows. Failures and held answers
 * are set on the backend before the action that is to meet them, and work on the pad moves the
 * test's clock on by hand.
 */
#include "app/network/backend.h"
#include "app/provider/api_provider.h"
#include "core/date_time.h"
#include "core/files.h"
#include "intl_extractor/intl.h"
#include "tests/support/journey/readable.h"
#include "tests/support/journey/walk.h"
#include "ui/tree/accessible_tree.h"

#include <QAccessible>
#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace quarn {
namespace {

using testing::SizeIs;

constexpr char kAppointments[] = "GET employee/colleague/{id}/appointments";
constexpr char kStudents[] = "GET employee/students";
// Names learner-lena outright, so an instructor's signature, which goes to a path under employee/,
// does not count here.
constexpr char kSignature[] =
    "PATCH employee/driving-lesson/{lesson}/student/learner-lena/signature";

template <class Base>
class AsStaff : public Base {
protected:
    AsStaff() {
        // Set in the constructor, so the address and certificate are in place before a test signs
        // in.
        this->app.settings["SIGNATURE_PAD_URL"] = this->backend.padUrl();
        this->app.settings["SIGNATURE_PAD_CERTIFICATE"] = test::StandIn::certificateFile();
    }

    test::Driver& openCalendar() { return this->app.signInAsStaff().waitFor("Überlandfahrt"); }
    test::Driver& openDrivingLesson() {
        return openCalendar().tap("Überlandfahrt").waitFor("Schalten");
    }

    /// The blocks give the service 400 ms, which the test's clock would skip before it has
    /// answered.
    void openLessonWithPad() {
        // The pad has to be plugged in before the search, and found before the lesson opens, so
        // that the blocks meet a pad that is already known.
        this->backend.control("pad/plug");
        openCalendar();
        pad().connect();
        pad().searchForPads();
        this->app.waitUntil([this] { return pad().padsFound(); });
        this->app.tap("Überlandfahrt").waitFor("Schalten").advance(400ms);
    }

    void signOnPad(const QString& block) {
        // Some tests sign twice. Without this, the start command of the first signing would
        // satisfy the wait below at once, and the strokes could be sent before the pad was
        // listening.
        this->backend.forgetRequests();
        this->app.tap(block).advance(100ms).waitUntil([this] {
            return std::ranges::any_of(this->backend.received(), [](const auto& frame) {
                return frame.json("TOKEN_CMD") == "TOKEN_CMD_SIGNATURE_START";
            });
        });
        this->backend.control("pad/sign");
        // The count must be exactly 520, so points left over from an earlier signing would keep
        // this from being met. The pad has to start each signing empty.
        this->app.waitUntil([this] { return pad().paintedPoints().size() == 520; }).advance(100ms);
    }

    Signopad& pad() { return this->app.api().backend().signopad(); }
};

class StaffJourney : public AsStaff<test::Journey> {
protected:
    void signOnScreen(const QString& block) {
        app.tap(block).drag({500, 250}, {120, 40}).tap("Speichern");
    }
    QImage uploadedPng() {
        // An upload that is not a valid PNG gives a null image of width and height 0, which fails
        // the size checks of the callers.
        return QImage::fromData(backend.await("POST user/image").part("file").content, "PNG");
    }
    int shownPictures() {
        // A picture on the page shows up as a download. Waiting for open answers first means that
        // a count of 0 is not merely taken too early.
        app.waitForAnswers().settle();
        return int(backend.received("GET uploads/*").size());
    }
};

TEST_F(StaffJourney, LoadsTwoMonthsAndThenOnlyWhatLiesBeyond) {
    openCalendar().tap("Wochenansicht").waitFor("Praktische Prüfung").tap("Praktische Prüfung");
    // Button, arrow key and swipe each move on by a week, from the week of 10 March to that of 31
    // March. It ends before 11 April, the end of the first range, so nothing more may be loaded.
    app.tap("Nächste Woche").press(Qt::Key_Right).drag({900, 400}, {-200, 0}).waitFor("31. März");
    const auto first = backend.await(kAppointments);
    // Start and end are joined to compare both at once: 10 February to 11 April.
    EXPECT_EQ(first.query("start") + first.query("end"), "10.02.202511.04.2025");
    EXPECT_THAT(backend.received(kAppointments), SizeIs(1));

    app.tap("Nächste Woche");
    const auto second = backend.await(kAppointments);
    // The week of 7 April reaches beyond what is loaded. Only the gap is asked for, from 11 April,
    // where the first range ended, to Monday 14 April, where the next week begins.
    EXPECT_EQ(second.query("start") + second.query("end"), "11.04.202514.04.2025");
    app.tap("Samstag, 12. April 2025")
        .waitFor("Übungsplatz")
        .tap("Neuladen")
        .waitFor("Übungsplatz");
    app.tap("April 2025")
        .tap("14")
        .waitFor("Montag, 14. April 2025")
        .tap("Heute")
        .waitFor("Überlandfahrt");
}

TEST_F(StaffJourney, AFailedReloadKeepsTheLessonsAndSaysSoWithARetry) {
    openCalendar();
    // No number of times is given, and the failure is lifted only by heal() below, so it has to
    // come before the retry.
    backend.fail(kAppointments, 500);
    app.tap("Neuladen").waitFor("Daten konnten nicht geladen werden");
    EXPECT_TRUE(app.sees("Überlandfahrt"));

    backend.heal();
    app.tap("Erneut versuchen").waitUntilGone("Daten konnten nicht geladen werden");
    EXPECT_TRUE(app.sees("Überlandfahrt"));
}

TEST_F(StaffJourney, ALessonScrolledHalfUnderTheDaysKeepsItsTitleAndTakesItsClick) {
    // The week starts at 08:00, where the exam and the lesson of Wednesday start.
    openCalendar().tap("Wochenansicht").waitFor("Praktische Prüfung");
    app.wheel(app.rectOf("Praktische Prüfung").center(), 1);
    const Node& exam = app.find("Praktische Prüfung");
    EXPECT_TRUE(exam.visibleRectInWindow() == exam.rectInWindow()) << "The exam's title is cut";

    QAccessibleInterface* tree = QAccessible::queryAccessibleInterface(&app.root());
    QAccessibleInterface* lesson = nullptr;
    // Looks through the direct children of the root and stops at the first with this name; the
    // calendar may hold others further on.
    for (int index = 0; index < tree->childCount() && !lesson; ++index)
        if (tree->child(index)->text(QAccessible::Name) == "Überlandfahrt")
            lesson = tree->child(index);
    ASSERT_TRUE(lesson);
    const Node& card = *static_cast<Node*>(lesson->object());
    // Makes sure that the card really is cut at the top. If the wheel had not moved it that far,
    // the click below would prove nothing.
    ASSERT_LT(card.rectInWindow().top(), card.visibleRectInWindow().top());
    // Accessibility rectangles are in screen coordinates while tapAt() is given window
    // coordinates, so the window's origin on the screen is taken off.
    const QRect reported = lesson->rect().translated(-app.root().mapToGlobal(QPoint()));
    // The click lands only if the reported rectangle leaves out the part hidden under the days;
    // the centre of the full card could lie beneath them.
    app.tapAt(reported.center()).waitFor("Schalten");
}

TEST_F(StaffJourney, ASignatureOnScreenCountsOnlyOnceItIsLinked) {
    // Refuses only the first request to link the picture. The upload before it succeeds, so a
    // picture exists that belongs to no lesson and must not be shown.
    backend.fail(kSignature, 403, 1);
    openDrivingLesson();
    signOnScreen("Unterschrift von Lena Moser");
    app.waitFor("Aktion nicht erlaubt").press(Qt::Key_Escape);
    EXPECT_EQ(shownPictures(), 0);
    const QImage png = uploadedPng();
    // The drag covers 120 by 40; the few pixels more are the thickness of the line.
    EXPECT_NEAR(png.width(), 123, 2);
    EXPECT_NEAR(png.height(), 43, 2);

    signOnScreen("Unterschrift von Lena Moser");
    backend.await("GET uploads/image-2.png");
    // The refused upload took the name image-1, so the second is image-2. The request that was
    // refused is not among the applied ones, which is why the first of them already carries
    // image-2.
    EXPECT_EQ(backend.applied(kSignature).at(0).json("signature_image_id"), "image-2");
}

TEST_F(StaffJourney, OnePersonAtATimeSignsOnThePad) {
    openLessonWithPad();
    signOnPad("Unterschrift von Markus Huber");
    // The pad is still held for Markus Huber when the other block is tapped. One Abbrechen must
    // end that signing, with nothing uploaded and no card left open.
    app.tap("Unterschrift von Lena Moser").tap("Abbrechen").advance(300ms);
    EXPECT_THAT(backend.received("POST user/image"), SizeIs(0));
    EXPECT_FALSE(app.sees("Bestätigen"));

    signOnPad("Unterschrift von Lena Moser");
    // The image comes from the pad only after the confirmation, so the test waits for it before it
    // moves the clock on to let the card close.
    app.tap("Bestätigen").advance(100ms).waitUntil([this] {
        return pad().signatureImage().has_value();
    });
    app.advance(400ms).waitUntilGone("Bestätigen");
    // The pad's own image is far wider than a drawing on screen, which is about 123 pixels, so
    // this shows that the picture came from the pad.
    EXPECT_GT(uploadedPng().width(), 700);
    // Still image-1, because the cancelled signing before it uploaded nothing.
    EXPECT_EQ(backend.await(kSignature).json("signature_image_id"), "image-1");
    EXPECT_THAT(backend.received("POST user/image"), SizeIs(1));
}

TEST_F(StaffJourney, ThePadsCardSaysThatItWasUnpluggedAndOffersOnlyToClose) {
    const QString lost =
        "Das Unterschriften-Pad wurde getrennt. Die Unterschrift wurde nicht übernommen.";
    // Each case says what happens between pulling the plug and the message: time passes, or a
    // confirm is pressed on the pad that is already gone. Neither may turn the strokes into an
    // upload.
    const struct {
        const char* after;
        std::function<void()> act;
    } cases[] = {
        {"a while", [this] { app.advance(2s); }},
        {"a confirm on the pad", [this] { backend.control("pad/press/confirm"); }},
    };
    openLessonWithPad();
    for (const auto& unplugged : cases) {
        SCOPED_TRACE(unplugged.after);
        // Plugs the pad in again, since the round before ended with it detached; in the first
        // round it is attached already.
        backend.control("pad/plug");
        signOnPad("Unterschrift von Markus Huber");
        backend.control("pad/plug", {{"attached", false}});
        unplugged.act();
        // The clock moves 100 ms with each try, because the card learns of the loss only as time
        // passes in the app.
        app.waitUntil([&] { return app.advance(100ms).sees(lost); });
        EXPECT_FALSE(app.sees("Bestätigen") || app.sees("Wiederholen"));
        app.tap("Abbrechen").waitUntilGone(lost);
        EXPECT_FALSE(app.sees("Abbrechen"));
    }
    // Checked after the loop, so it covers both cases together.
    EXPECT_THAT(backend.received("POST user/image"), SizeIs(0));
}

TEST_F(StaffJourney, LeavingTheLessonFreesThePad) {
    openLessonWithPad();
    signOnPad("Unterschrift von Markus Huber");
    // Starting over clears the strokes at once but keeps the signing open, so leaving the page
    // afterwards meets a pad in use.
    app.tap("Wiederholen");
    EXPECT_TRUE(pad().paintedPoints().isEmpty());
    app.tap("Zurück").advance(200ms);
    EXPECT_FALSE(pad().isConnected());
}

TEST_F(StaffJourney, TheProgramCanEndWhileAnInstructorSignsAgain) {
    openLessonWithPad();
    signOnPad("Unterschrift von Markus Huber");
    backend.control("pad/press/confirm");
    // Steps of 10 ms keep the clock close to the moment the card closes, after a confirm that came
    // from the pad and not from the screen.
    app.waitUntil([this] { return app.advance(10ms).count("Bestätigen") == 0; });
    backend.await("PATCH employee/driving-lesson/{lesson}/employee/employee-markus/signature");
    signOnPad("Unterschrift von Markus Huber");
    // Quits with the second signing still open. Nothing is checked afterwards: the test holds if
    // the program comes to its end.
    app.quit();
}

TEST_F(StaffJourney, TakesAttendanceAndSignaturesInACourse) {
    const QString presence = "PUT employee/course-lesson/{lesson}/student/learner-jonas";
    // Only the first change is refused. The box must then still be unticked, and the second tap
    // must be able to tick it.
    backend.fail(presence, 403, 1);
    openCalendar()
        .tap("Kursstunde")
        .tap("Jonas Berger")
        .waitFor("Aktion nicht erlaubt")
        .press(Qt::Key_Escape);
    EXPECT_EQ(app.control("Jonas Berger").checked, false);
    app.tap("Jonas Berger").waitUntil([this] {
        return app.control("Jonas Berger").checked == true;
    });
    // Only the accepted request is looked at. It was made by a tap, so checked_via_qr_code is
    // false.
    EXPECT_EQ(backend.applied(presence).at(0).json(),
              QJsonValue(QJsonObject{{"present", true}, {"checked_via_qr_code", false}}));

    app.tap("Anwesenheit scannen")
        .waitFor("Kursanwesenheit")
        .tap("Zurück")
        .tap("Zurück")
        .tap("Kursstunde");
    // The lesson was left and opened again, so the tick has to outlast the page that set it.
    EXPECT_EQ(app.control("Jonas Berger").checked, true);
    signOnScreen("Unterschrift von Jonas Berger");
    EXPECT_EQ(backend.await("PATCH employee/course-lesson/{lesson}/student/learner-jonas/signature")
                  .json("signature_image_id"),
              "image-1");
}

TEST_F(StaffJourney, EachTrainingCardSendsItsOwnValue) {
    // Waits for the next request for one topic and gives its value. Called twice for the same
    // topic, it gives two requests in their order, as the checks on "looking" below rely on.
    const auto sent = [this](const QString& topic) {
        return backend
            .await("PUT employee/student/learner-lena/{lesson}/training-card/topic-" + topic)
            .json("amount");
    };
    openDrivingLesson().tap("+1").waitFor("5").tap("5/5").tap("Autobahn", 1);
    EXPECT_EQ(sent("parking"), 5);
    EXPECT_EQ(sent("gears"), 5);
    EXPECT_EQ(sent("motorway"), 1);

    app.tap("Einparken").waitFor("Sabine Koller").waitFor("12.03.2025 10:00");
    app.tap("Blicktechnik", 1).press(Qt::Key_End).advance(100ms);
    // The tap falls on the middle of the scale, so about 50 is sent first; End then goes to its
    // end and sends 100.
    EXPECT_NEAR(sent("looking").toInt(), 50, 2);
    EXPECT_EQ(sent("looking"), 100);
}

TEST_F(StaffJourney, GivesALearnerAFirstPictureAndOpensLinks) {
    const QTemporaryDir folder;
    QImage photo(200, 200, QImage::Format_RGB32);
    photo.fill(Qt::darkCyan);
    // Sets the file that the dialog will return and saves the photo under that same path, so the
    // choice points to a file that exists.
    photo.save(*(platform.fileDialogs.choice = folder.filePath("photo.png")));

    openDrivingLesson()
        .tap("Google Maps")
        .tap("14.05.2008")
        .tap("lena.moser@example.org")
        .tap("Lindenweg");
    // Four taps but three links: the date of birth opens the learner's page within the app. The
    // lookups below use value(), which gives an empty string instead of failing hard if a link is
    // absent.
    EXPECT_THAT(platform.opener.opened, SizeIs(3));
    EXPECT_TRUE(platform.opener.opened.value(0).endsWith("query=47.0707,15.4395"));
    EXPECT_EQ(platform.opener.opened.value(1), "mailto:lena.moser@example.org");

    app.tap("Bild auswählen").tap("Bild auswählen").tap("Bestätigen");
    EXPECT_EQ(backend.await("PATCH employee/student/learner-lena/profile-picture").json("image/id"),
              "image-1");
    backend.await("GET uploads/image-1.png");
}

TEST_F(StaffJourney, APictureThatCannotBeKeptForTheUploadSaysSo) {
    const QTemporaryDir folder;
    QImage photo(200, 200, QImage::Format_RGB32);
    photo.fill(Qt::darkCyan);
    photo.save(*(platform.fileDialogs.choice = folder.filePath("photo.png")));
    openDrivingLesson().tap("14.05.2008").tap("Bild auswählen").tap("Bild auswählen");
    // The picture's temporary folder then lies below a file, where nothing can be made.
    ASSERT_TRUE(writeFileAtomically(folder.filePath("file"), "x"));
    // Changed only now, after the photo has been chosen, so that just the copy made for the upload
    // fails.
    qputenv("TMPDIR", folder.filePath("file").toUtf8());
    app.tap("Bestätigen").waitFor("Speichern fehlgeschlagen");
    // Only the start is compared, because the rest is the system's own wording.
    EXPECT_TRUE(std::ranges::any_of(app.texts(), [](const QString& text) {
        return text.startsWith("Das Bild konnte nicht gespeichert werden. Das System meldet: ");
    }));
    EXPECT_THAT(backend.received("POST user/image"), SizeIs(0));
}

TEST_F(StaffJourney, TheSearchPagesOnAfterAFailureAndDropsOvertakenAnswers) {
    openCalendar().tap("Suchen").waitFor("Lena Moser");
    EXPECT_FALSE(app.sees("Franz Leitner"));
    backend.fail(kStudents, 403, 1);
    // Scrolls to the end of the first page, where the request for the next one is refused once.
    app.wheel({760, 400}, 40).waitFor("Aktion nicht erlaubt").press(Qt::Key_Escape);
    backend.forgetRequests();
    // Scrolling away from the end and back asks again. The offset is still 50, so the failed page
    // was not counted as loaded and nobody is skipped.
    app.wheel({760, 400}, -3).wheel({760, 400}, 3);
    EXPECT_EQ(backend.await(kStudents).query("offset"), "50");

    backend.inject(kStudents, {.hold = true, .times = 1});
    // The answer for "l" must be held at the server before the "x" is typed; otherwise there would
    // be no late answer to overtake.
    app.enter("Person suchen", "l").waitUntil([this] {
        return backend.server().heldAnswers() == 1;
    });
    app.type("x").waitFor("Keine Person gefunden");
    backend.heal();
    // After heal() the answer for "l" can still arrive. It belongs to an older search than "lx"
    // and must not bring people back into the list.
    EXPECT_TRUE(app.waitForAnswers().settle().sees("Keine Person gefunden"));
}

TEST_F(StaffJourney, TabKeepsTheLastPersonInViewAsTheSearchPagesOn) {
    // In a tall window the first page of people ends within view: Tab to its last one asks for
    // the next, which comes below that person, who stays whole in view.
    app.resize(1920, 1080);
    openCalendar().tap("Suchen").waitFor("Lena Moser");
    const auto focused = [this] { return app.root().focus().focused(); };
    for (int step = 0;
         step < 60 && !(focused() && accessibleName(*focused()) == "VF Valentina Fuchs"); ++step)
        app.press(Qt::Key_Tab);
    app.waitForAnswers().settle();
    // The loop also ends when its 60 steps run out, so the focus is checked again, now with the
    // next page loaded.
    ASSERT_TRUE(focused() && accessibleName(*focused()) == "VF Valentina Fuchs");
    EXPECT_EQ(focused()->visibleRectInWindow(), focused()->rectInWindow());
}

TEST_F(StaffJourney, AnExamWithNothingToOpenIsReachedByTabAndSeenClearOfTheSearch) {
    app.resize(400, 350);
    openCalendar().tap(intl("Nächster Tag")).waitFor("Praktische Prüfung");
    // The search stays within the mouse's reach over it, until the keyboard comes.
    EXPECT_TRUE(app.sees(intl("Suchen")));
    const auto focused = [this] { return app.root().focus().focused(); };
    const auto onExam = [&] {
        return focused() && accessibleName(*focused()).startsWith("Praktische Prüfung");
    };
    // Twenty steps bound the search for the exam; if Tab never reaches it, the assertion below
    // fails instead of the loop running on.
    for (int step = 0; step < 20 && !onExam(); ++step)
        app.press(Qt::Key_Tab);
    ASSERT_TRUE(onExam());
    app.settle();
    // The search gives way while it would lie over the exam, and Enter opens nothing.
    if (app.sees(intl("Suchen")))
        EXPECT_FALSE(focused()->visibleRectInWindow().intersects(app.rectOf(intl("Suchen"))));
    app.press(Qt::Key_Return).settle();
    EXPECT_TRUE(onExam());
}

TEST_F(StaffJourney, TabGoesIntoAColleaguesCalendarWhereItIsShown) {
    // A month of a hundred years, and appointments that load earlier ones at their start: Tab from
    // the modes goes to what is in view, not to January 2000 nor on to ever earlier months.
    openCalendar().tap("Suchen").tap("Sabine Koller").waitFor("Autobahnfahrt");
    const auto focused = [this] {
        const Node* node = app.root().focus().focused();
        return node ? accessibleName(const_cast<Node&>(*node)) : QString();
    };
    app.tap(intl("Monat")).waitFor("Freitag, 14. März 2025");
    // Three steps are enough only if Tab goes straight to the days in view. Going through the
    // months from January 2000 would take far more.
    for (int step = 0; step < 3 && !focused().contains("2025"); ++step)
        app.press(Qt::Key_Tab);
    EXPECT_TRUE(focused().contains("März 2025")) << focused().toStdString();

    app.tap(intl("Termine"));
    app.waitForAnswers();
    backend.forgetRequests();
    const QRectF list = app.rectOf(intl("Termine"));
    for (int step = 0; step < 3; ++step)
        app.press(Qt::Key_Tab);
    app.waitForAnswers().settle();
    const Node* entry = app.root().focus().focused();
    ASSERT_NE(entry, nullptr);
    // The entry lies below the row of modes, so the focus has left the modes and is in the list.
    EXPECT_GT(entry->rectInWindow().top(), list.bottom());
    EXPECT_EQ(entry->visibleRectInWindow(), entry->rectInWindow());
    // One load of earlier appointments may happen as the focus enters. More would mean that each
    // load moved the focus on to the start and set off the next.
    EXPECT_LE(backend.received("GET employee/colleague/employee-sabine/appointments").size(), 1);
}

TEST_F(StaffJourney, OpensOtherPeoplesCalendars) {
    openCalendar().tap("Suchen").tap("Sabine Koller").waitFor("Autobahnfahrt");
    app.tap("Monat").tap("Freitag, 14. März 2025").waitFor("Praktische Prüfung");
    backend.forgetRequests();
    app.tap("Neuladen");
    backend.await("GET employee/colleague/employee-sabine/appointments");

    // Fails the details once, so the learner's page opens with an error and Neuladen has to fill
    // it.
    backend.fail("GET employee/student/{id}/details", 500, 1);
    app.tap("Zurück")
        .tap("Lena Moser")
        .waitFor("Error: ")
        .tap("Neuladen")
        .tap("Überlandfahrt")
        .waitFor("G-FS 104");
}

TEST_F(StaffJourney, TheCalendarKeepsRoomForItsHoursInALowWindow) {
    // As much as a window 400 × 350 leaves beside a bar.
    app.resize(400, 260);
    openCalendar();
    // By day comes first, because the calendar opens that way and the week is reached by a tap.
    // Going forward and back then returns to the same lesson, so the second round starts where the
    // first did.
    for (const bool byDay : {true, false}) {
        SCOPED_TRACE(byDay ? "by day" : "by week");
        if (!byDay)
            app.tap(intl("Wochenansicht"));
        // An hour of the lessons shows, with what is in it.
        for (const char* label : {"08:00", "08:30"})
            EXPECT_EQ(app.find(label).visibleRectInWindow(), app.rectOf(label)) << label;
        const QString next = byDay ? intl("Nächster Tag") : intl("Nächste Woche");
        const QString back = byDay ? intl("Vorheriger Tag") : intl("Vorherige Woche");
        app.tap(next).tap(back).waitFor("Überlandfahrt");
    }
}

TEST_F(StaffJourney, AColleaguesCalendarKeepsRoomForItsHoursInALowWindow) {
    app.resize(400, 260);
    openCalendar().scrollTo(intl("Suchen")).tap(intl("Suchen")).tap("Sabine Koller");
    app.waitFor("Autobahnfahrt").tap(intl("Woche"));
    // Two hours show whole below a header of one row, and the modes stay within reach.
    for (const char* label : {"10 AM", "11 AM"})
        EXPECT_EQ(app.find(label).visibleRectInWindow(), app.rectOf(label)) << label;
    for (const QString& mode : {intl("Termine"), intl("Monat")})
        EXPECT_EQ(app.find(mode).visibleRectInWindow(), app.rectOf(mode)) << qPrintable(mode);
    app.tap(intl("Monat")).tap("Freitag, 14. März 2025").waitFor("Praktische Prüfung");
}

TEST_F(StaffJourney, TheMonthKeepsItsWordsWholeInANarrowWindow) {
    // In a low window the arrows join the tools and leave the month less than "Dezember".
    clock.setNow(DateTime::vienna(QDate(2026, 12, 30), QTime(9, 0)));
    openCalendar();
    const QString month = "Dezember 2026";
    // The height of one line at full size, measured while the window is still wide. Two lines at
    // that size would be twice as high, so a height between the two means two lines in smaller
    // letters.
    const double line = app.rectOf(month).height();
    app.resize(400, 350).settle();
    shot("staff_month_in_a_narrow_window");
    // "Dezember" and "2026" on a line each, a little smaller, rather than "Dezembe" and "r 2026".
    const double height = app.rectOf(month).height();
    EXPECT_GT(height, line);
    EXPECT_LT(height, 2 * line);
}

using StaffWalk = AsStaff<test::Walk>;

TEST_F(StaffWalk, Calendars) {
    openCalendar();
    shot("staff_day");
    // A morning's exam, longer than the hours in view of a low window.
    app.tap(intl("Nächster Tag")).waitFor("Praktische Prüfung");
    shot("staff_day_exam");
    app.tap(intl("Wochenansicht"));
    shot("staff_week");
    // Lessons that began above the hours in view keep their titles.
    app.wheel({app.root().width() / 2.0, app.root().height() * 0.75}, 1);
    shot("staff_week_scrolled");
    app.scrollTo(intl("Suchen")).tap(intl("Suchen")).waitFor("Lena Moser");
    shot("staff_search");
    app.tap("Sabine Koller").waitFor("Autobahnfahrt");
    shot("staff_schedule");
    app.tap(intl("Woche"));
    shot("staff_colleague_week");
    app.tap(intl("Monat"));
    shot("staff_month");
}

TEST_F(StaffWalk, DrivingLesson) {
    openLessonWithPad();
    shot("staff_driving_lesson");
    // The block is found by the name alone, so the tap does not depend on the words around it.
    signOnPad("Markus Huber");
    shot("staff_signature_pad");
    app.tap(intl("Abbrechen")).tap("Einparken");
    shot("staff_training_cards");
    app.tap("14.05.2008");
    shot("staff_learner");
    app.hover("Theorieprüfung");
    shot("staff_education");
    app.tap(intl("Woche"));
    shot("staff_learner_week");
}

TEST_F(StaffWalk, UnpluggedSignaturePad) {
    openLessonWithPad();
    signOnPad("Markus Huber");
    backend.control("pad/plug", {{"attached", false}});
    const QString lost =
        intl("Das Unterschriften-Pad wurde getrennt. Die Unterschrift wurde nicht übernommen.");
    app.waitUntil([&] { return app.advance(100ms).sees(lost); });
    shot("staff_signature_pad_unplugged");
}

TEST_F(StaffWalk, CourseLesson) {
    openCalendar().tap(intl("Kursstunde")).tap("Anna Aigner");
    shot("staff_course_lesson");
    app.tap("Anwesenheit scannen");
    shot("staff_attendance_scan");
}

using StaffTexts = AsStaff<test::Readable<>>;

// Runs once for each shade in test::kShades. Entries further on are scrolled to before they are
// measured, and the initials are held to the contrast for large text.
TEST_P(StaffTexts, ReadOnTheCardsOfTheCalendars) {
    openCalendar();
    expectReadableInEveryState({"Überlandfahrt", "Lena Moser (B 7, 8)", "08:00 - 09:40",
                                "Kursstunde", "Intensivkurs B", "Reifenwechsel"});
    // Tab has scrolled the day on to the last of them.
    app.tap(intl("Wochenansicht"));
    for (const QString& entry : {"Praktische Prüfung", "Theoretische Prüfung"}) {
        app.scrollTo(entry);
        expectReadable({entry});
    }
    app.scrollTo(intl("Suchen")).tap(intl("Suchen")).waitFor("Lena Moser");
    expectReadable({"LM"}, kLargeTextContrast);
    app.tap("Sabine Koller");
    expectReadable({"Autobahnfahrt"});
}

TEST_P(StaffTexts, ReadInALearnersEducationAndOnTheScanner) {
    openDrivingLesson().tap("14.05.2008");
    app.scrollTo("Mindestalter");
    expectReadable({"Mindestalter", "15 Jahre 6 Monate"});
    // Two steps back, from the learner to the lesson and from there to the calendar, where the
    // course can be tapped.
    app.press(Qt::Key_Escape).press(Qt::Key_Escape);
    app.tap(intl("Kursstunde")).tap("Anna Aigner").tap("Anwesenheit scannen");
    expectReadable({"Bitte deine Schüler"});
}

INSTANTIATE_TEST_SUITE_P(, StaffTexts, test::kShades, test::shadeName);

} // namespace

} // namespace quarn
