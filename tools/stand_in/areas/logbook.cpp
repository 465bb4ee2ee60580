/*
 * Keeps a driving logbook for each account: drives, cars, companions, inspection trips and
 * signatures. Changes to the lists run through addressed, which finds or creates the record, and
 * then store, which writes it back. Inspection trips divide the drives into stretches; tripOf
 * finds a drive's stretch, on which totals, locking and the printed selection depend. Data points
 * are kept apart from their drives.
 */
#include "tools/stand_in/areas/areas.h"
#include "tools/stand_in/areas/files.h"
#include "tools/stand_in/areas/learner.h"
#include "tools/stand_in/sample/dates.h"
#include "tools/stand_in/sample/drives.h"
#include "tools/stand_in/sample/logbook_pdf.h"
#include "tools/stand_in/server.h"

namespace quarn::stand_in {
namespace {

struct Logbooks {
    explicit Logbooks(Server& server) {
        // The sample is kept as the sample learner's logbook and also serves as the pattern for
        // the empty one.
        const QJsonObject sample = byAccount[account::learner] = sampleLogbook(server.url());
        empty =
            merged(sample, {{"cars", QJsonArray()},
                            {"companions", QJsonArray()},
                            {"entries", QJsonArray()},
                            {"inspection_trips",
                             QJsonArray{withValueAt(sample["inspection_trips"][0], "date", {})}}});
    }

    // Starting logbook for other accounts: no records, and just the first inspection trip with its
    // date taken out, so that new drives fall into an open trip.
    QJsonObject empty;
    std::map<QString, QJsonObject> byAccount;
    /// Those that were sent, by the drive's id.
    QMap<QString, QJsonArray> points;
    // Shared by all lists and accounts: a car may become new-1 and the drive after it new-2.
    int lastId = 0;
};

QJsonObject& logbookOf(Server& server, const Request& request) {
    Logbooks& all = server.state<Logbooks>();
    // Copies the empty logbook only for an account not seen before. The reference stays valid when
    // further accounts are added.
    return all.byAccount.try_emplace(request.account, all.empty).first->second;
}

/// The first inspection trip after the drive, or else the open list's. Moments sort as texts.
QJsonValue tripOf(const QJsonObject& logbook, const QJsonValue& drive) {
    // Relies on the trips being in order of date with the open one last. With trips at "b" and
    // open, a drive at "a" belongs to the first, while drives at "b" or "c" belong to the open
    // one. A drive without a date counts as earliest.
    for (const QJsonValue trip : logbook["inspection_trips"].toArray()) {
        if (!trip["date"].isString() || trip["date"].toString() > drive["date"].toString())
            return trip;
    }
    return {};
}

Response logbook(Server& server, const Request& request) {
    const QJsonObject& logbook = logbookOf(server, request);
    // Summed by the trip's type, so two trips of one type would show the same total. Drives from
    // 100 to 130 and 130 to 145 add up to 45; invalid ones are left out, and a trip without drives
    // gets 0.
    QMap<QString, double> totals;
    for (const QJsonValue drive : logbook["entries"].toArray()) {
        if (!drive["invalid"].toBool())
            totals[tripOf(logbook, drive)["type"].toString()] +=
                drive["end_kilometers"].toDouble() - drive["start_kilometers"].toDouble();
    }
    QJsonArray trips;
    for (const QJsonValue trip : logbook["inspection_trips"].toArray())
        trips.append(withValueAt(trip, "total_kilometers", totals[trip["type"].toString()]));
    // The totals go into the answer only; the stored trips are left alone, so they cannot go
    // stale.
    return merged(logbook, {{"inspection_trips", trips}});
}

/// The record that the request's path names; for a POST, a new one that has only its id.
QJsonObject addressed(Server& server, const Request& request, const QString& list) {
    // The number is used up even if the request is refused later, so ids can have gaps.
    if (request.method == "POST")
        return {{"id", QString("new-%1").arg(++server.state<Logbooks>().lastId)}};
    const QJsonArray records = logbookOf(server, request)[list].toArray();
    const qsizetype index = indexWhere(records, "id", request.parameter("id"));
    if (index < 0)
        throw Refusal{404, "Not in the logbook"};
    return records[index].toObject();
}

/// Writes the request's fields and signatures into the record, or deletes that.
QJsonObject store(Server& server, const Request& request, const QString& list, QJsonObject record) {
    record = merged(record, request.json().toObject());
    // The points are kept in Logbooks::points and would otherwise be sent along with each drive.
    record.remove("data_points");
    for (const FormPart& part : request.parts()) {
        // A part that is no picture throws here, before the logbook is touched.
        if (part.name.startsWith("signature_"))
            record[part.name] = storeImage(server, part.content);
    }
    QJsonObject& logbook = logbookOf(server, request);
    // toArray gives a copy, so the change takes effect only once the list is assigned back below.
    QJsonArray records = logbook[list].toArray();
    const qsizetype index = indexWhere(records, "id", record["id"]);
    if (request.method == "DELETE")
        records.removeAt(index);
    else if (index < 0)
        records.append(record);
    else
        records[index] = record;
    logbook[list] = records;
    return record;
}

void refuseIfLocked(const QJsonObject& logbook, const QJsonValue& drive) {
    // A drive is locked when its trip has a date, unless the logbook allows edits. A new drive has
    // no date yet and passes, as does one in the open trip.
    if (drive["date"].isString() && tripOf(logbook, drive)["date"].isString() &&
        !logbook["edit_locked_entries"]["allowed"].toBool())
        throw Refusal{423, "The drive lies before an inspection trip"};
}

Response changeDrive(Server& server, const Request& request) {
    QJsonObject drive = addressed(server, request, "entries");
    refuseIfLocked(logbookOf(server, request), drive);
    if (request.method != "DELETE") {
        requireFields(request.json(),
                      {{"date", QJsonValue::String}, {"data_points", QJsonValue::Array}});
        // The stored date was checked above and the new one is checked here, so a drive can
        // neither leave a locked stretch nor be moved into one.
        refuseIfLocked(logbookOf(server, request), request.json());
        const QJsonArray points = request.json("data_points").toArray();
        server.state<Logbooks>().points[drive["id"].toString()] = points;
        drive["has_data_points"] = !points.isEmpty();
    }
    return store(server, request, "entries", drive);
}

Response dataPoints(Server& server, const Request& request) {
    const QJsonObject drive = addressed(server, request, "entries");
    const QMap<QString, QJsonArray>& sent = server.state<Logbooks>().points;
    // Points that were sent win, even an empty list. A drive marked as having none gets an empty
    // list too, and only a marked drive without sent points gets sample ones.
    if (sent.contains(request.parameter("id")) || !drive["has_data_points"].toBool())
        return sent.value(request.parameter("id"));
    return samplePoints(drive);
}

Server::Handler changing(const QString& list) {
    // addressed runs before store begins, so an unknown id is refused with nothing written. The
    // list name is captured by value because the handler outlives this call.
    return [list](Server& server, const Request& request) {
        return store(server, request, list, addressed(server, request, list));
    };
}

Server::Handler signing(const QString& key) {
    return [key](Server& server, const Request& request) {
        // The right side is evaluated first, so a refused picture leaves the earlier signature in
        // place.
        logbookOf(server, request)[key] = storeImage(server, request.part("signature").content);
        return logbook(server, request);
    };
}

/// Of the drives whose `key` is among the values of `query`; without a query, of all.
Server::Handler printing(const QString& query = {}, const QString& key = {}) {
    return [query, key](Server& server, const Request& request) {
        const QJsonObject& logbook = logbookOf(server, request);
        QJsonArray drives;
        for (const QJsonValue drive : logbook["entries"].toArray()) {
            // The type belongs to the drive's inspection trip, not to the drive, and has to be
            // looked up. With carIDs as "a,b", drives whose car_id is a or b are printed.
            const QJsonValue value = key == "type" ? tripOf(logbook, drive)[key] : drive[key];
            if (query.isEmpty() || request.query(query).split(',').contains(value.toString()))
                drives.append(drive);
        }
        const QJsonObject learner = learnerProfile(server, request.account);
        const QString name = learner["firstname"].toString() + ' ' + learner["surname"].toString();
        return Response::bytes(logbookPdf(name, drives), "application/pdf");
    };
}

Response releaseLock(Server& server, const Request& request) {
    // Touches the sample learner's logbook only. Without a value edits become allowed, and false
    // locks them again.
    server.state<Logbooks>().byAccount[account::learner]["edit_locked_entries"] =
        QJsonObject{{"allowed", request.json("allowed").toBool(true)}};
    return {};
}

} // namespace

void addLogbook(Server& server) {
    const auto route = [&server](const QString& method, const QString& path,
                                 Server::Handler handler) {
        server.route(method + " v2/student/logbook" + path, Access::learner, std::move(handler));
    };
    // One handler serves all three methods and tells them apart by request.method.
    const auto records = [&route](const QString& path, const Server::Handler& handler) {
        route("POST", path, handler);
        route("PATCH", path + "/{id}", handler);
        route("DELETE", path + "/{id}", handler);
    };
    route("GET", "", logbook);
    records("/entry", changeDrive);
    records("/car", changing("cars"));
    records("/companion", changing("companions"));
    route("GET", "/entry/{id}/data-points", dataPoints);
    route("PATCH", "/applicant-signature", signing("applicant_signature"));
    route("PATCH", "/parent-signature", signing("parent_signature"));
    route("GET", "/range/pdf", printing());
    route("GET", "/list-type/pdf", printing("listTypes", "type"));
    route("GET", "/companion/pdf", printing("companionIDs", "companion_id"));
    route("GET", "/car/pdf", printing("carIDs", "car_id"));
    server.route("POST control/logbook/release", Access::anyone, releaseLock);
}

} // namespace quarn::stand_in
