// XML of a spreadsheet part read within fixed bounds, and cell text gathered up to a cap.
#pragma once

#include <QByteArray>
#include <QStringView>
#include <QXmlStreamReader>

#include <string>

namespace banktable {

// Nesting of XML elements at most: the parts of a spreadsheet go some ten
// levels deep, and a reader that follows deeper nesting is one a small file
// can exhaust.
inline constexpr int kMaxXmlDepth = 100;

// Qt's reader compares each attribute of a tag with all before it and looks
// each prefix up through every namespace declared around it, so a tag of
// thousands of attributes costs millions of steps. The bytes are checked
// first, in one pass: spreadsheet parts need some tens of either (an .ods
// declares some forty namespaces on its root).
inline constexpr int kMaxAttributes = 128;
inline constexpr int kMaxNamespacesInScope = 128;

// The XML of one part of a spreadsheet file read token by token within fixed
// bounds: no document type declaration (so no entities of its own to expand)
// and no nesting deeper than kMaxXmlDepth. Every element, skipped ones too,
// goes through these checks.
class BoundedXml {
public:
    explicit BoundedXml(const std::string& bytes);

    // Reads the next token; false at the end of the document or at a fault.
    bool next();
    bool isStart() const { return xml_.tokenType() == QXmlStreamReader::StartElement; }
    bool isEnd() const { return xml_.tokenType() == QXmlStreamReader::EndElement; }
    bool isText() const { return xml_.tokenType() == QXmlStreamReader::Characters; }
    QStringView name() const { return xml_.name(); }
    QStringView namespaceUri() const { return xml_.namespaceUri(); }
    QStringView text() const { return xml_.text(); }
    QXmlStreamAttributes attributes() const { return xml_.attributes(); }
    // Elements open around the current token; the root element is at 1, and
    // an end token is at its parent's depth.
    int depth() const { return depth_; }

    // From a start token, reads past the element's end.
    void skipElement();
    // From a start token, each of its children in turn: true at a child's
    // start, false once the element has ended (or reading stopped).
    bool nextChild(int parentDepth);

    // Why reading stopped early, in Russian; `damaged` for a file that is no
    // well-formed XML, and empty when the whole document was read.
    std::string fault(const char* damaged) const;

private:
    QByteArray bytes_;
    QXmlStreamReader xml_;
    int depth_ = 0;
    const char* fault_ = nullptr;
};

} // namespace banktable

namespace banktable {

// Character data of one cell gathered from XML tokens, no more of it than a
// cell keeps: a cell of megabytes is read through, not copied.
class CappedText {
public:
    void append(QStringView text);
    void appendRepeated(QChar c, long long times);
    const QString& text() const { return text_; }
    bool cut() const { return cut_; }

private:
    QString text_;
    bool cut_ = false;
};

} // namespace banktable
