"""Turns a schema into C++: a header for each family, and the tables that the codec works from."""

INCLUDE_DIRECTORY = "app/models/records"
SCALAR_TYPES = {"text": "QString", "int": "qint64", "real": "double", "flag": "bool", "date": "DateTime"}


class Emitter:
    def __init__(self, schema):
        self.schema = schema

    def files(self):
        """The text of every generated file, by its name."""
        families = self.schema.families
        files = {f"{family.name}.h": self.family_header(family) for family in families}
        files["fwd.h"] = self.forward_header()
        files["transfer.h"] = umbrella_header(f for f in families if has_transfer_records(f))
        files["entities.h"] = umbrella_header(f for f in families if has_entities(f))
        files["tables.cpp"] = self.tables()
        return files

    # Types

    def qualified(self, name):
        record = self.schema.records.get(name)
        return f"entity::{name}" if record and record.in_entity_namespace else name

    def value_type(self, type_):
        if type_.name == "map":
            key, value = (self.value_type(argument) for argument in type_.arguments)
            return f"OrderedMap<{key}, {value}>"
        if type_.name == "list" and type_.leaf in self.schema.records:
            return f"List<{self.qualified(type_.leaf)}>"
        if type_.name == "list":
            return f"QList<{self.value_type(type_.arguments[0])}>"
        if type_.name in self.schema.records:
            return f"Ref<{self.qualified(type_.name)}>"
        return SCALAR_TYPES.get(type_.name, type_.name)

    def member_type(self, field):
        if self.is_edges(field):
            return field.type.name
        if field.modifier == "parent":
            return f"ParentRef<{self.qualified(field.type.name)}>"
        if field.optional and field.type.leaf not in self.schema.records:
            return f"std::optional<{self.value_type(field.type)}>"
        return self.value_type(field.type)

    def is_edges(self, field):
        record = self.schema.records.get(field.type.name)
        return record is not None and record.kind == "edges"

    def codec(self, field):
        if self.is_edges(field):
            return "edgesCodec"
        member_type = self.member_type(field)
        template = member_type.split("<")[0]
        erased = template in ("Ref", "ParentRef", "List")
        return f"codecOf<{'Any' + template if erased else member_type}>"

    # Headers

    def forward_header(self):
        records = self.schema.records.values()
        entities = [f"struct {r.name};" for r in records if r.in_entity_namespace]
        others = [f"struct {r.name};" for r in records if not r.in_entity_namespace]
        # A record that shares its name with a type of quarn, like the kit's ColorScheme, looks to
        # the check like a declaration in the wrong namespace wherever its group is not included.
        quiet = "bugprone-forward-declaration-namespace"
        entities = [f"// Some records share a name with a type of quarn.\n// NOLINTBEGIN({quiet})",
                    *entities, f"// NOLINTEND({quiet})"]
        body = ["struct RecordType;", *map(enum_definition, self.schema.enums.values()),
                "\n".join(others), namespace("entity", ["\n".join(entities)])]
        return header("Declares every record, which is all that a Ref or List needs.",
                      ['"app/models/enumeration.h"', '"app/models/list.h"'], [namespace("quarn", body)])

    def family_header(self, family):
        includes = ['"app/models/ordered_map.h"', generated("fwd"), '"core/date_time.h"',
                    *map(generated, self.nested_families(family)), "<QList>", "<QStringList>"]
        entities = [self.struct(r) for r in family.records if r.in_entity_namespace]
        others = [self.struct(r) for r in family.records if not r.in_entity_namespace]
        body = others + ([namespace("entity", entities)] if entities else [])
        return header(family.comment, includes, [namespace("quarn", body)])

    def nested_families(self, family):
        """The families of nested transfer records, so that `student->goal->percentage` just works.
        Entities are left out: they reach each other, and every header would include them all."""
        held = (self.schema.records.get(f.type.leaf) for r in family.records for f in r.fields)
        return sorted({r.family for r in held if r and r.kind == "transfer"} - {family.name})

    def struct(self, record):
        lines = [f"/// {record.comment}", f"struct {record.name} {{"]
        for field in record.fields:
            comment = f" ///< {field.comment}" if field.comment else ""
            lines.append(f"    {self.member_type(field)} {field.name}{{}};{comment}")
        return "\n".join(lines + ["", "    static const RecordType recordType;", "};"])

    # Tables

    def tables(self):
        includes = ['"app/models/codec/field_codecs.h"', generated("entities"), generated("transfer")]
        body = [*map(enum_keys, self.schema.enums.values()),
                *map(self.record_table, self.schema.records.values()),
                self.registry("schemaTypes", "entity"), self.registry("modelTypes", "transfer")]
        return source("The field tables and the registries.", includes, [namespace("quarn", body)])

    def record_table(self, record):
        name = self.qualified(record.name)
        rows = "".join(f"    {self.field_row(name, f)},\n" for f in record.fields if f.key)
        create = "nullptr" if record.kind == "edges" else f"&createRecord<{name}>"
        return (f"constexpr Field fieldsOf{record.name}[] = {{\n{rows}}};\n"
                f'constinit const RecordType {name}::recordType = '
                f'{{"{record.name}", fieldsOf{record.name}, {create}}};')

    def field_row(self, owner, field):
        parts = [f'.key = "{field.key}"', f".offset = offsetof({owner}, {field.name})",
                 f".codec = &{self.codec(field)}"]
        if field.type.leaf in self.schema.records:
            parts.append(f".record = &{self.qualified(field.type.leaf)}::recordType")
        if field.optional:
            parts.append(".optional = true")
        if field.modifier == "strict":
            parts.append(".strict = true")
        return "{" + ", ".join(parts) + "}"

    def registry(self, function, kind):
        names = sorted(r.name for r in self.schema.records.values() if r.kind == kind)
        rows = "".join(f"        &{self.qualified(name)}::recordType,\n" for name in names)
        return (f"std::span<const RecordType* const> {function}() {{\n"
                f"    static constexpr const RecordType* types[] = {{\n{rows}    }};\n"
                "    return types;\n}")


def has_entities(family):
    return any(record.in_entity_namespace for record in family.records)


def has_transfer_records(family):
    return not all(record.in_entity_namespace for record in family.records)


def enum_definition(enum):
    return (f"/// {enum.comment}\nenum class {enum.name} {{ {', '.join(enum.keys)} }};\n"
            f"std::span<const char* const> enumKeys({enum.name});")


def enum_keys(enum):
    keys = ", ".join(f'"{key}"' for key in enum.keys.values())
    return (f"std::span<const char* const> enumKeys({enum.name}) {{\n"
            f"    static constexpr const char* keys[] = {{{keys}}};\n"
            "    return keys;\n}")


def umbrella_header(families):
    return header("Many families at once. Including only those you use compiles faster.",
                  [generated(family.name) for family in families], [])


def generated(name):
    return f'"{INCLUDE_DIRECTORY}/{name}.h"'


def namespace(name, blocks):
    return "\n\n".join([f"namespace {name} {{", *blocks, f"}} // namespace {name}"])


def header(comment, includes, blocks):
    return "#pragma once\n\n" + source(comment, includes, blocks)


def source(comment, includes, blocks):
    banner = f"// {comment}\n// Generated from app/models/schema: change it there."
    return "\n\n".join([banner, "\n".join(f"#include {name}" for name in includes), *blocks]) + "\n"
