#!/usr/bin/env python3
"""Writes the table fuzzer's seed corpus (tests/fuzz/table-corpus): 40 valid
rows in each format, and the shapes that once defeated the readers — deep
nesting, large repeats, entity fan-out, folded columns, a huge shared
string, empty lines, broken UTF-8, control characters, extreme row numbers,
a header row and formulas without values. Zip seeds come both packed and as
"#parts" text, which the fuzzer packs itself so that mutations reach the XML."""
import pathlib
import zipfile

HERE = pathlib.Path(__file__).resolve().parent / "table-corpus"
STAMP = (2026, 1, 1, 0, 0, 0)
MAIN = "http://schemas.openxmlformats.org/spreadsheetml/2006/main"
REL = "http://schemas.openxmlformats.org/officeDocument/2006/relationships"
PKG = "http://schemas.openxmlformats.org/package/2006/relationships"
ODS_MIME = "application/vnd.oasis.opendocument.spreadsheet"


def rows():
    return [(f"Вопрос №{n}: сколько будет {n} + {n}?", str(2 * n), str(n), "Ёж", str(n % 3 + 1))
            for n in range(1, 41)]


def esc(text):
    return text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")


def col(i):
    name = ""
    i += 1
    while i:
        i, rest = divmod(i - 1, 26)
        name = chr(65 + rest) + name
    return name


def xlsx_parts(sheet_data, shared=None, head=""):
    rels = f'<Relationships xmlns="{PKG}"><Relationship Id="rId1" Type="{REL}/officeDocument" Target="xl/workbook.xml"/></Relationships>'
    book_rels = (f'<Relationships xmlns="{PKG}"><Relationship Id="rId1" Type="{REL}/worksheet" Target="worksheets/sheet1.xml"/>'
                 + (f'<Relationship Id="rId2" Type="{REL}/sharedStrings" Target="sharedStrings.xml"/>' if shared is not None else "")
                 + "</Relationships>")
    book = f'<workbook xmlns="{MAIN}" xmlns:r="{REL}"><sheets><sheet name="Лист1" sheetId="1" r:id="rId1"/></sheets></workbook>'
    sheet = f'{head}<worksheet xmlns="{MAIN}"><sheetData>{sheet_data}</sheetData></worksheet>'
    parts = [("[Content_Types].xml", '<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types"/>'),
             ("_rels/.rels", rels), ("xl/workbook.xml", book), ("xl/_rels/workbook.xml.rels", book_rels),
             ("xl/worksheets/sheet1.xml", sheet)]
    if shared is not None:
        parts.append(("xl/sharedStrings.xml", f'<sst xmlns="{MAIN}">{shared}</sst>'))
    return parts


def xlsx_rows(table):
    out = []
    for r, row in enumerate(table, start=1):
        cells = "".join(f'<c r="{col(c)}{r}"><v>{v}</v></c>' if v.isdigit()
                        else f'<c r="{col(c)}{r}" t="inlineStr"><is><t>{esc(v)}</t></is></c>'
                        for c, v in enumerate(row))
        out.append(f'<row r="{r}">{cells}</row>')
    return "".join(out)


def ods_parts(table_body):
    content = ('<office:document-content xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" '
               'xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0" '
               'xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0"><office:body><office:spreadsheet>'
               f'<table:table table:name="Лист1">{table_body}</table:table>'
               '</office:spreadsheet></office:body></office:document-content>')
    return [("mimetype", ODS_MIME), ("content.xml", content)]


def ods_rows(table):
    return "".join("<table:table-row>" + "".join(
        f'<table:table-cell office:value-type="float" office:value="{v}"><text:p>{v}</text:p></table:table-cell>'
        if v.isdigit() else f'<table:table-cell><text:p>{esc(v)}</text:p></table:table-cell>' for v in row)
        + "</table:table-row>" for row in table)


def packed(parts):
    path = HERE / ".packing"
    with zipfile.ZipFile(path, "w") as z:
        for name, text in parts:
            info = zipfile.ZipInfo(name, STAMP)
            info.compress_type = zipfile.ZIP_STORED if name == "mimetype" else zipfile.ZIP_DEFLATED
            z.writestr(info, text.encode("utf-8"))
    data = path.read_bytes()
    path.unlink()
    return data


def as_parts(parts):
    return ("#parts" + "".join(f"\n#part {name}\n{text}" for name, text in parts)).encode("utf-8")


def csv(table, sep=";"):
    return "".join(sep.join(row) + "\r\n" for row in table)


def main():
    HERE.mkdir(exist_ok=True)
    good = rows()
    header = [("Вопрос", "Вариант 1", "Вариант 2", "Вариант 3", "Верный")] + good
    deep_runs = "<r>" * 60000 + "<t>x</t>" + "</r>" * 60000
    big = "Ж" * 5000
    zips = {
        "xlsx-40": xlsx_parts(xlsx_rows(good)),
        "xlsx-header": xlsx_parts(xlsx_rows(header)),
        "xlsx-formula-no-value": xlsx_parts(xlsx_rows(good[:39]) + '<row r="40"><c r="A40" t="inlineStr"><is><t>В</t></is></c>'
                                            '<c r="B40"><f>1+1</f></c><c r="C40"><v>1</v></c><c r="D40"><v>2</v></c>'
                                            '<c r="E40"><f>3-2</f><v></v></c></row>'),
        "xlsx-deep-runs": xlsx_parts('<row r="1"><c r="A1" t="inlineStr"><is>' + deep_runs + "</is></c></row>"),
        "xlsx-deep-shared": xlsx_parts('<row r="1"><c r="A1" t="s"><v>0</v></c></row>', "<si>" + deep_runs + "</si>"),
        "xlsx-entities": xlsx_parts('<row r="1"><c r="A1" t="inlineStr"><is><t>' + "&e;" * 2000 + "</t></is></c></row>",
                                    head='<!DOCTYPE w [<!ENTITY e "' + "x" * 1000 + '">]>'),
        "xlsx-huge-shared": xlsx_parts("".join(f'<row r="{r}">' + '<c t="s"><v>0</v></c>' * 40 + "</row>" for r in range(1, 41)),
                                       f"<si><t>{big * 20}</t></si>"),
        "xlsx-folded": xlsx_parts('<row r="1">' + f'<c t="inlineStr"><is><t>{big}</t></is></c>' * 200 + "</row>"),
        "xlsx-extreme-rows": xlsx_parts('<row r="9223372036854775807"><c r="A1"><v>1</v></c></row><row><c><v>2</v></c></row>'),
        "xlsx-control": xlsx_parts(xlsx_rows(good[:39]) + '<row r="40"><c r="A40" t="inlineStr"><is><t>Н_x0000_оль</t></is></c>'
                                   '<c t="inlineStr"><is><t>а&#9;б</t></is></c><c><v>1</v></c><c><v>2</v></c><c><v>3</v></c></row>'),
        "ods-40": ods_parts(ods_rows(good)),
        "ods-deep-groups": ods_parts("<table:table-row-group>" * 100000 + "</table:table-row-group>" * 100000),
        "ods-repeats": ods_parts('<table:table-row table:number-rows-repeated="1048576">'
                                 f'<table:table-cell table:number-columns-repeated="16384"><text:p>{big}</text:p></table:table-cell>'
                                 "</table:table-row>"),
        "ods-spaces": ods_parts("<table:table-row><table:table-cell><text:p>"
                                + '<text:s text:c="1000"/>' * 1000 + "</text:p></table:table-cell></table:table-row>"),
        "ods-formula-no-value": ods_parts(ods_rows(good[:39]) + '<table:table-row><table:table-cell><text:p>В</text:p></table:table-cell>'
                                          '<table:table-cell table:formula="of:=1+1"/><table:table-cell><text:p>б</text:p></table:table-cell>'
                                          '<table:table-cell><text:p>в</text:p></table:table-cell>'
                                          '<table:table-cell table:formula="of:=[.A1]"/></table:table-row>'),
    }
    seeds = {
        "csv-40": csv(good).encode("utf-8"),
        "tsv-40-bom": b"\xef\xbb\xbf" + csv(good, "\t").encode("utf-8"),
        "csv-40-cp1251": csv(good).encode("cp1251"),
        "txt-40-utf16": b"\xff\xfe" + csv(good, "\t").encode("utf-16-le"),
        "csv-header": csv(header).encode("utf-8"),
        "csv-empty-lines": b"\n" * 100000,
        "csv-one-bad-byte": csv(good).encode("utf-8").replace("Вопрос №7".encode(), b"\x92" + "опрос №7".encode(), 1),
        "csv-control": csv(good).replace("Ёж", "Ё\x01ж", 1).encode("utf-8"),
        "csv-quotes": ('"' + '""' * 1000 + "\n" + '";' * 1000).encode("utf-8"),
    }
    # Number formats, the 1904 date system, a hidden first sheet and escapes, as the readers show them.
    styles = (f'<styleSheet xmlns="{MAIN}"><numFmts><numFmt numFmtId="164" formatCode="#,##0.00\\ &quot;р.&quot;;[Red]\\-0"/>'
              '</numFmts><cellXfs><xf numFmtId="0"/><xf numFmtId="14"/><xf numFmtId="9"/><xf numFmtId="164"/><xf numFmtId="12"/>'
              '</cellXfs></styleSheet>')
    formats = xlsx_parts(xlsx_rows(good[:39]) + '<row r="40"><c r="A40" s="1"><v>45536</v></c><c r="B40" s="2"><v>0.25</v></c>'
                         '<c r="C40" s="3"><v>-1234.5</v></c><c r="D40" t="inlineStr"><is><t>_xD83D__xDE00__xD800_</t></is></c>'
                         '<c r="E40" t="b"><v>1</v></c></row>')
    formats = [(n, t.replace("<sheets>", '<workbookPr date1904="1"/><sheets><sheet name="Старое" sheetId="2" state="hidden" r:id="rId3"/>')
                .replace("</Relationships>", f'<Relationship Id="rId3" Type="{REL}/worksheet" Target="worksheets/old.xml"/>'
                         f'<Relationship Id="rId4" Type="{REL}/styles" Target="styles.xml"/></Relationships>')
                if n in ("xl/workbook.xml", "xl/_rels/workbook.xml.rels") else t) for n, t in formats]
    formats += [("xl/styles.xml", styles),
                ("xl/worksheets/old.xml", f'<worksheet xmlns="{MAIN}"><sheetData>{xlsx_rows(good[:2])}</sheetData></worksheet>')]
    zips["xlsx-formats"] = formats
    values = ods_parts(ods_rows(good[:39]) + '<table:table-row><table:table-cell office:value-type="float" office:value="0.30000000000000004"/>'
                       '<table:table-cell office:value-type="percentage" office:value="0.25"/>'
                       '<table:table-cell office:value-type="date" office:date-value="2024-09-01T08:30:00"/>'
                       '<table:table-cell office:value-type="time" office:time-value="PT08H30M00S"/>'
                       '<table:table-cell office:value-type="boolean" office:boolean-value="true"/></table:table-row>')
    values[1] = ("content.xml", values[1][1]
                 .replace("<office:body>", '<office:automatic-styles><style:style style:name="ta2" style:family="table">'
                          '<style:table-properties table:display="false"/></style:style></office:automatic-styles><office:body>')
                 .replace('<table:table table:name="Лист1">', '<table:table table:name="Старое" table:style-name="ta2">'
                          + ods_rows(good[:2]) + '</table:table><table:table table:name="Лист1">')
                 .replace('xmlns:text=', 'xmlns:style="urn:oasis:names:tc:opendocument:xmlns:style:1.0" xmlns:text='))
    zips["ods-values"] = values
    zips["xlsx-deep-runs-small"] = xlsx_parts('<row r="1"><c r="A1" t="inlineStr"><is>' + "<r>" * 150 + "<t>x</t>"
                                              + "</r>" * 150 + "</is></c></row>")
    zips["ods-deep-groups-small"] = ods_parts("<table:table-row-group>" * 150 + ods_rows(good[:1])
                                              + "</table:table-row-group>" * 150)
    for name, parts in zips.items():
        seeds[name + ".zip"] = packed(parts)
        text = as_parts(parts)
        if len(text) < 64 * 1024:  # the large ones are kept packed only
            seeds[name + ".parts"] = text
    for name, data in seeds.items():
        (HERE / name).write_bytes(data)


if __name__ == "__main__":
    main()
