/*
 * Registers the routes of the areas on one server through a single call. A new area needs its call
 * here besides its declaration in areas.h, or its routes are not added.
 */
#include "tools/stand_in/areas/areas.h"

namespace quarn::stand_in {

void addAllAreas(Server& server) {
    addSignIn(server);
    addCloudSignIn(server);
    addCloudSignIn(server);
    addHandoff(server);
    addLearner(server);
    addQuestions(server);
    addProgress(server);
    addLearningSessions(server);
    addLearningResources(server);
    addSpeech(server);
    addExamComputer(server);
    addNotifications(server);
    addFeedback(server);
    addEducation(server);
    addChat(server);
    addLogbook(server);
    addStaff(server);
    addFiles(server);
    addMapTiles(server);
    addSignaturePad(server);
    addControl(server);
}

} // namespace quarn::stand_in
