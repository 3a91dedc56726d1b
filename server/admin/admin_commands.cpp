/*
 * Keeps a table from command name to usage, handler and switches, and runs one command line
 * against it. Run looks up the first word, parses the rest with that command's switches, then
 * turns the handler's Result into a line on `out` or `err` and an exit code. A command has to be
 * registered before Run or Usage can find it.
 */
#include "server/admin/admin_commands.h"

namespace server {

void AdminCommands::Register(std::string name, std::string usage, AdminHandler handler,
                             std::vector<std::string> switches) {
  // Assigning through the index means that a name registered twice keeps the later command.
  commands_[std::move(name)] = Command{std::move(usage), std::move(handler), std::move(switches)};
}

int AdminCommands::Run(AdminContext& ctx, const std::vector<std::string>& words,
                       std::ostream& out, std::ostream& err) const {
  if (words.empty()) {
    err << "error: no admin command given\n" << Usage();
    return 2;
  }
  auto it = commands_.find(words.front());
  if (it == commands_.end()) {
    err << "error: unknown admin command \"" << words.front() << "\"\n" << Usage();
    return 2;
  }
  // Parsing waits for the lookup, because which names stand alone differs per command.
  Result<AdminArgs> args =
      AdminArgs::Parse(std::vector<std::string>(words.begin() + 1, words.end()),
                       it->second.switches);
  if (!args.ok()) {
    err << "error: " << args.error().message << "\nusage: " << it->first << " "
        << it->second.usage << "\n";
    return 2;
  }
  Result<std::string> done = it->second.handler(ctx, *args);
  if (!done.ok()) {
    err << "error: " << done.error().message << "\n";
    return 2;
  }
  out << *done << "\n";
  return 0;
}

std::string AdminCommands::Usage() const {
  std::string text = "commands:\n";
  for (const auto& [name, command] : commands_) {
    text += "  " + name + (command.usage.empty() ? "" : " " + command.usage) + "\n";
  }
  return text;
}

}  // namespace server
