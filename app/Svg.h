#pragma once
// Svg: a small writer of SVG pictures, enough for the runner's maps: shapes with a style, text and
// groups, each element one line. Numbers are written with two decimals; text is XML-escaped.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace samcity {

class Svg {
public:
    Svg(double width, double height);

    using Points = std::vector<std::pair<double, double>>;
    // `style` is the element's attributes as written, e.g. `fill="#888" stroke="none"`.
    void Rect(double x, double y, double w, double h, std::string_view style);
    void Circle(double cx, double cy, double r, std::string_view style);
    void Line(double x1, double y1, double x2, double y2, std::string_view style);
    void Polygon(const Points& points, std::string_view style);
    void Polyline(const Points& points, std::string_view style);
    void Text(double x, double y, std::string_view text, std::string_view style);
    // A titled group (`<title>` shows as a tooltip in a browser); close it with EndGroup.
    void BeginGroup(std::string_view attributes, std::string_view title = {});
    void EndGroup();
    // Markup written as it stands (definitions such as a clip path).
    void Raw(std::string_view markup) { body_ += markup; body_ += '\n'; }

    // The finished document.
    std::string str() const;

    static std::string Escape(std::string_view text);

private:
    static std::string Number(double v);
    static std::string PointList(const Points& points);
    double width_, height_;
    std::string body_;
    int open_ = 0;
};

}  // namespace samcity
