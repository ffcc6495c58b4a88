#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace sbtable {

// Exit statuses of the converter.
inline constexpr int kDone = 0;
inline constexpr int kFailed = 1;   // bad table, or a file that cannot be read or written
inline constexpr int kBadUsage = 2; // unknown command or option, or wrong number of arguments

// The tarvella-sbconvert command: its arguments without the program name.
//   [-f|--force] to-sb  TABLE BANK   table (text, .xlsx or .ods) -> *.sb file
//   [-f|--force] to-tsv BANK TABLE   *.sb file -> table
//   --help | --version
// The output is never the input file, and an existing one is replaced only
// with --force. Reports to out and err; on any failure no file is written.
int runSbconvert(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

} // namespace sbtable
