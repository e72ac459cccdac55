// Build step: runs data/schema.sql into a database in memory, as the schema check once did at every
// start, and writes the objects it makes as C++ (sqlite::korvaneSchema), so the check at start
// compares the file with a list compiled in.
//   korvane_make_schema_objects data/schema.sql schema_objects.cpp
#include "bullet_data/sqliteguard.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

namespace {

// A C++ string literal holding `text` byte for byte.
std::string literal(const std::string& text)
{
    std::string out = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (c == '\n') {
            out += "\\n";
        } else if (byte < 0x20 || byte >= 0x7f) {
            char octal[5];
            std::snprintf(octal, sizeof octal, "\\%03o", byte);
            out += octal;
        } else {
            out += c;
        }
    }
    return out + '"';
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s SCHEMA.sql OUTPUT.cpp\n", argv[0]);
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    std::stringstream sql;
    sql << in.rdbuf();
    std::vector<bulletdata::sqlite::SchemaObject> objects;
    std::string error;
    if (!in || !bulletdata::sqlite::referenceSchema(sql.str(), objects, error) || objects.empty()) {
        std::fprintf(stderr, "%s: %s\n", argv[1], error.empty() ? "makes no objects" : error.c_str());
        return 1;
    }

    std::ostringstream cpp;
    cpp << "// Made by korvane_make_schema_objects from data/schema.sql.\n"
           "#include \"bullet_data/sqliteguard.h\"\n\n"
           "namespace bulletdata::sqlite {\n\n"
           "const std::vector<SchemaObject>& korvaneSchema()\n{\n"
           "    static const std::vector<SchemaObject> objects = {\n";
    for (const auto& o : objects)
        cpp << "        {" << literal(o.type) << ", " << literal(o.name) << ", " << literal(o.table)
            << ",\n         " << literal(o.sql) << "},\n";
    cpp << "    };\n    return objects;\n}\n\n} // namespace bulletdata::sqlite\n";

    // Written whole or not at all, so a failed step leaves no half file for the next build.
    const std::string path = argv[2];
    const std::string partial = path + ".part";
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out << cpp.str();
        if (!out.flush()) {
            std::fprintf(stderr, "cannot write %s\n", partial.c_str());
            return 1;
        }
    }
    if (std::rename(partial.c_str(), path.c_str()) != 0) {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        return 1;
    }
    return 0;
}
