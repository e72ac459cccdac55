// Writes the engine's texts that the windows show (box labels, column and card headers, drag
// model names, the card's and the hit tab's boxes, target speeds) as QT_TRANSLATE_NOOP lines in
// the "engine" context, for lupdate to read: the engine links no Qt and its tables stay the one
// place these texts are written.
#include "engine/read/boxes.h"
#include "engine/output/columns.h"
#include "engine/flight/dragtables.h"
#include "engine/flight/trajectory.h"
#include "engine/output/metric.h"
#include "engine/output/rangecard.h"
#include "engine/output/hit.h"

#include <iostream>
#include <set>
#include <string>

namespace {

std::string quoted(const std::string& text)
{
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\')
            out += '\\';
        out += c;
    }
    return out + '"';
}

} // namespace

int main()
{
    std::set<std::string> seen;
    const auto add = [&](const char* text) {
        if (text && *text && seen.insert(text).second)
            std::cout << "QT_TRANSLATE_NOOP(\"engine\", " << quoted(text) << ")\n";
    };
    std::cout << "// Made by korvane_engine_texts from the engine's tables; not compiled.\n";
    for (const engine::BoxRow& b : engine::Boxes) {
        add(b.label);
        add(b.metricLabel);
        add(b.reportLabel);
        add(b.metricReportLabel);
    }
    for (const engine::Column& c : engine::Columns)
        for (const engine::ColumnUnits* u : {&c.imperial, &c.metric}) {
            add(u->header);
            for (const char* line : u->reportHeading)
                add(line);
        }
    for (const engine::DragModelSpec& m : engine::DragModels) {
        add(m.title);
        add(m.shortName);
    }
    add(engine::TruedSuffix);
    for (const auto* headers : {&engine::RangeCardHeaders, &engine::MetricRangeCardHeaders})
        for (const std::string& h : *headers)
            add(h.c_str());
    for (const engine::CardBoxRow& b : engine::CardBoxes) {
        add(b.label);
        add(b.metricLabel);
    }
    for (const engine::TargetPreset& p : engine::TargetPresets)
        add(p.name);
    for (const engine::HitBoxRow& b : engine::HitBoxes) {
        add(b.label);
        add(b.metricLabel);
    }
    return 0;
}
