/*
 * Suggests place names for typed text and finds the place closest to a position, both from lists
 * that are read on the first call and kept in function-local statics. A suggestion search collects
 * prefix hits and word hits in one pass and rates spelling only if these are fewer than three. The
 * nearest place is found by measuring the distance to each one.
 */
#include "app/geo/places.h"

#include "app/geo/gzip_asset.h"

namespace quarn {
namespace {

constexpr qsizetype kSuggestions = 3;
constexpr double kLeastSimilarity = 0.4;
constexpr double kNearbyKilometers = 10;

struct Place {
    QString name;
    LatLng position;
};

std::vector<Place> readPlaces() {
    std::vector<Place> places;
    for (const QString& line : readGzipAsset("assets/austria-places.tsv.gz").split('\n')) {
        // Lines without exactly three fields, such as the empty one after a final line break, are
        // skipped.
        if (const QStringList fields = line.split('\t'); fields.size() == 3)
            places.push_back({fields[0], {fields[1].toDouble(), fields[2].toDouble()}});
    }
    return places;
}

/// The Sørensen–Dice coefficient over pairs of adjacent characters, blanks aside.
double similarity(QString first, QString second) {
    if (first.remove(' ') == second.remove(' '))
        return 1;
    if (first.size() < 2 || second.size() < 2)
        return 0;
    // For "graz" and "gras" the pairs are gr, ra, az and gr, ra, as. Two are shared, which gives 2
    // * 2 / (4 + 4 - 2), about 0.67.
    QList<QStringView> unmatched;
    for (qsizetype i = 1; i < first.size(); ++i)
        unmatched.append(QStringView(first).mid(i - 1, 2));
    int shared = 0;
    // A matched pair is removed, so a repeated pair counts only as often as it occurs in both
    // names.
    for (qsizetype i = 1; i < second.size(); ++i)
        shared += unmatched.removeOne(QStringView(second).mid(i - 1, 2));
    return 2.0 * shared / static_cast<double>(first.size() + second.size() - 2);
}

QStringList similarNames(const QStringList& names, const QString& query) {
    // Names of equal rating stay in the order of insertion, which is that of the list.
    std::multimap<double, QString, std::greater<>> byRating;
    for (const QString& name : names) {
        if (const double rating = similarity(query, name); rating > kLeastSimilarity)
            byRating.emplace(rating, name);
    }
    QStringList similar;
    for (const auto& [rating, name] : byRating)
        similar.append(name);
    return similar;
}

QStringList searchLocations(const QStringList& names, const QString& query) {
    const QStringList words = query.split(' ');
    QStringList prefixHits;
    QStringList wordHits;
    for (const QString& name : names) {
        // Double blanks in the query yield empty words, which every name contains, so they do not
        // narrow the search.
        const auto isInName = [&](const QString& word) {
            return name.contains(word, Qt::CaseInsensitive);
        };
        if (name.startsWith(query, Qt::CaseInsensitive))
            prefixHits.append(name);
        else if (std::ranges::all_of(words, isInName))
            wordHits.append(name);
        // Prefix hits lead the result, so no later name could displace these three.
        if (prefixHits.size() == kSuggestions)
            break;
    }
    QStringList hits = prefixHits + wordHits;
    if (hits.size() < kSuggestions)
        hits += similarNames(names, query);
    // The similarity search covers the whole list again and can return names that were already
    // hit, so repeats go before the cut to three.
    hits.removeDuplicates();
    return hits.mid(0, kSuggestions);
}

} // namespace

QStringList AustrianLocationAutocomplete::autocomplete(const QString& query) {
    // If reading throws, the static stays uninitialised and the next call reads again.
    static const QStringList names = readGzipAsset("assets/austria-locations.txt.gz").split('\n');
    return query.isEmpty() ? QStringList() : searchLocations(names, query.toLower());
}

std::optional<QString> nearestPlaceName(LatLng position) {
    static const std::vector<Place> places = readPlaces();
    std::optional<QString> nearest;
    double least = kNearbyKilometers;
    for (const Place& place : places) {
        const double distance = calculateDistanceKilometers(position, place.position);
        // A place at exactly 10 km still counts, and of two equally distant places the later one
        // wins.
        if (distance <= least) {
            least = distance;
            nearest = place.name;
        }
    }
    return nearest;
}

} // namespace quarn
