// Automation commands, one a line, '#' starts a comment. Scripts (script.h) and the control
// mode (control_channel.h) share this parser and the command runner (command_runner.h).
//   wait SECONDS                  let game time pass
//   tap NODE                      press and release at a node (path from the scene top, or name)
//   tap-at X Y                    press and release at screen pixels (y up, (0, 0) bottom-left)
//   drag NODE DX DY SECONDS       press on a node, move by (DX, DY) pixels over SECONDS, release
//   drag-at X Y DX DY SECONDS     the same from screen pixels
//   wait-for SECONDS node NODE | component TYPE | event TYPE [FIELD=VALUE ...]
//                                 let game time pass until it holds; fails after SECONDS
//   capture FILE.png              write the current frame as a PNG
//   dump FILE.json                write the scene tree as JSON
//   quit                          end the run
// Control mode only (their answers are what they are for):
//   find [NODE] [component=TYPE] [FIELD=VALUE ...]   the matching active nodes
//   events                        the events since the last `events`
//   state                         scene, game time and what the app adds (the game's switches)
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/math.h"

namespace eng {

struct ScriptCommand {
    enum class Kind { Wait, Tap, TapAt, Drag, DragAt, WaitFor, Capture, Dump, Quit, Find, Events, State };
    // What a wait-for waits for.
    enum class Until { Node, Component, Event };
    Kind kind;
    std::string target;  // node, file for capture and dump, node or type for find and wait-for
    ScreenPoint point;   // tap-at position, drag-at start
    ScreenPoint delta;   // drag movement
    float seconds = 0;
    int line = 0;
    Until until = Until::Node;
    std::string component;                                     // find's component=TYPE
    std::vector<std::pair<std::string, std::string>> filters;  // FIELD=VALUE, all must hold
};

// Parses one command line. A blank or comment-only line gives nullopt with `error` empty;
// a bad one gives nullopt and `error` saying what is wrong.
std::optional<ScriptCommand> parseCommand(std::string_view line, std::string& error);
// Whether a command answers with something only a live connection can use.
bool isControlOnly(ScriptCommand::Kind kind);
// The word that names the command ("wait-for").
const char* commandName(ScriptCommand::Kind kind);

}  // namespace eng
