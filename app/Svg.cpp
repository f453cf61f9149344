/*
 * Builds an SVG picture by appending markup to one string, body_, in call order, so later shapes
 * paint over earlier ones. Coordinates pass through Number and text through Escape on the way in,
 * while style and attribute strings go in exactly as given, so callers must supply well-formed
 * attributes. str() wraps the body in the root element and changes nothing, so it can be called
 * midway and drawing can go on afterwards.
 */
#include "app/Svg.h"

#include <fmt/format.h>

#include <cmath>

namespace samcity {

Svg::Svg(double width, double height) : width_(width), height_(height) {}

std::string Svg::Number(double v) {
    // NaN and infinity would print as words, which are not valid SVG numbers.
    if (!std::isfinite(v)) v = 0;
    // Two decimals guarantee a point, so trimming zeros stops there at the latest: 12.50 becomes
    // 12.5, and 100.00 becomes 100. A tiny negative such as -0.001 ends up as -0, which is
    // returned as 0.
    std::string s = fmt::format("{:.2f}", v);
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
    return s == "-0" ? "0" : s;
}

std::string Svg::PointList(const Points& points) {
    std::string out;
    for (const auto& [x, y] : points) out += (out.empty() ? "" : " ") + Number(x) + "," + Number(y);
    return out;
}

std::string Svg::Escape(std::string_view text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            default:
                // Control characters are not allowed in XML 1.0 text.
                if (static_cast<unsigned char>(c) >= 0x20 || c == '\t' || c == '\n') out += c;
        }
    }
    return out;
}

void Svg::Rect(double x, double y, double w, double h, std::string_view style) {
    body_ += fmt::format("<rect x=\"{}\" y=\"{}\" width=\"{}\" height=\"{}\" {}/>\n", Number(x), Number(y), Number(w),
                         Number(h), style);
}

void Svg::Circle(double cx, double cy, double r, std::string_view style) {
    body_ += fmt::format("<circle cx=\"{}\" cy=\"{}\" r=\"{}\" {}/>\n", Number(cx), Number(cy), Number(r), style);
}

void Svg::Line(double x1, double y1, double x2, double y2, std::string_view style) {
    body_ += fmt::format("<line x1=\"{}\" y1=\"{}\" x2=\"{}\" y2=\"{}\" {}/>\n", Number(x1), Number(y1), Number(x2),
                         Number(y2), style);
}

void Svg::Polygon(const Points& points, std::string_view style) {
    body_ += fmt::format("<polygon points=\"{}\" {}/>\n", PointList(points), style);
}

void Svg::Polyline(const Points& points, std::string_view style) {
    body_ += fmt::format("<polyline points=\"{}\" {}/>\n", PointList(points), style);
}

void Svg::Text(double x, double y, std::string_view text, std::string_view style) {
    body_ += fmt::format("<text x=\"{}\" y=\"{}\" {}>{}</text>\n", Number(x), Number(y), style, Escape(text));
}

void Svg::BeginGroup(std::string_view attributes, std::string_view title) {
    body_ += fmt::format("<g {}>", attributes);
    if (!title.empty()) body_ += "<title>" + Escape(title) + "</title>";
    body_ += "\n";
    ++open_;
}

void Svg::EndGroup() {
    // An extra EndGroup is ignored, since a stray closing tag would make the document malformed.
    if (open_ == 0) return;
    body_ += "</g>\n";
    --open_;
}

std::string Svg::str() const {
    std::string out = fmt::format(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"{0}\" height=\"{1}\" viewBox=\"0 0 {0} {1}\" "
        "font-family=\"sans-serif\">\n",
        Number(width_), Number(height_));
    out += body_;
    // Groups still open are closed in the returned copy only; open_ keeps its value.
    for (int i = 0; i < open_; ++i) out += "</g>\n";
    out += "</svg>\n";
    return out;
}

}  // namespace samcity
