/*
 * Declares the functions that add routes to a server, one area at a time or together through
 * addAllAreas().
 */
#pragma once

namespace quarn::stand_in {

// The declaration is enough because the functions take only a reference; a source file that calls
// the server includes server.h itself.
class Server;

// Each area adds its routes in the source file of its name.
void addSignIn(Server& server);
void addCloudSignIn(Server& server);
void addCloudSignIn(Server& server);
void addHandoff(Server& server);
void addLearner(Server& server);
void addQuestions(Server& server);
void addProgress(Server& server);
void addLearningSessions(Server& server);
void addLearningResources(Server& server);
void addSpeech(Server& server);
void addExamComputer(Server& server);
void addNotifications(Server& server);
void addFeedback(Server& server);
void addEducation(Server& server);
void addChat(Server& server);
void addLogbook(Server& server);
void addStaff(Server& server);
void addFiles(Server& server);
void addMapTiles(Server& server);
void addSignaturePad(Server& server);
void addControl(Server& server);

void addAllAreas(Server& server);

} // namespace quarn::stand_in
