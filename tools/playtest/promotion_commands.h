#pragma once

#include "playtest/values.h"

// The commands and values by which a script steers the promotion server and the desktop under the promotion client.
namespace playtest {

void ServerCommand(Playthrough& play, Arguments& arguments);
void ServerAnswer(Playthrough& play, Arguments& arguments);
void ServerPage(Playthrough& play, Arguments& arguments);
void ServerFile(Playthrough& play, Arguments& arguments);
void ServerAccount(Playthrough& play, Arguments& arguments);
void ServerTls(Playthrough& play, Arguments& arguments);
void Installed(Playthrough& play, Arguments& arguments);
void Uninstalled(Playthrough& play, Arguments& arguments);
void Locale(Playthrough& play, Arguments& arguments);
void Focus(Playthrough& play, Arguments& arguments);
void Wheel(Playthrough& play, Arguments& arguments);
void DragOver(Playthrough& play, Arguments& arguments);
void HandOver(Playthrough& play, Arguments& arguments);

std::string ServerBadSigns(Playthrough& play);
std::string ServerTlsFailures(Playthrough& play);
std::string AnalyticsEvents(Playthrough& play);
std::string VisibleBanner(Playthrough& play);

/// Values that take a word: `server.count PATH` and `server.body PATH`.
Value ServerCount(Playthrough& play, Arguments& arguments);
Value ServerBody(Playthrough& play, Arguments& arguments);

} // namespace playtest
