#!/usr/bin/env python3
"""Writes the question tables the table-reading tests open: the same 40
questions as text in each encoding and separator spreadsheets save, as .xlsx
and .ods shaped as the usual spreadsheet programs write them, as hand-made
sheets that use the rarer parts of both formats, and a faulty table of each
kind. Usage: tools/make_table_fixtures.py [folder] (default tests/banktable/fixtures)."""

import csv
import io
import os
import sys
import zipfile
from xml.sax.saxutils import escape

HERE = os.path.dirname(os.path.abspath(__file__))
DEFAULT_OUT = os.path.join(HERE, "..", "tests", "banktable", "fixtures")
# Fixed time stamps, so that remaking the files changes nothing.
STAMP = (2026, 1, 1, 0, 0, 0)


def questions():
    rows = [
        ("Сколько будет 2 + 2?", "3", "4", "5", 2),
        ("Столица России, как известно, — это…", "Москва", "Казань", "Тверь", 1),
        ('Кто написал роман "Война и мир"?', "Толстой", "Чехов", "Гоголь", 1),
        ("Что лишнее: а; б; в?", "а", "б", "в", 3),
        ("Текст в две\nстроки", "первая", "вторая", "обе", 3),
        ("Где табуляция?", "до\tпосле", "нигде", "везде", 1),
        ("Ёлка «зелёная» — №1?", "да", "нет", "не знаю", 1),
        ("Где повтор?", "здесь", "одинаково", "одинаково", 1),
        ("Два  пробела и   три", " в начале", "в конце ", "нигде", 2),
    ]
    for n in range(len(rows) + 1, 39):
        rows.append((f"Вопрос №{n}: сколько будет {n} · 2?", str(2 * n), str(2 * n + 1),
                     "ни одно из чисел", n % 3 + 1))
    last = ("Последний вопрос дважды", "один", "два", "три", 3)
    rows += [last, last]
    assert len(rows) == 40
    return rows


def faulty():
    """Question 2 with right variant 4, question 3 over six columns, question 4 with an empty variant 2."""
    rows = [list(q) for q in questions()]
    rows[1][4] = 4
    rows[2] = rows[2] + ["примечание"]
    rows[3][2] = ""
    return rows


# ---------------------------------------------------------------- text tables

def delimited(rows, delimiter):
    out = io.StringIO()
    csv.writer(out, delimiter=delimiter, lineterminator="\r\n").writerows(rows)
    return out.getvalue()


def write(folder, name, data):
    with open(os.path.join(folder, name), "wb") as f:
        f.write(data)


def text_tables(folder):
    rows = questions()
    write(folder, "comma-utf8.csv", delimited(rows, ",").replace("\r\n", "\n").encode("utf-8"))
    write(folder, "semicolon-utf8-bom.csv", b"\xef\xbb\xbf" + delimited(rows, ";").encode("utf-8"))
    write(folder, "semicolon-cp1251.csv", delimited(rows, ";").encode("cp1251"))
    write(folder, "tab-utf16le.txt", b"\xff\xfe" + delimited(rows, "\t").encode("utf-16-le"))
    write(folder, "tab-utf16be.tsv", b"\xfe\xff" + delimited(rows, "\t").encode("utf-16-be"))
    write(folder, "tab-utf16-no-bom.txt", delimited(rows, "\t").encode("utf-16-le"))
    write(folder, "faulty-cp1251.csv", delimited(faulty(), ";").encode("cp1251"))


# ---------------------------------------------------------------------- zip

def zip_file(path, members):
    """members: (name, text) in order; the first stored, as ODF's mimetype must be."""
    with zipfile.ZipFile(path, "w") as z:
        for i, (name, text) in enumerate(members):
            info = zipfile.ZipInfo(name, STAMP)
            info.compress_type = zipfile.ZIP_STORED if name == "mimetype" else zipfile.ZIP_DEFLATED
            z.writestr(info, text.encode("utf-8") if isinstance(text, str) else text)


def is_number(value):
    return isinstance(value, int) or (isinstance(value, str) and value.isdigit())


# --------------------------------------------------------------------- xlsx

XLSX_MAIN = "http://schemas.openxmlformats.org/spreadsheetml/2006/main"
XLSX_REL = "http://schemas.openxmlformats.org/officeDocument/2006/relationships"
PKG_REL = "http://schemas.openxmlformats.org/package/2006/relationships"
XML_HEAD = '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\r\n'


def column_name(index):
    name = ""
    index += 1
    while index:
        index, rest = divmod(index - 1, 26)
        name = chr(ord("A") + rest) + name
    return name


def t_element(text):
    space = ' xml:space="preserve"' if text != text.strip() or "\n" in text or "\t" in text else ""
    return f"<t{space}>{escape(text)}</t>"


def xlsx_common_parts(sheets):
    content_types = (XML_HEAD + '<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">'
        '<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>'
        '<Default Extension="xml" ContentType="application/xml"/>'
        '<Override PartName="/xl/workbook.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml"/>'
        + "".join(f'<Override PartName="/xl/worksheets/{s}" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml"/>' for s in sheets)
        + '<Override PartName="/xl/styles.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml"/>'
        '<Override PartName="/xl/sharedStrings.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sharedStrings+xml"/>'
        '<Override PartName="/docProps/core.xml" ContentType="application/vnd.openxmlformats-package.core-properties+xml"/>'
        '<Override PartName="/docProps/app.xml" ContentType="application/vnd.openxmlformats-officedocument.extended-properties+xml"/>'
        '</Types>')
    package_rels = (XML_HEAD + f'<Relationships xmlns="{PKG_REL}">'
        '<Relationship Id="rId3" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/extended-properties" Target="docProps/app.xml"/>'
        '<Relationship Id="rId2" Type="http://schemas.openxmlformats.org/package/2006/relationships/metadata/core-properties" Target="docProps/core.xml"/>'
        '<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="xl/workbook.xml"/>'
        '</Relationships>')
    app = (XML_HEAD + '<Properties xmlns="http://schemas.openxmlformats.org/officeDocument/2006/extended-properties" '
           'xmlns:vt="http://schemas.openxmlformats.org/officeDocument/2006/docPropsVTypes">'
           '<Application>Microsoft Excel</Application><DocSecurity>0</DocSecurity><ScaleCrop>false</ScaleCrop>'
           '</Properties>')
    core = (XML_HEAD + '<cp:coreProperties xmlns:cp="http://schemas.openxmlformats.org/package/2006/metadata/core-properties" '
            'xmlns:dc="http://purl.org/dc/elements/1.1/" xmlns:dcterms="http://purl.org/dc/terms/" '
            'xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance">'
            '<dc:creator>Учитель</dc:creator>'
            '<dcterms:created xsi:type="dcterms:W3CDTF">2026-01-01T00:00:00Z</dcterms:created>'
            '</cp:coreProperties>')
    styles = (XML_HEAD + f'<styleSheet xmlns="{XLSX_MAIN}">'
              '<fonts count="2"><font><sz val="11"/><color theme="1"/><name val="Calibri"/><family val="2"/>'
              '<charset val="204"/><scheme val="minor"/></font>'
              '<font><b/><sz val="11"/><color theme="1"/><name val="Calibri"/><family val="2"/><charset val="204"/>'
              '<scheme val="minor"/></font></fonts>'
              '<fills count="2"><fill><patternFill patternType="none"/></fill><fill><patternFill patternType="gray125"/></fill></fills>'
              '<borders count="1"><border><left/><right/><top/><bottom/><diagonal/></border></borders>'
              '<cellStyleXfs count="1"><xf numFmtId="0" fontId="0" fillId="0" borderId="0"/></cellStyleXfs>'
              '<cellXfs count="2"><xf numFmtId="0" fontId="0" fillId="0" borderId="0" xfId="0"/>'
              '<xf numFmtId="0" fontId="0" fillId="0" borderId="0" xfId="0" applyAlignment="1">'
              '<alignment wrapText="1"/></xf></cellXfs>'
              '<cellStyles count="1"><cellStyle name="Обычный" xfId="0" builtinId="0"/></cellStyles>'
              '</styleSheet>')
    return content_types, package_rels, app, core, styles


def excel_xlsx(path, rows):
    """As Excel saves a workbook: every text in the shared strings, numbers as
    numbers, a style on the wrapped cells, the question 3 text in rich-text runs."""
    strings, index = [], {}

    def shared(text):
        if text not in index:
            index[text] = len(strings)
            strings.append(text)
        return index[text]

    sheet_rows = []
    uses = 0
    for r, row in enumerate(rows, start=1):
        cells = []
        for c, value in enumerate(row):
            ref = f"{column_name(c)}{r}"
            if value == "":
                continue
            if is_number(value):
                cells.append(f'<c r="{ref}"><v>{value}</v></c>')
            else:
                style = ' s="1"' if "\n" in value else ""
                cells.append(f'<c r="{ref}"{style} t="s"><v>{shared(value)}</v></c>')
                uses += 1
        sheet_rows.append(f'<row r="{r}" spans="1:{len(row)}" x14ac:dyDescent="0.25">{"".join(cells)}</row>')

    def si(text):
        if text.startswith("Кто написал роман"):
            head, title, tail = text.partition("Война и мир")[0], "Война и мир", text.partition("Война и мир")[2]
            return (f'<si><r>{t_element(head)}</r><r><rPr><b/><sz val="11"/><color theme="1"/>'
                    f'<rFont val="Calibri"/><family val="2"/><charset val="204"/><scheme val="minor"/></rPr>'
                    f'{t_element(title)}</r><r><rPr><sz val="11"/><color theme="1"/><rFont val="Calibri"/>'
                    f'<family val="2"/><charset val="204"/><scheme val="minor"/></rPr>{t_element(tail)}</r></si>')
        return f"<si>{t_element(text)}</si>"

    shared_xml = (XML_HEAD + f'<sst xmlns="{XLSX_MAIN}" count="{uses}" uniqueCount="{len(strings)}">'
                  + "".join(si(s) for s in strings) + "</sst>")
    sheet = (XML_HEAD + f'<worksheet xmlns="{XLSX_MAIN}" xmlns:r="{XLSX_REL}" '
             'xmlns:mc="http://schemas.openxmlformats.org/markup-compatibility/2006" mc:Ignorable="x14ac" '
             'xmlns:x14ac="http://schemas.microsoft.com/office/spreadsheetml/2009/9/ac">'
             f'<dimension ref="A1:{column_name(max(len(r) for r in rows) - 1)}{len(rows)}"/>'
             '<sheetViews><sheetView tabSelected="1" workbookViewId="0"/></sheetViews>'
             '<sheetFormatPr defaultRowHeight="15" x14ac:dyDescent="0.25"/>'
             '<cols><col min="1" max="1" width="48" customWidth="1"/><col min="2" max="4" width="20" customWidth="1"/></cols>'
             f'<sheetData>{"".join(sheet_rows)}</sheetData>'
             '<pageMargins left="0.7" right="0.7" top="0.75" bottom="0.75" header="0.3" footer="0.3"/>'
             '</worksheet>')
    workbook = (XML_HEAD + f'<workbook xmlns="{XLSX_MAIN}" xmlns:r="{XLSX_REL}">'
                '<fileVersion appName="xl" lastEdited="7" lowestEdited="7" rupBuild="22228"/>'
                '<workbookPr defaultThemeVersion="166925"/>'
                '<bookViews><workbookView xWindow="0" yWindow="0" windowWidth="28800" windowHeight="12300"/></bookViews>'
                '<sheets><sheet name="Вопросы" sheetId="1" r:id="rId1"/></sheets>'
                '<calcPr calcId="191029"/></workbook>')
    workbook_rels = (XML_HEAD + f'<Relationships xmlns="{PKG_REL}">'
                     '<Relationship Id="rId3" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/sharedStrings" Target="sharedStrings.xml"/>'
                     '<Relationship Id="rId2" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles" Target="styles.xml"/>'
                     '<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="worksheets/sheet1.xml"/>'
                     '</Relationships>')
    content_types, package_rels, app, core, styles = xlsx_common_parts(["sheet1.xml"])
    zip_file(path, [("[Content_Types].xml", content_types), ("_rels/.rels", package_rels),
                    ("docProps/app.xml", app), ("docProps/core.xml", core), ("xl/workbook.xml", workbook),
                    ("xl/_rels/workbook.xml.rels", workbook_rels), ("xl/styles.xml", styles),
                    ("xl/worksheets/sheet1.xml", sheet), ("xl/sharedStrings.xml", shared_xml)])


def handmade_xlsx(path, rows):
    """The rarer parts of the format: inline strings, cells and rows without
    references, skipped rows, empty styled cells right of the table, formulas,
    a phonetic hint, and the first sheet stored in a part named sheet2.xml."""
    strings = []
    sheet_rows = []
    r = 0
    for q, row in enumerate(rows):
        r += 2 if q in (5, 20) else 1  # rows 6 and 22 are left out: blank rows
        cells = []
        for c, value in enumerate(row):
            ref = f' r="{column_name(c)}{r}"' if q % 2 == 0 else ""  # odd questions: cells in order, no reference
            if c == 4 and q == 10:
                cells.append(f'<c{ref}><f>1+{value - 1}</f><v>{value}</v></c>')
            elif c == 4 and q == 11:
                cells.append(f'<c{ref} t="str"><f>TEXT({value},"0")</f><v>{value}</v></c>')
            elif c == 4:
                cells.append(f'<c{ref} s="0"><v>{value}</v></c>')
            elif q % 3 == 0:
                strings.append(value)
                cells.append(f'<c{ref} t="s"><v>{len(strings) - 1}</v></c>')
            elif q == 2 and c == 0:
                cells.append(f'<c{ref} t="inlineStr"><is><r><t xml:space="preserve">Кто написал роман "</t></r>'
                             f'<r><rPr><b/></rPr><t>Война и мир</t></r><r><t>"?</t></r></is></c>')
            else:
                cells.append(f'<c{ref} t="inlineStr"><is>{t_element(value)}</is></c>')
        if q % 2 == 0:
            cells.append(f'<c r="H{r}" s="1"/><c r="K{r}" s="1"/>')
        row_ref = f' r="{r}"' if q % 4 != 1 else ""
        if q % 4 == 1 and q in (5, 21):
            row_ref = f' r="{r}"'
        sheet_rows.append(f"<row{row_ref}>{''.join(cells)}</row>")

    def si(i, text):
        hint = '<rPh sb="0" eb="1"><t>ふりがな</t></rPh><phoneticPr fontId="1"/>' if i == 0 else ""
        return f"<si>{t_element(text)}{hint}</si>"

    shared_xml = (XML_HEAD + f'<x:sst xmlns:x="{XLSX_MAIN}">' + "".join(si(i, s) for i, s in enumerate(strings))
                  .replace("<si>", "<x:si>").replace("</si>", "</x:si>").replace("<t>", "<x:t>")
                  .replace("<t ", "<x:t ").replace("</t>", "</x:t>").replace("<rPh", "<x:rPh")
                  .replace("</rPh>", "</x:rPh>").replace("<phoneticPr", "<x:phoneticPr") + "</x:sst>")
    sheet = XML_HEAD + f'<worksheet xmlns="{XLSX_MAIN}"><sheetData>{"".join(sheet_rows)}</sheetData></worksheet>'
    other = (XML_HEAD + f'<worksheet xmlns="{XLSX_MAIN}"><sheetData><row r="1"><c r="A1" t="inlineStr">'
             '<is><t>второй лист</t></is></c></row></sheetData></worksheet>')
    workbook = (XML_HEAD + f'<workbook xmlns="{XLSX_MAIN}" xmlns:rel="{XLSX_REL}"><sheets>'
                '<sheet name="Вопросы" sheetId="2" rel:id="rIdQuestions"/>'
                '<sheet name="Прочее" sheetId="1" rel:id="rIdOther"/></sheets></workbook>')
    workbook_rels = (XML_HEAD + f'<Relationships xmlns="{PKG_REL}">'
                     '<Relationship Id="rIdOther" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="worksheets/sheet1.xml"/>'
                     '<Relationship Id="rIdQuestions" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="/xl/worksheets/sheet2.xml"/>'
                     '<Relationship Id="rIdStrings" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/sharedStrings" Target="strings.xml"/>'
                     '</Relationships>')
    content_types, package_rels, _, _, _ = xlsx_common_parts(["sheet1.xml", "sheet2.xml"])
    zip_file(path, [("[Content_Types].xml", content_types), ("_rels/.rels", package_rels),
                    ("xl/workbook.xml", workbook), ("xl/_rels/workbook.xml.rels", workbook_rels),
                    ("xl/worksheets/sheet1.xml", other), ("xl/worksheets/sheet2.xml", sheet),
                    ("xl/strings.xml", shared_xml)])


# ---------------------------------------------------------------------- ods

ODS_NS = ('xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" '
          'xmlns:style="urn:oasis:names:tc:opendocument:xmlns:style:1.0" '
          'xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0" '
          'xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0" '
          'xmlns:fo="urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0" '
          'xmlns:number="urn:oasis:names:tc:opendocument:xmlns:datastyle:1.0" '
          'xmlns:calcext="urn:org:documentfoundation:names:experimental:calc:xmlns:calcext:1.0" '
          'xmlns:loext="urn:org:documentfoundation:names:experimental:office:xmlns:loext:1.0" '
          'xmlns:meta="urn:oasis:names:tc:opendocument:xmlns:meta:1.0" '
          'xmlns:dc="http://purl.org/dc/elements/1.1/" '
          'xmlns:config="urn:oasis:names:tc:opendocument:xmlns:config:1.0" '
          'xmlns:manifest="urn:oasis:names:tc:opendocument:xmlns:manifest:1.0"')
ODS_MIME = "application/vnd.oasis.opendocument.spreadsheet"
ODS_HEAD = '<?xml version="1.0" encoding="UTF-8"?>\n'


def calc_paragraph(text):
    """A line of a cell as Calc writes it: runs of spaces as <text:s/>, tabs as <text:tab/>."""
    out, i = [], 0
    while i < len(text):
        ch = text[i]
        if ch == "\t":
            out.append("<text:tab/>")
            i += 1
        elif ch == " " and (i == 0 or text[i - 1] == " " or i + 1 == len(text) or text[i + 1] == " "):
            j = i
            while j < len(text) and text[j] == " ":
                j += 1
            first_kept = 1 if i > 0 and (j < len(text)) else 0
            count = j - i - first_kept
            out.append(" " * first_kept)
            out.append('<text:s/>' if count == 1 else f'<text:s text:c="{count}"/>')
            i = j
        else:
            out.append(escape(ch))
            i += 1
    return "".join(out)


def calc_cell(value, repeated=1):
    rep = f' table:number-columns-repeated="{repeated}"' if repeated > 1 else ""
    if is_number(value):
        return (f'<table:table-cell{rep} office:value-type="float" office:value="{value}" calcext:value-type="float">'
                f'<text:p>{value}</text:p></table:table-cell>')
    paragraphs = "".join(f"<text:p>{calc_paragraph(line)}</text:p>" for line in value.split("\n"))
    style = ' table:style-name="ce1"' if "\n" in value else ""
    return (f'<table:table-cell{rep}{style} office:value-type="string" calcext:value-type="string">'
            f'{paragraphs}</table:table-cell>')


def calc_row(row, covered_at=None):
    cells, c = [], 0
    while c < len(row):
        if covered_at == c:  # this cell spans two columns: the next is covered
            cells.append(calc_cell(row[c]).replace("<table:table-cell", '<table:table-cell table:number-columns-spanned="2" table:number-rows-spanned="1"', 1))
            cells.append("<table:covered-table-cell/>")
            c += 1
            continue
        if row[c] == "":
            cells.append("<table:table-cell/>")
            c += 1
            continue
        same = 1
        while c + same < len(row) and row[c + same] == row[c]:
            same += 1
        cells.append(calc_cell(row[c], same))
        c += same
    cells.append(f'<table:table-cell table:number-columns-repeated="{1024 - len(row)}"/>')
    return "".join(cells)


def calc_content(rows, covered_row=None):
    body, r = [], 0
    while r < len(rows):
        same = 1
        while r + same < len(rows) and rows[r + same] == rows[r]:
            same += 1
        rep = f' table:number-rows-repeated="{same}"' if same > 1 else ""
        height = "ro2" if any("\n" in str(v) for v in rows[r]) else "ro1"
        covered_at = 0 if r == covered_row else None
        cells = calc_row(rows[r] if covered_at is None else [rows[r][0], ""] + rows[r][1:], covered_at)
        if covered_at is not None:
            cells = cells.replace('<table:table-cell/>', '', 1)  # the covered cell stands for column B
        body.append(f'<table:table-row table:style-name="{height}"{rep}>{cells}</table:table-row>')
        r += same
    body.append(f'<table:table-row table:style-name="ro1" table:number-rows-repeated="{1048576 - len(rows)}">'
                '<table:table-cell table:number-columns-repeated="1024"/></table:table-row>')
    return (ODS_HEAD + f'<office:document-content {ODS_NS} office:version="1.3">'
            '<office:scripts/><office:font-face-decls><style:font-face style:name="Liberation Sans" '
            'svg:font-family="&apos;Liberation Sans&apos;" style:font-family-generic="swiss" '
            'style:font-pitch="variable" xmlns:svg="urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0"/>'
            '</office:font-face-decls><office:automatic-styles>'
            '<style:style style:name="co1" style:family="table-column"><style:table-column-properties '
            'fo:break-before="auto" style:column-width="2.258cm"/></style:style>'
            '<style:style style:name="ro1" style:family="table-row"><style:table-row-properties '
            'style:row-height="0.452cm" fo:break-before="auto" style:use-optimal-row-height="true"/></style:style>'
            '<style:style style:name="ro2" style:family="table-row"><style:table-row-properties '
            'style:row-height="0.893cm" fo:break-before="auto" style:use-optimal-row-height="true"/></style:style>'
            '<style:style style:name="ta1" style:family="table" style:master-page-name="Default">'
            '<style:table-properties table:display="true" style:writing-mode="lr-tb"/></style:style>'
            '<style:style style:name="ce1" style:family="table-cell" style:parent-style-name="Default">'
            '<style:table-cell-properties fo:wrap-option="wrap"/></style:style>'
            '</office:automatic-styles><office:body><office:spreadsheet>'
            '<table:calculation-settings table:automatic-find-labels="false"/>'
            '<table:table table:name="Лист1" table:style-name="ta1">'
            '<table:table-column table:style-name="co1" table:number-columns-repeated="1024" '
            'table:default-cell-style-name="Default"/>'
            + "".join(body) +
            '</table:table><table:table table:name="Лист2" table:style-name="ta1">'
            '<table:table-column table:style-name="co1" table:default-cell-style-name="Default"/>'
            '<table:table-row table:style-name="ro1"><table:table-cell office:value-type="string" '
            'calcext:value-type="string"><text:p>второй лист</text:p></table:table-cell></table:table-row>'
            '</table:table><table:named-expressions/></office:spreadsheet></office:body></office:document-content>')


def ods_package(path, content):
    manifest = (ODS_HEAD + '<manifest:manifest xmlns:manifest="urn:oasis:names:tc:opendocument:xmlns:manifest:1.0" '
                'manifest:version="1.3"><manifest:file-entry manifest:full-path="/" manifest:version="1.3" '
                f'manifest:media-type="{ODS_MIME}"/>'
                '<manifest:file-entry manifest:full-path="settings.xml" manifest:media-type="text/xml"/>'
                '<manifest:file-entry manifest:full-path="content.xml" manifest:media-type="text/xml"/>'
                '<manifest:file-entry manifest:full-path="meta.xml" manifest:media-type="text/xml"/>'
                '<manifest:file-entry manifest:full-path="styles.xml" manifest:media-type="text/xml"/>'
                '</manifest:manifest>')
    meta = (ODS_HEAD + f'<office:document-meta {ODS_NS} office:version="1.3"><office:meta>'
            '<meta:creation-date>2026-01-01T00:00:00</meta:creation-date>'
            '<meta:generator>LibreOffice/7.4.7.2$Linux_X86_64 LibreOffice_project/40$Build-2</meta:generator>'
            '</office:meta></office:document-meta>')
    styles = (ODS_HEAD + f'<office:document-styles {ODS_NS} office:version="1.3"><office:styles>'
              '<style:default-style style:family="table-cell"><style:paragraph-properties '
              'style:tab-stop-distance="1.25cm"/><style:text-properties style:font-name="Liberation Sans" '
              'fo:language="ru" fo:country="RU"/></style:default-style>'
              '<style:style style:name="Default" style:family="table-cell"/>'
              '</office:styles><office:master-styles><style:master-page style:name="Default" '
              'style:page-layout-name="Mpm1"/></office:master-styles></office:document-styles>')
    settings = (ODS_HEAD + f'<office:document-settings {ODS_NS} office:version="1.3"><office:settings>'
                '<config:config-item-set config:name="ooo:view-settings"/></office:settings>'
                '</office:document-settings>')
    zip_file(path, [("mimetype", ODS_MIME), ("settings.xml", settings), ("content.xml", content),
                    ("meta.xml", meta), ("styles.xml", styles), ("META-INF/manifest.xml", manifest)])


def handmade_ods_content(rows):
    """The rarer parts of the format: header rows and row groups, line breaks
    as <text:line-break/>, spans, a comment on a cell, covered cells right of
    the table, a cell without a text paragraph."""
    def cell(value, q, column):
        if is_number(value):
            if q % 2:
                return f'<table:table-cell office:value-type="float" office:value="{value}"/>'
            return f'<table:table-cell office:value-type="float" office:value="{value}"><text:p>{value}</text:p></table:table-cell>'
        text = calc_paragraph(value).replace("\n", "<text:line-break/>")
        if column == 0 and q % 7 == 3:
            return ('<table:table-cell office:value-type="string"><office:annotation><dc:creator>Учитель</dc:creator>'
                    f'<text:p>проверить</text:p></office:annotation><text:p>{text}</text:p></table:table-cell>')
        if column == 0:
            text = f'<text:span text:style-name="T1">{text[:1]}</text:span>{text[1:]}'
        return f'<table:table-cell office:value-type="string"><text:p>{text}</text:p></table:table-cell>'

    def row(q, values):
        cells = "".join(cell(v, q, column) for column, v in enumerate(values))
        if q % 5 == 0:
            cells += ('<table:table-cell table:number-columns-repeated="2"/><table:table-cell '
                      'table:number-columns-spanned="2" table:number-rows-spanned="1"/><table:covered-table-cell/>')
        return f"<table:table-row>{cells}</table:table-row>"

    rows_xml = [row(q, values) for q, values in enumerate(rows)]
    body = ("<table:table-header-rows>" + rows_xml[0] + "</table:table-header-rows>"
            + "".join(rows_xml[1:10]) + "<table:table-row-group>" + "".join(rows_xml[10:30])
            + "</table:table-row-group>" + "".join(rows_xml[30:]))
    return (ODS_HEAD + f'<office:document-content {ODS_NS} office:version="1.2"><office:body><office:spreadsheet>'
            f'<table:table table:name="Вопросы">{body}</table:table></office:spreadsheet></office:body>'
            '</office:document-content>')


def oversized(folder):
    """Sheets that claim far more than a bank: a filled row repeated down to
    the last row, and a sheet that unpacks to more than 8 MB."""
    row = "".join(calc_cell(v) for v in questions()[0])
    content = calc_content([]).replace(
        '<table:table-row table:style-name="ro1" table:number-rows-repeated="1048576">',
        f'<table:table-row table:number-rows-repeated="1048576">{row}</table:table-row><table:table-row>', 1)
    ods_package(os.path.join(folder, "many-rows.ods"), content)
    padding = " " * (9 << 20)
    ods_package(os.path.join(folder, "huge-sheet.ods"), calc_content([]).replace("<office:scripts/>", padding + "<office:scripts/>"))


def main():
    folder = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else DEFAULT_OUT)
    os.makedirs(folder, exist_ok=True)
    text_tables(folder)
    rows = [list(q) for q in questions()]
    excel_xlsx(os.path.join(folder, "excel.xlsx"), rows)
    handmade_xlsx(os.path.join(folder, "handmade.xlsx"), rows)
    excel_xlsx(os.path.join(folder, "faulty.xlsx"), faulty())
    ods_package(os.path.join(folder, "calc.ods"), calc_content(rows))
    ods_package(os.path.join(folder, "handmade.ods"), handmade_ods_content(rows))
    # Its question 3 starts with a cell over columns A and B, which leaves six columns.
    faulty_rows = faulty()
    faulty_rows[2] = rows[2]
    ods_package(os.path.join(folder, "faulty.ods"), calc_content(faulty_rows, covered_row=2))
    oversized(folder)


if __name__ == "__main__":
    main()
