/*
 * Writes an XML Schema as text from the reader's tables. SchemaText emits the value types as
 * simple types, then the include elements and their group, then one complex type per vocabulary
 * row with one element per spelling of that row. A row's children come from ChildrenOfElements,
 * matched to the row through any of its spellings. Each complex type lets those children and the
 * Includes group appear any number of times, in any order.
 */
#include "schema/schema_writer.h"

#include <set>
#include <string_view>
#include <vector>

#include "reader/child_spellings.h"
#include "reader/vocabulary_table.h"
#include "schema/element_children.h"
#include "schema/value_patterns.h"

namespace cfgxlate {

namespace {

constexpr std::string_view kXIncludeNamespace = "http://www.w3.org/2001/XInclude";

// Escapes only &, < and ". This is enough because all output text sits in element content or
// double-quoted attributes; for example, a<b becomes a&lt;b.
std::string Escaped(std::string_view text) {
  std::string out;
  for (char c : text) {
    if (c == '&') {
      out += "&amp;";
    } else if (c == '<') {
      out += "&lt;";
    } else if (c == '"') {
      out += "&quot;";
    } else {
      out += c;
    }
  }
  return out;
}

std::string Documentation(std::string_view indent, std::string_view doc) {
  return std::string(indent) + "<xs:annotation><xs:documentation>" + Escaped(doc) +
         "</xs:documentation></xs:annotation>\n";
}

// A linear search over every row and spelling that returns the first match, or null when no row
// has the name.
const ElementVocabulary* RowOf(std::string_view name) {
  for (const ElementVocabulary& row : TagVocabulary()) {
    for (std::string_view spelling : row.spellings) {
      if (spelling == name) return &row;
    }
  }
  return nullptr;
}

// Built from the first spelling, so every spelling of a row shares one type.
std::string TypeName(const ElementVocabulary& row) { return std::string(row.spellings.front()) + "Type"; }

// The spellings of the elements `row` takes as children, each once, in the
// order of the handlers' tables.
std::vector<std::string_view> ChildNames(const ElementVocabulary& row) {
  std::vector<std::string_view> names;
  std::set<std::string_view> seen;
  for (const ElementChildren& entry : ChildrenOfElements()) {
    // Every entry whose parent is any spelling of this row contributes. seen keeps each child name
    // at its first position.
    if (RowOf(entry.parent) != &row) continue;
    for (std::string_view spelling : entry.spellings) {
      const std::string_view name = SpelledName(spelling);
      if (seen.insert(name).second) names.push_back(name);
    }
  }
  return names;
}

std::string AttributeText(const AttributeVocabulary& attribute) {
  std::string text = "    <xs:attribute name=\"" + std::string(attribute.name) + "\"";
  // When the kind has no value type, no type is written, and XML Schema then treats the attribute
  // as xs:anySimpleType.
  if (const ValueType* type = FindValueType(attribute.kind)) text += " type=\"" + type->name + "\"";
  if (attribute.required) text += " use=\"required\"";
  return text + ">\n" + Documentation("      ", attribute.doc) + "    </xs:attribute>\n";
}

std::string ComplexType(const ElementVocabulary& row) {
  std::string text = "  <xs:complexType name=\"" + TypeName(row) + "\">\n";
  // The include elements may stand in any element, and blanks between a
  // start tag and its end tag make no content of their own.
  text += "    <xs:choice minOccurs=\"0\" maxOccurs=\"unbounded\">\n";
  for (std::string_view child : ChildNames(row)) text += "      <xs:element ref=\"" + std::string(child) + "\"/>\n";
  text += "      <xs:group ref=\"Includes\"/>\n    </xs:choice>\n";
  bool any_attribute = false;
  for (const AttributeVocabulary& attribute : row.attributes) {
    // Namespace declarations and xsi: attributes are XML's own.
    if (attribute.name.find(':') != std::string_view::npos) continue;
    // The row's attribute named by the bare prefix stands for all its suffixed forms. It is still
    // written as a named attribute, and the anyAttribute below covers the rest.
    if (attribute.name == kWindowUserDataPrefix) any_attribute = true;
    text += AttributeText(attribute);
  }
  // Names beginning WindowUserData take any suffix, which a schema cannot name.
  if (any_attribute) text += "    <xs:anyAttribute processContents=\"skip\"/>\n";
  return text + "  </xs:complexType>\n";
}

std::string Elements(const ElementVocabulary& row) {
  std::string text;
  for (std::string_view spelling : row.spellings) {
    text += "  <xs:element name=\"" + std::string(spelling) + "\" type=\"" + TypeName(row) + "\">\n" +
            Documentation("    ", row.doc) + "  </xs:element>\n";
  }
  return text;
}

std::string SimpleTypes() {
  std::string text;
  for (const ValueType& type : ValueTypes()) {
    // The pattern is escaped because it sits in a double-quoted attribute. XML Schema patterns
    // always match the whole value.
    text += "  <xs:simpleType name=\"" + type.name + "\">\n" + Documentation("    ", type.doc) +
            "    <xs:restriction base=\"xs:string\">\n      <xs:pattern value=\"" + Escaped(type.pattern) +
            "\"/>\n    </xs:restriction>\n  </xs:simpleType>\n";
  }
  return text;
}

// The reader's own include elements, which may stand wherever children may.
std::string IncludeElements() {
  // Shared by IncludedPartitions and IncludedXML. It allows any number of Include elements or
  // XInclude-namespace elements, checked laxly.
  const std::string include_block = "    <xs:complexType>\n      <xs:choice minOccurs=\"0\" maxOccurs=\"unbounded\">\n"
                                    "        <xs:element ref=\"Include\"/>\n        <xs:any namespace=\"" +
                                    std::string(kXIncludeNamespace) +
                                    "\" processContents=\"lax\"/>\n      </xs:choice>\n    </xs:complexType>\n";
  // Every complex type references this group, so these three elements may stand wherever children
  // may.
  return "  <xs:group name=\"Includes\">\n    <xs:choice>\n      <xs:element ref=\"Include\"/>\n"
         "      <xs:element ref=\"IncludedPartitions\"/>\n      <xs:element ref=\"IncludedXML\"/>\n"
         "    </xs:choice>\n  </xs:group>\n"
         "  <xs:element name=\"Include\">\n" +
         Documentation("    ", "Reads the named file here, as if its elements stood in its place") +
         "    <xs:complexType>\n      <xs:attribute name=\"FileName\" type=\"xs:string\" use=\"required\">\n" +
         Documentation("        ", "Name of the file, relative to the working directory") +
         "      </xs:attribute>\n    </xs:complexType>\n  </xs:element>\n"
         "  <xs:element name=\"IncludedPartitions\">\n" +
         Documentation("    ", "A block of xi:include elements naming files of partitions") + include_block +
         "  </xs:element>\n  <xs:element name=\"IncludedXML\">\n" +
         Documentation("    ", "A block of xi:include elements naming files read in its place") + include_block +
         "  </xs:element>\n";
}

}  // namespace

std::string SchemaText() {
  std::string text =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<!-- The configuration dialect of cfgxlate, as its option print-schema writes it from the tables\n"
      "     its reader uses. Every element may be the root of an included file. -->\n"
      "<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\">\n";
  text += SimpleTypes();
  text += IncludeElements();
  // Simple types and the include elements come first, then the rows in vocabulary order.
  for (const ElementVocabulary& row : TagVocabulary()) text += ComplexType(row) + Elements(row);
  return text + "</xs:schema>\n";
}

}  // namespace cfgxlate
