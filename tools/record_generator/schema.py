"""Reads and checks the *.records files. docs/records.md describes their format."""

import re
from dataclasses import dataclass, field
from pathlib import Path

SCALARS = {"text", "int", "real", "flag", "date"}
RECORD_KINDS = {"entity", "transfer", "unregistered"}

HEADING = re.compile(r"(?P<kind>\w+) (?P<name>\w+)")
ENUM_VALUE = re.compile(r'\s+(?P<name>\w+)\s+"(?P<key>\w+)"')
FIELD = re.compile(
    r'\s+(?P<name>\w+)\s+(?:"(?P<key>\w+)"|-)\s+(?:(?P<modifier>strict|parent) )?'
    r"(?P<type>[\w<>, ]+?)(?P<optional>\?)?(?:\s+# (?P<comment>.*))?"
)


class SchemaError(Exception):
    def __init__(self, place, problem):
        super().__init__(f"{place}: error: {problem}")


@dataclass(frozen=True)
class Type:
    """A scalar, a record or enumeration by its name, or "list" or "map" with its arguments."""

    name: str
    arguments: tuple = ()

    @staticmethod
    def parse(text):
        if match := re.fullmatch(r"list<(\w+)>", text):
            return Type("list", (Type(match[1]),))
        if match := re.fullmatch(r"map<(text|int), (.+)>", text):
            return Type("map", (Type(match[1]), Type.parse(match[2])))
        return Type(text)

    @property
    def leaf(self):
        """The name of what is held once every list and map is opened."""
        return self.arguments[-1].leaf if self.arguments else self.name


@dataclass
class Field:
    place: str
    name: str
    key: str | None  # None for a field that is not part of the JSON
    type: Type
    optional: bool = False
    modifier: str | None = None
    comment: str | None = None


@dataclass
class Record:
    kind: str  # one of RECORD_KINDS, or "edges"
    name: str
    comment: str
    family: str
    fields: list = field(default_factory=list)

    @property
    def in_entity_namespace(self):
        return self.kind in ("entity", "edges")


@dataclass
class Enum:
    name: str
    comment: str
    keys: dict = field(default_factory=dict)  # by the value's name


@dataclass
class Family:
    """One schema file. An edges record comes before its entity, as C++ needs it."""

    name: str
    comment: str = ""
    records: list = field(default_factory=list)
    enums: list = field(default_factory=list)


class Schema:
    def __init__(self, paths):
        self.families = [read_family(Path(path)) for path in sorted(paths)]
        self.records = {}
        self.enums = {}
        for family in self.families:
            self._declare(family, family.records, self.records)
            self._declare(family, family.enums, self.enums)
        for record in self.records.values():
            self._check(record)

    def _declare(self, family, declarations, table):
        for declaration in declarations:
            if declaration.name in self.records or declaration.name in self.enums:
                raise SchemaError(family.name, f"{declaration.name} is declared twice")
            table[declaration.name] = declaration

    def _check(self, record):
        keys = set()
        for member in record.fields:
            leaf = member.type.leaf
            if leaf not in SCALARS and leaf not in self.records and leaf not in self.enums:
                raise SchemaError(member.place, f"unknown type {leaf}")
            if member.key and member.key in keys:
                raise SchemaError(member.place, f'the key "{member.key}" is used twice')
            keys.add(member.key)


def read_family(path):
    """A file is paragraphs: its own comment, then one declaration each."""
    lines = [(f"{path}:{number}", line.rstrip())
             for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1)]
    family = Family(path.stem)
    for paragraph in paragraphs(lines):
        comment = " ".join(line[2:] for _, line in paragraph if line.startswith("#"))
        body = [(place, line) for place, line in paragraph if not line.startswith("#")]
        if not body:
            family.comment = comment
            continue
        heading = match_line(HEADING, *body[0])
        if heading["kind"] == "enum":
            values = (match_line(ENUM_VALUE, *line) for line in body[1:])
            family.enums.append(Enum(heading["name"], comment, {v["name"]: v["key"] for v in values}))
        elif heading["kind"] in RECORD_KINDS:
            record = Record(heading["kind"], heading["name"], comment, family.name)
            family.records += read_record(record, body[1:])
        else:
            raise SchemaError(body[0][0], f"unknown kind {heading['kind']}")
    return family


def paragraphs(lines):
    paragraph = []
    for place, line in lines + [("", "")]:
        if line:
            paragraph.append((place, line))
        elif paragraph:
            yield paragraph
            paragraph = []


def read_record(record, lines):
    """Fills `record` and returns it, after its edges record if it has one."""
    records = [record]
    for place, line in lines:
        if line.strip() == "edges" and records[0].kind == "entity":
            edges = Record("edges", f"{record.name}Edges",
                           f"The records that the backend loaded with the {record.name}.", record.family)
            record.fields.append(Field(place, "edges", "edges", Type(edges.name)))
            records.insert(0, edges)
            continue
        match = match_line(FIELD, place, line)
        optional = bool(match["optional"]) or records[0].kind == "edges"
        records[0].fields.append(Field(place, match["name"], match["key"], Type.parse(match["type"]),
                                       optional, match["modifier"], match["comment"]))
    return records


def match_line(pattern, place, line):
    if match := pattern.fullmatch(line):
        return match
    raise SchemaError(place, "cannot read this line")
