/*
 * Turns the sample learner's profile, catalogs and progress record into JSON text without starting
 * a server, passing one `size` to both the catalogs and the answers so that the two are built
 * alike.
 */
#include "tools/stand_in/sample/sample_bytes.h"

#include "tools/stand_in/accounts.h"
#include "tools/stand_in/http/json_path.h"
#include "tools/stand_in/sample/catalog.h"
#include "tools/stand_in/sample/history.h"
#include "tools/stand_in/sample/profile.h"

namespace quarn::stand_in {

SampleBytes sampleBytes(SampleSize size) {
    const QString baseUrl = "http://127.0.0.1:1/";
    return {
        .student = jsonText(sampleProfile(Accounts().byId(account::learner), baseUrl)),
        .catalogs = jsonText(sampleCatalogs(size, baseUrl)),
        .progress = jsonText(progressRecord(sampleAnswers(size))),
    };
}

} // namespace quarn::stand_in
