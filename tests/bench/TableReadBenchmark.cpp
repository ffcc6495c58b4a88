// Processor time and memory of reading the largest spreadsheets the caps admit: UTF-16 parts, namespaces and attributes, shared strings, members and cells at their limits.
#include "BoundedXml.h"
#include "SheetRows.h"
#include "TableFile.h"

#include <zip.h>

#include <malloc.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

// Measures what reading costs when a spreadsheet sits just inside the reader's limits, or well
// past some of them. For each shape main() has one of three builders make the parts in memory as a
// map from name to bytes, packs them with writeZip() and passes the file to measure(). That forks
// a child which reads the file and sends back one line with processor time, added memory and the
// outcome. The file is removed before the next shape is built. The memory figures come from /proc,
// so the program runs on Linux.
const char* const kMain = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
// Serves twice: as the namespace of r:id in the workbook, and as the beginning of the relationship
// types, such as kRel + "/worksheet".
const char* const kRel = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
const char* const kPackage = "http://schemas.openxmlformats.org/package/2006/relationships";

// Just under the readers' caps: the XML of a part and of all parts read,
// namespaces in scope and attributes of a tag.
constexpr std::size_t kMargin = 64u << 10;
// The two left free are for xmlns and xmlns:r, which the root of xl/workbook.xml declares besides
// these.
constexpr int kNamespaces = banktable::kMaxNamespacesInScope - 2;
constexpr int kAttributes = banktable::kMaxAttributes - 1;

// Little-endian UTF-16 with its byte order mark: "<z" becomes FF FE 3C 00 7A 00. Putting a zero
// after each byte is right for ASCII only, so the builders must keep to ASCII text.
std::string utf16(const std::string& ascii)
{
    std::string out = "\xFF\xFE";
    out.reserve(2 * ascii.size() + 2);
    for (const char c : ascii) {
        out += c;
        out += '\0';
    }
    return out;
}

// Each declaration starts with a space, as in xmlns:p0="urn:n0", so the result can be put straight
// after the name or the attributes of a root element.
std::string declarations(int count = kNamespaces)
{
    std::string out;
    for (int i = 0; i < count; ++i)
        out += " xmlns:p" + std::to_string(i) + "=\"urn:n" + std::to_string(i) + "\"";
    return out;
}

// Empty elements, each with as many attributes as a tag may hold; prefixed
// ones are looked up through every namespace in scope.
std::string padding(std::size_t bytes, bool prefixed, int namespaces = kNamespaces)
{
    // The number at the end of each name keeps the attributes distinct, as XML forbids repeating
    // one in a tag. The prefixes go round p0, p1 and so on, so namespaces must not exceed the
    // number declared on the root, or a prefix would be unknown.
    std::string tag = "<z";
    for (int i = 0; i < kAttributes; ++i)
        tag += prefixed ? " p" + std::to_string(i % namespaces) + ":a" + std::to_string(i) + "=\"\""
                        : " a" + std::to_string(i) + "=\"\"";
    tag += "/>";
    std::string out;
    // Stops before the size is reached, so the result is always shorter than bytes, by one tag at
    // most. The size is in characters, before any conversion to UTF-16.
    while (out.size() + tag.size() < bytes)
        out += tag;
    return out;
}

// What a workbook holds many of, each item a few bytes of XML or of zip
// directory but tens of bytes once held.
enum class Many { Nothing, EmptySharedStrings, EmptyMembers, CellsARowEach };

// One line of the report and the file behind it. When many is set, workbookOfMany() uses only many
// and count; paddedParts must still be above 0 there, since main() takes the ending .xlsx from it.
struct Shape {
    std::string what;
    bool utf16Parts;
    int paddedParts; // 1 the sheet, 2 with the shared strings, 6 every part; 0 an .ods
    bool prefixed;
    Many many = Many::Nothing;
    std::size_t count = 0;
};

// An .ods of 40 questions whose content is padded to the cap of a part.
std::map<std::string, std::string> spreadsheet(const Shape& shape)
{
    std::string rows;
    for (int n = 1; n <= 40; ++n) {
        rows += "<table:table-row><table:table-cell><text:p>Question " + std::to_string(n) + "</text:p></table:table-cell>";
        for (const char* variant : {"a", "b", "c"})
            rows += std::string("<table:table-cell><text:p>") + variant + "</text:p></table:table-cell>";
        // Keeps the right variant within 1 to 3: question 1 gets 2, question 2 gets 3, question 3
        // gets 1.
        rows += "<table:table-cell office:value-type=\"float\" office:value=\"" + std::to_string(n % 3 + 1)
            + "\"/></table:table-row>";
    }
    // The root declares office, table and text itself, so three fewer generated namespaces keep
    // the total at kNamespaces. The encoding named here must agree with the conversion at the end.
    const std::string open = "<?xml version=\"1.0\" encoding=\"" + std::string(shape.utf16Parts ? "UTF-16" : "UTF-8")
        + "\"?><office:document-content xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\""
          " xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\""
          " xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\"" + declarations(kNamespaces - 3)
        + "><office:body><office:spreadsheet><table:table table:name=\"Sheet1\">";
    const std::string close = "</table:table></office:spreadsheet></office:body></office:document-content>";
    const std::size_t bytes = banktable::kMaxSheetXmlBytes - kMargin;
    // The limit is in bytes while the strings are built in characters. UTF-16 takes two bytes for
    // each, so only half as many fit; the byte order mark is covered by kMargin.
    const std::size_t room = (shape.utf16Parts ? bytes / 2 : bytes) - open.size() - rows.size() - close.size();
    // The padding stands before the rows, so the reader has to get through all of it before it
    // meets the first question.
    const std::string xml = open + padding(room, shape.prefixed, kNamespaces - 3) + rows + close;
    return {{"mimetype", "application/vnd.oasis.opendocument.spreadsheet"},
            {"content.xml", shape.utf16Parts ? utf16(xml) : xml}};
}

// A workbook of 40 questions whose parts are padded to the cap.
std::map<std::string, std::string> workbook(const Shape& shape)
{
    // The second cell of each row points to shared string 0, so the questions cannot be complete
    // without the shared strings part.
    std::string rows;
    for (int n = 1; n <= 40; ++n) {
        rows += "<row r=\"" + std::to_string(n) + "\"><c t=\"inlineStr\"><is><t>Question " + std::to_string(n)
            + "</t></is></c><c t=\"s\"><v>0</v></c><c t=\"inlineStr\"><is><t>b</t></is></c>"
              "<c t=\"inlineStr\"><is><t>c</t></is></c><c><v>" + std::to_string(n % 3 + 1) + "</v></c></row>";
    }
    // A padded part is held to its own limit and to an even share of the limit for the whole
    // workbook: with six padded parts each gets a sixth at most. paddedParts must not be 0 here;
    // main() sends such shapes to spreadsheet().
    const std::size_t partBytes = std::min(banktable::kMaxSheetXmlBytes,
                                           banktable::kMaxWorkbookXmlBytes / static_cast<std::size_t>(shape.paddedParts)) - kMargin;
    // Wraps inner in a root element with the generated namespaces. root is the element's name
    // followed by its own attributes.
    const auto part = [&](const std::string& root, const std::string& inner, bool padded) {
        const std::string open = "<?xml version=\"1.0\" encoding=\"" + std::string(shape.utf16Parts ? "UTF-16" : "UTF-8")
            + "\"?><" + root + declarations() + ">";
        // The closing tag takes only the name, up to the first space: "sst xmlns=..." closes as
        // "</sst>".
        const std::string close = "</" + root.substr(0, root.find(' ')) + ">";
        const std::size_t room = (shape.utf16Parts ? partBytes / 2 : partBytes) - open.size() - inner.size() - close.size();
        const std::string xml = open + (padded ? padding(room, shape.prefixed) : "") + inner + close;
        return shape.utf16Parts ? utf16(xml) : xml;
    };
    // With 6, the two relationship parts, the workbook, the styles, the shared strings and the
    // sheet are padded. The sheet is padded in any case, and the shared strings from 2 on.
    const bool all = shape.paddedParts > 2;
    std::map<std::string, std::string> parts;
    // Not made by part(), so it stays small and in UTF-8 whatever the shape, and is not one of the
    // six.
    parts["[Content_Types].xml"] = "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\"/>";
    parts["_rels/.rels"] = part(std::string("Relationships xmlns=\"") + kPackage + "\"",
                                std::string("<Relationship Id=\"rId1\" Type=\"") + kRel
                                    + "/officeDocument\" Target=\"xl/workbook.xml\"/>", all);
    parts["xl/workbook.xml"] = part(std::string("workbook xmlns=\"") + kMain + "\" xmlns:r=\"" + kRel + "\"",
                                    "<sheets><sheet name=\"Sheet1\" sheetId=\"1\" r:id=\"rId1\"/></sheets>", all);
    parts["xl/_rels/workbook.xml.rels"] = part(std::string("Relationships xmlns=\"") + kPackage + "\"",
        std::string("<Relationship Id=\"rId1\" Type=\"") + kRel + "/worksheet\" Target=\"worksheets/sheet1.xml\"/>"
            + "<Relationship Id=\"rId2\" Type=\"" + kRel + "/sharedStrings\" Target=\"sharedStrings.xml\"/>"
            + "<Relationship Id=\"rId3\" Type=\"" + kRel + "/styles\" Target=\"styles.xml\"/>", all);
    parts["xl/styles.xml"] = part(std::string("styleSheet xmlns=\"") + kMain + "\"",
                                  "<cellXfs><xf numFmtId=\"0\"/></cellXfs>", all);
    parts["xl/sharedStrings.xml"] = part(std::string("sst xmlns=\"") + kMain + "\"", "<si><t>a</t></si>",
                                         shape.paddedParts > 1);
    parts["xl/worksheets/sheet1.xml"] = part(std::string("worksheet xmlns=\"") + kMain + "\"",
                                             "<sheetData>" + rows + "</sheetData>", true);
    return parts;
}

// A plain workbook of 40 questions with count items of one kind besides.
std::map<std::string, std::string> workbookOfMany(const Shape& shape)
{
    std::string rows;
    for (int n = 1; n <= 40; ++n)
        rows += "<row r=\"" + std::to_string(n) + "\"><c t=\"inlineStr\"><is><t>Question " + std::to_string(n)
            + "</t></is></c><c t=\"s\"><v>0</v></c><c t=\"inlineStr\"><is><t>b</t></is></c>"
              "<c t=\"inlineStr\"><is><t>c</t></is></c><c><v>" + std::to_string(n % 3 + 1) + "</v></c></row>";
    // The one string with text must stay first, because the cells refer to it by index 0; the
    // empty ones go after it.
    std::string shared = "<si><t>a</t></si>";
    std::map<std::string, std::string> parts;
    // Adds one kind of item only. Extra rows start at 41, after the questions, each with a single
    // empty cell; extra members are empty files under m/.
    for (std::size_t i = 0; i < shape.count; ++i) {
        if (shape.many == Many::EmptySharedStrings)
            shared += "<si/>";
        else if (shape.many == Many::CellsARowEach)
            rows += "<row r=\"" + std::to_string(41 + i) + "\"><c/></row>";
        else
            parts["m/" + std::to_string(i)] = "";
    }
    // Six parts are set from here on. With kMaxZipMembers - 7 empty members before them, the
    // archive has one member fewer than the limit.
    parts["[Content_Types].xml"] = "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\"/>";
    parts["_rels/.rels"] = std::string("<Relationships xmlns=\"") + kPackage + "\"><Relationship Id=\"rId1\" Type=\""
        + kRel + "/officeDocument\" Target=\"xl/workbook.xml\"/></Relationships>";
    parts["xl/workbook.xml"] = std::string("<workbook xmlns=\"") + kMain + "\" xmlns:r=\"" + kRel
        + "\"><sheets><sheet name=\"Sheet1\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>";
    parts["xl/_rels/workbook.xml.rels"] = std::string("<Relationships xmlns=\"") + kPackage
        + "\"><Relationship Id=\"rId1\" Type=\"" + kRel + "/worksheet\" Target=\"worksheets/sheet1.xml\"/>"
        + "<Relationship Id=\"rId2\" Type=\"" + kRel + "/sharedStrings\" Target=\"sharedStrings.xml\"/></Relationships>";
    parts["xl/sharedStrings.xml"] = std::string("<sst xmlns=\"") + kMain + "\">" + shared + "</sst>";
    parts["xl/worksheets/sheet1.xml"] = std::string("<worksheet xmlns=\"") + kMain + "\"><sheetData>" + rows
        + "</sheetData></worksheet>";
    return parts;
}

// Replaces whatever is at the path. False means that the archive could not be opened, filled or
// written out.
bool writeZip(const std::string& path, const std::map<std::string, std::string>& parts)
{
    int error = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (archive == nullptr)
        return false;
    for (const auto& [name, bytes] : parts) {
        // The last argument, 0, leaves the bytes with the caller. libzip reads them only in
        // zip_close(), so parts must stay alive and unchanged until then.
        zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
        if (source == nullptr || zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8) < 0)
            return false;
    }
    // The archive is compressed and written here, so a full disk, for one, shows up only in this
    // result.
    return zip_close(archive) == 0;
}

// Looks for a field by its name, colon included: for "VmRSS: 5120 kB" the key "VmRSS:" gives 5120.
// A field that is not there gives 0.
long statusKilobytes(const char* key)
{
    std::ifstream status("/proc/self/status");
    std::string word;
    long kilobytes = 0;
    while (status >> word) {
        if (word == key) {
            status >> kilobytes;
            return kilobytes;
        }
    }
    return 0;
}

// Reads the file in a child, so that each figure is of that read alone.
void measure(const Shape& shape, const std::string& path)
{
    ::malloc_trim(0); // the workbook just made gives its memory back, so the child's peak is the read's own
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0)
        return;
    // A fresh child for each file matters because peak memory never goes down within a process: a
    // large read would hide the smaller ones after it.
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeEnds[0]);
        // The child starts with the pages it shares with the parent, so this level is taken off
        // the peak later. With 5120 kB here and a peak of 56320 kB the report says 50.0 MB.
        const long before = statusKilobytes("VmRSS:");
        const banktable::TableFileRead read = banktable::readTableFile(path);
        // Processor time starts from zero in a forked child, so no earlier value has to be
        // subtracted. User and system time are added up, and waiting is not counted.
        rusage usage{};
        ::getrusage(RUSAGE_SELF, &usage);
        const double seconds = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
            + static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
        // The failure is looked at first, since a path that could not be read has no table worth
        // judging. front() is reached only when the table is not ok.
        const std::string outcome = !read.failure.empty() ? read.failure
            : read.table.ok()                             ? "read, 40 questions"
                                                          : read.table.problems.front().message;
        // The outcome is cut to 160 bytes, which leaves ample room in the buffer for the figures
        // before it.
        char line[512];
        std::snprintf(line, sizeof line, "%6.3f s  %6.1f MB  %s", seconds,
                      static_cast<double>(statusKilobytes("VmHWM:") - before) / 1024.0, outcome.substr(0, 160).c_str());
        // The child must leave through _exit(): a normal exit would also flush the copy of the
        // parent's stdout buffer and print earlier lines twice.
        const auto written = ::write(pipeEnds[1], line, std::char_traits<char>::length(line));
        ::_exit(written > 0 ? 0 : 1);
    }
    ::close(pipeEnds[1]);
    // Zeroed and read one byte short, so the text is terminated whatever its length.
    char line[512] = {};
    // The parent closed its writing end first, so a child that dies without a word gives end of
    // file here instead of a wait without end. The report then shows "(no figures)".
    const auto got = ::read(pipeEnds[0], line, sizeof line - 1);
    ::close(pipeEnds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    std::printf("%-58s %s\n", shape.what.c_str(), got > 0 ? line : "(no figures)");
}

} // namespace

int main()
{
    // The counts allow for what the workbook already holds: the one string with text brings the
    // shared strings to exactly their limit, and 40 rows of five cells are the 200 taken off the
    // limit for cells.
    const std::vector<Shape> shapes = {
        {"UTF-16 sheet, prefixed attributes at the caps", true, 1, true},
        {"UTF-16 sheet and shared strings, prefixed attributes", true, 2, true},
        {"UTF-16, every part, prefixed attributes at the caps", true, 6, true},
        {"UTF-16, every part, plain attributes at the caps", true, 6, false},
        {"UTF-8 sheet, prefixed attributes at the caps", false, 1, true},
        {"UTF-8 sheet and shared strings, prefixed attributes", false, 2, true},
        {"UTF-8, every part, prefixed attributes at the caps", false, 6, true},
        {".ods, UTF-16 content, prefixed attributes at the caps", true, 0, true},
        {".ods, UTF-8 content, prefixed attributes at the caps", false, 0, true},
        {"empty shared strings at the cap", false, 1, false, Many::EmptySharedStrings, banktable::kMaxSharedStrings - 1},
        // As many as the part's cap leaves room for: 1.68 million.
        {"1.68 million empty shared strings", false, 1, false, Many::EmptySharedStrings,
         (banktable::kMaxSheetXmlBytes - 1024) / 5},
        {"empty members at the cap", false, 1, false, Many::EmptyMembers, banktable::kMaxZipMembers - 7},
        {"180 000 empty members", false, 1, false, Many::EmptyMembers, 180000},
        {"empty cells at the cap, a row each", false, 1, false, Many::CellsARowEach, banktable::kMaxSheetCells - 200},
    };
    // An array and not a pointer to a literal, because mkdtemp() writes the name it chose over the
    // X's.
    char folder[] = "/tmp/table-read-bench-XXXXXX";
    if (::mkdtemp(folder) == nullptr)
        return 1;
    std::printf("Each read in a process of its own: processor time, peak memory added, what it said.\n");
    for (const Shape& shape : shapes) {
        const std::string path = std::string(folder) + (shape.paddedParts > 0 ? "/shape.xlsx" : "/shape.ods");
        // many is tested first, since those shapes have paddedParts above 0 as well and would
        // otherwise go to workbook(). The parts stay in memory during measure(), but they belong
        // to the child's starting level and so drop out of the figure.
        const auto parts = shape.many != Many::Nothing ? workbookOfMany(shape)
                           : shape.paddedParts > 0      ? workbook(shape)
                                                        : spreadsheet(shape);
        if (!writeZip(path, parts))
            return 1;
        measure(shape, path);
        // Removed after each read, as rmdir() at the end succeeds only on an empty folder.
        std::remove(path.c_str());
    }
    ::rmdir(folder);
    return 0;
}
